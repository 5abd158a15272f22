// timeline: the table of what a builder waits for, taken on the running
// program. Start-up is timed on build/basswright in processes of its own
// (Avvio.h); every other action on the program started by its own start-up
// code (bw::Esegui, what app/main.cpp runs), from the action's signal to the end of the paint that shows its result
// (Sonda.h), each action in a fresh process of the timeline's own (so that no
// action's figures depend on what ran before it). Prints each action's runs,
// median and spread, and the machine's load. With --first N, each action's
// first use instead: N fresh processes, each looking at the frame a second,
// then doing the action once. A measuring tool, not a test: it fails on
// nothing slow.
//
//   build/bench/timeline/timeline [--runs N | --first N] [--startup-runs N] [--only KEY,...]
//                                 [--pause MS] [--program PATH] [--project PATH] [--verbose]
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/Avvio.h"
#include "bench/timeline/Avvio.h"
#include "bench/timeline/Azioni.h"
#include "bench/timeline/Cronometro.h"
#include "bench/timeline/Processo.h"
#include "bench/timeline/Programma.h"
#include "platform/WorkingMemory.h"

namespace {

using namespace bw::timeline;

// How long the builder looks at the frame, once it stands, before the
// first use of an action (--first).
constexpr int SguardoMs = 1000;

struct Opzioni {
    int runs = 15;
    int prime = 0;       // --first: fresh processes per action, one run each
    int runsAvvio = -1;  // as many as --runs (as --first with it)
    int pausaMs = 50;
    bool dettagli = false;
    std::set<std::string> solo;
    std::string programma = BW_PROGRAMMA;
    std::string sonda = BW_SONDA_AVVIO;
    std::string progetto = std::string(BW_SOURCE_DIR) + "/tests/fixtures/progetto/reflex_trapezio.pro";
    // One action run for a timeline that started this process: its files
    // are there already and its figures go back as lines, not a table.
    std::string cartellaFile;
    bool cifre = false;
    // Milliseconds with the frame standing before the first step (--look).
    int sguardoMs = 0;
};

const char* const Uso =
    "usage: timeline [--runs N | --first N] [--startup-runs N] [--only KEY,...] [--pause MS]\n"
    "                [--program PATH] [--project PATH] [--verbose]\n"
    "  --runs N   N runs of each action in one process of its own (15)\n"
    "  --first N  each action's first use: N fresh processes, each doing it once\n"
    "             after looking at the frame for 1 s\n"
    "keys: startup new compute yes open ql imp100k imp1m 29mb response dialog print\n";

bool LeggiOpzioni(int argc, char** argv, Opzioni& o)
{
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool valore = i + 1 < argc;
        if (a == "--runs" && valore)
            o.runs = std::max(1, std::atoi(argv[++i]));
        else if (a == "--first" && valore)
            o.prime = std::max(1, std::atoi(argv[++i]));
        else if (a == "--look" && valore)
            o.sguardoMs = std::max(0, std::atoi(argv[++i]));
        else if (a == "--startup-runs" && valore)
            o.runsAvvio = std::max(0, std::atoi(argv[++i]));
        else if (a == "--pause" && valore)
            o.pausaMs = std::max(0, std::atoi(argv[++i]));
        else if (a == "--verbose")
            o.dettagli = true;
        else if (a == "--program" && valore)
            o.programma = argv[++i];
        else if (a == "--project" && valore)
            o.progetto = argv[++i];
        else if (a == "--files" && valore)
            o.cartellaFile = argv[++i];
        else if (a == "--figures")
            o.cifre = true;
        else if (a == "--only" && valore) {
            std::stringstream elenco(argv[++i]);
            for (std::string k; std::getline(elenco, k, ',');)
                o.solo.insert(k);
        } else {
            std::fputs(Uso, stderr);
            return false;
        }
    }
    if (o.prime > 0)
        o.runs = 1;
    if (o.runsAvvio < 0)
        o.runsAvvio = o.prime > 0 ? o.prime : o.runs;
    return true;
}

std::string Carico()
{
    double l[3] = {0, 0, 0};
    if (getloadavg(l, 3) != 3)
        return "unknown";
    char t[64];
    std::snprintf(t, sizeof t, "%.2f %.2f %.2f", l[0], l[1], l[2]);
    return t;
}

// Nearest rank.
double Percentile(const std::vector<double>& ordinati, double p)
{
    const std::size_t n = ordinati.size();
    std::size_t k = static_cast<std::size_t>(p * static_cast<double>(n) + 0.999999);
    k = std::clamp<std::size_t>(k, 1, n);
    return ordinati[k - 1];
}

