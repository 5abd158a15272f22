// The project and its file on the sheet: Save Project, Save Project as,
// Open from the menu and from the command line, with real files in a
// temporary folder. A designed box saved, closed and opened again must come
// back with the same texts and the same design; a failed save or a bad file
// must leave what is on disk and on the screen as it was.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cmath>
#include <set>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "model/files/DatiProgetto.h"
#include "model/files/FileTesto.h"
#include "model/state/Numeri.h"
#include "tests/sheet/Progetta.h"
#include "tests/support/RisposteCassa.h"
#include "tests/support/Guardia.h"
#include "tests/model/MotiviProva.h"

namespace bw::test {
namespace {

const char* const Domanda = "The project has been modified\n\nDo you want to save the project?";

std::string Leggi(const std::string& percorso)
{
    std::string byte;
    Motivo errore;
    EXPECT_TRUE(LeggiFileIntero(percorso, 1u << 24, byte, errore)) << percorso << ": " << errore;
    return byte;
}

void Scrivi(const std::string& percorso, const std::string& byte)
{
    QFile f(QString::fromStdString(percorso));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(byte.data(), static_cast<qint64>(byte.size()));
}

// Everything of a design a builder reads back: every text the file carries
// and the design state's numbers the box is built from.
struct Istantanea {
    std::map<std::string, std::string> testi;
    std::map<std::string, double> numeri;
};

Istantanea Fotografa(Ambiente& a)
{
    Istantanea i;
    Frmthsm& f = a.foglio();
    for (const CampoProgetto& c : CampiDelFoglio())
        i.testi[c.controllo] = f.Text(c.controllo);
    i.testi["TabStrip1"] = f.TabStrip1->SelectedKey();
    const DesignState& s = a.s;
    i.numeri = {{"VbChiusa", s.VbChiusa},
                {"VbReflex", s.VbReflex},
                {"Fb", s.Fb},
                {"Qtc", s.Qtc},
                {"Fc", s.Fc},
                {"F3Reflex", s.F3Reflex},
                {"NumDriver", s.NumDriver},
                {"NumCondotti", s.NumCondotti},
                {"SezioneCondotto", s.SezioneCondotto},
                {"CoeffK", s.CoeffK},
                {"EBP", s.EBP},
                {"Vas", s.Vas},
                {"LarghezzaCassa", s.LarghezzaCassa},
                {"AltezzaCassa", s.AltezzaCassa},
                {"ProfonditaCassa", s.ProfonditaCassa},
                {"Rs", s.Rs},
                {"SpessoreLegno", s.SpessoreLegno}};
    return i;
}

// The texts the file carries come back as they were; the numbers within the
// six significant digits the sheet's texts keep. `ricalcolati`: what the
// re-design of an opened project works out afresh, within 0.1 %.
void Confronta(const Istantanea& prima, const Istantanea& dopo,
               const std::set<std::string>& ricalcolati = {})
{
    // (An empty field comes back with the file's default for it, "0" for
    // most: the model's tests hold that table.)
    for (const auto& [nome, testo] : prima.testi) {
        if (testo.empty() || ricalcolati.count(nome))
            continue;
        EXPECT_EQ(dopo.testi.at(nome), testo) << nome;
    }
    for (const auto& [nome, valore] : prima.numeri) {
        const double tolleranza = ricalcolati.count(nome) ? 1e-3 : 1e-5;
        EXPECT_NEAR(dopo.numeri.at(nome), valore, tolleranza * std::max(1.0, std::fabs(valore))) << nome;
    }
}

struct FileProgetto_ : ::testing::Test {
    QTemporaryDir dir;
    AmbienteCassa a;
    Program& p = a.p;
    DesignState& s = a.s;
    Frmthsm& foglio() { return a.foglio(); }
    std::string percorso(const char* nome) { return dir.filePath(QString::fromUtf8(nome)).toStdString(); }
    QAction& menu(const char* nome) { return *foglio().findChild<QAction*>(QString::fromLatin1(nome)); }

