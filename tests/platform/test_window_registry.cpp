#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>

#include "platform/Form.h"
#include "tests/support/Attendi.h"

namespace bw {
namespace {

// A window that records what the registry makes it do.
class Finestra : public Form {
public:
    Finestra(WindowRegistry& r, std::vector<std::string>& log, std::string name, FormKind kind)
        : Form(r, std::move(name), kind), log_(log)
    {
    }
    void Form_Load() override
    {
        log_.push_back(formName() + ".Load");
        if (onLoad)
            onLoad();
    }
    void Form_Look() override { log_.push_back(formName() + ".Look"); }
    void Form_QueryUnload(bool& cancel, UnloadMode mode) override
    {
        log_.push_back(formName() + ".QueryUnload" + std::to_string(int(mode)));
        cancel = refuse;
    }
    void Form_Unload(bool&) override { log_.push_back(formName() + ".Unload"); }

    std::function<void()> onLoad;
    bool refuse = false;

private:
    std::vector<std::string>& log_;
};

class Figlia : public Finestra {
    using Finestra::Finestra;
};
class Separata : public Finestra {
    using Finestra::Finestra;
};

struct RegistryTest : ::testing::Test {
    QMdiArea area;
    WindowRegistry reg;
    std::vector<std::string> log;

    RegistryTest() { reg.setMdiArea(&area); }

