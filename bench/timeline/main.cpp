// timeline: the table of what a builder waits for, taken on the running
// program. Start-up is timed on build/basswright in processes of its own
// (Avvio.h); every other action on the program built here as app/main.cpp
// builds it, from the action's signal to the end of the paint that shows its
// result (Sonda.h). Prints each action's runs, median and spread, and the
// machine's load. A measuring tool, not a test: it fails on nothing slow.
//
//   build/bench/timeline/timeline [--runs N] [--startup-runs N] [--only KEY,...]
//                                 [--pause MS] [--program PATH] [--project PATH] [--verbose]
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/timeline/Avvio.h"
#include "bench/timeline/Azioni.h"
#include "bench/timeline/Cronometro.h"
#include "bench/timeline/Programma.h"

namespace {

using namespace bw::timeline;

struct Opzioni {
    int runs = 15;
    int runsAvvio = -1;  // as many as --runs
    int pausaMs = 50;
    bool dettagli = false;
    std::set<std::string> solo;
    std::string programma = BW_PROGRAMMA;
    std::string sonda = BW_SONDA_AVVIO;
    std::string progetto = std::string(BW_SOURCE_DIR) + "/tests/fixtures/progetto/reflex_trapezio.pro";
};

const char* const Uso =
    "usage: timeline [--runs N] [--startup-runs N] [--only KEY,...] [--pause MS]\n"
    "                [--program PATH] [--project PATH] [--verbose]\n"
    "keys: startup new compute open imp100k imp1m 29mb response dialog print\n";

bool LeggiOpzioni(int argc, char** argv, Opzioni& o)
{
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool valore = i + 1 < argc;
        if (a == "--runs" && valore)
            o.runs = std::max(1, std::atoi(argv[++i]));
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
        else if (a == "--only" && valore) {
            std::stringstream elenco(argv[++i]);
            for (std::string k; std::getline(elenco, k, ',');)
                o.solo.insert(k);
        } else {
            std::fputs(Uso, stderr);
            return false;
        }
    }
    if (o.runsAvvio < 0)
        o.runsAvvio = o.runs;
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

void StampaRiga(const Risultato& r)
{
    std::vector<double> v = r.ms;
    std::sort(v.begin(), v.end());
    char primo[32] = "-";
    if (r.primo >= 0)
        std::snprintf(primo, sizeof primo, "%.1f", r.primo);
    if (v.empty()) {
        std::printf("| %-38s | %4d | %8s | %8s | %8s | %8s | %8s | %8s | %6d |\n", r.nome.c_str(), 0, "-", "-", "-",
                    "-", "-", primo, r.falliti);
        return;
    }
    std::printf("| %-38s | %4zu | %8.1f | %8.1f | %8.1f | %8.1f | %8.1f | %8s | %6d |\n", r.nome.c_str(), v.size(),
                Mediana(v), v.front(), Percentile(v, 0.1), Percentile(v, 0.9), v.back(), primo, r.falliti);
}

// The program's icon, drawn as app/main.cpp draws it.
QIcon IconaProgramma()
{
    QSvgRenderer svg(QStringLiteral(":/icon.svg"));
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        QPixmap pm(size, size);
        pm.fill(Qt::transparent);
        QPainter painter(&pm);
        painter.setRenderHint(QPainter::Antialiasing);
        svg.render(&painter);
        painter.end();
        icon.addPixmap(pm);
    }
    return icon;
}

bool Scelta(const Opzioni& o, const std::string& chiave)
{
    return o.solo.empty() || o.solo.count(chiave) != 0;
}

}  // namespace

