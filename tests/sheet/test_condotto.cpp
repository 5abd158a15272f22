// The vented box's ports on the box page: the shape picture, the diameter or
// side a, side b and the effective length, driven as a builder drives them,
// each result checked against the port worked out by hand.
#include <QTemporaryDir>
#include <QTest>
#include <cfloat>
#include <cmath>
#include <complex>
#include <gtest/gtest.h>

#include "model/files/FileTesto.h"
#include "model/state/Numeri.h"
#include "tests/sheet/Progetta.h"
#include "tests/model/MotiviProva.h"

namespace bw::test {
namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double GammaAria = 1.400823478;

// Effective length (cm) of one of N ports of section S (m2) tuning the box
// of the design to Fb: the acoustic mass the box's compliance needs at Fb,
// shared over the ports, less an end correction at each end of the duct
// (8 / (3 pi) of the radius for a round duct; for a rectangle the same rule
// over its half-sides x, y: 16 / (9 pi) (x^2 + x y + y^2) / (x + y)).
double Correzione(bool tondo, double aCm, double bCm)
{
    if (tondo)
        return aCm / 200 * 8 / (3 * Pi);
    const double x = aCm / 200, y = bCm / 200;
    return 16 / (9 * Pi) * (x * x + x * y + y * y) / (x + y);
}

double LunghezzaEffettiva(const DesignState& s, double S, double correzione)
{
    const double C = s.VolApparenteReflex / (s.PressioneAtm * GammaAria);
    const double w = 2 * Pi * s.Fb;
    const double Mp = s.NumCondotti / (w * w * C);
    return 100 * (S * Mp / s.DensitaAria - 2 * correzione);
}

// The tuning (Hz) a duct of `lunghezza` cm gives the box.
double AccordoDaLunghezza(const DesignState& s, double S, double lunghezzaCm, double correzione)
{
    const double C = s.VolApparenteReflex / (s.PressioneAtm * GammaAria);
    const double La = lunghezzaCm / 100 + 2 * correzione;
    const double M = s.DensitaAria * La / S / s.NumCondotti;
    return 1 / (2 * Pi * std::sqrt(C * M));
}

// Level (dB, + 40 as the box graph draws it) of a vented box with leakage
// losses QL at f, from the textbook fourth-order high-pass in T0 = 1 /
// sqrt(ws wb), h = Fb / Fs and the compliance ratio a = VasT / Vb.
double LivelloReflex(double f, double Fs, double Fb, double Qts, double QL, double a)
{
    const double h = Fb / Fs, rh = std::sqrt(h);
    const double a1 = (QL + h * Qts) / (rh * QL * Qts);
    const double a2 = (h + (a + 1 + h * h) * QL * Qts) / (h * QL * Qts);
    const double a3 = (h * QL + Qts) / (rh * QL * Qts);
    const std::complex<double> s(0, f / std::sqrt(Fs * Fb));
    const std::complex<double> s2 = s * s, s4 = s2 * s2;
    const std::complex<double> H = s4 / (s4 + a1 * s2 * s + a2 * s2 + a3 * s + 1.0);
    return 20 * std::log10(std::abs(H)) + 40;
}

// The ported box of the 8" woofer, on its tab, with the further graph
// windows open and the project just saved (nothing modified).
struct Porte : ::testing::Test {
    AmbienteCassa a;
    DesignState& s = a.s;
    void SetUp() override
    {
        ProgettaConCalcola(a, WooferReflex(), "ref");
        for (const char* g : {"frmspl", "frmFase", "frmairspeed"})
            a.p.finestre.Show(g);
        s.Modificato = false;
        s.Cambiato = false;
    }
    Frmthsm& f() { return a.foglio(); }
    bool aperta(const char* g) { return a.p.windows.isLoaded(g); }
    Combo& doa() { return dynamic_cast<Combo&>(a.c("cmbDoa")); }
    void scegli(const char* voce)
    {
        const int i = doa().findText(QString::fromLatin1(voce));
        ASSERT_GE(i, 0) << voce;
        doa().SetListIndex(i);
        a.consegna();
    }
    void clicca(const char* immagine)
    {
        QWidget* w = dynamic_cast<QWidget*>(f().control(immagine));
        ASSERT_NE(w, nullptr) << immagine;
        QTest::mouseClick(w, Qt::LeftButton);
        a.consegna();
    }
    // The field entered, its text replaced by code, then Tab out.
    void scrivi(const std::string& campo, const char* testo)
    {
        a.vai("ref", campo);
        f().SetText(campo, testo);
        a.premi(campo, Qt::Key_Tab);
    }
};

TEST_F(Porte, ADiameterFromTheListResizesThePortsAtOnce)
{
    const double Fb = s.Fb;
    a.vai("ref", "cmbDoa");
    scegli("9.5");
    const double S = Pi * 0.0475 * 0.0475;
    EXPECT_NEAR(s.SezioneCondotto, S, 1e-15);
    EXPECT_NEAR(Val(f().Text("txtareasez")), 10000 * S, 1e-4);
    EXPECT_NEAR(Val(f().Text("txtlungmis")), LunghezzaEffettiva(s, S, Correzione(true, 9.5, 0)), 1e-3);
    EXPECT_EQ(s.Fb, Fb);  // the tuning stays
    EXPECT_TRUE(s.Modificato);
    EXPECT_TRUE(f().Enabled("mnusalvadir"));
    for (const char* g : {"frmspl", "frmFase", "frmairspeed"})
        EXPECT_FALSE(aperta(g)) << g;
    EXPECT_TRUE(aperta("frmgrafcassa"));

    // The value already shown, chosen again: nothing at all.
    s.Modificato = false;
    a.p.finestre.Show("frmspl");
    scegli("9.5");
    EXPECT_FALSE(s.Modificato);
    EXPECT_TRUE(aperta("frmspl"));
    // Leaving after a choice finds nothing new either.
    a.premi("cmbDoa", Qt::Key_Tab);
    EXPECT_FALSE(s.Cambiato);
    EXPECT_TRUE(aperta("frmspl"));
}

TEST_F(Porte, ATypedDiameterResizesThePortsOnLeaveAndMarksTheProject)
{
    const double Fb = s.Fb;
    scrivi("cmbDoa", "7.5");
    const double S = Pi * 0.0375 * 0.0375;
    EXPECT_NEAR(s.SezioneCondotto, S, 1e-15);
    EXPECT_NEAR(Val(f().Text("txtlungmis")), LunghezzaEffettiva(s, S, Correzione(true, 7.5, 0)), 1e-3);
    EXPECT_EQ(s.Fb, Fb);
    EXPECT_TRUE(s.Cambiato);
    // A typed port is a change of the project as a chosen one is: Exit asks.
    EXPECT_TRUE(s.Modificato);
    for (const char* g : {"frmspl", "frmFase", "frmairspeed"})
        EXPECT_FALSE(aperta(g)) << g;
}

TEST_F(Porte, TheShapePictureKeepsTheSection)
{
    // The section of a fresh sheet's port.
    s.SezioneCondotto = 0.003525652;
    clicca("imgforma(0)");
    EXPECT_FALSE(f().Visible("imgforma(0)"));
    EXPECT_TRUE(f().Visible("imgforma(1)"));
    EXPECT_TRUE(f().Visible("txtb"));
    EXPECT_TRUE(f().Visible("lblunib"));
    EXPECT_EQ(f().Caption("lblDoL"), "Side a");
    EXPECT_EQ(f().Caption("lblUoX"), "Side b");
    EXPECT_EQ(f().Alignment("lblUoX"), Allineamento::Destra);
    // The square: 100 sqrt(0.003525652) = 5.937720... cm.
    EXPECT_EQ(f().Text("cmbDoa"), "5.93772");
    EXPECT_EQ(f().Text("txtb"), "5.93772");
    EXPECT_EQ(s.SezioneCondotto, 0.003525652);
    EXPECT_EQ(f().Text("txtareasez"), "35.2565");
    EXPECT_NEAR(Val(f().Text("txtlungmis")),
                LunghezzaEffettiva(s, 0.0593772 * 0.0593772, Correzione(false, 5.93772, 5.93772)), 1e-3);
    EXPECT_TRUE(s.Modificato);
    EXPECT_TRUE(s.Cambiato);
    // The further graphs stay: the tuning has not changed.
    EXPECT_TRUE(aperta("frmspl"));

    // Back to round: the circle of the same section, 200 sqrt(S / pi) = 6.6999997 cm.
    s.Cambiato = false;
    clicca("imgforma(1)");
    EXPECT_TRUE(f().Visible("imgforma(0)"));
    EXPECT_FALSE(f().Visible("imgforma(1)"));
    EXPECT_FALSE(f().Visible("txtb"));
    EXPECT_FALSE(f().Visible("lblunib"));
    EXPECT_EQ(f().Text("txtb"), "5.93772");  // kept, hidden
    EXPECT_EQ(f().Caption("lblDoL"), "Internal Diameter");
    EXPECT_EQ(f().Caption("lblUoX"), "Cm");
    EXPECT_EQ(f().Alignment("lblUoX"), Allineamento::Sinistra);
    EXPECT_EQ(f().Text("cmbDoa"), "6.69999");
    EXPECT_EQ(s.SezioneCondotto, 0.003525652);
    EXPECT_TRUE(s.Cambiato);
}

TEST_F(Porte, SideBResizesThePortsOnly)
{
    clicca("imgforma(0)");
    const double Fb = s.Fb;
    s.Modificato = false;
    scrivi("cmbDoa", "10");
    ASSERT_TRUE(s.Modificato);
    for (const char* g : {"frmspl", "frmFase"})
        a.p.finestre.Show(g);
    s.Modificato = false;
    scrivi("txtb", "2.5");
    EXPECT_NEAR(s.SezioneCondotto, 0.0025, 1e-15);
    EXPECT_EQ(f().Text("txtareasez"), "25");
    EXPECT_NEAR(Val(f().Text("txtlungmis")), LunghezzaEffettiva(s, 0.0025, Correzione(false, 10, 2.5)), 1e-3);
    EXPECT_EQ(f().Text("cmbDoa"), "10");
    EXPECT_EQ(f().Text("txtb"), "2.5");
    EXPECT_EQ(s.Fb, Fb);
    EXPECT_TRUE(s.Cambiato);
    EXPECT_TRUE(s.Modificato);
    for (const char* g : {"frmspl", "frmFase"})
        EXPECT_TRUE(aperta(g)) << g;

    // Side b emptied: no section, nothing re-sized.
    const std::string lunghezza = f().Text("txtlungmis");
    scrivi("txtb", "");
    EXPECT_NEAR(s.SezioneCondotto, 0.0025, 1e-15);
    EXPECT_EQ(f().Text("txtlungmis"), lunghezza);
}

TEST_F(Porte, ATypedLengthGivesTheNewTuningAndItsResponse)
{
    Form& g = a.finestra("frmgrafcassa");
    g.SetEnabled("cmdsomma", true);
    g.SetEnabled("cmdcancella", true);
    g.SetEnabled("mnuimportaOverlay", false);
    s.SommaX = {1, 2};
    s.SommaY = {3, 4};
    const double S = s.SezioneCondotto;
    const double d = Val(f().Text("cmbDoa"));
    const double FbNuovo = AccordoDaLunghezza(s, S, 20, Correzione(true, d, 0));
    ASSERT_GT(std::abs(FbNuovo - s.Fb), 1);

    a.vai("ref", "txtlungmis");
    a.digita("txtlungmis", "20");
    a.premi("txtlungmis", Qt::Key_Tab);

    EXPECT_NEAR(s.Fb, FbNuovo, 1e-9 * FbNuovo);
    EXPECT_NEAR(Val(f().Text("txtfb")), FbNuovo, 1e-4 * FbNuovo);
    EXPECT_NEAR(Val(f().Text("txtfreriso")), std::sqrt(FbNuovo * 28), 1e-3);
    EXPECT_NEAR(Val(f().Text("txtlungappa")), 20 + 200 * Correzione(true, d, 0), 1e-3);
    EXPECT_EQ(f().Text("txtlungmis"), "20");
    // The response of the new tuning, point by point where the curve has it.
    const double a_ = s.NumDriver * s.Vas / s.VbReflex;
    for (int i : {40, 80, 200}) {
        const double fr = std::pow(10, s.CassaX[i] / 20);
        EXPECT_NEAR(s.CassaY[i], LivelloReflex(fr, 28, FbNuovo, s.Qts, s.QL, a_), 1e-6) << fr << " Hz";
    }
    // The -3 dB frequency of the box as now tuned, where the response is
    // half the power (37 on the graph's scale less 0.0103 dB).
    double basso = 1, alto = 500;
    for (int i = 0; i < 200; ++i)
        (LivelloReflex((basso + alto) / 2, 28, FbNuovo, s.Qts, s.QL, a_) < 40 + 10 * std::log10(0.5) ? basso : alto) =
            (basso + alto) / 2;
    EXPECT_NEAR(s.F3Reflex, basso, 1e-6);
    EXPECT_EQ(g.Text("txtF3dB"), FormattaNumero(s.F3Reflex));
    EXPECT_FALSE(g.Enabled("cmdsomma"));
    EXPECT_FALSE(g.Enabled("cmdcancella"));
    EXPECT_TRUE(g.Enabled("mnuimportaOverlay"));
    EXPECT_TRUE(s.SommaX.empty());
    EXPECT_TRUE(s.SommaY.empty());
    EXPECT_TRUE(s.Modificato);
    EXPECT_TRUE(s.Cambiato);
    // The further graphs stay open.
    for (const char* w : {"frmspl", "frmFase", "frmairspeed"})
        EXPECT_TRUE(aperta(w)) << w;

    // Leaving it again unchanged: nothing, and the earlier change is kept.
    s.Modificato = false;
    a.vai("ref", "txtlungmis");
    a.premi("txtlungmis", Qt::Key_Tab);
    EXPECT_FALSE(s.Modificato);
    EXPECT_TRUE(s.Cambiato);
}

TEST_F(Porte, ALengthThatReadsZeroIsADuctOfItsEndCorrections)
{
    const double d = Val(f().Text("cmbDoa"));
    scrivi("txtlungmis", "0.0");
    EXPECT_NEAR(s.Fb, AccordoDaLunghezza(s, s.SezioneCondotto, 0, Correzione(true, d, 0)), 1e-6);
    EXPECT_EQ(a.finestra("frmgrafcassa").Text("txtF3dB"), FormattaNumero(s.F3Reflex));
    EXPECT_GT(s.F3Reflex, 0);
}

// Any port section that reads 0, and the length "0", are refused: the
// message, the focus kept with the text, nothing designed.
TEST_F(Porte, ZeroIsNoPort)
{
    struct Caso {
        const char* campo;
        const char* testo;
    };
    clicca("imgforma(0)");  // rectangular, so that side b can be entered
    const Caso casi[] = {{"cmbDoa", "0"},  {"cmbDoa", "0.0"}, {"cmbDoa", "00"},    {"cmbDoa", "."},
                         {"txtb", "0"},    {"txtb", "0.0"},   {"txtb", "."},       {"txtlungmis", "0"}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.campo) + " " + c.testo);
        const double S = s.SezioneCondotto, Fb = s.Fb;
        const std::string lunghezza = f().Text("txtlungmis");
        s.Modificato = false;
        a.fx.msg.expect("Please enter a non zero value", "Error", Icon::Critical);
        scrivi(c.campo, c.testo);
        a.fx.msg.verify();
        EXPECT_EQ(a.focus(), c.campo);
        EXPECT_EQ(f().Text(c.campo), c.testo);
        EXPECT_EQ(s.SezioneCondotto, S);
        EXPECT_EQ(s.Fb, Fb);
        EXPECT_EQ(f().Text("txtlungmis"), c.campo == std::string("txtlungmis") ? "0" : lunghezza);
        EXPECT_FALSE(s.Modificato);
        // A usable value lets the builder go on.
        f().SetText(c.campo, "5");
        a.premi(c.campo, Qt::Key_Tab);
        EXPECT_NE(a.focus(), c.campo);
    }
}