    // Save Project as, the dialog answered with `file`.
    EsitoSalva SalvaCome(const std::string& file)
    {
        a.fx.dialoghi.expectSave(file);
        const EsitoSalva e = foglio().mnusalva_Click();
        a.fx.dialoghi.verify();
        return e;
    }
    // The frame's Open, the dialog answered with `file`.
    void Apri(const std::string& file)
    {
        a.fx.dialoghi.expectOpen(file);
        a.frame.mnuapriprogetto->trigger();
        a.fx.dialoghi.verify();
        flush();
    }
};

// --- Round trips ------------------------------------------------------------------

TEST_F(FileProgetto_, ADesignedBoxSavedClosedAndOpenedComesBackTheSame)
{
    struct Caso {
        const char* nome;
        Woofer w;
        const char* chiave;
        std::set<std::string> ricalcolati;
    };
    // The vented box of an opened project is tuned again from its port's
    // length as saved (seven characters), and its -3 dB frequency and its
    // apparent length (the saved length with its end corrections) with it.
    const Caso casi[] = {{"closed", WooferChiuso(), "chi", {}},
                         {"vented", WooferReflex(), "ref",
                          {"txtfb", "txtfreriso", "txtminsv", "txtlungappa", "Fb", "F3Reflex"}}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        AmbienteCassa b;
        ProgettaConCalcola(b, c.w, c.chiave);
        b.foglio().SetText("txtmodello", "W300");
        b.foglio().SetText("txtcommento", "first line\r\nsecond line");
        const Istantanea prima = Fotografa(b);
        const std::string file = percorso(c.nome) + ".pro";

        b.fx.dialoghi.expectSave(file);
        EXPECT_EQ(b.foglio().mnusalva_Click(), EsitoSalva::Riuscito);
        EXPECT_FALSE(b.s.Modificato);
        EXPECT_FALSE(b.foglio().Enabled("mnusalvadir"));
        // Not modified: Exit asks nothing, and the design goes with the sheet.
        b.foglio().findChild<QAction*>("mnuesci")->trigger();
        flush();
        ASSERT_FALSE(b.p.windows.isLoaded("frmthsm"));
        EXPECT_EQ(b.s.VbChiusa + b.s.VbReflex, 0);

        b.fx.dialoghi.expectOpen(file);
        b.frame.mnuapriprogetto->trigger();
        b.fx.msg.verify();
        flush();
        ASSERT_TRUE(b.p.windows.isLoaded("frmthsm"));
        Istantanea dopo = Fotografa(b);
        // The comment's line break became a blank in the file.
        EXPECT_EQ(dopo.testi["txtcommento"], "first line second line");
        dopo.testi["txtcommento"] = prima.testi.at("txtcommento");
        if (std::string(c.chiave) == "ref") {
            // The -3 dB frequency shown is that of the box as reopened and
            // drawn: where its textbook response is half the power.
            const DesignState& r = b.s;
            const double F3 = MenoTre(
                [&](double f) { return LivelloReflex(f, 28, r.Fb, r.Qts, r.QL, r.NumDriver * r.Vas / r.VbReflex); },
                1, 500);
            EXPECT_NEAR(r.F3Reflex, F3, 1e-6);
            // The apparent length to the last digit the sheet truncates to.
            EXPECT_NEAR(Val(dopo.testi.at("txtlungappa")), Val(prima.testi.at("txtlungappa")), 1.5e-4);
            EXPECT_EQ(b.finestra("frmgrafcassa").Text("txtF3dB"), FormattaNumero(r.F3Reflex));
            dopo.numeri["F3Reflex"] = prima.numeri.at("F3Reflex");
        }
        Confronta(prima, dopo, c.ricalcolati);
        EXPECT_EQ(b.foglio().TabStrip1->Count(), 5);
        EXPECT_EQ(b.foglio().Caption("frabox"), "Transducer: -W300-");
        EXPECT_EQ(b.s.TitoloProgetto, std::string(c.nome) + ".pro");
        EXPECT_EQ(b.s.PercorsoProgetto, file);
        EXPECT_TRUE(b.s.ProgettoSuFile);
        EXPECT_TRUE(b.s.ProgettoAperto);
        EXPECT_FALSE(b.s.Modificato);
        EXPECT_FALSE(b.foglio().Enabled("mnusalvadir"));
        EXPECT_FALSE(b.foglio().Enabled("cmdcalcola"));
        EXPECT_TRUE(b.foglio().Enabled("mnustampa"));
        EXPECT_FALSE(b.foglio().Enabled("mnuimporta"));
        EXPECT_FALSE(b.foglio().Enabled("mnuimportadati"));
        b.fx.msg.verify();
    }
}

TEST_F(FileProgetto_, ARectangularPortAndATrapezoidalBoxReopenAsSuch)
{
    ProgettaConCalcola(a, WooferReflex(), "ref");
    // The shapes as the box page shows them once chosen.
    foglio().SetVisible("imgforma(0)", false);
    foglio().SetVisible("imgforma(1)", true);
    foglio().SetText("txtb", "7.5");
    // A trapezoidal box, chosen from the list as a builder does.
    auto& forma = dynamic_cast<Combo&>(a.c("cmbforma"));
    const int trapezio = forma.findText(QStringLiteral("Trapezoidal"));
    ASSERT_GE(trapezio, 0);
    a.vai("ref", "cmbforma");
    forma.SetListIndex(trapezio);
    a.consegna();
    ASSERT_TRUE(foglio().Visible("imgbox(1)"));
    const std::string file = percorso("rettangolo.pro");
    ASSERT_EQ(SalvaCome(file), EsitoSalva::Riuscito);
    EXPECT_NE(Leggi(file).find("\r\nSide b=7.5\r\n"), std::string::npos);
    foglio().findChild<QAction*>("mnuesci")->trigger();
    flush();
    Apri(file);
    EXPECT_EQ(foglio().TabStrip1->SelectedKey(), "ref");
    EXPECT_FALSE(foglio().Visible("imgforma(0)"));
    EXPECT_TRUE(foglio().Visible("imgforma(1)"));
    EXPECT_TRUE(foglio().Visible("txtb"));
    EXPECT_EQ(foglio().Text("txtb"), "7.5");
    EXPECT_EQ(foglio().Caption("lblUoX"), "Side b");
    EXPECT_EQ(foglio().Text("cmbforma"), "Trapezoidal");
    EXPECT_TRUE(foglio().Visible("imgbox(1)"));
    // Writing the shapes back on the sheet is no change of the builder's.
    EXPECT_FALSE(a.s.Modificato);
    EXPECT_FALSE(foglio().Enabled("mnusalvadir"));
}

// --- Save Project and Save Project as ----------------------------------------------

TEST_F(FileProgetto_, SaveProjectAsksForANameOnceThenWritesThereWithoutADialog)
{
    ProgettaConCalcola(a, WooferChiuso(), "chi");
    const std::string file = percorso("progetto.pro");
    // Cancelled: nothing written, the outcome tells the closing so.
    a.fx.dialoghi.expectSave(std::nullopt);
    EXPECT_EQ(foglio().mnusalvadir_Click(), EsitoSalva::Annullato);
    EXPECT_EQ(s.EsitoSalvataggio, EsitoAnnullato);
    EXPECT_FALSE(s.ProgettoSuFile);
    EXPECT_TRUE(s.Modificato);

    a.fx.dialoghi.expectSave(file);
    EXPECT_EQ(foglio().mnusalvadir_Click(), EsitoSalva::Riuscito);
    a.fx.dialoghi.verify();
    EXPECT_EQ(s.EsitoSalvataggio, 0);
    EXPECT_TRUE(s.ProgettoSuFile);
    EXPECT_EQ(s.PercorsoProgetto, file);
    EXPECT_FALSE(s.Modificato);
    EXPECT_FALSE(foglio().Enabled("mnusalvadir"));
    // The dialog as the command sets it, nothing left over from before.
    ASSERT_FALSE(a.fx.dialoghi.asked.empty());
    const DialogoFile& d = a.fx.dialoghi.asked.back().d;
    EXPECT_EQ(d.filtro, "Basswright Project (*.pro)|*.pro|");
    EXPECT_EQ(d.estensione, ".pro");
    EXPECT_EQ(d.nomeFile, "");
    EXPECT_EQ(d.cartella, "\\Project");
    EXPECT_TRUE(d.chiediSovrascrittura);

    // A change, then Save Project: straight to the same file.
    foglio().SetText("txtmodello", "W12");
    s.Modificato = true;
    const std::size_t dialoghi = a.fx.dialoghi.asked.size();
    EXPECT_EQ(foglio().mnusalvadir_Click(), EsitoSalva::Riuscito);
    EXPECT_EQ(a.fx.dialoghi.asked.size(), dialoghi);
    EXPECT_NE(Leggi(file).find("\r\nModel=W12\r\n"), std::string::npos);

    // Save Project as writes a copy; the project's own file stays.
    const std::string copia = percorso("copia.pro");
    foglio().SetText("txtmodello", "W13");
    EXPECT_EQ(SalvaCome(copia), EsitoSalva::Riuscito);
    EXPECT_EQ(s.PercorsoProgetto, file);
    EXPECT_EQ(s.PercorsoUltimoFile, copia);
    foglio().SetText("txtmodello", "W14");
    EXPECT_EQ(foglio().mnusalvadir_Click(), EsitoSalva::Riuscito);
    EXPECT_NE(Leggi(file).find("\r\nModel=W14\r\n"), std::string::npos);
    EXPECT_NE(Leggi(copia).find("\r\nModel=W13\r\n"), std::string::npos);
}

TEST_F(FileProgetto_, AFailedSaveLeavesTheOldFileAndTheProjectModified)
{
    ProgettaConCalcola(a, WooferChiuso(), "chi");
    const std::string file = percorso("progetto.pro");
    const std::string vecchio = "an older file the builder keeps\r\n";
    Scrivi(file, vecchio);
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("cartella")));
    foglio().SetEnabled("mnuannulla", false);

