// The project sheet printed from the design sheet's File > Print Project,
// recorded page by page: the name asked first, the header, the graph block,
// the headings with their rules, the rows of each variant (closed or
// vented, round or rectangular port, prismatic or trapezoidal box), the
// cuts, and the Tab columns (texts measured at 67 twips a character unless
// a test gives the real font's widths).
#include <QTemporaryDir>
#include <map>
#include <set>

#include "printing/DataStampa.h"
#include "printing/StampaProgetto.h"
#include "tests/printing/Banco.h"

namespace bw {
namespace {

using test::Disegno;
using test::DocumentoRegistrato;

// Tab column c with 67-twip columns.
constexpr int Tab(int c) { return (c - 1) * 67; }
// Where an item goes after a text starting at x: its column, or one blank
// (67 twips) after the text when the text reaches that far.
std::string Dopo(int x, const std::string& testo, int c)
{
    int caratteri = 0;
    for (unsigned char ch : testo)
        caratteri += (ch & 0xC0) != 0x80;
    return std::to_string(std::max(Tab(c), x + 67 * caratteri + 67));
}

struct Foglio : ::testing::Test {
    test::Banco b;
    test::StampaFinta& stampa = b.fx.stampa;

    // Print Project answered with `nome`, one copy.
    const DocumentoRegistrato& stampaFoglio(std::optional<std::string> nome = std::string("Garage sub"))
    {
        b.fx.msg.expectInput("Enter a project name", "Project Name", nome);
        stampa.expectDialog(1);
        b.StampaDalFoglio();
        EXPECT_EQ(stampa.documenti.size(), 1u);
        return stampa.documenti.back();
    }
};

// The texts of a line, left to right, as "text@x".
std::vector<std::string> Voci(const DocumentoRegistrato& d, int y, int daX = 0, int aX = 20000)
{
    std::vector<std::string> out;
    for (const Disegno& t : test::Riga(d, y))
        if (t.x >= daX && t.x < aX)
            out.push_back(t.testo + "@" + std::to_string(t.x));
    return out;
}
using V = std::vector<std::string>;

TEST_F(Foglio, VentedRoundPrismaticPage)
{
    b.Progetta("ref");
    const DocumentoRegistrato& d = stampaFoglio();
    EXPECT_TRUE(d.finito);
    EXPECT_TRUE(d.formato.portrait);
    EXPECT_EQ(std::tie(d.formato.width, d.formato.height), std::make_tuple(11300, 13104));

    // Header, title, graph block.
    EXPECT_EQ(d.disegni[0].testo, "Loudspeaker Project Type: Vented Box.- Name: Garage sub.- Date Added: " +
                                      TestoData(QDate(2026, 12, 12)));
    EXPECT_EQ(std::tie(d.disegni[0].x, d.disegni[0].y), std::make_tuple(3400, 350));
    EXPECT_EQ(Voci(d, 780), V{"Transfer Function@3670"});
    const auto grafici = d.di(Disegno::Grafico);
    ASSERT_EQ(grafici.size(), 1u);
    EXPECT_EQ(grafici[0].immagine, &b.p.finestre.Picture("frmgrafcassa", "pctgraf"));
    EXPECT_EQ(std::tie(grafici[0].x, grafici[0].y, grafici[0].w, grafici[0].h),
              std::make_tuple(900, 1000, 7372, 4536));
    const auto riquadri = d.di(Disegno::Riquadro);
    ASSERT_EQ(riquadri.size(), 2u);
    EXPECT_EQ(std::tie(riquadri[0].x, riquadri[0].y, riquadri[0].x2, riquadri[0].y2),
              std::make_tuple(900, 1000, 8272, 5536));
    EXPECT_EQ(std::tie(riquadri[1].x, riquadri[1].y, riquadri[1].x2, riquadri[1].y2),
              std::make_tuple(8442, 1000, 11300, 5536));
    EXPECT_EQ(Voci(d, 5580), (V{"10@800", "20@1625", "30@2120", "40@2460", "50@2730", "100@3510",
                                "200@4330", "300@4810", "1k@6280", "2k@7110", "3k@7600", "4k@7940",
                                "5k@8180"}));
    EXPECT_EQ(Voci(d, 5800), V{"Frequency Hz@4047"});
    EXPECT_EQ(Voci(d, 2750, 0, 400), V{"dB@100"});

    // The three drawings, from the sheet's own pictures.
    const auto figure = d.di(Disegno::Figura);
    ASSERT_EQ(figure.size(), 3u);
    EXPECT_EQ(figure[0].testo, ":/pictures/trasduttore_en.svg");
    EXPECT_EQ(std::tie(figure[0].x, figure[0].y, figure[0].w, figure[0].h),
              std::make_tuple(8442, 1000, 2858, 4536));
    EXPECT_EQ(figure[1].testo, ":/pictures/cassa_prismatica.svg");
    EXPECT_EQ(std::tie(figure[1].x, figure[1].y, figure[1].w, figure[1].h),
              std::make_tuple(200, 6600, 2100, 2800));
    EXPECT_EQ(figure[2].testo, ":/pictures/condotto_tondo.svg");
    EXPECT_EQ(std::tie(figure[2].x, figure[2].y, figure[2].w, figure[2].h),
              std::make_tuple(5840, 6600, 615, 615));
    EXPECT_EQ(Voci(d, 7164), V{"Port Section Shape@5862"});

    // Inner box rows: label at 2697, value at Tab(55), unit at Tab(69).
    const std::string l = b.campo("txtl").substr(0, 8), h = b.campo("txth").substr(0, 8);
    EXPECT_EQ(Voci(d, 6860, 0, 5500), (V{"Shape@2697", "Prismatic@" + std::to_string(Tab(55))}));
    EXPECT_EQ(Voci(d, 7085, 0, 5500), (V{"Ratios@2697", "1.62  1  0.62@" + std::to_string(Tab(55))}));
    EXPECT_EQ(Voci(d, 7312, 0, 5500),
              (V{"Width W@2697", l + "@" + std::to_string(Tab(55)), "Cm@" + std::to_string(Tab(69))}));
    EXPECT_EQ(Voci(d, 7539, 0, 5500),
              (V{"Height H@2697", h + "@" + std::to_string(Tab(55)), "Cm@" + std::to_string(Tab(69))}));
    EXPECT_EQ(Voci(d, 7993, 0, 5500).front(), "Box Volume@2697");
    EXPECT_EQ(Voci(d, 7993, 0, 5500).back(), "l@" + std::to_string(Tab(69)));
    EXPECT_EQ(d.testo("Rear Side RD"), nullptr);
    EXPECT_EQ(d.testo("Tilt Degrees"), nullptr);

    // Port rows at 8600: a round port, no side b.
    // "Ports Num." runs past column 139 (8600 + 10 x 67 = 9270 > 9246).
    EXPECT_EQ(Voci(d, 6635, 5700), (V{"Ports Num.@8600", "1@9337"}));
    EXPECT_EQ(Voci(d, 7535, 5700).front(), "Internal diameter@8600");
    EXPECT_EQ(Voci(d, 7535, 5700).back().substr(0, 3), "Cm@");
    EXPECT_EQ(d.testo("Side A"), nullptr);
    EXPECT_EQ(d.testo("Side B"), nullptr);

    // The specifications of the design, left column then right.
    const std::string fb = b.campo("txtfb").substr(0, 6);
    const std::string xfb = Dopo(8592, "Box frequency", 138);
    EXPECT_EQ(Voci(d, 8443), (V{"Transducers Num.@5862", "1@" + Dopo(5862, "Transducers Num.", 105),
                                "Box frequency@8592", fb + "@" + xfb,
                                "Hz@" + Dopo(std::stoi(xfb), fb, 150)}));
    const std::string vb = b.campo("txtvolnetto").substr(0, 6);
    const std::string xvb = Dopo(5862, "Net box volume", 105);
    EXPECT_EQ(Voci(d, 8668, 0, 8500),
              (V{"Net box volume@5862", vb + "@" + xvb, "l@" + Dopo(std::stoi(xvb), vb, 115)}));
    EXPECT_EQ(Voci(d, 8668, 8500).front(), "Resonance freq.@8592");
}

TEST_F(Foglio, HeadingsAndTheirRules)
{
    b.Progetta("ref");
    const DocumentoRegistrato& d = stampaFoglio();
    // Each heading: its line, its black block, its title, then its rules.
    const struct {
        const char* titolo;
        int x0, xr, Y, Yf, ya, yb;
        std::vector<std::pair<int, int>> segmenti;
        int righe;
    } intestazioni[] = {
        {"INNER BOX DIMENSIONS", 100, 5500, 6200, 6480, 6827, 8643, {{2659, 5274}}, 9},
        {"PORT VENT DIMENSIONS", 5700, 11300, 6200, 6480, 6600, 7735, {{8542, 11050}}, 6},
        {"SPECIFICATIONS", 5700, 11300, 7962, 8242, 8416, 9324, {{5840, 8342}, {8542, 11050}}, 5},
        {"THIELE-SMALL PARAMETERS", 100, 5500, 9980, 10305, 10380, 13104, {{262, 2459}, {2659, 5274}}, 13},
        {"TRANSDUCER DIMENSIONS", 5700, 11300, 9980, 10260, 10380, 11515, {{5840, 8342}, {8542, 11050}}, 6},
        {"TRANSDUCER SPECIFICATIONS", 5700, 11300, 11742, 12022, 12196, 13104,
         {{5840, 8342}, {8542, 11050}}, 5},
    };
    std::size_t i = 0;
    int linee = 0, pieni = 0;
    for (const auto& t : intestazioni) {
        // Find the heading's line in drawing order.
        while (i < d.disegni.size() &&
               !(d.disegni[i].tipo == Disegno::Linea && d.disegni[i].x == t.x0 && d.disegni[i].y == t.Y))
            ++i;
        ASSERT_LT(i + 2, d.disegni.size()) << t.titolo;
        EXPECT_EQ(d.disegni[i].x2, t.xr);
        const Disegno& blocco = d.disegni[i + 1];
        EXPECT_EQ(blocco.tipo, Disegno::Pieno) << t.titolo;
        EXPECT_EQ(std::tie(blocco.x, blocco.y, blocco.x2, blocco.y2), std::make_tuple(t.x0, t.Y, t.x0 + 112, t.Yf));
        EXPECT_EQ(d.disegni[i + 2].testo, t.titolo);
        EXPECT_EQ(std::tie(d.disegni[i + 2].x, d.disegni[i + 2].y), std::make_tuple(t.x0 + 162, t.Y + 100));
        int n = 0;
        for (int y = t.ya; y <= t.yb; y += 227, ++n)
            for (std::size_t s = 0; s < t.segmenti.size(); ++s) {
                const Disegno& r = d.disegni[i + 3 + n * t.segmenti.size() + s];
                EXPECT_EQ(r.tipo, Disegno::Linea);
                EXPECT_EQ(std::tie(r.x, r.y, r.x2, r.y2),
                          std::make_tuple(t.segmenti[s].first, y, t.segmenti[s].second, y))
                    << t.titolo << " rule " << n;
            }
        EXPECT_EQ(n, t.righe) << t.titolo;
        linee += 1 + n * int(t.segmenti.size());
        ++pieni;
        i += 3;
    }
    EXPECT_EQ(int(d.di(Disegno::Linea).size()), linee);
    EXPECT_EQ(int(d.di(Disegno::Pieno).size()), pieni);
}

TEST_F(Foglio, ClosedBoxHasNoPortPart)
{
    b.Progetta("chi");
    const DocumentoRegistrato& d = stampaFoglio();
    EXPECT_EQ(d.disegni[0].testo.rfind("Loudspeaker Project Type: Closed Box.- Name: Garage sub.- Date Added: ", 0), 0u);
    EXPECT_EQ(d.testo("PORT VENT DIMENSIONS"), nullptr);
    EXPECT_EQ(d.testo("Port Section Shape"), nullptr);
    for (const char* riga : {"Ports Num.", "Ports length", "Sect. area 1 port", "Total area section",
                             "Internal diameter", "Side A", "Side B"})
        EXPECT_EQ(d.testo(riga), nullptr) << riga;
    const auto figure = d.di(Disegno::Figura);
    ASSERT_EQ(figure.size(), 2u);  // transducer and box only
    EXPECT_EQ(figure[1].testo, ":/pictures/cassa_prismatica.svg");
    for (const auto& l : d.di(Disegno::Linea))
        EXPECT_FALSE(l.x == 8542 && l.y < 7800) << "a port rule at " << l.y;
    // The specifications are all there, the tuning rows included.
    for (const char* riga : {"SPECIFICATIONS", "Transducers Num.", "Net box volume", "Transducers volume",
                             "Occupied volume", "Box frequency", "Resonance freq."})
        EXPECT_NE(d.testo(riga), nullptr) << riga;
}

TEST_F(Foglio, RectangularPortAndTrapezoidalBox)
{
    b.Progetta("ref");
    b.Rettangolo("10.2", "4.75");
    b.Trapezio("24.5", "15");
    const DocumentoRegistrato& d = stampaFoglio();
    EXPECT_EQ(Voci(d, 7535, 5700),
              (V{"Side A@8600", "10.2@" + std::to_string(Tab(139)), "Cm@" + std::to_string(Tab(150))}));
    EXPECT_EQ(Voci(d, 7760, 5700),
              (V{"Side B@8600", "4.75@" + std::to_string(Tab(139)), "Cm@" + std::to_string(Tab(150))}));
    EXPECT_EQ(d.testo("Internal diameter"), nullptr);

    EXPECT_EQ(Voci(d, 6860, 0, 5500), (V{"Shape@2697", "Trapezoidal@" + std::to_string(Tab(55))}));
    EXPECT_EQ(Voci(d, 7993, 0, 5500),
              (V{"Rear Side RD@2697", "24.5@" + std::to_string(Tab(55)), "Cm@" + std::to_string(Tab(69))}));
    EXPECT_EQ(Voci(d, 8220, 0, 5500),
              (V{"Tilt Degrees@2697", "15@" + std::to_string(Tab(55)), "°@" + std::to_string(Tab(69))}));
    EXPECT_EQ(Voci(d, 8447, 0, 5500).front(), "Box Volume@2697");
    const auto figure = d.di(Disegno::Figura);
    ASSERT_EQ(figure.size(), 3u);
    EXPECT_EQ(figure[1].testo, ":/pictures/cassa_trapezoidale.svg");
    EXPECT_EQ(figure[2].testo, ":/pictures/condotto_rettangolare.svg");
}

// The port's rows and picture are those of the shape the sheet shows, as
// Save picks its side-b line, whether or not side b is visible at the time:
// a rectangle whose side b is hidden still prints both sides, and a round
// port with a side b visible and filled prints its diameter only.
TEST_F(Foglio, ThePortRowsFollowTheShapeShownNotSideBsVisibility)
{
    struct Caso {
        bool rettangolo;
        bool latoBVisibile;
        const char* figura;
    };
    const Caso casi[] = {{true, false, ":/pictures/condotto_rettangolare.svg"},
                         {false, true, ":/pictures/condotto_tondo.svg"}};
    b.Progetta("ref");
    b.Rettangolo("10.2", "4.75");
    Frmthsm& f = b.foglio();
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.rettangolo ? "rectangular" : "round");
        f.SetVisible("imgforma(0)", !c.rettangolo);
        f.SetVisible("imgforma(1)", c.rettangolo);
        f.SetVisible("txtb", c.latoBVisibile);
        const std::size_t prima = stampa.documenti.size();
        b.fx.msg.expectInput("Enter a project name", "Project Name", std::string("Garage sub"));
        stampa.expectDialog(1);
        b.StampaDalFoglio();
        ASSERT_EQ(stampa.documenti.size(), prima + 1);
        const DocumentoRegistrato& d = stampa.documenti.back();
        if (c.rettangolo) {
            EXPECT_EQ(Voci(d, 7535, 5700).front(), "Side A@8600");
            EXPECT_EQ(Voci(d, 7760, 5700).front(), "Side B@8600");
            EXPECT_EQ(d.testo("Internal diameter"), nullptr);
        } else {
            EXPECT_EQ(Voci(d, 7535, 5700).front(), "Internal diameter@8600");
            EXPECT_EQ(d.testo("Side A"), nullptr);
            EXPECT_EQ(d.testo("Side B"), nullptr);
        }
        const auto figure = d.di(Disegno::Figura);
        ASSERT_EQ(figure.size(), 3u);
        EXPECT_EQ(figure[2].testo, c.figura);
    }
}