// --- The shape shown is the shape saved --------------------------------------------

struct PorteSuFile : Porte {
    QTemporaryDir dir;
    std::string percorso(const char* nome) { return dir.filePath(QString::fromUtf8(nome)).toStdString(); }
    void salva(const std::string& file)
    {
        a.fx.dialoghi.expectSave(file);
        ASSERT_EQ(f().mnusalva_Click(), EsitoSalva::Riuscito);
        a.fx.dialoghi.verify();
    }
    // Exit, then the frame's Open answered with `file`.
    void riapri(const std::string& file)
    {
        f().findChild<QAction*>("mnuesci")->trigger();
        flush();
        a.fx.dialoghi.expectOpen(file);
        a.frame.mnuapriprogetto->trigger();
        a.fx.dialoghi.verify();
        flush();
        ASSERT_EQ(f().TabStrip1->SelectedKey(), "ref");
    }
    std::string leggi(const std::string& file)
    {
        std::string byte;
        Motivo errore;
        EXPECT_TRUE(LeggiFileIntero(file, 1u << 20, byte, errore)) << errore;
        return byte;
    }
    // The port page showing the shape in full: picture, side b, labels.
    void mostra(bool rettangolo)
    {
        EXPECT_EQ(f().Visible("imgforma(0)"), !rettangolo);
        EXPECT_EQ(f().Visible("imgforma(1)"), rettangolo);
        EXPECT_EQ(f().Visible("txtb"), rettangolo);
        EXPECT_EQ(f().Visible("lblunib"), rettangolo);
        EXPECT_EQ(f().Caption("lblDoL"), rettangolo ? "Side a" : "Internal Diameter");
        EXPECT_EQ(f().Caption("lblUoX"), rettangolo ? "Side b" : "Cm");
    }
};

