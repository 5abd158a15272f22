// The main road as a builder drives it, with real keys only: a new project
// from the main frame's menu, every field typed page by page, Compute, Yes;
// then the box page's fields and the box graph's curve against the
// textbook: the closed box of a woofer's entered parameters, and the
// vented box of a woofer measured by its impedance peak. Pictures for eyes:
// build/road-closed.png and build/road-vented.png, the box page with the
// box-response graph beside it.
#include <QApplication>
#include <QLineEdit>
#include <QCoreApplication>
#include <QMenu>
#include <QWindow>
#include <cmath>
#include <complex>
#include <gtest/gtest.h>

#include "model/state/Numeri.h"
#include "platform/Picture.h"
#include "tests/sheet/Progetta.h"

namespace bw::test {
namespace {

// The program's pi, and the air of a fresh sheet (25 degrees C, 101325 Pa,
// the Settings page never opened): dry air as an ideal gas (molar mass
// 28.9644 kg/kmol, gas constant 8314.472 J/(kmol K)) and its adiabatic
// speed of sound.
constexpr double Pi = 3.14159265358979;
constexpr double Rho = 101325.0 * 28.9644 / ((25 + 273.15) * 8314.472);
const double C = std::sqrt(1.400823478 * 101325 / Rho);

// The keyboard, as it reaches the window: keys go to whatever has the focus.
struct Tastiera {
    AmbienteCassa& a;
    QWindow* w;
    explicit Tastiera(AmbienteCassa& a_) : a(a_), w(a_.frame.windowHandle()) {}
    void scrivi(const char* testo)
    {
        QTest::keyClicks(QApplication::focusWidget(), QString::fromUtf8(testo));
        a.consegna();
    }
    void tasto(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QTest::keyClick(w, k, m);
        a.consegna();
    }
    void riga(const char* testo)  // a field, then Enter
    {
        scrivi(testo);
        tasto(Qt::Key_Return);
    }
    // Tab (or Shift+Tab) until the focus is on `campo`.
    void finoA(const char* campo, bool indietro = false)
    {
        for (int i = 0; i < 40 && a.focus() != campo; ++i)
            indietro ? tasto(Qt::Key_Backtab, Qt::ShiftModifier) : tasto(Qt::Key_Tab);
        ASSERT_EQ(a.focus(), campo);
    }
    // A command of the main frame's Project menu by its access keys.
    void progetto(Qt::Key voce)
    {
        tasto(Qt::Key_P, Qt::AltModifier);
        QWidget* menu = QApplication::activePopupWidget();
        ASSERT_TRUE(menu) << "the Project menu did not open";
        QTest::keyClick(menu, voce);
        a.consegna();
    }
};

// The General page of both woofers: identity, ratings, coils; then Next.
void Generale(Tastiera& k, const char* modello)
{
    ASSERT_EQ(k.a.focus(), "txtproduttore");
    for (const char* t : {"Fabbrica", "Serie W", modello, "Scheda tecnica"})
        k.riga(t);
    k.tasto(Qt::Key_Return);  // the date stays
    k.scrivi("Prova");
    k.tasto(Qt::Key_Tab);
    for (const char* t : {"150", "8", "89,5", "10", "6", "0.5", "0.9"})
        k.riga(t);
    k.tasto(Qt::Key_Return);  // one voice coil
    ASSERT_EQ(k.a.focus(), "cmdnext");
    k.tasto(Qt::Key_Space);
    ASSERT_EQ(k.a.foglio().TabStrip1->SelectedKey(), "par");
}

// The Dimensions page from the tab strip; its Next back to the Parameters.
void Dimensioni(Tastiera& k, std::initializer_list<const char*> misure)
{
    k.finoA("TabStrip1", true);
    k.tasto(Qt::Key_Right);
    ASSERT_EQ(k.a.foglio().TabStrip1->SelectedKey(), "dim");
    ASSERT_EQ(k.a.focus(), "txtforo");
    for (const char* t : misure)
        k.riga(t);  // the voice coil's Enter gives the volume
    ASSERT_EQ(k.a.focus(), "txtdiambob");
    EXPECT_FALSE(k.a.foglio().Text("txtvolume").empty());
    k.finoA("cmdnext1");
    k.tasto(Qt::Key_Space);
    ASSERT_EQ(k.a.foglio().TabStrip1->SelectedKey(), "par");
}

// Compute from the keyboard, Yes to the recommendation expected.
void Calcola(Tastiera& k, const std::string& domanda, const std::string& titolo)
{
    k.finoA("cmdcalcola");
    k.a.fx.msg.expect(domanda, titolo, Icon::Information, Buttons::YesNo, Answer::Yes);
    k.tasto(Qt::Key_Space);
    k.a.fx.msg.verify();
    QCoreApplication::processEvents();
}

// The level of a box response at x = 20 log10 f, as the curve stores it.
template <class H>
void ControllaCurva(AmbienteCassa& a, H livello)
{
    const DesignState& s = a.s;
    ASSERT_EQ(s.CassaX.size(), 6828u);  // 6827 points and the spare element
    double massimo = 0;
    for (int i = 0; i < 6827; ++i) {
        const double f = 0.7324 * (i + 1);
        ASSERT_NEAR(s.CassaX[i], 20 * std::log10(f), 1e-9) << i;
        const double y = 10 * std::log10(livello(f)) + 40;
        ASSERT_NEAR(s.CassaY[i], y, 1e-6) << f << " Hz";
        massimo = std::max(massimo, y);
    }
    EXPECT_EQ(s.OffsetGrafico, static_cast<int>(std::nearbyint(massimo)) + 25);

    // The graph draws it in black, downwards from the graph's height.
    auto* pic = a.finestra("frmgrafcassa").findChild<PictureBox*>("pctgraf");
    ASSERT_NE(pic, nullptr);
    int neri = 0;
    for (const Segmento& seg : pic->image().segmenti()) {
        if (seg.colore != 0)
            continue;
        ++neri;
        const double f = std::pow(10.0, seg.x1 / 20);
        ASSERT_NEAR(seg.y1, s.OffsetGrafico - (10 * std::log10(livello(f)) + 40), 1e-6) << f << " Hz";
    }
    EXPECT_EQ(neri, 6825);
}

// Every number the road wrote is whole in its field: a value shown as
// "615.709E-06" and cut on the left would read as another number.
void ControllaLarghezze(Frmthsm& f)
{
    for (QLineEdit* e : f.findChildren<QLineEdit*>()) {
        auto* t = dynamic_cast<TextBox*>(e);
        if (!t)
            continue;  // a combo's own line
        const QString testo = t->text();
        if (testo.isEmpty() || testo.size() > 11)  // identity and comment texts may scroll
            continue;
        EXPECT_LE(t->fontMetrics().horizontalAdvance(testo) + 8, t->width()) << t->Name() << " " << testo.toStdString();
    }
}

void Foto(AmbienteCassa& a, const char* nome)
{
    QCoreApplication::processEvents();
    EXPECT_TRUE(a.frame.grab().save(QStringLiteral(BW_BUILD_DIR "/road-%1.png").arg(nome)));
}

// The inner dimensions of the standard ratio 1.62 : 1 : 0.62 hold the gross volume.
void ControllaDimensioni(Frmthsm& f)
{
    const double V = Val(f.Text("txtboxvolume"));  // litres
    const double L = Val(f.Text("txtl")), H = Val(f.Text("txth")), P = Val(f.Text("txtp"));
    EXPECT_NEAR(H / L, 1.62, 0.01);
    EXPECT_NEAR(P / L, 0.62, 0.01);
    EXPECT_NEAR(L * H * P / 1000, V * 1.62 * 0.62, 0.01 * V);  // cm3 to litres, to the millimetre
}

TEST(Strada, EnteredParametersToAClosedBox)
{
    AmbienteCassa a;
    a.frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&a.frame));
    Tastiera k(a);
    k.progetto(Qt::Key_P);  // New Project with Entered &Parameters
    ASSERT_TRUE(a.p.windows.isLoaded("frmthsm"));
    Frmthsm& f = a.foglio();
    EXPECT_FALSE(a.s.ProgettoDaImpedenza);
    Generale(k, "W12-8");

