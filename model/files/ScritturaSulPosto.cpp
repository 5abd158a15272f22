#include "model/files/ScritturaSulPosto.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "model/files/Descrittore.h"
#include "model/files/FileTesto.h"

namespace bw {

namespace {

std::string Variabile(const char* nome)
{
    const char* v = std::getenv(nome);
    return v && v[0] == '/' ? std::string(v) : std::string();
}

std::string NomeDelFile(const std::string& percorso)
{
    const std::size_t k = percorso.find_last_of('/');
    return k == std::string::npos ? percorso : percorso.substr(k + 1);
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

// A new copy file and its label, empty, in one of the candidate folders:
// the copy's descriptor (its label's in `etichetta`), or -1 with errno set
// by the last folder tried.
int NuovaCopia(const std::string& nome, std::string& percorso, int& etichetta)
{
    int ultimo = EACCES;
    for (const std::string& cartella : CartelleCopieDiRiserva()) {
        if (::mkdir(cartella.c_str(), 0700) != 0 && errno != EEXIST) {
            ultimo = errno;
            continue;
        }
        // The file's own name first, so that a copy left behind is found;
        // a name too long for that (with its label's end) gets a short one.
        for (const std::string& schema :
             {cartella + "/" + nome + std::string(ModelloCopia), cartella + "/" + std::string(ModelloCopia)}) {
            percorso = schema;
            const int fd = ::mkostemps(percorso.data(), 4, O_CLOEXEC);
            if (fd < 0) {
                ultimo = errno;
                if (ultimo != ENAMETOOLONG)
                    break;
                continue;
            }
            etichetta = ::open((percorso + std::string(SuffissoEtichetta)).c_str(),
                               O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
            if (etichetta >= 0)
                return fd;
            ultimo = errno;
            ::close(fd);
            ::unlink(percorso.c_str());
            if (ultimo != ENAMETOOLONG)
                break;
        }
    }
    percorso.clear();
    errno = ultimo;
    return -1;
}

}  // namespace

std::string PercorsoCompleto(const std::string& file)
{
    if (char* reale = ::realpath(file.c_str(), nullptr)) {
        std::string p(reale);
        std::free(reale);
        return p;
    }
    if (!file.empty() && file[0] == '/')
        return file;
    std::string qui(PATH_MAX, '\0');
    if (!::getcwd(qui.data(), qui.size()))
        return file;
    qui.resize(qui.find('\0'));
    return qui + "/" + file;
}

namespace {

// Puts a folder's entries on the disk. A file system that has nothing to
// flush for a folder says so (EINVAL), and a folder the user may write but
// not read cannot be opened to be flushed: neither is a failure.
bool FolderSulDisco(const std::string& cartella)
{
    Descrittore d;
    d.fd = ::open(cartella.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (d.fd < 0)
        return errno == EACCES;
    return ::fsync(d.fd) == 0 || errno == EINVAL || errno == EROFS;
}

// Takes the file's lock, waiting for another program's in-place save to end
// (AttesaBloccoSulPostoMs at most). A file system without such locks lets
// the save go on without one. False with errno EWOULDBLOCK when the wait
// was in vain.
bool BloccaFile(int fd)
{
    using namespace std::chrono;
    const auto limite = steady_clock::now() + milliseconds(AttesaBloccoSulPostoMs);
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            return true;
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK)
            return true;
        if (steady_clock::now() >= limite) {
            errno = EWOULDBLOCK;
            return false;
        }
        std::this_thread::sleep_for(milliseconds(20));
    }
}

}  // namespace

std::vector<std::string> CartelleCopieDiRiserva()
{
    std::vector<std::string> c;
    const auto aggiungi = [&c](std::string cartella) {
        if (!cartella.empty() && std::find(c.begin(), c.end(), cartella) == c.end())
            c.push_back(std::move(cartella));
    };
    aggiungi(Variabile("XDG_CACHE_HOME"));
    if (std::string h = Variabile("HOME"); !h.empty())
        aggiungi(h + "/.cache");
    aggiungi(Variabile("TMPDIR"));
    aggiungi("/tmp");
    return c;
}

bool ScriviSulPosto(const std::string& file, const struct stat& vecchio, const std::string& contenuto,
                    Motivo& errore, const std::function<void(PassoSulPosto)>& passo)
{
    const std::size_t k = file.find_last_of('/');
    const std::string cartella = k == std::string::npos ? "." : file.substr(0, k == 0 ? 1 : k);

    // The file itself, opened as it was looked at: the same regular file,
    // once no other program is saving it in place.
    Descrittore f;
    f.fd = ::open(file.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (f.fd < 0) {
        errore = MotivoDiSistema(errno ? errno : EIO);
        return false;
    }
    if (!BloccaFile(f.fd)) {
        errore = Motivo(774, {std::to_string(AttesaBloccoSulPostoMs / 1000)});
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

    // The copy of the old bytes, then its label naming the file, each on the
    // disk, and their folder's entries too, before the file is touched.
    std::string copia;
    Descrittore c, e;
    c.fd = NuovaCopia(NomeDelFile(file), copia, e.fd);
    const std::string etichetta = copia + std::string(SuffissoEtichetta);
    const std::string testoEtichetta = PercorsoCompleto(file) + "\n";
    if (c.fd < 0 || !Copia(f.fd, c.fd, st.st_size) ||
        !ScriviTuttoA(e.fd, testoEtichetta.data(), testoEtichetta.size(), 0) || ::fsync(e.fd) != 0 ||
        !FolderSulDisco(copia.substr(0, copia.find_last_of('/')))) {
        const int codice = errno ? errno : EIO;
        if (!copia.empty()) {
            ::unlink(etichetta.c_str());
            ::unlink(copia.c_str());
        }
        errore = Motivo(775, {cartella, MotivoDiSistema(codice)});
        return false;
    }
    if (passo)
        passo(PassoSulPosto::CopiaConservata);

    // The new bytes over the old, the file cut to them, and on the disk.
    const auto scritti = [&] {
        const bool ok = ScriviTuttoA(f.fd, contenuto.data(), contenuto.size(), 0);
        if (ok && passo)
            passo(PassoSulPosto::NuoviByteScritti);
        return ok;
    };
    if (scritti() && ::ftruncate(f.fd, static_cast<off_t>(contenuto.size())) == 0 && ::fsync(f.fd) == 0) {
        if (::close(f.Rilascia()) == 0) {
            // The label first: a copy without it is never named.
            ::unlink(etichetta.c_str());
            ::unlink(copia.c_str());
            return true;
        }
        f.fd = ::open(file.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    }
    const int codice = errno ? errno : EIO;
    Motivo sistema = MotivoDiSistema(codice);
    // The old bytes put back.
    if (f.fd >= 0 && Copia(c.fd, f.fd, st.st_size)) {
        ::unlink(etichetta.c_str());
        ::unlink(copia.c_str());
        errore = std::move(sistema);
        return false;
    }
    errore = Motivo(776, {std::move(sistema), copia});
    return false;
}

}  // namespace bw