    Figlia& figlia()
    {
        return reg.get<Figlia>([&] { return new Figlia(reg, log, "frmfiglia", FormKind::MdiChild); });
    }
    Separata& separata()
    {
        return reg.get<Separata>(
            [&] { return new Separata(reg, log, "frmseparata", FormKind::TopLevel); });
    }
    static void flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

TEST_F(RegistryTest, FirstTouchCreatesAndLoadsOnceAndATouchDuringLoadGetsTheSameWindow)
{
    Figlia* seenDuringLoad = nullptr;
    Figlia& f = reg.get<Figlia>([&] {
        auto* w = new Figlia(reg, log, "frmfiglia", FormKind::MdiChild);
        w->onLoad = [&] { seenDuringLoad = &figlia(); };
        return w;
    });
    EXPECT_EQ(seenDuringLoad, &f);
    EXPECT_EQ(&figlia(), &f);
    EXPECT_EQ(reg.loadCount("frmfiglia"), 1);
    EXPECT_EQ(log, (std::vector<std::string>{"frmfiglia.Load"}));
}

TEST_F(RegistryTest, ChildShowsWhenLoadedSeparateOnlyWhenShown)
{
    Figlia& f = figlia();
    Separata& s = separata();
    EXPECT_TRUE(f.container()->isVisibleTo(&area));
    EXPECT_NE(f.container(), static_cast<QWidget*>(&f));  // it sits in a sub-window
    EXPECT_FALSE(s.isVisible());
    s.Show();
    EXPECT_TRUE(s.isVisible());
    s.Hide();
    EXPECT_FALSE(s.isVisible());
    EXPECT_TRUE(reg.isLoaded("frmseparata"));  // hiding keeps it loaded
    EXPECT_EQ(reg.loadedNames(), (std::vector<std::string>{"frmfiglia", "frmseparata"}));
    EXPECT_EQ(reg.children(), (std::vector<Form*>{&f}));
}

// A child window fills its own background, in its sub-window's colour: it
// looks as it would without, and a control repainted inside it (a field
// typed into, a progress bar moving) no longer redraws the sub-window's
// title bar and frame with it.
TEST_F(RegistryTest, AChildWindowPaintsItsOwnBackgroundAndSparesTheTitleBar)
{
    struct Pitture : QObject {
        std::map<QObject*, int> n;
        bool eventFilter(QObject* o, QEvent* e) override
        {
            n[o] += e->type() == QEvent::Paint;
            return false;
        }
    } pitture;
    Figlia& f = figlia();
    auto* campo = new QLabel(QStringLiteral("8.2 ohm"), &f);
    campo->move(20, 20);
    area.resize(400, 300);
    area.show();
    f.container()->resize(300, 200);
    QCoreApplication::processEvents();
    const QImage visto = f.container()->grab().toImage();
    f.container()->installEventFilter(&pitture);
    f.installEventFilter(&pitture);
    campo->installEventFilter(&pitture);
    campo->repaint();
    EXPECT_EQ(pitture.n[campo], 1);
    EXPECT_EQ(pitture.n[&f], 1);
    EXPECT_EQ(pitture.n[f.container()], 0);
    f.setAutoFillBackground(false);
    EXPECT_EQ(f.container()->grab().toImage(), visto);
}

TEST_F(RegistryTest, CloseRunsQueryUnloadThenUnloadAndTheNextTouchLoadsAgain)
{
    Figlia& f = figlia();
    EXPECT_TRUE(f.Unload());
    EXPECT_FALSE(reg.isLoaded("frmfiglia"));
    flush();
    figlia();
    EXPECT_EQ(reg.loadCount("frmfiglia"), 2);
    EXPECT_EQ(log, (std::vector<std::string>{"frmfiglia.Load", "frmfiglia.QueryUnload1",
                                             "frmfiglia.Unload", "frmfiglia.Load"}));
}

TEST_F(RegistryTest, QueryUnloadMayRefuseAndTheCloseBoxIsToldApartFromCode)
{
    Separata& s = separata();
    s.Show();
    s.refuse = true;
    EXPECT_FALSE(s.close());  // the user's close box
    EXPECT_FALSE(s.Unload());  // the program's code
    EXPECT_TRUE(reg.isLoaded("frmseparata"));
    EXPECT_TRUE(s.isVisible());
    s.refuse = false;
    EXPECT_TRUE(s.close());
    EXPECT_FALSE(reg.isLoaded("frmseparata"));
    EXPECT_EQ(log, (std::vector<std::string>{"frmseparata.Load", "frmseparata.QueryUnload0",
                                             "frmseparata.QueryUnload1", "frmseparata.QueryUnload0",
                                             "frmseparata.Unload"}));
}

TEST_F(RegistryTest, ClosingAWindowThatIsNotLoadedDoesNothing)
{
    Figlia& f = figlia();
    ASSERT_TRUE(f.Unload());
    EXPECT_TRUE(f.Unload());
    EXPECT_EQ(log.size(), 3u);  // Load, QueryUnload, Unload: nothing more
    flush();
}

TEST_F(RegistryTest, TheSubWindowCloseBoxGoesThroughQueryUnload)
{
    Figlia& f = figlia();
    auto* sub = qobject_cast<QMdiSubWindow*>(f.container());
    ASSERT_NE(sub, nullptr);
    f.refuse = true;
    sub->close();
    EXPECT_TRUE(reg.isLoaded("frmfiglia"));
    f.refuse = false;
    sub->close();
    EXPECT_FALSE(reg.isLoaded("frmfiglia"));
    flush();
}

// A separate window belongs to the main frame as a dialog to its owner (the
// desktop keeps it in front of the frame), with the title bar it asked for;
// a child window stays inside the frame's area.
TEST_F(RegistryTest, SeparateWindowsBelongToTheFrameAsDialogs)
{
    Separata& s = separata();
    Figlia& f = figlia();
    EXPECT_EQ(s.parentWidget(), area.window());
    EXPECT_TRUE(s.isWindow());
    EXPECT_EQ(s.windowType(), Qt::Dialog);
    EXPECT_NE(f.container()->parentWidget(), nullptr);
    EXPECT_FALSE(f.container()->isWindow());
}

void Assesta()
{
    // The zero timers the registry posts, and one look 50 ms later.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(60);
    }
}

// The program ends when its last window has gone, however the last one
// went: the frame's closing leaves it running while a separate window
// stands; that window's close box, its closing by code, or its hiding by
// code then end it; a window closed while a box is up ends it once the box
// has closed.
TEST(WindowLife, TheProgramEndsOnceItsLastWindowHasGoneHoweverItWent)
{
    const std::vector<std::pair<std::string, std::function<void(Form&, Runtime&, int&)>>> modi = {
        {"close box", [](Form& s, Runtime&, int&) { s.close(); }},
        {"code", [](Form& s, Runtime&, int&) { s.Unload(); }},
        {"hidden by code", [](Form& s, Runtime&, int&) { s.Hide(); }},
        {"code under a box",
         [](Form& s, Runtime& r, int& fine) {
             Runtime::BoxScope box(r);
             s.Unload();
             Assesta();
             EXPECT_EQ(fine, 0) << "ended while a box was up";
         }},
    };
    for (const auto& [modo, chiudi] : modi) {
        QWidget frame;
        auto* area = new QMdiArea(&frame);
        WindowRegistry reg;
        reg.setMdiArea(area);
        std::vector<std::string> log;
        int fine = 0;
        reg.setOnLastWindowGone([&] { ++fine; });
        frame.show();
        Separata& s = reg.get<Separata>([&] { return new Separata(reg, log, "frmabout", FormKind::TopLevel); });
        s.Show();
        frame.close();
        reg.windowGone();  // as the main frame tells it
        Assesta();
        EXPECT_EQ(fine, 0) << modo << ": ended with a window still open";
        chiudi(s, reg.runtime(), fine);
        Assesta();
        EXPECT_EQ(fine, 1) << modo;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A window closed by code while a box is up stays in memory until the box
// has closed and the handler that opened it has returned.
TEST_F(RegistryTest, AWindowClosedUnderABoxIsDestroyedAfterTheHandlerOfTheBox)
{
    QPointer<Separata> s(&separata());
    s->Show();
    {
        Runtime::BoxScope box(reg.runtime());
        EXPECT_TRUE(s->Unload());
        flush();  // the box's own event loop
        EXPECT_TRUE(s) << "destroyed under the box";
    }
    EXPECT_TRUE(s) << "destroyed before its handler returned";
    flush();
    EXPECT_FALSE(s);
}

using test::Attendi;

// A window built ahead stands apart until a touch takes it: hidden, not
// loaded, found by no name and keeping nothing alive, but given its look
// already; the touch loads that very window once, and another is built
// after it for the next touch. One is not built under a box or the busy
// pointer, and goes with the registry. A window built on the spot is given no look by the
// registry: its own Load sees to it.
TEST_F(RegistryTest, AWindowBuiltAheadIsTakenByTheNextTouchAndAnotherIsBuiltAfterIt)
{
    int fine = 0;
    reg.setOnLastWindowGone([&] { ++fine; });
    int costruite = 0;
    {
        Runtime::BoxScope box(reg.runtime());
        reg.prepareAhead<Figlia>([&] {
            ++costruite;
            return new Figlia(reg, log, "frmfiglia", FormKind::MdiChild);
        });
        QTest::qWait(50);
        EXPECT_EQ(reg.prepared<Figlia>(), nullptr) << "built while a box was up";
    }
    // Nor while the busy pointer shows: the program is working for the
    // builder, and that work's end must not wait for a window built ahead.
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    QTest::qWait(300);
    EXPECT_EQ(reg.prepared<Figlia>(), nullptr) << "built under the busy pointer";
    QGuiApplication::restoreOverrideCursor();
    ASSERT_TRUE(Attendi([&] { return reg.prepared<Figlia>() != nullptr; }));
    QPointer<Figlia> prima(reg.prepared<Figlia>());
    EXPECT_FALSE(prima->isVisible());
    EXPECT_FALSE(reg.isLoaded(*prima));
    EXPECT_EQ(reg.findByName("frmfiglia"), nullptr);
    EXPECT_TRUE(reg.loadedNames().empty());
    EXPECT_FALSE(reg.anyWindowShown());
    EXPECT_EQ(log, (std::vector<std::string>{"frmfiglia.Look"}))
        << "loaded before it was touched, or not given its look";
    // Painted unseen inside the frame (its turn comes after the one that
    // built it), and taken back out of it.
    QTest::qWait(20);
    EXPECT_EQ(prima->parentWidget(), nullptr);
    EXPECT_TRUE(area.findChildren<Figlia*>().isEmpty());

    Figlia& f = figlia();
    EXPECT_EQ(&f, prima.data());
    EXPECT_EQ(&figlia(), &f);
    EXPECT_EQ(reg.findByName("frmfiglia"), &f);
    EXPECT_TRUE(f.container()->isVisibleTo(&area));
    EXPECT_EQ(log, (std::vector<std::string>{"frmfiglia.Look", "frmfiglia.Load"}));
    EXPECT_EQ(reg.prepared<Figlia>(), nullptr);

    // The next one, built while the first is open, is the next touch's.
    ASSERT_TRUE(Attendi([&] { return reg.prepared<Figlia>() != nullptr; }));
    QPointer<Figlia> seconda(reg.prepared<Figlia>());
    EXPECT_EQ(&figlia(), &f) << "a touch of the open window took the one built ahead";
    EXPECT_TRUE(f.Unload());
    flush();
    EXPECT_FALSE(prima);
    EXPECT_EQ(&figlia(), seconda.data());
    EXPECT_EQ(reg.loadCount("frmfiglia"), 2);
    EXPECT_EQ(costruite, 2);
    EXPECT_EQ(fine, 0);

    ASSERT_TRUE(Attendi([&] { return reg.prepared<Figlia>() != nullptr; }));
    QPointer<Figlia> terza(reg.prepared<Figlia>());
    std::optional<WindowRegistry> altro(std::in_place);
    altro->prepareAhead<Separata>([&] { return new Separata(*altro, log, "frmseparata", FormKind::TopLevel); });
    ASSERT_TRUE(Attendi([&] { return altro->prepared<Separata>() != nullptr; }));
    QPointer<Separata> lasciata(altro->prepared<Separata>());
    altro.reset();
    EXPECT_FALSE(lasciata) << "a window built ahead outlived its registry";
    EXPECT_TRUE(terza);
}

}  // namespace
}  // namespace bw

#include <QLabel>
#include <QLineEdit>
#include <QMenu>

#include <gtest/gtest-spi.h>

#include "platform/RegistryWindows.h"
#include "platform/Picture.h"

namespace bw {
namespace {

// A window with a page holding a field and a label, and a menu command.
class Pagina : public Form {
public:
    explicit Pagina(WindowRegistry& r) : Form(r, "frmpagina", FormKind::TopLevel)
    {
        auto* page = new QWidget(this);
        page->setObjectName("fragenerale");
        auto* field = new QLineEdit(page);
        field->setObjectName("txtfs");
        auto* label = new QLabel(QStringLiteral("Fs"), page);
        label->setObjectName("lblfs");
        addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("&Save"))->setObjectName("mnusalvadir");
        QObject::connect(field, &QLineEdit::textChanged, [this] { ++changes; });
    }
    int changes = 0;
};

TEST(FormControls, TextsVisibilityEnablingAndColoursByName)
{
    WindowRegistry reg;
    Pagina& f = reg.get<Pagina>([&] { return new Pagina(reg); });
    f.SetText("txtfs", "25.3");
    f.SetText("txtfs", "25.3");  // the same text runs nothing
    EXPECT_EQ(f.Text("txtfs"), "25.3");
    EXPECT_EQ(f.changes, 1);
    f.SetCaption("lblfs", "Fs Hz");
    EXPECT_EQ(f.Text("lblfs"), "Fs Hz");

    // Visible and Enabled are the control's own: a field on a hidden,
    // disabled page still counts as visible and enabled.
    f.SetVisible("fragenerale", false);
    f.SetEnabled("fragenerale", false);
    EXPECT_TRUE(f.Visible("txtfs"));
    EXPECT_TRUE(f.Enabled("txtfs"));
    f.SetVisible("txtfs", false);
    EXPECT_FALSE(f.Visible("txtfs"));

    f.SetEnabled("mnusalvadir", false);
    EXPECT_FALSE(f.Enabled("mnusalvadir"));

    EXPECT_EQ(f.BackColor("txtfs"), 0x80000005u);
    f.SetBackColor("txtfs", 0xE0E0E0);
    f.SetForeColor("txtfs", 255);
    EXPECT_EQ(f.BackColor("txtfs"), 0xE0E0E0u);
    EXPECT_EQ(f.ForeColor("txtfs"), 255u);
    auto* field = f.findChild<QLineEdit*>("txtfs");
    EXPECT_EQ(field->palette().color(QPalette::Text), QColor(255, 0, 0));

    // A label's caption changes sides and keeps its vertical placement.
    auto* label = f.findChild<QLabel*>("lblfs");
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    f.SetAlignment("lblfs", Allineamento::Destra);
    EXPECT_EQ(f.Alignment("lblfs"), Allineamento::Destra);
    EXPECT_EQ(label->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    f.SetAlignment("lblfs", Allineamento::Sinistra);
    EXPECT_EQ(f.Alignment("lblfs"), Allineamento::Sinistra);
}

// A graph window in miniature: a title, a plain container and the value
// strip with its label array, as the graph windows lay them out.
class ConStriscia : public Form {
public:
    explicit ConStriscia(WindowRegistry& r) : Form(r, "frmconstriscia", FormKind::TopLevel)
    {
        (new QLabel(QStringLiteral("Frequency - dB"), this))->setObjectName("lblnomegraf");
        auto* area = new QWidget(this);
        striscia = new PictureBox(QStringLiteral("pctvalori"), Scala{0, 0, 660, 65}, QSize(44, 400),
                                  area);
        striscia->addLabels(QStringLiteral("lbl1"));
    }
    PictureBox* striscia = nullptr;
};

TEST(RegistryWindows, PicturesAndLabelArraysAreFoundAmongTheOtherControls)
{
    WindowRegistry reg;
    RegistryWindows finestre(reg);
    finestre.add("frmconstriscia", [&]() -> Form& {
        return reg.get<ConStriscia>([&] { return new ConStriscia(reg); });
    });
    auto& f = dynamic_cast<ConStriscia&>(finestre.Finestra("frmconstriscia"));
    // The lookups go by type: a label or a plain widget is never taken for
    // a picture box (reading one as a picture box reads past its end).
    EXPECT_EQ(f.findChildren<PictureBox*>(), QList<PictureBox*>{f.striscia});
    QLabel etichetta;
    EXPECT_EQ(qobject_cast<PictureBox*>(&etichetta), nullptr);
    EXPECT_EQ(&finestre.Labels("frmconstriscia", "lbl1"), f.striscia->labels());
    EXPECT_EQ(&finestre.Picture("frmconstriscia", "pctvalori"), &f.striscia->image());
}

// A control or window asked for by a wrong name fails the test that asked
// (the test runner turns the runtime's warning into a failure).
WindowRegistry* registroNomi = nullptr;
RegistryWindows* finestreNomi = nullptr;

TEST(NomiSbagliati, AreTestFailures)
{
    WindowRegistry reg;
    RegistryWindows finestre(reg);
    registroNomi = &reg;
    finestreNomi = &finestre;
    reg.get<Pagina>([&] { return new Pagina(reg); });
    EXPECT_NONFATAL_FAILURE(registroNomi->find<Pagina>()->SetText("txtfz", "1"),
                            "frmpagina has no control named txtfz");
    EXPECT_NONFATAL_FAILURE(finestreNomi->Show("frmnessuna"), "no window named frmnessuna");
    registroNomi = nullptr;
    finestreNomi = nullptr;
}

}  // namespace
}  // namespace bw
