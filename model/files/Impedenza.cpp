#include "model/files/Impedenza.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "model/box/CalcoliCassa.h"
#include "model/files/FileTesto.h"

namespace bw {

namespace {

enum class Esito { Preso, Scartato, Rifiutato };

// One record against the rules of a sweep, taken in file order: into
// `nuova`, dropped (a leading one below 1 Hz), or refused with `motivo`.
Esito Regola(const RecordMisura& r, MisuraImpedenza& nuova, Motivo& motivo)
{
    if (nuova.X.empty() && r.f >= 0 && r.f < 1)
        return Esito::Scartato;
    if (r.f <= 0)
        motivo = Motivo(722, {NumeroNelMotivo(r.f)});
    else if (r.valore <= 0)
        motivo = Motivo(723, {NumeroNelMotivo(r.valore)});
    else if (!nuova.X.empty() && r.f < nuova.X.back())
        motivo = Motivo(724, {NumeroNelMotivo(r.f), NumeroNelMotivo(nuova.X.back())});
    else {
        nuova.X.push_back(r.f);
        nuova.Y.push_back(r.valore);
        return Esito::Preso;
    }
    return Esito::Rifiutato;
}

// The sweep as read, or why it was refused: the rules' last word.
bool Concludi(LettoreMisura& l, MisuraImpedenza& nuova, int iniziali, MisuraImpedenza& m, ErroreFile& e)
{
    if (l.Fallito()) {
        e = l.Errore();
        return false;
    }
    if (nuova.X.empty()) {
        e = ErroreFile{0, iniziali > 0 ? Motivo(725) : l.MotivoSenzaDati()};
        return false;
    }
    nuova.X.push_back(0);
    nuova.Y.push_back(0);
    m = std::move(nuova);
    return true;
}

// The records of one part of a long sweep, read on a thread of their own:
// every data line up to the first one the line reader refuses. The rules
// of the sweep, which look back across the parts, are applied afterwards
// in file order. Each part stands on a cache line of its own and is filled
// only once read whole: threads writing side by side at every record would
// wait on each other's writes.
struct alignas(64) ParteLetta {
    std::string_view testo;
    std::size_t stima = 0;       // about how many records it holds
    std::vector<RecordMisura> record;
    int righe = 0;               // its lines, data or not, once read whole
    bool rifiutata = false;
    ErroreFile errore;           // its line counted within the part
    bool troncata = false;       // ended at a record the rules refuse
    std::exception_ptr eccezione;
};

// Whether the rules refuse record `r` whatever the parts before held, given
// the record before it in the same part (`prima`, when there is one): a
// negative frequency; a frequency of 1 Hz or above (never a leading record)
// with no impedance; a frequency below one of 1 Hz or above just before it,
// which was data (taken, or the file refused before it). A part ends its
// reading there: the file is refused at that record or before.
bool RifiutatoComunque(const RecordMisura& r, const RecordMisura* prima)
{
    return r.f < 0 || (r.f >= 1 && r.valore <= 0) || (prima && prima->f >= 1 && r.f < prima->f);
}

// Whether a record counts for the bar as the reading line by line counts
// it: a leading one below 1 Hz is dropped, not taken.
bool ContaPerAvanzamento(const RecordMisura& r) { return !(r.f >= 0 && r.f < 1); }

// The reading shared by the threads: the records all of them have read
// (those at 1 Hz and above, in steps of RecordPerAvanzamento), whether to
// stop, and how many parts are over. The bar is told on the calling thread
// alone, while it reads its own part and then while it waits for the
// others, each time the count has grown.
struct LetturaComune {
    std::atomic<std::size_t> letti{0};
    std::atomic<bool> ferma{false};
    std::mutex attesa;
    std::condition_variable cresciuta;
    std::size_t finite = 0;  // parts over, under `attesa`
    const std::function<bool(std::size_t)>* avanza = nullptr;
    std::size_t detti = 0;   // the count told last