// A square port and the round port of the same section turned back from it
// (its side b kept, hidden): the file carries side b for the square only,
// and each reopens as the shape it was saved with, its dimensions and its
// tuning as saved.
TEST_F(PorteSuFile, SaveWritesSideBForTheShapeShownAndOpenShowsItAgain)
{
    s.SezioneCondotto = 0.003525652;
    struct Caso {
        const char* file;
        const char* figura;  // the picture clicked: the shape turns
        bool rettangolo;
        const char* doa;
    };
    const Caso casi[] = {{"quadrato.pro", "imgforma(0)", true, "5.93772"},
                         {"tondo.pro", "imgforma(1)", false, "6.69999"}};
    std::string fb[2];
    for (int i = 0; i < 2; ++i) {
        const Caso& c = casi[i];
        SCOPED_TRACE(c.file);
        clicca(c.figura);
        mostra(c.rettangolo);
        ASSERT_EQ(f().Text("txtb"), "5.93772");
        fb[i] = f().Text("txtfb");
        salva(percorso(c.file));
    }
    for (int i = 0; i < 2; ++i) {
        const Caso& c = casi[i];
        SCOPED_TRACE(c.file);
        const std::string byte = leggi(percorso(c.file));
        EXPECT_NE(byte.find("\r\nDiamOSideA=" + std::string(c.doa) + "\r\n"), std::string::npos);
        EXPECT_EQ(byte.find("\r\nSide b=5.93772\r\n") != std::string::npos, c.rettangolo);
        EXPECT_EQ(byte.find("Side b="), byte.rfind("Side b="));
        riapri(percorso(c.file));
        mostra(c.rettangolo);
        EXPECT_EQ(f().Text("cmbDoa"), c.doa);
        EXPECT_EQ(f().Text("txtb"), c.rettangolo ? "5.93772" : "");
        EXPECT_NEAR(s.SezioneCondotto, 0.003525652, 1e-8);
        EXPECT_NEAR(s.Fb, Val(fb[i]), 1e-3 * s.Fb);
    }
}

