// Import Data Transducer and Undo Importing Data on the window: the dialog
// it asks for, the boxes a sound file fills in the sheet's units, the
// refusal of a short or damaged file that changes nothing, the reminder of
// an impedance already imported, and taking the data back.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

#include "platform/Services.h"
#include "tests/sheet/Ambiente.h"

namespace bw::test {
namespace {

std::string FileDiProva(const std::string& nome)
{
    return std::string(BW_SOURCE_DIR) + "/tests/fixtures/wdr/" + nome;
}

// The W300's data sheet as the sheet shows it, converted by hand from the
// file's SI units: 0.00123 H = 1.23 mH, 0.0065 m = 6.5 mm, an efficiency of
// 0.0046 = 0.46 %, 0.255 m = 255 mm, 0.0385 m = 38.5 mm, 0.0021 m3 = 2.1 l.
const std::map<std::string, std::string> W300 = {
    {"txtmarca", "NF"},          {"txtmodello", "W300"},      {"txtproduttore", "Northfield Acoustics"},
    {"txtdatifor", "Datasheet rev. B"},                       {"txtcommento", "Paper cone, rubber surround"},
    {"txtimpedenza", "8"},       {"txtpotenza", "150"},       {"txtsensibilita", "89.5"},
    {"txtrvc", "5.6"},           {"txtle", "1.23"},           {"txtbl", "10.2"},
    {"txtxmax", "6.5"},          {"txtrendimento", "0.46"},   {"txtd", "255"},
    {"cmbnumvc", "1"},           {"txthg", "8"},              {"txtspesbordo", "8"},
    {"txtprof", "128"},          {"txtprofmag", "20"},        {"txtlagmagne", "156"},
    {"txtforo", "282"},          {"txtesterno", "305"},       {"txtdiambob", "38.5"},
    {"txtvolume", "2.1"},
};

struct Importa_ : Foglio_ {
    // A project from an impedance: the data file is offered before the curve.
    Importa_() { frame.mnuthisma_Click(); }
    void comando(const char* nome)
    {
        auto* a = foglio().findChild<QAction*>(QString::fromLatin1(nome));
        ASSERT_NE(a, nullptr) << nome;
        a->trigger();
    }
    // Import Data Transducer from its menu, the dialog answered with `file`.
    void importa(const std::string& file)
    {
        a.fx.dialoghi.expectOpen(file);
        comando("mnuimportadati");
        a.fx.dialoghi.verify();
        a.fx.msg.verify();
    }
    std::map<std::string, std::string> caselle()
    {
        std::map<std::string, std::string> out;
        for (const auto& [nome, testo] : W300)
            out[nome] = foglio().Text(nome);
        return out;
    }
    std::vector<std::string> schede()
    {
        std::vector<std::string> out;
        for (int i = 1; i <= foglio().TabStrip1->Count(); ++i)
            out.push_back(foglio().TabStrip1->Key(i));
        return out;
    }
};

TEST_F(Importa_, ASoundFileFillsEveryBoxInTheSheetsUnits)
{
    const std::string data = foglio().Text("txtdatacreaz");
    a.vai("gen", "txtmarca");
    importa(FileDiProva("completo.wdr"));

    EXPECT_EQ(caselle(), W300);
    EXPECT_EQ(foglio().Text("txtdatacreaz"), data);  // the file has no date for it
    // The dialog: data files, ".wdr" added to a bare name, from the program's
    // documents folder (it names no folder of its own).
    ASSERT_EQ(a.fx.dialoghi.asked.size(), 1u);
    const DialogoFile& d = a.fx.dialoghi.asked[0].d;
    EXPECT_FALSE(a.fx.dialoghi.asked[0].save);
    EXPECT_EQ(d.filtro, "Data File (*.wdr)|*.wdr|");
    EXPECT_EQ(d.indiceFiltro, 1);
    EXPECT_EQ(d.estensione, ".wdr");
    EXPECT_EQ(d.cartella, "");
    EXPECT_EQ(d.inizio, "");
    EXPECT_EQ(s.PercorsoUltimoFile, FileDiProva("completo.wdr"));
    // The page frames carry the model.
    for (const char* f : {"fragenerale", "frathsm", "fradim", "frabox"})
        EXPECT_EQ(foglio().Caption(f), "Transducer: -W300-") << f;
    EXPECT_EQ(foglio().Caption("fraimpo"), "Temperature and Pressure Editing");
    // Imported: the command is used up, Undo and Import Impedance are offered.
    EXPECT_TRUE(s.DatiImportati);
    EXPECT_FALSE(foglio().Enabled("mnuimportadati"));
    EXPECT_TRUE(foglio().Enabled("mnuannulla"));
    EXPECT_TRUE(foglio().Enabled("mnuimporta"));
    // The boxes' Change rules ran: both Next buttons are ready. No page was
    // selected and the focus stayed where it was.
    EXPECT_TRUE(foglio().Enabled("cmdnext"));
    EXPECT_TRUE(foglio().Enabled("cmdnext1"));
    EXPECT_EQ(foglio().TabStrip1->SelectedKey(), "gen");
    EXPECT_EQ(a.focus(), "txtmarca");
    // Nothing asks for saving yet: the data are in the file they came from.
    EXPECT_FALSE(s.Modificato);
}

// The other good files: decimal commas, blanks kept in texts, units after
// the numbers. Each differs from the W300's sheet only where it says.
TEST_F(Importa_, CommasBlanksAndUnitsAreReadAsTheFileMeansThem)
{
    struct Caso {
        const char* file;
        std::map<std::string, std::string> diversi;
        const char* titolo;
    };
    const Caso casi[] = {
        // Re's leading blanks are no part of the number its box takes.
        {"virgole.wdr", {}, "Transducer: -W300-"},
        {"spazi.wdr",
         {{"txtmarca", "  NF  "},
          {"txtmodello", " W300 "},
          {"txtproduttore", "Northfield  Acoustics "},
          {"txtcommento", "  Paper cone,  rubber surround  "}},
         "Transducer: - W300 -"},
        {"unita.wdr", {}, "Transducer: -W300-"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.file);
        importa(FileDiProva(c.file));
        std::map<std::string, std::string> atteso = W300;
        for (const auto& [nome, testo] : c.diversi)
            atteso[nome] = testo;
        EXPECT_EQ(caselle(), atteso);
        EXPECT_EQ(foglio().Caption("fradim"), c.titolo);
        comando("mnuannulla");  // the command is offered again
    }
}

// A short, binary or damaged file, or one that cannot be read: message 135
// with the line and the reason, and not one box, caption or menu changes.
TEST_F(Importa_, ABadFileIsRefusedWithItsLineAndNothingChanges)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string lunga = dir.filePath(QStringLiteral("lunga.wdr")).toStdString();
    {
        QFile f(QString::fromStdString(lunga));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        QFile buono(QString::fromStdString(FileDiProva("completo.wdr")));
        ASSERT_TRUE(buono.open(QIODevice::ReadOnly));
        QByteArray byte = buono.readAll();
        byte.insert(byte.indexOf("Year="), QByteArray(70000, '9'));
        f.write(byte);
    }
    const std::string assente = dir.filePath(QStringLiteral("assente.wdr")).toStdString();
    struct Caso {
        std::string file;
        std::string messaggio;
    };
    const std::string msg = "The file could not be opened. ";
    const Caso casi[] = {
        {FileDiProva("vuoto.wdr"), msg + "the file is empty"},
        {FileDiProva("righe_54.wdr"),
         msg + "Line 55: the file ends before this line; a transducer data file has 55 lines"},
        {FileDiProva("lettera.wdr"),
         msg + "Line 19: a number was expected for the maximum excursion Xmax (m), the file has \"O.0065\""},
        {FileDiProva("binario.wdr"),
         msg + "Line 1: the line holds a NUL byte: this is a binary file, not a text file"},
        {lunga, msg + "Line 9: the line is longer than 65536 bytes: this is not a file of this kind"},
        {assente, msg + "No such file or directory"},
    };
    // A sheet with a woofer typed in, the progress bar showing.
    const std::map<std::string, std::string> prima = {
        {"txtmarca", "Old"}, {"txtmodello", "X1"}, {"txtrvc", "6.1"}, {"txtd", "200"}, {"txtvolume", "1.5"},
    };
    for (const auto& [nome, testo] : prima)
        foglio().SetText(nome, testo);
    const std::map<std::string, std::string> caselle0 = caselle();
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.file);
        foglio().SetVisible("prgbar", true);
        a.fx.msg.expect(c.messaggio, "Error", Icon::Critical);
        importa(c.file);
        EXPECT_EQ(caselle(), caselle0);
        EXPECT_EQ(foglio().Caption("fradim"), "Transducer: ");
        EXPECT_FALSE(foglio().Visible("prgbar"));
        EXPECT_FALSE(s.DatiImportati);
        EXPECT_TRUE(foglio().Enabled("mnuimportadati"));
        EXPECT_FALSE(foglio().Enabled("mnuannulla"));
        EXPECT_EQ(s.PercorsoUltimoFile, c.file);  // the path chosen is kept
    }
}

