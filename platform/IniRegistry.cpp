// The registry stand-in's file: read as every file is read, parsed and
// changed by Qt's INI format in a private copy, written back through the
// safe write, each change under a lock shared by every copy of the program.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cerrno>
#include <sys/stat.h>

#include "model/files/ControlloFile.h"
#include "model/files/FileTesto.h"
#include "platform/Services.h"
#include "platform/StringTables.h"

namespace bw {

namespace {

// The INI key of a registry key and value name.
QString ChiaveIni(const std::string& key, const std::string& name)
{
    QString group = QString::fromStdString(key);
    group.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return group + QLatin1Char('/') +
           (name.empty() ? QStringLiteral("Default") : QString::fromStdString(name));
}

std::string NomeLocale(const QString& percorso)
{
    return QFile::encodeName(percorso).toStdString();
}

// The reasons as the log says them: in English, whatever the program speaks.
const StringTable& TabellaDelLog()
{
    static const StringTable inglese = CaricaTabella(Lingua::Inglese);
    return inglese;
}

// The file a save of `percorso` writes: the path itself, or the file its
// links lead to (which need not exist yet).
QString FileScritto(const QString& percorso)
{
    QString file = percorso;
    for (int salti = 0; salti < 40; ++salti) {
        const QFileInfo info(file);
        if (!info.isSymLink())
            break;
        file = info.symLinkTarget();
    }
    return file;
}

// The lock around one read-change-write of the settings file: a lock file
// beside the file the settings are written to, "<name>.lock", the one Qt's
// own settings writer takes for that file (the settings file itself cannot
// carry a lock: each change replaces it by a rename). It holds the process
// that took it and goes when the change is done; one left by a program that
// ended without removing it is taken over. A lock another program still
// holds after AttesaMassimaMs is said in the log and the change goes on
// without it; a lock file that cannot be made (a folder the user may not
// write) lets the change go on without one.
class BloccoRegistro {
public:
    explicit BloccoRegistro(const QString& percorso) : lucchetto_(FileScritto(percorso) + QStringLiteral(".lock"))
    {
        if (!lucchetto_.tryLock(AttesaMassimaMs) && lucchetto_.error() == QLockFile::LockFailedError)
            qWarning("The settings file %s is changed without its lock: %s was still held by another "
                     "program after %d seconds",
                     NomeLocale(percorso).c_str(), NomeLocale(FileScritto(percorso) + QStringLiteral(".lock")).c_str(),
                     AttesaMassimaMs / 1000);
    }

private:
    static constexpr int AttesaMassimaMs = 5000;
    QLockFile lucchetto_;
};

}  // namespace

// The file's bytes in a private folder, where Qt's INI reader and writer
// work on them: the real file is never opened by Qt, so never waited on,
// never read past its limit, and never replaced but by the safe write.
class IniRegistry::CopiaDiLavoro {
public:
    explicit CopiaDiLavoro(const std::string& byte)
    {
        if (!cartella_.isValid()) {
            motivo_ = cartella_.errorString();
            return;
        }
        file_ = cartella_.filePath(QStringLiteral("registry.ini"));
        QFile f(file_);
        if (!f.open(QIODevice::WriteOnly) ||
            f.write(byte.data(), qint64(byte.size())) != qint64(byte.size()) || !f.flush()) {
            motivo_ = f.errorString();
            file_.clear();
        }
    }
    bool valida() const { return !file_.isEmpty(); }
    // Why there is none, when there is none.
    const QString& motivo() const { return motivo_; }
    const QString& file() const { return file_; }
    std::optional<std::string> byte() const
    {
        QFile f(file_);
        if (!f.open(QIODevice::ReadOnly))
            return std::nullopt;
        return f.readAll().toStdString();
    }

private:
    QTemporaryDir cartella_;
    QString file_;
    QString motivo_;
};

QString IniRegistry::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
           QStringLiteral("/registry.ini");
}

bool IniRegistry::scarta(const std::string& motivo, bool nelContenuto)
{
    const std::string file = NomeLocale(path_);
    struct stat proprio {};
    if (nelContenuto && ::lstat(file.c_str(), &proprio) == 0 && S_ISREG(proprio.st_mode)) {
        // Beside it, under a name no older one has.
        for (int n = 0; n < 100; ++n) {
            const std::string da = file + (n == 0 ? std::string() : "." + std::to_string(n)) + ".bad";
            struct stat st {};
            if (::lstat(da.c_str(), &st) == 0 || errno != ENOENT)
                continue;
            if (::rename(file.c_str(), da.c_str()) == 0) {
                qWarning("The settings file %s cannot be used (%s): set aside as %s; the defaults are used",
                         file.c_str(), motivo.c_str(), da.c_str());
                return true;
            }
            break;
        }
    }
    qWarning("The settings file %s cannot be used (%s): left as it is, neither read nor written; the "
             "defaults are used",
             file.c_str(), motivo.c_str());
    rinunciato_ = true;
    return false;
}

