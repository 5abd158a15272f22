#pragma once
// Start-up, timed on the real program in processes of its own: from the
// moment the program is started (posix_spawn of build/basswright) to the end
// of the main frame's first paint. The program itself is not changed: the
// probe library (SondaAvvio.cpp) is preloaded into it, watches for that
// paint and writes the monotonic clock's reading to its standard output,
// then ends the process.
#include <string>

#include "bench/timeline/Cronometro.h"

namespace bw::timeline {

struct ImpostazioniAvvio {
    std::string programma;     // the executable
    std::string sonda;         // the probe library
    std::string piattaforma;   // QT_QPA_PLATFORM for the program
    std::string cartellaConfig;  // XDG_CONFIG_HOME: its registry file
    std::string log;           // where its standard error goes
    int ripetizioni = 15;
};

Risultato MisuraAvvio(const ImpostazioniAvvio& imp);

}  // namespace bw::timeline