TEST_F(Importa_, CancellingTheDialogEndsSilently)
{
    s.PercorsoUltimoFile = "/home/builder/old.pro";
    a.fx.dialoghi.expectOpen(std::nullopt);
    comando("mnuimportadati");
    a.fx.dialoghi.verify();
    EXPECT_EQ(s.PercorsoUltimoFile, "/home/builder/old.pro");
    EXPECT_EQ(foglio().Text("txtmarca"), "");
    EXPECT_FALSE(s.DatiImportati);
    EXPECT_TRUE(foglio().Enabled("mnuimportadati"));
}

// The reminder speaks to a builder who has already imported an impedance
// measurement: it comes exactly when the project holds one, whatever kind
// of project it is, and the import goes on after it.
TEST_F(Importa_, TheReminderComesWhenAnImpedanceWasImported)
{
    struct Caso {
        bool daImpedenza;
        double zmax;
        bool promemoria;
    };
    const Caso casi[] = {
        {false, 0, false},
        {true, 0, false},
        {true, 31.2, true},
        {false, 31.2, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << c.daImpedenza << " " << c.zmax);
        s.ProgettoDaImpedenza = c.daImpedenza;
        s.ZmaxImpedenza = c.zmax;
        if (c.promemoria)
            a.fx.msg.expect("You must import the Data of the transducer for which you have already imported "
                            "the Impedance",
                            "Warning!", Icon::Exclamation);
        importa(FileDiProva("completo.wdr"));
        EXPECT_EQ(caselle(), W300);
        comando("mnuannulla");
    }
}

