// The Project Options dialog: its captions in both languages and its place
// on the frame, the options it shows, the keys of its two boxes, their
// leave rules, OK (both numbers checked before anything is written, the
// project marked modified only for a real change on an open sheet), Close
// writing nothing, and an open dialog following the options changed
// elsewhere. Pictures for eyes: build/options.png and build/options-it.png.
#include <QAction>
#include <QCoreApplication>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

#include "app/FrmOpzioni.h"
#include "app/Mdithsm.h"
#include "sheet/Frmthsm.h"
#include "tests/support/Copione.h"

namespace bw {
namespace {

using test::Fixture;

void flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

struct Opzioni_ : ::testing::Test {
    Fixture fx;
    Program& p = fx.p();
    DesignState& s = p.stato;
    Mdithsm frame{p};

    Opzioni_()
    {
        EXPECT_TRUE(frame.MDIForm_Load());
        frame.setGeometry(100, 100, 1200, 800);
        frame.show();
    }
    ~Opzioni_() override
    {
        if (FrmOpzioni* f = aperto())
            f->Unload();
        flush();
    }
    FrmOpzioni* aperto() { return dynamic_cast<FrmOpzioni*>(p.windows.findByName("frmopzioni")); }
    // Settings > Option Project.
    FrmOpzioni& apri()
    {
        frame.mnuopzioni->trigger();
        FrmOpzioni* f = aperto();
        EXPECT_TRUE(f);
        return *f;
    }
    std::string focus()
    {
        Control* c = aperto()->focus().current();
        return c ? c->Name() : std::string();
    }
    void consegna()
    {
        p.windows.runtime().flush();
        QCoreApplication::processEvents();
    }
    void tasto(TextBox* box, Qt::Key k)
    {
        QTest::keyClick(box, k);
        consegna();
    }
    std::string scelto()
    {
        FrmOpzioni& f = *aperto();
        std::string out;
        for (OptionButton* o : {f.optbiamp, f.optparallelo, f.optserie})
            if (o->Value())
                out += o->Name();
        return out;
    }
    void opzioni(const char* collegamento, double rs, int spessore)
    {
        s.Collegamento = collegamento;
        s.Rs = rs;
        s.SpessoreLegno = spessore;
    }
};

TEST(Opzioni, CaptionsInBothLanguages)
{
    struct Caso {
        Language lingua;
        std::vector<std::pair<const char*, const char*>> didascalie;
        const char* figura;
    };
    const Caso casi[] = {
        {Language::English,
         {{"", "Project Options"},
          {"fracollegamento", "Project with more woofer in the same volume"},
          {"lblcollegamento", "Connecting the amplifier to the woofers"},
          {"optbiamp", "One woofer for each channel of the amplifier"},
          {"optparallelo", "Woofers connected in parallel to  one amplifier channel"},
          {"optserie", "Woofers connected in series to  one amplifier channel"},
          {"fraRsorgente", "Amplifier output Resistance"},
          {"fraspessore", "Thickness of the wooden Box"},
          {"lblspessore", "Thickness"},
          {"mnuchiudi", "&Close Project Options"}},
         "/options.png"},
        {Language::Italian,
         {{"", "Opzioni Progetto"},
          {"fracollegamento", "Progetto con più woofer nello stesso volume"},
          {"lblcollegamento", "Collegamento dell'amplificatore ai woofer"},
          {"optbiamp", "Un woofer per ogni canale dell'amplificatore"},
          {"optparallelo", "Woofer collegati in parallelo a un canale dell'amplificatore"},
          {"optserie", "Woofer collegati in serie a un canale dell'amplificatore"},
          {"fraRsorgente", "Resistenza d'uscita dell'amplificatore"},
          {"fraspessore", "Spessore del legno del Box"},
          {"lblspessore", "Spessore"},
          {"mnuchiudi", "&Chiudi Opzioni Progetto"}},
         "/options-it.png"},
    };
    for (const Caso& c : casi) {
        Fixture fx(c.lingua);
        Program& p = fx.p();
        Mdithsm frame(p);
        ASSERT_TRUE(frame.MDIForm_Load());
        frame.show();
        p.stato.Collegamento = "series";
        frame.mnuopzioni->trigger();
        auto* f = dynamic_cast<FrmOpzioni*>(p.windows.findByName("frmopzioni"));
        ASSERT_TRUE(f);
        EXPECT_TRUE(f->isVisible());
        EXPECT_TRUE(f->isWindow());
        for (const auto& [nome, testo] : c.didascalie)
            EXPECT_EQ(*nome ? f->Caption(nome) : f->windowTitle().toStdString(), testo) << nome;
        // The fixed texts, the same in every language.
        EXPECT_EQ(f->Caption("lblrs"), "Rs");
        EXPECT_EQ(f->Caption("Label1"), "Ohm");
        EXPECT_EQ(f->Caption("lblmm"), "mm");
        EXPECT_EQ(f->Caption("cmdok"), "&OK");
        auto* bar = f->findChild<QMenuBar*>();
        ASSERT_TRUE(bar);
        EXPECT_EQ(bar->actions(), QList<QAction*>{f->mnuchiudi});
        // Every caption stands whole inside the dialog.
        for (const char* nome : {"lblcollegamento", "optbiamp", "optparallelo", "optserie"}) {
            auto* w = f->findChild<QWidget*>(nome);
            ASSERT_TRUE(w) << nome;
            EXPECT_GE(w->width(), w->sizeHint().width()) << nome;
        }
        f->grab().save(QStringLiteral(BW_BUILD_DIR) + QString::fromLatin1(c.figura));
        f->Unload();
        flush();
    }
}

// The state's options: series, 0.1 ohm, 18 mm; a wiring the dialog does
// not know selects no option.
TEST_F(Opzioni_, ItShowsTheProjectsOptions)
{
    opzioni("series", 0.1, 18);
    FrmOpzioni& f = apri();
    EXPECT_EQ(scelto(), "optserie");
    EXPECT_EQ(f.txtrs->Text(), "0.1");
    EXPECT_EQ(f.txtspessore->Text(), "18");
    f.Unload();
    flush();

    opzioni("star", 2.2, 25);
    apri();
    EXPECT_EQ(scelto(), "");
    EXPECT_EQ(aperto()->txtrs->Text(), "2.2");
    EXPECT_EQ(aperto()->txtspessore->Text(), "25");
}

// Opened again while it is open: the same dialog, as the user left it.
TEST_F(Opzioni_, OpeningItAgainBringsUpTheSameDialogAsItIs)
{
    FrmOpzioni& f = apri();
    f.optparallelo->SetValue(true);
    f.txtrs->SetText("0.33");
    f.move(20, 30);
    f.hide();
    EXPECT_EQ(&apri(), &f);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(scelto(), "optparallelo");
    EXPECT_EQ(f.txtrs->Text(), "0.33");
    EXPECT_EQ(f.pos(), QPoint(20, 30));
    EXPECT_EQ(p.windows.loadCount("frmopzioni"), 1);
}

// Centred on the frame wherever the frame stands, by both outer sizes.
TEST_F(Opzioni_, CentredOnTheFrameWhereverItStands)
{
    for (const QRect posto : {QRect(230, 140, 1200, 800), QRect(700, 60, 1024, 700), QRect(0, 0, 1280, 960)}) {
        frame.setGeometry(posto);
        FrmOpzioni& f = apri();
        const QRect r = frame.frameGeometry();
        const QRect d = f.frameGeometry();
        EXPECT_EQ(d.left() - r.left(), (r.width() - d.width()) / 2) << posto.x();
        EXPECT_EQ(d.top() - r.top(), (r.height() - d.height()) / 2) << posto.x();
        f.Unload();
        flush();
    }
}

// The keys, typed: Rs takes a decimal number, the thickness whole
// millimetres with one point; a box holding "0" takes only "." or Backspace.
TEST_F(Opzioni_, TheKeysOfTheTwoBoxes)
{
    FrmOpzioni& f = apri();
    struct Caso {
        const char* cosa;
        TextBox* box;
        const char* testo;
        Qt::Key tasto;
        const char* dopo;
        int messaggio;  // string id, 0: none
    };
    const Caso casi[] = {
        {"a comma in Rs is a point", f.txtrs, "12", Qt::Key_Comma, "12.", 0},
        {"a second point in Rs", f.txtrs, "0.1", Qt::Key_Comma, "0.1", 114},
        {"a letter in Rs", f.txtrs, "0.1", Qt::Key_A, "0.1", 114},
        {"a digit into Rs holding 0", f.txtrs, "0", Qt::Key_5, "0", 114},
        {"a point into Rs holding 0", f.txtrs, "0", Qt::Key_Period, "0.", 0},
        {"a digit in the thickness", f.txtspessore, "1", Qt::Key_8, "18", 0},
        {"a comma in the thickness", f.txtspessore, "18", Qt::Key_Comma, "18", 160},
        {"a point in the thickness", f.txtspessore, "18", Qt::Key_Period, "18.", 0},
        {"a second point in the thickness", f.txtspessore, "18.5", Qt::Key_Period, "18.5", 160},
        {"a letter in the thickness", f.txtspessore, "18", Qt::Key_A, "18", 160},
        {"a minus in the thickness", f.txtspessore, "18", Qt::Key_Minus, "18", 160},
        {"a digit into the thickness holding 0", f.txtspessore, "0", Qt::Key_5, "0", 114},
        {"a point into the thickness holding 0", f.txtspessore, "0", Qt::Key_Period, "0.", 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.cosa);
        {
            FocusController::WithoutValidation quieto(f.focus());
            c.box->SetFocus();
        }
        c.box->SetText(c.testo);
        c.box->SetSelStart(int(std::string(c.testo).size()));
        if (c.messaggio)
            fx.msg.expect(p.str(c.messaggio), "Error", Icon::Critical);
        tasto(c.box, c.tasto);
        fx.msg.verify();
        EXPECT_EQ(c.box->Text(), c.dopo);
    }
    // Enter moves on by the tab order: Rs, the thickness, OK.
    f.txtrs->SetText("0.1");
    f.txtspessore->SetText("18");
    f.txtrs->SetFocus();
    tasto(f.txtrs, Qt::Key_Return);
    EXPECT_EQ(focus(), "txtspessore");
    tasto(f.txtspessore, Qt::Key_Return);
    EXPECT_EQ(focus(), "cmdok");
    EXPECT_EQ(s.Rs, 0.1);  // Enter writes nothing
}

// Tab stops at the wiring chosen, not at each of the three; the arrow keys
// choose among them.
TEST_F(Opzioni_, TabEntersTheWiringAtTheOptionChosen)
{
    opzioni("parallel", 0.1, 18);
    FrmOpzioni& f = apri();
    f.activateWindow();  // the arrow keys move Qt's own focus
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.txtrs->SetFocus();
    QTest::keyClick(f.txtrs, Qt::Key_Backtab);
    EXPECT_EQ(focus(), "optparallelo");
    QTest::keyClick(f.optparallelo, Qt::Key_Down);
    EXPECT_EQ(focus(), "optserie");
    EXPECT_EQ(scelto(), "optserie");
    QTest::keyClick(f.optserie, Qt::Key_Tab);
    EXPECT_EQ(focus(), "txtrs");
    // Entering a box selects its text, blanks around it left out.
    EXPECT_EQ(f.txtrs->SelStart(), 0);
    EXPECT_EQ(f.txtrs->SelLength(), 3);
    QTest::keyClick(f.txtrs, Qt::Key_Backtab);
    EXPECT_EQ(focus(), "optserie");
    QTest::keyClick(f.optserie, Qt::Key_Backtab);
    EXPECT_EQ(focus(), "cmdok");  // round the dialog

    // No wiring chosen: the first one is the stop.
    opzioni("star", 0.1, 18);
    p.finestre.OpzioniProgettoCambiate();
    f.txtrs->SetFocus();
    QTest::keyClick(f.txtrs, Qt::Key_Backtab);
    EXPECT_EQ(focus(), "optbiamp");
    EXPECT_EQ(scelto(), "");
}

// A box holding 0, or nothing, keeps the focus, also against OK: the click
// is not carried out.
TEST_F(Opzioni_, ABoxHoldingZeroKeepsTheFocus)
{
    FrmOpzioni& f = apri();
    for (TextBox* box : {f.txtrs, f.txtspessore}) {
        for (const char* testo : {"0", "", "0.", "."}) {
            SCOPED_TRACE(box->Name() + " \"" + testo + "\"");
            {
                FocusController::WithoutValidation quieto(f.focus());
                box->SetFocus();
            }
            box->SetText(testo);
            fx.msg.expect("Please enter a non zero value", "Error", Icon::Critical);
            QTest::mouseClick(f.cmdok, Qt::LeftButton);
            fx.msg.verify();
            EXPECT_EQ(focus(), box->Name());
            ASSERT_EQ(aperto(), &f);
            fx.msg.expect("Please enter a non zero value", "Error", Icon::Critical);
            tasto(box, Qt::Key_Tab);
            fx.msg.verify();
            EXPECT_EQ(focus(), box->Name());
        }
        box->SetText("2");
    }
    EXPECT_EQ(s.Rs, 0.1);
    EXPECT_EQ(s.SpessoreLegno, 18);
}

// OK writes the three values and closes: the thickness rounded to the even
// millimetre.
TEST_F(Opzioni_, OkWritesAllThreeValuesAndCloses)
{
    struct Caso {
        OptionButton* FrmOpzioni::*opzione;
        const char* rs;
        const char* spessore;
        const char* collegamento;
        double Rs;
        int SpessoreLegno;
    };
    const Caso casi[] = {
        {&FrmOpzioni::optparallelo, "0.25", "18.5", "parallel", 0.25, 18},
        {&FrmOpzioni::optserie, "0.3", "19.5", "series", 0.3, 20},
        {&FrmOpzioni::optbiamp, "1", "22", "biamp", 1, 22},
        {&FrmOpzioni::optbiamp, "1", "32767", "biamp", 1, 32767},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.spessore);
        FrmOpzioni& f = apri();
        (f.*c.opzione)->SetValue(true);
        f.txtrs->SetText(c.rs);
        f.txtspessore->SetText(c.spessore);
        QTest::mouseClick(f.cmdok, Qt::LeftButton);
        EXPECT_EQ(aperto(), nullptr);
        EXPECT_EQ(s.Collegamento, c.collegamento);
        EXPECT_DOUBLE_EQ(s.Rs, c.Rs);
        EXPECT_EQ(s.SpessoreLegno, c.SpessoreLegno);
        flush();
    }
    EXPECT_FALSE(p.windows.isLoaded("frmthsm"));  // OK never opens a sheet
    EXPECT_FALSE(s.Modificato);
}

// Both numbers are checked before anything is written: a refusal leaves
// the wiring, Rs and the thickness as they were and the dialog open.
TEST_F(Opzioni_, ARefusedOkWritesNothing)
{
    struct Caso {
        const char* rs;
        const char* spessore;
        const char* messaggio;
    };
    const Caso casi[] = {
        {"", "20", "Specify a value for Rs"},
        {"0.5", "", "pecify a value for the thickness greater than zero"},
        {"0.5", "0", "pecify a value for the thickness greater than zero"},
        {"0.5", "0.4", "pecify a value for the thickness greater than zero"},
        {"0.5", "32768", "pecify a value for the thickness greater than zero"},
        {"0.5", "99999999999", "pecify a value for the thickness greater than zero"},
    };
    FrmOpzioni& f = apri();
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.rs) + " / " + c.spessore);
        f.optserie->SetValue(true);
        {
            // The focus on a wiring: the boxes are not being left.
            FocusController::WithoutValidation quieto(f.focus());
            f.optserie->SetFocus();
        }
        f.txtrs->SetText(c.rs);
        f.txtspessore->SetText(c.spessore);
        fx.msg.expect(c.messaggio, "Error", Icon::Critical);
        QTest::mouseClick(f.cmdok, Qt::LeftButton);
        fx.msg.verify();
        EXPECT_EQ(aperto(), &f);
        EXPECT_EQ(s.Collegamento, "biamp");
        EXPECT_EQ(s.Rs, 0.1);
        EXPECT_EQ(s.SpessoreLegno, 18);
    }
}

