// The registry stand-in's file as a hostile world leaves it: a named pipe, a
// file of megabytes of junk, a link to a device or to the real file, another
// copy of the program changing it at the same time, a temporary folder that
// cannot be used. It is read as every file is (never waited on, never read
// past its limit), a bad file is set aside with a word in the log, nothing
// but a regular file is ever replaced, and no change is lost.
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <QLockFile>
#include <chrono>
#include <future>
#include <memory>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <vector>

#include "model/files/FileTesto.h"

#include "platform/Services.h"
#include "tests/support/Guardia.h"
#include "tests/model/MotiviProva.h"

namespace bw {
namespace {

namespace fs = std::filesystem;

// The warnings given while it lives (still handed on to the test runner).
class LogRaccolto {
public:
    LogRaccolto()
    {
        attivo_ = this;
        prima_ = qInstallMessageHandler(&Raccogli);
    }
    ~LogRaccolto()
    {
        qInstallMessageHandler(prima_);
        attivo_ = nullptr;
    }
    const QStringList& avvisi() const { return avvisi_; }

private:
    static void Raccogli(QtMsgType tipo, const QMessageLogContext& contesto, const QString& testo)
    {
        if (tipo == QtWarningMsg && attivo_)
            attivo_->avvisi_.append(testo);
        if (prima_)
            prima_(tipo, contesto, testo);
    }
    static inline LogRaccolto* attivo_ = nullptr;
    static inline QtMessageHandler prima_ = nullptr;
    QStringList avvisi_;
};

std::string Leggi(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The folder of the settings, in a temporary folder: the real user's files
// are never touched.
struct Configurazione {
    QTemporaryDir dir;
    fs::path cartella = fs::path(dir.path().toStdString()) / "config" / "Basswright";
    fs::path file = cartella / "registry.ini";
    Configurazione() { fs::create_directories(cartella); }
    QString percorso() const { return QString::fromStdString(file.string()); }
};

const std::string Chiave = "HKEY_CLASSES_ROOT\\.pro";

TEST(IniRegistry, ANamedPipeIsNeitherWaitedOnNorReplaced)
{
    Configurazione c;
    ASSERT_EQ(::mkfifo(c.file.c_str(), 0644), 0);
    LogRaccolto log;
    IniRegistry reg(c.percorso());
    std::optional<std::string> letto = "untouched";
    EXPECT_FALSE(test::LiberatoDallaGuardia(c.file.string(), [&] {
        letto = reg.queryValue(Chiave, "");
        reg.setDefaultValue(Chiave, "BasswrightTrial");
        reg.setDefaultValue("HKEY_CLASSES_ROOT\\BasswrightTrial", "BasswrightTrial");
    })) << "the start-up waited on the pipe";
    EXPECT_EQ(letto, std::nullopt);
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(c.file)));
    ASSERT_EQ(log.avvisi().size(), 1) << log.avvisi().join('\n').toStdString();  // once, not per value
    EXPECT_TRUE(log.avvisi()[0].contains(c.percorso())) << log.avvisi()[0].toStdString();
    EXPECT_TRUE(log.avvisi()[0].contains("named pipe")) << log.avvisi()[0].toStdString();
}

// A file too large, or of bytes that are no INI file, is set aside whole and
// the values start again from the defaults; the next start reads the new
// file without a word and does not rewrite it.
TEST(IniRegistry, AFileTooLargeOrOfJunkIsSetAsideAndStartedAfresh)
{
    struct Caso {
        const char* nome;
        std::uintmax_t dimensione;  // a sparse file of zeros this large, or
        std::string byte;           // these bytes
        const char* motivo;
    };
    std::string righe;
    for (int n = 0; righe.size() < 2 * IniRegistry::MaxFileSize; ++n)
        righe += "junk line " + std::to_string(n) + " of a file that is no INI file\n";
    const Caso casi[] = {
        {"20 MB of zeros", 20u << 20, "", "larger than"},
        {"2 MB of text", 0, righe, "larger than"},
        {"a few lines of junk", 0, "[HKEY_CLASSES_ROOT\n\x01\x02 no key here\n", "not in the INI format"},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        Configurazione c;
        {
            std::ofstream(c.file, std::ios::binary) << k.byte;
        }
        if (k.dimensione)
            fs::resize_file(c.file, k.dimensione);
        const std::uintmax_t dimensione = fs::file_size(c.file);
        {
            LogRaccolto log;
            IniRegistry reg(c.percorso());
            EXPECT_EQ(reg.queryValue(Chiave, ""), std::nullopt);
            reg.setDefaultValue(Chiave, "BasswrightTrial");
            EXPECT_EQ(reg.queryValue(Chiave, ""), "BasswrightTrial");
            const QString avvisi = log.avvisi().join('\n');
            EXPECT_TRUE(avvisi.contains("set aside as " + c.percorso() + ".bad")) << avvisi.toStdString();
            EXPECT_TRUE(avvisi.contains(k.motivo)) << avvisi.toStdString();
        }
        // The bad file kept whole beside the new one, which holds the value.
        ASSERT_TRUE(fs::exists(c.cartella / "registry.ini.bad"));
        EXPECT_EQ(fs::file_size(c.cartella / "registry.ini.bad"), dimensione);
        if (!k.dimensione) {
            EXPECT_EQ(Leggi(c.cartella / "registry.ini.bad"), k.byte);
        }
        EXPECT_LT(fs::file_size(c.file), 200u);
        EXPECT_EQ(QSettings(c.percorso(), QSettings::IniFormat).value("HKEY_CLASSES_ROOT/.pro/Default"),
                  "BasswrightTrial");

        // The next start: read as it is, not written again.
        struct stat prima {};
        ASSERT_EQ(::stat(c.file.c_str(), &prima), 0);
        LogRaccolto log;
        IniRegistry seguente(c.percorso());
        seguente.setDefaultValue(Chiave, "BasswrightTrial");
        EXPECT_EQ(seguente.queryValue(Chiave, ""), "BasswrightTrial");
        struct stat dopo {};
        ASSERT_EQ(::stat(c.file.c_str(), &dopo), 0);
        EXPECT_EQ(dopo.st_ino, prima.st_ino);
        EXPECT_TRUE(log.avvisi().isEmpty()) << log.avvisi().join('\n').toStdString();
    }
}

// A link saves into the file it leads to and stays a link; a link to a
// device is read as the device it is (refused) and left as it is.
TEST(IniRegistry, ALinkWritesItsTargetAndALinkToADeviceIsLeftAlone)
{
    Configurazione c;
    const fs::path altrove = c.cartella.parent_path() / "dotfiles";
    fs::create_directories(altrove);
    {
        std::ofstream(altrove / "registry.ini") << "[HKEY_LOCAL_MACHINE]\nSOFTWARE\\Prova\\PATH=/opt/prova\n";
    }
    fs::create_symlink("../dotfiles/registry.ini", c.file);
    {
        LogRaccolto log;
        IniRegistry reg(c.percorso());
        reg.setDefaultValue(Chiave, "BasswrightTrial");
        EXPECT_EQ(reg.queryValue(Chiave, ""), "BasswrightTrial");
        EXPECT_EQ(reg.queryValue("HKEY_LOCAL_MACHINE\\SOFTWARE\\Prova", "PATH"), "/opt/prova");
        EXPECT_TRUE(log.avvisi().isEmpty()) << log.avvisi().join('\n').toStdString();
    }
    EXPECT_TRUE(fs::is_symlink(c.file));
    EXPECT_EQ(fs::read_symlink(c.file), "../dotfiles/registry.ini");
    const QSettings bersaglio(QString::fromStdString((altrove / "registry.ini").string()), QSettings::IniFormat);
    EXPECT_EQ(bersaglio.value("HKEY_CLASSES_ROOT/.pro/Default"), "BasswrightTrial");
    EXPECT_EQ(bersaglio.value("HKEY_LOCAL_MACHINE/SOFTWARE/Prova/PATH"), "/opt/prova");
    std::vector<std::string> accanto;
    for (const auto& e : fs::directory_iterator(c.cartella))
        accanto.push_back(e.path().filename().string());
    EXPECT_EQ(accanto, std::vector<std::string>{"registry.ini"});  // nothing beside it

    // As root, a writer that replaced the link's target would replace the
    // system's /dev/zero itself: root's test links to a zero device of its
    // own instead, and an ordinary user may not replace /dev/zero.
    Configurazione z;
    fs::path zero = "/dev/zero";
    if (::geteuid() == 0) {
        zero = z.cartella.parent_path() / "zero";
        ASSERT_EQ(::mknod(zero.c_str(), S_IFCHR | 0666, ::makedev(1, 5)), 0);
    }
    fs::create_symlink(zero, z.file);
    LogRaccolto log;
    IniRegistry reg(z.percorso());
    EXPECT_EQ(reg.queryValue(Chiave, ""), std::nullopt);
    reg.setDefaultValue(Chiave, "BasswrightTrial");
    EXPECT_TRUE(fs::is_symlink(z.file));
    EXPECT_EQ(fs::read_symlink(z.file), zero);
    EXPECT_TRUE(fs::is_character_file(zero));
    ASSERT_EQ(log.avvisi().size(), 1) << log.avvisi().join('\n').toStdString();
    EXPECT_TRUE(log.avvisi()[0].contains("character device")) << log.avvisi()[0].toStdString();
}

// Another copy of the program changes the file while this one changes it
// too: each read-change-write waits for the other's (the lock file beside
// the file), so both changes are kept. The other copy is played by the
// test: it takes the lock, reads the file, and writes it back with its own
// value added while this registry waits; then the lock file is gone.
TEST(IniRegistry, TwoProgramsChangingTheFileKeepBothChanges)
{
    Configurazione c;
    {
        std::ofstream(c.file) << "[HKEY_CLASSES_ROOT]\nBasswrightTrial\\Default=BasswrightTrial\n";
    }
    auto altro = std::make_unique<QLockFile>(c.percorso() + ".lock");
    ASSERT_TRUE(altro->tryLock(0));
    const std::string letto = Leggi(c.file);

    IniRegistry reg(c.percorso());
    std::future<void> questo = std::async(std::launch::async, [&] { reg.setDefaultValue(Chiave, "BasswrightTrial"); });
    // While the other program holds the lock, this one has not written.
    EXPECT_EQ(questo.wait_for(std::chrono::milliseconds(700)), std::future_status::timeout)
        << "the change did not wait for the other program's";
    Motivo errore;
    ASSERT_TRUE(ScriviFileSicuro(c.file.string(), letto + "Altro\\Default=another program\n", errore)) << errore;
    altro.reset();
    questo.get();

    const QSettings ini(c.percorso(), QSettings::IniFormat);
    EXPECT_EQ(ini.value("HKEY_CLASSES_ROOT/BasswrightTrial/Default"), "BasswrightTrial");
    EXPECT_EQ(ini.value("HKEY_CLASSES_ROOT/Altro/Default"), "another program");
    EXPECT_EQ(ini.value("HKEY_CLASSES_ROOT/.pro/Default"), "BasswrightTrial");
    EXPECT_FALSE(fs::exists(c.file.string() + ".lock"));
}

// Environment variables set for one test, and put back after it.
class Variabile {
public:
    Variabile(const char* nome, const std::string& valore) : nome_(nome)
    {
        if (const char* v = std::getenv(nome))
            prima_ = v;
        ::setenv(nome, valore.c_str(), 1);
    }
    ~Variabile()
    {
        if (prima_)
            ::setenv(nome_, prima_->c_str(), 1);
        else
            ::unsetenv(nome_);
    }

private:
    const char* nome_;
    std::optional<std::string> prima_;
};

// A temporary folder where no working copy can be made: said once in the
// log, and the program goes on with the defaults (the file left alone).
TEST(IniRegistry, ATemporaryFolderThatCannotBeUsedIsSaidInTheLog)
{
    Configurazione c;
    {
        std::ofstream(c.file) << "[HKEY_CLASSES_ROOT]\n.pro\\Default=Other\n";
    }
    const fs::path nonCartella = c.cartella.parent_path() / "not-a-folder";
    {
        std::ofstream(nonCartella) << "a file where the temporary folder should be";
    }
    const std::string prima = Leggi(c.file);
    LogRaccolto log;
    {
        const Variabile tmp("TMPDIR", nonCartella.string());
        IniRegistry reg(c.percorso());
        EXPECT_EQ(reg.queryValue(Chiave, ""), std::nullopt);
        reg.setDefaultValue(Chiave, "BasswrightTrial");
        reg.setDefaultValue("HKEY_CLASSES_ROOT\\BasswrightTrial", "BasswrightTrial");
        EXPECT_EQ(reg.queryValue(Chiave, ""), std::nullopt);
    }
    EXPECT_EQ(Leggi(c.file), prima);
    ASSERT_EQ(log.avvisi().size(), 1) << log.avvisi().join('\n').toStdString();
    EXPECT_TRUE(log.avvisi()[0].contains(c.percorso())) << log.avvisi()[0].toStdString();
    EXPECT_TRUE(log.avvisi()[0].contains("temporary folder " + QString::fromStdString(nonCartella.string())))
        << log.avvisi()[0].toStdString();
}

}  // namespace
}  // namespace bw
