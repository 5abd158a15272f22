// A save written in place (a folder the user may not write) and cut short:
// the program killed between the write and the cut to length, or stopped by
// the file-size limit in the middle of the write. The old bytes are kept
// whole in a copy with a label naming the project, on the disk before the
// project is touched; the next start and the next Open find them, and they
// stay until the builder deletes them. Two programs saving one file in
// place take turns. Each road runs in a child process as an ordinary user.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "model/files/CopieConservate.h"
#include "model/files/FileTesto.h"
#include "model/files/ScritturaSulPosto.h"
#include "tests/model/CartellaProva.h"
#include "tests/support/Figlio.h"
#include "tests/model/MotiviProva.h"

namespace bw {
namespace {

namespace fs = std::filesystem;
using test::Contenuto;
using test::Leggi;
using test::Scrivi;
using test::Canale;
using test::ComeFinito;
using test::Figlio;




// --- The listing and the label -------------------------------------------------------

TEST(CopieConservate, ALabelNamesOneAbsolutePathAndNothingElse)
{
    // The fixtures, and the label's longest length and one byte beyond.
    struct Caso {
        std::string nome;
        std::string byte;
        std::string progetto;  // empty: refused
    };
    std::vector<Caso> casi = {
        {"buona.path", "", "/home/builder/Documents/Basswright/Project/w300.pro"},
        {"spazi_accenti.path", "", "/home/builder/Progetti/cassa pi\xC3\xB9 grande (v2).pro"},
        {"senza_fine_riga.path", "", ""},  // written halfway
        {"relativa.path", "", ""},
        {"vuota.path", "", ""},
        {"nul.path", "", ""},
        {"estranea.path", "", ""},
        {"due_righe.path", "", ""},
    };
    for (Caso& k : casi)
        k.byte = Leggi(fs::path(BW_SOURCE_DIR) / "tests/fixtures/etichetta" / k.nome);
    const std::string lungo = "/" + std::string(DimensioneMassimaEtichetta - 2, 'p');
    casi.push_back({"the longest label", lungo + "\n", lungo});
    casi.push_back({"one byte beyond", "/" + lungo + "\n", ""});
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        ASSERT_FALSE(k.byte.empty() && k.nome != "vuota.path") << "fixture missing";
        std::string progetto = "untouched";
        EXPECT_EQ(ProgettoDellEtichetta(k.byte, progetto), !k.progetto.empty());
        EXPECT_EQ(progetto, k.progetto.empty() ? "untouched" : k.progetto);
    }
}

TEST(CopieConservate, ACopyIsKeptWhenItsLabelIsListedAndNamesAProject)
{
    // Labels by name; one that cannot be read gives nothing.
    const std::map<std::string, std::optional<std::string>> etichette = {
        {"w300.pro.~Ab12Cd.bak.path", "/home/b/w300.pro\n"},
        {".~x9Y8z7.bak.path", "/home/b/" + std::string(250, 'l') + ".pro\n"},
        {"b.pro.~000000.bak.path", "/home/b/b.pro\n"},
        {"rotta.pro.~Qq1Qq1.bak.path", "not a path"},
        {"illeggibile.pro.~Rr2Rr2.bak.path", std::nullopt},
    };
    const auto leggi = [&](const std::string& nome) -> std::optional<std::string> {
        const auto i = etichette.find(nome);
        return i == etichette.end() ? std::nullopt : i->second;
    };
    struct Caso {
        const char* nome;
        std::vector<std::string> elenco;
        std::vector<CopiaConservata> attese;
    };
    const Caso casi[] = {
        {"a copy and its label", {"w300.pro.~Ab12Cd.bak", "w300.pro.~Ab12Cd.bak.path"},
         {{"w300.pro.~Ab12Cd.bak", "/home/b/w300.pro"}}},
        {"the short name of a long file's copy", {".~x9Y8z7.bak.path", ".~x9Y8z7.bak"},
         {{".~x9Y8z7.bak", "/home/b/" + std::string(250, 'l') + ".pro"}}},
        {"a copy without its label: stopped before the project was touched", {"w300.pro.~Ab12Cd.bak"}, {}},
        {"a label without its copy", {"w300.pro.~Ab12Cd.bak.path"}, {}},
        {"a damaged label, one that cannot be read", {"rotta.pro.~Qq1Qq1.bak", "rotta.pro.~Qq1Qq1.bak.path",
                                                      "illeggibile.pro.~Rr2Rr2.bak",
                                                      "illeggibile.pro.~Rr2Rr2.bak.path"},
         {}},
        {"names that only look alike",
         {"w300.pro.~Ab12C.bak", "w300.pro.~Ab12C.bak.path", "w300.pro.~Ab_2Cd.bak", "w300.pro.~Ab_2Cd.bak.path",
          "w300.pro.Ab12Cd.bak", "w300.pro.~Ab12Cd.tmp", "w300.pro.~Ab12Cd.bak.path.path", "w300.pro"},
         {}},
        {"several among other files, sorted",
         {"fontconfig", "w300.pro.~Ab12Cd.bak.path", "b.pro.~000000.bak", "thumbnails", "w300.pro.~Ab12Cd.bak",
          "b.pro.~000000.bak.path"},
         {{"b.pro.~000000.bak", "/home/b/b.pro"}, {"w300.pro.~Ab12Cd.bak", "/home/b/w300.pro"}}},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        EXPECT_EQ(CopieNellElenco(k.elenco, leggi), k.attese);
    }
}

// --- Saves cut short, as an ordinary user ----------------------------------------------

// A folder the user may not write (0555) holding a project the user may
// (0666), and a cache folder of the user's own.
struct CartellaChiusa {
    fs::path radice = fs::temp_directory_path() / ("bw-copie-" + std::to_string(::getpid()));
    fs::path chiusa = radice / "progetti";
    fs::path cache = radice / "cache";
    fs::path file = chiusa / "w300.pro";
    std::string vecchio;

