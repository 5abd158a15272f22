// What the program makes ready while it waits (PreparaInAttesa: the working
// memory's first store, the busy pointer, the sheet built ahead) changes
// nothing of Import Impedance Transducer on a long sweep, read off the
// window's thread: the builder gets the same records, fields, menus and
// messages as in a program that made nothing ready; and nothing made ready
// stays once the program ends.
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QWindow>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <complex>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "app/Avvio.h"
#include "app/Mdithsm.h"
#include "graphs/FinestreGrafici.h"
#include "graphs/FrmGrafCassa.h"
#include "model/files/ImportaImpedenza.h"
#include "model/state/Numeri.h"
#include "sheet/Frmthsm.h"
#include "tests/support/Attendi.h"
#include "tests/support/ControlliVisti.h"
#include "tests/support/Copione.h"

namespace bw {
namespace {

using test::Attendi;
using test::Fixture;

// The textbook driver in free air: Re in series with the motional
// resonance Re Qms / Qes at Fs.
constexpr double Re = 6.2, Fs = 28, Qms = 5.0, Qes = 0.45;
double Z(double f)
{
    const std::complex<double> j(0, 1);
    return std::abs(Re + Re * Qms / Qes / (1.0 + j * Qms * (f / Fs - Fs / f)));
}

// 100 000 records from 10 Hz to 20 kHz in equal steps of the logarithm,
// about 1.7 MB: long enough to be read off the window's thread. `rotta`:
// the record whose frequency goes back below the one before.
constexpr int Record = 100000;
std::string Sweep(int rotta = -1)
{
    std::string t = "Freq Z\n";
    char riga[64];
    for (int k = 0; k < Record; ++k) {
        const double f = 10 * std::pow(2000.0, k / double(Record - 1));
        std::snprintf(riga, sizeof riga, "%.7g %.4f\n", k == rotta ? f / 2 : f, Z(f));
        t += riga;
    }
    return t;
}

// What the builder has after the import: every named control of the sheet
// (text, shown, usable), the sheet's menu commands, the measurement kept in
// the design and the boxes that came.
struct Esito {
    std::map<std::string, std::string> controlli;
    std::vector<double> X, Y;
    double FsImpedenza = 0, ZmaxImpedenza = 0, BandaImpedenza = 0;
    int OffsetGraficoImpedenza = 0;
    std::string TitoloFileImpedenza, messaggio;
    std::size_t boxes = 0;
    bool puntatoreDopo = false;
};

std::map<std::string, std::string> Controlli(Frmthsm& foglio)
{
    std::map<std::string, std::string> f = test::ControlliVisti(foglio);
    f["(page)"] = foglio.TabStrip1->SelectedKey();
    return f;
}

// A program with its frame shown, having made ready what it makes ready
// while it waits, or not.
struct Programma {
    Fixture fx;
    ApritoriGrafici& apritori = RegistraFinestreGrafici(fx.p());
    Mdithsm frame{fx.p()};
    explicit Programma(bool preparato)
    {
        EXPECT_TRUE(frame.MDIForm_Load());
        frame.show();
        if (preparato) {
            PreparaInAttesa(fx.p(), apritori);
            EXPECT_TRUE(Attendi([this] { return fx.p().windows.prepared<Frmthsm>() != nullptr; }));
        }
    }
    ~Programma()
    {
        fx.p().stato.Modificato = false;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // New Project with Imported Impedance, Re typed, the sweep imported
    // and its reading waited for, as the event loop runs it.
    Esito Importa(const std::string& percorso, bool rifiutato)
    {
        frame.mnuthisma->trigger();
        Frmthsm& foglio = Foglio(fx.p());
        foglio.SetText("txtrvc", "6.2");
        Esito e;
        if (rifiutato)
            fx.msg.capture(&e.messaggio, "Error", Icon::Critical);
        fx.dialoghi.expectOpen(percorso);
        foglio.findChild<QAction*>(QStringLiteral("mnuimporta"))->trigger();
        fx.dialoghi.verify();
        EXPECT_TRUE(foglio.ImportazioneInCorso()) << "the sweep was not read off the window's thread";
        const auto fine = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        while (foglio.ImportazioneInCorso() && std::chrono::steady_clock::now() < fine) {
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_FALSE(foglio.ImportazioneInCorso());
        fx.msg.verify();
        const DesignState& s = fx.p().stato;
        e.controlli = Controlli(foglio);
        e.X = s.ImpedenzaX;
        e.Y = s.ImpedenzaY;
        e.FsImpedenza = s.FsImpedenza;
        e.ZmaxImpedenza = s.ZmaxImpedenza;
        e.BandaImpedenza = s.BandaImpedenza;
        e.OffsetGraficoImpedenza = s.OffsetGraficoImpedenza;
        e.TitoloFileImpedenza = s.TitoloFileImpedenza;
        e.boxes = fx.msg.shown();
        e.puntatoreDopo = QGuiApplication::overrideCursor() != nullptr;
        return e;
    }
};

void Confronta(const Esito& vista, const Esito& attesa, const std::string& caso)
{
    for (const auto& [nome, v] : attesa.controlli)
        EXPECT_EQ(vista.controlli.count(nome) ? vista.controlli.at(nome) : "(none)", v) << caso << ": " << nome;
    EXPECT_EQ(vista.controlli.size(), attesa.controlli.size()) << caso;
    EXPECT_EQ(vista.X, attesa.X) << caso;
    EXPECT_EQ(vista.Y, attesa.Y) << caso;
    EXPECT_EQ(vista.FsImpedenza, attesa.FsImpedenza) << caso;
    EXPECT_EQ(vista.ZmaxImpedenza, attesa.ZmaxImpedenza) << caso;
    EXPECT_EQ(vista.BandaImpedenza, attesa.BandaImpedenza) << caso;
    EXPECT_EQ(vista.OffsetGraficoImpedenza, attesa.OffsetGraficoImpedenza) << caso;
    EXPECT_EQ(vista.TitoloFileImpedenza, attesa.TitoloFileImpedenza) << caso;
    EXPECT_EQ(vista.messaggio, attesa.messaggio) << caso;
    EXPECT_EQ(vista.boxes, attesa.boxes) << caso;
    EXPECT_FALSE(vista.puntatoreDopo) << caso << ": the busy pointer stayed";
}

TEST(ImportaPreparato, ALongSweepGivesTheSameWithEverythingMadeReadyAsWithout)
{
    QTemporaryDir dir;
    const std::string buono = dir.filePath(QStringLiteral("woofer.txt")).toStdString();
    const std::string rotto = dir.filePath(QStringLiteral("rotto.txt")).toStdString();
    const std::string testo = Sweep();
    ASSERT_GT(testo.size(), ByteImportazioneInSfondo);
    std::ofstream(buono, std::ios::binary) << testo;
    // Record 80 000 (line 80 002 under the header) goes back in frequency.
    std::ofstream(rotto, std::ios::binary) << Sweep(80000);

    // First the programs that made nothing ready.
    Esito senza, senzaRotto;
    {
        Programma p(false);
        senza = p.Importa(buono, false);
    }
    {
        Programma p(false);
        senzaRotto = p.Importa(rotto, true);
    }
    // The sweep was read whole, and the resonance is the driver's.
    ASSERT_EQ(senza.X.size(), std::size_t(Record) + 1);
    EXPECT_NEAR(senza.FsImpedenza, Fs, 0.01);
    EXPECT_NEAR(senza.ZmaxImpedenza, Re * (1 + Qms / Qes), 1e-3);
    EXPECT_EQ(senza.boxes, 0u);
    EXPECT_NE(senzaRotto.messaggio.find("Line 80002"), std::string::npos) << senzaRotto.messaggio;
    EXPECT_TRUE(senzaRotto.X.empty());

    {
        Programma p(true);
        Confronta(p.Importa(buono, false), senza, "a sound sweep");
    }
    {
        Programma p(true);
        Confronta(p.Importa(rotto, true), senzaRotto, "a damaged sweep");
    }
}

// What the program made ready shows nowhere, keeps nothing running and
// goes with the program: the windows are the program's own, the sheet built
// ahead among them; the memory's store is taken and given back by itself.
TEST(ImportaPreparato, WhatIsMadeReadyShowsNothingAndGoesWithTheProgram)
{
    // As vectors: Qt's own comparison of two empty lists hands memcmp null
    // pointers, which the undefined-behaviour check stops at.
    const QList<QWindow*> finestre = QGuiApplication::allWindows();
    const std::vector<QWindow*> prima(finestre.begin(), finestre.end());
    QPointer<Frmthsm> anticipo;
    QPointer<FrmGrafCassa> grafico;
    {
        Programma p(false);
        const QList<QWindow*> programma = QGuiApplication::allWindows();
        std::vector<QWidget*> mostrate;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                mostrate.push_back(w);
        PreparaInAttesa(p.fx.p(), p.apritori);
        ASSERT_TRUE(Attendi([&p] {
            return p.fx.p().windows.prepared<Frmthsm>() != nullptr &&
                   p.fx.p().windows.prepared<FrmGrafCassa>() != nullptr;
        }));
        anticipo = p.fx.p().windows.prepared<Frmthsm>();
        grafico = p.fx.p().windows.prepared<FrmGrafCassa>();
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_FALSE(p.frame.testAttribute(Qt::WA_SetCursor));
        // No window more than the program's, and those of the sheet and the
        // box graph built ahead, never shown.
        for (QWindow* w : QGuiApplication::allWindows())
            EXPECT_TRUE(programma.contains(w) || w == anticipo->windowHandle() || w == grafico->windowHandle())
                << "a window was left";
        EXPECT_FALSE(anticipo->isVisible());
        EXPECT_FALSE(grafico->isVisible());
        std::vector<QWidget*> ora;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                ora.push_back(w);
        EXPECT_EQ(ora, mostrate);
        EXPECT_TRUE(QThreadPool::globalInstance()->waitForDone(10000)) << "the memory's store is still being taken";

        int fine = 0;
        p.fx.p().windows.setOnLastWindowGone([&] { ++fine; });
        EXPECT_TRUE(p.frame.close());
        p.fx.p().windows.windowGone();
        Attendi([&] { return fine > 0; });
        EXPECT_EQ(fine, 1);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(anticipo);
    EXPECT_FALSE(grafico);
    const QList<QWindow*> dopo = QGuiApplication::allWindows();
    EXPECT_EQ(std::vector<QWindow*>(dopo.begin(), dopo.end()), prima);
}

}  // namespace
}  // namespace bw
