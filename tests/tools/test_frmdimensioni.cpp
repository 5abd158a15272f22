// The inner-dimension editor driven as a builder drives it: opened by name
// from the design sheet on a designed box, boxes typed with the keyboard,
// Modify, Cancel and Close clicked. The numbers on the sheet are checked
// against the box geometry worked by hand (V = L H P; a trapezoid's depth
// the smaller root of tan(a) P^2 - L P + A = 0). Pictures for eyes:
// build/dimension-editor.png, build/dimension-editor-it.png and
// build/dimension-editor-locked.png.
#include <QAction>
#include <QMenuBar>

#include <algorithm>
#include <cmath>

#include "model/state/Numeri.h"
#include "platform/Colours.h"
#include "tests/tools/BancoStrumenti.h"
#include "tools/FrmDimensioni.h"

namespace bw {
namespace {

using test::BancoStrumenti;
using test::flush;

constexpr double Pi = 3.14159265358979323846;

struct Editor : ::testing::Test {
    explicit Editor(Language lingua = Language::English) : b(lingua) {}
    BancoStrumenti b;
    Program& p = b.p;
    DesignState& s = b.s;

    FrmDimensioni* aperto() { return dynamic_cast<FrmDimensioni*>(p.windows.findByName("frmdimensioni")); }
    // What the sheet's double click on a dimension does: the editor by name.
    FrmDimensioni& apri()
    {
        p.finestre.Show("frmdimensioni");
        FrmDimensioni* e = aperto();
        if (!e)
            throw std::runtime_error("no editor opened by the name frmdimensioni");
        return *e;
    }
    TextBox& box(const char* nome)
    {
        auto* t = aperto()->findChild<TextBox*>(nome);
        if (!t)
            throw std::runtime_error(std::string("no box ") + nome);
        return *t;
    }
    // Enters a box (its text selected on entry), types over it, leaves it
    // with Tab.
    void scrivi(const char* nome, const char* testo)
    {
        ASSERT_TRUE(box(nome).SetFocus()) << nome;
        b.digita(box(nome), testo);
        b.premi(box(nome), Qt::Key_Tab);
    }
    void modifica() { b.clicca(*aperto()->cmdinserisci); }

    // The sheet's box in the trapezoidal shape at `gradi` degrees, its
    // depth and rear width worked out as the sheet's shape handling does.
    void trapezio(const char* gradi)
    {
        Frmthsm& f = b.foglio();
        f.SetVisible("imgbox(0)", false);
        f.SetVisible("imgbox(1)", true);
        for (const char* n : {"lblLD", "txtld", "lblgradi", "cmbgradi"})
            f.SetEnabled(n, true);
        f.SetText("cmbforma", p.str(503));
        f.SetText("cmbgradi", gradi);
        Modello m = p.modello();
        const double A = Val(f.Text("txtboxvolume")) * 1000 / s.AltezzaCassa;
        const double P = VerificaAngoloTrapezio(m, A, s.LarghezzaCassa, Val(gradi));
        ASSERT_GT(P, 0);
        s.ProfonditaTrapezio = P;
        s.LarghezzaPosteriore = 2 * A / P - s.LarghezzaCassa;
        f.SetText("txtp", FormattaNumero(ArrotondaUnDecimale(P)));
        f.SetText("txtld", FormattaNumero(ArrotondaUnDecimale(s.LarghezzaPosteriore)));
        s.Modificato = false;
        s.DimensioniCambiate = false;
    }