    explicit CartellaChiusa(std::string byte) : vecchio(std::move(byte))
    {
        fs::remove_all(radice);
        fs::create_directories(chiusa);
        fs::create_directories(cache);
        Scrivi(file, vecchio);
        ::chmod(file.c_str(), 0666);
        ::chmod(chiusa.c_str(), 0555);
        if (::geteuid() == 0) {
            EXPECT_EQ(::chown(cache.c_str(), test::UtenteComune(), test::GruppoComune()), 0);
        }
    }
    ~CartellaChiusa()
    {
        std::error_code ec;
        fs::permissions(chiusa, fs::perms::owner_all, ec);
        fs::remove_all(radice, ec);
    }
    // In a child: the cache folder is this one, and the file's stat.
    struct stat Prepara() const
    {
        ::setenv("XDG_CACHE_HOME", cache.c_str(), 1);
        struct stat st {};
        ::stat(file.c_str(), &st);
        return st;
    }
    // What the start-up step and an Open of `progetto` find, as that user:
    // "<copy>|<project>" lines.
    std::string Trovate(const std::string& progetto = {}) const
    {
        Figlio f(
            [&](const Canale& c) {
                Prepara();
                for (const CopiaConservata& k : CopieConservate(progetto))
                    c.Dici(k.copia + "|" + k.progetto);
            },
            true);
        std::string detto;
        const int stato = f.Fine(&detto);
        EXPECT_TRUE(WIFEXITED(stato) && WEXITSTATUS(stato) == 0) << ComeFinito(stato);
        if (!detto.empty())
            detto.pop_back();  // the last line's end
        return detto;
    }
    // The project's full path, as a label holds it.
    std::string Reale() const { return fs::canonical(file).string(); }
    // The copy in the cache folder (the one file there not ending in
    // ".path"), checked to be the old file byte for byte with its label.
    fs::path CopiaUnica() const
    {
        const std::vector<std::string> nomi = Contenuto(cache);
        EXPECT_EQ(nomi.size(), 2u) << ::testing::PrintToString(nomi);
        if (nomi.size() != 2)
            return {};
        const fs::path copia = cache / nomi[0];
        EXPECT_EQ(nomi[0].rfind("w300.pro.~", 0), 0u) << nomi[0];
        EXPECT_EQ(nomi[0].size(), std::string("w300.pro.~XXXXXX.bak").size()) << nomi[0];
        EXPECT_EQ(nomi[1], nomi[0] + ".path");
        EXPECT_TRUE(Leggi(copia) == vecchio) << "the copy is not the old file byte for byte";
        EXPECT_EQ(Leggi(cache / nomi[1]), Reale() + "\n");
        return copia;
    }
};

std::string Progetto(char segno, std::size_t dimensione)
{
    std::string t;
    for (int n = 0; t.size() < dimensione; ++n)
        t += "Comment=" + std::string(1, segno) + " line " + std::to_string(n) + "\r\n";
    t.resize(dimensione);
    return t;
}

TEST(CopieConservate, ASaveKilledBeforeTheCutLeavesItsCopyNamedAndKept)
{
    // The new design shorter than the old: killed once its bytes are over
    // the old ones and before the file is cut to them, the file holds the
    // new bytes and then the old tail, and would open without a word.
    CartellaChiusa c(Progetto('o', 30000));
    const std::string nuovo = Progetto('n', 10000);
    std::string detto;
    {
        Figlio f(
            [&](const Canale& canale) {
                const struct stat st = c.Prepara();
                Motivo errore;
                ScriviSulPosto(c.file.string(), st, nuovo, errore, [&](PassoSulPosto passo) {
                    if (passo == PassoSulPosto::CopiaConservata) {
                        // On the disk before the project is touched.
                        canale.Dici(Leggi(c.file) == c.vecchio ? "untouched" : "touched");
                        for (const std::string& n : Contenuto(c.cache)) {
                            const bool etichetta = n.size() > 5 && n.substr(n.size() - 5) == ".path";
                            canale.Dici(etichetta ? "label " + Leggi(c.cache / n)
                                                  : "copy " + std::to_string(Leggi(c.cache / n) == c.vecchio));
                        }
                    }
                    if (passo == PassoSulPosto::NuoviByteScritti)
                        ::raise(SIGKILL);
                });
                canale.Dici("the save ended: " + test::InInglese(errore));
            },
            true);
        ASSERT_TRUE(f.Avviato());
        const int stato = f.Fine(&detto);
        ASSERT_TRUE(WIFSIGNALED(stato) && WTERMSIG(stato) == SIGKILL) << ComeFinito(stato) << "\n" << detto;
    }
    EXPECT_EQ(detto, "untouched\ncopy 1\nlabel " + c.Reale() + "\n\n");
    EXPECT_EQ(Leggi(c.file), nuovo + c.vecchio.substr(nuovo.size()));
    const fs::path copia = c.CopiaUnica();
    const std::string trovata = copia.string() + "|" + c.Reale();
    EXPECT_EQ(c.Trovate(), trovata);
    EXPECT_EQ(c.Trovate(c.file.string()), trovata);
    EXPECT_EQ(c.Trovate((c.chiusa / ".." / "progetti" / "w300.pro").string()), trovata);
    EXPECT_EQ(c.Trovate((c.chiusa / "altro.pro").string()), "");
    // Finding it deletes nothing.
    c.CopiaUnica();
}

TEST(CopieConservate, ASaveStoppedByTheFileSizeLimitLeavesItsCopyNamedAndKept)
{
    // The process may write files of 32 KiB: the copy of the old 20 000
    // bytes is taken, the new 40 000 stop at 32 768 and the system stops
    // the program (SIGXFSZ, its default end).
    CartellaChiusa c(Progetto('o', 20000));
    const std::string nuovo = Progetto('n', 40000);
    Figlio f(
        [&](const Canale& canale) {
            c.Prepara();
            ::signal(SIGXFSZ, SIG_DFL);
            rlimit limite{};
            ::getrlimit(RLIMIT_FSIZE, &limite);
            limite.rlim_cur = 32768;
            ::setrlimit(RLIMIT_FSIZE, &limite);
            Motivo errore;
            const bool salvato = ScriviFileSicuro(c.file.string(), nuovo, errore);
            canale.Dici("the save ended: " + std::to_string(salvato) + " " + test::InInglese(errore));
        },
        true);
    ASSERT_TRUE(f.Avviato());
    std::string detto;
    const int stato = f.Fine(&detto);
    ASSERT_TRUE(WIFSIGNALED(stato) && WTERMSIG(stato) == SIGXFSZ) << ComeFinito(stato) << "\n" << detto;
    EXPECT_EQ(Leggi(c.file), nuovo.substr(0, 32768));
    const fs::path copia = c.CopiaUnica();
    EXPECT_EQ(c.Trovate(), copia.string() + "|" + c.Reale());
    EXPECT_EQ(c.Trovate(c.file.string()), copia.string() + "|" + c.Reale());
    c.CopiaUnica();
}

// Two programs saving one file in place at once: the second waits while the
// first writes, so the file is the second's save whole (never the second's
// text cut to the first's length), and a copy in use is no kept copy.
TEST(CopieConservate, TwoSavesOfOneFileInPlaceTakeTurns)
{
    CartellaChiusa c(Progetto('o', 20000));
    const std::string primo = Progetto('a', 30000);
    const std::string secondo = Progetto('b', 5000);
    Figlio a(
        [&](const Canale& canale) {
            const struct stat st = c.Prepara();
            Motivo errore;
            const bool salvato = ScriviSulPosto(c.file.string(), st, primo, errore, [&](PassoSulPosto passo) {
                if (passo == PassoSulPosto::NuoviByteScritti) {
                    canale.Dici("written");
                    canale.Attendi();
                }
            });
            canale.Dici(salvato ? "saved" : "not saved: " + test::InInglese(errore));
        },
        true);
    ASSERT_TRUE(a.Avviato());
    ASSERT_EQ(a.Riga(), "written");
    // Its copy is in use: the start-up step does not name it.
    EXPECT_EQ(c.Trovate(), "");
    Figlio b(
        [&](const Canale& canale) {
            c.Prepara();
            canale.Dici("saving");
            Motivo errore;
            const bool salvato = ScriviFileSicuro(c.file.string(), secondo, errore);
            canale.Dici(salvato ? "saved" : "not saved: " + test::InInglese(errore));
        },
        true);
    ASSERT_TRUE(b.Avviato());
    ASSERT_EQ(b.Riga(), "saving");
    EXPECT_FALSE(b.FinitoEntro(1000)) << "the second save did not wait for the first";
    a.Prosegui();
    std::string dettoA, dettoB;
    EXPECT_EQ(a.Fine(&dettoA), 0);
    EXPECT_EQ(b.Fine(&dettoB), 0);
    EXPECT_EQ(dettoA, "saved\n");
    EXPECT_EQ(dettoB, "saved\n");
    const std::string letto = Leggi(c.file);
    EXPECT_EQ(letto.size(), secondo.size());
    EXPECT_TRUE(letto == secondo) << "the file is not the second save whole";
    EXPECT_EQ(Contenuto(c.cache), std::vector<std::string>{});  // both copies removed
}

}  // namespace
}  // namespace bw
