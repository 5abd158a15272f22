// The calculator window driven by clicks on its buttons, as a builder uses
// it: the key table, the division-by-zero message, its place by the frame,
// the Calculator menus of the frame and the graph windows, one window at a
// time, and the frame's closing. Pictures for eyes: build/calculator.png and
// build/calculator-it.png.
#include <QAction>
#include <QCoreApplication>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

#include <sstream>

#include "app/Mdithsm.h"
#include "graphs/FinestreGrafici.h"
#include "tests/support/Copione.h"
#include "tools/FrmCalcolatrice.h"

namespace bw {
namespace {

using test::Fixture;

void flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

struct Calcolatrice : ::testing::Test {
    explicit Calcolatrice(Language lingua = Language::English) : fx(lingua) {}

    Fixture fx;
    Program& p = fx.p();
    Mdithsm frame{p};

    void SetUp() override
    {
        ASSERT_TRUE(frame.MDIForm_Load());
        frame.setGeometry(230, 140, 1200, 800);
        frame.show();
    }
    void TearDown() override
    {
        for (const std::string& nome : p.windows.loadedNames())
            if (Form* f = p.windows.findByName(nome); f && f->kind() == FormKind::TopLevel)
                f->Unload();
        flush();
    }

    FrmCalcolatrice* aperta()
    {
        return dynamic_cast<FrmCalcolatrice*>(p.windows.findByName("frmcalcolatrice"));
    }
    // Opens the calculator from the frame's Utility menu.
    FrmCalcolatrice& dalFrame()
    {
        frame.mnucalcolatrice->trigger();
        FrmCalcolatrice* c = aperta();
        if (!c)
            throw std::runtime_error("the Calculator menu opened no calculator");
        return *c;
    }

