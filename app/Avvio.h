#pragma once
// One run of the program on the desktop: the desktop's services, the
// windows by name, the main frame's start-up, then the desktop's events
// until the last window has gone.

#include <functional>
#include <optional>
#include <string>

namespace bw {

class DialoghiFile;
class Mdithsm;
class MessageService;
class RegistryService;
struct Program;

// What a caller may put in place of the desktop's own for one run (the
// timeline of bench/ runs the program so, with its hand on the boxes and
// dialogs). Whatever is left empty is the desktop's.
struct SostitutiAvvio {
    MessageService* messaggi = nullptr;
    DialoghiFile* dialoghi = nullptr;
    RegistryService* registro = nullptr;
    std::optional<std::string> cartellaProgramma;  // else the executable's folder
    std::optional<std::string> rigaDiComando;      // else the arguments after the program's name
};

// Runs the program in the application object the caller made with the
// command line, and answers its exit code. `avviato` runs once the frame stands on the screen,
// before the first event (a test scripts a builder's path there); the
// program itself passes none.
int Esegui(const std::function<void(Program&, Mdithsm&)>& avviato = {}, const SostitutiAvvio& sostituti = {});

}  // namespace bw