TEST_F(Importa_, UndoEmptiesTheImportedBoxesAndDropsTheBox)
{
    importa(FileDiProva("completo.wdr"));
    // A vented box designed and its graph open; the parameters that were
    // not imported, and the date, stay.
    foglio().SetText("txtfs", "27.5");
    foglio().SetText("txtqmesin", "4.12");
    const std::string data = foglio().Text("txtdatacreaz");
    foglio().AggiungiSchedaCassa("ref");
    p.finestre.Show("frmgrafcassa");
    s.GraficoCassaAperto = true;
    // The focus in Re, which may not be left empty: the Undo is no leave.
    a.vai("par", "txtrvc");
    comando("mnuannulla");

    for (const auto& [nome, testo] : caselle())
        EXPECT_EQ(testo, nome == "cmbnumvc" ? "1" : "") << nome;
    EXPECT_EQ(foglio().Text("txtfs"), "27.5");
    EXPECT_EQ(foglio().Text("txtqmesin"), "4.12");
    EXPECT_EQ(foglio().Text("txtdatacreaz"), data);
    EXPECT_FALSE(s.DatiImportati);
    EXPECT_FALSE(foglio().Enabled("mnuannulla"));
    EXPECT_TRUE(foglio().Enabled("mnuimportadati"));
    EXPECT_EQ(schede(), (std::vector<std::string>{"gen", "par", "dim", "imp"}));
    EXPECT_EQ(foglio().TabStrip1->SelectedKey(), "gen");
    EXPECT_EQ(a.pagineVisibili(), std::vector<std::string>{"fragenerale"});
    EXPECT_EQ(a.focus(), "txtproduttore");
    EXPECT_FALSE(p.windows.isLoaded("frmgrafcassa"));

    // Imported once more, from the menu it offers again.
    importa(FileDiProva("completo.wdr"));
    EXPECT_EQ(caselle(), W300);
}

// Two box tabs (a closed box declined for a vented one): both go; on a
// sheet without a box the tabs stay as they are.
TEST_F(Importa_, UndoRemovesTheBoxTab)
{
    foglio().AggiungiSchedaCassa("chi");
    EXPECT_EQ(s.CassaProgettata, TipoBlocco::Chiusa);
    foglio().AggiungiSchedaCassa("ref");  // replaces the closed box's tab
    EXPECT_EQ(s.CassaProgettata, TipoBlocco::Reflex);
    ASSERT_EQ(schede(), (std::vector<std::string>{"gen", "par", "dim", "ref", "imp"}));
    foglio().mnuannulla_Click();
    EXPECT_EQ(schede(), (std::vector<std::string>{"gen", "par", "dim", "imp"}));
    EXPECT_EQ(s.CassaProgettata, TipoBlocco::Nessuno);  // the design's box dropped with it
    foglio().TabStrip1->Select(std::string("imp"));
    foglio().mnuannulla_Click();
    EXPECT_EQ(schede(), (std::vector<std::string>{"gen", "par", "dim", "imp"}));
    EXPECT_EQ(foglio().TabStrip1->SelectedKey(), "gen");
}