    // What Modify may write: the sheet's dimension fields and the stored ones.
    std::string campi()
    {
        std::string out;
        for (const char* n : {"txtl", "txth", "txtp", "txtld", "cmbrappo", "cmbforma", "cmbgradi", "txtboxvolume"})
            out += std::string(n) + "=" + b.testo(n) + " ";
        return out;
    }
    std::vector<double> memorizzate()
    {
        return {s.LarghezzaCassa, s.AltezzaCassa, s.ProfonditaCassa, s.ProfonditaTrapezio,
                s.LarghezzaPosteriore};
    }
};

struct EditorItaliano : Editor {
    EditorItaliano() : Editor(Language::Italian) {}
};

// Opening copies the sheet's three dimensions, and copying is no edit: the
// project stays unmodified and DimensioniCambiate false until the builder
// types. Centred on the frame; one editor, brought forward by every call.
TEST_F(Editor, OpensOnTheSheetsDimensionsWithoutChangingTheProject)
{
    b.progettaChiusa();
    b.volumeLordo("60");
    Frmthsm& f = b.foglio();
    ASSERT_FALSE(f.Text("txtl").empty());
    FrmDimensioni& e = apri();
    EXPECT_TRUE(e.isVisible());
    EXPECT_EQ(e.Text("txtLmanual"), f.Text("txtl"));
    EXPECT_EQ(e.Text("txtHmanual"), f.Text("txth"));
    EXPECT_EQ(e.Text("txtPmanual"), f.Text("txtp"));
    EXPECT_FALSE(s.Modificato);
    EXPECT_FALSE(s.DimensioniCambiate);
    EXPECT_FALSE(f.Enabled("mnusalvadir"));
    EXPECT_FALSE(e.LarghezzaModificata || e.AltezzaModificata || e.ProfonditaModificata);

    const QRect fr = b.frame.frameGeometry();
    const QSize propria = e.frameGeometry().size();
    EXPECT_EQ(e.frameGeometry().topLeft(),
              fr.topLeft() + QPoint((fr.width() - propria.width()) / 2, (fr.height() - propria.height()) / 2));

    // A second double click only brings the open editor forward, boxes as typed.
    scrivi("txtLmanual", "45");
    p.finestre.Show("frmdimensioni");
    EXPECT_EQ(aperto(), &e);
    EXPECT_EQ(p.windows.loadCount("frmdimensioni"), 1);
    EXPECT_EQ(e.Text("txtLmanual"), "45");
    // The builder's own edit is a change of the project.
    EXPECT_TRUE(e.LarghezzaModificata);
    EXPECT_TRUE(s.DimensioniCambiate);
    EXPECT_TRUE(s.Modificato);
    EXPECT_TRUE(f.Enabled("mnusalvadir"));
}

TEST_F(Editor, OnASheetWithoutDimensionsTheBoxesStayEmpty)
{
    FrmDimensioni& e = apri();
    for (const char* n : {"txtLmanual", "txtHmanual", "txtPmanual"})
        EXPECT_EQ(e.Text(n), "") << n;
    EXPECT_FALSE(s.Modificato);
    EXPECT_FALSE(s.DimensioniCambiate);
}

// Captions, tab order, the menu bar and the picture for eyes.
TEST_F(Editor, CaptionsTabOrderAndMenu)
{
    b.progettaChiusa();
    FrmDimensioni& e = apri();
    EXPECT_EQ(e.windowTitle(), "Edit Dimension");
    EXPECT_EQ(e.Caption("lblLmanual"), "Width L");
    EXPECT_EQ(e.Caption("lblHmanual"), "Height H");
    EXPECT_EQ(e.Caption("lblPmanual"), "Depth P");
    for (const char* u : {"lblL", "lblH", "lblP"})
        EXPECT_EQ(e.Caption(u), "Cm") << u;
    EXPECT_EQ(e.Caption("cmdinserisci"), "&Modify");
    EXPECT_EQ(e.Caption("cmdannulla"), "&Cancel");
    auto* bar = e.findChild<QMenuBar*>();
    ASSERT_TRUE(bar);
    ASSERT_EQ(bar->actions().size(), 1);
    EXPECT_EQ(bar->actions().front()->text(), "&Close");

    std::vector<std::string> ordine;
    ASSERT_TRUE(e.txtLmanual->SetFocus());
    for (int i = 0; i < 5; ++i) {
        ordine.push_back(e.focus().current()->Name());
        b.premi(*e.focus().current(), Qt::Key_Tab);
    }
    EXPECT_EQ(ordine, (std::vector<std::string>{"txtLmanual", "txtHmanual", "txtPmanual", "cmdinserisci",
                                                "cmdannulla"}));
    // Modify on the left of Cancel, below the boxes.
    EXPECT_LT(e.cmdinserisci->geometry().left(), e.cmdannulla->geometry().left());
    EXPECT_GT(e.cmdinserisci->geometry().top(), e.txtPmanual->geometry().bottom());
    ASSERT_TRUE(e.txtHmanual->SetFocus());
    e.grab().save(QStringLiteral(BW_BUILD_DIR "/dimension-editor.png"));
}

TEST_F(EditorItaliano, CaptionsInItalian)
{
    b.progettaChiusa();
    FrmDimensioni& e = apri();
    EXPECT_EQ(e.windowTitle(), "Immettere le dimensioni");
    EXPECT_EQ(e.Caption("lblLmanual"), "Larghezza L");
    EXPECT_EQ(e.Caption("lblHmanual"), "Altezza H");
    EXPECT_EQ(e.Caption("lblPmanual"), "Profondità P");
    EXPECT_EQ(e.Caption("lblP"), "Cm");
    EXPECT_EQ(e.Caption("cmdinserisci"), "&Modifica");
    EXPECT_EQ(e.Caption("cmdannulla"), "&Annulla");
    EXPECT_EQ(e.Caption("mnuchiudi"), "&Chiudi");
    e.grab().save(QStringLiteral(BW_BUILD_DIR "/dimension-editor-it.png"));

    // The sheet's shape is read in its own language: "Prismatico".
    e.mnuchiudi->trigger();
    flush();
    b.volumeLordo("60");
    ASSERT_EQ(b.testo("cmbforma"), "Prismatico");
    apri();
    scrivi("txtLmanual", "50");
    scrivi("txtHmanual", "40");
    modifica();
    EXPECT_EQ(aperto(), nullptr);
    EXPECT_EQ(b.testo("txtp"), "30");
}

// A prismatic box keeps its volume: two typed dimensions give the third,
// one typed dimension gives the other two by the side ratio. Modify writes
// the sheet's three fields, "Non standard" as the ratio and the stored
// dimensions unrounded, clears DimensioniCambiate and closes.
TEST_F(Editor, PrismaticModifyKeepsTheVolume)
{
    struct Caso {
        const char* litri;
        const char *L, *H, *P;  // typed ("" untouched)
        double attesoL, attesoH, attesoP;
        const char *testoL, *testoH, *testoP;
    };
    // 64 l: the golden ratio's width is 10 * 64^(1/3) = 40; typed 50 it
    // grew, so s = sqrt(64000 / 50), H = s / 0.62, P = s * 0.62.
    const double s64 = std::sqrt(64000.0 / 50);
    const Caso casi[] = {
        {"60", "50", "40", "", 50, 40, 60000.0 / (50 * 40), "50", "40", "30"},
        {"60", "50", "", "25", 50, 60000.0 / (50 * 25), 25, "50", "48", "25"},
        {"60", "", "40", "25", 60000.0 / (40 * 25), 40, 25, "60", "40", "25"},
        {"64", "50", "", "", 50, s64 / 0.62, s64 * 0.62, "50", "57.7", "22.2"},
    };
    b.progettaChiusa();
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.litri) + " l, typed " + c.L + "/" + c.H + "/" + c.P);
        b.foglio().SetText("cmbrappo", "1.62  1  0.62");
        b.volumeLordo(c.litri);
        apri();
        for (auto [nome, testo] : {std::pair{"txtLmanual", c.L}, {"txtHmanual", c.H}, {"txtPmanual", c.P}})
            if (*testo)
                scrivi(nome, testo);
        EXPECT_TRUE(s.DimensioniCambiate);
        modifica();
        EXPECT_EQ(aperto(), nullptr);
        flush();
        EXPECT_EQ(b.testo("txtl"), c.testoL);
        EXPECT_EQ(b.testo("txth"), c.testoH);
        EXPECT_EQ(b.testo("txtp"), c.testoP);
        EXPECT_EQ(b.testo("cmbrappo"), "Non standard");
        EXPECT_NEAR(s.LarghezzaCassa, c.attesoL, 1e-9);
        EXPECT_NEAR(s.AltezzaCassa, c.attesoH, 1e-9);
        EXPECT_NEAR(s.ProfonditaCassa, c.attesoP, 1e-9);
        EXPECT_FALSE(s.DimensioniCambiate);
        EXPECT_TRUE(s.Modificato);
    }
}