int main(int argc, char** argv)
{
    Opzioni o;
    if (!LeggiOpzioni(argc, argv, o))
        return 2;
    const std::string caricoInizio = Carico();

    QTemporaryDir cartella(QDir::tempPath() + QStringLiteral("/bw-timeline-XXXXXX"));
    if (!cartella.isValid()) {
        std::fprintf(stderr, "timeline: no temporary folder\n");
        return 1;
    }
    const std::string dir = cartella.path().toStdString();
    // The offscreen platform's own screen is 800 x 600, narrower than the
    // program accepts: a 1280 x 1024 one, as a virtual X screen has.
    const QString schermo = cartella.filePath(QStringLiteral("schermo.json"));
    {
        QFile f(schermo);
        if (!f.open(QIODevice::WriteOnly) ||
            f.write(R"({"screens": [{"name": "timeline", "width": 1280, "height": 1024}]})") < 0) {
            std::fprintf(stderr, "timeline: cannot write %s\n", qPrintable(schermo));
            return 1;
        }
    }
    const QByteArray piattaformaData = qgetenv("QT_QPA_PLATFORM");
    const std::string piattaforma = piattaformaData.isEmpty() || piattaformaData == "offscreen"
                                        ? "offscreen:configfile=" + schermo.toStdString()
                                        : piattaformaData.toStdString();
    const std::string config = dir + "/config";
    QDir().mkpath(QString::fromStdString(config));

    std::vector<Risultato> risultati;
    if (Scelta(o, "startup") && o.runsAvvio > 0) {
        std::fprintf(stderr, "timeline: %d starts of %s\n", o.runsAvvio, o.programma.c_str());
        risultati.push_back(MisuraAvvio({o.programma, o.sonda, piattaforma, config, dir + "/avvio.log", o.runsAvvio}));
    }

    // The program in this process, with the same platform and a
    // configuration folder of the run (the file dialog keeps its settings).
    qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(piattaforma));
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(config));
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QApplication::setApplicationName(QStringLiteral("Basswright"));
    QApplication::setWindowIcon(IconaProgramma());

    FileTimeline file;
    std::string errore;
    if (!ScriviFileTimeline(dir, o.progetto, file, errore)) {
        std::fprintf(stderr, "timeline: %s\n", errore.c_str());
        return 1;
    }
    const std::string cartellaProgramma = QFileInfo(QString::fromStdString(o.programma)).absolutePath().toStdString();
    ProgrammaReale prog(cartellaProgramma, cartella.filePath(QStringLiteral("registry.ini")));
    if (!prog.Avvia()) {
        std::fprintf(stderr, "timeline: the program stopped at start-up (screen too narrow?)\n");
        return 1;
    }
    std::vector<Azione> azioni;
    for (Azione& a : AzioniDellaTabella(prog, file))
        if (Scelta(o, a.chiave))
            azioni.push_back(std::move(a));
    Cronometro cronometro(prog, std::move(azioni), o.runs, o.pausaMs, [&o](const Risultato& r, const std::string& riga) {
        const int fatti = static_cast<int>(r.ms.size()) + r.falliti;
        if (o.dettagli)
            std::fprintf(stderr, "%s, run %d: %s\n", r.nome.c_str(), fatti, riga.c_str());
        else
            std::fprintf(stderr, "\r%-38s %d/%d%s", r.nome.c_str(), fatti, o.runs, fatti == o.runs ? "\n" : "");
    });
    // exit, not quit: quit would close the frame, which asks about a modified project.
    cronometro.Avvia([] { QCoreApplication::exit(0); });
    QApplication::exec();
    for (const Risultato& r : cronometro.Risultati())
        risultati.push_back(r);

    const QSize area = QGuiApplication::primaryScreen()->size();
    std::printf("Basswright timeline: %s platform, screen %dx%d, %u processors, Qt %s\n",
                qPrintable(QGuiApplication::platformName()), area.width(), area.height(),
                std::thread::hardware_concurrency(), qVersion());
    std::printf("load average (1, 5, 15 min) at the start: %s, at the end: %s\n\n", caricoInizio.c_str(),
                Carico().c_str());
    std::printf("| %-38s | %4s | %8s | %8s | %8s | %8s | %8s | %8s | %6s |\n", "action (ms)", "runs", "median", "min",
                "p10", "p90", "max", "first", "failed");
    std::printf("|%s|------|----------|----------|----------|----------|----------|----------|--------|\n",
                std::string(40, '-').c_str());
    for (const Risultato& r : risultati)
        StampaRiga(r);
    for (const Risultato& r : risultati)
        if (!r.primoErrore.empty())
            std::printf("\n%s: %s", r.nome.c_str(), r.primoErrore.c_str());
    std::printf("\n");
    return 0;
}