// Close and the close box write nothing, whatever the dialog shows.
TEST_F(Opzioni_, CloseWritesNothing)
{
    for (bool casella : {false, true}) {
        SCOPED_TRACE(casella ? "close box" : "Close command");
        FrmOpzioni& f = apri();
        f.optserie->SetValue(true);
        f.txtrs->SetText("0.7");
        f.txtspessore->SetText("25");
        if (casella)
            EXPECT_TRUE(f.close());
        else
            f.mnuchiudi->trigger();
        EXPECT_EQ(aperto(), nullptr);
        EXPECT_EQ(s.Collegamento, "biamp");
        EXPECT_EQ(s.Rs, 0.1);
        EXPECT_EQ(s.SpessoreLegno, 18);
        flush();
    }
}

// The options are saved with the project: OK marks it modified when a
// value really changed and a design sheet is open, and never opens one.
TEST_F(Opzioni_, OkMarksTheProjectModifiedOnlyForARealChangeOnAnOpenSheet)
{
    struct Caso {
        const char* cosa;
        bool foglio;
        std::function<void(FrmOpzioni&)> modifica;
        bool modificato;
    };
    const Caso casi[] = {
        {"nothing changed", true, [](FrmOpzioni&) {}, false},
        {"the same values typed anew", true,
         [](FrmOpzioni& f) {
             f.txtrs->SetText("0.10");
             f.txtspessore->SetText("18.2");
         },
         false},
        {"another wiring", true, [](FrmOpzioni& f) { f.optserie->SetValue(true); }, true},
        {"another Rs", true, [](FrmOpzioni& f) { f.txtrs->SetText("0.2"); }, true},
        {"another thickness", true, [](FrmOpzioni& f) { f.txtspessore->SetText("19"); }, true},
        {"a change with no sheet", false, [](FrmOpzioni& f) { f.txtspessore->SetText("21"); }, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.cosa);
        opzioni("biamp", 0.1, 18);
        s.Modificato = false;
        if (c.foglio) {
            frame.mnuthisma_Click();
            Foglio(p).SetEnabled("mnusalvadir", false);
        }
        FrmOpzioni& f = apri();
        c.modifica(f);
        f.cmdok_Click();
        EXPECT_EQ(aperto(), nullptr);
        EXPECT_EQ(s.Modificato, c.modificato);
        EXPECT_EQ(p.windows.isLoaded("frmthsm"), c.foglio);
        if (c.foglio) {
            EXPECT_EQ(Foglio(p).Enabled("mnusalvadir"), c.modificato);
            s.Modificato = false;
            Foglio(p).Unload();
        }
        flush();
    }
}