TEST_F(Foglio, CutsAndEmptyFieldsAsTheTablesSay)
{
    b.Progetta("ref");
    Frmthsm& f = b.foglio();
    f.SetText("txtlungmis", "Troppo corto");
    f.SetText("txtrendimento", "12.3456");
    f.SetText("txtcas", "0.000000364612");   // 14 characters: the first 11 print
    f.SetText("txtl", "123.456789");          // cut to 8
    f.SetText("txtfb", "34.69123");           // cut to 6
    f.SetText("txtbl", "");                   // empty: label and unit all the same
    f.SetText("txtforo", "282.12345");        // whole
    const DocumentoRegistrato& d = stampaFoglio();
    EXPECT_EQ(Voci(d, 6860, 5700),
              (V{"Ports length@8600", "Troppo@" + Dopo(8600, "Ports length", 139),
                 "Cm@" + Dopo(std::stoi(Dopo(8600, "Ports length", 139)), "Troppo", 150)}));
    EXPECT_EQ(Voci(d, 12680, 8500),
              (V{"Efficiency@8580", "12.34@" + std::to_string(Tab(142)), "%@" + std::to_string(Tab(152))}));
    EXPECT_EQ(Voci(d, 12453, 2600, 5500),
              (V{"Cas@2697", "0.000000364@" + std::to_string(Tab(47)), "m^5/N@" + std::to_string(Tab(63))}));
    EXPECT_EQ(Voci(d, 7312, 0, 5500)[1], "123.4567@" + std::to_string(Tab(55)));
    EXPECT_EQ(Voci(d, 8443, 8500)[1], "34.691@" + Dopo(8592, "Box frequency", 138));
    EXPECT_EQ(Voci(d, 10410 + 7 * 227, 0, 2600), (V{"Bl@300", "Wb/m@" + std::to_string(Tab(29))}));
    // "Baffle Cutout Diam." runs past column 105: its value follows one
    // blank after it on the same line, the unit at its own column.
    const int fine = 5878 + 19 * 67;
    EXPECT_EQ(Voci(d, 10410, 5700, 8500),
              (V{"Baffle Cutout Diam.@5878", "282.12345@" + std::to_string(fine + 67),
                 "mm@" + std::to_string(fine + 67 + 9 * 67 + 67)}));
}

