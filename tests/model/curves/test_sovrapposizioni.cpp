// The red and blue overlays of the box-response, SPL and phase graphs, and
// the trace import, run on each of the three windows of the family through
// plain window doubles: what is stored, what is drawn where and with which
// height, which controls follow, and what a refused file leaves behind.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>

#include "model/curves/DisegnoGrafici.h"
#include "model/curves/Sovrapposizioni.h"
#include "tests/model/BancoCassa.h"

namespace bw {
namespace {

namespace fs = std::filesystem;

// Window doubles whose Open and Save dialogs answer what the test sets.
struct FinestreDialoghi : test::FakeFinestre {
    std::optional<std::string> apri, salva;
    std::vector<DialogoFile> chiestiApri;
    int chiestiSalva = 0;
    std::optional<std::string> MostraApri(const std::string& finestra, const std::string&,
                                          const DialogoFile& d) override
    {
        Finestra(finestra);
        chiestiApri.push_back(d);
        return apri;
    }
    std::optional<std::string> MostraSalva(const std::string& finestra, const std::string&,
                                           const DialogoFile&) override
    {
        Finestra(finestra);
        ++chiestiSalva;
        return salva;
    }
};

// A curve of n points on the program's grid and its spare element, its
// level a gentle slope so that every point differs.
void RiempiCurva(Curva& X, Curva& Y, int n, double livello)
{
    X.assign(n + 1, 0);
    Y.assign(n + 1, 0);
    for (int i = 0; i < n; ++i) {
        X[i] = 20 * std::log10(0.7324 * 40 * (i + 1));
        Y[i] = livello + 0.25 * i;
    }
}

int Segmenti(const Immagine& pic, std::uint32_t colore)
{
    int n = 0;
    for (const Segmento& s : pic.segmenti())
        n += s.colore == colore;
    return n;
}

const Segmento* Primo(const Immagine& pic, std::uint32_t colore)
{
    for (const Segmento& s : pic.segmenti())
        if (s.colore == colore)
            return &s;
    return nullptr;
}

struct Caso {
    const char* nome;
    const FamigliaSovrapposizioni& f;
    int altezzaDisegno;  // the height the picture's graph was drawn with
    double scala;        // the picture's scale height then
};

std::vector<Caso> Casi()
{
    // Box and SPL: the height is the picture's own (77), not the design's
    // (70, 90) which changed since the graph was drawn; phase: 180 always.
    return {{"box", SovrapposizioniCassa(), 77, 77},
            {"spl", SovrapposizioniSpl(), 77, 77},
            {"phase", SovrapposizioniFase(), 180, 360}};
}

struct Banco {
    DesignState s;
    StringTable str = test::TabellaInglese();
    FinestreDialoghi w;
    test::RegistroMessaggi msg;
    Modello m{s, msg, str, w};
    const FamigliaSovrapposizioni& f;