bool IniRegistry::senzaCopia(const CopiaDiLavoro& copia)
{
    if (!senzaCopiaDetto_)
        qWarning("The settings file %s cannot be used: no working copy of it could be made in the temporary "
                 "folder %s (%s); the defaults are used",
                 NomeLocale(path_).c_str(), NomeLocale(QDir::tempPath()).c_str(),
                 copia.motivo().toLocal8Bit().constData());
    senzaCopiaDetto_ = true;
    return false;
}

bool IniRegistry::leggi(std::unique_ptr<CopiaDiLavoro>& copia)
{
    copia.reset();
    if (rinunciato_)
        return false;
    // A file set aside leaves the defaults: an empty working copy.
    const auto scartato = [&](const std::string& motivo, bool nelContenuto) {
        if (!scarta(motivo, nelContenuto))
            return false;
        copia = std::make_unique<CopiaDiLavoro>(std::string());
        return true;
    };
    const std::string file = NomeLocale(path_);
    std::string byte;
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) {
        if (errno != ENOENT)
            return scartato(MotivoDiSistema(errno).Testo(TabellaDelLog()), false);
        // No file yet (or a link to none): the defaults.
    } else {
        Motivo motivo;
        if (!LeggiFileIntero(file, DimensioneMassimaRegistro, byte, motivo))
            // Only a file whose bytes are at fault is set aside.
            return scartato(motivo.Testo(TabellaDelLog()),
                            S_ISREG(st.st_mode) && std::size_t(st.st_size) > DimensioneMassimaRegistro);
        // The rules of every text file of the program (no binary bytes, no
        // endless line), then the INI format's own.
        std::string testo;
        ErroreFile errore;
        if (!TestoDelFile(byte, testo, errore))
            return scartato(errore.Testo(TabellaDelLog()), true);
        byte = std::move(testo);
    }
    copia = std::make_unique<CopiaDiLavoro>(byte);
    if (!byte.empty() && copia->valida() &&
        QSettings(copia->file(), QSettings::IniFormat).status() == QSettings::FormatError) {
        return scartato("it is not in the INI format", true);
    }
    return true;
}

void IniRegistry::setDefaultValue(const std::string& key, const std::string& value)
{
    if (rinunciato_)
        return;
    // The folder first: the lock file goes there.
    const QFileInfo info(path_);
    if (!info.isSymLink())
        QDir().mkpath(info.absolutePath());
    // Read, changed and written while no other copy of the program changes it.
    const BloccoRegistro blocco(path_);
    std::unique_ptr<CopiaDiLavoro> copia;
    if (!leggi(copia) || (!copia->valida() && senzaCopia(*copia)))
        return;
    {
        QSettings ini(copia->file(), QSettings::IniFormat);
        const QString chiave = ChiaveIni(key, "");
        const QString valore = QString::fromStdString(value);
        // A value already there as it is is not written again: the file is
        // rewritten only for a change.
        if (ini.status() == QSettings::NoError && ini.value(chiave) == QVariant(valore))
            return;
        ini.setValue(chiave, valore);
        ini.sync();
        if (ini.status() != QSettings::NoError)
            return;
    }
    const std::optional<std::string> nuovo = copia->byte();
    if (!nuovo)
        return;
    Motivo errore;
    if (!ScriviFileSicuro(NomeLocale(path_), *nuovo, errore))
        qWarning("The settings file %s could not be written: %s", NomeLocale(path_).c_str(),
                 errore.Testo(TabellaDelLog()).c_str());
}

std::optional<std::string> IniRegistry::queryValue(const std::string& key, const std::string& name)
{
    std::unique_ptr<CopiaDiLavoro> copia;
    if (!leggi(copia) || (!copia->valida() && senzaCopia(*copia)))
        return std::nullopt;
    const QSettings ini(copia->file(), QSettings::IniFormat);
    if (ini.status() != QSettings::NoError)
        return std::nullopt;
    const QVariant v = ini.value(ChiaveIni(key, name));
    if (!v.isValid())
        return std::nullopt;
    // A value written by hand with a comma and no quotes reads as a list.
    if (v.typeId() == QMetaType::QStringList)
        return v.toStringList().join(QStringLiteral(", ")).toStdString();
    return v.toString().toStdString();
}

}  // namespace bw