TEST_F(Foglio, LowerTableRowByRow)
{
    b.Progetta("ref");
    const DocumentoRegistrato& d = stampaFoglio();
    const char* ts1[] = {"Zmax", "Zmin", "Fs", "Fl", "Fh", "Bw", "Rvc", "Bl", "Vas", "D", "Sd", "Le"};
    const char* ts2[] = {"Qms", "Qes", "Qts", "Lces", "Cmes", "Res", "Cms", "Mms", "Rms", "Cas", "Mas", "Ras"};
    const char* campi1[] = {"txtzmax", "txtzmin", "txtfs", "txtfl", "txtfh", "txtbw",
                            "txtrvc", "txtbl", "txtvas", "txtd", "txtsd", "txtle"};
    const char* unita1[] = {"Ohm", "Ohm", "Hz", "Hz", "Hz", "Hz", "Ohm", "Wb/m", "m³", "mm", "m²", "mH"};
    for (int j = 0; j < 12; ++j) {
        const int y = 10410 + 227 * j;
        EXPECT_EQ(Voci(d, y, 0, 2600), (V{std::string(ts1[j]) + "@300",
                                          b.campo(campi1[j]) + "@" + std::to_string(Tab(13)),
                                          std::string(unita1[j]) + "@" + std::to_string(Tab(29))}))
            << j;
        EXPECT_EQ(Voci(d, y, 2600, 5500).front(), std::string(ts2[j]) + "@2697");
        // Rows 4 to 7 have the Thiele-Small columns only.
        const bool destra = j < 4 || j > 7;
        EXPECT_EQ(!Voci(d, y, 5700).empty(), destra) << j;
    }
    // Qms, Qes and Qts have no unit; Cmes is in microfarad.
    EXPECT_EQ(Voci(d, 10410, 2600, 5500).size(), 2u);
    EXPECT_EQ(Voci(d, 10410 + 4 * 227, 2600, 5500).back(), "µF@" + std::to_string(Tab(63)));
    // The right half: row 3 ends with the transducer's volume in litres at
    // column 153, row 11 with the voice coils and nothing on the right.
    EXPECT_EQ(Voci(d, 10410 + 3 * 227, 8500).back(), "l@" + std::to_string(Tab(153)));
    EXPECT_EQ(Voci(d, 12907, 8500).size(), 0u);
    EXPECT_EQ(Voci(d, 12907, 5700).front(), "Number Voice Coils@5878");
    // After the last heading, each row is printed left to right, row after row.
    std::vector<std::pair<int, int>> ordine;
    bool dopo = false;
    for (const Disegno& t : d.testi()) {
        if (dopo)
            ordine.emplace_back(t.y, t.x);
        dopo = dopo || t.testo == "TRANSDUCER SPECIFICATIONS";
    }
    EXPECT_TRUE(std::is_sorted(ordine.begin(), ordine.end()));
}