double Mediana(const std::vector<double>& ordinati)
{
    const std::size_t n = ordinati.size();
    return n % 2 ? ordinati[n / 2] : (ordinati[n / 2 - 1] + ordinati[n / 2]) / 2;
}

void StampaRiga(const Risultato& r, int larga)
{
    std::vector<double> v = r.ms;
    std::sort(v.begin(), v.end());
    char primo[32] = "-";
    if (r.primo >= 0)
        std::snprintf(primo, sizeof primo, "%.1f", r.primo);
    if (v.empty()) {
        std::printf("| %-*s | %4d | %8s | %8s | %8s | %8s | %8s | %8s | %6d |\n", larga, r.nome.c_str(), 0, "-", "-",
                    "-", "-", "-", primo, r.falliti);
        return;
    }
    std::printf("| %-*s | %4zu | %8.1f | %8.1f | %8.1f | %8.1f | %8.1f | %8s | %6d |\n", larga, r.nome.c_str(),
                v.size(), Mediana(v), v.front(), Percentile(v, 0.1), Percentile(v, 0.9), v.back(), primo, r.falliti);
}

bool Scelta(const Opzioni& o, const std::string& chiave)
{
    return o.solo.empty() || o.solo.count(chiave) != 0;
}

// What a process of one action hands back: a line per action.
const char* const SegnoRisultato = "bw-timeline-risultato\t";

std::string Piatto(std::string t)
{
    for (char& c : t)
        if (c == '\t' || c == '\n' || c == '\r')
            c = ' ';
    return t;
}

void ScriviCifre(const Risultato& r)
{
    std::string ms;
    for (double v : r.ms) {
        char c[32];
        std::snprintf(c, sizeof c, "%s%.3f", ms.empty() ? "" : ",", v);
        ms += c;
    }
    std::printf("%s%.3f\t%d\t%s\t%s\t%s\n", SegnoRisultato, r.primo, r.falliti, ms.c_str(),
                Piatto(r.primoErrore).c_str(), Piatto(r.nome).c_str());
}

bool LeggiCifre(const std::string& riga, Risultato& r)
{
    if (riga.rfind(SegnoRisultato, 0) != 0)
        return false;
    std::vector<std::string> campi;
    std::stringstream in(riga.substr(std::strlen(SegnoRisultato)));
    for (std::string c; std::getline(in, c, '\t');)
        campi.push_back(c);
    if (campi.size() != 5)
        return false;
    r.primo = std::atof(campi[0].c_str());
    r.falliti = std::atoi(campi[1].c_str());
    std::stringstream ms(campi[2]);
    for (std::string v; std::getline(ms, v, ',');)
        r.ms.push_back(std::atof(v.c_str()));
    r.primoErrore = campi[3];
    r.nome = campi[4];
    return true;
}

// One action run in a process of its own: this program again, for that
// action alone, on the files already written; its figures, or a failure
// of every run when it gave none.
Risultato InUnProcesso(const Opzioni& o, const std::string& piattaforma, const std::string& cartella,
                       const std::string& chiave, int sguardoMs)
{
    Processo p;
    p.argv = {"/proc/self/exe", "--only",  chiave,      "--runs",   std::to_string(o.runs),
              "--pause",        std::to_string(o.pausaMs), "--program", o.programma,
              "--project",      o.progetto, "--files",   cartella,   "--figures"};
    if (sguardoMs > 0) {
        p.argv.push_back("--look");
        p.argv.push_back(std::to_string(sguardoMs));
    }
    if (o.dettagli)
        p.argv.push_back("--verbose");
    p.ambiente = AmbienteCon({"QT_QPA_PLATFORM=" + piattaforma});
    Orologio::time_point inizio;
    std::string uscita, errore;
    const bool eseguito = Esegui(p, inizio, uscita, errore);
    std::stringstream righe(uscita);
    for (std::string riga; std::getline(righe, riga);) {
        Risultato r;
        if (LeggiCifre(riga, r))
            return r;
    }
    Risultato r;
    r.nome = chiave;
    r.falliti = o.runs;
    r.primoErrore = eseguito ? "its process gave no figures" : errore;
    return r;
}