    // Parameters: Zmax is derived here, so Fs first; D gives Sd.
    ASSERT_EQ(a.focus(), "txtfs");
    for (const char* t : {"22", "5.6", "4.5", "11.25"})
        k.riga(t);
    ASSERT_EQ(a.focus(), "txtd");
    k.scrivi("260");
    k.tasto(Qt::Key_Tab);
    k.tasto(Qt::Key_Tab);
    for (const char* t : {"0.52", "0.466", "0.085"})
        k.riga(t);
    ASSERT_EQ(a.focus(), "txtvas");  // left empty: Compute derives it
    Dimensioni(k, {"282", "120", "156", "20", "310", "8", "50"});
    Calcola(k, "For this transducer is needed a Closed Box\nDo you want to create a Closed Box?", "EBP= 42.3076");

    // The driver, by the textbook.
    const double Fs = 22, Re = 5.6, Qms = 4.5, Qes = 0.52, Bl = 11.25, Mms = 0.085;
    const double w = 2 * Pi * Fs;
    const double Cms = 1 / (w * w * Mms);
    // Leaving D wrote the cone's area, pi (D / 2)^2, to seven characters,
    // and Compute takes the area as shown.
    EXPECT_EQ(f.Text("txtsd"), FormattaNumero(Pi * 0.13 * 0.13));
    const double Sd = 0.05309;
    const double Vas = Rho * C * C * Sd * Sd * Cms;
    const double Qts = 1 / (1 / Qms + Re / (Qes * (Re + 0.1)));
    EXPECT_EQ(f.Text("txtvas"), FormattaNumero(Vas));
    EXPECT_EQ(f.Text("txtcms"), FormattaNumero(Cms));
    EXPECT_EQ(f.Text("txtrmes"), FormattaNumero(Bl * Bl * Qms / (w * Mms)));
    EXPECT_EQ(f.Text("txtrendimento"), FormattaNumero(4 * Pi * Pi * Fs * Fs * Fs * Vas / (C * C * C * Qes) * 100));
    EXPECT_EQ(f.Text("txtqts"), "0.466");  // as typed
    EXPECT_EQ(f.Text("txtsensibilita"), "89.5");

