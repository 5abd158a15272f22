// seeds: progetto wdr impedenza risposta tracciato sequenze_fase
// max_len: 1100000
// The whole loading path of every reader, as the program's commands go
// through it: the bytes become a file on disk, opened by its path with the
// size limit (and, for some inputs, presented otherwise: missing, a folder,
// a named pipe, a device, a link, a file beyond the size limit, the bytes
// repeated past the line and record limits); then what a successful read is
// used for: the project's re-design and the box graph, the transducer data
// on the sheet, the impedance analysis and graph, the inductance and
// capacitance maths, the measured responses on their graphs with the sums,
// a trace drawn on each graph, the phase sequence (from a trace file, and
// the same bytes as a paste) drawn with Find Offset and Add Delay. Any bytes give either a refusal with its reason and
// nothing changed, or values and drawings that are finite numbers; a sweep,
// a response or a trace read holds one record for every data line of the
// file, and a project or transducer data file said to end too soon ends
// there (lines counted here from the bytes, whatever their line ends).
//
// The seeds also hold files made at the limits (run.sh makes them, see its
// "seeds_at_limits" line): a million lines and one past, of each line end,
// a long mixed-ended sweep, lines at the longest a reader takes and one
// character longer, so that inputs reach the line and record limits by
// their own length.
// seeds_at_limits: yes
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <limits>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

#include "fuzz/RigheFile.h"
#include "model/box/CalcoliCassa.h"
#include "model/box/CassaChiusa.h"
#include "model/box/CassaReflex.h"
#include "model/files/DatiTrasduttore.h"
#include "model/curves/DisegnoGrafici.h"
#include "model/files/FileProgetto.h"
#include "model/files/FileTesto.h"
#include "model/curves/GraficoCassa.h"
#include "model/tools/GraficoSfasamento.h"
#include "model/files/Impedenza.h"
#include "model/tools/InduttanzaCapacita.h"
#include "model/curves/InsiemeGrafici.h"
#include "model/state/Numeri.h"
#include "model/files/LetturaTracciato.h"
#include "model/files/RispostaMisurata.h"
#include "model/files/SequenzeFase.h"
#include "model/tools/Sfasamento.h"
#include "tests/support/FakeFinestre.h"