    struct Caso {
        const char* nome;
        std::string file;
    };
    std::vector<Caso> casi = {{"a path through a file", file + "/p.pro"},
                              {"a folder's name", percorso("cartella")},
                              {"no such folder", percorso("nessuna/p.pro")}};
    const bool radice = ::geteuid() == 0;  // a read-only folder does not stop root
    if (!radice)
        casi.push_back({"a read-only folder", file});
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        std::string testo;
        a.fx.msg.capture(&testo, "Error", Icon::Critical);
        EXPECT_EQ(SalvaCome(c.file), EsitoSalva::Fallito);
        a.fx.msg.verify();
        EXPECT_EQ(testo.rfind("The data can not be stored. ", 0), 0u) << testo;
        EXPECT_GT(testo.size(), std::string("The data can not be stored. ").size());
        EXPECT_EQ(s.EsitoSalvataggio, 0);
        EXPECT_TRUE(s.Modificato);
        EXPECT_TRUE(foglio().Enabled("mnusalvadir"));
        EXPECT_FALSE(foglio().Enabled("mnuannulla"));
    }
    // Save Project too; after a failed first save the project has no file.
    std::string scarto;
    a.fx.msg.capture(&scarto, "Error", Icon::Critical);
    a.fx.dialoghi.expectSave(file + "/p.pro");
    EXPECT_EQ(foglio().mnusalvadir_Click(), EsitoSalva::Fallito);
    a.fx.msg.verify();
    EXPECT_FALSE(s.ProgettoSuFile);
    EXPECT_EQ(s.PercorsoProgetto, "");
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(Leggi(file), vecchio);
    // No temporary file left behind either.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("progetto.pro")});
    EXPECT_TRUE(QDir(dir.filePath(QStringLiteral("cartella"))).isEmpty());
}

