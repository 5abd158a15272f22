// The reasons a file is refused for, on the Italian sheet: the whole
// message a builder reads is Italian, the command's words, the line and
// what is wrong there, with the file's own text in quotes as it stands.
#include <QAction>
#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

#include "tests/sheet/Ambiente.h"

namespace bw::test {
namespace {

// On the Italian sheet a damaged project is refused in Italian, whole: the
// command's message, the line and what is wrong there, the file's own text
// in quotes as it stands; a file that is not there likewise, in the
// system's reason.
TEST(MotiviItaliano, ADamagedProjectIsRefusedInItalianWords)
{
    Ambiente a(Language::Italian);
    const std::string cartella = std::string(BW_SOURCE_DIR) + "/tests/fixtures/progetto/";
    struct Caso {
        std::string file;
        const char* testo;
    };
    const Caso casi[] = {
        {cartella + "fs_vuoto.pro",
         "Il file non può essere aperto. Riga 18: Fs deve essere maggiore di zero per progettare la cassa; il file "
         "riporta \"\""},
        {cartella + "fs_virgola.pro",
         "Il file non può essere aperto. Riga 18: \"Fs=\" non è un numero che il suo campo possa contenere; il file "
         "riporta \"27,5\""},
        {cartella + "chiave_sbagliata.pro",
         "Il file non può essere aperto. Riga 23: ci si aspettava una riga che inizia con \"Bl=\", il file riporta "
         "\"Bx=10.2\""},
        {cartella + "indicatore_sconosciuto.pro",
         "Il file non può essere aperto. Riga 50: ci si aspettava \"ClosedBox\", \"VentedBox\" o una riga che "
         "inizia con \"ApparentVol=\", il file riporta \"OpenBox\""},
        {cartella + "vuoto.pro", "Il file non può essere aperto. il file è vuoto"},
        {cartella + "non_ce.pro", "Il file non può essere aperto. Il file o la cartella non esiste"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.file);
        std::string testo;
        a.fx.msg.capture(&testo, "Errore", Icon::Critical);
        a.fx.dialoghi.expectOpen(c.file);
        a.frame.mnuapriprogetto->trigger();
        a.fx.dialoghi.verify();
        a.fx.msg.verify();
        EXPECT_EQ(testo, c.testo);
        EXPECT_FALSE(a.p.windows.isLoaded("frmthsm"));
    }
}

// Import Impedance Transducer on the Italian sheet: a sweep whose
// frequency falls back, and one that reads but has no peak in the bass,
// refused in Italian with the numbers the file gives.
TEST(MotiviItaliano, AnImpedanceSweepIsRefusedInItalianWords)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string tweeter = dir.filePath(QStringLiteral("tweeter.txt")).toStdString();
    std::ofstream(tweeter, std::ios::binary) << "Freq Z\n1000 5.1\n2000 6.8\n4000 4.9\n";
    Ambiente a(Language::Italian);
    a.frame.mnuthisma->trigger();
    a.vai("par", "txtrvc");
    a.digita("txtrvc", "6.2");
    struct Caso {
        std::string file;
        const char* testo;
    };
    const Caso casi[] = {
        {std::string(BW_SOURCE_DIR) + "/tests/fixtures/impedenza/discendente.txt",
         "Il file non può essere aperto. Riga 4: la frequenza 25 Hz è minore di quella precedente (32 Hz): la "
         "misura deve procedere per frequenze crescenti."},
        {tweeter, "Il file non può essere aperto. Nessun picco di impedenza tra 10 e 300 Hz."},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.file);
        auto* importa = dynamic_cast<QAction*>(a.foglio().control("mnuimporta"));
        ASSERT_TRUE(importa);
        a.fx.msg.expect(c.testo, "Errore", Icon::Critical);
        a.fx.dialoghi.expectOpen(c.file);
        importa->trigger();
        a.fx.dialoghi.verify();
        a.fx.msg.verify();
        EXPECT_EQ(a.s.FsImpedenza, 0);
    }
}

}  // namespace
}  // namespace bw::test
