#pragma once
// Starting a program of the timeline's own (the built program, or the
// timeline itself for one action) and reading its standard output.
#include <string>
#include <vector>

#include "bench/timeline/Sonda.h"

namespace bw::timeline {

struct Processo {
    std::vector<std::string> argv;     // argv[0] is the executable's path
    std::vector<std::string> ambiente; // the whole environment, "NAME=value"
    std::string log;                   // its standard error (empty: this process's)
    int attesaMassimaMs = -1;          // killed after this long (-1: never)
};

// Runs it to its end and reads its whole standard output into `uscita`.
// `inizio` is read on the clock just before it is started. False, with
// `errore`, when it could not be started or was killed for taking too long.
bool Esegui(const Processo& p, Orologio::time_point& inizio, std::string& uscita, std::string& errore);

// This process's environment with `sostituite` ("NAME=value") in place of
// the variables of those names.
std::vector<std::string> AmbienteCon(const std::vector<std::string>& sostituite);

}  // namespace bw::timeline