// The actions chosen, each in a process of its own; with --first, each in
// N processes of one run each, their figures taken together (the first
// process's is the "first").
void MisuraInProcessi(const Opzioni& o, const std::string& piattaforma, const std::string& cartella,
                      std::vector<Risultato>& risultati)
{
    for (const std::string& chiave : ChiaviAzioni()) {
        if (!Scelta(o, chiave))
            continue;
        if (o.prime == 0) {
            risultati.push_back(InUnProcesso(o, piattaforma, cartella, chiave, 0));
            continue;
        }
        Risultato tutti;
        for (int k = 0; k < o.prime; ++k) {
            const Risultato r = InUnProcesso(o, piattaforma, cartella, chiave, SguardoMs);
            if (!o.dettagli)
                std::fprintf(stderr, "\r%-38s first use %d/%d", r.nome.c_str(), k + 1, o.prime);
            if (k == 0 || tutti.nome == chiave)
                tutti.nome = r.nome;
            if (k == 0)
                tutti.primo = r.ms.empty() ? -1 : r.ms.front();
            tutti.ms.insert(tutti.ms.end(), r.ms.begin(), r.ms.end());
            tutti.falliti += r.falliti;
            if (tutti.primoErrore.empty())
                tutti.primoErrore = r.primoErrore;
        }
        if (!o.dettagli)
            std::fprintf(stderr, "\n");
        risultati.push_back(tutti);
    }
}

