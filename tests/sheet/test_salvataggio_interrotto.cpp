// A save of a project written in place and stopped in the middle by the
// file-size limit: the project file holds the first part of the new design
// only, and the next Open of it names where the old design is kept (before
// it says why the file cannot be opened), the kept copy left as it is.
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>

#include "model/files/FileTesto.h"
#include "model/files/ScritturaSulPosto.h"
#include "tests/sheet/Progetta.h"
#include "tests/support/Figlio.h"
#include "tests/model/MotiviProva.h"

namespace bw::test {
namespace {

std::string Leggi(const std::string& percorso)
{
    std::string byte;
    Motivo errore;
    EXPECT_TRUE(LeggiFileIntero(percorso, 1u << 24, byte, errore)) << percorso << ": " << errore;
    return byte;
}

// The cache folder of this test, and the one before it put back.
class CacheDelTest {
public:
    explicit CacheDelTest(const std::string& cartella)
    {
        if (const char* v = std::getenv("XDG_CACHE_HOME"))
            prima_ = v;
        ::setenv("XDG_CACHE_HOME", cartella.c_str(), 1);
    }
    ~CacheDelTest()
    {
        if (prima_)
            ::setenv("XDG_CACHE_HOME", prima_->c_str(), 1);
        else
            ::unsetenv("XDG_CACHE_HOME");
    }

private:
    std::optional<std::string> prima_;
};

TEST(SalvataggioInterrotto, TheNextOpenNamesTheKeptCopyOfTheOldDesign)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string file = dir.filePath("w300.pro").toStdString();
    const std::string cache = dir.filePath("cache").toStdString();
    const CacheDelTest perQuestoTest(cache);

    // The old design saved, then a second one of a long comment, whose
    // text the in-place save writes over it.
    AmbienteCassa a;
    ProgettaConCalcola(a, WooferChiuso(), "chi");
    a.fx.dialoghi.expectSave(file);
    ASSERT_EQ(a.foglio().mnusalva_Click(), EsitoSalva::Riuscito);
    std::string commento;
    while (commento.size() < 6000)
        commento += "the second design, with a long comment. ";
    a.foglio().SetText("txtcommento", commento);
    const std::string seconda = dir.filePath("seconda.pro").toStdString();
    a.fx.dialoghi.expectSave(seconda);
    ASSERT_EQ(a.foglio().mnusalva_Click(), EsitoSalva::Riuscito);
    const std::string vecchio = Leggi(file), nuovo = Leggi(seconda);
    ASSERT_GT(nuovo.size(), vecchio.size() + 4000);

    // The program writing it in place may write files of this size only:
    // the copy is taken whole, the new text stops at the limit, and the
    // system stops the program.
    const rlim_t limite = vecchio.size() + 2000;
    Figlio salva(
        [&](const Canale&) {
            struct stat st {};
            ::stat(file.c_str(), &st);
            ::signal(SIGXFSZ, SIG_DFL);
            rlimit r{};
            ::getrlimit(RLIMIT_FSIZE, &r);
            r.rlim_cur = limite;
            ::setrlimit(RLIMIT_FSIZE, &r);
            Motivo errore;
            ScriviSulPosto(file, st, nuovo, errore);
        },
        false);
    ASSERT_TRUE(salva.Avviato());
    const int stato = salva.Fine();
    ASSERT_TRUE(WIFSIGNALED(stato) && WTERMSIG(stato) == SIGXFSZ) << ComeFinito(stato);
    ASSERT_EQ(Leggi(file), nuovo.substr(0, limite));
    const QStringList nomi = QDir(QString::fromStdString(cache)).entryList(QDir::Files | QDir::Hidden);
    ASSERT_EQ(nomi.size(), 2) << nomi.join(' ').toStdString();
    const std::string copia = cache + "/" + nomi[0].toStdString();
    ASSERT_EQ(Leggi(copia), vecchio);

    // The frame's Open: where the old design is, then why the file cannot
    // be opened; the kept copy stays.
    const StringTable& str = a.p.str;
    const std::string reale = QFileInfo(QString::fromStdString(file)).canonicalFilePath().toStdString();
    a.fx.msg.expect(str(651) + "\n" + reale + "\n" + str(652) + "\n" + copia + "\n\n" + str(653), str(650),
                    Icon::Exclamation);
    std::string rifiuto;
    a.fx.msg.capture(&rifiuto, str(108), Icon::Critical);
    a.fx.dialoghi.expectOpen(file);
    a.frame.mnuapriprogetto->trigger();
    a.fx.msg.verify();
    EXPECT_EQ(rifiuto.rfind(str(135) + "Line ", 0), 0u) << rifiuto;
    EXPECT_EQ(Leggi(copia), vecchio);
    EXPECT_EQ(QDir(QString::fromStdString(cache)).entryList(QDir::Files | QDir::Hidden), nomi);

    // The design saved as a second file opens without a word of the copy.
    a.fx.dialoghi.expectOpen(seconda);
    a.frame.mnuapriprogetto->trigger();
    a.fx.msg.verify();
    EXPECT_EQ(a.foglio().Text("txtcommento"), commento);
}

}  // namespace
}  // namespace bw::test