// 60 l at 15 degrees, width 50 and height 40 typed: section A = 1500 cm2,
// depth the smaller root of tan(15) P^2 - 50 P + 1500 = 0 (37.5603, shown
// 37.6), rear width 2 A / P - 50 (29.8715, shown 29.9); the sheet's tilt
// box has the focus afterwards.
TEST_F(Editor, TrapezoidWidthAndHeightGiveDepthAndRearWidth)
{
    b.progettaChiusa();
    b.volumeLordo("60");
    trapezio("15");
    apri();
    scrivi("txtLmanual", "50");
    scrivi("txtHmanual", "40");
    modifica();
    EXPECT_EQ(aperto(), nullptr);

    const double t = std::tan(15 * Pi / 180), A = 60000.0 / 40;
    const double P = (50 - std::sqrt(50.0 * 50 - 4 * t * A)) / (2 * t);
    const double LD = 2 * A / P - 50;
    EXPECT_NEAR(P, 37.5603, 1e-4);
    EXPECT_NEAR(LD, 29.8715, 1e-4);
    EXPECT_EQ(b.testo("txtl"), "50");
    EXPECT_EQ(b.testo("txth"), "40");
    EXPECT_EQ(b.testo("txtp"), "37.6");
    EXPECT_EQ(b.testo("txtld"), "29.9");
    EXPECT_EQ(b.testo("cmbrappo"), "Non standard");
    EXPECT_NEAR(s.LarghezzaCassa, 50, 1e-12);
    EXPECT_NEAR(s.AltezzaCassa, 40, 1e-12);
    EXPECT_NEAR(s.ProfonditaTrapezio, P, 1e-9);
    EXPECT_NEAR(s.LarghezzaPosteriore, LD, 1e-9);
    // The section the volume asks for is kept: (L + LD) / 2 * P * H = V.
    EXPECT_NEAR((s.LarghezzaCassa + s.LarghezzaPosteriore) / 2 * s.ProfonditaTrapezio * s.AltezzaCassa,
                60000, 1e-6);
    EXPECT_FALSE(s.DimensioniCambiate);
    Control* fuoco = b.foglio().focus().current();
    ASSERT_TRUE(fuoco);
    EXPECT_EQ(fuoco->Name(), "cmbgradi");
}

