// Line ends: the same data read by every reader gives the same records, the
// same numbers and the same refusals (on the same line) whether its lines
// end in CR LF, LF, a CR alone, or the three mixed in one file, as files
// pieced together from several programs have them.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "model/files/DatiTrasduttore.h"
#include "model/files/FileProgetto.h"
#include "model/files/FileTesto.h"
#include "model/files/Impedenza.h"
#include "model/files/LetturaTracciato.h"
#include "model/files/RispostaMisurata.h"
#include "model/files/SequenzeFase.h"
#include "tests/model/BancoCassa.h"
#include "tests/model/MotiviProva.h"

namespace bw {
namespace {

// The data set: a woofer's free-air impedance, |Re + Res / (1 + j Qms (f/Fs
// - Fs/f))| with Res = Re Qms / Qes, its phase, and a level that follows it,
// at 527 frequencies 48 to the octave from 10 Hz (to about 19.9 kHz).
constexpr double Re = 6.2, Fs = 28, Qms = 5, Qes = 0.45;
constexpr int PuntiSweep = 527;

struct Punto {
    double f, z, fase, livello;
};

std::vector<Punto> Sweep()
{
    std::vector<Punto> p;
    const double Res = Re * Qms / Qes;
    for (int i = 0; i < PuntiSweep; ++i) {
        const double f = 10 * std::pow(2.0, i / 48.0);
        const std::complex<double> z = Re + Res / std::complex<double>(1, Qms * (f / Fs - Fs / f));
        p.push_back({f, std::abs(z), std::arg(z) * 180 / M_PI, 85 + 10 * std::log10(std::abs(z) / Re)});
    }
    return p;
}

std::string Num(double x)
{
    char b[32];
    std::snprintf(b, sizeof b, "%.6f", x);
    return b;
}

// The data written as each file kind has it, every line ended by LF.
std::string FileImpedenza()
{
    std::string t = "Freq(Hz)\tZ(ohm)\tPhase(deg)\n";
    for (const Punto& p : Sweep())
        t += Num(p.f) + "\t" + Num(p.z) + "\t" + Num(p.fase) + "\n";
    return t;
}
std::string FileRisposta()
{
    std::string t = "Freq(Hz) SPL(dB)\n";
    for (const Punto& p : Sweep())
        t += Num(p.f) + " " + Num(p.livello) + "\n";
    return t;
}
std::string FileTracciato()
{
    std::string t = "255\n";
    for (const Punto& p : Sweep())
        t += Num(20 * std::log10(p.f)) + "    " + Num(p.livello + 40) + "\n";
    return t;
}
std::string SequenzaIncollata()
{
    std::string t = ";Freq(Hz) Phase(deg)\n";
    for (const Punto& p : Sweep())
        t += Num(p.f) + " " + Num(p.fase) + "\n";
    return t;
}
std::string TracciatoFase()
{
    std::string t = "16711680\n";
    for (const Punto& p : Sweep())
        t += Num(20 * std::log10(p.f) - 10) + "    " + Num(p.fase) + "\n";
    return t;
}

// A fixture's lines, each ended by LF.
std::string FixtureLF(const std::string& nome)
{
    std::string byte;
    Motivo errore;
    EXPECT_TRUE(LeggiFileIntero(BW_SOURCE_DIR "/tests/fixtures/" + nome, 1u << 20, byte, errore)) << nome;
    std::string t;
    for (std::string_view r : RigheDelTesto(byte))
        t += std::string(r) + "\n";
    return t;
}

// Line `n` (from 1) of an LF text replaced by `testo`, or dropped.
std::string CambiaRiga(std::string t, int n, const char* testo)
{
    std::size_t inizio = 0;
    for (int k = 1; k < n; ++k)
        inizio = t.find('\n', inizio) + 1;
    const std::size_t fine = t.find('\n', inizio);
    if (testo)
        t.replace(inizio, fine - inizio, testo);
    else
        t.erase(inizio, fine - inizio + 1);
    return t;
}

enum class Fine { CrLf, Lf, Cr, Mista };

// The LF text with its line ends made `fine`; mixed: CR LF, LF, CR in turn.
std::string ConFine(const std::string& lf, Fine fine)
{
    std::string t;
    int k = 0;
    for (char c : lf) {
        if (c != '\n') {
            t += c;
            continue;
        }
        const Fine questa = fine == Fine::Mista ? Fine(k++ % 3) : fine;
        t += questa == Fine::CrLf ? "\r\n" : questa == Fine::Lf ? "\n" : "\r";
    }
    return t;
}

// Everything a read gives, as text: each number to the last bit.
std::string N(double x)
{
    char b[40];
    std::snprintf(b, sizeof b, "%.17g;", x);
    return b;
}
std::string Curve(const Curva& a, const Curva& b, const Curva* c = nullptr)
{
    std::string s = std::to_string(a.size()) + " points: ";
    for (std::size_t i = 0; i < a.size(); ++i)
        s += N(a[i]) + N(b[i]) + (c ? N((*c)[i]) : "") + "|";
    return s;
}

struct Lettore {
    const char* nome;
    std::string lf;                                      // the good file, LF line ends
    std::size_t record;                                  // the records it holds
    std::function<std::string(const std::string&, std::size_t&)> leggi;  // all it gives; the records
    std::string guasto;                                  // the same damaged
    const char* motivo;                                  // the damaged file's reason
};

std::vector<Lettore> Lettori()
{
    const StringTable str = test::TabellaInglese();
    auto esito = [](bool letto, const ErroreFile& e, const std::string& tutto) {
        return letto ? tutto : "refused: " + e.Testo(test::Inglese());
    };
    std::size_t sottoCassa = 0;
    for (const Punto& p : Sweep())
        sottoCassa += p.f < FrequenzaMassimaCassa;
    const char* guastoSweep = "300.5 x";
    return {
        {"impedance import", FileImpedenza(), PuntiSweep,
         [esito](const std::string& b, std::size_t& n) {
             MisuraImpedenza m;
             ErroreFile e;
             if (!LeggiFileImpedenza(b, m, e))
                 return esito(false, e, "");
             n = m.Punti();
             AnalisiImpedenza a;
             const bool analizzata = AnalizzaImpedenza(m, Re, a, e);
             return Curve(m.X, m.Y) +
                    (analizzata ? N(a.Fs) + N(a.Zmax) + N(a.Zmin) + N(a.fA) + N(a.fB) + N(a.Banda) + N(a.Qms)
                                : "not analysed: " + e.Testo(test::Inglese()));
         },
         CambiaRiga(FileImpedenza(), 300, guastoSweep), "Line 300: 'x' is not a number."},
        {"impedance, inductance and capacitance tools", FileImpedenza(), PuntiSweep,
         [esito](const std::string& b, std::size_t& n) {
             MisuraImpedenza m;
             ErroreFile e;
             int h = 0;
             const bool letto = LeggiImpedenzaStrumenti(b, m, h, e);
             n = m.Punti();
             return esito(letto, e, Curve(m.X, m.Y) + std::to_string(h));
         },
         CambiaRiga(FileImpedenza(), 300, guastoSweep), "Line 300: 'x' is not a number."},
        {"measured response", FileRisposta(), sottoCassa,
         [esito](const std::string& b, std::size_t& n) {
             RispostaMisurata r;
             ErroreFile e;
             const bool letto = LeggiRispostaCassa(b, r, e);
             n = r.Punti();
             return esito(letto, e, Curve(r.X, r.Y));
         },
         CambiaRiga(FileRisposta(), 300, guastoSweep), "Line 300: 'x' is not a number."},
        {"trace", FileTracciato(), PuntiSweep,
         [esito](const std::string& b, std::size_t& n) {
             TracciatoLetto t;
             ErroreFile e;
             const bool letto = LeggiTracciato(b, t, e);
             n = t.Punti();
             return esito(letto, e, std::to_string(t.colore) + Curve(t.X, t.Y));
         },
         CambiaRiga(FileTracciato(), 300, guastoSweep), "Line 300: 'x' is not a number."},
        {"phase sequence pasted", SequenzaIncollata(), PuntiSweep,
         [str](const std::string& b, std::size_t& n) {
             const LetturaSequenza l = LeggiSequenzaFase(b);
             n = l.sequenza.Punti();
             return l.ok() ? Curve(l.sequenza.X, l.sequenza.Freq, &l.sequenza.Fase)
                           : "refused: " + TestoErroreSequenza(l.errore, str);
         },
         CambiaRiga(SequenzaIncollata(), 300, guastoSweep), "Line 300: \"x\" is not a number"},
        {"phase trace", TracciatoFase(), PuntiSweep,
         [str](const std::string& b, std::size_t& n) {
             const LetturaSequenza l = LeggiTracciatoFase(b);
             n = l.sequenza.Punti();
             return l.ok() ? Curve(l.sequenza.X, l.sequenza.Freq, &l.sequenza.Fase)
                           : "refused: " + TestoErroreSequenza(l.errore, str);
         },
         CambiaRiga(TracciatoFase(), 300, guastoSweep), "Line 300: \"x\" is not a number"},
        {"transducer data", FixtureLF("wdr/completo.wdr"), 24,
         [esito](const std::string& b, std::size_t& n) {
             DatiTrasduttore d;
             ErroreFile e;
             const bool letto = LeggiDatiTrasduttore(b, d, e);
             std::string tutto;
             for (const ValoreTrasduttore& v : d.valori)
                 tutto += std::to_string(v.riga) + v.casella + "=" + v.testo + "|";
             n = d.valori.size();
             return esito(letto, e, tutto);
         },
         CambiaRiga(FixtureLF("wdr/completo.wdr"), 55, nullptr),
         "Line 55: the file ends before this line; a transducer data file has 55 lines"},
        {"project", FixtureLF("progetto/reflex_trapezio.pro"), 90,
         [esito, str](const std::string& b, std::size_t& n) {
             DatiProgetto d;
             ErroreFile e;
             const bool letto = LeggiProgetto(b, str, d, e);
             // Saved again, the project is all it read; its lines are its records.
             const std::string tutto = letto ? TestoProgetto(d, str) : "";
             n = RigheDelTesto(tutto).size();
             return esito(letto, e, tutto);
         },
         CambiaRiga(FixtureLF("progetto/reflex_trapezio.pro"), 31, "Qts="),
         "Line 31: Qts must be above 0 to design the box; the file gives \"\""},
    };
}

TEST(FineRighe, EveryReaderReadsTheSameDataAlikeWhateverItsLineEnds)
{
    struct Stile {
        const char* nome;
        Fine fine;
    };
    const Stile stili[] = {{"CR LF", Fine::CrLf}, {"LF", Fine::Lf}, {"CR alone", Fine::Cr}, {"mixed", Fine::Mista}};
    for (const Lettore& l : Lettori()) {
        SCOPED_TRACE(l.nome);
        std::size_t record = 0;
        const std::string atteso = l.leggi(l.lf, record);
        ASSERT_EQ(atteso.rfind("refused", 0), std::string::npos) << atteso;
        ASSERT_EQ(record, l.record);
        std::size_t nessuno = 0;
        ASSERT_EQ(l.leggi(l.guasto, nessuno), std::string("refused: ") + l.motivo);
        for (const Stile& s : stili) {
            SCOPED_TRACE(s.nome);
            std::size_t n = 0;
            const std::string letto = l.leggi(ConFine(l.lf, s.fine), n);
            EXPECT_EQ(n, l.record);
            EXPECT_TRUE(letto == atteso) << letto.substr(0, 300);
            EXPECT_EQ(l.leggi(ConFine(l.guasto, s.fine), nessuno), std::string("refused: ") + l.motivo);
        }
    }
}

// The sweep of the table kept as a file with its lines ended in turn by
// CR LF, LF and CR: every record and the analysis's numbers, as the same
// sweep computed here gives them.
TEST(FineRighe, TheMixedLineEndFixtureKeepsEveryRecord)
{
    std::string byte;
    Motivo errore;
    ASSERT_TRUE(LeggiFileIntero(BW_SOURCE_DIR "/tests/fixtures/impedenza/fini_riga_miste.txt", 1u << 20, byte,
                                errore))
        << errore;
    ASSERT_NE(byte.find("\r\n"), std::string::npos);
    ASSERT_NE(byte.find("\r1"), std::string::npos);  // a lone CR before a record
    ASSERT_EQ(byte, ConFine(FileImpedenza(), Fine::Mista));
    MisuraImpedenza m;
    ErroreFile e;
    ASSERT_TRUE(LeggiFileImpedenza(byte, m, e)) << e.Testo(test::Inglese());
    const std::vector<Punto> sweep = Sweep();
    ASSERT_EQ(m.Punti(), sweep.size());
    for (std::size_t i = 0; i < sweep.size(); ++i) {
        EXPECT_NEAR(m.X[i], sweep[i].f, 1e-6);
        EXPECT_NEAR(m.Y[i], sweep[i].z, 1e-6);
    }
    // The peak: the record nearest 28 Hz (within half a step of the grid),
    // about Re (1 + Qms / Qes).
    AnalisiImpedenza a;
    ASSERT_TRUE(AnalizzaImpedenza(m, Re, a, e)) << e.Testo(test::Inglese());
    const double mezzoPasso = std::pow(2.0, 1 / 96.0) - 1;
    EXPECT_NEAR(a.Fs, Fs, Fs * mezzoPasso);
    EXPECT_NEAR(a.Zmax, Re * (1 + Qms / Qes), 0.5);
    // The crossings of Re sqrt(Zmax / Re) on the textbook curve, by halving
    // the interval: the analysis takes the mean of the two records around
    // each, so within a step of the grid.
    auto modulo = [](double f) {
        return std::abs(Re + Re * Qms / Qes / std::complex<double>(1, Qms * (f / Fs - Fs / f)));
    };
    const double Zx = Re * std::sqrt(a.Zmax / Re);
    auto incrocio = [&](double basso, double alto) {
        const bool saleInBasso = modulo(basso) < Zx;
        for (int k = 0; k < 200; ++k) {
            const double medio = std::sqrt(basso * alto);
            ((modulo(medio) < Zx) == saleInBasso ? basso : alto) = medio;
        }
        return basso;
    };
    const double fB = incrocio(10, Fs), fA = incrocio(Fs, 300);
    EXPECT_NEAR(a.fB, fB, 2 * fB * mezzoPasso);
    EXPECT_NEAR(a.fA, fA, 2 * fA * mezzoPasso);
    EXPECT_NEAR(a.Banda, fA - fB, 2 * (fA + fB) * mezzoPasso);
}

}  // namespace
}  // namespace bw
