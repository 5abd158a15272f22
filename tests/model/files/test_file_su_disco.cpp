// Files on disk as every reader and every save meets them: a save never
// destroys what it should not (a read-only file, the file behind a link, a
// file of a long name, a folder with stale temporaries), and a path that is
// no regular file (a pipe, a device, a folder) is refused at once, never
// waited on.
#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <grp.h>
#include <pwd.h>
#include <sstream>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "model/files/DatiTrasduttore.h"
#include "model/files/FileProgetto.h"
#include "model/files/FileTesto.h"
#include "model/files/Impedenza.h"
#include "model/state/Messaggi.h"
#include "tests/model/CartellaProva.h"
#include "tests/support/Guardia.h"
#include "tests/model/MotiviProva.h"

namespace bw {
namespace {

namespace fs = std::filesystem;
using test::Contenuto;
using test::Leggi;
using test::Scrivi;




struct Cartella {
    fs::path p;
    explicit Cartella(const std::string& nome)
        : p(fs::temp_directory_path() / ("bw-disco-" + std::to_string(::getpid()) + "-" + nome))
    {
        fs::remove_all(p);
        fs::create_directories(p);
    }
    ~Cartella()
    {
        std::error_code ec;
        fs::permissions(p, fs::perms::owner_all, ec);
        fs::remove_all(p, ec);
    }
};

// --- As an ordinary user -----------------------------------------------------------

// The user a test drops to when it runs as root, where the system would let
// root write anything.
uid_t Utente()
{
    const passwd* pw = ::getpwnam("nobody");
    return pw ? pw->pw_uid : 65534;
}
gid_t Gruppo()
{
    const passwd* pw = ::getpwnam("nobody");
    return pw ? pw->pw_gid : 65534;
}

struct Esito {
    bool eseguito = false;   // false: the rights could not be dropped
    std::string fallimenti;  // what the child found wrong, empty when all held
};

// Runs `prova` in a child process as an ordinary user (nobody, when this is
// root; this user otherwise). `prova` answers what went wrong, or nothing.
Esito ComeUtenteComune(const std::function<std::string()>& prova)
{
    int canale[2];
    if (::pipe(canale) != 0)
        return {};
    const pid_t figlio = ::fork();
    if (figlio < 0)
        return {};
    if (figlio == 0) {
        ::close(canale[0]);
        if (::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(Gruppo()) != 0 || ::setuid(Utente()) != 0))
            ::_exit(77);
        const std::string esito = prova();
        if (::write(canale[1], esito.data(), esito.size()) < 0)
            ::_exit(2);
        ::_exit(0);
    }
    ::close(canale[1]);
    std::string letto;
    char b[512];
    for (ssize_t n; (n = ::read(canale[0], b, sizeof b)) > 0;)
        letto.append(b, static_cast<std::size_t>(n));
    ::close(canale[0]);
    int stato = 0;
    ::waitpid(figlio, &stato, 0);
    if (!WIFEXITED(stato) || WEXITSTATUS(stato) == 77)
        return {};
    return {WEXITSTATUS(stato) == 0, letto};
}

// A folder an ordinary user owns.
void DaiAllUtente(const fs::path& p)
{
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(p.c_str(), Utente(), Gruppo()), 0);
    }
}

// --- Saves ---------------------------------------------------------------------------

