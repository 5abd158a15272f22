#include "printing/StampaProgetto.h"

#include <cmath>
#include <initializer_list>

#include "model/box/Condotto.h"
#include "model/state/NomiFinestre.h"
#include "model/print/TestiStampa.h"
#include "platform/Controls.h"
#include "platform/Program.h"
#include "printing/DataStampa.h"
#include "printing/LavoroStampa.h"

namespace bw {

namespace {

// --- The page's layout, twips -----------------------------------------------

// What the page covers: the transducer's frame reaches 11300 across, the
// lower table's rules 13104 down.
constexpr PageFormat FormatoFoglio{11300, 13104, true};

// The box-response graph and the transducer drawing, side by side.
constexpr int XGrafico = 900, YGrafico = 1000, LarghezzaGrafico = 7372, AltezzaGrafico = 4536;
constexpr int XTrasduttore = 8442, LarghezzaTrasduttore = 2858;

struct FrequencyLabel {
    const char* testo;
    int x;
};
constexpr FrequencyLabel Frequenze[] = {
    {"10", 800},   {"20", 1625},  {"30", 2120}, {"40", 2460}, {"50", 2730},
    {"100", 3510}, {"200", 4330}, {"300", 4810}, {"1k", 6280}, {"2k", 7110},
    {"3k", 7600},  {"4k", 7940},  {"5k", 8180},
};

// A table's heading: a line across, a black block, the title, then the
// row rules from ya to yb every 227 twips over each segment.
struct Segmento {
    int da, a;
};
struct Intestazione {
    int titolo;  // string id
    int x0, xr, Y, Yf, ya, yb;
    std::initializer_list<Segmento> segmenti;
};
constexpr int PassoRighe = 227;

const Intestazione DimensioniInterne{463, 100, 5500, 6200, 6480, 6827, 8643, {{2659, 5274}}};
const Intestazione DimensioniCondotti{464, 5700, 11300, 6200, 6480, 6600, 7735, {{8542, 11050}}};
const Intestazione SpecificheProgetto{465, 5700, 11300, 7962, 8242, 8416, 9324, {{5840, 8342}, {8542, 11050}}};
const Intestazione ParametriTs{499, 100, 5500, 9980, 10305, 10380, 13104, {{262, 2459}, {2659, 5274}}};
const Intestazione DimensioniTrasduttore{500, 5700, 11300, 9980, 10260, 10380, 11515,
                                         {{5840, 8342}, {8542, 11050}}};
const Intestazione SpecificheTrasduttore{501, 5700, 11300, 11742, 12022, 12196, 13104,
                                         {{5840, 8342}, {8542, 11050}}};

// A row: label (a string id, or a literal the same in every language),
// the field whose text is the value (cut to `taglio` characters, 0: whole),
// its Tab columns (0: none) and its unit.
struct Riga {
    int x, y;
    int id;
    const char* letterale;
    const char* campo;
    int taglio;
    int c1, c2;
    const char* unita;
};

// Inner box dimensions: the rows of every box, then those of a trapezoidal
// or of a prismatic box.
constexpr int XInterne = 2697, C1Interne = 55, C2Interne = 69;
constexpr Riga RigheInterne[] = {
    {XInterne, 6860, 477, nullptr, "cmbforma", 0, C1Interne, 0, ""},
    {XInterne, 7085, 478, nullptr, "cmbrappo", 0, C1Interne, 0, ""},
    {XInterne, 7312, 479, nullptr, "txtl", 8, C1Interne, C2Interne, "Cm"},
    {XInterne, 7539, 480, nullptr, "txth", 8, C1Interne, C2Interne, "Cm"},
    {XInterne, 7766, 481, nullptr, "txtp", 8, C1Interne, C2Interne, "Cm"},
};
constexpr Riga RigheTrapezio[] = {
    {XInterne, 7993, 482, nullptr, "txtld", 8, C1Interne, C2Interne, "Cm"},
    {XInterne, 8220, 483, nullptr, "cmbgradi", 8, C1Interne, C2Interne, "°"},
    {XInterne, 8447, 484, nullptr, "txtboxvolume", 8, C1Interne, C2Interne, "l"},
};
constexpr Riga RigheParallelepipedo[] = {
    {XInterne, 7993, 484, nullptr, "txtboxvolume", 8, C1Interne, C2Interne, "l"},
};

// Port dimensions (vented box): every port, then a round or a rectangular one.
constexpr int XCondotti = 8600, C1Condotti = 139, C2Condotti = 150;
constexpr Riga RigheCondotti[] = {
    {XCondotti, 6635, 486, nullptr, "cmbnumcond", 0, C1Condotti, 0, ""},
    {XCondotti, 6860, 487, nullptr, "txtlungmis", 6, C1Condotti, C2Condotti, "Cm"},
    {XCondotti, 7085, 488, nullptr, "txtareasez", 6, C1Condotti, C2Condotti, "Cm²"},
    {XCondotti, 7310, 489, nullptr, "txtseztot", 6, C1Condotti, C2Condotti, "Cm²"},
};
constexpr Riga RigheTondo[] = {
    {XCondotti, 7535, 490, nullptr, "cmbDoa", 8, C1Condotti, C2Condotti, "Cm"},
};
constexpr Riga RigheRettangolo[] = {
    {XCondotti, 7535, 491, nullptr, "cmbDoa", 8, C1Condotti, C2Condotti, "Cm"},
    {XCondotti, 7760, 492, nullptr, "txtb", 8, C1Condotti, C2Condotti, "Cm"},
};

// Specifications of the design.
constexpr Riga RigheDati[] = {
    {5862, 8443, 493, nullptr, "cmbnumdriver", 0, 105, 0, ""},
    {5862, 8668, 494, nullptr, "txtvolnetto", 6, 105, 115, "l"},
    {5862, 8893, 495, nullptr, "txtvoloccu", 6, 105, 115, "l"},
    {5862, 9118, 496, nullptr, "txtingombro", 6, 105, 115, "l"},
    {8592, 8443, 497, nullptr, "txtfb", 6, 138, 150, "Hz"},
    {8592, 8668, 498, nullptr, "txtfreriso", 6, 138, 150, "Hz"},
};

// The lower table: twelve rows from y 10410, 227 apart; in each row the
// columns from left to right. Thiele-Small values are cut to 11.
constexpr int YTabella = 10410;
struct Cella {
    int j;  // row
    Riga riga;
};
constexpr int XTs1 = 300, XTs2 = 2697, XTd = 5878, XTs = 8580;
// Thiele-Small columns 1 and 2 (literal labels), and the transducer's
// columns 3 and 4.
constexpr Cella TS1(int j, const char* lbl, const char* campo, const char* unita)
{
    return {j, {XTs1, 0, 0, lbl, campo, 11, 13, 29, unita}};
}
constexpr Cella TS2(int j, const char* lbl, const char* campo, const char* unita)
{
    return {j, {XTs2, 0, 0, lbl, campo, 11, 47, 63, unita}};
}
constexpr Cella TR(int j, int x, int id, const char* lbl, const char* campo, int taglio, int c1,
                   int c2, const char* unita)
{
    return {j, {x, 0, id, lbl, campo, taglio, c1, c2, unita}};
}
constexpr Cella TabellaInferiore[] = {
    TS1(0, "Zmax", "txtzmax", "Ohm"), TS2(0, "Qms", "txtqmesin", ""),
    TR(0, XTd, 392, nullptr, "txtforo", 0, 105, 113, "mm"),
    TR(0, XTs, 396, nullptr, "txtesterno", 0, 142, 150, "mm"),
    TS1(1, "Zmin", "txtzmin", "Ohm"), TS2(1, "Qes", "txtqes", ""),
    TR(1, XTd, 393, nullptr, "txtprof", 0, 105, 113, "mm"),
    TR(1, XTs, 397, nullptr, "txtspesbordo", 0, 142, 150, "mm"),
    TS1(2, "Fs", "txtfs", "Hz"), TS2(2, "Qts", "txtqts", ""),
    TR(2, XTd, 394, nullptr, "txtlagmagne", 0, 105, 113, "mm"),
    TR(2, XTs, 395, nullptr, "txtprofmag", 0, 142, 150, "mm"),
    TS1(3, "Fl", "txtfl", "Hz"), TS2(3, "Lces", "txtlces", "mH"),
    TR(3, XTd, 398, nullptr, "txtdiambob", 0, 105, 113, "mm"),
    TR(3, XTs, 399, nullptr, "txtvolume", 0, 142, 153, "l"),
    TS1(4, "Fh", "txtfh", "Hz"), TS2(4, "Cmes", "txtcmes", "µF"),
    TS1(5, "Bw", "txtbw", "Hz"), TS2(5, "Res", "txtrmes", "Ohm"),
    TS1(6, "Rvc", "txtrvc", "Ohm"), TS2(6, "Cms", "txtcms", "m/N"),
    TS1(7, "Bl", "txtbl", "Wb/m"), TS2(7, "Mms", "txtmms", "Kg"),
    TS1(8, "Vas", "txtvas", "m³"), TS2(8, "Rms", "txtrms", "N/m x s"),
    TR(8, XTd, 352, nullptr, "txtimpedenza", 0, 107, 112, "Ohm"),
    TR(8, XTs, 351, nullptr, "txtpotenza", 0, 142, 152, "W"),
    TS1(9, "D", "txtd", "mm"), TS2(9, "Cas", "txtcas", "m^5/N"),
    TR(9, XTd, 353, nullptr, "txtsensibilita", 0, 105, 114, "dB"),
    TR(9, XTs, 354, nullptr, "txthg", 0, 142, 150, "mm"),
    TS1(10, "Sd", "txtsd", "m²"), TS2(10, "Mas", "txtmas", "Kg/m^4"),
    TR(10, XTd, 0, "Xmax", "txtxmax", 0, 105, 113, "mm"),
    TR(10, XTs, 356, nullptr, "txtrendimento", 5, 142, 152, "%"),
    TS1(11, "Le", "txtle", "mH"), TS2(11, "Ras", "txtras", "N/m^5 x s"),
    TR(11, XTd, 358, nullptr, "cmbnumvc", 0, 105, 0, ""),
};

// --- Drawing ------------------------------------------------------------------

void DisegnaIntestazione(PrintPage& pg, const StringTable& str, const Intestazione& t)
{
    pg.line(t.x0, t.Y, t.xr, t.Y);
    pg.filledRectangle(t.x0, t.Y, t.x0 + 112, t.Yf);
    pg.text(t.x0 + 162, t.Y + 100, str(t.titolo));
    for (int y = t.ya; y <= t.yb; y += PassoRighe)
        for (const Segmento& s : t.segmenti)
            pg.line(s.da, y, s.a, y);
}

void DisegnaRiga(PrintPage& pg, const StringTable& str, Controlli& foglio, const Riga& r, int y)
{
    const std::string etichetta = r.letterale ? std::string(r.letterale) : str(r.id);
    const std::string testo = foglio.Text(r.campo);
    const std::string valore = r.taglio > 0 ? PrimiCaratteri(testo, r.taglio) : testo;
    StampaRiga(pg, r.x, y, etichetta, valore, r.c1, r.c2, r.unita);
}

template <std::size_t N>
void DisegnaRighe(PrintPage& pg, const StringTable& str, Controlli& foglio, const Riga (&righe)[N])
{
    for (const Riga& r : righe)
        DisegnaRiga(pg, str, foglio, r, r.y);
}

// The drawing shown by one of the sheet's pictures: its SVG resource.
QString Figura(Program& p, const std::string& controllo)
{
    auto* foglio = dynamic_cast<Form*>(&p.finestre.Finestra(NomeFinestra::frmthsm));
    if (!foglio)
        return {};
    auto* img = dynamic_cast<Image*>(foglio->control(controllo));
    return img ? img->Picture() : QString();
}

}  // namespace

void StampaRiga(PrintPage& pg, int x, int y, const std::string& etichetta,
                const std::string& valore, int c1, int c2, const std::string& unita)
{
    pg.text(x, y, etichetta);
    if (c1 == 0)
        return;
    const double colonna = pg.columnWidth();
    const double spazio = pg.textWidth(" ");
    const int xValore =
        static_cast<int>(std::lround(PosizioneTab(x + pg.textWidth(etichetta), c1, colonna, spazio)));
    if (!valore.empty())
        pg.text(xValore, y, valore);
    if (c2 == 0 || unita.empty())
        return;
    const double fine = xValore + pg.textWidth(valore);
    pg.text(static_cast<int>(std::lround(PosizioneTab(fine, c2, colonna, spazio))), y, unita);
}

void DisegnaFoglioProgetto(Program& p, PrintPage& pg, const std::string& nome,
                           const std::vector<EtichettaValore>& etichette)
{
    const StringTable& str = p.str;
    const DesignState& s = p.stato;
    Controlli& foglio = p.finestre.Finestra(NomeFinestra::frmthsm);
    // The design's box decides what is printed; the title names it as the
    // sheet does.
    const bool reflex = s.CassaProgettata == TipoBlocco::Reflex;

    // Header and title.
    pg.text(3400, 350,
             str(461) + s.TipoCassa + str(476) + nome + str(462) + TestoData(p.clock.today()));
    pg.text(3670, 780, str(268));
    // The box-response graph with its labels.
    for (const EtichettaValore& e : etichette)
        pg.text(e.x, e.y, e.testo);
    pg.graph(p.finestre.Picture(NomeFinestra::frmgrafcassa, "pctgraf"), XGrafico, YGrafico, LarghezzaGrafico,
               AltezzaGrafico);
    pg.rectangle(XGrafico, YGrafico, XGrafico + LarghezzaGrafico, YGrafico + AltezzaGrafico);
    for (const FrequencyLabel& f : Frequenze)
        pg.text(f.x, 5580, f.testo);
    pg.text(4047, 5800, str(254));
    pg.text(100, 2750, "dB");
    // The transducer.
    pg.picture(Figura(p, "pcttrasd"), XTrasduttore, YGrafico, LarghezzaTrasduttore, AltezzaGrafico);
    pg.rectangle(XTrasduttore, YGrafico, XTrasduttore + LarghezzaTrasduttore, YGrafico + AltezzaGrafico);

    // Headings of the upper tables.
    DisegnaIntestazione(pg, str, DimensioniInterne);
    if (reflex)
        DisegnaIntestazione(pg, str, DimensioniCondotti);
    DisegnaIntestazione(pg, str, SpecificheProgetto);

    // The box and its inner dimensions.
    const bool prismatica = foglio.Visible("imgbox(0)");
    pg.picture(Figura(p, prismatica ? "imgbox(0)" : "imgbox(1)"), 200, 6600, 2100, 2800);
    DisegnaRighe(pg, str, foglio, RigheInterne);
    if (foglio.Enabled("lblLD"))
        DisegnaRighe(pg, str, foglio, RigheTrapezio);
    else
        DisegnaRighe(pg, str, foglio, RigheParallelepipedo);

    // The ports of a vented box.
    if (reflex) {
        // The rows of the shape the sheet shows, as Save picks its side-b line.
        const FormaCondotto forma = FormaCondottoMostrata(foglio);
        pg.picture(Figura(p, FiguraCondotto(forma)), 5840, 6600, 615, 615);
        pg.text(5862, 7164, str(485));
        DisegnaRighe(pg, str, foglio, RigheCondotti);
        switch (forma) {
        case FormaCondotto::Tondo:
            DisegnaRighe(pg, str, foglio, RigheTondo);
            break;
        case FormaCondotto::Rettangolare:
            DisegnaRighe(pg, str, foglio, RigheRettangolo);
            break;
        }
    }

    // Specifications of the design.
    DisegnaRighe(pg, str, foglio, RigheDati);

    // The lower table: its headings, then row by row.
    DisegnaIntestazione(pg, str, ParametriTs);
    DisegnaIntestazione(pg, str, DimensioniTrasduttore);
    DisegnaIntestazione(pg, str, SpecificheTrasduttore);
    for (const Cella& c : TabellaInferiore)
        DisegnaRiga(pg, str, foglio, c.riga, YTabella + PassoRighe * c.j);
}

void StampaProgetto(Program& p)
{
    const StringTable& str = p.str;
    // The name, asked once for every copy.
    const std::optional<std::string> risposta = p.msg.input(str(460), str(475), "");
    const std::string nome = risposta && !risposta->empty() ? *risposta : str(502);

    LavoroStampa lavoro;
    lavoro.H = p.stato.OffsetGrafico;
    lavoro.dy = 200;
    lavoro.testo = TestoEtichette::Livello;
    lavoro.formato = FormatoFoglio;
    lavoro.pagina = [&p, &nome](PrintPage& pg, const std::vector<EtichettaValore>& etichette) {
        DisegnaFoglioProgetto(p, pg, nome, etichette);
    };
    EseguiStampa(p, lavoro);
}

}  // namespace bw