    // Clicks the buttons of a blank-separated sequence ("1 2 + 3 =", "C",
    // "CE", ".", "%"), each found by the name the window gives it.
    void premi(FrmCalcolatrice& c, const std::string& tasti)
    {
        std::istringstream in(tasti);
        std::string t;
        while (in >> t) {
            std::string nome;
            if (t == "C")
                nome = "Cancel";
            else if (t == "CE")
                nome = "CancelEntry";
            else if (t == ".")
                nome = "Decimal";
            else if (t == "%")
                nome = "Percent";
            else if (t.size() == 1 && t[0] >= '0' && t[0] <= '9')
                nome = "Number(" + t + ")";
            else if (t.size() == 1 && std::string("/+X-=").find(t[0]) != std::string::npos)
                nome = "Operator(" + std::to_string(std::string("/+X-=").find(t[0])) + ")";
            auto* b = c.findChild<QPushButton*>(QString::fromStdString(nome));
            ASSERT_TRUE(b) << "no key for " << t << " (" << nome << ")";
            ASSERT_EQ(b->text().toStdString(), t == "." ? "." : t) << nome;
            QTest::mouseClick(b, Qt::LeftButton);
        }
    }
};

struct CalcolatriceItaliana : Calcolatrice {
    CalcolatriceItaliana() : Calcolatrice(Language::Italian) {}
};

TEST_F(Calcolatrice, KeySequencesByClicks)
{
    struct Caso {
        const char* tasti;
        const char* readout;
        int divisioniPerZero = 0;
    };
    const Caso casi[] = {
        {"", "0"},
        {"1 2", "12,"},
        {"1 2 . 5", "12,5"},
        {". 5", ",5"},
        {"1 2 + 3 =", "15"},
        {"1 2 + 3 = =", "15"},
        {"2 + 3 X 4 =", "20"},
        {"7 - 1 0 =", "-3"},
        {"- 5", "-5,"},
        {"5 + - 3 =", "2"},
        {"5 = - 2 =", "3"},
        {"8 / 0 =", "8,", 1},
        {"8 / 0 = + 2 =", "10", 1},
        {"1 / 3 =", "0,333333333333333"},
        {"5 + 3 CE 4 =", "9"},
        {"5 + CE =", "0"},
        {"2 0 0 + 1 0 % =", "20"},
        {"1 2 + 3 = C", "0"},
        {"5 + 3 C 2 + 2 =", "4"},
    };
    FrmCalcolatrice& c = dalFrame();
    EXPECT_EQ(c.Caption("Readout"), "0");
    for (const Caso& caso : casi) {
        premi(c, "C");
        for (int i = 0; i < caso.divisioniPerZero; ++i)
            fx.msg.expect("You can not divide by zero", "Calculator", Icon::Exclamation);
        premi(c, caso.tasti);
        EXPECT_EQ(c.Caption("Readout"), caso.readout) << "keys: " << caso.tasti;
        fx.msg.verify();
    }
}

TEST_F(CalcolatriceItaliana, TitleMenuMessageAndErrorInItalian)
{
    FrmCalcolatrice& c = dalFrame();
    EXPECT_EQ(c.windowTitle(), "Calcolatrice");
    EXPECT_EQ(c.Caption("mnuchiudi"), "&Chiudi");
    // The keys and the readout's mark are the same in every language.
    fx.msg.expect("Impossibile dividere per zero", "Calcolatrice", Icon::Exclamation);
    premi(c, "8 / 0 =");
    EXPECT_EQ(c.Caption("Readout"), "8,");

    // A product beyond any number shows the word for error, and the next
    // keys start afresh.
    std::string grande;
    for (int i = 0; i < 160; ++i)
        grande += "9 ";
    premi(c, "C " + grande + "X " + grande + "=");
    EXPECT_EQ(c.Caption("Readout"), "Errore");
    premi(c, "2 + 2 =");
    EXPECT_EQ(c.Caption("Readout"), "4");

    c.grab().save(QStringLiteral(BW_BUILD_DIR "/calculator-it.png"));
}

TEST_F(Calcolatrice, TitleMenuAndLayoutInEnglish)
{
    FrmCalcolatrice& c = dalFrame();
    EXPECT_EQ(c.windowTitle(), "Calculator");
    EXPECT_EQ(c.Caption("mnuchiudi"), "&Close");
    EXPECT_TRUE(c.isWindow());
    // The Close command stands on the window's own menu bar.
    auto* bar = c.findChild<QMenuBar*>();
    ASSERT_TRUE(bar);
    ASSERT_EQ(bar->actions().size(), 1);
    EXPECT_EQ(bar->actions().front(), c.mnuchiudi);

    // Keys 480 twips square in four rows, the zero twice as wide; the
    // readout right-aligned above them.
    const int tasto = 480 / 15;
    for (int d = 1; d <= 9; ++d)
        EXPECT_EQ(c.Number[d]->size(), QSize(tasto, tasto)) << d;
    EXPECT_EQ(c.Number[0]->height(), tasto);
    EXPECT_GT(c.Number[0]->width(), 2 * tasto);
    EXPECT_EQ(c.Number[0]->geometry().left(), c.Number[1]->geometry().left());
    EXPECT_EQ(c.Number[0]->geometry().right(), c.Number[2]->geometry().right());
    const auto riga = [](QWidget* w) { return w->geometry().top(); };
    EXPECT_EQ(riga(c.Number[7]), riga(c.Cancel));
    EXPECT_EQ(riga(c.Number[7]), riga(c.CancelEntry));
    EXPECT_EQ(riga(c.Number[4]), riga(c.Operator[1]));  // +
    EXPECT_EQ(riga(c.Number[4]), riga(c.Operator[3]));  // -
    EXPECT_EQ(riga(c.Number[1]), riga(c.Operator[2]));  // X
    EXPECT_EQ(riga(c.Number[1]), riga(c.Operator[0]));  // /
    EXPECT_EQ(riga(c.Number[0]), riga(c.Decimal));
    EXPECT_EQ(riga(c.Number[0]), riga(c.Operator[4]));  // =
    EXPECT_EQ(riga(c.Number[0]), riga(c.Percent));
    EXPECT_LT(riga(c.Number[7]), riga(c.Number[4]));
    EXPECT_LT(riga(c.Number[4]), riga(c.Number[1]));
    EXPECT_LT(riga(c.Number[1]), riga(c.Number[0]));
    EXPECT_LT(c.Readout->geometry().bottom(), riga(c.Number[7]));
    EXPECT_TRUE(c.Readout->alignment() & Qt::AlignRight);
    // The longest text a result can take stands whole in the readout.
    for (const char* testo : {"-8,88888888888888E-308", "-0,000888888888888888", "-888888888888888"})
        EXPECT_LE(c.Readout->fontMetrics().horizontalAdvance(QString::fromLatin1(testo)),
                  c.Readout->contentsRect().width() - 2 * c.Readout->margin())
            << testo;

    premi(c, "1 / 3 =");
    c.grab().save(QStringLiteral(BW_BUILD_DIR "/calculator.png"));
}

// Centred on the frame wherever the frame stands; C puts it back there.
TEST_F(Calcolatrice, CentredOnTheFrameAndBackThereAfterC)
{
    FrmCalcolatrice& c = dalFrame();
    const QRect f = frame.frameGeometry();
    ASSERT_NE(f.topLeft(), QPoint(0, 0));
    const QSize propria = c.frameGeometry().size();
    const QPoint atteso =
        f.topLeft() + QPoint((f.width() - propria.width()) / 2, (f.height() - propria.height()) / 2);
    EXPECT_EQ(c.frameGeometry().topLeft(), atteso);

    c.move(20, 30);  // the user moves it away
    premi(c, "5 CE");
    EXPECT_EQ(c.frameGeometry().topLeft(), QPoint(20, 30));
    premi(c, "C");
    EXPECT_EQ(c.frameGeometry().topLeft(), atteso);
}

TEST_F(Calcolatrice, OneWindowFromEveryCalculatorMenu)
{
    RegistraFinestreGrafici(p);
    FrmCalcolatrice& c = dalFrame();
    premi(c, "7");
    frame.mnucalcolatrice->trigger();  // shown again: the same window, not loaded again
    EXPECT_EQ(aperta(), &c);
    EXPECT_EQ(c.Caption("Readout"), "7,");

    // The design sheet and every graph window with a Calculator menu bring
    // up the same one.
    for (const char* nome : {"frmthsm", "frmgrafcassa", "frmescursione", "frmsplMax", "frmspl", "frmFase",
                             "frmairspeed"}) {
        auto& grafico = dynamic_cast<Form&>(p.finestre.Finestra(nome));
        auto* menu = grafico.findChild<QAction*>("mnucalcolatrice");
        ASSERT_TRUE(menu) << nome;
        c.hide();
        menu->trigger();
        EXPECT_EQ(aperta(), &c) << nome;
        EXPECT_TRUE(c.isVisible()) << nome;
    }
    EXPECT_EQ(p.windows.loadCount("frmcalcolatrice"), 1);
    EXPECT_EQ(c.Caption("Readout"), "7,");

    // Closed from its Close menu it goes; a graph window's menu opens a
    // new one, at "0".
    c.mnuchiudi->trigger();
    EXPECT_EQ(aperta(), nullptr);
    flush();
    auto& fase = dynamic_cast<Form&>(p.finestre.Finestra("frmFase"));
    fase.findChild<QAction*>("mnucalcolatrice")->trigger();
    ASSERT_TRUE(aperta());
    EXPECT_TRUE(aperta()->isVisible());
    EXPECT_EQ(aperta()->Caption("Readout"), "0");
    EXPECT_EQ(p.windows.loadCount("frmcalcolatrice"), 2);
}

// The running result outlives the window, as only C forgets it: after
// opening again, a percent taken twice multiplies it.
TEST_F(Calcolatrice, TheOperandsOutliveTheWindow)
{
    premi(dalFrame(), "1 2 + 3 =");
    aperta()->close();  // its close box
    EXPECT_EQ(aperta(), nullptr);
    flush();
    FrmCalcolatrice& c = dalFrame();
    EXPECT_EQ(c.Caption("Readout"), "0");
    premi(c, "2 % % =");  // 15 x 0,0002
    EXPECT_EQ(c.Caption("Readout"), "0,003");
}

TEST_F(Calcolatrice, TheFramesClosingClosesIt)
{
    dalFrame();
    EXPECT_TRUE(frame.close());
    EXPECT_EQ(aperta(), nullptr);
}

}  // namespace
}  // namespace bw
