// The frame's Inductance and Resistance Calculator and Capacitance
// Calculator up to their tool windows: the Open dialog they ask for, the
// file read into the tools' own curve and the impedance graph's height from
// it, a refused file, and the impedance window showing the curve of whoever
// showed it last while a project's imported impedance stays as it was.
#include <QAction>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "app/Mdithsm.h"
#include "graphs/FinestreGrafici.h"
#include "model/curves/DisegnoGrafici.h"
#include "model/curves/InsiemeGrafici.h"
#include "platform/Colours.h"
#include "platform/Picture.h"
#include "tests/support/MisureSintetiche.h"
#include "tests/support/Copione.h"

namespace bw {
namespace {

using test::Fixture;

struct StrumentiImpedenza : ::testing::Test {
    explicit StrumentiImpedenza(Language lingua = Language::English) : fx(lingua) {}

    Fixture fx;
    Program& p = fx.p();
    DesignState& s = p.stato;
    Mdithsm frame{p};
    QTemporaryDir cartella;

    void SetUp() override
    {
        RegistraFinestreGrafici(p);
        ASSERT_TRUE(cartella.isValid());
        ASSERT_TRUE(frame.MDIForm_Load());
        frame.setGeometry(230, 140, 1200, 800);
        frame.show();
    }
    void TearDown() override
    {
        for (const std::string& nome : p.windows.loadedNames())
            if (Form* f = p.windows.findByName(nome); f && f->kind() == FormKind::TopLevel)
                f->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    std::string file(const char* nome, const std::string& testo)
    {
        return test::ScriviMisura(cartella.path(), QString::fromLatin1(nome), testo);
    }
    // A file of these records, written with 4 decimals.
    std::string file(const char* nome, const std::vector<test::RecordImpedenza>& r)
    {
        return file(nome, test::TestoMisura(r, 4));
    }
    void esegui(QAction* comando, std::optional<std::string> percorso)
    {
        fx.dialoghi.expectOpen(std::move(percorso));
        comando->trigger();
        fx.dialoghi.verify();
    }
    const Immagine& grafico() { return p.finestre.Picture("frmgrafico", "pctgrafimp"); }
    // The black curve's segments on the impedance graph.
    std::vector<Segmento> curva()
    {
        std::vector<Segmento> out;
        for (const Segmento& seg : grafico().segmenti())
            if (seg.colore == ColoreNero)
                out.push_back(seg);
        return out;
    }
};

struct StrumentiImpedenzaItaliani : StrumentiImpedenza {
    StrumentiImpedenzaItaliani() : StrumentiImpedenza(Language::Italian) {}
};

// Every property of the dialog is given at every use: nothing is left
// over from the one before, whatever was chosen there.
TEST_F(StrumentiImpedenza, TheDialogIsSetAfreshEachTime)
{
    const std::string bobina = file("bobina.ovl", test::Bobina(6.2, 0.5e-3, test::Frequenze(100, 20000, 100)));
    esegui(frame.munindu, bobina);
    esegui(frame.mnucapa, std::nullopt);
    ASSERT_EQ(fx.dialoghi.asked.size(), 2u);
    for (const auto& a : fx.dialoghi.asked) {
        EXPECT_FALSE(a.save);
        EXPECT_EQ(a.d.filtro, "Impedance Measurement (*.ovl)|*.ovl|File di testo (*.txt)|*.txt");
        EXPECT_EQ(a.d.indiceFiltro, 1);
        EXPECT_EQ(a.d.estensione, "");
        EXPECT_EQ(a.d.nomeFile, "");
        EXPECT_EQ(a.d.cartella, "\\Impedances");
        EXPECT_EQ(a.d.inizio, "");
    }
    // The cancelled one changed nothing and showed nothing new.
    EXPECT_EQ(s.PercorsoImpedenzaStrumenti, bobina);
    EXPECT_EQ(s.PercorsoUltimoFile, bobina);
    EXPECT_FALSE(p.windows.isLoaded("frmvalc"));
    EXPECT_TRUE(p.windows.isLoaded("frmvalf"));
}

TEST_F(StrumentiImpedenzaItaliani, TheDialogInItalian)
{
    esegui(frame.mnucapa, std::nullopt);
    ASSERT_EQ(fx.dialoghi.asked.size(), 1u);
    EXPECT_EQ(fx.dialoghi.asked[0].d.filtro, "Misura di impedenza (*.ovl)|*.ovl|File di testo (*.txt)|*.txt");
    EXPECT_EQ(fx.dialoghi.asked[0].d.cartella, "\\Impedenze");
    // Nothing chosen: no window at all.
    EXPECT_FALSE(p.windows.isLoaded("frmgrafico"));
    EXPECT_FALSE(p.windows.isLoaded("frmvalc"));
}

// The file goes whole into the tools' curve (a header line skipped, every
// record, the last one included, then the spare element), and the graph's
// height is the largest impedance below 19 kHz rounded to an integer (a
// half to the even one) plus 10, on the graph and on its label strip.
TEST_F(StrumentiImpedenza, TheCurveAndTheGraphsHeight)
{
    struct Caso {
        const char* cosa;
        std::vector<test::RecordImpedenza> record;
        int altezza;
    };
    const Caso casi[] = {
        {"a peak of 12.5 ohm, higher ones from 19 kHz up",
         {{100, 6}, {1000, 12.5}, {5000, 9}, {18999, 7}, {19000, 40}, {20000, 50}}, 22},
        {"a peak of 13.5 ohm", {{100, 6}, {1000, 13.5}, {5000, 9}, {20000, 50}}, 24},
        {"a peak of 12.4 ohm in the last record", {{100, 6}, {1000, 8}, {18000, 12.4}}, 22},
        {"nothing below 19 kHz", {{19000, 6}, {19500, 13.5}, {20000, 8}}, 10},
        {"the highest the graph holds", {{100, 32756.5}, {200, 5}}, 32766},
    };
    bool induttanza = true;  // the two commands in turn
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.cosa);
        const std::string percorso = file("misura.txt", c.record);
        esegui(induttanza ? frame.munindu : frame.mnucapa, percorso);
        induttanza = !induttanza;
        EXPECT_EQ(s.OffsetGraficoImpedenzaStrumenti, c.altezza);
        EXPECT_EQ(grafico().ScaleHeight(), c.altezza);
        EXPECT_EQ(p.finestre.Picture("frmgrafico", "pctvalori").ScaleHeight(), c.altezza);
        ASSERT_EQ(s.ImpedenzaStrumentiX.size(), c.record.size() + 1);
        ASSERT_EQ(s.ImpedenzaStrumentiY.size(), c.record.size() + 1);
        for (std::size_t i = 0; i < c.record.size(); ++i) {
            EXPECT_EQ(s.ImpedenzaStrumentiX[i], c.record[i].f);
            EXPECT_EQ(s.ImpedenzaStrumentiY[i], c.record[i].z);
        }
        EXPECT_EQ(s.ImpedenzaStrumentiX.back(), 0);
        EXPECT_EQ(s.ImpedenzaStrumentiY.back(), 0);
        EXPECT_EQ(s.PercorsoImpedenzaStrumenti, percorso);
    }
    // One window each, the graph redrawn in place.
    EXPECT_EQ(p.windows.loadCount("frmgrafico"), 1);
    EXPECT_EQ(p.windows.loadCount("frmvalf"), 1);
    EXPECT_EQ(p.windows.loadCount("frmvalc"), 1);
}

// A file that cannot be read, or that the graph cannot hold, is refused with
// its reason after message 166; the tools keep the curve they had and no
// window opens. The path last chosen is still the new one.
TEST_F(StrumentiImpedenza, ARefusedFileChangesNothing)
{
    const std::string buono = file("buono.ovl", {{100, 7}, {1000, 12}, {10000, 30}});
    esegui(frame.munindu, buono);
    ASSERT_TRUE(p.windows.isLoaded("frmvalf"));
    p.windows.findByName("frmvalf")->Unload();
    p.windows.findByName("frmgrafico")->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const Curva X = s.ImpedenzaStrumentiX, Y = s.ImpedenzaStrumentiY;

    struct Caso {
        const char* cosa;
        std::string percorso;
        std::string motivo;
    };
    const std::string dati = "There was an error while processing data. ";
    const Caso casi[] = {
        {"a file that is not there", cartella.filePath("manca.ovl").toStdString(), "No such file or directory"},
        {"a header and nothing else", file("vuoto.ovl", std::string("Freq(Hz) Z(ohm)\r\n")),
         "The file holds no data: no line starts with a number."},
        {"only sub-hertz records", file("dc.ovl", {{0, 6.2}, {0.5, 6.2}}), "The file holds no record at 1 Hz or above."},
        {"a record of one number", file("corto.ovl", std::string("Freq Z\r\n100 6.5\r\n200\r\n")), ""},
        {"a falling frequency", file("scende.ovl", {{100, 6.5}, {200, 7}, {150, 7}}), ""},
        {"an impedance the graph cannot hold", file("alto.ovl", {{100, 6}, {1000, 32757.5}}), ""},
        // The numbers of a reason as the screen shows them: seven characters, cut.
        {"a falling frequency with its decimals",
         file("scende_decimali.ovl", std::string("100 6.5\r\n200.123456789 7\r\n150.987654321 7\r\n")),
         "Line 3: the frequency 150.987 Hz is lower than the one before (200.123 Hz): the sweep must run in "
         "rising frequency."},
        {"an impedance the graph cannot hold, with its decimals",
         file("alto_decimali.ovl", std::string("100 6\r\n1000 32757.56789\r\n")),
         "The impedance below 19000 Hz reaches 32757.5 ohm: too high for the impedance graph (at most 32757 "
         "ohm)."},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.cosa);
        std::string testo;
        fx.msg.capture(&testo, "Error", Icon::Critical);
        esegui(frame.mnucapa, c.percorso);
        fx.msg.verify();
        EXPECT_TRUE(testo.starts_with(dati)) << testo;
        EXPECT_GT(testo.size(), dati.size()) << "no reason given";
        if (!c.motivo.empty()) {
            EXPECT_EQ(testo, dati + c.motivo);
        }
        EXPECT_EQ(s.ImpedenzaStrumentiX, X);
        EXPECT_EQ(s.ImpedenzaStrumentiY, Y);
        EXPECT_EQ(s.PercorsoImpedenzaStrumenti, buono);
        EXPECT_EQ(s.PercorsoUltimoFile, c.percorso);
        EXPECT_FALSE(p.windows.isLoaded("frmgrafico"));
        EXPECT_FALSE(p.windows.isLoaded("frmvalc"));
    }
}