// 60 l at 20 degrees, width 20 and height 40: no depth fits (20^2 <
// 4 tan(20) 1500). Message 196; nothing is written; the editor stays open
// with what was typed, so that a wider front can be typed and applied.
TEST_F(Editor, AnAngleTooHighForTheWidthKeepsTheEditorOpenWithTheTypedValues)
{
    b.progettaChiusa();
    b.volumeLordo("60");
    trapezio("20");
    ASSERT_LT(20.0 * 20, 4 * std::tan(20 * Pi / 180) * 1500);
    const std::string prima = campi();
    const std::vector<double> memoria = memorizzate();
    FrmDimensioni& e = apri();
    scrivi("txtLmanual", "20");
    scrivi("txtHmanual", "40");
    b.fx.msg.expect("The value of the angle is too high.", "Error", Icon::Critical);
    modifica();
    b.fx.msg.verify();
    ASSERT_EQ(aperto(), &e);
    EXPECT_TRUE(e.isVisible());
    EXPECT_EQ(e.Text("txtLmanual"), "20");
    EXPECT_EQ(e.Text("txtHmanual"), "40");
    EXPECT_EQ(campi(), prima);
    EXPECT_EQ(memorizzate(), memoria);
    EXPECT_TRUE(s.DimensioniCambiate);

    // Corrected, the same editor applies it: at 20 degrees a 50 cm front
    // takes a depth of (50 - sqrt(50^2 - 4 tan(20) 1500)) / (2 tan(20)).
    scrivi("txtLmanual", "50");
    modifica();
    EXPECT_EQ(aperto(), nullptr);
    const double t = std::tan(20 * Pi / 180);
    const double P = (50 - std::sqrt(2500 - 4 * t * 1500)) / (2 * t);
    EXPECT_NEAR(s.ProfonditaTrapezio, P, 1e-9);
    EXPECT_EQ(b.testo("txtp"), FormattaNumero(std::round(P * 10) / 10));
    EXPECT_FALSE(s.DimensioniCambiate);
}