TEST_F(Foglio, TheNameBoxEmptyOrCancelledGivesUnknown)
{
    b.Progetta("ref");
    for (std::optional<std::string> risposta : {std::optional<std::string>(""), std::optional<std::string>()}) {
        stampa.documenti.clear();
        const DocumentoRegistrato& d = stampaFoglio(risposta);
        EXPECT_NE(d.disegni[0].testo.find(".- Name: Unknown.- Date Added: "), std::string::npos);
    }
    // Typed as it is, blanks and all.
    stampa.documenti.clear();
    const DocumentoRegistrato& d = stampaFoglio(std::string("  Sub #2 "));
    EXPECT_NE(d.disegni[0].testo.find(".- Name:   Sub #2 .- Date Added: "), std::string::npos);
}

TEST_F(Foglio, CopiesCarryTheSameNameAndCancelPrintsNothing)
{
    b.Progetta("ref");
    b.fx.msg.expectInput("Enter a project name", "Project Name", std::string("Sub"));
    stampa.expectDialog(3);
    b.StampaDalFoglio();
    ASSERT_EQ(stampa.documenti.size(), 3u);
    for (const auto& d : stampa.documenti) {
        EXPECT_TRUE(d.finito);
        EXPECT_NE(d.disegni[0].testo.find(".- Name: Sub.- "), std::string::npos);
        EXPECT_EQ(d.disegni.size(), stampa.documenti[0].disegni.size());
    }
    stampa.documenti.clear();
    b.fx.msg.expectInput("Enter a project name", "Project Name", std::string("Sub"));
    stampa.expectDialog(std::nullopt);
    b.StampaDalFoglio();
    EXPECT_TRUE(stampa.documenti.empty());
}