// The chosen actions in this process, on the program built here and the
// files a timeline wrote into `cartellaFile`.
bool MisuraQui(const Opzioni& o, const std::string& piattaforma, const std::string& cartella,
               const std::string& cartellaFile, std::vector<Risultato>& risultati)
{
    // The same platform, and a configuration folder of the run (the file
    // dialog keeps its settings there).
    const std::string config = cartella + "/config";
    QDir().mkpath(QString::fromStdString(config));
    qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(piattaforma));
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(config));
    static char nome[] = "timeline";
    static char* argv[] = {nome, nullptr};
    int argc = 1;
    QApplication app(argc, argv);

    FileTimeline file;
    std::string errore;
    if (!FileDellaTimeline(cartellaFile, o.progetto, false, file, errore)) {
        std::fprintf(stderr, "timeline: %s\n", errore.c_str());
        return false;
    }
    const std::string cartellaProgramma = QFileInfo(QString::fromStdString(o.programma)).absolutePath().toStdString();
    MessaggiCronometro messaggi;
    DialoghiCronometro dialoghi(cartellaProgramma, cartella + "/documents/Basswright");
    bw::IniRegistry registro(QString::fromStdString(cartella + "/registry.ini"));
    bw::SostitutiAvvio sostituti;
    sostituti.messaggi = &messaggi;
    sostituti.dialoghi = &dialoghi;
    sostituti.registro = &registro;
    sostituti.cartellaProgramma = cartellaProgramma;
    sostituti.rigaDiComando = "";
    const auto avanzamento = [&o](const Risultato& r, const std::string& riga) {
        const int fatti = static_cast<int>(r.ms.size()) + r.falliti;
        if (o.dettagli && o.sguardoMs > 0)
            std::fprintf(stderr, "%s, first use: %s\n", r.nome.c_str(), riga.c_str());
        else if (o.dettagli)
            std::fprintf(stderr, "%s, run %d: %s\n", r.nome.c_str(), fatti, riga.c_str());
        else if (o.sguardoMs == 0)
            std::fprintf(stderr, "\r%-38s %d/%d%s", r.nome.c_str(), fatti, o.runs, fatti == o.runs ? "\n" : "");
    };
    // The program runs as it starts on the desktop; the timeline takes over
    // once its frame stands, and ends it with its figures taken.
    std::unique_ptr<ProgrammaReale> prog;
    std::unique_ptr<Cronometro> cronometro;
    std::vector<Risultato> fatti;
    bool avviato = false;
    bw::Esegui(
        [&](bw::Program& p, bw::Mdithsm& frame) {
            avviato = true;
            prog.reset(new ProgrammaReale{p, &frame, dynamic_cast<bw::QtPrint&>(p.printer), messaggi, dialoghi});
            std::vector<Azione> azioni;
            for (Azione& a : AzioniDellaTabella(*prog, file))
                if (Scelta(o, a.chiave))
                    azioni.push_back(std::move(a));
            cronometro = std::make_unique<Cronometro>(*prog, std::move(azioni), o.runs, o.pausaMs, avanzamento);
            // exit, not quit: quit would close the frame, which asks about
            // a modified project.
            const auto fine = [&] {
                fatti = cronometro->Risultati();
                p.stato.Modificato = false;
                QCoreApplication::exit(0);
            };
            // A first use: the builder looks at the frame a moment first,
            // while the program's event loop runs (and builds ahead what it
            // builds when idle).
            if (o.sguardoMs > 0)
                QTimer::singleShot(o.sguardoMs, [&, fine] { cronometro->Avvia(fine); });
            else
                cronometro->Avvia(fine);
        },
        sostituti);
    cronometro.reset();
    if (!avviato) {
        std::fprintf(stderr, "timeline: the program stopped at start-up (screen too narrow?)\n");
        return false;
    }
    for (const Risultato& r : fatti)
        risultati.push_back(r);
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    // The program's memory rule from the first line, as app/main.cpp has it:
    // an action's process runs the program in this one.
    bw::KeepWorkingMemory();
    Opzioni o;
    if (!LeggiOpzioni(argc, argv, o))
        return 2;
    const std::string caricoInizio = Carico();

    QTemporaryDir cartellaRun(QDir::tempPath() + QStringLiteral("/bw-timeline-XXXXXX"));
    if (!cartellaRun.isValid()) {
        std::fprintf(stderr, "timeline: no temporary folder\n");
        return 1;
    }
    const std::string cartella = cartellaRun.path().toStdString();
    // The offscreen platform's own screen is 800 x 600, narrower than the
    // program accepts: a 1280 x 1024 one, as a virtual X screen has.
    const QString schermo = cartellaRun.filePath(QStringLiteral("schermo.json"));
    {
        QFile f(schermo);
        if (!f.open(QIODevice::WriteOnly) ||
            f.write(R"({"screens": [{"name": "timeline", "width": 1280, "height": 1024}]})") < 0) {
            std::fprintf(stderr, "timeline: cannot write %s\n", qPrintable(schermo));
            return 1;
        }
    }
    const QByteArray piattaformaData = qgetenv("QT_QPA_PLATFORM");
    const bool fuoriSchermo = piattaformaData.isEmpty() || piattaformaData == "offscreen";
    const std::string piattaforma = fuoriSchermo ? "offscreen:configfile=" + schermo.toStdString()
                                                 : piattaformaData.toStdString();

    std::vector<Risultato> risultati;
    if (o.cifre) {
        // One action for the timeline that started this process.
        if (!MisuraQui(o, piattaforma, cartella, o.cartellaFile, risultati))
            return 1;
        for (const Risultato& r : risultati)
            ScriviCifre(r);
        return 0;
    }

    if (Scelta(o, "startup") && o.runsAvvio > 0) {
        std::fprintf(stderr, "timeline: %d starts of %s\n", o.runsAvvio, o.programma.c_str());
        const std::string config = cartella + "/config-avvio";
        QDir().mkpath(QString::fromStdString(config));
        risultati.push_back(
            MisuraAvvio({o.programma, o.sonda, piattaforma, config, cartella + "/avvio.log", o.runsAvvio}));
    }
    int scelte = 0;
    for (const std::string& k : ChiaviAzioni())
        scelte += Scelta(o, k);
    // One action chosen alone goes to a process of its own too: this one
    // has written the files (the 29 MB sweep among them), which leaves the
    // C library holding memory the program would have to take first.
    if (scelte > 0) {
        FileTimeline file;
        std::string errore;
        if (!FileDellaTimeline(cartella, o.progetto, true, file, errore)) {
            std::fprintf(stderr, "timeline: %s\n", errore.c_str());
            return 1;
        }
        MisuraInProcessi(o, piattaforma, cartella, risultati);
    }

    std::printf("Basswright timeline: %s, %u processors\n",
                fuoriSchermo ? "offscreen platform, a 1280 x 1024 screen" : ("QT_QPA_PLATFORM=" + piattaforma).c_str(),
                std::thread::hardware_concurrency());
    std::printf("load average (1, 5, 15 min) at the start: %s, at the end: %s\n", caricoInizio.c_str(),
                Carico().c_str());
    if (o.prime > 0)
        std::printf("first use: each action once in each of %d fresh processes, %d ms after the frame stood; "
                    "\"runs\" counts those processes, \"first\" is the first one's\n",
                    o.prime, SguardoMs);
    std::printf("\n");
    int larga = 38;
    for (const Risultato& r : risultati)
        larga = std::max(larga, static_cast<int>(r.nome.size()));
    std::printf("| %-*s | %4s | %8s | %8s | %8s | %8s | %8s | %8s | %6s |\n", larga, "action (ms)", "runs", "median",
                "min", "p10", "p90", "max", "first", "failed");
    std::printf("|%s|------|----------|----------|----------|----------|----------|----------|--------|\n",
                std::string(static_cast<std::size_t>(larga) + 2, '-').c_str());
    for (const Risultato& r : risultati)
        StampaRiga(r, larga);
    for (const Risultato& r : risultati)
        if (!r.primoErrore.empty())
            std::printf("\n%s: %s", r.nome.c_str(), r.primoErrore.c_str());
    std::printf("\n");
    return 0;
}
