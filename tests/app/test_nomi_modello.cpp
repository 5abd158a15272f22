// Every control name that the model writes as a literal exists on the
// window that owns it: the model reaches the windows' controls by name, and
// a wrong name must fail here rather than do nothing in the program.
#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <map>
#include <set>

#include "app/Mdithsm.h"
#include "graphs/FinestreGrafici.h"
#include "platform/Picture.h"
#include "tests/support/Copione.h"

namespace bw {
namespace {

// A line of source without its comment.
QString SenzaCommento(QString riga)
{
    bool inStringa = false;
    for (qsizetype i = 0; i + 1 < riga.size(); ++i) {
        if (riga[i] == QLatin1Char('"') && (i == 0 || riga[i - 1] != QLatin1Char('\\')))
            inStringa = !inStringa;
        if (!inStringa && riga[i] == QLatin1Char('/') && riga[i + 1] == QLatin1Char('/'))
            return riga.left(i);
    }
    return riga;
}

struct Uso {
    QString file;
    int riga;
    std::string finestra;  // "" when a variable names it (any window may)
    bool ancheFoglio;      // a tool's rules: the sheet's fields too
    std::string nome;
    enum { Controllo, Immagine, Etichette } tipo;
};

// Model files whose control names belong to one window other than the
// sheet, though their lines do not name it (the rules of that window). A
// tool's rules also name the sheet's fields it writes: a name is looked for
// on that window, then on the sheet.
const std::map<QString, std::string> Proprietari = {
    {QStringLiteral("ModificaDimensioni.cpp"), "frmdimensioni"},
    {QStringLiteral("RispostaFiltro.cpp"), "frmfiltri"},
    {QStringLiteral("GraficoCassa.h"), "frmgrafcassa"},
    {QStringLiteral("GraficoCassa.cpp"), "frmgrafcassa"},
};

// Windows whose rules the model already holds but which are not built yet:
// their names are checked as soon as they are registered (then take them
// off this list).
const std::set<std::string> DaCostruire = {};

// Controls the model already names on windows that do not have them yet
// (the SPL graph's overlays and sums): checked as soon as the
// window has them (then take them off this list).
const std::set<std::pair<std::string, std::string>> ControlliDaCostruire = {
};

std::vector<Uso> NomiNelModello()
{
    const QRegularExpression letterale(QStringLiteral("\"([^\"\\\\]*)\""));
    const QRegularExpression costante(QStringLiteral("NomeFinestra::(\\w+)"));
    const QRegularExpression controllo(
        QStringLiteral("^(txt|cmb|lbl|cmd|mnu|fra|img|pct|chk|opt|prg)[A-Za-z0-9]*(\\(\\d+\\))?$|^TabStrip1$"));
    std::vector<Uso> usi;
    QDirIterator files(QStringLiteral(BW_SOURCE_DIR "/model"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                       QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile f(files.next());
        if (!f.open(QIODevice::ReadOnly))
            ADD_FAILURE() << "cannot read " << f.fileName().toStdString();
        bool inBlocco = false;
        // A window named on a line holds for the rest of its statement (a
        // table of one window's controls over several lines).
        std::string finestraIstruzione;
        int n = 0;
        for (const QByteArray& b : f.readAll().split('\n')) {
            ++n;
            QString riga = QString::fromUtf8(b);
            if (inBlocco || riga.trimmed().startsWith(QStringLiteral("/*"))) {
                inBlocco = !riga.contains(QStringLiteral("*/"));
                continue;
            }
            riga = SenzaCommento(riga);
            // The windows' dialogs are no controls: a window without the
            // dialog named answers as if the user cancelled.
            if (riga.contains(QStringLiteral("MostraSalva(")))
                continue;
            // The sheet, unless the file or the line names another.
            const QString nomeFile = QFileInfo(f.fileName()).fileName();
            const bool strumento = Proprietari.count(nomeFile) != 0;
            std::string finestra = !finestraIstruzione.empty() ? finestraIstruzione
                                   : strumento                  ? Proprietari.at(nomeFile)
                                                                : "frmthsm";
            std::vector<std::string> nomi;
            // A window named by its constant (model/state/NomiFinestre.h).
            for (auto m = costante.globalMatch(riga); m.hasNext();)
                finestra = finestraIstruzione = m.next().captured(1).toStdString();
            for (auto m = letterale.globalMatch(riga); m.hasNext();) {
                const QString s = m.next().captured(1);
                if (s.startsWith(QStringLiteral("frm")))
                    finestra = finestraIstruzione = s.toStdString();
                else if (controllo.match(s).hasMatch())
                    nomi.push_back(s.toStdString());
            }
            const QString codice = riga.trimmed();
            if (codice.endsWith(QLatin1Char(';')) || codice.endsWith(QLatin1Char('{')) ||
                codice.endsWith(QLatin1Char('}')))
                finestraIstruzione.clear();
            if (riga.contains(QRegularExpression(QStringLiteral("\\(finestra,"))))
                finestra.clear();
            const auto tipo = riga.contains(QStringLiteral("Labels(")) ? Uso::Etichette
                              : riga.contains(QStringLiteral("Picture(")) ? Uso::Immagine
                                                                          : Uso::Controllo;
            for (const std::string& nome : nomi)
                usi.push_back({QFileInfo(f.fileName()).fileName(), n, finestra,
                               strumento && finestra != "frmthsm", nome, tipo});
        }
    }
    return usi;
}

bool HaIlNome(Form& f, const Uso& u)
{
    const QString nome = QString::fromStdString(u.nome);
    switch (u.tipo) {
    case Uso::Controllo: return f.findChild<QObject*>(nome) != nullptr;
    case Uso::Immagine: return f.findChild<PictureBox*>(nome) != nullptr;
    case Uso::Etichette:
        for (PictureBox* p : f.findChildren<PictureBox*>())
            if (p->labels() && p->labelsName() == nome)
                return true;
        return false;
    }
    return false;
}

TEST(NomiDelModello, EveryControlNameExistsOnTheWindowThatOwnsIt)
{
    test::Fixture fx;
    Program& p = fx.p();
    Mdithsm frame(p);
    RegistraFinestreGrafici(p);
    ASSERT_TRUE(frame.MDIForm_Load());
    const char* const finestre[] = {"frmthsm",       "frmgrafcassa", "frmFase",   "frmspl",       "frmsplMax",
                                    "frmescursione", "frmairspeed",  "frmgrafico", "frmdimensioni", "frmfiltri"};
    std::map<std::string, Form*> caricate;
    for (const char* n : finestre) {
        if (!p.finestre.registered(n)) {
            EXPECT_TRUE(DaCostruire.count(n)) << n << " is not registered";
            continue;
        }
        EXPECT_FALSE(DaCostruire.count(n)) << n << " is built now: take it off the list";
        caricate[n] = &dynamic_cast<Form&>(p.finestre.Finestra(n));
    }

    const std::vector<Uso> usi = NomiNelModello();
    EXPECT_GT(usi.size(), 50u);
    std::set<std::string> sheet;
    for (const Uso& u : usi) {
        const std::string dove = u.file.toStdString() + ":" + std::to_string(u.riga) + " " + u.nome;
        if (u.finestra.empty()) {
            bool trovato = false;
            for (const auto& [n, f] : caricate)
                trovato = trovato || HaIlNome(*f, u);
            EXPECT_TRUE(trovato) << dove << " on no window";
            continue;
        }
        if (DaCostruire.count(u.finestra) && !caricate.count(u.finestra))
            continue;  // checked once that window exists
        ASSERT_TRUE(caricate.count(u.finestra)) << dove << ": no window " << u.finestra;
        if (ControlliDaCostruire.count({u.finestra, u.nome})) {
            EXPECT_FALSE(HaIlNome(*caricate[u.finestra], u))
                << dove << " is on " << u.finestra << " now: take it off the list";
            continue;
        }
        if (HaIlNome(*caricate[u.finestra], u)) {
            if (u.finestra == "frmthsm")
                sheet.insert(u.nome);
            continue;
        }
        EXPECT_TRUE(u.ancheFoglio && HaIlNome(*caricate["frmthsm"], u))
            << dove << " not on " << u.finestra << (u.ancheFoglio ? " nor on the sheet" : "");
    }
    // The scan finds what the box design writes on the sheet.
    for (const char* n : {"txtvolnetto", "txtfb", "imgforma(0)", "cmbDoa", "mnusalvadir"})
        EXPECT_TRUE(sheet.count(n)) << n;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace bw