// The project's own file made read-only by the builder: Save Project refuses
// it as the system would, for root too, and nothing is marked saved.
TEST_F(FileProgetto_, SaveProjectOverAReadOnlyFileRefusesItAndKeepsIt)
{
    ProgettaConCalcola(a, WooferChiuso(), "chi");
    const std::string file = percorso("progetto.pro");
    a.fx.dialoghi.expectSave(file);
    ASSERT_EQ(foglio().mnusalvadir_Click(), EsitoSalva::Riuscito);
    const std::string salvato = Leggi(file);
    ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
    foglio().SetText("txtmodello", "W15");
    s.Modificato = true;
    foglio().SetEnabled("mnusalvadir", true);

    std::string testo;
    a.fx.msg.capture(&testo, "Error", Icon::Critical);
    EXPECT_EQ(foglio().mnusalvadir_Click(), EsitoSalva::Fallito);
    a.fx.msg.verify();
    EXPECT_EQ(testo, "The data can not be stored. Permission denied");
    EXPECT_EQ(Leggi(file), salvato);
    EXPECT_TRUE(s.Modificato);
    EXPECT_TRUE(foglio().Enabled("mnusalvadir"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("progetto.pro")});
}

// A project opened through a symbolic link is saved into the file the link
// leads to; the link stays a link.
TEST_F(FileProgetto_, AProjectOpenedThroughALinkIsSavedIntoTheRealFile)
{
    ProgettaConCalcola(a, WooferChiuso(), "chi");
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("progetti")));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("scrivania")));
    const std::string vero = percorso("progetti/sub.pro");
    const std::string collegamento = percorso("scrivania/sub.pro");
    ASSERT_EQ(SalvaCome(vero), EsitoSalva::Riuscito);
    ASSERT_EQ(::symlink("../progetti/sub.pro", collegamento.c_str()), 0);
    foglio().findChild<QAction*>("mnuesci")->trigger();
    flush();

    Apri(collegamento);
    EXPECT_EQ(s.PercorsoProgetto, collegamento);
    foglio().SetText("txtmodello", "through the link");
    ASSERT_EQ(foglio().mnusalvadir_Click(), EsitoSalva::Riuscito);
    EXPECT_TRUE(QFileInfo(QString::fromStdString(collegamento)).isSymLink());
    EXPECT_NE(Leggi(vero).find("\r\nModel=through the link\r\n"), std::string::npos);
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("scrivania"))).entryList(QDir::Files | QDir::System),
              QStringList{QStringLiteral("sub.pro")});
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("progetti"))).entryList(QDir::Files),
              QStringList{QStringLiteral("sub.pro")});
}

