// The program's life: it ends when its last window goes, however it goes
// (the program itself, started with a builder's path scripted, must exit);
// a window closed by code while one of its own handlers still waits on a
// message box goes only once that handler has returned; the separate
// windows belong to the frame.
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "app/Mdithsm.h"
#include "graphs/FinestreGrafici.h"
#include "platform/Controls.h"
#include "tests/app/AvviaCopione.h"
#include "tests/support/Copione.h"

namespace bw {
namespace {

using test::Fixture;

// A path through the program (tests/app/copione_vita.cpp) and the window
// that keeps it running once the frame has closed, if any.
struct Percorso {
    const char* nome;
    const char* resta;
};

void PrintTo(const Percorso& p, std::ostream* os) { *os << p.nome; }

class ProgrammaFinisce : public ::testing::TestWithParam<Percorso> {};

TEST_P(ProgrammaFinisce, WhenItsLastWindowHasGone)
{
    const Percorso percorso = GetParam();
    QTemporaryDir casa;  // its configuration folder: the file-type registration goes there
    ASSERT_TRUE(casa.isValid());
    // Its cache folder too: copies a save kept elsewhere are not this test's.
    const test::FineCopione fine = test::AvviaCopione(QStringLiteral(BW_COPIONE_VITA), QString::fromLatin1(percorso.nome),
                                                      casa.path(), casa.filePath(QStringLiteral("cache")));
    const std::string& detto = fine.detto;
    EXPECT_TRUE(fine.finito) << "still running 30 s after its last window went\n" << fine.errori;
    EXPECT_EQ(fine.stato, QProcess::NormalExit);
    EXPECT_EQ(fine.codice, 0) << detto;
    if (percorso.resta) {
        EXPECT_NE(detto.find(std::string("still running: ") + percorso.resta), std::string::npos)
            << "the frame's closing took " << percorso.resta << " with it: " << detto;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Percorsi, ProgrammaFinisce,
    ::testing::Values(Percorso{"frame", nullptr}, Percorso{"about-ok", "frmAbout"},
                      Percorso{"about-chiudi", "frmAbout"}, Percorso{"about-chiusura", "frmAbout"},
                      Percorso{"valf-chiudi", "frmvalf"}, Percorso{"valf-calcola", "frmvalf"}),
    [](const auto& info) {
        std::string n = info.param.nome;
        std::replace(n.begin(), n.end(), '-', '_');
        return n;
    });

void flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

struct Vita : ::testing::Test {
    Fixture fx;
    Program& p = fx.p();
    Mdithsm frame{p};

    Vita()
    {
        RegistraFinestreGrafici(p);
        EXPECT_TRUE(frame.MDIForm_Load());
        frame.setGeometry(100, 100, 1200, 800);
        frame.show();
    }
    ~Vita() override
    {
        for (const std::string& nome : p.windows.loadedNames())
            if (Form* f = p.windows.findByName(nome); f && f->kind() == FormKind::TopLevel)
                f->Unload();
        flush();
    }
};

// A window with a leave rule: the field left holding 0 and the field the
// focus heads to.
struct RegolaUscita {
    const char* finestra;
    const char* campo;
    const char* verso;
};

void PrintTo(const RegolaUscita& r, std::ostream* os) { *os << r.finestra; }

class ChiusaDuranteUnaScatola : public Vita, public ::testing::WithParamInterface<RegolaUscita> {};

TEST_P(ChiusaDuranteUnaScatola, GoesOnlyOnceItsHandlerHasReturned)
{
    const RegolaUscita r = GetParam();
    p.finestre.Show(r.finestra);
    Form* w = p.windows.findByName(r.finestra);
    ASSERT_NE(w, nullptr);
    QPointer<Form> viva(w);
    w->SetText(r.campo, "0");
    w->SetFocus(r.campo);
    // While the leave rule's message is up, the program closes the window;
    // the box's own event loop runs what was posted meanwhile.
    fx.msg.expect(p.str(125), p.str(108), Icon::Critical);
    fx.msg.onShow = [&](const std::string&) {
        p.finestre.Unload(r.finestra);
        flush();
        EXPECT_TRUE(viva) << "destroyed under its own Validate";
    };
    w->SetFocus(r.verso);
    fx.msg.onShow = nullptr;
    fx.msg.verify();
    EXPECT_FALSE(p.windows.isLoaded(r.finestra));
    flush();
    EXPECT_FALSE(viva) << "never destroyed";
}

INSTANTIATE_TEST_SUITE_P(Finestre, ChiusaDuranteUnaScatola,
                         ::testing::Values(RegolaUscita{"frmvalf", "txtf1", "txtf2"},
                                           RegolaUscita{"frmdimensioni", "txtLmanual", "txtHmanual"},
                                           RegolaUscita{"frmopzioni", "txtrs", "txtspessore"}),
                         [](const auto& info) { return std::string(info.param.finestra); });

// After a leave rule's message box, the keys are back in the window's field,
// even when the desktop activated another window as the box went (the one
// under the pointer, say).
class TastiDopoUnaScatola : public Vita, public ::testing::WithParamInterface<RegolaUscita> {};

TEST_P(TastiDopoUnaScatola, GoBackToTheFieldOfItsWindow)
{
    const RegolaUscita r = GetParam();
    p.finestre.Show(r.finestra);
    Form* w = p.windows.findByName(r.finestra);
    ASSERT_NE(w, nullptr);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    w->SetText(r.campo, "0");
    w->SetFocus(r.campo);
    fx.msg.expect(p.str(125), p.str(108), Icon::Critical);
    QWidget altra;
    altra.setWindowTitle(QStringLiteral("another program"));
    altra.show();
    fx.msg.onShow = [&](const std::string&) {
        altra.activateWindow();  // the desktop's choice as the box goes
        EXPECT_TRUE(QTest::qWaitForWindowActive(&altra));
    };
    w->SetFocus(r.verso);
    fx.msg.onShow = nullptr;
    fx.msg.verify();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w)) << "another window kept the keys";
    Control* campo = AsControl(w->control(r.campo));
    ASSERT_NE(campo, nullptr);
    EXPECT_EQ(QApplication::focusWidget(), &campo->keyWidget());
    // A key typed goes into the field (over its selected text, if any).
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Period, Qt::NoModifier);
    p.windows.runtime().flush();
    const std::string testo = w->Text(r.campo);
    EXPECT_TRUE(testo == "0." || testo == ".") << testo;
}

