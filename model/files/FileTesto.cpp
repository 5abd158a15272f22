#include "model/files/FileTesto.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

#include "model/files/Descrittore.h"
#include "model/files/ScritturaSulPosto.h"

namespace bw {

Motivo MotivoDiSistema(int codice)
{
    // The errors a builder meets opening and saving files, in the words of
    // the tables; the system's own for the rest.
    static constexpr struct {
        int codice;
        int testo;
    } Noti[] = {
        {EACCES, 778},  {EPERM, 779},        {ENOENT, 780}, {ENOSPC, 781},  {EROFS, 782},
        {EISDIR, 783},  {ENOTDIR, 784},      {EEXIST, 785}, {EFBIG, 786},   {EDQUOT, 787},
        {ENAMETOOLONG, 788}, {ELOOP, 789},   {EBUSY, 790},  {ETXTBSY, 791}, {EIO, 792},
        {EMFILE, 793},  {ENFILE, 794},       {ENOMEM, 795},
    };
    for (const auto& n : Noti)
        if (n.codice == codice)
            return Motivo(n.testo);
    return std::error_code(codice, std::generic_category()).message();
}

namespace {

// Why a path that is not a regular file is not read or replaced: "it is
// not a regular file but a named pipe (FIFO)", a device, ...
Motivo MotivoNonRegolare(mode_t m)
{
    if (S_ISDIR(m))
        return MotivoDiSistema(EISDIR);
    return Motivo(S_ISFIFO(m)   ? 704
                  : S_ISCHR(m)  ? 705
                  : S_ISBLK(m)  ? 706
                  : S_ISSOCK(m) ? 707
                                : 708);
}

Motivo TroppoGrande(std::size_t massimo)
{
    return Motivo(703, {std::to_string(massimo)});
}

// What is asked of a file before its bytes are read: a regular file within
// the size limit. Asked of the path, then again of the opened descriptor.
bool FileDaLeggere(const struct stat& st, std::size_t massimo, Motivo& errore)
{
    if (!S_ISREG(st.st_mode)) {
        errore = MotivoNonRegolare(st.st_mode);
        return false;
    }
    if (static_cast<unsigned long long>(st.st_size) > massimo) {
        errore = TroppoGrande(massimo);
        return false;
    }
    return true;
}

}  // namespace

bool ApriFileIntero(const std::string& percorso, std::size_t massimo, FileAperto& file, Motivo& errore)
{
    // A path that is not a regular file (a pipe, a device, a folder) is
    // refused before it is opened: opening a pipe would wait for a writer
    // for ever, opening a device may act on it.
    struct stat st {};
    if (::stat(percorso.c_str(), &st) != 0) {
        errore = MotivoDiSistema(errno ? errno : ENOENT);
        return false;
    }
    if (!FileDaLeggere(st, massimo, errore))
        return false;
    // Opened without waiting, and looked at again through the descriptor:
    // the path may have been replaced by something else meanwhile.
    Descrittore f;
    f.fd = ::open(percorso.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (f.fd < 0) {
        errore = MotivoDiSistema(errno ? errno : ENOENT);
        return false;
    }
    if (::fstat(f.fd, &st) != 0) {
        errore = MotivoDiSistema(errno ? errno : EIO);
        return false;
    }
    if (!FileDaLeggere(st, massimo, errore))
        return false;
    FileAperto aperto;
    aperto.fd_ = std::move(f);
    aperto.dimensione_ = static_cast<std::size_t>(st.st_size);
    file = std::move(aperto);
    return true;
}

bool LeggiFileAperto(FileAperto& file, std::size_t massimo, std::string& byte, Motivo& errore)
{
    Descrittore f = std::move(file.fd_);
    if (f.fd < 0) {
        errore = MotivoDiSistema(EBADF);
        return false;
    }
    // One read of the size it had, then on to the end all the same: the
    // file may have grown since.
    std::string letto;
    letto.resize(file.dimensione_ + 1);
    std::size_t n = 0;
    for (;;) {
        if (n == letto.size()) {
            if (letto.size() > massimo) {
                errore = TroppoGrande(massimo);
                return false;
            }
            letto.resize(std::min(letto.size() * 2 + 65536, massimo + 1));
        }
        const ssize_t r = ::read(f.fd, letto.data() + n, letto.size() - n);
        if (r < 0) {
            if (errno == EINTR)
                continue;
            errore = MotivoDiSistema(errno ? errno : EIO);
            return false;
        }
        if (r == 0)
            break;
        n += static_cast<std::size_t>(r);
    }
    if (n > massimo) {
        errore = TroppoGrande(massimo);
        return false;
    }
    letto.resize(n);
    byte = std::move(letto);
    return true;
}

bool LeggiFileIntero(const std::string& percorso, std::size_t massimo, std::string& byte,
                     Motivo& errore)
{
    FileAperto file;
    return ApriFileIntero(percorso, massimo, file, errore) && LeggiFileAperto(file, massimo, byte, errore);
}

namespace {

// The folder part of a path ("" for a bare name) and its last part.
std::string Cartella(const std::string& percorso)
{
    const std::size_t k = percorso.find_last_of('/');
    if (k == std::string::npos)
        return {};
    return percorso.substr(0, k == 0 ? 1 : k);
}

// The file a save replaces: the path itself, or the file its symbolic links
// lead to (which need not exist yet). False with the system's code when the
// links cannot be followed.
bool FileDaSostituire(const std::string& percorso, std::string& file, int& codice)
{
    file = percorso;
    for (int salti = 0;; ++salti) {
        struct stat st {};
        if (::lstat(file.c_str(), &st) != 0) {
            if (errno == ENOENT)
                return true;  // a new file, or the end of a dangling link
            codice = errno;
            return false;
        }
        if (!S_ISLNK(st.st_mode))
            return true;
        if (salti == 40) {
            codice = ELOOP;
            return false;
        }
        std::string bersaglio(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
        const ssize_t n = ::readlink(file.c_str(), bersaglio.data(), bersaglio.size());
        if (n < 0) {
            codice = errno;
            return false;
        }
        if (static_cast<std::size_t>(n) >= bersaglio.size()) {
            codice = ENAMETOOLONG;  // the link changed while it was read
            return false;
        }
        bersaglio.resize(static_cast<std::size_t>(n));
        if (bersaglio.empty()) {
            codice = ENOENT;
            return false;
        }
        if (bersaglio[0] == '/') {
            file = bersaglio;
        } else {
            const std::string cartella = Cartella(file);
            file = cartella.empty() ? bersaglio : (cartella == "/" ? "/" : cartella + "/") + bersaglio;
        }
    }
}

// The permissions a new file gets: 0666 less the process's mask.
mode_t PermessiNuovoFile()
{
    mode_t maschera = 022;
    bool letta = false;
    if (std::FILE* f = std::fopen("/proc/self/status", "re")) {
        char riga[256];
        while (std::fgets(riga, sizeof riga, f)) {
            unsigned m = 0;
            if (std::sscanf(riga, "Umask: %o", &m) == 1) {
                maschera = static_cast<mode_t>(m);
                letta = true;
                break;
            }
        }
        std::fclose(f);
    }
    if (!letta) {
        maschera = ::umask(022);
        ::umask(maschera);
    }
    return 0666 & ~maschera;
}

}  // namespace

bool ScriviFileSicuro(const std::string& percorso, const std::string& contenuto,
                      Motivo& errore)
{
    auto rifiuta = [&](int codice) {
        errore = MotivoDiSistema(codice ? codice : EIO);
        return false;
    };
    // Saving through a symbolic link writes the file it leads to, in that
    // file's folder, and leaves the link a link.
    std::string file;
    int codice = 0;
    if (!FileDaSostituire(percorso, file, codice))
        return rifiuta(codice);

    struct stat vecchio {};
    const bool esiste = ::stat(file.c_str(), &vecchio) == 0;
    if (!esiste && errno != ENOENT)
        return rifiuta(errno);
    if (esiste) {
        if (S_ISDIR(vecchio.st_mode))
            return rifiuta(EISDIR);
        if (!S_ISREG(vecchio.st_mode)) {
            errore = MotivoNonRegolare(vecchio.st_mode);
            return false;
        }
        // Refused as writing into it would be: a file the user may not
        // write, and a file nobody may write (which root could, but a
        // builder who made it read-only means to keep it).
        if (::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) != 0)
            return rifiuta(errno);
        if ((vecchio.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
            return rifiuta(EACCES);
    }

    // A short name of the system's choosing, beside the file: it fits any
    // folder the file fits, and stale ones from older saves do not matter.
    const std::string cartella = Cartella(file);
    std::string temporaneo = (cartella.empty() ? std::string() : (cartella == "/" ? "/" : cartella + "/")) +
                             ".~XXXXXX.tmp";
    Descrittore t;
    t.fd = ::mkostemps(temporaneo.data(), 4, O_CLOEXEC);
    if (t.fd < 0) {
        // A folder that cannot take the temporary: a file the user may
        // write there is written in place, a new one cannot be made.
        const int c = errno;
        if (c != EACCES && c != EPERM)
            return rifiuta(c);
        if (esiste)
            return ScriviSulPosto(file, vecchio, contenuto, errore);
        errore = Motivo(709, {cartella.empty() ? std::string(".") : cartella, MotivoDiSistema(c)});
        return false;
    }
    auto fallisci = [&](int c) {
        ::close(t.Rilascia());
        ::unlink(temporaneo.c_str());
        return rifiuta(c);
    };
    // A file that is replaced keeps its permissions (and, where the system
    // allows it, its owner); a new one gets those of any new file.
    if (::fchmod(t.fd, esiste ? (vecchio.st_mode & 07777) : PermessiNuovoFile()) != 0)
        return fallisci(errno);
    if (esiste && (vecchio.st_uid != ::geteuid() || vecchio.st_gid != ::getegid()))
        (void)::fchown(t.fd, vecchio.st_uid, vecchio.st_gid);
    if (!ScriviTuttoA(t.fd, contenuto.data(), contenuto.size(), 0))
        return fallisci(errno);
    // On the disk before the name changes: a power cut then leaves the old
    // file or the new one, never an empty one.
    if (::fsync(t.fd) != 0)
        return fallisci(errno);
    if (::close(t.Rilascia()) != 0) {
        const int c = errno;
        ::unlink(temporaneo.c_str());
        return rifiuta(c);
    }
    if (::rename(temporaneo.c_str(), file.c_str()) != 0) {
        const int c = errno;
        ::unlink(temporaneo.c_str());
        return rifiuta(c);
    }
    // The new name on the disk too.
    Descrittore d;
    d.fd = ::open(cartella.empty() ? "." : cartella.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (d.fd >= 0)
        (void)::fsync(d.fd);
    return true;
}

namespace {

// Windows-1252 from 0x80 to 0x9F; the five bytes the code page leaves
// undefined stand for the control characters of the same value.
constexpr char32_t Cp1252Alto[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

void AggiungiUTF8(std::string& s, char32_t c)
{
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The next character of valid UTF-8 at `i`, moving `i` past it.
char32_t ProssimoUTF8(std::string_view s, std::size_t& i)
{
    const auto b = static_cast<unsigned char>(s[i]);
    int n = b < 0x80 ? 0 : b < 0xE0 ? 1 : b < 0xF0 ? 2 : 3;
    char32_t c = n == 0 ? b : n == 1 ? (b & 0x1F) : n == 2 ? (b & 0x0F) : (b & 0x07);
    for (int k = 1; k <= n; ++k)
        c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    i += static_cast<std::size_t>(n) + 1;
    return c;
}

// The Windows-1252 byte of a character, or -1 when the code page lacks it.
int ByteCp1252(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<int>(c);
    for (int k = 0; k < 32; ++k)
        if (Cp1252Alto[k] == c)
            return 0x80 + k;
    return -1;
}

}  // namespace

bool UTF8Valido(std::string_view s)
{
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        if (b < 0x80) {
            // Runs of ASCII, the bulk of any file of numbers, eight bytes
            // at a time.
            ++i;
            while (i + 8 <= s.size()) {
                std::uint64_t otto;
                std::memcpy(&otto, s.data() + i, 8);
                if (otto & 0x8080808080808080ull)
                    break;
                i += 8;
            }
            continue;
        }
        int n;
        char32_t minimo;
        if (b >= 0xC2 && b <= 0xDF) {
            n = 1;
            minimo = 0x80;
        } else if (b >= 0xE0 && b <= 0xEF) {
            n = 2;
            minimo = 0x800;
        } else if (b >= 0xF0 && b <= 0xF4) {
            n = 3;
            minimo = 0x10000;
        } else {
            return false;
        }
        if (i + static_cast<std::size_t>(n) >= s.size())
            return false;  // cut short at the end
        char32_t c = n == 1 ? (b & 0x1F) : n == 2 ? (b & 0x0F) : (b & 0x07);
        for (int k = 1; k <= n; ++k) {
            const auto t = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((t & 0xC0) != 0x80)
                return false;
            c = (c << 6) | (t & 0x3F);
        }
        if (c < minimo || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return false;
        i += static_cast<std::size_t>(n) + 1;
    }
    return true;
}

std::string DecodificaTesto(std::string_view byte)
{
    if (byte.substr(0, 3) == "\xEF\xBB\xBF")
        byte.remove_prefix(3);
    if (UTF8Valido(byte))
        return std::string(byte);
    std::string s;
    s.reserve(byte.size() + byte.size() / 4);
    for (char ch : byte) {
        const auto b = static_cast<unsigned char>(ch);
        AggiungiUTF8(s, b >= 0x80 && b < 0xA0 ? Cp1252Alto[b - 0x80] : char32_t(b));
    }
    return s;
}

std::string CodificaTesto(std::string_view testo)
{
    if (!UTF8Valido(testo))
        return std::string(testo);  // not text we made: written as it is
    std::string s;
    s.reserve(testo.size());
    for (std::size_t i = 0; i < testo.size();) {
        const int b = ByteCp1252(ProssimoUTF8(testo, i));
        if (b < 0)
            return std::string(testo);  // a character the code page lacks: all in UTF-8
        s += static_cast<char>(b);
    }
    // Bytes that would read back as other UTF-8 characters ("Ã©" is "é" in
    // UTF-8), or begin as a byte-order mark ("ï»¿"), go in UTF-8 themselves.
    if (s != testo && (UTF8Valido(s) || s.compare(0, 3, "\xEF\xBB\xBF") == 0))
        return std::string(testo);
    return s;
}

Motivo MotivoTestoNonLetto(std::string_view byte)
{
    // "the file is UTF-16 text; the program reads text in UTF-8 or
    // Windows-1252 (ANSI): save the file again in one of these"
    const auto letti = [](const char* codifica) { return Motivo(710, {std::string(codifica)}); };
    auto inizia = [&](std::string_view prefisso) { return byte.substr(0, prefisso.size()) == prefisso; };
    using namespace std::string_view_literals;
    if (inizia("\xFF\xFE\0\0"sv) || inizia("\0\0\xFE\xFF"sv))
        return letti("UTF-32");
    // A file of UTF-16 text holds zero bytes (every character of the Latin
    // alphabet, digits and line ends have one); without any it is taken as
    // the bytes it is.
    const std::size_t esame = std::min<std::size_t>(byte.size(), 4096) & ~std::size_t{1};
    if (byte.substr(0, esame).find('\0') != std::string_view::npos) {
        if (inizia("\xFF\xFE") || inizia("\xFE\xFF"))
            return letti("UTF-16");
        // No mark: zeros in one place of each pair of bytes, never in the
        // other, in half the pairs at least.
        std::size_t zeriPari = 0, zeriDispari = 0;
        for (std::size_t i = 0; i < esame; i += 2) {
            zeriPari += byte[i] == '\0';
            zeriDispari += byte[i + 1] == '\0';
        }
        const std::size_t coppie = esame / 2;
        if (coppie >= 2 && ((zeriPari == 0 && zeriDispari * 2 >= coppie) ||
                            (zeriDispari == 0 && zeriPari * 2 >= coppie)))
            return letti("UTF-16");
    }
    return {};
}

std::vector<std::string_view> RigheDelTesto(std::string_view testo)
{
    std::vector<std::string_view> righe;
    ScorriRighe r(testo);
    std::string_view riga;
    while (r.Prossima(riga))
        righe.push_back(riga);
    return righe;
}

std::size_t ContaRighe(std::string_view testo)
{
    std::size_t n = 0;
    ScorriRighe r(testo);
    std::string_view riga;
    while (r.Prossima(riga))
        ++n;
    return n;
}

}  // namespace bw