// A depth typed so deep that the rear would close before the back (the
// walls keep their tilt: LD = LD0 - 2 tan(a) (P - P0) <= 0) is refused
// with 196 before anything is written; so are a box without a gross volume
// (no designed box: 284) and a tilt of 0 (284). The editor stays open.
TEST(EditorRefusals, WriteNothingAndKeepTheEditorOpen)
{
    struct Caso {
        const char* nome;
        const char* gradi;   // the sheet's tilt once trapezoidal ("" prismatic)
        const char* volume;  // the sheet's gross volume, changed after the design
        const char *box, *valore;
        const char* messaggio;
    };
    const Caso casi[] = {
        {"depth beyond the rear", "15", nullptr, "txtPmanual", "200", "The value of the angle is too high."},
        {"no gross volume", "", "", "txtLmanual", "50", nullptr},
        {"tilt of 0", "15", nullptr, "txtLmanual", "50", nullptr},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        BancoStrumenti banco;
        banco.progettaChiusa();
        ASSERT_FALSE(banco.testo("txtl").empty());
        Frmthsm& f = banco.foglio();
        if (*c.gradi) {
            // The trapezoid as the tilt and shape leave it.
            f.SetVisible("imgbox(0)", false);
            f.SetVisible("imgbox(1)", true);
            f.SetEnabled("cmbgradi", true);
            f.SetText("cmbforma", banco.p.str(503));
            f.SetText("cmbgradi", c.gradi);
            DesignState& st = banco.s;
            const double A = Val(f.Text("txtboxvolume")) * 1000 / st.AltezzaCassa;
            Modello m = banco.p.modello();
            st.ProfonditaTrapezio = VerificaAngoloTrapezio(m, A, st.LarghezzaCassa, Val(c.gradi));
            st.LarghezzaPosteriore = 2 * A / st.ProfonditaTrapezio - st.LarghezzaCassa;
            f.SetText("txtld", FormattaNumero(st.LarghezzaPosteriore));
            if (std::string(c.nome) == "tilt of 0")
                f.SetText("cmbgradi", "0");
        }
        if (c.volume)
            f.SetText("txtboxvolume", c.volume);
        std::string prima;
        for (const char* n : {"txtl", "txth", "txtp", "txtld", "cmbrappo"})
            prima += f.Text(n) + "|";
        const DesignState copia = banco.s;

        banco.p.finestre.Show("frmdimensioni");
        auto* e = dynamic_cast<FrmDimensioni*>(banco.p.windows.findByName("frmdimensioni"));
        ASSERT_TRUE(e);
        TextBox& t = *e->findChild<TextBox*>(c.box);
        ASSERT_TRUE(t.SetFocus());
        banco.digita(t, c.valore);
        banco.fx.msg.expect(c.messaggio ? c.messaggio : banco.p.str(284), "Error", Icon::Critical);
        banco.clicca(*e->cmdinserisci);
        banco.fx.msg.verify();
        EXPECT_EQ(banco.p.windows.findByName("frmdimensioni"), e);
        EXPECT_EQ(e->Text(c.box), c.valore);
        std::string dopo;
        for (const char* n : {"txtl", "txth", "txtp", "txtld", "cmbrappo"})
            dopo += f.Text(n) + "|";
        EXPECT_EQ(dopo, prima);
        EXPECT_EQ(banco.s.LarghezzaCassa, copia.LarghezzaCassa);
        EXPECT_EQ(banco.s.AltezzaCassa, copia.AltezzaCassa);
        EXPECT_EQ(banco.s.ProfonditaCassa, copia.ProfonditaCassa);
        EXPECT_EQ(banco.s.ProfonditaTrapezio, copia.ProfonditaTrapezio);
        EXPECT_EQ(banco.s.LarghezzaPosteriore, copia.LarghezzaPosteriore);
        EXPECT_TRUE(banco.s.DimensioniCambiate);
    }
}