TEST_F(Foglio, GraphLabelsStandTwoHundredTwipsLower)
{
    b.Progetta("ref");
    b.s.OffsetGrafico = 130;  // k 1, n 346
    const DocumentoRegistrato& d = stampaFoglio();
    std::vector<Disegno> etichette;
    for (const Disegno& t : d.testi())
        if (t.x == 500)
            etichette.push_back(t);
    ASSERT_EQ(etichette.size(), 13u);
    for (int j = 0; j < 13; ++j) {
        EXPECT_EQ(etichette[j].testo, std::to_string(10 * (j + 1) - 40));
        EXPECT_EQ(etichette[j].y, 5144 - 346 * j);
    }
}

TEST_F(Foglio, TheClosedGraphWindowIsOpenedForItsPicture)
{
    b.Progetta("ref");
    b.p.finestre.Unload("frmgrafcassa");
    test::flush();
    ASSERT_FALSE(b.p.windows.isLoaded("frmgrafcassa"));
    const DocumentoRegistrato& d = stampaFoglio();
    EXPECT_TRUE(b.p.windows.isLoaded("frmgrafcassa"));
    const auto grafici = d.di(Disegno::Grafico);
    ASSERT_EQ(grafici.size(), 1u);
    EXPECT_EQ(grafici[0].immagine, &b.p.finestre.Picture("frmgrafcassa", "pctgraf"));
    EXPECT_FALSE(grafici[0].immagine->segmenti().empty());
}

