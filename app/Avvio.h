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
struct ApritoriGrafici;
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
// command line, and answers its exit code. A write beyond the file-size limit
// fails with its reason instead of ending the program. Once the frame stands on the
// screen, the copies of projects kept by saves cut short are named
// (Mdithsm::NominaCopieConservate). `avviato` runs once the frame stands on the screen,
// before the first event (a test scripts a builder's path there); the
// program itself passes none.
// Call once the application object is made. The working memory's rule
// comes before that object, first thing in main (KeepWorkingMemory: it
// holds only for threads started after it); Esegui only has the first
// store taken, once the frame has painted (PreparaInAttesa).
int Esegui(const std::function<void(Program&, Mdithsm&)>& avviato = {}, const SostitutiAvvio& sostituti = {});

// What the program makes ready once the frame's first paint is done, for
// the first use of each command to be as quick as the next: the working
// memory's first store, the busy pointer of a long work, the design sheet
// and the box-response window built ahead (`apritori`: what the graph
// windows' registration returned), the message boxes' pictures and the
// file dialog's types and pictures. Nothing of it shows or keeps the
// program alive.
void PreparaInAttesa(Program& program, ApritoriGrafici& apritori);

}  // namespace bw