// Transducer data imported into a project that is on disk: the project
// no longer matches its file.
TEST_F(FileProgetto_, AnImportIntoASavedProjectMarksItModified)
{
    ProgettaConCalcola(a, WooferChiuso(), "chi");
    a.fx.dialoghi.expectSave(percorso("salvato.pro"));
    ASSERT_EQ(foglio().mnusalvadir_Click(), EsitoSalva::Riuscito);
    ASSERT_FALSE(s.Modificato);
    a.fx.dialoghi.expectOpen(std::string(BW_SOURCE_DIR) + "/tests/fixtures/wdr/completo.wdr");
    foglio().mnuimportadati_Click();
    a.fx.dialoghi.verify();
    EXPECT_TRUE(s.Modificato);
    EXPECT_TRUE(foglio().Enabled("mnusalvadir"));
}

// --- Open ---------------------------------------------------------------------------

TEST_F(FileProgetto_, ABadFileChangesNeitherTheSheetNorTheStateNorTheFile)
{
    ProgettaConCalcola(a, WooferChiuso(), "chi");
    foglio().SetText("txtmodello", "keep me");
    s.PercorsoUltimoFile = "/before";
    const Istantanea prima = Fotografa(a);
    struct Caso {
        const char* nome;
        std::string byte;
        std::string motivo;  // the start of the reason after message 135
    };
    const Caso casi[] = {
        {"empty", "", "the file is empty"},
        {"foreign", "Manufacturer=x\r\nBrand=y\r\nhello\r\n", "Line 3: "},
        {"binary", std::string("Manufacturer=\0\x01\x02", 16), ""},
        {"huge line", "Manufacturer=" + std::string(70000, 'x') + "\r\n", ""},
        // A vented project whose Fs is empty: refused at its line, not opened
        // on the stored volumes with a box that cannot be computed.
        {"vented without Fs", Leggi(std::string(BW_SOURCE_DIR) + "/tests/fixtures/progetto/fs_vuoto.pro"),
         "Line 18: Fs must be above 0 to design the box; the file gives \"\""},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const std::string file = percorso(c.nome) + std::string(".pro");
        Scrivi(file, c.byte);
        std::string testo;
        a.fx.msg.capture(&testo, "Error", Icon::Critical);
        Apri(file);
        a.fx.msg.verify();
        EXPECT_EQ(testo.rfind("The file could not be opened. " + c.motivo, 0), 0u) << testo;
        EXPECT_GT(testo.size(), std::string("The file could not be opened. ").size()) << testo;
        Confronta(prima, Fotografa(a));
        EXPECT_TRUE(s.Modificato);
        EXPECT_FALSE(s.ProgettoSuFile);
        EXPECT_FALSE(s.ProgettoAperto);
        EXPECT_EQ(s.PercorsoProgetto, "");
        EXPECT_EQ(s.PercorsoUltimoFile, "/before");
        EXPECT_EQ(Leggi(file), c.byte);
    }
    // A missing file likewise.
    std::string testo;
    a.fx.msg.capture(&testo, "Error", Icon::Critical);
    Apri(percorso("missing.pro"));
    EXPECT_EQ(testo.rfind("The file could not be opened. ", 0), 0u);
    Confronta(prima, Fotografa(a));
}

