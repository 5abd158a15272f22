// The trace file: its bytes, the Save dialog it asks for, and a save that
// never destroys the file it replaces.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "model/files/Tracciato.h"
#include "tests/model/CartellaProva.h"
#include "tests/model/BancoCassa.h"

namespace bw {
namespace {

namespace fs = std::filesystem;
using test::Contenuto;
using test::Leggi;
using test::Scrivi;

// Window doubles whose Save dialog answers what the test sets.
struct FinestreDialogo : test::FakeFinestre {
    std::optional<std::string> risposta;
    std::vector<std::string> chiesti;  // "window.dialog"
    DialogoFile ultimo;
    std::optional<std::string> MostraSalva(const std::string& finestra, const std::string& dialogo,
                                           const DialogoFile& d) override
    {
        Finestra(finestra);
        chiesti.push_back(finestra + "." + dialogo);
        ultimo = d;
        return risposta;
    }
};



struct Tracciato : ::testing::Test {
    DesignState s;
    StringTable str = test::TabellaInglese();
    FinestreDialogo w;
    test::RegistroMessaggi msg;
    Modello m{s, msg, str, w};
    fs::path cartella;

    Tracciato()
    {
        cartella = fs::temp_directory_path() /
                   ("bw-tracciato-" + std::to_string(std::random_device{}()) +
                    "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(cartella);
        fs::create_directories(cartella);
    }
    ~Tracciato() override { fs::remove_all(cartella); }
};

TEST(TestoTracciato, ColourLineThenOnePointPerLineWithoutTheLastPoint)
{
    // Four points and the spare element: points 0..2 are written.
    const Curva X = {20.5, 30, 40.25, 50, 0};
    const Curva Y = {-0.5, 0.25, 1.0 / 3, 7, 0};
    EXPECT_EQ(TestoTracciato(255, X, Y),
              " 255 \r\n"
              "20.5    -0.5\r\n"
              "30    0.25\r\n"
              "40.25    0.333333333333333\r\n");
    EXPECT_EQ(TestoTracciato(16711680, Curva{0.0001, -12.5, 9, 0}, Curva{1e-7, 100000000000000000000.0, 0, 0}),
              " 16711680 \r\n"
              "0.0001    0.0000001\r\n"
              "-12.5    100000000000000000000\r\n");
    // A box response of 6827 points: the colour line and 6826 points.
    const Curva piena(6828, 1.5);
    const std::string t = TestoTracciato(255, piena, piena);
    EXPECT_EQ(std::count(t.begin(), t.end(), '\n'), 6827);
    EXPECT_EQ(std::count(t.begin(), t.end(), '\r'), 6827);
    // Nothing to write: an overlay never stored, or an empty one.
    for (const Curva& c : {Curva{}, Curva{0}, Curva{1, 0}})
        EXPECT_EQ(TestoTracciato(255, c, c), "");
}

TEST_F(Tracciato, SavesThroughTheWindowsDialogAndReplacesAnOldFileWhole)
{
    const fs::path file = cartella / "rosso.trc";
    {
        std::ofstream vecchio(file, std::ios::binary);
        vecchio << std::string(100000, 'x');  // a longer old file
    }
    w.risposta = file.string();
    const Curva X = {20, 21, 22, 0}, Y = {80, 81.5, 82, 0};
    EXPECT_TRUE(SalvaTracciato(m, "frmspl", 255, X, Y));
    EXPECT_EQ(Leggi(file), " 255 \r\n20    80\r\n21    81.5\r\n");
    EXPECT_EQ(Contenuto(cartella), std::vector<std::string>{"rosso.trc"});  // no temporary file left
    EXPECT_TRUE(msg.mostrati.empty());

    EXPECT_EQ(w.chiesti, std::vector<std::string>{"frmspl.CommonDialog1"});
    EXPECT_EQ(w.ultimo.filtro, "Response (*.trc)|*.trc");
    EXPECT_EQ(w.ultimo.indiceFiltro, 1);
    EXPECT_EQ(w.ultimo.estensione, ".trc");
    EXPECT_EQ(w.ultimo.nomeFile, "");
    EXPECT_TRUE(w.ultimo.chiediSovrascrittura);
    EXPECT_EQ(w.ultimo.cartella, "\\Response");

    // Cancelling the dialog writes nothing and says nothing.
    w.risposta.reset();
    EXPECT_FALSE(SalvaTracciato(m, "frmspl", 16711680, Curva{1, 2, 3, 0}, Curva{1, 2, 3, 0}));
    EXPECT_EQ(Leggi(file), " 255 \r\n20    80\r\n21    81.5\r\n");
    EXPECT_TRUE(msg.mostrati.empty());
}

TEST_F(Tracciato, AnOverlayNeverStoredIsRefusedBeforeTheDialog)
{
    w.risposta = (cartella / "vuoto.trc").string();
    EXPECT_FALSE(SalvaTracciato(m, "frmFase", 255, CurvaVuotaUnElemento(), CurvaVuotaUnElemento()));
    ASSERT_EQ(msg.mostrati.size(), 1u);
    EXPECT_EQ(msg.mostrati[0].testo, str(139));
    EXPECT_TRUE(w.chiesti.empty());
    EXPECT_TRUE(Contenuto(cartella).empty());
}

TEST_F(Tracciato, AFailedSaveShowsTheReasonAndLeavesTheOldFileAsItWas)
{
    const std::string vecchio = " 255 \r\n1    2\r\n";
    fs::create_directories(cartella / "cartella.trc" / "dentro");
    // A trace the builder made read-only, saved over after the overwrite
    // question: refused as the system refuses it, for root too.
    std::ofstream(cartella / "pieno.trc", std::ios::binary) << vecchio;
    fs::permissions(cartella / "pieno.trc", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const auto prima = Contenuto(cartella);

    struct Caso {
        fs::path percorso;
        std::string motivo;
    };
    const Caso casi[] = {
        {cartella / "manca" / "nuovo.trc", "No such file or directory"},
        {cartella / "cartella.trc", "s a directory"},  // "Is a directory"
        {cartella / "pieno.trc", "Permission denied"},
        {fs::path(""), "No such file or directory"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.percorso.string());
        msg.mostrati.clear();
        w.risposta = c.percorso.string();
        EXPECT_FALSE(SalvaTracciato(m, "frmgrafcassa", 255, Curva{5, 6, 7, 0}, Curva{5, 6, 7, 0}));
        ASSERT_EQ(msg.mostrati.size(), 1u);
        const test::Messaggio& x = msg.mostrati[0];
        EXPECT_EQ(x.testo.rfind(str(183), 0), 0u) << x.testo;
        EXPECT_NE(x.testo.find(c.motivo), std::string::npos) << x.testo;
        EXPECT_EQ(x.titolo, str(108));
        EXPECT_EQ(x.icona, Icon::Critical);
        EXPECT_EQ(Contenuto(cartella), prima);  // nothing left behind
    }
    EXPECT_EQ(Leggi(cartella / "pieno.trc"), vecchio);
    EXPECT_TRUE(fs::is_directory(cartella / "cartella.trc" / "dentro"));
}

TEST_F(Tracciato, StaleTemporariesBesideTheFileDoNotStopASave)
{
    // What saves that died left beside "pieno.trc", under the names saves
    // once used: the save goes through and leaves them alone.
    std::ofstream(cartella / "pieno.trc", std::ios::binary) << " 255 \r\n1    2\r\n";
    for (int n = 0; n < 100; ++n)
        fs::create_directories(cartella / ("pieno.trc.~" + std::to_string(n) + ".tmp"));
    const auto prima = Contenuto(cartella);
    w.risposta = (cartella / "pieno.trc").string();
    EXPECT_TRUE(SalvaTracciato(m, "frmgrafcassa", 255, Curva{5, 6, 7, 0}, Curva{5, 6, 7, 0}));
    EXPECT_TRUE(msg.mostrati.empty());
    EXPECT_EQ(Leggi(cartella / "pieno.trc"), " 255 \r\n5    5\r\n6    6\r\n");
    EXPECT_EQ(Contenuto(cartella), prima);
}

}  // namespace
}  // namespace bw
