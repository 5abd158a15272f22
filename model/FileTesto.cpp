/*
 * Reads whole files under a size limit, writes files through a temporary one, and converts text
 * between UTF-8 in memory and Windows-1252 or UTF-8 bytes. The file functions move raw bytes only,
 * so the caller joins the steps: LeggiFileIntero, DecodificaTesto and RigheDelTesto to read,
 * CodificaTesto and ScriviFileSicuro to write. File failures come back as false with a message,
 * and nothing is remembered between calls.
 */
#include "model/FileTesto.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace bw {

namespace fs = std::filesystem;

std::string MotivoDiSistema(int codice)
{
    return std::error_code(codice, std::generic_category()).message();
}

bool LeggiFileIntero(const std::string& percorso, std::size_t massimo, std::string& byte,
                     std::string& errore)
{
    // Cleared first so that a code left by an earlier call is not reported; if fopen fails without
    // setting one, ENOENT stands in.
    errno = 0;
    std::FILE* f = std::fopen(percorso.c_str(), "rb");
    if (!f) {
        errore = MotivoDiSistema(errno ? errno : ENOENT);
        return false;
    }
    std::error_code ec;
    // On POSIX systems a directory can be opened for reading and fails only at the first read, so
    // it is refused here with its own message.
    if (fs::is_directory(percorso, ec)) {
        std::fclose(f);
        errore = MotivoDiSistema(EISDIR);
        return false;
    }
    std::string letto;
    char blocco[65536];
    bool ok = true;
    for (;;) {
        const std::size_t n = std::fread(blocco, 1, sizeof blocco, f);
        letto.append(blocco, n);
        // Tested after each block, so memory passes the limit by at most one block of 65536 bytes.
        // A file of exactly massimo bytes is accepted.
        if (letto.size() > massimo) {
            errore = "the file is larger than " + std::to_string(massimo) + " bytes";
            ok = false;
            break;
        }
        // A short block means the end or an error, and ferror tells which. A file of exactly 65536
        // bytes needs a second read, which returns 0.
        if (n < sizeof blocco) {
            if (std::ferror(f)) {
                errore = MotivoDiSistema(errno ? errno : EIO);
                ok = false;
            }
            break;
        }
    }
    std::fclose(f);
    // The caller's buffer is replaced only on success; after a failure it still holds what it had.
    if (ok)
        byte = std::move(letto);
    return ok;
}

namespace {

// Creates a temporary file beside `percorso` that did not exist before.
std::FILE* ApriTemporaneo(const std::string& percorso, std::string& temporaneo, int& codice)
{
    // Tries "name.~0.tmp" to "name.~99.tmp" and moves on only when the name is taken; any other
    // error ends the search at once. Staying in the target's folder lets the final rename work
    // without crossing file systems.
    for (int n = 0; n < 100; ++n) {
        temporaneo = percorso + ".~" + std::to_string(n) + ".tmp";
        errno = 0;
        // "x": fails rather than open a file that is already there.
        if (std::FILE* f = std::fopen(temporaneo.c_str(), "wbx"))
            return f;
        codice = errno;
        if (codice != EEXIST)
            return nullptr;
    }
    return nullptr;
}

}  // namespace

bool ScriviFileSicuro(const std::string& percorso, const std::string& contenuto,
                      std::string& errore)
{
    std::string temporaneo;
    int codice = 0;
    std::FILE* f = ApriTemporaneo(percorso, temporaneo, codice);
    if (!f) {
        errore = MotivoDiSistema(codice ? codice : EEXIST);
        return false;
    }
    // Called only once the temporary file is closed, since Windows does not normally delete an
    // open one. The removal has its own error code, so it cannot hide the first cause.
    auto fallisci = [&](int c) {
        errore = MotivoDiSistema(c ? c : EIO);
        std::error_code ec;
        fs::remove(temporaneo, ec);
        return false;
    };
    errno = 0;
    // fwrite may only fill the buffer, so a full disk can show up as late as fflush or fclose. All
    // three steps run even after a failure, to close the file in every case, and each saves its
    // own errno before the next can overwrite it.
    const bool scritto = std::fwrite(contenuto.data(), 1, contenuto.size(), f) == contenuto.size();
    const int codiceScrittura = errno;
    errno = 0;
    const bool svuotato = std::fflush(f) == 0;
    const int codiceSvuota = errno;
    errno = 0;
    const bool chiuso = std::fclose(f) == 0;
    const int codiceChiusura = errno;
    if (!scritto)
        return fallisci(codiceScrittura);
    if (!svuotato)
        return fallisci(codiceSvuota);
    if (!chiuso)
        return fallisci(codiceChiusura);

    std::error_code ec;
    // A file that is replaced keeps its permissions.
    const fs::file_status vecchio = fs::status(percorso, ec);
    if (!ec && fs::is_regular_file(vecchio))
        fs::permissions(temporaneo, vecchio.permissions(), ec);
    // Permissions that could not be copied do not stop the save; their error is dropped before the
    // rename.
    ec.clear();
    // Until this point the old file has not been touched, so any earlier failure leaves it whole.
    fs::rename(temporaneo, percorso, ec);
    if (ec)
        return fallisci(ec.value());
    return true;
}