// Modify with nothing typed writes nothing and closes; a trapezoid still
// hands the focus to the sheet's tilt box. A ratio the editor wrote before
// ("Non standard") computes nothing for one typed dimension either.
TEST_F(Editor, ModifyWithoutAChangeWritesNothing)
{
    b.progettaChiusa();
    b.volumeLordo("60");
    std::string prima = campi();
    std::vector<double> memoria = memorizzate();
    apri();
    modifica();
    EXPECT_EQ(aperto(), nullptr);
    flush();
    EXPECT_EQ(campi(), prima);
    EXPECT_EQ(memorizzate(), memoria);
    EXPECT_FALSE(s.DimensioniCambiate);
    EXPECT_FALSE(s.Modificato);

    b.foglio().SetText("cmbrappo", "Non standard");
    prima = campi();
    apri();
    scrivi("txtLmanual", "50");
    modifica();
    EXPECT_EQ(aperto(), nullptr);
    flush();
    EXPECT_EQ(campi(), prima);
    EXPECT_EQ(memorizzate(), memoria);
    EXPECT_FALSE(s.DimensioniCambiate);

    trapezio("15");
    prima = campi();
    memoria = memorizzate();
    b.foglio().SetFocus("txtingombro");
    apri();
    modifica();
    EXPECT_EQ(aperto(), nullptr);
    EXPECT_EQ(campi(), prima);
    EXPECT_EQ(memorizzate(), memoria);
    ASSERT_TRUE(b.foglio().focus().current());
    EXPECT_EQ(b.foglio().focus().current()->Name(), "cmbgradi");
}

// With the sheet turned to another page the tilt box cannot take the focus:
// the values are written all the same and the editor closes.
TEST_F(Editor, TheTiltBoxOnAHiddenPageTakesNoFocus)
{
    b.progettaChiusa();
    b.volumeLordo("60");
    trapezio("15");
    apri();
    scrivi("txtLmanual", "50");
    scrivi("txtHmanual", "40");
    b.foglio().TabStrip1->Select(std::string("par"));
    const std::string fuoco = b.foglio().focus().current()->Name();
    modifica();
    EXPECT_EQ(aperto(), nullptr);
    EXPECT_EQ(b.testo("txtp"), "37.6");
    EXPECT_EQ(b.foglio().focus().current()->Name(), fuoco);
}

