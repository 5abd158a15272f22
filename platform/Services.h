#pragma once
// Small services of the desktop that the windows use, each behind an
// interface so that tests can put a double in its place.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <map>
#include <optional>
#include <string>

#include "model/Finestre.h"

namespace bw {

// Width of the screen's work area in twips (15 twips per pixel).
class ScreenService {
public:
    virtual ~ScreenService() = default;
    virtual double workAreaWidthTwips() const = 0;
};

class QtScreenService : public ScreenService {
public:
    double workAreaWidthTwips() const override;
};

// Where the file-type registration is written and where the About box looks
// for the system information tool. A key is a path with "\" between its
// parts (for example "HKEY_CLASSES_ROOT\.pro"); only default values are
// written. Failures are not reported: the registration ignores them, and a
// value that cannot be read is simply not there.
class RegistryService {
public:
    virtual ~RegistryService() = default;
    virtual void setDefaultValue(const std::string& key, const std::string& value) = 0;
    // A value of a key as it is stored (a string value may still carry its
    // terminating zero); the name "" is the key's default value. Nothing
    // when the key or the value is missing or cannot be read.
    virtual std::optional<std::string> queryValue(const std::string& key, const std::string& name) = 0;
};

// The registry stand-in on Linux: an INI file, one group per key, the
// default value under the name "Default". Names are matched exactly (case
// counts).
class IniRegistry : public RegistryService {
public:
    explicit IniRegistry(QString path) : path_(std::move(path)) {}
    // registry.ini in the user's configuration folder.
    static QString defaultPath();
    void setDefaultValue(const std::string& key, const std::string& value) override;
    std::optional<std::string> queryValue(const std::string& key, const std::string& name) override;
    const QString& path() const { return path_; }

private:
    QString path_;
};

// Shows the help file; on Linux the desktop's handler for that file opens it.
class HelpService {
public:
    virtual ~HelpService() = default;
    virtual void showHelpFile(const std::string& path) = 0;
};

class DesktopHelpService : public HelpService {
public:
    void showHelpFile(const std::string& path) override;
};

// Starts another program by itself, in a window of its own, without waiting
// for it. False when it could not be started (no such file, not a program).
class ProcessStarter {
public:
    virtual ~ProcessStarter() = default;
    virtual bool startDetached(const std::string& program) = 0;
};

class DesktopProcessStarter : public ProcessStarter {
public:
    bool startDetached(const std::string& program) override;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDate today() const = 0;
    // The local date and time now.
    virtual QDateTime now() const = 0;
};

class SystemClock : public Clock {
public:
    QDate today() const override { return QDate::currentDate(); }
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

// The desktop's Open and Save As dialogs. A folder tail starts from the
// program's folder; a folder that does not exist is not created (the dialog
// then opens where the desktop chooses).
class QtFileDialogs : public DialoghiFile {
public:
    explicit QtFileDialogs(std::string programFolder) : folder_(std::move(programFolder)) {}
    std::optional<std::string> Apri(const DialogoFile& d) override;
    std::optional<std::string> Salva(const DialogoFile& d) override;

private:
    std::optional<std::string> mostra(const DialogoFile& d, bool salva);
    std::string folder_;
};

// The name filters of a dialog's filter text: "Project (*.pro)|*.pro|Text|*.txt"
// gives "Project (*.pro)" and "Text (*.txt)".
QStringList FiltriDialogo(const std::string& filtro);

// Joins the program folder and a tail written with "\" separators, as the
// string table gives folder names ("\Project", "\guida.hlp").
std::string PercorsoNelProgramma(const std::string& folder, const std::string& tail);

}  // namespace bw
