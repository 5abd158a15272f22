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
QString IniKey(const std::string& key, const std::string& name)
{
    QString group = QString::fromStdString(key);
    group.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return group + QLatin1Char('/') +
           (name.empty() ? QStringLiteral("Default") : QString::fromStdString(name));
}

std::string LocalName(const QString& percorso)
{
    return QFile::encodeName(percorso).toStdString();
}

// The reasons as the log says them: in English, whatever the program speaks.
const StringTable& LogTable()
{
    static const StringTable english = LoadTable(Language::English);
    return english;
}

// The file a save of `percorso` writes: the path itself, or the file its
// links lead to (which need not exist yet).
QString WrittenFile(const QString& percorso)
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
// holds after MaxWaitMs is said in the log and the change goes on
// without it; a lock file that cannot be made (a folder the user may not
// write) lets the change go on without one.
class SettingsLock {
public:
    explicit SettingsLock(const QString& percorso) : lockFile_(WrittenFile(percorso) + QStringLiteral(".lock"))
    {
        if (!lockFile_.tryLock(MaxWaitMs) && lockFile_.error() == QLockFile::LockFailedError)
            qWarning("The settings file %s is changed without its lock: %s was still held by another "
                     "program after %d seconds",
                     LocalName(percorso).c_str(), LocalName(WrittenFile(percorso) + QStringLiteral(".lock")).c_str(),
                     MaxWaitMs / 1000);
    }

private:
    static constexpr int MaxWaitMs = 5000;
    QLockFile lockFile_;
};

}  // namespace

// The file's bytes in a private folder, where Qt's INI reader and writer
// work on them: the real file is never opened by Qt, so never waited on,
// never read past its limit, and never replaced but by the safe write.
class IniRegistry::WorkingCopy {
public:
    explicit WorkingCopy(const std::string& byte)
    {
        if (!folder_.isValid()) {
            reason_ = folder_.errorString();
            return;
        }
        file_ = folder_.filePath(QStringLiteral("registry.ini"));
        QFile f(file_);
        if (!f.open(QIODevice::WriteOnly) ||
            f.write(byte.data(), qint64(byte.size())) != qint64(byte.size()) || !f.flush()) {
            reason_ = f.errorString();
            file_.clear();
        }
    }
    bool valid() const { return !file_.isEmpty(); }
    // Why there is none, when there is none.
    const QString& reason() const { return reason_; }
    const QString& file() const { return file_; }
    std::optional<std::string> bytes() const
    {
        QFile f(file_);
        if (!f.open(QIODevice::ReadOnly))
            return std::nullopt;
        return f.readAll().toStdString();
    }

private:
    QTemporaryDir folder_;
    QString file_;
    QString reason_;
};

QString IniRegistry::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
           QStringLiteral("/registry.ini");
}

bool IniRegistry::setAside(const std::string& motivo, bool nelContenuto)
{
    const std::string file = LocalName(path_);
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
    givenUp_ = true;
    return false;
}

bool IniRegistry::noWorkingCopy(const WorkingCopy& copia)
{
    if (!noWorkingCopySaid_)
        qWarning("The settings file %s cannot be used: no working copy of it could be made in the temporary "
                 "folder %s (%s); the defaults are used",
                 LocalName(path_).c_str(), LocalName(QDir::tempPath()).c_str(),
                 copia.reason().toLocal8Bit().constData());
    noWorkingCopySaid_ = true;
    return false;
}

bool IniRegistry::readWorkingCopy(std::unique_ptr<WorkingCopy>& copia)
{
    copia.reset();
    if (givenUp_)
        return false;
    // A file set aside leaves the defaults: an empty working copy.
    const auto setAsideOrGiveUp = [&](const std::string& motivo, bool nelContenuto) {
        if (!setAside(motivo, nelContenuto))
            return false;
        copia = std::make_unique<WorkingCopy>(std::string());
        return true;
    };
    const std::string file = LocalName(path_);
    std::string byte;
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) {
        if (errno != ENOENT)
            return setAsideOrGiveUp(MotivoDiSistema(errno).Testo(LogTable()), false);
        // No file yet (or a link to none): the defaults.
    } else {
        Motivo motivo;
        if (!LeggiFileIntero(file, MaxFileSize, byte, motivo))
            // Only a file whose bytes are at fault is set aside.
            return setAsideOrGiveUp(motivo.Testo(LogTable()),
                                    S_ISREG(st.st_mode) && std::size_t(st.st_size) > MaxFileSize);
        // The rules of every text file of the program (no binary bytes, no
        // endless line), then the INI format's own.
        std::string testo;
        ErroreFile errore;
        if (!TestoDelFile(byte, testo, errore))
            return setAsideOrGiveUp(errore.Testo(LogTable()), true);
        byte = std::move(testo);
    }
    copia = std::make_unique<WorkingCopy>(byte);
    if (!byte.empty() && copia->valid() &&
        QSettings(copia->file(), QSettings::IniFormat).status() == QSettings::FormatError) {
        return setAsideOrGiveUp("it is not in the INI format", true);
    }
    return true;
}

void IniRegistry::setDefaultValue(const std::string& key, const std::string& value)
{
    if (givenUp_)
        return;
    // The folder first: the lock file goes there.
    const QFileInfo info(path_);
    if (!info.isSymLink())
        QDir().mkpath(info.absolutePath());
    // Read, changed and written while no other copy of the program changes it.
    const SettingsLock lock(path_);
    std::unique_ptr<WorkingCopy> copia;
    if (!readWorkingCopy(copia) || (!copia->valid() && noWorkingCopy(*copia)))
        return;
    {
        QSettings ini(copia->file(), QSettings::IniFormat);
        const QString chiave = IniKey(key, "");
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
    const std::optional<std::string> nuovo = copia->bytes();
    if (!nuovo)
        return;
    Motivo errore;
    if (!ScriviFileSicuro(LocalName(path_), *nuovo, errore))
        qWarning("The settings file %s could not be written: %s", LocalName(path_).c_str(),
                 errore.Testo(LogTable()).c_str());
}

std::optional<std::string> IniRegistry::queryValue(const std::string& key, const std::string& name)
{
    std::unique_ptr<WorkingCopy> copia;
    if (!readWorkingCopy(copia) || (!copia->valid() && noWorkingCopy(*copia)))
        return std::nullopt;
    const QSettings ini(copia->file(), QSettings::IniFormat);
    if (ini.status() != QSettings::NoError)
        return std::nullopt;
    const QVariant v = ini.value(IniKey(key, name));
    if (!v.isValid())
        return std::nullopt;
    // A value written by hand with a comma and no quotes reads as a list.
    if (v.typeId() == QMetaType::QStringList)
        return v.toStringList().join(QStringLiteral(", ")).toStdString();
    return v.toString().toStdString();
}

}  // namespace bw
