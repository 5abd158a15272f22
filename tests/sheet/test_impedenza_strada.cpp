// The road of a builder who has only an impedance measurement, with real
// keys and the menus: New Project with Imported Impedance, Re typed, the
// measurement imported, Compute, Yes, a vented box.
#include <QApplication>
#include <QWindow>
#include <cmath>

#include "model/state/Numeri.h"
#include "tests/sheet/Progetta.h"

namespace bw::test {
namespace {

// Walks one project from the opening menu to a finished vented box by sending key events, as a
// builder at the keyboard would. The helper turns texts, single keys, menu choices and focus moves
// into Qt test events, and calls consegna after each of them. The test types the data, imports the
// measurement, then checks the computed Qes against its own arithmetic. The steps depend on order:
// each starts from the focus and the enabled commands the previous one left.
struct Tasti {
    AmbienteCassa& a;
    QWindow* w;
    explicit Tasti(AmbienteCassa& a_) : a(a_), w(a_.frame.windowHandle()) {}
    void scrivi(const char* t)
    {
        QTest::keyClicks(QApplication::focusWidget(), QString::fromUtf8(t));
        a.consegna();
    }
    void tasto(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QTest::keyClick(w, k, m);
        a.consegna();
    }
    void riga(const char* t)
    {
        scrivi(t);
        tasto(Qt::Key_Return);
    }
    void menu(Qt::Key barra, Qt::Key voce)
    {
        tasto(barra, Qt::AltModifier);
        QWidget* m = QApplication::activePopupWidget();
        ASSERT_TRUE(m) << "the menu did not open";
        // The key goes to the open popup rather than to the main window, so the popup picks the
        // entry.
        QTest::keyClick(m, voce);
        a.consegna();
    }
    void finoA(const char* campo, bool indietro = false)
    {
        // Stops as soon as the field has the focus, pressing nothing if it is already there; 40
        // steps bound the walk if the field is never reached.
        for (int i = 0; i < 40 && a.focus() != campo; ++i)
            indietro ? tasto(Qt::Key_Backtab, Qt::ShiftModifier) : tasto(Qt::Key_Tab);
        ASSERT_EQ(a.focus(), campo);
    }
};

TEST(StradaImpedenza, FromAMeasurementToAVentedBox)
{
    AmbienteCassa a;
    a.frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&a.frame));
    // Built only once the window is active, because windowHandle() is null until the native window
    // exists.
    Tasti k(a);
    k.menu(Qt::Key_P, Qt::Key_I);  // New Project with Imported &Impedance
    Frmthsm& f = a.foglio();
    ASSERT_TRUE(a.s.ProgettoDaImpedenza);
    ASSERT_EQ(a.focus(), "txtproduttore");
    for (const char* t : {"Fabbrica", "Serie W", "W10-8", "Misura"})
        k.riga(t);
    k.tasto(Qt::Key_Return);
    k.scrivi("Prova");
    k.tasto(Qt::Key_Tab);
    for (const char* t : {"150", "8", "89,5", "10", "6", "0.5", "0.9"})
        k.riga(t);
    k.tasto(Qt::Key_Return);
    ASSERT_EQ(a.focus(), "cmdnext");
    k.tasto(Qt::Key_Space);
    ASSERT_EQ(f.TabStrip1->SelectedKey(), "par");
    ASSERT_EQ(a.focus(), "txtzmax");
    // Zmax, Fs wait for the measurement: Enter, Enter, then Re.
    k.tasto(Qt::Key_Return);
    k.tasto(Qt::Key_Return);
    ASSERT_EQ(a.focus(), "txtrvc");
    EXPECT_FALSE(f.Enabled("mnuimporta"));
    k.scrivi("6.2");
    // Re is typed but not yet left, so the text alone must enable the import.
    ASSERT_TRUE(f.Enabled("mnuimporta"));
    // The answer is queued first, since the dialog opens while the menu key is being handled.
    a.fx.dialoghi.expectOpen(std::string(BW_SOURCE_DIR) + "/tests/fixtures/impedenza/woofer_28hz_tre_colonne.txt");
    k.menu(Qt::Key_F, Qt::Key_I);  // Import &Impedance Transducer
    a.fx.dialoghi.verify();
    ASSERT_EQ(f.Text("txtfs"), "28");
    ASSERT_EQ(a.focus(), "txtrvc");
    k.tasto(Qt::Key_Return);
    ASSERT_EQ(a.focus(), "txtbl");
    k.riga("12.1");
    k.scrivi("260");
    k.tasto(Qt::Key_Tab);
    // Dimensions.
    k.finoA("TabStrip1", true);
    k.tasto(Qt::Key_Right);
    ASSERT_EQ(f.TabStrip1->SelectedKey(), "dim");
    for (const char* t : {"232", "110", "140", "20", "260", "8", "50"})
        k.riga(t);
    k.finoA("cmdnext1");
    k.tasto(Qt::Key_Space);
    ASSERT_EQ(f.TabStrip1->SelectedKey(), "par");
    ASSERT_TRUE(f.Enabled("cmdcalcola"));

    // Compute: Qms from the imported bandwidth, Qes = Qms / (R0 - 1).
    const double R0 = 75.0889 / 6.2;
    const double Qms = std::sqrt(R0) * 28 / a.s.BandaImpedenza;
    // This equals Fs / Qes. R0 is about 12.11, so Qes is Qms / 11.11 and EBP is 28 * 11.11 / Qms.
    const double EBP = 28 * (R0 - 1) / Qms;
    k.finoA("cmdcalcola");
    a.fx.msg.expect("For this transducer is recommended a Vented Box\nDo you want to create a Vented Box?",
                    "EBP= " + FormattaNumero(EBP), Icon::Information, Buttons::YesNo, Answer::Yes);
    k.tasto(Qt::Key_Space);
    a.fx.msg.verify();
    QCoreApplication::processEvents();
    EXPECT_EQ(f.TabStrip1->SelectedKey(), "ref");
    EXPECT_FALSE(f.Text("txtvolnetto").empty());
    // Compared as text, so both sides must go through the same number formatting.
    EXPECT_EQ(f.Text("txtqes"), FormattaNumero(Qms / (R0 - 1)));
    EXPECT_TRUE(a.frame.grab().save(QStringLiteral(BW_BUILD_DIR "/road-impedance.png")));
}

}  // namespace
}  // namespace bw::test
