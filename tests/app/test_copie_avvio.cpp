// The start of the program after a save written in place was killed in the
// middle: the program as main() runs it (tests/app/copione_vita.cpp) names
// the project and where its old bytes are kept, once its frame stands, and
// passes over what only looks like a kept copy (a label that is a named
// pipe, or megabytes of junk) without waiting or a word.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "model/files/FileTesto.h"
#include "model/files/ScritturaSulPosto.h"
#include "platform/StringTables.h"
#include "tests/app/AvviaCopione.h"
#include "tests/support/Figlio.h"
#include "tests/model/MotiviProva.h"

namespace bw {
namespace {

namespace fs = std::filesystem;

std::string Leggi(const std::string& percorso)
{
    std::string byte;
    Motivo errore;
    EXPECT_TRUE(LeggiFileIntero(percorso, 1u << 24, byte, errore)) << percorso << ": " << errore;
    return byte;
}

TEST(CopieAllAvvio, TheStartNamesACopyKeptByASaveThatWasKilled)
{
    QTemporaryDir casa;
    ASSERT_TRUE(casa.isValid());
    const fs::path radice = casa.path().toStdString();
    const fs::path cache = radice / "cache";
    fs::create_directories(radice / "progetti");
    const std::string file = (radice / "progetti" / "w300.pro").string();
    const std::string vecchio = Leggi(std::string(BW_SOURCE_DIR) + "/tests/fixtures/progetto/reflex_trapezio.pro");
    {
        std::ofstream(file, std::ios::binary) << vecchio;
    }

    // A save of another text killed once its bytes are over the old ones,
    // before the file is cut to them.
    test::Figlio salva(
        [&](const test::Canale&) {
            ::setenv("XDG_CACHE_HOME", cache.c_str(), 1);
            struct stat st {};
            ::stat(file.c_str(), &st);
            Motivo errore;
            ScriviSulPosto(file, st, "Manufacturer=the new design\r\n", errore, [](PassoSulPosto passo) {
                if (passo == PassoSulPosto::NuoviByteScritti)
                    ::raise(SIGKILL);
            });
        },
        false);
    ASSERT_TRUE(salva.Avviato());
    const int stato = salva.Fine();
    ASSERT_TRUE(WIFSIGNALED(stato) && WTERMSIG(stato) == SIGKILL) << test::ComeFinito(stato);
    std::vector<std::string> nomi;
    for (const auto& e : fs::directory_iterator(cache))
        nomi.push_back(e.path().filename().string());
    std::sort(nomi.begin(), nomi.end());
    ASSERT_EQ(nomi.size(), 2u);
    const std::string copia = (cache / nomi[0]).string();
    ASSERT_EQ(Leggi(copia), vecchio);

    // Beside it, what only looks like kept copies: a label that is a named
    // pipe, and one of junk beyond any path's length.
    {
        std::ofstream(cache / "tubo.pro.~Tt1Tt1.bak") << "x";
        std::ofstream(cache / "grande.pro.~Gg2Gg2.bak") << "x";
        std::ofstream(cache / "grande.pro.~Gg2Gg2.bak.path") << "/" << std::string(3 << 20, 'j') << "\n";
    }
    ASSERT_EQ(::mkfifo((cache / "tubo.pro.~Tt1Tt1.bak.path").c_str(), 0600), 0);

    const test::FineCopione fine =
        test::AvviaCopione(QStringLiteral(BW_COPIONE_VITA), QStringLiteral("copie"), casa.path(),
                           QString::fromStdString(cache.string()));
    const std::string& detto = fine.detto;
    ASSERT_TRUE(fine.finito) << "still running after 30 s\n" << detto;
    EXPECT_EQ(fine.codice, 0) << detto;

    const StringTable str = LoadTable(SystemLanguage());
    const std::string reale = fs::canonical(file).string();
    EXPECT_EQ(detto, "box: " + str(650) + "\n" + str(651) + "\n" + reale + "\n" + str(652) + "\n" + copia +
                         "\n\n" + str(653) + "\n");
    // Named, not deleted; the look-alikes left as they were.
    EXPECT_EQ(Leggi(copia), vecchio);
    EXPECT_TRUE(fs::is_fifo(cache / "tubo.pro.~Tt1Tt1.bak.path"));
    EXPECT_EQ(fs::file_size(cache / "grande.pro.~Gg2Gg2.bak.path"), (3u << 20) + 2);
}

// A save that meets the user's file-size limit in the program as main()
// runs it: refused with its reason, the old file as it was, and the program
// goes on to its normal end (by default the system ends a process that
// writes past its limit).
TEST(CopieAllAvvio, ASaveBeyondTheFileSizeLimitIsRefusedAndTheProgramGoesOn)
{
    QTemporaryDir casa;
    ASSERT_TRUE(casa.isValid());
    const std::string file = casa.filePath(QStringLiteral("limite.pro")).toStdString();
    {
        std::ofstream(file, std::ios::binary) << "the old design\r\n";
    }
    const test::FineCopione fine = test::AvviaCopione(QStringLiteral(BW_COPIONE_VITA), QStringLiteral("limite"),
                                                      casa.path(), casa.filePath(QStringLiteral("cache")));
    ASSERT_TRUE(fine.finito) << fine.detto << fine.errori;
    EXPECT_EQ(fine.stato, QProcess::NormalExit) << fine.errori;
    EXPECT_EQ(fine.codice, 0);
    EXPECT_EQ(fine.detto, "File too large\n");
    EXPECT_EQ(Leggi(file), "the old design\r\n");
    // No temporary file left beside it.
    EXPECT_EQ(QDir(casa.path()).entryList({QStringLiteral("limite*")}, QDir::Files),
              QStringList{QStringLiteral("limite.pro")});
}

}  // namespace
}  // namespace bw
