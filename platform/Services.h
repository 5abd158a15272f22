#pragma once
// Small services of the desktop that the windows use, each behind an
// interface so that tests can put a double in its place.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/state/Finestre.h"
#include "model/state/Messaggi.h"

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
//
// The file is read as every file of the program is (model/files/FileTesto.h):
// a regular file only, opened without waiting, at most
// MaxFileSize bytes, and written through the safe write (a
// symbolic link writes the file it leads to). A regular file too large or
// not in the INI format is set aside as "<name>.bad" and the defaults are
// used; anything else that cannot be read (a named pipe, a device, a folder,
// a file the user may not read, a link to any of these) is left where it
// is, neither read nor written again by this registry. Either is said in
// the log (a Qt warning naming the file and the reason), and so is a
// temporary folder where no working copy of the file can be made (once).
// Each change is read, made and written under a lock that other copies of
// the program wait for (a lock file "<name>.lock" beside the file, as Qt's
// own settings writer takes), so that two programs changing it at once keep
// both changes.
class IniRegistry : public RegistryService {
public:
    explicit IniRegistry(QString path) : path_(std::move(path)) {}
    // registry.ini in the user's configuration folder.
    static QString defaultPath();
    void setDefaultValue(const std::string& key, const std::string& value) override;
    std::optional<std::string> queryValue(const std::string& key, const std::string& name) override;
    const QString& path() const { return path_; }

    // The largest file read: the few keys the program writes take a few
    // hundred bytes.
    static constexpr std::size_t MaxFileSize = 1 << 20;

private:
    class WorkingCopy;
    // The file's bytes ("" for no file yet), checked as every file of the
    // program is and as an INI file, in a working copy Qt reads and writes;
    // false when the file is not used.
    bool readWorkingCopy(std::unique_ptr<WorkingCopy>& copy);
    // Sets the file aside when its bytes are at fault and it is a regular
    // file (true); otherwise leaves it and gives it up for this registry's
    // life (false). Logged either way.
    bool setAside(const std::string& reason, bool inItsBytes);
    // Says in the log, once, that no working copy could be made; false.
    bool noWorkingCopy(const WorkingCopy& copy);

    QString path_;
    bool givenUp_ = false;
    bool noWorkingCopySaid_ = false;
};

// Shows the help file the program names ("guida.hlp" in its folder).
class HelpService {
public:
    // What became of a request: the help shown; no file there to show
    // (`file`: the files looked for, in order); or a file there that the
    // desktop could not open (`file`: that one).
    struct Outcome {
        enum Kind { Shown, Missing, NotOpened } kind = Shown;
        std::vector<std::string> file;
    };
    virtual ~HelpService() = default;
    virtual Outcome showHelpFile(const std::string& path) = 0;
};

// The help viewer of a Linux desktop. The old help format of "guida.hlp"
// has no viewer here: the help is a file of the same name in a format the
// desktop shows (ShowableHelpFiles), opened by the desktop's own program
// for it (a browser, a PDF reader).
class DesktopHelpService : public HelpService {
public:
    // `apri` opens a file with the desktop's program for it and answers
    // whether one took it; by default the desktop's (xdg-open).
    explicit DesktopHelpService(std::function<bool(const std::string&)> apri = {});
    Outcome showHelpFile(const std::string& path) override;

private:
    std::function<bool(const std::string&)> open_;
};

// The files that stand for a help file on this desktop, in the order they
// are looked for, in its folder: "/opt/bw/guida.hlp" gives
// "/opt/bw/guida.html", then "/opt/bw/guida.pdf".
std::vector<std::string> ShowableHelpFiles(const std::string& path);

// The program's help: the viewer given, and, when it could not show the
// help, a message that says which files were looked for and where, or which
// one could not be opened (texts 601 and 602, title 603). Never silence.
class HelpWithNotice : public HelpService {
public:
    HelpWithNotice(HelpService& viewer, MessageService& msg, const StringTable& str)
        : viewer_(viewer), msg_(msg), str_(str)
    {
    }
    Outcome showHelpFile(const std::string& path) override;

private:
    HelpService& viewer_;
    MessageService& msg_;
    const StringTable& str_;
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

// The folder of the program's name in the builder's own documents folder
// (the desktop's documents location, "~/Documents/Basswright" on most
// systems), where the program keeps projects, traces, responses and
// impedance curves. Empty when the desktop names no documents folder.
std::string DocumentsFolder();

// The folder a dialog of the program's own kind of files starts in, for
// the folder tail of its string table ("\Project", "\Progetti",
// "\Response", ...): that folder beside the program where it exists (an
// installation that ships it), else the folder of that name in `documents`,
// created there when first needed (the program's folder itself is a build
// tree, which a clean rebuild deletes, or an installation nobody may write
// into). No tail is `documents` itself, made the same way. When it cannot
// be made (a home the user may not write): `documents` if it stands, else
// the desktop's documents folder that holds it, else the home folder;
// never the program's folder.
std::string StartFolder(const std::string& programFolder, const std::string& documents, const std::string& tail);

// The desktop's Open and Save As dialogs. A dialog with no file to start
// from starts in its StartFolder; one naming the last file, or its folder,
// starts there.
class QtFileDialogs : public DialoghiFile {
public:
    explicit QtFileDialogs(std::string programFolder, std::string documents = DocumentsFolder())
        : folder_(std::move(programFolder)), documents_(std::move(documents))
    {
    }
    std::optional<std::string> Apri(const DialogoFile& d) override;
    std::optional<std::string> Salva(const DialogoFile& d) override;

private:
    std::optional<std::string> showDialog(const DialogoFile& d, bool salva);
    std::string folder_;
    std::string documents_;
};

// Makes ready, while the program waits for the builder, what the first file
// dialog of a run would otherwise pay for: the file type database, the
// pictures of the files and folders it lists, the style, fonts and glyphs of
// its views. Nothing is shown, nothing is kept but Qt's own caches, and no
// dialog is built (a dialog writes what it remembers when it goes). Queued
// on the event loop in short steps, as PrepareMessageBoxesAhead.
void PrepareFileDialogsAhead();

// The name filters of a dialog's filter text: "Project (*.pro)|*.pro|Text|*.txt"
// gives "Project (*.pro)" and "Text (*.txt)".
QStringList DialogFilters(const std::string& filtro);

// Joins the program folder and a tail written with "\" separators, as the
// string table gives folder names ("\Project", "\guida.hlp").
std::string PathInProgram(const std::string& folder, const std::string& tail);

}  // namespace bw
