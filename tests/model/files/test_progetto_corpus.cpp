// Bad project files: each is refused with its line and reason, and the
// record handed in stays as it was. Then a seeded mutation run: whatever a
// damaged file holds, the reader neither crashes nor lets through a value
// the re-design cannot take, and what it accepts writes back readably.
#include <gtest/gtest.h>

#include "model/files/FileProgetto.h"
#include "model/state/Numeri.h"
#include "tests/model/Mutazioni.h"
#include "tests/model/ProgettoProva.h"

namespace bw {
namespace {

using test::Fixture;
using test::Inglese;

// Reads `byte`, expecting a refusal; the record must come back untouched.
ErroreFile Rifiuto(const std::string& byte, const std::string& caso)
{
    DatiProgetto d;
    d.txtmodello = "untouched";
    d.NumDriver = 3;
    ErroreFile e;
    EXPECT_FALSE(LeggiProgetto(byte, Inglese(), d, e)) << caso;
    EXPECT_EQ(d.txtmodello, "untouched") << caso;
    EXPECT_EQ(d.NumDriver, 3) << caso;
    return e;
}

TEST(ProgettoCorpus, EachBadFileGivesItsLineAndReason)
{
    struct Caso {
        const char* file;
        const char* errore;
    };
    const Caso casi[] = {
        {"vuoto.pro", "the file is empty"},
        {"solo_intestazione.pro",
         "Line 2: the file ends before this line; a line beginning with \"Brand=\" was expected"},
        {"binario.pro", "Line 1: the line holds a NUL byte: this is a binary file, not a text file"},
        {"chiave_sbagliata.pro",
         "Line 23: a line beginning with \"Bl=\" was expected, the file has \"Bx=10.2\""},
        {"indicatore_sconosciuto.pro",
         "Line 50: \"ClosedBox\", \"VentedBox\" or a line beginning with \"ApparentVol=\" was expected, "
         "the file has \"OpenBox\""},
        {"driver_sette.pro", "Line 67: the number of drivers must be 1 to 4; the file gives \"7\""},
        {"driver_non_numero.pro", "Line 67: the number of drivers must be 1 to 4; the file gives \"two\""},
        {"condotti_nove.pro", "Line 59: the number of ports must be 1 to 6; the file gives \"9\""},
        {"vas_non_numero.pro", "Line 38: Vas must be above 0 to design the box; the file gives \"n/a\""},
        {"qts_vuoto.pro", "Line 31: Qts must be above 0 to design the box; the file gives \"\""},
        {"fs_vuoto.pro", "Line 18: Fs must be above 0 to design the box; the file gives \"\""},
        {"k_sconosciuto.pro",
         "Line 75: the filling factor k must be one of 1.400823478, 1.27272727, 1.166666666, 1.120658782 "
         "or 1.050617609; the file gives \"1.3\""},
        {"chiusa_troppo_grande.pro",
         "Line 59: the net volume of a closed box on these drivers must be smaller than 635.333 litres (a "
         "larger one brings Qtc below Qts and Fc below Fs); the file gives \"640\""},
        {"chiusa_sotto_qts.pro",
         "Line 51: the alignment Qtc of a closed box on these drivers must be above 0.67298, their Qts with the "
         "amplifier's resistance (a lower one brings Fc to or below Fs); the file gives \"0.55\""},
        {"spessore_zero.pro", "Line 90: the wall thickness must be 1 to 32767 mm; the file gives \"0\""},
        {"collegamento_sconosciuto.pro",
         "Line 88: the wiring of the drivers must be \"biamp\", \"parallel\" or \"series\"; the file "
         "gives \"bridged\""},
        {"larghezza_negativa.pro", "Line 54: \"W=\" is a size and cannot be negative; the file gives \"-38.5\""},
        {"potenza_lettere.pro", "Line 8: \"Pe=\" is not a number its field can hold; the file gives \"abc\""},
        {"re_negativo.pro", "Line 21: \"Rvc=\" cannot be negative; the file gives \"-1\""},
        {"fs_virgola.pro", "Line 18: \"Fs=\" is not a number its field can hold; the file gives \"27,5\""},
        {"larghezza_nan.pro", "Line 54: \"W=\" is not a number its field can hold; the file gives \"NaN\""},
        {"ebp_infinito.pro", "Line 68: \"EBP=\" is not a number; the file gives \"inf\""},
        {"trapezio_senza_righe.pro",
         "Line 85: a line beginning with \"DepthPrismTrapez=\" was expected, the file has "
         "\"WidthRearPrism=30.1\""},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(Rifiuto(Fixture("progetto", c.file), c.file).Testo(test::Inglese()), c.errore) << c.file;
}

TEST(ProgettoCorpus, AGoodFileCutShortAtAnyLineIsRefusedThere)
{
    for (const char* file : {"reflex_trapezio.pro", "chiusa_italiano.pro", "senza_cassa.pro"}) {
        const std::string byte = Fixture("progetto", file);
        std::size_t fine = 0;
        for (int k = 0;; ++k) {
            const ErroreFile e = Rifiuto(byte.substr(0, fine), file);
            if (k == 0) {
                EXPECT_EQ(e.Testo(test::Inglese()), "the file is empty");
            } else {
                EXPECT_EQ(e.riga, k + 1) << file << " cut after line " << k;
                EXPECT_EQ(test::InInglese(e.motivo).rfind("the file ends before this line; ", 0), 0u) << e.Testo(test::Inglese());
            }
            fine = byte.find("\r\n", fine) + 2;
            if (fine == byte.size())
                break;  // the whole file: it reads
        }
        // Cut inside the last line's key.
        EXPECT_EQ(test::InInglese(Rifiuto(byte.substr(0, byte.size() - 7), file).motivo).rfind(
                      "a line beginning with \"WoodThickness=\" was expected", 0),
                  0u);
    }
    // Where a block's optional line may stand, the message names both.
    std::string byte = Fixture("progetto", "chiusa_italiano.pro");
    byte.resize(byte.find("BoxVolume="));
    EXPECT_EQ(Rifiuto(byte, "after D=").Testo(test::Inglese()),
              "Line 57: the file ends before this line; a line beginning with \"Ld=\" or \"BoxVolume=\" was "
              "expected");
}

// A file's bytes with its line `numero` (from 1) replaced.
std::string RigaSostituita(std::string byte, int numero, const std::string& nuova)
{
    std::size_t inizio = 0;
    for (int k = 1; k < numero; ++k)
        inizio = byte.find("\r\n", inizio) + 2;
    return byte.replace(inizio, byte.find("\r\n", inizio) - inizio, nuova);
}

std::string ConRiga(int numero, const std::string& nuova)
{
    return RigaSostituita(Fixture("progetto", "reflex_trapezio.pro"), numero, nuova);
}

// The driver's total Q in the box: Qes with the amplifier's output
// resistance Rs in series with the voice coil, Qes' = Qes (Re + Rs) / Re,
// then Qts = Qms Qes' / (Qms + Qes').
double QtsConRs(double Qms, double Qes, double Re, double Rs)
{
    const double QesRs = Qes * (Re + Rs) / Re;
    return Qms * QesRs / (Qms + QesRs);
}

// A closed box resonates above its drivers, Qtc above their Qts as the box
// is designed with it (Rs in series): chiusa_sotto_qts.pro, a 6.5-inch
// woofer (Fs 45.6, Re 5.8, Qms 3.6, Qes 0.706, Vas derived) saved with Rs
// 1 and its alignment edited to 0.55, is refused at that line with the
// lowest Qtc there is. The limit follows the file's Rs; a filled box keeps
// its volume on Open, so its filling raises no limit; an alignment the
// combo shows for a box just above Qts (Qts cut to seven characters) opens.
TEST(ProgettoCorpus, AClosedBoxAlignedAtOrBelowItsDriversQtsIsRefusedAtThatLine)
{
    const std::string byte = Fixture("progetto", "chiusa_sotto_qts.pro");
    auto motivo = [](double Qts, const std::string& testo) {
        return "Line 51: the alignment Qtc of a closed box on these drivers must be above " + FormattaNumero(Qts) +
               ", their Qts with the amplifier's resistance (a lower one brings Fc to or below Fs); the file "
               "gives \"" + testo + "\"";
    };
    const double Qts1 = QtsConRs(3.6, 0.706, 5.8, 1), Qts0 = QtsConRs(3.6, 0.706, 5.8, 0);
    EXPECT_EQ(Rifiuto(byte, "as edited").Testo(test::Inglese()), motivo(Qts1, "0.55"));

    struct Caso {
        const char* nome;
        std::string allineamento, rs, kint, kinternal;
        const char* motivo;  // null: the file opens
        double Qts;
    };
    const Caso casi[] = {
        {"the driver's own Qts", "0.59", "1", "1.40", "1.400823478", "x", Qts1},
        {"Qts with Rs, cut", FormattaNumero(Qts1), "1", "1.40", "1.400823478", nullptr, 0},
        {"a hair under it", FormattaNumero(Qts1 * (1 - 1e-4)), "1", "1.40", "1.400823478", "x", Qts1},
        {"above it", "0.7", "1", "1.40", "1.400823478", nullptr, 0},
        {"above Qts without Rs", "0.6", "0", "1.40", "1.400823478", nullptr, 0},
        {"the same with Rs 1", "0.6", "1", "1.40", "1.400823478", "x", Qts1},
        {"below Qts without Rs", "0.59", "0", "1.40", "1.400823478", "x", Qts0},
        {"filled, just above Qts", FormattaNumero(Qts1 * 1.01), "1", "1.05(33%)", "1.050617609", nullptr, 0},
        {"filled, below Qts", "0.55", "1", "1.05(33%)", "1.050617609", "x", Qts1},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        std::string testo = RigaSostituita(byte, 51, "Alignment=" + c.allineamento);
        testo = RigaSostituita(testo, 65, "Kint=" + c.kint);
        testo = RigaSostituita(testo, 66, "Kinternal=" + c.kinternal);
        testo = RigaSostituita(testo, 76, "RsAmplifier=" + c.rs);
        if (c.motivo) {
            EXPECT_EQ(Rifiuto(testo, c.nome).Testo(test::Inglese()), motivo(c.Qts, c.allineamento));
            continue;
        }
        DatiProgetto d;
        ErroreFile e;
        ASSERT_TRUE(LeggiProgetto(testo, Inglese(), d, e)) << e.Testo(test::Inglese());
        EXPECT_EQ(d.cmballi, c.allineamento);
    }
}

TEST(ProgettoCorpus, CountsThicknessSizesAndFillingAreCheckedAfterRounding)
{
    struct Caso {
        int riga;
        const char* testo;
        bool buono;
    };
    const Caso casi[] = {
        {67, "DriversNum=4", true},       {67, "DriversNum=4.5", true},  // a half to the even 4
        {67, "DriversNum=0.5", false},    {67, "DriversNum=0", false},
        {67, "DriversNum=5", false},      {67, "DriversNum=1e300", false},
        {67, "DriversNum=-1", false},     {59, "VentNum=6", true},
        {59, "VentNum=0", false},         {59, "VentNum=7", false},
        {59, "VentNum=", false},          {90, "WoodThickness=32767", true},
        {90, "WoodThickness=0.4", false}, {90, "WoodThickness=32768", false},
        {90, "WoodThickness=-18", false}, {90, "WoodThickness=1e9", false},
        {90, "WoodThickness=18.5", true},  // 18
        {75, "Kinternal=1.050617609", true}, {75, "Kinternal=1.0506176090000001", true},
        {75, "Kinternal=", false},        {75, "Kinternal=1.05", false},
        {38, "Vas=0", false},             {38, "Vas=-0.05", false},
        {38, "Vas=1E-06", true},          {31, "Qts=0.000", false},
        {57, "Ld=-1", false},             {66, "Side b=-2", false},
        {68, "NetVolume=-85", false},     {86, "WidthRearPrism=-3", false},
        {82, "WidthPrism=-0", true},      {63, "SectArea1Vent=abc", false},  // no number its field holds
        {88, "WooferWiring=Parallel", false}, {88, "WooferWiring=series", true},
    };
    for (const Caso& c : casi) {
        DatiProgetto d;
        ErroreFile e;
        const bool ok = LeggiProgetto(ConRiga(c.riga, c.testo), Inglese(), d, e);
        EXPECT_EQ(ok, c.buono) << c.testo << ": " << e.Testo(test::Inglese());
        if (!ok) {
            EXPECT_EQ(e.riga, c.riga) << c.testo;
        }
    }
    DatiProgetto d;
    ErroreFile e;
    ASSERT_TRUE(LeggiProgetto(ConRiga(67, "DriversNum=4.5"), Inglese(), d, e));
    EXPECT_EQ(d.NumDriver, 4);
    ASSERT_TRUE(LeggiProgetto(ConRiga(90, "WoodThickness=18.5"), Inglese(), d, e));
    EXPECT_EQ(d.SpessoreLegno, 18);
}

// Every key against the values a damaged or hand-made file may hold. A
// field's text must be what the field would take from the keyboard or show
// of the program's own (a number in its form, finite, no "-" where its keys
// take none, no zero where it refuses zero, an item of its list), the empty
// text and the writer's text for an empty field always; text keys are
// free; the design state's full numbers must be finite numbers, not
// negative but for the two reference levels. A refusal names the key's
// line. The letters say which of the values a key takes:
//   V empty, N "NaN", I "inf", G "1e308", M "-1", Z "0", P "1e-308",
//   A "abc", 9 four hundred nines, C "27,5" (a decimal comma).
struct Variante {
    char lettera;
    std::string testo;
};
const std::vector<Variante>& Varianti()
{
    static const std::vector<Variante> v = {
        {'V', ""},      {'N', "NaN"},    {'I', "inf"}, {'G', "1e308"},           {'M', "-1"},
        {'Z', "0"},     {'P', "1e-308"}, {'A', "abc"}, {'9', std::string(400, '9')}, {'C', "27,5"},
    };
    return v;
}

constexpr const char* Tutte = "VNIGMZPA9C";

TEST(ProgettoCorpus, EveryKeyHoldsWhatItsFieldTakes)
{
    struct Chiave {
        int riga;
        const char* chiave;
        const char* prende;
    };
    // reflex_trapezio.pro, line by line (50 is the block's marker).
    const Chiave chiavi[] = {
        {1, "Manufacturer=", Tutte}, {2, "Brand=", Tutte}, {3, "Model=", Tutte}, {4, "ProvidedBy=", Tutte},
        {5, "DateAdded=", Tutte},    {6, "DateModified=", Tutte}, {7, "Comment=", Tutte},
        // The ratings: "0" is what the writer puts for an empty field ("8"
        // for the impedance).
        {8, "Pe=", "VZ"}, {9, "Znom=", "V"}, {10, "Spl=", "VZ"}, {11, "Hg=", "VZ"}, {12, "Xmax=", "VZ"},
        {13, "no=", "VZ"}, {14, "Le=", "VZ"}, {15, "numVC=", "V"},
        // Parameters: the typed ones refuse 0 (D and Sd only as a pair),
        // the derived ones show what Compute found; the box is designed
        // from Fs, Qts and Vas, which must be there.
        {16, "Zmax=", "V"}, {17, "Zmin=", "VZ"}, {18, "Fs=", ""}, {19, "Fl=", "VZ"}, {20, "Fh=", "VZ"},
        {21, "Rvc=", "V"}, {22, "Bw=", "VZ"}, {23, "Bl=", "V"}, {24, "D=", "VZ"}, {25, "Sd=", "VZ"},
        {26, "Lces=", "VZ"}, {27, "Cmes=", "VZ"}, {28, "Res=", "VZ"}, {29, "Qms=", "V"}, {30, "Qes=", "V"},
        {31, "Qts=", ""}, {32, "Cms=", "VZ"}, {33, "Mms=", "V"}, {34, "Rms=", "VZ"}, {35, "Cas=", "VZ"},
        {36, "Mas=", "VZ"}, {37, "Ras=", "VZ"}, {38, "Vas=", ""},
        // Dimensions and air.
        {39, "Basket=", "VZ"}, {40, "Depth=", "VZ"}, {41, "Magnet=", "VZ"}, {42, "MagDepth=", "VZ"},
        {43, "Outer=", "VZ"}, {44, "Thickness=", "VZ"}, {45, "Vcd=", "VZ"}, {46, "Dvol=", "VZ"},
        {47, "Temperature=", "V"}, {48, "Pressure=", "V"}, {49, "Velocity=", "VZ"},
        // The vented block.
        {51, "Ql=", "V"}, {53, "Ratio=", Tutte}, {54, "W=", "VZ"}, {55, "H=", "VZ"}, {56, "D=", "VZ"},
        {57, "Ld=", "V"}, {58, "BoxVolume=", "VZ"}, {59, "VentNum=", ""}, {60, "MeasuredVent=", "V"},
        {61, "ApparentVent=", "VZ"}, {62, "DiamOSideA=", "V"}, {63, "SectArea1Vent=", "VZ"},
        {64, "SectAreaTot=", "VZ"}, {65, "MinAreaSect=", "VZ"}, {66, "Side b=", "V"}, {67, "DriversNum=", ""},
        {68, "NetVolume=", "V"}, {69, "OccupiedVol=", "VZ"}, {70, "DriverVol=", "VZ"}, {71, "Fb=", "VZ"},
        {72, "Freq.riso=", "VZ"},
        // The tail: field texts, then the state's full numbers.
        {73, "ApparentVol=", "VZ"}, {74, "Kint=", "V"}, {75, "Kinternal=", ""}, {76, "roo=", "GZP"},
        {77, "EBP=", "GZP"}, {78, "Vd=", "GZP"}, {79, "SPLmax=", "GMZP"}, {80, "USPL=", "GMZP"},
        {81, "Fb-3dB=", "GZP"}, {82, "WidthPrism=", "GZP"}, {83, "HeightPrism=", "GZP"},
        {84, "DepthPrism=", "GZP"}, {85, "DepthPrismTrapez=", "GZP"}, {86, "WidthRearPrism=", "GZP"},
        {87, "TiltDegrees=", "V"}, {88, "WooferWiring=", ""}, {89, "RsAmplifier=", "GZP"},
        {90, "WoodThickness=", ""},
    };
    int rifiutati = 0;
    for (const Chiave& k : chiavi) {
        for (const Variante& v : Varianti()) {
            const std::string riga = std::string(k.chiave) + v.testo;
            DatiProgetto d;
            ErroreFile e;
            const bool letto = LeggiProgetto(ConRiga(k.riga, riga), Inglese(), d, e);
            const bool prende = std::string(k.prende).find(v.lettera) != std::string::npos;
            EXPECT_EQ(letto, prende) << riga.substr(0, 40) << ": " << e.Testo(test::Inglese());
            if (!letto) {
                ++rifiutati;
                EXPECT_EQ(e.riga, k.riga) << riga.substr(0, 40) << ": " << e.Testo(test::Inglese());
            }
        }
    }
    EXPECT_GT(rifiutati, 600);

    // The closed block's alignment, and a shape that is no trapezoid: a
    // text, as the box page's combo holds it. No variant is an alignment
    // above the driver's Qts, the empty one included: a closed box without
    // one cannot be designed.
    const std::string chiusa = Fixture("progetto", "chiusa_italiano.pro");
    auto conRiga = [&](int numero, const std::string& nuova) { return RigaSostituita(chiusa, numero, nuova); };
    for (const Variante& v : Varianti()) {
        DatiProgetto d;
        ErroreFile e;
        EXPECT_FALSE(LeggiProgetto(conRiga(51, "Alignment=" + v.testo), Inglese(), d, e)) << v.testo.substr(0, 20);
        EXPECT_EQ(e.riga, 51) << v.testo.substr(0, 20) << ": " << e.Testo(test::Inglese());
        EXPECT_TRUE(LeggiProgetto(conRiga(52, "BoxShape=" + v.testo), Inglese(), d, e)) << e.Testo(test::Inglese());
    }

    // The reasons name what was wrong.
    struct Motivo {
        int riga;
        std::string testo;
        std::string errore;
    };
    const Motivo motivi[] = {
        {8, "Pe=abc", "Line 8: \"Pe=\" is not a number its field can hold; the file gives \"abc\""},
        {21, "Rvc=-1", "Line 21: \"Rvc=\" cannot be negative; the file gives \"-1\""},
        {21, "Rvc=0", "Line 21: \"Rvc=\" cannot be 0, which its field refuses; the file gives \"0\""},
        {18, "Fs=27,5", "Line 18: \"Fs=\" is not a number its field can hold; the file gives \"27,5\""},
        {12, "Xmax=1E+309", "Line 12: \"Xmax=\" is too large; the file gives \"1E+309\""},
        {15, "numVC=0", "Line 15: \"numVC=\" must be \"1\" or \"2\"; the file gives \"0\""},
        {74, "Kint=abc",
         "Line 74: \"Kint=\" is not a filling of the list (1.40, 1.27, 1.17, 1.12 or 1.05 and its percentage); "
         "the file gives \"abc\""},
        {77, "EBP=NaN", "Line 77: \"EBP=\" is not a number; the file gives \"NaN\""},
        {89, "RsAmplifier=-0.1", "Line 89: \"RsAmplifier=\" cannot be negative; the file gives \"-0.1\""},
        {90, "WoodThickness=27,5", "Line 90: \"WoodThickness=\" is not a number; the file gives \"27,5\""},
        {1, "Manufacturer=" + std::string(40000, 'x'),
         "Line 1: \"Manufacturer=\" is longer than the 32767 characters its field holds; the file gives \"" +
             std::string(40, 'x') + "...\""},
    };
    for (const Motivo& m : motivi) {
        DatiProgetto d;
        ErroreFile e;
        EXPECT_FALSE(LeggiProgetto(ConRiga(m.riga, m.testo), Inglese(), d, e)) << m.testo;
        EXPECT_EQ(e.Testo(test::Inglese()), m.errore);
    }
    // The forms the program shows its own numbers in read back: the small
    // and the large exponent form, a point at either end, and text up to
    // the field's length in characters (not bytes).
    std::string accentate;
    for (int i = 0; i < 20000; ++i)
        accentate += "\xc3\xa8";  // two bytes of UTF-8, one character
    for (const auto& [riga, testo] : std::vector<std::pair<int, std::string>>{
             {38, "Vas=800E-06"}, {35, "Cas=1.2345E+07"}, {10, "Spl=.5"}, {9, "Znom=8."},
             {1, "Manufacturer=" + std::string(32767, 'x')}, {2, "Brand=" + accentate}}) {
        DatiProgetto d;
        ErroreFile e;
        // The comment's degree sign made UTF-8 too, so that the file is UTF-8.
        const std::string byte = RigaSostituita(ConRiga(riga, testo), 7, "Comment=Paper cone");
        EXPECT_TRUE(LeggiProgetto(byte, Inglese(), d, e)) << testo.substr(0, 20) << ": " << e.Testo(test::Inglese());
    }
    // Huge numbers a field takes are saved as a file that opens again: the
    // displaced volume they would multiply to is written as none.
    DatiProgetto d;
    ErroreFile e;
    ASSERT_TRUE(LeggiProgetto(RigaSostituita(ConRiga(12, "Xmax=1E+300"), 25, "Sd=1E+300"), Inglese(), d, e))
        << e.Testo(test::Inglese());
    const std::string scritto = TestoProgetto(d, Inglese());
    EXPECT_NE(scritto.find("\r\nVd=0\r\n"), std::string::npos);
    DatiProgetto d2;
    EXPECT_TRUE(LeggiProgetto(scritto, Inglese(), d2, e)) << e.Testo(test::Inglese());
}

TEST(ProgettoCorpus, HugeLinesNulBytesAndHugeFilesAreBadFiles)
{
    const std::string buono = Fixture("progetto", "reflex_trapezio.pro");
    // A project's line holds a field's longest text in UTF-8, with its key.
    EXPECT_EQ(Rifiuto(std::string(140000, 'x'), "huge line").Testo(test::Inglese()),
              "Line 1: the line is longer than 131072 bytes: this is not a file of this kind");
    // The whole file is checked, also past the reader's last line.
    EXPECT_EQ(Rifiuto(buono + std::string(140000, '7') + "\r\n", "huge line at the end").riga, 91);
    EXPECT_EQ(Rifiuto(ConRiga(30, std::string("Qes=0.4\0" "1", 9)), "NUL").riga, 30);
    EXPECT_EQ(Rifiuto(std::string(DimensioneMassimaFile + 1, '\n'), "too large").Testo(test::Inglese()),
              "the file is larger than 8 MB: it is not a file of this kind");
    // A long value that fits is no error, and a longer one is cut on writing
    // so that the file still opens.
    DatiProgetto d;
    ErroreFile e;
    EXPECT_TRUE(LeggiProgetto(ConRiga(7, "Comment=" + std::string(60000, 'c')), Inglese(), d, e)) << e.Testo(test::Inglese());
    d = test::ProgettoReflex();
    d.txtcommento = std::string(70000, 'c');
    DatiProgetto letto;
    ASSERT_TRUE(LeggiProgetto(TestoProgetto(d, Inglese()), Inglese(), letto, e)) << e.Testo(test::Inglese());
    EXPECT_EQ(letto.txtcommento.size(), RigaMassima - 1 - std::string("Comment=").size());
}

TEST(ProgettoCorpus, ASeededMutationRunCrashesNothingAndLetsNothingUnsoundThrough)
{
    const std::vector<std::string> semi = {
        Fixture("progetto", "reflex_trapezio.pro"), Fixture("progetto", "reflex_italiano.pro"),
        Fixture("progetto", "chiusa_italiano.pro"), Fixture("progetto", "senza_cassa.pro")};
    int accettati = 0, rifiutati = 0;
    test::ProvaMutazioni(semi, 3000, 20240502u, [&](const std::string& s) {
        DatiProgetto d;
        d.txtmodello = "untouched";
        ErroreFile e;
        if (!LeggiProgetto(s, Inglese(), d, e)) {
            ++rifiutati;
            ASSERT_EQ(d.txtmodello, "untouched");
            ASSERT_GE(e.riga, 0);
            ASSERT_LE(e.riga, static_cast<int>(RigheDelTesto(s).size()) + 1);
            ASSERT_FALSE(e.motivo.Vuoto());
            return;
        }
        ++accettati;
        if (d.blocco != TipoBlocco::Nessuno) {
            ASSERT_TRUE(d.NumDriver >= 1 && d.NumDriver <= 4) << d.NumDriver;
            ASSERT_GT(Val(d.txtvas), 0);
            ASSERT_GT(Val(d.txtqts), 0);
        }
        if (d.blocco == TipoBlocco::Reflex) {
            ASSERT_TRUE(d.NumCondotti >= 1 && d.NumCondotti <= 6) << d.NumCondotti;
        }
        ASSERT_TRUE(d.SpessoreLegno >= 1 && d.SpessoreLegno <= 32767);
        // What is accepted is saved again as a file that reads back to the
        // same bytes.
        const std::string scritto = TestoProgetto(d, Inglese());
        DatiProgetto d2;
        ASSERT_TRUE(LeggiProgetto(scritto, Inglese(), d2, e)) << e.Testo(test::Inglese());
        ASSERT_EQ(TestoProgetto(d2, Inglese()), scritto);
    });
    // Both roads were taken many times.
    EXPECT_GT(accettati, 300);
    EXPECT_GT(rifiutati, 2000);
}

}  // namespace
}  // namespace bw