TEST(ImportaItaliano, TheDialogAndTheFramesSpeakItalian)
{
    Ambiente a(Language::Italian);
    a.frame.mnuthisma_Click();
    a.s.ZmaxImpedenza = 30;
    a.fx.msg.expect("È necessario importare i Dati del trasduttore di cui è già stata importata l'Impedenza",
                    "Attenzione!", Icon::Exclamation);
    a.fx.dialoghi.expectOpen(FileDiProva("completo.wdr"));
    a.foglio().mnuimportadati_Click();
    a.fx.msg.verify();
    ASSERT_EQ(a.fx.dialoghi.asked.size(), 1u);
    EXPECT_EQ(a.fx.dialoghi.asked[0].d.filtro, "File dati (*.wdr)|*.wdr|");
    EXPECT_EQ(a.foglio().Caption("frathsm"), "Trasduttore: -W300-");
    a.foglio().mnuannulla_Click();

    a.s.ZmaxImpedenza = 0;
    a.fx.msg.expect("Il file non può essere aperto. Riga 55: il file finisce prima di questa riga; un file dati "
                    "del trasduttore ha 55 righe",
                    "Errore", Icon::Critical);
    a.fx.dialoghi.expectOpen(FileDiProva("righe_54.wdr"));
    a.foglio().mnuimportadati_Click();
    a.fx.msg.verify();
}

// Where the two imports' dialogs start, as the desktop's dialog places them
// (StartFolder) for a program built from source, which ships no folder of
// its own: Import Data Transducer in the program's documents folder, every
// time; Import Impedance Transducer in its folder of impedance curves, named
// in the language of the tables, until a file was chosen in any dialog, and
// at that file afterwards. Never in the program's folder, the build tree.
TEST(ImportaCartelle, BothImportsStartInTheProgramsFoldersInTheDocumentsFolder)
{
    struct Caso {
        Language lingua;
        const char* impedenze;
    };
    for (const Caso& c : {Caso{Language::English, "/Impedances"}, Caso{Language::Italian, "/Impedenze"}}) {
        SCOPED_TRACE(c.impedenze);
        QTemporaryDir tmp;
        ASSERT_TRUE(tmp.isValid());
        const std::string programma = tmp.filePath(QStringLiteral("build")).toStdString();
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(programma)));
        const std::string documenti = tmp.filePath(QStringLiteral("home/Documents/Basswright")).toStdString();
        Ambiente a(c.lingua);
        auto inizio = [&] {
            const DialogoFile& d = a.fx.dialoghi.asked.back().d;
            return d.inizio.empty() ? StartFolder(programma, documenti, d.cartella) : d.inizio;
        };
        auto comando = [&](const char* nome) { a.foglio().findChild<QAction*>(QString::fromLatin1(nome))->trigger(); };
        // A project from an impedance: both imports are offered once Re is there.
        a.frame.mnuthisma_Click();
        a.foglio().SetText("txtrvc", "6.2");
        ASSERT_TRUE(a.foglio().Enabled("mnuimporta"));

        a.fx.dialoghi.expectOpen(std::nullopt);
        comando("mnuimporta");
        EXPECT_EQ(inizio(), documenti + c.impedenze);

        const std::string dati = FileDiProva("completo.wdr");
        a.fx.dialoghi.expectOpen(dati);
        comando("mnuimportadati");
        EXPECT_EQ(inizio(), documenti);

        // A file chosen: the impedance import starts there from now on (with
        // its reminder that the data were imported); the data import does
        // not.
        a.fx.msg.expect(a.p.str(184), a.p.str(186), Icon::Exclamation);
        a.fx.dialoghi.expectOpen(std::nullopt);
        comando("mnuimporta");
        a.fx.msg.verify();
        EXPECT_EQ(inizio(), dati);
        comando("mnuannulla");
        a.fx.dialoghi.expectOpen(std::nullopt);
        comando("mnuimportadati");
        EXPECT_EQ(inizio(), documenti);

        a.fx.dialoghi.verify();
        EXPECT_TRUE(QDir(QString::fromStdString(programma)).isEmpty());
    }
}

}  // namespace
}  // namespace bw::test