TEST(FileSuDisco, ASaveRefusesAReadOnlyFileAndKeepsIt)
{
    // For this user, root here: a file nobody may write is kept for root too.
    Cartella c("sola-lettura");
    const fs::path file = c.p / "w300.pro";
    Scrivi(file, "the builder's file\r\n");
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    Motivo errore;
    EXPECT_FALSE(ScriviFileSicuro(file.string(), "new\r\n", errore));
    EXPECT_EQ(test::InInglese(errore), "Permission denied");
    EXPECT_EQ(Leggi(file), "the builder's file\r\n");
    EXPECT_EQ(Contenuto(c.p), std::vector<std::string>{"w300.pro"});
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    // As an ordinary user, in a folder the user may write: a file of its
    // own made read-only, and a file of another user, are refused as the
    // system refuses writing into them; a file of its own is saved.
    Cartella u("utente");
    DaiAllUtente(u.p);
    const fs::path altrui = u.p / "altrui.pro";
    Scrivi(altrui, "root's file\r\n");
    fs::permissions(altrui, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                fs::perms::others_read);
    const bool altroUtente = ::geteuid() == 0;
    const Esito e = ComeUtenteComune([&]() -> std::string {
        std::string f;
        Motivo errore;
        const fs::path mio = u.p / "mio.pro";
        Scrivi(mio, "mine\r\n");
        ::chmod(mio.c_str(), 0444);
        if (ScriviFileSicuro(mio.string(), "new\r\n", errore) || test::InInglese(errore) != "Permission denied")
            f += "a read-only file of one's own was replaced (" + test::InInglese(errore) + ")\n";
        if (Leggi(mio) != "mine\r\n")
            f += "the read-only file changed\n";
        if (altroUtente) {
            if (ScriviFileSicuro(altrui.string(), "new\r\n", errore) || test::InInglese(errore) != "Permission denied")
                f += "another user's file was replaced (" + test::InInglese(errore) + ")\n";
            if (Leggi(altrui) != "root's file\r\n")
                f += "another user's file changed\n";
        }
        const fs::path scrivibile = u.p / "scrivibile.pro";
        Scrivi(scrivibile, "old\r\n");
        if (!ScriviFileSicuro(scrivibile.string(), "new\r\n", errore) || Leggi(scrivibile) != "new\r\n")
            f += "a file of one's own was not saved (" + test::InInglese(errore) + ")\n";
        return f;
    });
    if (!e.eseguito)
        GTEST_SKIP() << "the test cannot run as an ordinary user here (no fork or setuid)";
    EXPECT_EQ(e.fallimenti, "");
    std::vector<std::string> attesi = {"mio.pro", "scrivibile.pro"};
    attesi.insert(attesi.begin(), "altrui.pro");
    EXPECT_EQ(Contenuto(u.p), attesi);  // no temporary left
}