    explicit Banco(const Caso& c) : f(c.f)
    {
        s.OffsetGrafico = 70;
        s.OffsetGraficoSpl = 90;
        RiempiCurva(s.*f.X, s.*f.Y, 40, 10);
        w.Picture(f.finestra, f.picture).SetScaleHeight(c.scala);
        // The window's boxes run the tick rule when their tick changes.
        for (Sovrapposizione colore : {Sovrapposizione::Rossa, Sovrapposizione::Blu})
            w[f.finestra].onClick[f.di(colore).casella] = [this, colore] { SpuntaSovrapposizione(m, f, colore); };
    }
    Immagine& pic() { return w.Picture(f.finestra, f.picture); }
    test::Controllo& ctl(const char* nome) { return w[f.finestra].c[nome]; }
};

TEST(Sovrapposizioni, TheStatesOfAnOverlayOnEachWindowOfTheFamily)
{
    for (const Caso& caso : Casi()) {
        SCOPED_TRACE(caso.nome);
        Banco b(caso);
        DesignState& s = b.s;
        const FamigliaSovrapposizioni& f = b.f;
        const ColoreSovrapposizione& rossa = f.rossa;
        const ColoreSovrapposizione& blu = f.blu;
        const Curva curvaA = s.*f.Y;
        EXPECT_EQ(Stato(s, rossa), StatoSovrapposizione::Vuota);

        // Empty -> Shown: a copy of the curve, drawn over the graph with the
        // height the graph was drawn with, nothing cleared.
        MemorizzaSovrapposizione(b.m, f, Sovrapposizione::Rossa);
        EXPECT_EQ(Stato(s, rossa), StatoSovrapposizione::Mostrata);
        EXPECT_EQ(s.*rossa.X, s.*f.X);
        EXPECT_EQ(s.*rossa.Y, curvaA);
        EXPECT_TRUE(b.ctl(rossa.casella).visible);
        EXPECT_EQ(b.ctl(rossa.casella).value, 1);
        EXPECT_TRUE(b.ctl(rossa.menuSalva).enabled);
        EXPECT_EQ(b.pic().cancellazioni(), 0);
        EXPECT_EQ(Segmenti(b.pic(), ColoreRosso), 38);  // 40 points: the last one is not joined
        ASSERT_TRUE(Primo(b.pic(), ColoreRosso));
        EXPECT_DOUBLE_EQ(Primo(b.pic(), ColoreRosso)->y1, caso.altezzaDisegno - curvaA[0]);
        EXPECT_DOUBLE_EQ(Primo(b.pic(), ColoreRosso)->x1, 20 * std::log10(0.7324 * 40));
        MemorizzaSovrapposizione(b.m, f, Sovrapposizione::Blu);
        EXPECT_EQ(Segmenti(b.pic(), ColoreBlu), 38);

        // Shown -> Hidden: the graph again with the curve and the blue one
        // alone; the copy is kept and can still be saved.
        b.w[f.finestra].SetValue(rossa.casella, 0);
        EXPECT_EQ(Stato(s, rossa), StatoSovrapposizione::Nascosta);
        EXPECT_EQ(b.pic().cancellazioni(), 1);
        EXPECT_EQ(Segmenti(b.pic(), ColoreRosso), 0);
        EXPECT_EQ(Segmenti(b.pic(), ColoreBlu), 38);
        EXPECT_EQ(Segmenti(b.pic(), ColoreNero), 38);
        EXPECT_TRUE(b.ctl(rossa.casella).visible);
        EXPECT_TRUE(b.ctl(rossa.menuSalva).enabled);

        // Hidden -> Shown by ticking: drawn over the graph, nothing cleared.
        b.w[f.finestra].SetValue(rossa.casella, 1);
        EXPECT_EQ(Stato(s, rossa), StatoSovrapposizione::Mostrata);
        EXPECT_EQ(b.pic().cancellazioni(), 1);
        EXPECT_EQ(Segmenti(b.pic(), ColoreRosso), 38);

        // Hidden -> Shown by storing a new curve: the box is ticked again,
        // which draws the new copy over the graph.
        b.w[f.finestra].SetValue(rossa.casella, 0);
        const int pulizie = b.pic().cancellazioni();
        RiempiCurva(s.*f.X, s.*f.Y, 30, 20);
        MemorizzaSovrapposizione(b.m, f, Sovrapposizione::Rossa);
        EXPECT_EQ(Stato(s, rossa), StatoSovrapposizione::Mostrata);
        EXPECT_EQ(b.ctl(rossa.casella).value, 1);
        EXPECT_EQ(b.pic().cancellazioni(), pulizie);
        EXPECT_EQ(Segmenti(b.pic(), ColoreRosso), 28);
        EXPECT_EQ(s.*rossa.Y, s.*f.Y);

        // Shown -> Shown with a new copy: one full redraw (something laid
        // over the graph goes); a window with a sum drops it.
        s.SommaX = s.SommaY = Curva(5, 1.0);
        for (const char* n : {f.somma, f.cancella})
            if (n)
                b.ctl(n).enabled = true;
        if (f.importaRisposta)
            b.ctl(f.importaRisposta).enabled = false;
        b.pic().Line(0, 0, 1, 1, ColoreMisura);
        RiempiCurva(s.*f.X, s.*f.Y, 20, 30);
        MemorizzaSovrapposizione(b.m, f, Sovrapposizione::Rossa);
        EXPECT_EQ(b.pic().cancellazioni(), pulizie + 1);
        EXPECT_EQ(Segmenti(b.pic(), ColoreMisura), 0);
        EXPECT_EQ(Segmenti(b.pic(), ColoreRosso), 18);
        EXPECT_EQ(Segmenti(b.pic(), ColoreBlu), 38);  // the blue copy still shows the first curve
        EXPECT_EQ(s.*blu.Y, curvaA);
        if (f.somma) {
            EXPECT_TRUE(s.SommaX.empty() && s.SommaY.empty());
            EXPECT_FALSE(b.ctl(f.somma).enabled);
            EXPECT_FALSE(b.ctl(f.cancella).enabled);
            EXPECT_TRUE(b.ctl(f.importaRisposta).enabled);
        } else {
            EXPECT_EQ(s.SommaX.size(), 5u);  // the phase graph has no sum of its own
        }

        // To Empty: flags, copies, boxes and save menus; nothing drawn.
        const int prima = b.pic().cancellazioni();
        SvuotaSovrapposizioni(b.m, f);
        for (const ColoreSovrapposizione* c : {&rossa, &blu}) {
            EXPECT_EQ(Stato(s, *c), StatoSovrapposizione::Vuota);
            EXPECT_EQ(s.*c->X, CurvaVuotaUnElemento());
            EXPECT_EQ(s.*c->Y, CurvaVuotaUnElemento());
            EXPECT_FALSE(b.ctl(c->casella).visible);
            EXPECT_EQ(b.ctl(c->casella).value, 0);
            EXPECT_FALSE(b.ctl(c->menuSalva).enabled);
        }
        EXPECT_EQ(b.pic().cancellazioni(), prima);

        // An empty overlay is refused before any dialog opens.
        EXPECT_FALSE(SalvaSovrapposizione(b.m, f, Sovrapposizione::Blu));
        EXPECT_EQ(b.w.chiestiSalva, 0);
        ASSERT_EQ(b.msg.mostrati.size(), 1u);
        EXPECT_EQ(b.msg.mostrati[0].testo, "There are no data");
        EXPECT_EQ(b.msg.mostrati[0].titolo, "Error");

        // A window whose curve is gone stores an overlay without a curve:
        // it shows nothing and offers nothing to save.
        (s.*f.X).clear();
        (s.*f.Y).clear();
        MemorizzaSovrapposizione(b.m, f, Sovrapposizione::Blu);
        EXPECT_EQ(Stato(s, blu), StatoSovrapposizione::Mostrata);
        EXPECT_FALSE(b.ctl(blu.menuSalva).enabled);
        EXPECT_FALSE(TieneCurva(s, blu));
    }
}

TEST(Sovrapposizioni, TheFamilysThreeTablesNameEachWindowsOwnArraysAndControls)
{
    // Each colour of each window stores into its own arrays and flags: a
    // store of red leaves blue, and the other windows, untouched.
    const FamigliaSovrapposizioni* famiglie[] = {&SovrapposizioniCassa(), &SovrapposizioniSpl(),
                                                 &SovrapposizioniFase()};
    for (const FamigliaSovrapposizioni* f : famiglie) {
        for (Sovrapposizione colore : {Sovrapposizione::Rossa, Sovrapposizione::Blu}) {
            SCOPED_TRACE(std::string(f->finestra) + (colore == Sovrapposizione::Rossa ? " red" : " blue"));
            DesignState s;
            StringTable str = test::TabellaInglese();
            test::FakeFinestre w;
            test::RegistroMessaggi msg;
            Modello m{s, msg, str, w};
            RiempiCurva(s.CassaX, s.CassaY, 10, 1);
            RiempiCurva(s.SplX, s.SplY, 10, 2);
            RiempiCurva(s.FaseX, s.FaseY, 10, 3);
            MemorizzaSovrapposizione(m, *f, colore);
            int memorizzate = 0;
            for (const FamigliaSovrapposizioni* g : famiglie)
                for (const ColoreSovrapposizione* c : {&g->rossa, &g->blu}) {
                    const bool questa = g == f && c == &f->di(colore);
                    EXPECT_EQ(s.*c->presente, questa);
                    EXPECT_EQ(s.*c->mostra, questa);
                    memorizzate += !(s.*c->Y).empty();
                    if (questa) {
                        EXPECT_EQ(s.*c->Y, s.*g->Y);
                    }
                }
            EXPECT_EQ(memorizzate, 1);
            EXPECT_EQ(f->di(colore).colore, colore == Sovrapposizione::Rossa ? 0x0000FFu : 0xFF0000u);
        }
    }
}

struct TracciatoSulGrafico : ::testing::Test {
    fs::path cartella = fs::temp_directory_path() /
                        ("bw-sovrapposizioni-" + std::to_string(std::random_device{}()));
    TracciatoSulGrafico() { fs::create_directories(cartella); }
    ~TracciatoSulGrafico() override { fs::remove_all(cartella); }
    std::string Scrivi(const char* nome, const std::string& testo)
    {
        const fs::path p = cartella / nome;
        std::ofstream(p, std::ios::binary) << testo;
        return p.string();
    }
};

TEST_F(TracciatoSulGrafico, ATraceIsDrawnOnceOverEachGraphInItsOwnColourAndHeight)
{
    const std::string tre = Scrivi("tre.trc", " 65280 \r\n30    12\r\n40    14.5\r\n50    9\r\n");
    for (const Caso& caso : Casi()) {
        SCOPED_TRACE(caso.nome);
        Banco b(caso);
        b.w.apri = tre;
        ImportaTracciato(b.m, b.f);
        ASSERT_EQ(b.w.chiestiApri.size(), 1u);
        const DialogoFile& d = b.w.chiestiApri[0];
        EXPECT_EQ(d.filtro, caso.f.tipoTracciato ? "Response (*.trc)|*.trc|" : "Tracciato (*.trc)|*.trc|");
        EXPECT_EQ(d.indiceFiltro, 1);
        EXPECT_EQ(d.estensione, ".trc");
        EXPECT_EQ(d.cartella, "\\Response");
        // Three point lines: one segment, from the first point to the second.
        ASSERT_EQ(b.pic().segmenti().size(), 1u);
        const Segmento& seg = b.pic().segmenti()[0];
        EXPECT_EQ(seg.colore, 0x00FF00u);
        EXPECT_EQ(seg.x1, 30);
        EXPECT_EQ(seg.x2, 40);
        EXPECT_EQ(seg.y1, caso.altezzaDisegno - 12);
        EXPECT_EQ(seg.y2, caso.altezzaDisegno - 14.5);
        // Nothing else changes: no overlay, no flag, no control.
        EXPECT_EQ(Stato(b.s, b.f.rossa), StatoSovrapposizione::Vuota);
        EXPECT_TRUE(b.msg.mostrati.empty());
    }
}

TEST_F(TracciatoSulGrafico, ATraceThatCannotBeDrawnIsReportedAndDrawsNothing)
{
    struct Prova {
        std::optional<std::string> file;  // nothing: the dialog cancelled
        const char* messaggio;            // null: no message
    };
    const Prova prove[] = {
        {std::nullopt, nullptr},
        {Scrivi("colore.trc", " 255 \r\n"), "The file could not be opened. The trace holds its colour but no point."},
        {Scrivi("mezza.trc", " 255 \r\n30    12\r\n40\r\n"),
         "The file could not be opened. Line 3: only one number (40): a data line needs a frequency and its value."},
        {Scrivi("due.trc", " 255 \r\n30    12\r\n40    13\r\n"), nullptr},  // two points: nothing to join
        {(cartella / "assente.trc").string(), "The file could not be opened. No such file or directory"},
    };
    for (const Prova& prova : prove) {
        SCOPED_TRACE(prova.file.value_or("cancelled"));
        Banco b(Casi()[0]);
        b.w.apri = prova.file;
        ImportaTracciato(b.m, b.f);
        EXPECT_TRUE(b.pic().segmenti().empty());
        if (!prova.messaggio) {
            EXPECT_TRUE(b.msg.mostrati.empty());
            continue;
        }
        ASSERT_EQ(b.msg.mostrati.size(), 1u);
        EXPECT_EQ(b.msg.mostrati[0].testo, prova.messaggio);
        EXPECT_EQ(b.msg.mostrati[0].titolo, "Error");
        EXPECT_EQ(b.msg.mostrati[0].icona, Icon::Critical);
    }
}

TEST(Sovrapposizioni, AWindowOpeningAgainRestoresItsOverlaysControls)
{
    Banco b(Casi()[0]);
    DesignState& s = b.s;
    RiempiCurva(s.CassaRossoX, s.CassaRossoY, 12, 5);
    s.CassaRossoPresente = s.MostraCassaRosso = true;
    s.CassaBluPresente = true;
    s.CassaBluX = s.CassaBluY = CurvaVuotaUnElemento();  // stored from no curve
    RipristinaSovrapposizioni(b.m, b.f);
    EXPECT_TRUE(b.ctl("chkonoff1").visible);
    EXPECT_EQ(b.ctl("chkonoff1").value, 1);  // its Click drew it
    EXPECT_EQ(Segmenti(b.pic(), ColoreRosso), 10);
    EXPECT_TRUE(b.ctl("mnusalvatracciatorosso").enabled);
    EXPECT_TRUE(b.ctl("chkonoff2").visible);
    EXPECT_EQ(b.ctl("chkonoff2").value, 0);
    EXPECT_FALSE(b.ctl("mnusalvatracciatoblu").enabled);
}

}  // namespace
}  // namespace bw