// An open dialog follows the options changed elsewhere (a project opened,
// Reset); a closed one is not opened by it.
TEST_F(Opzioni_, AnOpenDialogShowsOptionsChangedElsewhere)
{
    p.finestre.OpzioniProgettoCambiate();
    EXPECT_FALSE(p.windows.isLoaded("frmopzioni"));

    FrmOpzioni& f = apri();
    f.optparallelo->SetValue(true);
    f.txtrs->SetText("0.9");
    opzioni("series", 0.47, 22);
    p.finestre.OpzioniProgettoCambiate();
    EXPECT_EQ(scelto(), "optserie");
    EXPECT_EQ(f.txtrs->Text(), "0.47");
    EXPECT_EQ(f.txtspessore->Text(), "22");
    opzioni("", 0.1, 18);
    p.finestre.OpzioniProgettoCambiate();
    EXPECT_EQ(scelto(), "");
    // OK now writes what it shows: the wiring it does not know stays.
    f.cmdok_Click();
    EXPECT_EQ(s.Collegamento, "");
    EXPECT_EQ(s.Rs, 0.1);
    EXPECT_EQ(s.SpessoreLegno, 18);
}

TEST_F(Opzioni_, TheFramesClosingClosesIt)
{
    apri();
    EXPECT_TRUE(frame.close());
    EXPECT_EQ(aperto(), nullptr);
}

}  // namespace
}  // namespace bw
