/*
 * Pairs each copy's name with its label's name in one folder listing, reads the label for the
 * project path and drops the pairs that fail a check. CopieConservate does the disk work and hands
 * CopieNellElenco a listing and a callback for the label bytes, so the pairing and sorting open no
 * file themselves. Name tests come first, a label is read only for a listed pair, and the
 * project's lock is tried last. Nothing is kept between calls: each one lists the folders again.
 */
#include "model/files/CopieConservate.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_set>

#include "model/files/Descrittore.h"
#include "model/files/FileTesto.h"
#include "model/files/ScritturaSulPosto.h"

namespace bw {

namespace {

bool FiniscePer(std::string_view s, std::string_view fine)
{
    return s.size() >= fine.size() && s.substr(s.size() - fine.size()) == fine;
}

// Whether a name is that of a copy: a name of its own (or none) followed by
// ".~", six letters or digits and ".bak".
bool NomeDiCopia(std::string_view nome)
{
    constexpr std::string_view fine = ".bak";
    constexpr std::size_t lettere = ModelloCopia.size() - fine.size() - 2;  // the six Xs
    if (nome.size() < ModelloCopia.size() || !FiniscePer(nome, fine))
        return false;
    // Counted from the end, so the project's own name may hold anything: in "x.bw.~a1B2c3.bak", 16
    // characters, the mark starts at 16 - 12 = 4 and the letters at 16 - 4 - 6 = 6. The length
    // test above keeps these subtractions from wrapping.
    const std::string_view segno = nome.substr(nome.size() - ModelloCopia.size(), 2);
    if (segno != ".~")
        return false;
    const std::string_view scelte = nome.substr(nome.size() - fine.size() - lettere, lettere);
    return std::all_of(scelte.begin(), scelte.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    });
}

// A regular file of this user, looked at without following a link.
bool FileProprio(const std::string& percorso, struct stat& st)
{
    return ::lstat(percorso.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid();
}

// The names in a folder; none when it cannot be listed.
std::vector<std::string> Elenco(const std::string& cartella)
{
    std::vector<std::string> nomi;
    DIR* d = ::opendir(cartella.c_str());
    if (!d)
        return nomi;
    while (const dirent* e = ::readdir(d)) {
        // This view points into the entry, which the next readdir may overwrite; the list
        // therefore stores a string of its own.
        const std::string_view nome = e->d_name;
        if (nome != "." && nome != "..")
            nomi.emplace_back(nome);
    }
    ::closedir(d);
    return nomi;
}

// Whether a save of the project holds its lock now (ScriviSulPosto): its
// copy is still in use. Only a regular file is opened.
bool SalvataggioInCorso(const std::string& progetto)
{
    struct stat st {};
    // A project that is gone counts as not being saved, so its copy is still reported.
    if (::lstat(progetto.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    // The path may change after the lstat: O_NOFOLLOW refuses a link put there, and O_NONBLOCK
    // keeps a FIFO from blocking the open.
    const Descrittore f(::open(progetto.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
    if (f.fd < 0)
        return false;
    int esito = 0;
    // A shared lock conflicts only with an exclusive one, so two of these probes never take each
    // other for a save.
    do
        esito = ::flock(f.fd, LOCK_SH | LOCK_NB);
    while (esito != 0 && errno == EINTR);
    // Only EWOULDBLOCK means that another holder has the lock; any other failure counts as no
    // save.
    return esito != 0 && errno == EWOULDBLOCK;
}

}  // namespace

bool ProgettoDellEtichetta(std::string_view byte, std::string& progetto)
{
    if (byte.size() > DimensioneMassimaEtichetta || !FiniscePer(byte, "\n"))
        return false;
    const std::string_view percorso = byte.substr(0, byte.size() - 1);
    // The explicit length 3 is needed because the set starts with a NUL, which would otherwise end
    // it at once.
    if (percorso.empty() || percorso[0] != '/' || percorso.find_first_of(std::string_view("\0\n\r", 3)) !=
                                                         std::string_view::npos)
        return false;
    progetto.assign(percorso);
    return true;
}

std::vector<CopiaConservata> CopieNellElenco(
    const std::vector<std::string>& nomi,
    const std::function<std::optional<std::string>(const std::string& nome)>& etichetta)
{
    // The views borrow the strings of `nomi`, which stays unchanged throughout the call.
    const std::unordered_set<std::string_view> presenti(nomi.begin(), nomi.end());
    std::vector<CopiaConservata> copie;
    for (const std::string& nome : nomi) {
        if (!NomeDiCopia(nome))
            continue;
        const std::string suo = nome + std::string(SuffissoEtichetta);
        if (!presenti.count(suo))
            continue;
        const std::optional<std::string> byte = etichetta(suo);
        std::string progetto;
        if (byte && ProgettoDellEtichetta(*byte, progetto))
            copie.push_back({nome, std::move(progetto)});
    }
    std::sort(copie.begin(), copie.end(),
              [](const CopiaConservata& a, const CopiaConservata& b) { return a.copia < b.copia; });
    return copie;
}

std::vector<CopiaConservata> CopieConservate(const std::string& progetto)
{
    const std::string cercato = progetto.empty() ? std::string() : PercorsoCompleto(progetto);
    std::vector<CopiaConservata> copie;
    for (const std::string& cartella : CartelleCopieDiRiserva()) {
        const auto leggi = [&cartella](const std::string& nome) -> std::optional<std::string> {
            const std::string percorso = cartella + "/" + nome;
            struct stat st {};
            // The size is tested before reading, and the read gets the same limit because the file
            // may grow in between.
            if (!FileProprio(percorso, st) || std::size_t(st.st_size) > DimensioneMassimaEtichetta)
                return std::nullopt;
            std::string byte;
            Motivo errore;
            if (!LeggiFileIntero(percorso, DimensioneMassimaEtichetta, byte, errore))
                return std::nullopt;
            return byte;
        };
        for (CopiaConservata& c : CopieNellElenco(Elenco(cartella), leggi)) {
            // The folder must be added before the checks below, or lstat would look in the working
            // directory.
            c.copia = cartella + "/" + c.copia;
            struct stat st {};
            if (!FileProprio(c.copia, st) || (!cercato.empty() && c.progetto != cercato) ||
                SalvataggioInCorso(c.progetto))
                continue;
            copie.push_back(std::move(c));
        }
    }
    return copie;
}

}  // namespace bw
