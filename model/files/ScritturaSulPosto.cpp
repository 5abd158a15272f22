#include "model/files/ScritturaSulPosto.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

#include "model/files/FileTesto.h"

namespace bw {

namespace {

// Closes a descriptor when it goes out of scope.
struct Descrittore {
    int fd = -1;
    ~Descrittore()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

std::string Variabile(const char* nome)
{
    const char* v = std::getenv(nome);
    return v && v[0] == '/' ? std::string(v) : std::string();
}

// The folders a copy may go to, in the order they are tried.
std::vector<std::string> CartelleCandidate()
{
    std::vector<std::string> c;
    if (std::string x = Variabile("XDG_CACHE_HOME"); !x.empty())
        c.push_back(x);
    if (std::string h = Variabile("HOME"); !h.empty())
        c.push_back(h + "/.cache");
    if (std::string t = Variabile("TMPDIR"); !t.empty())
        c.push_back(t);
    c.push_back("/tmp");
    return c;
}

std::string NomeDelFile(const std::string& percorso)
{
    const std::size_t k = percorso.find_last_of('/');
    return k == std::string::npos ? percorso : percorso.substr(k + 1);
}

// Writes all of `byte` at `posizione`, through short writes and
// interruptions. False with errno set.
bool ScriviTuttoA(int fd, const char* byte, std::size_t n, off_t posizione)
{
    std::size_t fatto = 0;
    while (fatto < n) {
        const ssize_t k = ::pwrite(fd, byte + fatto, n - fatto, posizione + static_cast<off_t>(fatto));
        if (k < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (k == 0) {
            errno = EIO;
            return false;
        }
        fatto += static_cast<std::size_t>(k);
    }
    return true;
}

// Copies `n` bytes from the start of `da` to the start of `a`, cuts `a` to
// them and puts it on the disk. False with errno set.
bool Copia(int da, int a, off_t n)
{
    std::vector<char> blocco(1 << 16);
    off_t fatto = 0;
    while (fatto < n) {
        const std::size_t chiesti =
            static_cast<std::size_t>(std::min<off_t>(static_cast<off_t>(blocco.size()), n - fatto));
        const ssize_t k = ::pread(da, blocco.data(), chiesti, fatto);
        if (k < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (k == 0) {
            errno = EIO;  // the file grew shorter while it was copied
            return false;
        }
        if (!ScriviTuttoA(a, blocco.data(), static_cast<std::size_t>(k), fatto))
            return false;
        fatto += k;
    }
    return ::ftruncate(a, n) == 0 && ::fsync(a) == 0;
}

// A new copy file in one of the candidate folders: its descriptor, or -1
// with errno set by the last folder tried.
int NuovaCopia(const std::string& nome, std::string& percorso)
{
    int ultimo = EACCES;
    for (const std::string& cartella : CartelleCandidate()) {
        if (::mkdir(cartella.c_str(), 0700) != 0 && errno != EEXIST) {
            ultimo = errno;
            continue;
        }
        // The file's own name first, so that a copy left behind is found;
        // a name too long for that gets a short one.
        for (const std::string& schema : {cartella + "/" + nome + ".~XXXXXX.bak", cartella + "/.~XXXXXX.bak"}) {
            percorso = schema;
            const int fd = ::mkostemps(percorso.data(), 4, O_CLOEXEC);
            if (fd >= 0)
                return fd;
            ultimo = errno;
            if (ultimo != ENAMETOOLONG)
                break;
        }
    }
    percorso.clear();
    errno = ultimo;
    return -1;
}

}  // namespace

std::string CartellaCopieDiRiserva()
{
    return CartelleCandidate().front();
}

bool ScriviSulPosto(const std::string& file, const struct stat& vecchio, const std::string& contenuto,
                    std::string& errore)
{
    const std::size_t k = file.find_last_of('/');
    const std::string cartella = k == std::string::npos ? "." : file.substr(0, k == 0 ? 1 : k);

    // The file itself, opened as it was looked at: the same regular file.
    Descrittore f;
    f.fd = ::open(file.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (f.fd < 0) {
        errore = MotivoDiSistema(errno ? errno : EIO);
        return false;
    }
    struct stat st {};
    if (::fstat(f.fd, &st) != 0) {
        errore = MotivoDiSistema(errno ? errno : EIO);
        return false;
    }
    if (!S_ISREG(st.st_mode) || st.st_dev != vecchio.st_dev || st.st_ino != vecchio.st_ino) {
        errore = MotivoDiSistema(EAGAIN);  // replaced while it was being saved
        return false;
    }

    // The copy of the old bytes, on the disk before the file is touched.
    std::string copia;
    Descrittore c;
    c.fd = NuovaCopia(NomeDelFile(file), copia);
    if (c.fd < 0 || !Copia(f.fd, c.fd, st.st_size)) {
        const int codice = errno ? errno : EIO;
        if (!copia.empty())
            ::unlink(copia.c_str());
        errore = "The folder " + cartella +
                 " may not be written, and no copy of the old file could be kept to write it in place (" +
                 MotivoDiSistema(codice) + ")";
        return false;
    }

    // The new bytes over the old, the file cut to them, and on the disk.
    if (ScriviTuttoA(f.fd, contenuto.data(), contenuto.size(), 0) &&
        ::ftruncate(f.fd, static_cast<off_t>(contenuto.size())) == 0 && ::fsync(f.fd) == 0) {
        const int fd = f.fd;
        f.fd = -1;
        if (::close(fd) == 0) {
            ::unlink(copia.c_str());
            return true;
        }
        f.fd = ::open(file.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    }
    const int codice = errno ? errno : EIO;
    errore = MotivoDiSistema(codice);
    // The old bytes put back.
    if (f.fd >= 0 && Copia(c.fd, f.fd, st.st_size)) {
        ::unlink(copia.c_str());
        return false;
    }
    errore += "; the old file could not be put back and is kept whole in " + copia;
    return false;
}

}  // namespace bw