// A reopened square turned round keeps side b's text, hidden. Visiting the
// box tab re-designs an opened project from its port: the port shown is
// round, so its diameter, not side a x side b, is read, and it stays round
// on the page and in the file however often the tab is visited.
TEST_F(PorteSuFile, AReopenedSquareTurnedRoundStaysRoundOnEveryVisit)
{
    s.SezioneCondotto = 0.003525652;
    clicca("imgforma(0)");
    const std::string file = percorso("quadrato.pro");
    salva(file);
    riapri(file);
    mostra(true);

    clicca("imgforma(1)");
    ASSERT_EQ(f().Text("cmbDoa"), "6.69999");
    ASSERT_EQ(f().Text("txtb"), "5.93772");
    const double Fb = s.Fb;
    for (int visita = 1; visita <= 3; ++visita) {
        SCOPED_TRACE(visita);
        // The first visit re-designs for the shape changed, and says so.
        if (visita == 1)
            a.fx.msg.expect("Warning!\nWith the above changes may have been made several changes to the project",
                            "Information", Icon::Information, Buttons::OK);
        RiselezionaCassa(a);
        a.fx.msg.verify();
        mostra(false);
        EXPECT_EQ(f().Text("cmbDoa"), "6.69999");
        EXPECT_NEAR(s.SezioneCondotto, 0.003525652, 1e-8);
        EXPECT_NEAR(s.Fb, Fb, 1e-4 * Fb);
    }
    salva(percorso("tondo.pro"));
    EXPECT_EQ(leggi(percorso("tondo.pro")).find("Side b="), std::string::npos);
}

