// The project file: the bytes written for a fixed project, writing and
// reading back, both languages, the optional lines, dates, encodings, and
// the record's bridge to the sheet and the design state.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include <unistd.h>

#include "model/state/DesignState.h"
#include "model/files/FileProgetto.h"
#include "tests/model/ProgettoProva.h"

namespace bw {
namespace {

using test::Fixture;
using test::Inglese;
using test::Italiano;
using test::ProgettoReflex;
using D = DatiProgetto;

// The sheet's controls the file carries, in the order of its lines, with
// their place in the record.
struct Campo {
    const char* controllo;
    std::string D::*testo;
};
const Campo campi[] = {
    {"txtproduttore", &D::txtproduttore}, {"txtmarca", &D::txtmarca},
    {"txtmodello", &D::txtmodello},       {"txtdatifor", &D::txtdatifor},
    {"txtdatacreaz", &D::txtdatacreaz},   {"txtcommento", &D::txtcommento},
    {"txtpotenza", &D::txtpotenza},       {"txtimpedenza", &D::txtimpedenza},
    {"txtsensibilita", &D::txtsensibilita}, {"txthg", &D::txthg},
    {"txtxmax", &D::txtxmax},             {"txtrendimento", &D::txtrendimento},
    {"txtle", &D::txtle},                 {"cmbnumvc", &D::cmbnumvc},
    {"txtzmax", &D::txtzmax},             {"txtzmin", &D::txtzmin},
    {"txtfs", &D::txtfs},                 {"txtfl", &D::txtfl},
    {"txtfh", &D::txtfh},                 {"txtrvc", &D::txtrvc},
    {"txtbw", &D::txtbw},                 {"txtbl", &D::txtbl},
    {"txtd", &D::txtd},                   {"txtsd", &D::txtsd},
    {"txtlces", &D::txtlces},             {"txtcmes", &D::txtcmes},
    {"txtrmes", &D::txtrmes},             {"txtqmesin", &D::txtqmesin},
    {"txtqes", &D::txtqes},               {"txtqts", &D::txtqts},
    {"txtcms", &D::txtcms},               {"txtmms", &D::txtmms},
    {"txtrms", &D::txtrms},               {"txtcas", &D::txtcas},
    {"txtmas", &D::txtmas},               {"txtras", &D::txtras},
    {"txtvas", &D::txtvas},               {"txtforo", &D::txtforo},
    {"txtprof", &D::txtprof},             {"txtlagmagne", &D::txtlagmagne},
    {"txtprofmag", &D::txtprofmag},       {"txtesterno", &D::txtesterno},
    {"txtspesbordo", &D::txtspesbordo},   {"txtdiambob", &D::txtdiambob},
    {"txtvolume", &D::txtvolume},         {"txttemperatura", &D::txttemperatura},
    {"txtpressione", &D::txtpressione},   {"txtvelocita", &D::txtvelocita},
    {"cmballi", &D::cmballi},             {"cmbql", &D::cmbql},
    {"cmbforma", &D::cmbforma},           {"cmbrappo", &D::cmbrappo},
    {"txtl", &D::txtl},                   {"txth", &D::txth},
    {"txtp", &D::txtp},                   {"txtld", &D::txtld},
    {"txtboxvolume", &D::txtboxvolume},   {"cmbnumcond", &D::cmbnumcond},
    {"txtlungmis", &D::txtlungmis},       {"txtlungappa", &D::txtlungappa},
    {"cmbDoa", &D::cmbDoa},               {"txtareasez", &D::txtareasez},
    {"txtseztot", &D::txtseztot},         {"txtminsv", &D::txtminsv},
    {"txtb", &D::txtb},                   {"cmbnumdriver", &D::cmbnumdriver},
    {"txtvolnetto", &D::txtvolnetto},     {"txtingombro", &D::txtingombro},
    {"txtvoloccu", &D::txtvoloccu},       {"txtfb", &D::txtfb},
    {"txtfreriso", &D::txtfreriso},       {"txtvolappa", &D::txtvolappa},
    {"cmbk", &D::cmbk},                   {"cmbgradi", &D::cmbgradi},
};

D Leggi(const std::string& byte, const StringTable& str = Inglese())
{
    D d;
    ErroreFile e;
    EXPECT_TRUE(LeggiProgetto(byte, str, d, e)) << e.Testo(test::Inglese());
    return d;
}

std::vector<std::string> Righe(const std::string& byte)
{
    std::vector<std::string> r;
    for (std::string_view v : RigheDelTesto(byte))
        r.emplace_back(v);
    return r;
}

TEST(Progetto, TheSheetsControlsAreNamedAndPlacedAsTheFileCarriesThem)
{
    const auto& tabella = CampiDelFoglio();
    ASSERT_EQ(tabella.size(), std::size(campi));
    for (std::size_t i = 0; i < tabella.size(); ++i) {
        EXPECT_STREQ(tabella[i].controllo, campi[i].controllo) << i;
        EXPECT_TRUE(tabella[i].testo == campi[i].testo) << campi[i].controllo;
    }
    // Open fills two more controls with the same texts.
    for (const CampoProgetto& c : tabella) {
        const std::string n = c.controllo;
        const std::string anche = c.anche ? c.anche : "";
        EXPECT_EQ(anche, n == "txtfs" ? "txtfstrasdu" : n == "txtqmesin" ? "txtqmes" : "") << n;
    }
}

TEST(Progetto, AFixedProjectIsWrittenByteForByteAsTheHandWrittenFile)
{
    // CR LF after every line, "." decimals, the lines in their order, the
    // degree sign as one Windows-1252 byte, the comment's line break as blanks.
    const std::string atteso = Fixture("progetto", "reflex_trapezio.pro");
    const std::string scritto = TestoProgetto(ProgettoReflex(), Inglese());
    EXPECT_EQ(scritto, atteso);
    const std::vector<std::string> a = Righe(atteso), s = Righe(scritto);
    ASSERT_EQ(s.size(), 90u);
    for (std::size_t i = 0; i < std::min(a.size(), s.size()); ++i)
        EXPECT_EQ(s[i], a[i]) << "line " << i + 1;
}

TEST(Progetto, EveryGoodFixtureReadsAndWritesBackToTheSameBytes)
{
    struct Caso {
        const char* file;
        const StringTable& lingua;
        std::size_t righe;
    };
    const Caso casi[] = {
        {"reflex_trapezio.pro", Inglese(), 90},
        {"reflex_italiano.pro", Italiano(), 90},
        {"chiusa_italiano.pro", Italiano(), 77},
        {"senza_cassa.pro", Inglese(), 63},
    };
    for (const Caso& c : casi) {
        const std::string byte = Fixture("progetto", c.file);
        EXPECT_EQ(Righe(byte).size(), c.righe) << c.file;
        EXPECT_EQ(TestoProgetto(Leggi(byte, c.lingua), c.lingua), byte) << c.file;
    }
}

void ConfrontaTesti(const D& letto, const D& scritto, const std::string& caso)
{
    for (const Campo& c : campi)
        EXPECT_EQ(letto.*c.testo, scritto.*c.testo) << caso << ": " << c.controllo;
}

TEST(Progetto, AVentedProjectReadsBackEveryValue)
{
    const D scritto = ProgettoReflex();
    const D letto = Leggi(TestoProgetto(scritto, Inglese()));
    D atteso = scritto;
    atteso.txtcommento = "Measured at 25\xC2\xB0" "C  Paper cone";  // CR LF -> two blanks
    atteso.txtzmax = "54.25";  // the imported Zmax in full
    atteso.txtvolume = "0";    // an empty field gets its default
    atteso.cmballi = "";       // the vented block has no alignment
    ConfrontaTesti(letto, atteso, "vented");
    EXPECT_EQ(letto.blocco, TipoBlocco::Reflex);
    EXPECT_TRUE(letto.LatoB);
    EXPECT_EQ(letto.DataModifica, "02/05/2024");
    EXPECT_EQ(letto.ZmaxImpedenza, 0);  // never restored
    EXPECT_EQ(letto.FsImpedenza, 0);
    EXPECT_DOUBLE_EQ(letto.CoeffK, 1.27272727);
    EXPECT_DOUBLE_EQ(letto.DensitaAria, 1.18389083932371);
    EXPECT_NEAR(letto.EBP, 27.5 / 0.41, 1e-12);
    EXPECT_EQ(letto.NumDriver, 2);
    EXPECT_EQ(letto.NumCondotti, 2);
    EXPECT_DOUBLE_EQ(letto.Vd, 6.5 * 0.033 * 2);  // Xmax (mm) x Sd (m2) x drivers
    EXPECT_DOUBLE_EQ(letto.SplMaxRiferimento, 112.4);
    EXPECT_DOUBLE_EQ(letto.SplRiferimento, 0);
    EXPECT_DOUBLE_EQ(letto.F3Reflex, 29.8);
    EXPECT_DOUBLE_EQ(letto.LarghezzaCassa, 38.5);
    EXPECT_DOUBLE_EQ(letto.AltezzaCassa, 62.4);
    EXPECT_DOUBLE_EQ(letto.ProfonditaCassa, 41.2);
    EXPECT_DOUBLE_EQ(letto.ProfonditaTrapezio, 41.2);
    EXPECT_DOUBLE_EQ(letto.LarghezzaPosteriore, 30.1);
    EXPECT_EQ(letto.Collegamento, "parallel");
    EXPECT_DOUBLE_EQ(letto.Rs, 0.1);
    EXPECT_EQ(letto.SpessoreLegno, 18);
}

D ProgettoChiuso()
{
    D d = ProgettoReflex();
    d.blocco = TipoBlocco::Chiusa;
    d.cmballi = "1.1";
    d.cmbforma = "Prismatic";
    d.txtld = "";
    d.LatoB = true;  // a closed block never carries side b
    d.cmbnumdriver = "3";
    d.NumDriver = 3;
    d.txtcommento = "First line\r\nsecond\nthird\rfourth";
    d.ZmaxImpedenza = 0;
    d.FsImpedenza = 27.5123456789012345;  // more digits than the sheet shows
    d.F3Reflex = 0;
    d.txtvolume = "2.1";
    d.Collegamento = "series";
    d.SpessoreLegno = 25;
    d.Rs = 0.35;
    d.CoeffK = 1.050617609;
    return d;
}

TEST(Progetto, AClosedProjectWithSeveralDriversReadsBackEveryValue)
{
    const D scritto = ProgettoChiuso();
    const std::string byte = TestoProgetto(scritto, Inglese());
    // 49 fixed lines, a closed block without Ld, a tail without the -3 dB
    // frequency and without the trapezoid.
    EXPECT_EQ(Righe(byte).size(), 49u + 14u + 14u);
    const D letto = Leggi(byte);
    D atteso = scritto;
    atteso.txtcommento = "First line  second third fourth";
    atteso.txtfs = "27.5123456789012";  // the imported Fs to 15 digits
    atteso.cmbql = atteso.cmbnumcond = atteso.txtlungmis = atteso.txtlungappa = atteso.cmbDoa = "";
    atteso.txtareasez = atteso.txtseztot = atteso.txtminsv = atteso.txtb = "";
    atteso.cmbgradi = "";  // a prismatic box has no tilt line
    ConfrontaTesti(letto, atteso, "closed");
    EXPECT_EQ(letto.blocco, TipoBlocco::Chiusa);
    EXPECT_FALSE(letto.LatoB);
    EXPECT_EQ(letto.NumDriver, 3);
    EXPECT_DOUBLE_EQ(letto.Vd, 6.5 * 0.033 * 3);
    EXPECT_EQ(letto.F3Reflex, 0);
    EXPECT_EQ(letto.ProfonditaTrapezio, 0);
    EXPECT_DOUBLE_EQ(letto.CoeffK, 1.050617609);
    EXPECT_EQ(letto.Collegamento, "series");
    EXPECT_DOUBLE_EQ(letto.Rs, 0.35);
    EXPECT_EQ(letto.SpessoreLegno, 25);
}

TEST(Progetto, AnEmptySheetGivesTheKeysAloneOrTheirDefaults)
{
    D d;
    d.CoeffK = 1.400823478;
    d.Collegamento = "biamp";
    d.Rs = 0.1;
    d.SpessoreLegno = 18;
    d.DataModifica = "01/01/2025";
    const std::vector<std::string> r = Righe(TestoProgetto(d, Inglese()));
    const std::vector<std::string> attese = {
        "Manufacturer=", "Brand=", "Model=", "ProvidedBy=", "DateAdded=01/01/2025",
        "DateModified=01/01/2025", "Comment=", "Pe=0", "Znom=8", "Spl=0", "Hg=0", "Xmax=0", "no=0", "Le=0",
        "numVC=1", "Zmax=", "Zmin=0", "Fs=", "Fl=0", "Fh=0", "Rvc=", "Bw=", "Bl=", "D=", "Sd=", "Lces=",
        "Cmes=", "Res=", "Qms=", "Qes=", "Qts=", "Cms=", "Mms=", "Rms=", "Cas=", "Mas=", "Ras=", "Vas=",
        "Basket=0", "Depth=0", "Magnet=0", "MagDepth=0", "Outer=0", "Thickness=0", "Vcd=0", "Dvol=0",
        "Temperature=25", "Pressure=101325", "Velocity=346.253", "ApparentVol=", "Kint=",
        "Kinternal=1.400823478", "roo=0", "EBP=0", "Vd=0", "SPLmax=0", "USPL=0", "WidthPrism=0",
        "HeightPrism=0", "DepthPrism=0", "WooferWiring=biamp", "RsAmplifier=0.1", "WoodThickness=18"};
    EXPECT_EQ(r, attese);
}

TEST(Progetto, FilesOfEitherLanguageReadWithEitherTable)
{
    // The same vented project written with each table: only the side-b key
    // (and the shape, as the sheet showed it) differ.
    D italiano = ProgettoReflex();
    italiano.cmbforma = "Trapezoidale";
    const std::string byteIt = TestoProgetto(italiano, Italiano());
    EXPECT_NE(byteIt.find("\r\nLato b=8\r\n"), std::string::npos);
    EXPECT_EQ(byteIt, Fixture("progetto", "reflex_italiano.pro"));

    struct Caso {
        const char* file;
        const StringTable& lettore;
        const char* forma;
    };
    const Caso casi[] = {
        {"reflex_italiano.pro", Inglese(), "Trapezoidal"},
        {"reflex_trapezio.pro", Italiano(), "Trapezoidale"},
        {"chiusa_italiano.pro", Inglese(), "Prismatic"},
        {"chiusa_italiano.pro", Italiano(), "Prismatico"},
    };
    for (const Caso& c : casi) {
        const D d = Leggi(Fixture("progetto", c.file), c.lettore);
        EXPECT_EQ(d.cmbforma, c.forma) << c.file;
        if (d.blocco == TipoBlocco::Reflex) {
            EXPECT_TRUE(d.LatoB) << c.file;
            EXPECT_EQ(d.txtb, "8") << c.file;
            // The trapezoid's lines were found, so the lines after them too.
            EXPECT_EQ(d.cmbgradi, "10") << c.file;
            EXPECT_DOUBLE_EQ(d.LarghezzaPosteriore, 30.1) << c.file;
            EXPECT_EQ(d.Collegamento, "parallel") << c.file;
        }
    }
    // Read in the other language and saved again, a file takes the side-b
    // key of the language in use and still reads back.
    const D daItaliano = Leggi(Fixture("progetto", "reflex_italiano.pro"), Inglese());
    EXPECT_EQ(TestoProgetto(daItaliano, Inglese()), Fixture("progetto", "reflex_trapezio.pro"));
}

TEST(Progetto, AProjectSavedBeforeAnyDesignHasNoBoxBlockAndOpens)
{
    const D d = Leggi(Fixture("progetto", "senza_cassa.pro"));
    EXPECT_EQ(d.blocco, TipoBlocco::Nessuno);
    // Opened, the design has no box, whatever it had before.
    DesignState s;
    s.CassaProgettata = TipoBlocco::Reflex;
    ApplicaStatoProgetto(d, s);
    EXPECT_EQ(s.CassaProgettata, TipoBlocco::Nessuno);
    EXPECT_EQ(d.NumDriver, 1);
    EXPECT_EQ(d.txtvas, "");
    EXPECT_EQ(d.txtbl, "10.2");
    EXPECT_EQ(d.Collegamento, "biamp");
    EXPECT_EQ(d.cmbforma, "");

    // Saved after a Reset of a trapezoidal design: no block, but the shape
    // still trapezoidal, so the tail carries the trapezoid's lines.
    D reset = ProgettoReflex();
    reset.blocco = TipoBlocco::Nessuno;
    reset.NumDriver = 1;  // as Reset leaves it
    const std::string byte = TestoProgetto(reset, Inglese());
    EXPECT_EQ(Righe(byte).size(), 49u + 18u);
    const D letto = Leggi(byte);
    EXPECT_EQ(letto.blocco, TipoBlocco::Nessuno);
    EXPECT_EQ(letto.cmbgradi, "10");
    EXPECT_DOUBLE_EQ(letto.ProfonditaTrapezio, 41.2);
    EXPECT_EQ(letto.Collegamento, "parallel");
    EXPECT_EQ(TestoProgetto(letto, Inglese()), byte);
}

TEST(Progetto, LineBreaksAndNulInAnyValueNeverBreakTheFile)
{
    D d = ProgettoReflex();
    d.txtproduttore = "Two\r\nlines";
    d.txtmodello = std::string("W3\0" "00", 5);
    d.txtdatifor = "Data\nsheet";
    const std::string byte = TestoProgetto(d, Inglese());
    EXPECT_EQ(Righe(byte).size(), 90u);
    const D letto = Leggi(byte);
    EXPECT_EQ(letto.txtproduttore, "Two  lines");
    EXPECT_EQ(letto.txtmodello, "W3 00");
    EXPECT_EQ(letto.txtdatifor, "Data sheet");
    // A number's field cannot hold a line break; one there still leaves
    // the lines where they are, and the number with a blank is refused by
    // its line.
    d.txtb = "8\n";
    const std::string conB = TestoProgetto(d, Inglese());
    EXPECT_EQ(Righe(conB).size(), 90u);
    D rifiutato;
    ErroreFile e;
    EXPECT_FALSE(LeggiProgetto(conB, Inglese(), rifiutato, e));
    EXPECT_EQ(e.riga, 66);
}

TEST(Progetto, TheFileIsWindows1252WhenEveryCharacterFitsElseUtf8)
{
    D d = ProgettoReflex();
    d.txtcommento = "Re 5.6 \xCE\xA9, 25\xC2\xB0" "C";  // an omega has no Windows-1252 byte
    const std::string byte = TestoProgetto(d, Inglese());
    EXPECT_NE(byte.find("Comment=Re 5.6 \xCE\xA9, 25\xC2\xB0" "C\r\n"), std::string::npos);
    EXPECT_EQ(Leggi(byte).txtcommento, d.txtcommento);
    // Line ends of a lone LF, and a byte-order mark, read the same.
    std::string lf = Fixture("progetto", "reflex_trapezio.pro");
    for (std::size_t p; (p = lf.find("\r\n")) != std::string::npos;)
        lf.erase(p, 1);
    EXPECT_EQ(TestoProgetto(Leggi("\xEF\xBB\xBF" + lf), Inglese()), Fixture("progetto", "reflex_trapezio.pro"));
}

TEST(Progetto, DatesKeepTheCreationDayAndCarryTheSaveDay)
{
    struct Caso {
        const char* creazione;
        const char* scritta;
    };
    const Caso casi[] = {
        {"14/03/2023", "14/03/2023"},
        {"14.03.2023", "14.03.2023"},  // the system's separator stays
        {"29/02/2024", "29/02/2024"},
        {"29/02/2023", "02/05/2024"},  // no such day: the save date
        {"31/04/2024", "02/05/2024"},
        {"", "02/05/2024"},
        {"today", "02/05/2024"},
        {"14/03/23", "02/05/2024"},
    };
    for (const Caso& c : casi) {
        D d = ProgettoReflex();
        d.txtdatacreaz = c.creazione;
        const std::vector<std::string> r = Righe(TestoProgetto(d, Inglese()));
        EXPECT_EQ(r[4], std::string("DateAdded=") + c.scritta) << c.creazione;
        EXPECT_EQ(r[5], "DateModified=02/05/2024");
    }
    // Read from fixed characters, whatever the separators.
    struct Lettura {
        const char* valore;
        const char* data;
    };
    const Lettura letture[] = {
        {"05/03/2024", "05/03/2024"}, {"05.03.2024", "05/03/2024"}, {"05-03-2024 10:30", "05/03/2024"},
        {"2024-03-05", ""},           {"32/01/2024", ""},           {"", ""},
    };
    for (const Lettura& l : letture) {
        std::string byte = Fixture("progetto", "reflex_trapezio.pro");
        byte.replace(byte.find("DateAdded=14/03/2023"), 20, std::string("DateAdded=") + l.valore);
        EXPECT_EQ(Leggi(byte).txtdatacreaz, l.data) << l.valore;
    }
}

TEST(Progetto, ABoxTabsKeyIsItsBoxTypeAndSideBFollowsThePortShapeShown)
{
    // The box tab's key and the design's box type, both ways; the other
    // pages' keys are no box.
    for (const auto& [chiave, cassa] : {std::pair{"chi", TipoBlocco::Chiusa}, std::pair{"ref", TipoBlocco::Reflex}}) {
        EXPECT_EQ(BloccoDellaChiave(chiave), cassa) << chiave;
        EXPECT_STREQ(ChiaveDelBlocco(cassa), chiave);
    }
    for (const char* pagina : {"gen", "par", "dim", "imp", ""})
        EXPECT_EQ(BloccoDellaChiave(pagina), TipoBlocco::Nessuno) << pagina;
    EXPECT_STREQ(ChiaveDelBlocco(TipoBlocco::Nessuno), "");
    // Side b goes with the shape shown alone, whatever the field holds.
    EXPECT_TRUE(LatoBDaSalvare(FormaCondotto::Rettangolare));
    EXPECT_FALSE(LatoBDaSalvare(FormaCondotto::Tondo));
}

TEST(Progetto, OpenPutsTheFilesDesignValuesIntoTheState)
{
    DesignState s;
    s.FsImpedenza = 30;
    s.ZmaxImpedenza = 40;
    s.NumCondotti = 5;
    ApplicaStatoProgetto(Leggi(Fixture("progetto", "reflex_trapezio.pro")), s);
    EXPECT_EQ(s.CassaProgettata, TipoBlocco::Reflex);
    EXPECT_EQ(s.TipoCassa, "VentedBox");
    EXPECT_DOUBLE_EQ(s.BandaImpedenza, 12.1);
    // A state without air: Compute could not derive the driver (its
    // efficiency needs the speed of sound), so the file's own values
    // (test_progetto_stato.cpp has the derived ones).
    EXPECT_DOUBLE_EQ(s.Qts, 0.373);
    EXPECT_DOUBLE_EQ(s.Vas, 0.0953);
    EXPECT_EQ(s.NumDriver, 2);
    EXPECT_EQ(s.NumCondotti, 2);
    EXPECT_DOUBLE_EQ(s.SezioneCondotto, 40.0 / 10000);  // cm2 -> m2
    EXPECT_DOUBLE_EQ(s.VbReflex, 85.4 / 1000);          // litres -> m3
    EXPECT_DOUBLE_EQ(s.VolApparenteReflex, 92.3 / 1000);
    EXPECT_DOUBLE_EQ(s.CoeffK, 1.27272727);
    EXPECT_NEAR(s.EBP, 27.5 / 0.41, 1e-12);
    EXPECT_DOUBLE_EQ(s.F3Reflex, 29.8);
    EXPECT_DOUBLE_EQ(s.LarghezzaCassa, 38.5);
    EXPECT_DOUBLE_EQ(s.ProfonditaTrapezio, 41.2);
    EXPECT_DOUBLE_EQ(s.LarghezzaPosteriore, 30.1);
    EXPECT_EQ(s.Collegamento, "parallel");
    EXPECT_DOUBLE_EQ(s.Rs, 0.1);
    EXPECT_EQ(s.SpessoreLegno, 18);
    EXPECT_EQ(s.FsImpedenza, 0);
    EXPECT_EQ(s.ZmaxImpedenza, 0);

    DesignState c;
    c.VbReflex = 0.5;
    ApplicaStatoProgetto(Leggi(Fixture("progetto", "chiusa_italiano.pro"), Italiano()), c);
    EXPECT_EQ(c.CassaProgettata, TipoBlocco::Chiusa);
    EXPECT_EQ(c.TipoCassa, "ClosedBox");
    EXPECT_EQ(c.NumDriver, 1);
    EXPECT_DOUBLE_EQ(c.VbChiusa, 46.1 / 1000);
    EXPECT_DOUBLE_EQ(c.VolApparenteChiusa, 46.1 / 1000);
    EXPECT_DOUBLE_EQ(c.VbReflex, 0.5);  // the other box's values stay
    EXPECT_EQ(c.F3Reflex, 0);
    EXPECT_EQ(c.Collegamento, "biamp");

    // Which fields Open writes: those the file carried.
    const D r = Leggi(Fixture("progetto", "reflex_trapezio.pro"));
    const D n = Leggi(Fixture("progetto", "senza_cassa.pro"));
    std::vector<std::string> soloReflex, senzaCassa;
    for (const CampoProgetto& cp : CampiDelFoglio()) {
        if (!CampoNelFile(n, cp))
            senzaCassa.push_back(cp.controllo);
        if (!CampoNelFile(r, cp))
            soloReflex.push_back(cp.controllo);
    }
    EXPECT_EQ(soloReflex, std::vector<std::string>{"cmballi"});
    EXPECT_EQ(senzaCassa.size(), 24u);  // every field of either block, and the tilt
    EXPECT_EQ(senzaCassa.front(), "cmballi");
    EXPECT_EQ(senzaCassa.back(), "cmbgradi");
}

TEST(Progetto, TheStatesNumbersGoThroughTheFileAndBack)
{
    DesignState s;
    s.CoeffK = 1.166666666;
    s.DensitaAria = 1.2041;
    s.EBP = 71.5;
    s.NumDriver = 4;
    s.NumCondotti = 3;
    s.SplMaxRiferimento = 108.25;
    s.SplMaxAperto = true;  // its graph open: the level is this design's
    s.F3Reflex = 33.3;
    s.LarghezzaCassa = 40.1;
    s.AltezzaCassa = 64.9;
    s.ProfonditaCassa = 35.5;
    s.ProfonditaTrapezio = 35.5;
    s.LarghezzaPosteriore = 28.8;
    s.Collegamento = "series";
    s.Rs = 0.25;
    s.SpessoreLegno = 22;
    s.FsImpedenza = 26.9;
    D d = ProgettoReflex();
    StatoNelProgetto(s, d);
    d.cmbnumdriver = "4";
    d.cmbnumcond = "3";
    const D letto = Leggi(TestoProgetto(d, Inglese()));
    EXPECT_EQ(letto.txtfs, "26.9");  // the imported Fs in place of the field's text
    DesignState t;
    ApplicaStatoProgetto(letto, t);
    EXPECT_EQ(t.CoeffK, s.CoeffK);
    EXPECT_EQ(t.EBP, s.EBP);
    EXPECT_EQ(t.NumDriver, 4);
    EXPECT_EQ(t.NumCondotti, 3);
    EXPECT_EQ(t.F3Reflex, s.F3Reflex);
    EXPECT_EQ(t.LarghezzaCassa, s.LarghezzaCassa);
    EXPECT_EQ(t.AltezzaCassa, s.AltezzaCassa);
    EXPECT_EQ(t.ProfonditaCassa, s.ProfonditaCassa);
    EXPECT_EQ(t.ProfonditaTrapezio, s.ProfonditaTrapezio);
    EXPECT_EQ(t.LarghezzaPosteriore, s.LarghezzaPosteriore);
    EXPECT_EQ(t.Collegamento, "series");
    EXPECT_EQ(t.Rs, 0.25);
    EXPECT_EQ(t.SpessoreLegno, 22);
    EXPECT_EQ(letto.SplMaxRiferimento, 108.25);  // in the file, not restored
    EXPECT_EQ(letto.DensitaAria, 1.2041);
}

TEST(Progetto, FilesOnDiskAreSavedSafelyAndOpened)
{
    const std::filesystem::path cartella =
        std::filesystem::temp_directory_path() / ("bw_progetto_" + std::to_string(::getpid()));
    std::filesystem::create_directories(cartella);
    const std::string percorso = (cartella / "w300.pro").string();
    Motivo errore;
    ErroreFile aperto;
    ASSERT_TRUE(SalvaFileProgetto(percorso, ProgettoReflex(), Inglese(), errore)) << errore;
    D d;
    ASSERT_TRUE(ApriFileProgetto(percorso, Inglese(), d, aperto)) << aperto.Testo(Inglese());
    EXPECT_EQ(d.txtmodello, "W300");
    // A bad file gives the line and the reason, for message 135.
    std::string byte = Fixture("progetto", "driver_sette.pro");
    ASSERT_TRUE(ScriviFileSicuro(percorso, byte, errore));
    D prima = d;
    EXPECT_FALSE(ApriFileProgetto(percorso, Inglese(), d, aperto));
    EXPECT_EQ(aperto.Testo(Inglese()), "Line 67: the number of drivers must be 1 to 4; the file gives \"7\"");
    EXPECT_EQ(d.txtmodello, prima.txtmodello);
    EXPECT_FALSE(ApriFileProgetto((cartella / "missing.pro").string(), Inglese(), d, aperto));
    EXPECT_EQ(aperto.Testo(Inglese()), "No such file or directory");
    std::filesystem::remove_all(cartella);
}

}  // namespace
}  // namespace bw