namespace {

using namespace bw;

using fuzz::Verifica;

// The file's bytes again, for the counts of what was read from it.
std::string Contenuto(const std::string& percorso)
{
    std::string byte;
    Motivo motivo;
    Verifica(LeggiFileIntero(percorso, MassimoByteMisura, byte, motivo));
    return byte;
}

// A refusal "Line N: the file ends before this line...": N is the line
// after the file's last.
void VerificaFineFile(const std::string& percorso, const ErroreFile& e)
{
    if (fuzz::FinitoPrimaDellaRiga(e.motivo))
        Verifica(static_cast<std::size_t>(e.riga) == fuzz::ContaRighe(Contenuto(percorso)) + 1);
}

bool Finito(double v) { return std::isfinite(v); }

void VerificaCurva(const Curva& c)
{
    for (double v : c)
        Verifica(Finito(v));
}

// Every line on a picture has finite ends (a line that could not be placed
// is never kept).
void VerificaDisegno(const Immagine& pic)
{
    for (const Segmento& s : pic.segmenti())
        Verifica(Finito(s.x1) && Finito(s.y1) && Finito(s.x2) && Finito(s.y2));
}

class Messaggi : public MessageService {
public:
    int mostrati = 0;
    Answer show(const std::string& testo, const std::string&, Icon, Buttons) override
    {
        Verifica(!testo.empty());
        ++mostrati;
        return Answer::OK;
    }
    std::optional<std::string> input(const std::string&, const std::string&, const std::string&) override
    {
        return std::nullopt;
    }
};

const StringTable& Tabella()
{
    static const StringTable t = [] {
        StringTable s;
        s.set(200, "Side b");
        s.set(503, "Trapezoidal");
        s.set(504, "Prismatic");
        return s;
    }();
    return t;
}

// A design state as a fresh sheet has it: the air at 25 degrees C.
struct Banco {
    DesignState s;
    test::FakeFinestre w;
    Messaggi msg;
    Modello m{s, msg, Tabella(), w};
    Banco()
    {
        s.TempAria = 25;
        s.PressioneAtm = 101325;
        s.DensitaAria = 1.1854132477839954;
        s.VelSuono = 346.0310925914028;
        s.CoeffK = 1.400823478;
        s.NumDriver = 1;
        s.NumCondotti = 1;
        s.QL = 7;
        s.SpessoreLegno = 18;
    }
};

// The program's frequency grid, `punti` points and the spare element.
void Griglia(int punti, Curva& X, Curva& Y)
{
    double f = 0;
    for (int i = 0; i < punti; ++i) {
        f += 0.7324;
        X.push_back(20 * std::log10(f));
        Y.push_back(40 + 10 * std::sin(i / 400.0));
    }
    X.push_back(0);
    Y.push_back(0);
}

// --- Each command's loading path -------------------------------------------

// Open Project: the record, the sheet's fields and the state, then the
// box tab's re-design from the values read and the box graph.
void Progetto(const std::string& percorso)
{
    Banco b;
    DatiProgetto d;
    d.txtmodello = "untouched";
    ErroreFile e;
    if (!ApriFileProgetto(percorso, Tabella(), d, e)) {
        Verifica(!e.motivo.Vuoto() && d.txtmodello == "untouched");
        VerificaFineFile(percorso, e);
        return;
    }
    test::ControlliMappa& foglio = b.w["frmthsm"];
    for (const CampoProgetto& c : CampiDelFoglio())
        if (CampoNelFile(d, c)) {
            foglio.SetText(c.controllo, d.*c.testo);
            if (c.anche)
                foglio.SetText(c.anche, d.*c.testo);
        }
    foglio.c["imgforma(0)"].visible = !d.LatoB;
    foglio.c["imgforma(1)"].visible = d.LatoB;
    foglio.c["txtb"].visible = d.LatoB;
    ApplicaStatoProgetto(d, b.s);
    b.s.ProgettoAperto = true;
    switch (d.blocco) {
    case TipoBlocco::Nessuno:
        break;
    case TipoBlocco::Chiusa:
        RicalcolaCassaChiusa(b.m);
        break;
    case TipoBlocco::Reflex:
        ImpostaSezioneCondotto(b.m);
        break;
    }
    for (double v : {b.s.Qtc, b.s.Fc, b.s.F3Chiusa, b.s.VbChiusa, b.s.VolApparenteChiusa, b.s.Fb, b.s.F3Reflex,
                     b.s.VbReflex, b.s.VolApparenteReflex, b.s.SezioneCondotto})
        Verifica(Finito(v));
    VerificaCurva(b.s.CassaX);
    VerificaCurva(b.s.CassaY);
    if (!b.s.CassaX.empty()) {
        RidisegnaGraficoCassa(b.m);
        VerificaDisegno(b.w.Picture("frmgrafcassa", "pctgrafico"));
    }
}

// Import Data Transducer: the file's boxes onto the sheet.
void DatiDelTrasduttore(const std::string& percorso)
{
    DatiTrasduttore d;
    ErroreFile e;
    if (!ApriFileDatiTrasduttore(percorso, d, e)) {
        Verifica(!e.motivo.Vuoto() && d.valori.empty());
        VerificaFineFile(percorso, e);
        return;
    }
    Verifica(fuzz::ContaRighe(Contenuto(percorso)) >= static_cast<std::size_t>(RigheDatiTrasduttore));
    Verifica(d.valori.size() == TabellaDatiTrasduttore().size());
    test::ControlliMappa foglio;
    for (const ValoreTrasduttore& v : d.valori)
        foglio.SetText(v.casella, v.testo);
}

// Import Impedance Transducer: the sweep, its analysis for a few Re, the
// curve and the impedance graph.
void ImpedenzaDelFoglio(const std::string& percorso)
{
    Banco b;
    std::string byte;
    Motivo motivo;
    if (!LeggiFileIntero(percorso, MassimoByteMisura, byte, motivo)) {
        Verifica(!motivo.Vuoto());
        return;
    }
    MisuraImpedenza misura;
    ErroreFile e;
    if (!LeggiFileImpedenza(byte, misura, e)) {
        Verifica(!e.motivo.Vuoto() && misura.X.empty());
        return;
    }
    fuzz::VerificaRecordImpedenza(misura.X, misura.Y, byte, 2);
    for (double Re : {0.5, 4.0, 6.8, 60.0}) {
        AnalisiImpedenza a;
        if (!AnalizzaImpedenza(misura, Re, a, e))
            continue;
        for (double v : {a.Fs, a.Zmax, a.Zmin, a.r0, a.Zx, a.fA, a.fBest, a.fB, a.Banda, a.Qms})
            Verifica(Finito(v));
        b.s.OffsetGraficoImpedenza = a.OffsetGraficoImpedenza;
    }
    b.s.ImpedenzaX = misura.X;
    b.s.ImpedenzaY = misura.Y;
    MostraGraficoImpedenza(b.m, CurvaImpedenza::Progetto);
    VerificaDisegno(b.w.Picture("frmgrafimpedenza", "pctgrafico"));
}

// The main window's impedance commands: the sweep and its graph, then the
// inductance and capacitance tools at a few pairs of frequencies.
void ImpedenzaStrumenti(const std::string& percorso)
{
    Banco b;
    MisuraImpedenza misura;
    int altezza = -1;
    ErroreFile e;
    if (!ApriImpedenzaStrumenti(percorso, misura, altezza, e)) {
        Verifica(!e.motivo.Vuoto() && misura.X.empty() && altezza == -1);
        return;
    }
    fuzz::VerificaRecordImpedenza(misura.X, misura.Y, Contenuto(percorso), 1);
    b.s.ImpedenzaStrumentiX = misura.X;
    b.s.ImpedenzaStrumentiY = misura.Y;
    b.s.OffsetGraficoImpedenzaStrumenti = altezza;
    MostraGraficoImpedenza(b.m, CurvaImpedenza::Strumenti);
    VerificaDisegno(b.w.Picture("frmgrafimpedenza", "pctgrafico"));
    const double primo = misura.X.front(), ultimo = misura.X[misura.X.size() - 2];
    const double coppie[][2] = {{1000, 10000}, {100, 200}, {primo, ultimo}, {primo, (primo + ultimo) / 2}};
    for (const auto& c : coppie) {
        const RisultatoInduttanza L = CalcolaInduttanza(misura.X, misura.Y, c[0], c[1]);
        if (L.esito == EsitoComponente::Calcolato)
            Verifica(Finito(L.mH) && Finito(L.Ohm));
        const RisultatoCapacita C = CalcolaCapacita(misura.X, misura.Y, c[0], c[1]);
        if (C.esito == EsitoComponente::Calcolato)
            Verifica(Finito(C.uF));
        // The messages, with every number formatted.
        (void)AvvisoInduttanza(L, Tabella());
        (void)AvvisoCapacita(C, Tabella());
    }
}

// Import Overlay of the box graph and of the SPL graph: the response, its
// drawing, its calibration and the sums.
void RispostaMisurataSuiGrafici(const std::string& percorso)
{
    static Curva CassaX, CassaY, SplX, SplY;
    if (CassaX.empty()) {
        Griglia(6827, CassaX, CassaY);
        Griglia(2732, SplX, SplY);
    }
    std::string byte;
    Motivo motivo;
    if (!LeggiFileIntero(percorso, MassimoByteMisura, byte, motivo)) {
        Verifica(!motivo.Vuoto());
        return;
    }
    RispostaMisurata r;
    ErroreFile e;
    if (LeggiRispostaCassa(byte, r, e)) {
        fuzz::VerificaPuntiRisposta(r.X, r.Y, byte, FrequenzaMassimaCassa, SpostamentoCassa);
        MisuraCassa m;
        m.Importa(r);
        m.Calibra(-85);
        VerificaCurva(m.ImportX);
        VerificaCurva(m.ImportY);
        Immagine pic;
        DisegnaCurva(m.ImportX, m.ImportY, 125, pic, 0x00FF00);
        VerificaDisegno(pic);
        Curva SX, SY;
        CalcolaSommaRisposta(CassaX, CassaY, m.ImportX, m.ImportY, SX, SY);
        VerificaCurva(SY);
    } else {
        Verifica(!e.motivo.Vuoto() && r.X.empty());
    }
    ImportazioneSpl spl;
    if (ImportaRispostaSpl(byte, SplX, SplY, spl, e)) {
        fuzz::VerificaPuntiRisposta(spl.ImportSplX, spl.ImportSplY, byte, FrequenzaMassimaSpl, 0);
        Immagine pic;
        DisegnaCurva(spl.ImportSplX, spl.ImportSplY, spl.OffsetGraficoSpl, pic, 0x00FF00);
        DisegnaCurva(spl.SommaX, spl.SommaY, spl.OffsetGraficoSpl, pic, 0xFF00FF);
        VerificaDisegno(pic);
    } else {
        Verifica(!e.motivo.Vuoto() && spl.ImportSplX.empty());
    }
}

// Import Trace of the box, SPL and phase graphs: drawn once in its colour.
void TracciatoSuiGrafici(const std::string& percorso)
{
    std::string byte;
    Motivo motivo;
    if (!LeggiFileIntero(percorso, MassimoByteMisura, byte, motivo)) {
        Verifica(!motivo.Vuoto());
        return;
    }
    TracciatoLetto t;
    ErroreFile e;
    if (!LeggiTracciato(byte, t, e)) {
        Verifica(!e.motivo.Vuoto() && t.X.empty());
        return;
    }
    fuzz::VerificaPuntiTracciato(t.X, t.Y, byte);
    for (int H : {125, 110, 180}) {
        Immagine pic;
        DisegnaCurva(t.X, t.Y, H, pic, t.colore);
        VerificaDisegno(pic);
    }
}

// A sequence read, loaded beside a flat reference over every frequency a
// sequence can hold, drawn, Find Offset at a few frequencies, Add Delay.
void UsaSequenza(LetturaSequenza l)
{
    if (!l.ok()) {
        Verifica(l.sequenza.X.empty());
        return;
    }
    DesignState s;
    const SequenzaFase letta = l.sequenza;
    Verifica(CaricaSequenza(s, std::move(l.sequenza)) == 1);
    // A flat reference over every frequency a sequence can hold.
    SequenzaFase riferimento;
    for (double f : {1e-300, 1.0, 1e300, std::numeric_limits<double>::max()}) {
        riferimento.Freq.push_back(f);
        riferimento.X.push_back(AsseSequenza(f));
        riferimento.Fase.push_back(0);
    }
    for (Curva* c : {&riferimento.Freq, &riferimento.X, &riferimento.Fase})
        c->push_back(0);
    Verifica(CaricaSequenza(s, riferimento) == 2);
    Immagine pic;
    RidisegnaSfasamento(s, s, pic);
    VerificaDisegno(pic);
    const std::size_t n = letta.Punti();
    for (double F : {letta.Freq[0], letta.Freq[n / 2], letta.Freq[n - 1] / 2, 1000.0}) {
        for (bool giri : {false, true}) {
            const RisultatoSfasamento r = CalcolaSfasamento(s, NumeroInTesto(F), giri);
            if (r.esito != RisultatoSfasamento::Esito::Calcolato)
                continue;
            for (double v : {r.p1, r.p2, r.SfasamentoGradi, r.RitardoMs, r.Campioni48, r.Campioni441})
                Verifica(Finito(v));
            const Curva ritardata = FaseRitardata(letta.Freq, letta.Fase, r.RitardoMs);
            VerificaCurva(ritardata);
        }
    }
}

// The phase-offset tool's Import Phase Overlay.
void SequenzaDiFase(const std::string& percorso)
{
    std::string byte;
    Motivo motivo;
    if (!LeggiFileIntero(percorso, MassimoByteMisura, byte, motivo)) {
        Verifica(!motivo.Vuoto());
        return;
    }
    if (!MotivoTestoNonLetto(byte).Vuoto())
        return;
    UsaSequenza(LeggiTracciatoFase(byte));
}

// The tool's Paste: the same bytes as the clipboard's text.
void SequenzaIncollata(std::string_view testo)
{
    UsaSequenza(LeggiSequenzaFase(testo));
}

// --- How the bytes are put on disk -------------------------------------------

struct Luogo {
    std::string cartella, file, fifo, collegamento, sospeso, mancante, grande;
};

const Luogo& Posto()
{
    static const Luogo l = [] {
        char modello[] = "/tmp/bw-fuzz-caricamento-XXXXXX";
        const char* c = ::mkdtemp(modello);
        Verifica(c != nullptr);
        Luogo p;
        p.cartella = c;
        p.file = p.cartella + "/file";
        p.fifo = p.cartella + "/pipe";
        p.collegamento = p.cartella + "/link";
        p.sospeso = p.cartella + "/dangling";
        p.mancante = p.cartella + "/missing";
        p.grande = p.cartella + "/large";
        Verifica(::mkfifo(p.fifo.c_str(), 0600) == 0);
        Verifica(::symlink("file", p.collegamento.c_str()) == 0);
        Verifica(::symlink("nowhere", p.sospeso.c_str()) == 0);
        return p;
    }();
    return l;
}

void Scrivi(const std::string& percorso, std::string_view byte, std::size_t ripetute = 1, off_t lunghezza = -1)
{
    const int fd = ::open(percorso.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    Verifica(fd >= 0);
    for (std::size_t k = 0; k < ripetute; ++k)
        Verifica(::write(fd, byte.data(), byte.size()) == static_cast<ssize_t>(byte.size()));
    if (lunghezza >= 0)
        Verifica(::ftruncate(fd, lunghezza) == 0);
    ::close(fd);
}

void TuttiILettori(const std::string& percorso)
{
    Progetto(percorso);
    DatiDelTrasduttore(percorso);
    ImpedenzaDelFoglio(percorso);
    ImpedenzaStrumenti(percorso);
    RispostaMisurataSuiGrafici(percorso);
    TracciatoSuiGrafici(percorso);
    SequenzaDiFase(percorso);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzz::FineInput fine;
    const Luogo& p = Posto();
    const std::string_view byte(reinterpret_cast<const char*>(data), size);
    Scrivi(p.file, byte);
    TuttiILettori(p.file);
    SequenzaIncollata(byte);

    // One more way of meeting a path, chosen by the bytes themselves: the
    // cheap refusals often, the large files rarely.
    std::uint32_t h = 2166136261u;
    for (std::size_t i = 0; i < size; ++i)
        h = (h ^ data[i]) * 16777619u;
    switch (h % 64) {
    case 0: TuttiILettori(p.mancante); break;
    case 1: TuttiILettori(p.cartella); break;
    case 2: TuttiILettori(p.fifo); break;
    case 3: TuttiILettori("/dev/null"); break;
    case 4: TuttiILettori(p.collegamento); break;
    case 5: TuttiILettori(p.sospeso); break;
    case 6:
        // Beyond the larger size limit by one byte (a sparse file).
        Scrivi(p.grande, byte, 1, static_cast<off_t>(MassimoByteMisura) + 1);
        TuttiILettori(p.grande);
        break;
    case 7:
        if ((h >> 6) % 16 == 0 && size > 0) {
            // The bytes repeated to about a megabyte: past the line and record
            // limits of the measurement files when the lines are short.
            Scrivi(p.grande, byte, (1100000 + size - 1) / size);
            TuttiILettori(p.grande);
        }
        break;
    default: break;
    }
    return 0;
}