// A port typed on the box page reopens as typed, whatever its state: a
// round port of 5 cm or a slot of 7.3 x 2.9 cm, on walls so thick that
// the port is too short to fit ("Troppo corto": the saved tuning kept, the
// port sized for it again on Open) or on the usual walls (the tuning
// worked out again from the length shown). The section is the one the
// typed sides give, by hand, and a tuning from a length is the textbook
// one of that section.
TEST_F(PorteSuFile, ATypedPortReopensAsTyped)
{
    struct Caso {
        const char* nome;
        bool rettangolo;
        const char* a;
        const char* b;
        int pareti;  // mm
        bool corto;
    };
    const Caso casi[] = {
        {"round, too short", false, "5", nullptr, 300, true},
        {"round", false, "5", nullptr, 18, false},
        {"round, 7 digits", false, "4.12345", nullptr, 300, true},
        {"slot, too short", true, "7.3", "2.9", 300, true},
        {"slot", true, "7.3", "2.9", 18, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        s.SpessoreLegno = c.pareti;  // as Project Options sets it
        if (c.rettangolo != (f().Visible("imgforma(1)")))
            clicca(c.rettangolo ? "imgforma(0)" : "imgforma(1)");
        scrivi("cmbDoa", "9");  // another port first: the one typed is a change
        scrivi("cmbDoa", c.a);
        if (c.b)
            scrivi("txtb", c.b);
        const double S = c.rettangolo ? Val(c.a) * Val(c.b) / 10000 : Pi * std::pow(Val(c.a) / 200, 2);
        ASSERT_NEAR(s.SezioneCondotto, S, 1e-12 * S);
        ASSERT_EQ(f().Text("txtlungmis") == "Troppo corto", c.corto);
        const std::string lunghezza = f().Text("txtlungmis"), fb = f().Text("txtfb");
        const std::string file = percorso("porta.pro");
        salva(file);
        riapri(file);
        mostra(c.rettangolo);
        EXPECT_EQ(f().Text("cmbDoa"), c.a);
        if (c.b) {
            EXPECT_EQ(f().Text("txtb"), c.b);
        }
        EXPECT_EQ(f().Text("txtlungmis"), lunghezza);
        EXPECT_NEAR(s.SezioneCondotto, S, 1e-12 * S);
        if (c.corto) {
            EXPECT_EQ(f().Text("txtfb"), fb);
        } else {
            const double correzione = Correzione(!c.rettangolo, Val(c.a), c.b ? Val(c.b) : 0);
            const double Fb = AccordoDaLunghezza(s, S, Val(lunghezza), correzione);
            EXPECT_NEAR(s.Fb, Fb, 1e-9 * Fb);
        }
        // Saved again at once, the port's lines are the ones first saved.
        const std::string prima = leggi(file);
        salva(percorso("ancora.pro"));
        const std::string dopo = leggi(percorso("ancora.pro"));
        for (const char* chiave : {"DiamOSideA=", "Side b=", "MeasuredVent=", "SectArea1Vent=", "Fb="}) {
            const auto riga = [&](const std::string& t) {
                const std::size_t i = t.find("\r\n" + std::string(chiave));
                return i == std::string::npos ? std::string() : t.substr(i, t.find("\r\n", i + 2) - i);
            };
            EXPECT_EQ(riga(dopo), riga(prima)) << chiave;
        }
    }
}

// Port dimensions the fields take but no box can be computed with: a side
// or a diameter so long that the section is beyond a double, a diameter so
// short that it squares to 0, a length whose acoustic mass is beyond a
// double. Each is refused where it is typed, with the port's message: the
// field shows the port the box has again, and so the project saved opens
// again without a word, with that port.
TEST_F(PorteSuFile, APortNoBoxCanBeComputedWithIsRefusedWhereItIsTyped)
{
    char massimo[400];
    std::snprintf(massimo, sizeof massimo, "%.0f", std::nextafter(DBL_MAX, 0.0));  // 309 digits
    const std::string minimo = "0." + std::string(306, '0') + "1";
    struct Caso {
        const char* nome;
        bool rettangolo;
        const char* campo;
        std::string testo;
    };
    const Caso casi[] = {
        {"side b, the section beyond a double", true, "txtb", massimo},
        {"side a, the section beyond a double", true, "cmbDoa", massimo},
        {"diameter, the section beyond a double", false, "cmbDoa", massimo},
        {"diameter that squares to 0", false, "cmbDoa", minimo},
        {"length, its acoustic mass beyond a double", false, "txtlungmis", massimo},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        if (c.rettangolo != f().Visible("imgforma(1)"))
            clicca(c.rettangolo ? "imgforma(0)" : "imgforma(1)");
        const double S = s.SezioneCondotto, Fb = s.Fb;
        const std::string prima = f().Text(c.campo), lunghezza = f().Text("txtlungmis");
        a.fx.msg.expect("The port cannot be computed from these values. Check the number of ports, the diameter "
                        "or the sides and the length.",
                        "Error", Icon::Critical);
        scrivi(c.campo, c.testo.c_str());
        a.fx.msg.verify();
        EXPECT_EQ(f().Text(c.campo), prima);
        EXPECT_EQ(f().Text("txtlungmis"), lunghezza);
        EXPECT_EQ(s.SezioneCondotto, S);
        EXPECT_EQ(s.Fb, Fb);
        const std::string file = percorso("porta.pro");
        salva(file);
        riapri(file);  // no box may come
        mostra(c.rettangolo);
        EXPECT_EQ(f().Text(c.campo), prima);
        EXPECT_NEAR(s.SezioneCondotto, S, 1e-6 * S);
        EXPECT_NEAR(s.Fb, Fb, 1e-5 * Fb);
    }
}

// A port of 15.56 cm typed nearly as long as a double holds (1.6e308 cm),
// then the filling taken out: the box's air spring stiffens and the ports,
// sized again for the same tuning, would be 1.2 times longer, beyond what a
// double holds. The filling is refused with the port's message, the design
// as it was, and the project saved opens at the tuning it was saved with.
TEST_F(PorteSuFile, PortsLongerThanADoubleHoldsAreRefused)
{
    const std::string lungo = "16" + std::string(307, '0');
    auto& k = dynamic_cast<Combo&>(a.c("cmbk"));
    a.vai("ref", "cmbk");
    k.SetListIndex(k.findText("1.17(20%)"));
    a.consegna();
    if (f().Visible("imgforma(1)"))
        clicca("imgforma(1)");
    scrivi("cmbDoa", "15.56");  // a section whose air mass over that length a double holds
    scrivi("txtlungmis", lungo.c_str());
    ASSERT_EQ(f().Text("txtlungmis"), lungo);
    const double Fb = s.Fb, V = s.VolApparenteReflex;
    a.fx.msg.expect("The port cannot be computed from these values. Check the number of ports, the diameter "
                    "or the sides and the length.",
                    "Error", Icon::Critical);
    a.vai("ref", "cmbk");
    k.SetListIndex(k.findText("1.40(0%)"));
    a.consegna();
    a.fx.msg.verify();
    EXPECT_EQ(f().Text("cmbk"), "1.17(20%)");
    EXPECT_EQ(f().Text("txtlungmis"), lungo);
    EXPECT_EQ(s.VolApparenteReflex, V);
    EXPECT_EQ(s.Fb, Fb);
    const std::string file = percorso("lungo.pro");
    salva(file);
    riapri(file);
    EXPECT_NEAR(s.Fb, Fb, 1e-9 * Fb);
}

// A vented box of a millilitre or so, its net volume and its port typed:
// its apparent volume shows three significant digits ("0.00112" litres),
// while the file holds the net volume as typed and the filling in full.
// The reopened box is tuned as it was designed: by its typed length,
// diameter and net volume, the apparent volume Vnet 1.400823478 / k.
TEST_F(PorteSuFile, ABoxOfAMillilitreReopensAtItsTuning)
{
    auto& k = dynamic_cast<Combo&>(a.c("cmbk"));
    a.vai("ref", "cmbk");
    k.SetListIndex(k.findText("1.12(25%)"));
    a.consegna();
    ASSERT_EQ(s.CoeffK, 1.120658782);
    if (f().Visible("imgforma(1)"))
        clicca("imgforma(1)");
    scrivi("txtvolnetto", "0.0009");
    scrivi("cmbDoa", "5");
    scrivi("txtlungmis", "20");
    ASSERT_EQ(f().Text("txtvolappa"), "0.00112");
    // By hand: the compliance of the apparent volume, the acoustic mass of
    // a 5 cm duct of 20 cm with its two end corrections.
    const double V = 0.0009e-3 * GammaAria / 1.120658782;
    const double S = Pi * 0.025 * 0.025, La = 0.20 + 2 * 0.025 * 8 / (3 * Pi);
    const double Fb = 1 / (2 * Pi * std::sqrt(V / (s.PressioneAtm * GammaAria) * s.DensitaAria * La / S));
    ASSERT_NEAR(s.Fb, Fb, 1e-9 * Fb);
    const std::string fb = f().Text("txtfb"), freriso = f().Text("txtfreriso"), minsv = f().Text("txtminsv");
    const std::string file = percorso("millilitro.pro");
    salva(file);
    riapri(file);
    EXPECT_NEAR(s.Fb, Fb, 1e-9 * Fb);
    EXPECT_EQ(f().Text("txtfb"), fb);
    EXPECT_EQ(f().Text("txtfreriso"), freriso);
    EXPECT_EQ(f().Text("txtminsv"), minsv);
    EXPECT_EQ(f().Text("txtvolappa"), "0.00112");
}

}  // namespace
}  // namespace bw::test