TEST_F(Foglio, NothingIsWrittenBack)
{
    b.Progetta("ref");
    std::map<std::string, std::string> prima;
    for (const auto& [nome, testo] : test::CampiWoofer())
        prima[nome] = b.campo(nome);
    for (const char* n : {"txtvolnetto", "txtfb", "txtlungmis", "cmbDoa", "txtl"})
        prima[n] = b.campo(n);
    b.s.Modificato = false;
    const std::string tipo = b.s.TipoCassa;
    stampaFoglio();
    for (const auto& [nome, testo] : prima)
        EXPECT_EQ(b.campo(nome.c_str()), testo) << nome;
    EXPECT_FALSE(b.s.Modificato);
    EXPECT_EQ(b.s.TipoCassa, tipo);
}

TEST(FoglioItaliano, ItalianLabelsAndLiteralsThePortsByTheDesignsBox)
{
    test::Banco b(Language::Italian);
    b.Progetta("ref");
    EXPECT_EQ(b.s.TipoCassa, "Box Reflex");
    b.fx.msg.expectInput("Inserire se si desidera, il nome del nuovo progetto", "Nome Progetto", std::nullopt);
    b.fx.stampa.expectDialog(1);
    b.StampaDalFoglio();
    const DocumentoRegistrato& d = b.fx.stampa.documenti.at(0);
    EXPECT_EQ(d.disegni[0].testo,
              "Progetto Diffusore in Box Reflex.- Nome: Senza nome.- Data Creazione: " + TestoData(QDate(2026, 12, 12)));
    for (const char* t : {"Funzione di trasferimento", "Frequenza Hz", "DIMENSIONI INTERNE BOX",
                          "DIMENSIONI CONDOTTO/I", "DATI PROGETTO", "PARAMETRI THIELE-SMALL",
                          "DIMENSIONI TRASDUTTORE", "GENERALE TRASDUTTORE", "Forma sezione condotto/i",
                          "Larghezza L", "Diametro interno", "Frequenza box", "Diam. foro", "Rendimento",
                          // the literals, the same in every language
                          "Zmax", "Ras", "Xmax", "dB", "Ohm", "N/m^5 x s", "5k", "Cm", "Cm²"})
        EXPECT_NE(d.testo(t), nullptr) << t;
    const auto figure = d.di(Disegno::Figura);
    ASSERT_FALSE(figure.empty());
    EXPECT_EQ(figure[0].testo, ":/pictures/trasduttore_it.svg");

    // What is printed goes by the design's box, not by the name in the
    // title: a closed design under a vented box's name prints no ports.
    b.s.CassaProgettata = TipoBlocco::Chiusa;
    b.fx.stampa.documenti.clear();
    b.fx.msg.expectInput("Inserire se si desidera, il nome del nuovo progetto", "Nome Progetto", std::string("x"));
    b.fx.stampa.expectDialog(1);
    b.StampaDalFoglio();
    EXPECT_EQ(b.fx.stampa.documenti.at(0).testo("DIMENSIONI CONDOTTO/I"), nullptr);
}