TEST_F(FileProgetto_, OpeningOverAModifiedProjectAsksFirst)
{
    // A project on disk to open.
    ProgettaConCalcola(a, WooferReflex(), "ref");
    const std::string file = percorso("reflex.pro");
    ASSERT_EQ(SalvaCome(file), EsitoSalva::Riuscito);
    foglio().SetText("txtmodello", "unsaved");
    s.Modificato = true;
    // Cancel keeps what is on the screen.
    a.fx.msg.expect(Domanda, "Exit", Icon::None, Buttons::YesNoCancel, Answer::Cancel);
    Apri(file);
    a.fx.msg.verify();
    EXPECT_EQ(foglio().Text("txtmodello"), "unsaved");
    EXPECT_TRUE(s.Modificato);
    // No: the project read replaces it.
    a.fx.msg.expect(Domanda, "Exit", Icon::None, Buttons::YesNoCancel, Answer::No);
    Apri(file);
    a.fx.msg.verify();
    EXPECT_EQ(foglio().Text("txtmodello"), "");
    EXPECT_EQ(foglio().TabStrip1->SelectedKey(), "ref");
    EXPECT_FALSE(s.Modificato);
}

// The box block goes by the design's box, whichever page the sheet shows
// when Save comes, and the file opens on that box again.
TEST_F(FileProgetto_, ABoxSavedFromAnyPageKeepsItsBlockAndOpensAsIt)
{
    for (const char* chiave : {"chi", "ref"}) {
        for (const char* pagina : {"gen", "par", "dim", "imp"}) {
            SCOPED_TRACE(std::string(chiave) + " saved from " + pagina);
            AmbienteCassa b;
            ProgettaConCalcola(b, std::string(chiave) == "chi" ? WooferChiuso() : WooferReflex(), chiave);
            const std::string netto = b.foglio().Text("txtvolnetto");
            b.foglio().TabStrip1->Select(std::string(pagina));
            const std::string file = percorso(pagina) + chiave + ".pro";
            b.fx.dialoghi.expectSave(file);
            ASSERT_EQ(b.foglio().mnusalva_Click(), EsitoSalva::Riuscito);
            const std::string byte = Leggi(file);
            const std::string marcatore = std::string(chiave) == "chi" ? "\r\nClosedBox\r\n" : "\r\nVentedBox\r\n";
            EXPECT_NE(byte.find(marcatore), std::string::npos);
            b.foglio().findChild<QAction*>("mnuesci")->trigger();
            flush();
            b.fx.dialoghi.expectOpen(file);
            b.frame.mnuapriprogetto->trigger();
            flush();
            b.fx.msg.verify();
            EXPECT_EQ(b.foglio().TabStrip1->SelectedKey(), chiave);
            EXPECT_EQ(b.s.CassaProgettata, std::string(chiave) == "chi" ? TipoBlocco::Chiusa : TipoBlocco::Reflex);
            EXPECT_EQ(b.foglio().Text("txtvolnetto"), netto);
        }
    }
}

TEST_F(FileProgetto_, AProjectSavedBeforeAnyDesignOpensWithoutABoxTab)
{
    a.frame.mnuinsmanuale->trigger();
    foglio().SetText("txtmodello", "early");
    const std::string file = percorso("presto.pro");
    ASSERT_EQ(SalvaCome(file), EsitoSalva::Riuscito);
    foglio().findChild<QAction*>("mnuesci")->trigger();
    flush();
    Apri(file);
    a.fx.msg.verify();
    EXPECT_EQ(foglio().TabStrip1->Count(), 4);
    EXPECT_EQ(foglio().TabStrip1->SelectedKey(), "gen");
    EXPECT_EQ(foglio().Text("txtmodello"), "early");
    EXPECT_FALSE(s.Modificato);
}