TEST(FileSuDisco, ASaveThroughASymbolicLinkWritesTheFileItLeadsTo)
{
    Cartella c("collegamenti");
    fs::create_directories(c.p / "progetti");
    fs::create_directories(c.p / "scrivania");
    const fs::path vero = c.p / "progetti" / "w300.pro";
    Scrivi(vero, "old\r\n");
    fs::permissions(vero, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    struct Caso {
        const char* nome;
        fs::path collegamento, bersaglio;  // the link and where it points
        fs::path file;                     // the file the save must write
    };
    const Caso casi[] = {
        {"relative, to another folder", c.p / "scrivania" / "w300.pro", "../progetti/w300.pro", vero},
        {"absolute", c.p / "scrivania" / "assoluto.pro", vero, vero},
        {"a link to a link", c.p / "scrivania" / "catena.pro", "w300.pro", vero},
        {"dangling: the file is made", c.p / "scrivania" / "nuovo.pro", "../progetti/nuovo.pro",
         c.p / "progetti" / "nuovo.pro"},
    };
    int n = 0;
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        fs::create_symlink(k.bersaglio, k.collegamento);
        const std::string testo = "save " + std::to_string(++n) + "\r\n";
        Motivo errore;
        ASSERT_TRUE(ScriviFileSicuro(k.collegamento.string(), testo, errore)) << errore;
        EXPECT_TRUE(fs::is_symlink(k.collegamento));
        EXPECT_EQ(fs::read_symlink(k.collegamento), k.bersaglio);
        EXPECT_EQ(Leggi(k.file), testo);
        EXPECT_EQ(Leggi(k.collegamento), testo);
    }
    // The real file keeps its permissions; nothing but the files is left.
    EXPECT_EQ(fs::status(vero).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(Contenuto(c.p / "progetti"), (std::vector<std::string>{"nuovo.pro", "w300.pro"}));
    EXPECT_EQ(Contenuto(c.p / "scrivania"),
              (std::vector<std::string>{"assoluto.pro", "catena.pro", "nuovo.pro", "w300.pro"}));

    // The temporary file goes beside the real file: a link in a folder the
    // user may not write still saves (as an ordinary user).
    Cartella u("collegamento-utente");
    fs::create_directories(u.p / "mia");
    fs::create_directories(u.p / "chiusa");
    DaiAllUtente(u.p / "mia");
    Scrivi(u.p / "mia" / "p.pro", "old\r\n");
    DaiAllUtente(u.p / "mia" / "p.pro");
    fs::create_symlink("../mia/p.pro", u.p / "chiusa" / "p.pro");
    fs::permissions(u.p / "chiusa", fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                         fs::perms::others_read | fs::perms::others_exec);
    const Esito e = ComeUtenteComune([&]() -> std::string {
        Motivo errore;
        if (!ScriviFileSicuro((u.p / "chiusa" / "p.pro").string(), "new\r\n", errore))
            return "the save through the link failed: " + test::InInglese(errore);
        return Leggi(u.p / "mia" / "p.pro") == "new\r\n" ? "" : "the real file was not written";
    });
    if (!e.eseguito)
        GTEST_SKIP() << "the test cannot run as an ordinary user here (no fork or setuid)";
    EXPECT_EQ(e.fallimenti, "");
    EXPECT_TRUE(fs::is_symlink(u.p / "chiusa" / "p.pro"));
}

TEST(FileSuDisco, LongNamesAndStaleTemporariesDoNotStopASave)
{
    Cartella c("nomi");
    // Names of 250 to 255 bytes, the longest a folder holds.
    for (std::size_t lunghezza : {250u, 253u, 255u}) {
        const fs::path file = c.p / (std::string(lunghezza - 4, 'w') + ".pro");
        Scrivi(file, "old\r\n");
        Motivo errore;
        EXPECT_TRUE(ScriviFileSicuro(file.string(), "new\r\n", errore)) << lunghezza << ": " << errore;
        EXPECT_EQ(Leggi(file), "new\r\n") << lunghezza;
    }
    // A hundred temporaries left by saves that died, under every name a
    // save ever used: they neither stop a save nor are touched by it.
    Cartella d("vecchi");
    const fs::path file = d.p / "sub.pro";
    Scrivi(file, "old\r\n");
    for (int n = 0; n < 100; ++n) {
        Scrivi(d.p / ("sub.pro.~" + std::to_string(n) + ".tmp"), "stale");
        Scrivi(d.p / (".~stal" + std::to_string(10 + n) + ".tmp"), "stale");
    }
    const std::vector<std::string> prima = Contenuto(d.p);
    for (int volta = 0; volta < 3; ++volta) {
        Motivo errore;
        ASSERT_TRUE(ScriviFileSicuro(file.string(), "save " + std::to_string(volta), errore)) << errore;
    }
    EXPECT_EQ(Leggi(file), "save 2");
    EXPECT_EQ(Contenuto(d.p), prima);
    EXPECT_EQ(Leggi(d.p / "sub.pro.~42.tmp"), "stale");
}

TEST(FileSuDisco, ANewFileHasTheUsualPermissionsAReplacedOneKeepsItsOwn)
{
    Cartella c("permessi");
    const mode_t prima = ::umask(027);
    Motivo errore;
    ASSERT_TRUE(ScriviFileSicuro((c.p / "nuovo.trc").string(), "x", errore)) << errore;
    ::umask(prima);
    EXPECT_EQ(fs::status(c.p / "nuovo.trc").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    Scrivi(c.p / "vecchio.trc", "old");
    fs::permissions(c.p / "vecchio.trc", fs::perms::owner_read | fs::perms::owner_write |
                                             fs::perms::group_all | fs::perms::others_read);
    ASSERT_TRUE(ScriviFileSicuro((c.p / "vecchio.trc").string(), "new", errore)) << errore;
    EXPECT_EQ(fs::status(c.p / "vecchio.trc").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_all | fs::perms::others_read);
}

// A folder the user may not write (0555) holding a file the user may (0666):
// the save writes the file in place, keeping a copy of the old bytes in the
// user's cache folder meanwhile; a new file there is refused with the
// folder named; a write that fails midway (the file limit of the process,
// as a full disk would) puts the old bytes back. As an ordinary user.
TEST(FileSuDisco, AFolderTheUserMayNotWriteStillSavesTheFilesInIt)
{
    Cartella c("cartella-chiusa");
    const fs::path chiusa = c.p / "chiusa";
    const fs::path cache = c.p / "cache";
    fs::create_directories(chiusa);
    fs::create_directories(cache);
    DaiAllUtente(cache);
    const std::string vecchio = "the builder's project\r\n" + std::string(2000, 'x') + "\r\n";
    for (const char* nome : {"w300.pro", "corto.pro", "pieno.trc", "vuoto.trc"}) {
        Scrivi(chiusa / nome, vecchio);
        fs::permissions(chiusa / nome, fs::perms::all & ~(fs::perms::owner_exec | fs::perms::group_exec |
                                                          fs::perms::others_exec));  // 0666
    }
    Scrivi(chiusa / "vuoto.trc", "");
    fs::permissions(chiusa, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    const std::string nuovo = "the new design\r\n" + std::string(3000, 'n') + "\r\n";
    const std::string lungo(20000, 'L');

    const Esito e = ComeUtenteComune([&]() -> std::string {
        ::setenv("XDG_CACHE_HOME", cache.c_str(), 1);
        std::string f;
        Motivo errore;
        struct Caso {
            const char* nome;
            std::string testo;
        };
        // Longer, shorter and from nothing: each saved whole and nothing more.
        for (const Caso& k : {Caso{"w300.pro", nuovo}, Caso{"corto.pro", "short\r\n"}, Caso{"vuoto.trc", nuovo}}) {
            errore = {};
            if (!ScriviFileSicuro((chiusa / k.nome).string(), k.testo, errore))
                f += std::string(k.nome) + " was not saved: " + test::InInglese(errore) + "\n";
            if (Leggi(chiusa / k.nome) != k.testo)
                f += std::string(k.nome) + " does not hold what was saved\n";
        }
        // A new file: refused, with the folder named.
        errore = {};
        if (ScriviFileSicuro((chiusa / "nuovo.pro").string(), nuovo, errore))
            f += "a new file was reported saved in the closed folder\n";
        if (test::InInglese(errore) != "A new file cannot be made in the folder " + chiusa.string() + " (Permission denied)")
            f += "the reason for a new file: " + test::InInglese(errore) + "\n";
        // In Italian, the system's reason within it too.
        if (errore.Testo(test::Italiano()) !=
            "Impossibile creare un nuovo file nella cartella " + chiusa.string() + " (Permesso negato)")
            f += "the reason for a new file in Italian: " + errore.Testo(test::Italiano()) + "\n";
        // A write that fails midway: the process may write files of 8 KB
        // at most, so the copy is taken but the new text stops short.
        ::signal(SIGXFSZ, SIG_IGN);
        rlimit limite{};
        ::getrlimit(RLIMIT_FSIZE, &limite);
        rlimit stretto = limite;
        stretto.rlim_cur = 8192;
        ::setrlimit(RLIMIT_FSIZE, &stretto);
        errore = {};
        const bool salvato = ScriviFileSicuro((chiusa / "pieno.trc").string(), lungo, errore);
        ::setrlimit(RLIMIT_FSIZE, &limite);
        if (salvato)
            f += "a write beyond the file limit was reported saved\n";
        if (test::InInglese(errore) != "File too large" || errore.Testo(test::Italiano()) != "Il file è troppo grande")
            f += "the reason for the failed write: " + test::InInglese(errore) + "\n";
        if (Leggi(chiusa / "pieno.trc") != vecchio)
            f += "the failed write did not put the old file back\n";
        return f;
    });
    if (!e.eseguito)
        GTEST_SKIP() << "the test cannot run as an ordinary user here (no fork or setuid)";
    EXPECT_EQ(e.fallimenti, "");
    EXPECT_EQ(Contenuto(chiusa), (std::vector<std::string>{"corto.pro", "pieno.trc", "vuoto.trc", "w300.pro"}));
    EXPECT_EQ(Contenuto(cache), std::vector<std::string>{});  // every copy removed
    // The files keep their permissions (they are the same files).
    EXPECT_EQ(fs::status(chiusa / "w300.pro").permissions() & fs::perms::all,
              fs::perms::all & ~(fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec));
}

// --- Reading only regular files ------------------------------------------------------

TEST(FileSuDisco, OnlyRegularFilesAreReadAndOthersAreRefusedAtOnce)
{
    Cartella c("speciali");
    const fs::path fifo = c.p / "pipe.pro";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    fs::create_symlink(fifo, c.p / "link-to-pipe.ovl");
    struct Caso {
        const char* nome;
        fs::path percorso;
        std::string motivo;
    };
    const Caso casi[] = {
        {"a named pipe", fifo, "it is not a regular file but a named pipe (FIFO)"},
        {"a link to a named pipe", c.p / "link-to-pipe.ovl", "it is not a regular file but a named pipe (FIFO)"},
        {"a device", "/dev/null", "it is not a regular file but a character device"},
        {"a folder", c.p, "Is a directory"},
    };
    StringTable str;
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        // The file layer and each reader that opens a file by its path.
        std::string byte = "untouched";
        Motivo motivo;
        EXPECT_FALSE(test::LiberatoDallaGuardia(fifo.string(), [&] {
            EXPECT_FALSE(LeggiFileIntero(k.percorso.string(), 1000, byte, motivo));
        }));
        EXPECT_EQ(test::InInglese(motivo), k.motivo);
        EXPECT_EQ(byte, "untouched");
        ErroreFile e;
        DatiProgetto progetto;
        EXPECT_FALSE(test::LiberatoDallaGuardia(fifo.string(), [&] {
            EXPECT_FALSE(ApriFileProgetto(k.percorso.string(), str, progetto, e));
        }));
        EXPECT_EQ(test::InInglese(e), k.motivo);
        e = {7, {}};
        DatiTrasduttore dati;
        EXPECT_FALSE(test::LiberatoDallaGuardia(fifo.string(), [&] {
            EXPECT_FALSE(ApriFileDatiTrasduttore(k.percorso.string(), dati, e));
        }));
        EXPECT_EQ(test::InInglese(e), k.motivo);
        e = {7, {}};
        MisuraImpedenza misura;
        int altezza = 0;
        EXPECT_FALSE(test::LiberatoDallaGuardia(fifo.string(), [&] {
            EXPECT_FALSE(ApriImpedenzaStrumenti(k.percorso.string(), misura, altezza, e));
        }));
        EXPECT_EQ(test::InInglese(e), k.motivo);
    }
}

TEST(FileSuDisco, ASizeBeyondTheLimitIsRefusedBeforeReading)
{
    // A sparse file far beyond the limit: refused by its size alone.
    Cartella c("grande");
    const fs::path file = c.p / "enorme.ovl";
    Scrivi(file, "");
    fs::resize_file(file, 1ull << 34);
    std::string byte = "untouched";
    Motivo motivo;
    const auto inizio = std::chrono::steady_clock::now();
    EXPECT_FALSE(LeggiFileIntero(file.string(), 1000, byte, motivo));
    EXPECT_LT(std::chrono::steady_clock::now() - inizio, std::chrono::seconds(5));
    EXPECT_EQ(test::InInglese(motivo), "the file is larger than 1000 bytes");
    EXPECT_EQ(byte, "untouched");
}

}  // namespace
}  // namespace bw
