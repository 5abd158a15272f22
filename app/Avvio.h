#pragma once
// One run of the program on the desktop: the desktop's services, the
// windows by name, the main frame's start-up, then the desktop's events
// until the last window has gone.

#include <functional>

namespace bw {

class Mdithsm;
struct Program;

// Runs the program in the application object the caller made with the
// command line, and answers its exit code. `avviato` runs once the frame stands on the screen,
// before the first event (a test scripts a builder's path there); the
// program itself passes none.
int Esegui(const std::function<void(Program&, Mdithsm&)>& avviato = {});

}  // namespace bw