namespace {

// Windows-1252 from 0x80 to 0x9F; the five bytes the code page leaves
// undefined stand for the control characters of the same value.
constexpr char32_t Cp1252Alto[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Each byte after the first carries six bits. U+20AC takes three bytes: 0xE0|2, 0x80|0x02 and
// 0x80|0x2C give E2 82 AC.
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
    // The first byte gives the number of bytes that follow. Nothing is checked here, neither
    // length nor form, so the text must have passed UTF8Valido first.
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
    // The position in the table gives the byte: U+2019 is entry 18, so 0x80 + 18 = 0x92. U+0080 is
    // not in the table and yields -1.
    for (int k = 0; k < 32; ++k)
        if (Cp1252Alto[k] == c)
            return 0x80 + k;
    return -1;
}

}  // namespace

// Empty text and plain ASCII count as valid. The strictness matters because DecodificaTesto uses
// the answer to choose the encoding.
bool UTF8Valido(std::string_view s)
{
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        if (b < 0x80) {
            ++i;
            continue;
        }
        int n;
        char32_t minimo;
        // C0 and C1 are left out because they could only begin an overlong form of an ASCII
        // character; 80 to BF cannot begin a character at all.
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
        // Refuses overlong forms, values past the Unicode range and surrogates. E0 80 AF decodes
        // to 0x2F, below the 0x800 that three bytes require.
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
    // UTF-8 is tried first because the Windows-1252 branch accepts every byte and so could never
    // reject a wrong guess. The mark is dropped before the test, whichever encoding follows.
    if (UTF8Valido(byte))
        return std::string(byte);
    std::string s;
    s.reserve(byte.size() + byte.size() / 4);
    for (char ch : byte) {
        const auto b = static_cast<unsigned char>(ch);
        // A lone byte E9 becomes U+00E9, written C3 A9; byte 80 goes through the table to U+20AC.
        // Outside 80 to 9F the byte value is the character itself.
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
        // One character without a byte sends the whole text out in UTF-8, so the two encodings are
        // never mixed in one result.
        const int b = ByteCp1252(ProssimoUTF8(testo, i));
        if (b < 0)
            return std::string(testo);  // a character the code page lacks: all in UTF-8
        s += static_cast<char>(b);
    }
    // Bytes that would read back as other UTF-8 characters ("Ã©" is "é" in
    // UTF-8), or begin as a byte-order mark ("ï»¿"), go in UTF-8 themselves.
    if (s != testo && (UTF8Valido(s) || s.compare(0, 3, "\xEF\xBB\xBF") == 0))
        return std::string(testo);
    // Reached by plain ASCII, which is the same in both encodings, and by bytes that
    // DecodificaTesto will take for Windows-1252, such as a lone E9.
    return s;
}

// The views point into testo and copy nothing, so its storage must outlive them. Empty lines are
// kept, but a final newline adds none: "a\n\nb\n" gives "a", "" and "b".
std::vector<std::string_view> RigheDelTesto(std::string_view testo)
{
    std::vector<std::string_view> righe;
    std::size_t inizio = 0;
    while (inizio < testo.size()) {
        std::size_t fine = testo.find('\n', inizio);
        const bool ultima = fine == std::string_view::npos;
        if (ultima)
            fine = testo.size();
        std::size_t lunghezza = fine - inizio;
        // A carriage return is dropped only before a newline; one at the end of an unterminated
        // last line stays. The length test keeps an empty line from looking at the character
        // before its start.
        if (!ultima && lunghezza > 0 && testo[fine - 1] == '\r')
            --lunghezza;
        righe.push_back(testo.substr(inizio, lunghezza));
        inizio = fine + 1;
    }
    return righe;
}

}  // namespace bw