    // On the calling thread: the count, when it has grown since it was told
    // and the reading goes on.
    void Riferisci()
    {
        const std::size_t n = letti.load();
        if (!avanza || ferma || n <= detti)
            return;
        detti = n;
        if (!(*avanza)(n))
            ferma = true;
    }
};

void LeggiParte(ParteLetta& p, LetturaComune& c, bool chiamante)
{
    // However a part on a thread of its own ends, the calling thread hears.
    struct Fine {
        LetturaComune& c;
        bool chiamante;
        ~Fine()
        {
            if (chiamante)
                return;
            {
                const std::lock_guard<std::mutex> lucchetto(c.attesa);
                ++c.finite;
            }
            c.cresciuta.notify_one();
        }
    } fine{c, chiamante};
    try {
        LettoreMisura l(LettoreMisura::Parte{p.testo});
        std::vector<RecordMisura> record;
        record.reserve(p.stima);
        RecordMisura r;
        std::size_t contati = 0;
        while (l.Prossimo(r)) {
            record.push_back(r);
            if (RifiutatoComunque(r, record.size() > 1 ? &record[record.size() - 2] : nullptr)) {
                p.troncata = true;
                break;
            }
            if (ContaPerAvanzamento(r) && ++contati % RecordPerAvanzamento == 0) {
                c.letti.fetch_add(RecordPerAvanzamento);
                if (!chiamante)
                    c.cresciuta.notify_one();
            }
            if (record.size() % RecordPerAvanzamento != 0)
                continue;
            if (chiamante)
                c.Riferisci();
            if (c.ferma)
                return;
        }
        p.record = std::move(record);
        p.rifiutata = l.Fallito();
        p.errore = l.Errore();
        p.righe = l.RigaLetta();
    } catch (...) {
        // Memory short for the records, most likely: handed to the caller.
        p.eccezione = std::current_exception();
        c.ferma = true;
    }
}

// A long text is split among this many threads: one part for every
// ByteParteLettura bytes, as many as there are processors, up to eight.
inline constexpr std::size_t ByteParteLettura = 256 * 1024;

std::size_t PartiPerTesto(std::size_t byte)
{
    const std::size_t processori = std::max(1u, std::thread::hardware_concurrency());
    return std::clamp<std::size_t>(byte / ByteParteLettura, 1, std::min<std::size_t>(processori, 8));
}

// The records of an impedance sweep, by the rules of the header, the lines
// read in `parti` parts at once (1: on this thread alone, record by record).
bool LeggiImpedenza(std::string_view byte, bool primaRigaIntestazione, std::size_t parti, MisuraImpedenza& m,
                    ErroreFile& e, const std::function<bool(std::size_t)>* avanza = nullptr)
{
    LettoreMisura l(byte, primaRigaIntestazione);
    MisuraImpedenza nuova;
    nuova.X.reserve(l.Righe() + 1);
    nuova.Y.reserve(l.Righe() + 1);
    Motivo motivo;
    int iniziali = 0;  // leading records dropped

    if (parti <= 1) {
        RecordMisura r;
        while (l.Prossimo(r)) {
            const Esito esito = Regola(r, nuova, motivo);
            if (esito == Esito::Scartato)
                ++iniziali;
            else if (esito == Esito::Rifiutato) {
                l.Rifiuta(r.riga, std::move(motivo));
                break;
            } else if (avanza && nuova.X.size() % RecordPerAvanzamento == 0 && !(*avanza)(nuova.X.size()))
                return false;
        }
        return Concludi(l, nuova, iniziali, m, e);
    }

    // The parts are read at once, the first on this thread, the others on
    // threads of their own; a thread that cannot be started leaves its part
    // to this one.
    const std::vector<std::string_view> testi = l.PartiRestanti(parti);
    std::vector<ParteLetta> letture(testi.size());
    const std::size_t lunghezza = std::max<std::size_t>(1, byte.size());
    for (std::size_t k = 0; k < testi.size(); ++k) {
        letture[k].testo = testi[k];
        letture[k].stima = l.Righe() * testi[k].size() / lunghezza + 64;
    }
    LetturaComune comune;
    comune.avanza = avanza;
    std::vector<bool> avviata(letture.size(), false);
    {
        std::vector<std::jthread> thread;
        thread.reserve(letture.size());
        for (std::size_t k = 1; k < letture.size(); ++k) {
            try {
                thread.emplace_back(LeggiParte, std::ref(letture[k]), std::ref(comune), false);
                avviata[k] = true;
            } catch (...) {
                break;  // the system has no thread to give: read here
            }
        }
        if (!letture.empty())
            LeggiParte(letture[0], comune, true);
        for (std::size_t k = 1; k < letture.size(); ++k)
            if (!avviata[k] && !comune.ferma)
                LeggiParte(letture[k], comune, true);
        // The bar keeps moving while the other parts are read.
        std::unique_lock<std::mutex> lucchetto(comune.attesa);
        while (comune.finite < thread.size()) {
            comune.cresciuta.wait(lucchetto);
            lucchetto.unlock();
            comune.Riferisci();
            lucchetto.lock();
        }
    }  // every part read
    comune.Riferisci();
    for (const ParteLetta& p : letture)
        if (p.eccezione)
            std::rethrow_exception(p.eccezione);
    if (comune.ferma)
        return false;

    // The rules in file order: the first fault of the file, a line's or a
    // record's, is the one told.
    int primaRiga = l.RigaLetta();  // the lines before the first part
    for (ParteLetta& p : letture) {
        for (RecordMisura r : p.record) {
            r.riga += primaRiga;
            const Esito esito = Regola(r, nuova, motivo);
            if (esito == Esito::Scartato)
                ++iniziali;
            else if (esito == Esito::Rifiutato) {
                l.Rifiuta(r.riga, std::move(motivo));
                return Concludi(l, nuova, iniziali, m, e);
            }
        }
        if (p.rifiutata) {
            l.Rifiuta(p.errore.riga + primaRiga, std::move(p.errore.motivo));
            return Concludi(l, nuova, iniziali, m, e);
        }
        // A part read no further than a record the rules refuse: they did,
        // there or before it.
        if (p.troncata)
            throw std::logic_error("the sweep's reading in parts lost its place at a refused record");
        primaRiga += p.righe;
    }
    return Concludi(l, nuova, iniziali, m, e);
}

}  // namespace

bool LeggiFileImpedenza(std::string_view byte, MisuraImpedenza& m, ErroreFile& e)
{
    return LeggiImpedenza(byte, true, PartiPerTesto(byte.size()), m, e);
}

bool LeggiFileImpedenza(std::string_view byte, MisuraImpedenza& m, ErroreFile& e,
                        const std::function<bool(std::size_t)>& avanza)
{
    return LeggiImpedenza(byte, true, PartiPerTesto(byte.size()), m, e, avanza ? &avanza : nullptr);
}

bool LeggiFileImpedenzaInParti(std::string_view byte, std::size_t parti, MisuraImpedenza& m, ErroreFile& e,
                               const std::function<bool(std::size_t)>& avanza)
{
    return LeggiImpedenza(byte, true, parti, m, e, avanza ? &avanza : nullptr);
}

bool LeggiImpedenzaStrumenti(std::string_view byte, MisuraImpedenza& m, int& OffsetGraficoImpedenza,
                             ErroreFile& e)
{
    MisuraImpedenza nuova;
    if (!LeggiImpedenza(byte, false, PartiPerTesto(byte.size()), nuova, e))
        return false;
    double massimo = 0;
    for (std::size_t i = 0; i < nuova.Punti(); ++i)
        if (nuova.X[i] < FrequenzaMassimaStrumenti && nuova.Y[i] > massimo)
            massimo = nuova.Y[i];
    // nearbyint sends a half to the even integer.
    const double arrotondato = std::nearbyint(massimo);
    if (arrotondato + 10 > AltezzaMassimaGrafico) {
        e = ErroreFile{0, Motivo(726, {NumeroNelMotivo(massimo), std::to_string(AltezzaMassimaGrafico - 10)})};
        return false;
    }
    OffsetGraficoImpedenza = static_cast<int>(arrotondato) + 10;
    m = std::move(nuova);
    return true;
}

bool ApriImpedenzaStrumenti(const std::string& percorso, MisuraImpedenza& m,
                            int& OffsetGraficoImpedenza, ErroreFile& errore)
{
    std::string byte;
    if (!LeggiFileIntero(percorso, MassimoByteMisura, byte, errore.motivo)) {
        errore.riga = 0;
        return false;
    }
    return LeggiImpedenzaStrumenti(byte, m, OffsetGraficoImpedenza, errore);
}

bool AnalizzaImpedenza(const MisuraImpedenza& m, double Re, AnalisiImpedenza& risultato, ErroreFile& e)
{
    auto rifiuta = [&](Motivo motivo) {
        e = ErroreFile{0, std::move(motivo)};
        return false;
    };
    const std::size_t n = std::min(m.X.size(), m.Y.size()) == 0 ? 0 : std::min(m.X.size(), m.Y.size()) - 1;
    const Curva& f = m.X;
    const Curva& z = m.Y;
    if (!(Re > 0) || !std::isfinite(Re))
        return rifiuta(Motivo(727));

    interno::PulisciRegistriVettoriali();
    AnalisiImpedenza a;
    // The peak: strictly inside 10 .. 300 Hz, the first of equal ones.
    for (std::size_t i = 0; i < n; ++i)
        if (f[i] > FrequenzaMinimaPicco && f[i] < FrequenzaMassimaPicco && z[i] > a.Zmax) {
            a.Zmax = z[i];
            a.Fs = f[i];
        }
    if (!(a.Zmax > 0) || !std::isfinite(a.Zmax))
        return rifiuta(Motivo(728));

    a.Zmin = ZminIniziale;
    for (std::size_t i = 0; i < n; ++i)
        if (f[i] <= FrequenzaMassimaAnalisi && f[i] > a.Fs && z[i] < a.Zmin)
            a.Zmin = z[i];

    if (!(a.Zmax > Re))
        return rifiuta(Motivo(729, {NumeroNelMotivo(Re), NumeroNelMotivo(a.Zmax)}));
    if (std::floor(a.Zmax) + 10 > AltezzaMassimaGrafico)
        return rifiuta(Motivo(730, {NumeroNelMotivo(a.Zmax)}));
    a.r0 = a.Zmax / Re;
    a.Zx = std::sqrt(a.r0) * Re;

    // Upper crossing: the impedance falling through Zx above Fs.
    bool superiore = false;
    for (std::size_t i = 1; i < n; ++i) {
        const double fp = f[i - 1];
        if (fp > a.Fs && fp <= FrequenzaMassimaAnalisi && z[i] <= a.Zx && a.Zx <= z[i - 1]) {
            a.fA = (fp + f[i]) / 2;
            superiore = true;
            break;
        }
    }
    if (!superiore)
        return rifiuta(Motivo(731, {NumeroNelMotivo(a.Zx)}));
    a.fBest = a.Fs * a.Fs / a.fA;

    // Lower crossing: the impedance rising through Zx below Fs, first within
    // fBest +/- 10 Hz, else the crossing nearest to fBest.
    auto sale = [&](std::size_t i) { return f[i - 1] < a.Fs && z[i - 1] <= a.Zx && a.Zx <= z[i]; };
    bool inferiore = false;
    for (std::size_t i = 1; i < n; ++i) {
        const double fp = f[i - 1];
        if (fp > a.fBest - 10 && fp < a.fBest + 10 && sale(i)) {
            a.fB = (fp + f[i]) / 2;
            inferiore = true;
            break;
        }
    }
    if (!inferiore) {
        double distanza = 0;
        for (std::size_t i = 1; i < n; ++i) {
            if (!sale(i))
                continue;
            const double c = (f[i - 1] + f[i]) / 2;
            if (!inferiore || std::fabs(c - a.fBest) < distanza) {
                a.fB = c;
                distanza = std::fabs(c - a.fBest);
                inferiore = true;
            }
        }
        a.fBPiuVicina = inferiore;
    }
    if (!inferiore)
        return rifiuta(Motivo(732, {NumeroNelMotivo(a.Zx)}));

    a.Banda = a.fA - a.fB;
    if (!(a.Banda > 0))
        return rifiuta(Motivo(733));
    a.Qms = std::sqrt(a.r0) * a.Fs / a.Banda;
    if (!std::isfinite(a.Qms) || !std::isfinite(a.fBest))
        return rifiuta(Motivo(734));
    a.OffsetGraficoImpedenza = static_cast<int>(std::floor(a.Zmax)) + 10;
    risultato = a;
    return true;
}

}  // namespace bw
