#pragma once
// Small services of the desktop that the windows use, each behind an
// interface so that tests can put a double in its place.

#include <QDate>
#include <QString>
#include <map>
#include <string>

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

// Where the file-type registration is written. A key is a path with "\"
// between its parts (for example "HKEY_CLASSES_ROOT\.pro"); only default
// values are written. Failures are not reported: the registration ignores them.
class RegistryService {
public:
    virtual ~RegistryService() = default;
    virtual void setDefaultValue(const std::string& key, const std::string& value) = 0;
};

// The registry stand-in on Linux: an INI file, one group per key.
class IniRegistry : public RegistryService {
public:
    explicit IniRegistry(QString path) : path_(std::move(path)) {}
    // registry.ini in the user's configuration folder.
    static QString defaultPath();
    void setDefaultValue(const std::string& key, const std::string& value) override;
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

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDate today() const = 0;
};

class SystemClock : public Clock {
public:
    QDate today() const override { return QDate::currentDate(); }
};

// Joins the program folder and a tail written with "\" separators, as the
// string table gives folder names ("\Project", "\guida.hlp").
std::string PercorsoNelProgramma(const std::string& folder, const std::string& tail);

}  // namespace bw
