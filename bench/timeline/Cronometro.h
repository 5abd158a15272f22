#pragma once
// Runs each action of the table N times on the running program, from its
// own event loop: the steps that prepare a run and the run itself are
// delivered one by one by the loop, with a pause between them in which the
// program paints and tidies up (windows closed are deleted) as it would
// between two clicks of a builder.
#include <QObject>
#include <QTimer>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "bench/timeline/Azioni.h"
#include "bench/timeline/Sonda.h"

namespace bw::timeline {

// The figures of one action, in the order of its runs, failed runs left
// out; `primo` is the first run's (-1 when it failed), which alone pays for
// what the program does only once (fonts, pictures, icons found and kept).
struct Risultato {
    std::string nome;
    std::vector<double> ms;
    double primo = -1;
    int falliti = 0;
    std::string primoErrore;
};

class Cronometro : public QObject {
public:
    // `avanzamento` hears of each run as it ends: its action's figures so
    // far and a line about the run (its figure, the pages of memory the
    // process took from the system meanwhile and the paint that ended it,
    // or why it failed).
    using Avanzamento = std::function<void(const Risultato&, const std::string&)>;
    Cronometro(ProgrammaReale& prog, std::vector<Azione> azioni, int ripetizioni, int pausaMs,
               Avanzamento avanzamento);
    // Runs everything, then calls `fine`.
    void Avvia(std::function<void()> fine);
    const std::vector<Risultato>& Risultati() const { return risultati_; }

private:
    void Prossimo();
    void Continua();
    void Misura(std::size_t i);
    // The run ends once both its call has returned and its figure is in.
    void ProvaConcludere();
    void Concludi(std::size_t i, double ms);
    void Fallito(std::size_t i, const std::string& errore);

    ProgrammaReale& prog_;
    std::vector<Azione> azioni_;
    std::vector<Risultato> risultati_;
    Sonda sonda_;
    std::deque<std::function<void()>> passi_;
    Avanzamento avanzamento_;
    std::function<void()> fine_;
    QTimer guardia_;
    int pausaMs_;
    // The current run: the signal's call has returned, the figure is in.
    std::size_t corrente_ = 0;
    bool ritornato_ = false, misurata_ = false, concluso_ = false, saltaRun_ = false;
    double ms_ = 0;
    // The process's page faults when the run's signal was emitted.
    long faultInizio_ = 0;
    // The processor time of the process (all its threads) at the start and
    // at the end of the figure: what the action cost apart from waiting for
    // a processor on a busy machine.
    double cpuInizio_ = 0, cpuFine_ = 0;
};

}  // namespace bw::timeline