// --- The command line --------------------------------------------------------------

// A start with a command line: the frame's Load opens the file.
struct Avvio {
    Fixture fx;
    ApritoriGrafici& apritori;
    Mdithsm frame;
    explicit Avvio(const std::string& riga)
        : fx(Language::English, riga), apritori(RegistraFinestreGrafici(fx.p())), frame(fx.p())
    {
        frame.resize(1300, 900);
        frame.show();
    }
    ~Avvio() { flush(); }
};

TEST_F(FileProgetto_, TheCommandLinesProjectIsOpenAtStartAndSavedBackThere)
{
    ProgettaConCalcola(a, WooferChiuso(), "chi");
    const std::string file = percorso("sub 12.pro");
    ASSERT_EQ(SalvaCome(file), EsitoSalva::Riuscito);
    const Istantanea prima = Fotografa(a);

    Avvio avvio(file);
    ASSERT_TRUE(avvio.frame.MDIForm_Load());
    avvio.fx.msg.verify();
    Program& q = avvio.fx.p();
    ASSERT_TRUE(q.windows.isLoaded("frmthsm"));
    Frmthsm& f = Foglio(q);
    EXPECT_EQ(f.TabStrip1->SelectedKey(), "chi");
    EXPECT_EQ(q.stato.TitoloProgetto, "sub 12.pro");
    EXPECT_EQ(q.stato.PercorsoProgetto, file);
    EXPECT_NEAR(q.stato.VbChiusa, prima.numeri.at("VbChiusa"), 1e-6);
    // For eyes: build/project-opened-from-the-command-line.png
    QCoreApplication::processEvents();
    EXPECT_TRUE(avvio.frame.grab().save(QStringLiteral(BW_BUILD_DIR "/project-opened-from-the-command-line.png")));
    // Save Project writes back there without a dialog.
    f.SetText("txtmodello", "from the start");
    EXPECT_EQ(f.mnusalvadir_Click(), EsitoSalva::Riuscito);
    EXPECT_NE(Leggi(file).find("\r\nModel=from the start\r\n"), std::string::npos);
    // The menu Open shows its dialog all the same.
    avvio.fx.dialoghi.expectOpen(std::nullopt);
    avvio.frame.mnuapriprogetto->trigger();
    avvio.fx.dialoghi.verify();
}

TEST_F(FileProgetto_, AMissingCommandLineFileIsSaidAndTheProgramGoesOn)
{
    Avvio avvio(percorso("gone.pro"));
    std::string testo;
    avvio.fx.msg.capture(&testo, "Error", Icon::Critical);
    ASSERT_TRUE(avvio.frame.MDIForm_Load());
    avvio.fx.msg.verify();
    EXPECT_EQ(testo.rfind("The file could not be opened. ", 0), 0u);
    EXPECT_FALSE(avvio.fx.p().windows.isLoaded("frmthsm"));
    EXPECT_FALSE(avvio.fx.p().stato.ProgettoSuFile);
}

// A named pipe on the command line: refused at once with the reason, never
// waited on; the program goes on.
TEST_F(FileProgetto_, ANamedPipeOnTheCommandLineIsRefusedAtOnce)
{
    const std::string fifo = percorso("pipe.pro");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    Avvio avvio(fifo);
    std::string testo;
    avvio.fx.msg.capture(&testo, "Error", Icon::Critical);
    EXPECT_FALSE(LiberatoDallaGuardia(fifo, [&] { EXPECT_TRUE(avvio.frame.MDIForm_Load()); }));
    avvio.fx.msg.verify();
    EXPECT_EQ(testo, "The file could not be opened. it is not a regular file but a named pipe (FIFO)");
    EXPECT_FALSE(avvio.fx.p().windows.isLoaded("frmthsm"));
    EXPECT_FALSE(avvio.fx.p().stato.ProgettoSuFile);
}

}  // namespace
}  // namespace bw::test
