/*
 * Times the program's start by running it repeatedly as a child process and subtracting the start
 * instant from the clock reading found in its output. One process description serves every run. A
 * failed run is counted and the series goes on, so there can be fewer times than repetitions.
 */
#include "bench/timeline/Avvio.h"

#include <cstdlib>
#include <unistd.h>

#include "bench/timeline/Processo.h"

namespace bw::timeline {

namespace {

// A start-up that has shown nothing after this long is given up.
constexpr int AttesaMassimaMs = 30000;

// One start: the milliseconds to the frame painted, or -1 with `errore`.
double UnAvvio(const Processo& p, std::string& errore)
{
    Orologio::time_point inizio;
    std::string uscita;
    if (!Esegui(p, inizio, uscita, errore))
        return -1;
    // The probe's line: "bw-sonda-avvio <nanoseconds>".
    const std::string segno = "bw-sonda-avvio ";
    const std::size_t at = uscita.find(segno);
    if (at == std::string::npos) {
        errore = "the program ended before its frame was painted (see " + p.log + ")";
        return -1;
    }
    // The digits are taken as nanoseconds from Orologio's epoch, so the child must read the same
    // clock: a reading 2500000 ns after inizio gives 2.5 ms.
    const long long ns = std::atoll(uscita.c_str() + at + segno.size());
    const auto dipinto = Orologio::time_point(std::chrono::nanoseconds(ns));
    return std::chrono::duration<double, std::milli>(dipinto - inizio).count();
}

}  // namespace

Risultato MisuraAvvio(const ImpostazioniAvvio& imp)
{
    Risultato r;
    r.nome = "start -> main frame painted";
    Processo p;
    p.argv = {imp.programma};
    const char* preload = std::getenv("LD_PRELOAD");
    // The probe goes first; a preload already in the environment is kept after it, behind a colon.
    p.ambiente = AmbienteCon({"QT_QPA_PLATFORM=" + imp.piattaforma, "XDG_CONFIG_HOME=" + imp.cartellaConfig,
                              "LD_PRELOAD=" + imp.sonda + (preload && *preload ? std::string(":") + preload : "")});
    p.log = imp.log;
    p.attesaMassimaMs = AttesaMassimaMs;
    for (int i = 0; i < imp.ripetizioni; ++i) {
        std::string errore;
        const double ms = UnAvvio(p, errore);
        if (ms >= 0) {
            // When run 0 fails, a later success joins ms but does not stand in for the first.
            if (i == 0)
                r.primo = ms;
            r.ms.push_back(ms);
        } else {
            ++r.falliti;
            if (r.primoErrore.empty())
                r.primoErrore = errore;
        }
        usleep(100 * 1000);
    }
    return r;
}

}  // namespace bw::timeline