// A project's imported impedance is never touched by the tools, and the
// impedance window shows the curve of whoever showed it last: the project's
// (Show Impedance, an import), then the tools' file, then the project's
// again, then another file of the tools, all in the one open window.
TEST_F(StrumentiImpedenza, TheImpedanceWindowShowsWhoeverShowedItLast)
{
    // The project's driver: 40 records, peak 30 ohm.
    for (int i = 0; i < 40; ++i) {
        s.ImpedenzaX.push_back(20 + 10 * i);
        s.ImpedenzaY.push_back(i == 10 ? 30 : 8);
    }
    s.ImpedenzaX.push_back(0);
    s.ImpedenzaY.push_back(0);
    s.OffsetGraficoImpedenza = 40;
    const DesignState progetto = s;
    Modello m = p.modello();
    MostraGraficoImpedenza(m);
    ASSERT_EQ(grafico().ScaleHeight(), 40);
    ASSERT_EQ(curva().size(), 38u);

    // The coil: 200 records, the highest below 19 kHz at 18.9 kHz.
    const auto bobina = test::Bobina(6.2, 0.5e-3, test::Frequenze(100, 20000, 100));
    esegui(frame.munindu, file("bobina.ovl", bobina));
    const int altezza = int(std::nearbyint(std::hypot(6.2, 2 * std::numbers::pi * 18900 * 0.5e-3))) + 10;
    EXPECT_EQ(s.OffsetGraficoImpedenzaStrumenti, altezza);
    EXPECT_EQ(grafico().ScaleHeight(), altezza);
    EXPECT_EQ(curva().size(), 198u);
    // Its first segment starts at 100 Hz on the coil's impedance there.
    ASSERT_FALSE(curva().empty());
    EXPECT_NEAR(curva().front().x1, 40, 1e-9);
    EXPECT_NEAR(altezza - curva().front().y1, std::hypot(6.2, 2 * std::numbers::pi * 100 * 0.5e-3), 1e-4);
    // The project's curve and height as they were.
    EXPECT_EQ(s.ImpedenzaX, progetto.ImpedenzaX);
    EXPECT_EQ(s.ImpedenzaY, progetto.ImpedenzaY);
    EXPECT_EQ(s.OffsetGraficoImpedenza, 40);

    MostraGraficoImpedenza(m);
    EXPECT_EQ(grafico().ScaleHeight(), 40);
    EXPECT_EQ(curva().size(), 38u);

    esegui(frame.mnucapa, file("condensatore.ovl", test::Condensatore(2, 10e-6, test::Frequenze(10, 2000, 10))));
    EXPECT_EQ(grafico().ScaleHeight(), int(std::nearbyint(std::hypot(2, 1 / (2 * std::numbers::pi * 10 * 10e-6)))) + 10);
    EXPECT_EQ(curva().size(), 198u);
    EXPECT_EQ(p.windows.loadCount("frmgrafico"), 1);

    // Closed and opened again by the tools' command, it loads with theirs.
    p.windows.findByName("frmgrafico")->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    esegui(frame.munindu, file("bobina.ovl", bobina));
    EXPECT_EQ(p.windows.loadCount("frmgrafico"), 2);
    EXPECT_EQ(grafico().ScaleHeight(), altezza);
    EXPECT_EQ(curva().size(), 198u);
}

}  // namespace
}  // namespace bw