// With the real printer font every item of a row stays clear of the item
// before it and inside its table's rules, in both languages: no value runs
// into its label, its unit or the next table.
void NessunaSovrapposizione(Language lingua)
{
    QTemporaryDir dir;
    QtPrint qt(lingua);
    qt.printToFile(dir.filePath("misura.pdf"), 1);
    ASSERT_TRUE(qt.dialog());
    std::unique_ptr<PrintDocument> vero = qt.begin({11300, 13104, true});
    ASSERT_NEAR(vero->columnWidth(), PrintColumnWidth, 0.5);

    test::Banco b(lingua);
    b.fx.stampa.larghezzaCarattere = vero->columnWidth();
    b.fx.stampa.misura = [&](const std::string& t) { return vero->textWidth(t); };
    b.Progetta("ref");
    b.Rettangolo("10.2", "4.75");
    b.Trapezio("24.5", "15");
    b.fx.msg.expectInput(b.p.str(460), b.p.str(475), std::string("Garage sub"));
    b.fx.stampa.expectDialog(1);
    b.StampaDalFoglio();
    const DocumentoRegistrato& d = b.fx.stampa.documenti.at(0);
    const double spazio = vero->textWidth(" ");

    // The right end of each table's rules, by where a row's label starts.
    auto limite = [](int x) {
        if (x < 2600)
            return 2459;
        if (x < 5700)
            return 5274;
        if (x < 8500)
            return 8342;
        return 11050;
    };
    // Where the rows' labels start.
    const std::set<int> etichette = {300, 2697, 5862, 5878, 8580, 8592, 8600};
    int righe = 0;
    for (int y = 6635; y <= 12907; ++y) {
        const auto riga = test::Riga(d, y);
        if (riga.empty())
            continue;
        ++righe;
        int etichetta = 0;
        for (std::size_t i = 0; i < riga.size(); ++i) {
            if (etichette.count(riga[i].x))
                etichetta = riga[i].x;
            const double fine = riga[i].x + vero->textWidth(riga[i].testo);
            if (i + 1 < riga.size()) {
                EXPECT_LE(fine + spazio, riga[i + 1].x + 1)
                    << "y " << y << ": \"" << riga[i].testo << "\" runs into \"" << riga[i + 1].testo << "\"";
            }
            EXPECT_LE(fine, limite(etichetta)) << "y " << y << ": \"" << riga[i].testo << "\"";
        }
    }
    EXPECT_GT(righe, 30);
}

TEST(FoglioCaratteri, RealFontEnglish) { NessunaSovrapposizione(Language::English); }
TEST(FoglioCaratteri, RealFontItalian) { NessunaSovrapposizione(Language::Italian); }

}  // namespace
}  // namespace bw
