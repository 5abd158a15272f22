// The reasons a file, a value or a save is refused for, in the builder's
// language: a reason is the id of a text of the tables and its values, put
// into words with the table of the language in use. Every damaged fixture,
// read as the windows read it, is refused in Italian with no English word
// and in English with no Italian one, its line named in each.
#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "model/files/DatiTrasduttore.h"
#include "model/files/FileProgetto.h"
#include "model/files/FileTesto.h"
#include "model/files/Impedenza.h"
#include "model/files/LetturaTracciato.h"
#include "model/files/Motivo.h"
#include "model/files/RispostaMisurata.h"
#include "model/files/SequenzeFase.h"
#include "tests/model/MotiviProva.h"

namespace bw {
namespace {

// --- Filling a reason in ------------------------------------------------------------

TEST(Motivo, ValuesFillTheTextOfTheTableInOnePass)
{
    StringTable t;
    t.parse("1\t%1 is not %2.\n2\tthe value %1\n3\t5% of %1, then %3\n"
            "752\t%1 or %2\n753\t%1, %2\n115\tLine \n");
    struct Caso {
        const char* nome;
        Motivo motivo;
        const char* testo;
    };
    const Caso casi[] = {
        {"two values in order", Motivo(1, {std::string("'20Hz'"), std::string("a number")}), "'20Hz' is not a number."},
        {"a value holding a mark is not filled again", Motivo(1, {std::string("%2"), std::string("x")}),
         "%2 is not x."},
        {"a reason within a reason", Motivo(2, {Motivo(1, {std::string("a"), std::string("b")})}),
         "the value a is not b."},
        {"a per cent sign and a mark without its value stay", Motivo(3, {std::string("Fs")}), "5% of Fs, then %3"},
        {"a value said as it is", Motivo(std::string("Permission denied")), "Permission denied"},
        {"one alternative", ElencoAlternative({std::string("\"a\"")}), "\"a\""},
        {"two", ElencoAlternative({std::string("\"a\""), std::string("\"b\"")}), "\"a\" or \"b\""},
        {"four", ElencoAlternative({std::string("a"), std::string("b"), std::string("c"), std::string("d")}),
         "a, b, c or d"},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(c.motivo.Testo(t), c.testo) << c.nome;
    EXPECT_TRUE(Motivo().Vuoto());
    EXPECT_FALSE(Motivo(1).Vuoto());

    // The line before a reason, as every reader's refusal says it.
    EXPECT_EQ(TestoConRiga(23, "why", t), "Line 23: why");
    EXPECT_EQ(TestoConRiga(0, "why", t), "why");
    EXPECT_EQ((ErroreFile{4, Motivo(712, {std::string("'x'")})}.Testo(test::Italiano())),
              "Riga 4: 'x' non è un numero.");
}

// The errors of the system a builder meets opening and saving files are the
// tables' in both languages; the English ones are the system's own words
// (strerror), the Italian ones the program's. Any other error keeps the
// system's words.
TEST(Motivo, TheSystemsCommonErrorsSpeakTheProgramsLanguage)
{
    const int noti[] = {EACCES, EPERM, ENOENT, ENOSPC, EROFS, EISDIR, ENOTDIR, EEXIST, EFBIG, EDQUOT,
                        ENAMETOOLONG, ELOOP, EBUSY, ETXTBSY, EIO, EMFILE, ENFILE, ENOMEM};
    std::set<std::string> italiani;
    for (int codice : noti) {
        const Motivo m = MotivoDiSistema(codice);
        const std::string sistema = std::error_code(codice, std::generic_category()).message();
        SCOPED_TRACE(sistema);
        EXPECT_NE(m.Id(), 0);
        EXPECT_EQ(m.Testo(test::Inglese()), sistema);
        const std::string italiano = m.Testo(test::Italiano());
        EXPECT_FALSE(italiano.empty());
        EXPECT_NE(italiano, sistema);
        italiani.insert(italiano);
    }
    EXPECT_EQ(italiani.size(), std::size(noti)) << "two errors share an Italian text";
    const Motivo altro = MotivoDiSistema(EXDEV);
    EXPECT_EQ(altro.Id(), 0);
    EXPECT_EQ(altro.Testo(test::Italiano()), std::error_code(EXDEV, std::generic_category()).message());
}

// --- Every damaged fixture in both languages ------------------------------------------

// The words of a text: runs of letters (bytes above ASCII, accented letters,
// count as letters), ASCII in lower case.
std::set<std::string> Parole(std::string_view testo)
{
    std::set<std::string> parole;
    std::string p;
    for (char c : testo) {
        const auto b = static_cast<unsigned char>(c);
        if ((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || b >= 0x80) {
            p += static_cast<char>(b >= 'A' && b <= 'Z' ? b - 'A' + 'a' : b);
        } else if (!p.empty()) {
            parole.insert(p);
            p.clear();
        }
    }
    if (!p.empty())
        parole.insert(p);
    return parole;
}

std::set<std::string> ParoleDellaTabella(const StringTable& t)
{
    std::set<std::string> parole;
    for (const auto& [id, testo] : t.all())
        parole.merge(Parole(testo));
    return parole;
}

// Whether a value of a reason is the file's own text in quotes or a number:
// taken out of a message before its words are looked at.
bool DelFile(const std::string& v)
{
    if (v.empty())
        return true;
    if (v.front() == '"' || v.front() == '\'')
        return true;
    bool cifra = false;
    for (char c : v) {
        if (c >= '0' && c <= '9')
            cifra = true;
        else if (std::string_view("+-.,eE").find(c) == std::string_view::npos)
            return false;
    }
    return cifra;
}

void ValoriDelFile(const Motivo& m, std::vector<std::string>& valori)
{
    if (m.Id() == 0 && DelFile(m.Letterale()))
        valori.push_back(m.Letterale());
    for (const Motivo& v : m.Valori())
        ValoriDelFile(v, valori);
}

// What a window shows for a refused file: the whole message, the line it
// names (0: none) and the file's texts and numbers the message quotes.
struct Rifiuto {
    std::string messaggio;
    long riga = 0;
    std::vector<std::string> citati;
};

Rifiuto DaErrore(int messaggio, const ErroreFile& e, const StringTable& str)
{
    Rifiuto r{str(messaggio) + e.Testo(str), e.riga, {}};
    ValoriDelFile(e.motivo, r.citati);
    return r;
}

Rifiuto DaSequenza(const Avviso& a, const ErroreSequenza& e)
{
    Rifiuto r{a.testo, e.riga, {}};
    if (!e.elemento.empty())
        r.citati.push_back("\"" + e.elemento + "\"");
    return r;
}

// A reader as a window uses it: the file's path and the language in; a
// refusal, or nothing when the file is taken.
using Lettore = std::function<std::optional<Rifiuto>(const std::string& percorso, const StringTable& str)>;

std::string Byte(const std::string& percorso)
{
    std::string byte;
    Motivo errore;
    EXPECT_TRUE(LeggiFileIntero(percorso, MassimoByteMisura, byte, errore)) << percorso;
    return byte;
}

// The SPL graph's curve the SPL window sums a measured response with: 90 dB
// from 10 Hz to 20 kHz, on the graph's axis (20 log10 f).
void CurvaSpl(Curva& x, Curva& y)
{
    for (double f = 10; f <= 20000; f *= 1.1) {
        x.push_back(20 * std::log10(f));
        y.push_back(90);
    }
    x.push_back(0);
    y.push_back(0);
}

std::vector<std::pair<std::string, Lettore>> LettoriDellaCartella(const std::string& cartella)
{
    const auto file = [](int messaggio, std::function<bool(const std::string&, const StringTable&, ErroreFile&)> f) {
        return [messaggio, f](const std::string& percorso, const StringTable& str) -> std::optional<Rifiuto> {
            ErroreFile e;
            if (f(percorso, str, e))
                return std::nullopt;
            return DaErrore(messaggio, e, str);
        };
    };
    // Read from disk, then the reader: a refusal of either is the window's.
    const auto letto = [](const std::string& p, ErroreFile& e, std::string& byte) {
        return LeggiFileIntero(p, MassimoByteMisura, byte, e.motivo);
    };
    const auto tracciatoFase = [](const std::string& p, const StringTable& str) -> std::optional<Rifiuto> {
        const LetturaSequenza l = LeggiTracciatoFase(Byte(p));
        if (l.ok())
            return std::nullopt;
        return DaSequenza(AvvisoTracciatoFase(l.errore, str), l.errore);
    };
    if (cartella == "progetto")
        return {{"Open", file(135, [](const std::string& p, const StringTable& str, ErroreFile& e) {
                     DatiProgetto d;
                     return ApriFileProgetto(p, str, d, e);
                 })}};
    if (cartella == "wdr")
        return {{"Import Data Transducer", file(135, [](const std::string& p, const StringTable&, ErroreFile& e) {
                     DatiTrasduttore d;
                     return ApriFileDatiTrasduttore(p, d, e);
                 })}};
    if (cartella == "impedenza")
        return {{"Import Impedance Transducer, Re 5.6 ohm",
                 file(135,
                      [letto](const std::string& p, const StringTable&, ErroreFile& e) {
                          std::string byte;
                          MisuraImpedenza m;
                          AnalisiImpedenza a;
                          return letto(p, e, byte) && LeggiFileImpedenza(byte, m, e) && AnalizzaImpedenza(m, 5.6, a, e);
                      })},
                {"the inductance and capacitance tools", file(166, [](const std::string& p, const StringTable&, ErroreFile& e) {
                     MisuraImpedenza m;
                     int altezza = 0;
                     return ApriImpedenzaStrumenti(p, m, altezza, e);
                 })}};
    if (cartella == "risposta")
        return {{"the box graph's Import Frequency Response",
                 file(135,
                      [letto](const std::string& p, const StringTable&, ErroreFile& e) {
                          std::string byte;
                          RispostaMisurata r;
                          return letto(p, e, byte) && LeggiRispostaCassa(byte, r, e);
                      })},
                {"the SPL graph's Import Frequency Response", file(135, [letto](const std::string& p, const StringTable&,
                                                                                ErroreFile& e) {
                     std::string byte;
                     Curva x, y;
                     CurvaSpl(x, y);
                     ImportazioneSpl r;
                     return letto(p, e, byte) && ImportaRispostaSpl(byte, x, y, r, e);
                 })}};
    if (cartella == "tracciato")
        return {{"Import Overlay", file(135,
                                        [letto](const std::string& p, const StringTable&, ErroreFile& e) {
                                            std::string byte;
                                            TracciatoLetto t;
                                            return letto(p, e, byte) && LeggiTracciato(byte, t, e);
                                        })},
                {"Import Phase Overlay", tracciatoFase}};
    if (cartella == "sequenze_fase")
        return {{"the phase tool's Paste",
                 [](const std::string& p, const StringTable& str) -> std::optional<Rifiuto> {
                     const LetturaSequenza l = LeggiSequenzaFase(Byte(p));
                     if (l.ok())
                         return std::nullopt;
                     return DaSequenza(AvvisoSequenzaIncollata(l.errore, str), l.errore);
                 }},
                {"the phase tool's Import", tracciatoFase}};
    return {};
}

// The words of a message that belong to the other language's table and not
// to its own, its quoted file text and numbers taken out.
std::vector<std::string> ParoleEstranee(const Rifiuto& r, const std::set<std::string>& proprie,
                                        const std::set<std::string>& altre)
{
    std::string testo = r.messaggio;
    for (const std::string& c : r.citati)
        for (std::size_t k; !c.empty() && (k = testo.find(c)) != std::string::npos;)
            testo.replace(k, c.size(), " ");
    std::vector<std::string> estranee;
    for (const std::string& p : Parole(testo))
        if (altre.count(p) && !proprie.count(p))
            estranee.push_back(p);
    return estranee;
}

TEST(MotiviInDueLingue, EveryDamagedFixtureIsRefusedInTheWordsOfEachLanguage)
{
    const StringTable& en = test::Inglese();
    const StringTable& it = test::Italiano();
    const std::set<std::string> paroleEn = ParoleDellaTabella(en);
    const std::set<std::string> paroleIt = ParoleDellaTabella(it);
    int rifiutati = 0;
    std::set<std::string> diversi;  // the reasons met, in English
    for (const auto& c : std::filesystem::directory_iterator(std::string(BW_SOURCE_DIR) + "/tests/fixtures")) {
        const std::string cartella = c.path().filename().string();
        // The labels beside a kept copy are never shown with a reason: a
        // label that names no project is passed over.
        if (!c.is_directory() || cartella == "etichetta")
            continue;
        const auto lettori = LettoriDellaCartella(cartella);
        if (lettori.empty()) {
            ADD_FAILURE() << "no reader for the fixtures of " << cartella;
            continue;
        }
        int dellaCartella = 0;
        for (const auto& voce : std::filesystem::directory_iterator(std::string(BW_SOURCE_DIR) + "/tests/fixtures/" +
                                                                    cartella)) {
            const std::string percorso = voce.path().string();
            for (const auto& [nome, leggi] : lettori) {
                SCOPED_TRACE(cartella + "/" + voce.path().filename().string() + ", " + nome);
                const std::optional<Rifiuto> inglese = leggi(percorso, en);
                const std::optional<Rifiuto> italiano = leggi(percorso, it);
                ASSERT_EQ(inglese.has_value(), italiano.has_value());
                if (!inglese)
                    continue;
                ++rifiutati;
                ++dellaCartella;
                diversi.insert(inglese->messaggio);
                EXPECT_EQ(inglese->riga, italiano->riga);
                // The line, in the words of each language.
                if (inglese->riga > 0) {
                    const std::string n = std::to_string(inglese->riga) + ": ";
                    EXPECT_NE(inglese->messaggio.find("Line " + n), std::string::npos) << inglese->messaggio;
                    EXPECT_NE(italiano->messaggio.find("Riga " + n), std::string::npos) << italiano->messaggio;
                }
                EXPECT_NE(inglese->messaggio, italiano->messaggio);
                EXPECT_EQ(ParoleEstranee(*italiano, paroleIt, paroleEn), std::vector<std::string>{})
                    << "English in: " << italiano->messaggio;
                EXPECT_EQ(ParoleEstranee(*inglese, paroleEn, paroleIt), std::vector<std::string>{})
                    << "Italian in: " << inglese->messaggio;
            }
        }
        EXPECT_GT(dellaCartella, 3) << cartella;
    }
    EXPECT_GT(rifiutati, 60);
    EXPECT_GT(diversi.size(), 50u);
}

}  // namespace
}  // namespace bw