    // The closed box of Qtc 0.707: the box's air spring in series with the
    // suspension gives Qtc / Qts = Fc / Fs = sqrt(1 + Vas / Vb), with the
    // program's 1.15 for the losses of a filled box.
    // The box is designed for the Vas the page shows.
    const double VasB = Val(f.Text("txtvas"));
    const double Qtc = 0.707;
    const double Vb = VasB / (1.15 * (Qtc / Qts) * (Qtc / Qts) - 1);
    const double Fc = Fs * std::sqrt((VasB / Vb + 1) / 1.15);
    EXPECT_EQ(f.TabStrip1->SelectedKey(), "chi");
    EXPECT_EQ(f.Text("cmballi"), "0.707");
    EXPECT_EQ(f.Text("txtvolnetto"), FormattaNumero(Vb * 1000));
    EXPECT_EQ(f.Text("txtvolappa"), FormattaNumero(Vb * 1000));  // an empty box: k = 1.4
    EXPECT_EQ(f.Text("txtfb"), FormattaNumero(Fc));
    EXPECT_EQ(f.Text("txtfreriso"), FormattaNumero(std::sqrt(Fc * Fs)));
    EXPECT_EQ(f.Text("txtfstrasdu"), "22");
    EXPECT_EQ(f.Text("txtvoloccu"), f.Text("txtvolume"));
    EXPECT_NEAR(Val(f.Text("txtboxvolume")), Val(f.Text("txtvolume")) + Val(f.Text("txtvolnetto")), 1e-3);
    ControllaDimensioni(f);
    // A 0.707 box is a Butterworth high-pass: -3 dB at its resonance.
    EXPECT_NEAR(a.s.F3Chiusa, Fc, 0.001 * Fc);
    EXPECT_EQ(a.finestra("frmgrafcassa").Text("txtF3dB"), FormattaNumero(a.s.F3Chiusa));
    ControllaCurva(a, [&](double fr) {
        const std::complex<double> s(0, fr / Fc);
        return std::norm(s * s / (s * s + s / Qtc + 1.0));
    });
    EXPECT_EQ(f.Text("txtcms"), "615.709E-06");
    ControllaLarghezze(f);
    Foto(a, "closed");
}