// Leaving a box locks the one that must follow the edited ones: read-only,
// on the button face, refusing keys until the window closes. A prismatic
// box never has all three typed; a trapezoid never both width and depth.
TEST_F(Editor, LeavingABoxLocksTheOneThatMustFollow)
{
    struct Caso {
        bool trapezio;
        std::vector<const char*> scritte;  // typed and left, in this order
        std::vector<const char*> bloccate;
    };
    const Caso casi[] = {
        {false, {"txtLmanual"}, {}},
        {false, {"txtLmanual", "txtHmanual"}, {"txtPmanual"}},
        {false, {"txtHmanual", "txtLmanual"}, {"txtPmanual"}},
        {false, {"txtLmanual", "txtPmanual"}, {"txtHmanual"}},
        {false, {"txtPmanual", "txtHmanual"}, {"txtLmanual"}},
        {true, {"txtLmanual"}, {"txtPmanual"}},
        {true, {"txtPmanual"}, {"txtLmanual"}},
        {true, {"txtHmanual"}, {}},
    };
    b.progettaChiusa();
    b.volumeLordo("60");
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.trapezio ? "trapezoid" : "prism") + ", first " + c.scritte.front());
        if (c.trapezio && b.testo("cmbforma") != p.str(503))
            trapezio("15");
        FrmDimensioni& e = apri();
        for (const char* n : c.scritte)
            scrivi(n, "33");
        for (const char* n : {"txtLmanual", "txtHmanual", "txtPmanual"}) {
            const bool atteso = std::find_if(c.bloccate.begin(), c.bloccate.end(), [&](const char* x) {
                                    return std::string(x) == n;
                                }) != c.bloccate.end();
            EXPECT_EQ(e.Locked(n), atteso) << n;
            EXPECT_EQ(e.BackColor(n), atteso ? ColoreFacciaPulsante : ColoreSfondoFinestra) << n;
            if (atteso) {
                // Typed into, it keeps its text.
                const std::string testo = e.Text(n);
                ASSERT_TRUE(box(n).SetFocus());
                b.digita(box(n), "9");
                EXPECT_EQ(e.Text(n), testo) << n;
            }
        }
        if (!c.trapezio && c.scritte.size() == 2 && std::string(c.bloccate.front()) == "txtPmanual")
            e.grab().save(QStringLiteral(BW_BUILD_DIR "/dimension-editor-locked.png"));
        b.clicca(*e.cmdannulla);
        EXPECT_EQ(aperto(), nullptr);
        flush();
    }
}

// The boxes' own rules: a key that is no number is refused with its
// message; a box left empty or at zero keeps the focus, and so Cancel does
// nothing then, while the Close menu and the close box still close.
TEST_F(Editor, KeysZeroCancelAndClose)
{
    b.progettaChiusa();
    b.volumeLordo("60");
    const std::string prima = campi();
    FrmDimensioni& e = apri();
    ASSERT_TRUE(e.txtLmanual->SetFocus());
    b.fx.msg.expect("Warning: Inputs must be a number", "Error", Icon::Critical);
    b.digita(*e.txtLmanual, "4x");
    b.fx.msg.verify();
    EXPECT_EQ(e.Text("txtLmanual"), "4");
    b.digita(*e.txtLmanual, ",5");
    EXPECT_EQ(e.Text("txtLmanual"), "4.5");

    b.premi(*e.txtLmanual, Qt::Key_Backspace);
    b.premi(*e.txtLmanual, Qt::Key_Backspace);
    b.premi(*e.txtLmanual, Qt::Key_Backspace);
    EXPECT_EQ(e.Text("txtLmanual"), "");
    b.fx.msg.expect("Please enter a non zero value", "Error", Icon::Critical);
    b.clicca(*e.cmdannulla);
    b.fx.msg.verify();
    ASSERT_EQ(aperto(), &e);
    EXPECT_EQ(e.focus().current(), e.txtLmanual);
    b.fx.msg.expect("Please enter a non zero value", "Error", Icon::Critical);
    b.premi(*e.txtLmanual, Qt::Key_Tab);
    b.fx.msg.verify();
    EXPECT_EQ(e.focus().current(), e.txtLmanual);

    e.mnuchiudi->trigger();
    EXPECT_EQ(aperto(), nullptr);
    flush();
    EXPECT_EQ(campi(), prima);
    // What the typing did stays: the project changed.
    EXPECT_TRUE(s.DimensioniCambiate);
    EXPECT_TRUE(s.Modificato);

    FrmDimensioni& di_nuovo = apri();
    EXPECT_EQ(di_nuovo.Text("txtLmanual"), b.testo("txtl"));
    di_nuovo.close();  // its close box
    EXPECT_EQ(aperto(), nullptr);
    EXPECT_EQ(campi(), prima);
}

}  // namespace
}  // namespace bw