INSTANTIATE_TEST_SUITE_P(Finestre, TastiDopoUnaScatola,
                         ::testing::Values(RegolaUscita{"frmfiltri", "txtft", "cmbgain"},
                                           RegolaUscita{"frmvalf", "txtf1", "txtf2"},
                                           RegolaUscita{"frmdimensioni", "txtLmanual", "txtHmanual"},
                                           RegolaUscita{"frmopzioni", "txtrs", "txtspessore"}),
                         [](const auto& info) { return std::string(info.param.finestra); });

// Every separate window belongs to the frame as a dialog to its owner: the
// desktop keeps it in front of the frame, also after one of its own boxes.
TEST_F(Vita, EverySeparateWindowBelongsToTheFrame)
{
    for (const char* nome : {"frmAbout", "frmopzioni", "frmcalcolatrice", "frmvalf", "frmvalc",
                             "frmdimensioni", "frmfiltri", "frmalfa", "frmbox", "frmwooferconn"}) {
        p.finestre.Show(nome);
        Form* f = p.windows.findByName(nome);
        ASSERT_NE(f, nullptr) << nome;
        EXPECT_EQ(f->kind(), FormKind::TopLevel) << nome;
        EXPECT_EQ(f->parentWidget(), &frame) << nome;
        EXPECT_TRUE(f->isWindow()) << nome;
        EXPECT_EQ(f->windowType(), Qt::Dialog) << nome;
        EXPECT_TRUE(f->isVisible()) << nome;
    }
}

}  // namespace
}  // namespace bw