TEST(Strada, ImpedanceWithTypedResonanceToAVentedBox)
{
    AmbienteCassa a;
    a.frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&a.frame));
    Tastiera k(a);
    k.progetto(Qt::Key_I);  // New Project with Imported &Impedance
    Frmthsm& f = a.foglio();
    ASSERT_TRUE(a.s.ProgettoDaImpedenza);
    Generale(k, "W8-8");

    // Parameters: Zmax first; the rest of the page is derived.
    ASSERT_EQ(a.focus(), "txtzmax");
    for (const char* t : {"48", "28", "5.6", "4.2", "9.34"})
        k.riga(t);
    ASSERT_EQ(a.focus(), "txtd");
    k.scrivi("170");
    k.tasto(Qt::Key_Tab);
    Dimensioni(k, {"183", "90", "120", "18", "204", "6", "38"});
    Calcola(k, "For this transducer is recommended a Vented Box\nDo you want to create a Vented Box?",
            "EBP= 50.4761");

    // The driver from its impedance peak: Zmax = Re + Res, Qms / Qes = Res / Re.
    const double Fs = 28, Re = 5.6, Zmax = 48, Qms = 4.2, Bl = 9.34;
    const double w = 2 * Pi * Fs;
    const double Res = Zmax - Re;
    const double Qes = Qms * Re / Res;
    EXPECT_EQ(f.Text("txtqes"), FormattaNumero(Qes));
    EXPECT_EQ(f.Text("txtqts"), FormattaNumero(Qms * Qes / (Qms + Qes)));
    // The motional branch resonates at Fs: Mms from Cmes as shown (uF), Cms
    // from Lces = Res / (Qms w).
    EXPECT_EQ(f.Text("txtcmes"), "563.048");
    const double Mms = Bl * Bl * 563.048e-6;
    const double Cms = Res / (Qms * w) / (Bl * Bl);
    EXPECT_EQ(f.Text("txtmms"), FormattaNumero(Mms));
    EXPECT_EQ(f.Text("txtcms"), FormattaNumero(Cms));
    EXPECT_EQ(f.Text("txtsd"), FormattaNumero(Pi * 0.085 * 0.085));
    const double Sd = 0.02269;  // as shown
    const double Vas = Rho * C * C * Sd * Sd * Cms;
    EXPECT_EQ(f.Text("txtvas"), FormattaNumero(Vas));
    const double QesRs = Qes * (Re + 0.1) / Re;
    const double Qts = Qms * QesRs / (Qms + QesRs);

    // The vented box, for the Vas the page shows: Vb = 20 Vas Qts^3.3,
    // Fb = Fs (Vas / Vb)^0.31.
    const double VasB = Val(f.Text("txtvas"));
    const double Vb = 20 * VasB * std::pow(Qts, 3.3);
    const double Fb = Fs * std::pow(VasB / Vb, 0.31);
    EXPECT_EQ(f.TabStrip1->SelectedKey(), "ref");
    EXPECT_EQ(f.Text("txtvolnetto"), FormattaNumero(Vb * 1000));
    EXPECT_EQ(f.Text("txtvolappa"), FormattaNumero(Vb * 1000));
    EXPECT_EQ(f.Text("txtfb"), FormattaNumero(Fb));
    EXPECT_EQ(f.Text("txtfreriso"), FormattaNumero(std::sqrt(Fb * Fs)));
    ControllaDimensioni(f);
    // One round port: the section its diameter gives, and a Helmholtz
    // resonator of that section and apparent length on the box's volume
    // tunes to Fb: Fb = c / (2 pi) sqrt(S / (V La)), c^2 = 1.4 P0 / rho.
    const double d = Val(f.Text("cmbDoa")) / 100;  // m
    const double S = Val(f.Text("txtareasez")) / 10000;
    EXPECT_NEAR(S, Pi * d * d / 4, 0.001 * S);
    const double La = Val(f.Text("txtlungappa")) / 100;
    const double c2 = 1.400823478 * 101325 / Rho;
    EXPECT_NEAR(std::sqrt(c2) / (2 * Pi) * std::sqrt(S / (Vb * La)), Fb, 0.001 * Fb);
    // The effective length: the apparent one less the end corrections of a
    // flanged round duct, 8 / (3 pi) of the radius at each end.
    EXPECT_NEAR(Val(f.Text("txtlungmis")) / 100, La - 2 * (d / 2) * 8 / (3 * Pi), 1e-4);

    // The response: the fourth-order high-pass of a vented box with leakage
    // QL 7, h = Fb / Fs, alpha = Vas / Vb, on T0 = 1 / sqrt(ws wb).
    const double h = Fb / Fs, al = VasB / Vb, QL = 7;
    const double a1 = (QL + h * Qts) / (std::sqrt(h) * QL * Qts);
    const double a2 = (h + (al + 1 + h * h) * Qts * QL) / (h * QL * Qts);
    const double a3 = (h * QL + Qts) / (std::sqrt(h) * QL * Qts);
    const double f0 = std::sqrt(Fs * Fb);
    auto H2 = [&](double fr) {
        const std::complex<double> s(0, fr / f0);
        const std::complex<double> s2 = s * s, s4 = s2 * s2;
        return std::norm(s4 / (s4 + a1 * s * s2 + a2 * s2 + a3 * s + 1.0));
    };
    ControllaCurva(a, H2);
    // The -3 dB frequency shown is where that response is half the power.
    double basso = 1, alto = 500;
    for (int i = 0; i < 200; ++i)
        (H2((basso + alto) / 2) < 0.5 ? basso : alto) = (basso + alto) / 2;
    EXPECT_NEAR(Val(a.finestra("frmgrafcassa").Text("txtF3dB")), basso, 1e-4);
    ControllaLarghezze(f);
    Foto(a, "vented");
}

}  // namespace
}  // namespace bw::test
