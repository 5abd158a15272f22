#pragma once
// Everything one run of the program shares: the design, the string table,
// the desktop services and the windows. main() builds one with the real
// services; each test builds a fresh one with doubles.

#include <string>

#include "model/state/DesignState.h"
#include "model/state/Messaggi.h"
#include "model/state/Finestre.h"
#include "platform/Clipboard.h"
#include "platform/Links.h"
#include "platform/RegistryWindows.h"
#include "platform/Form.h"
#include "platform/Runtime.h"
#include "platform/Services.h"
#include "platform/Print.h"
#include "platform/StringTables.h"

namespace bw {

struct Program {
    Program(MessageService& msg, DialoghiFile& dialoghi, Language language, ScreenService& screen,
            RegistryService& registry, HelpService& help, Clock& clock, ProcessStarter& processes,
            PrintService& printer, std::string programFolder, std::string commandLine)
        : boxes_(msg, windows), trackedDialogs_(dialoghi, windows), help_(help, boxes_, str), msg(boxes_),
          dialoghi(trackedDialogs_), language(language), str(LoadTable(language)), qtTranslations(language),
          screen(screen), registry(registry), help(help_), clock(clock), processes(processes), printer(printer),
          programFolder(std::move(programFolder)), commandLine(std::move(commandLine)), finestre(windows)
    {
        finestre.setDialogs(&this->dialoghi);
    }

    // What the model's procedures work on in this run.
    Modello modello() { return Modello{stato, msg, str, finestre}; }

private:
    // The boxes and dialogs are marked open in the runtime while they are up.
    // Declared before the references below that are bound to them; they
    // only keep a reference to `windows` and use it once a box opens.
    BoxTrackingMessages boxes_;
    BoxTrackingDialogs trackedDialogs_;
    // The help viewer given, with the message when it shows nothing; it
    // reads the string table below only once a window asks for help.
    HelpWithNotice help_;
    DesktopClipboard desktopClipboard_;

public:
    DesignState stato;
    // The message boxes: the service given, marked open in the runtime while
    // each box is up (see Runtime.h).
    MessageService& msg;
    // The Open and Save As dialogs, marked open in the runtime like the boxes.
    DialoghiFile& dialoghi;
    // The language of the user interface: its string table and the pictures
    // whose labels are in that language.
    Language language;
    StringTable str;
    QtTranslations qtTranslations;  // Qt's own texts in the same language
    ScreenService& screen;
    RegistryService& registry;
    // Every window's Help: the viewer given, and a message when it could
    // not show the help file.
    HelpService& help;
    Clock& clock;
    ProcessStarter& processes;  // starts other programs (the system information tool)
    PrintService& printer;    // the printer dialog and the printed documents
    std::string programFolder;  // the executable's folder, unless a test points elsewhere
    std::string commandLine;    // the whole command line: a project path, or empty
    RegistryWindows finestre;  // the windows by name, for the model
    Links links;  // what one window folder asks of another
    // The clipboard: the desktop's, unless a test puts its own in place.
    Clipboard* clipboard = &desktopClipboard_;

    WindowRegistry windows;     // declared last: its windows go first
};

}  // namespace bw
