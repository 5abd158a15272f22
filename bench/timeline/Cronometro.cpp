/*
 * Runs each action several times on the live windows and records how long its result takes to
 * appear. The constructor flattens all runs into one queue of steps, and a timer starts each step,
 * which must lead back to Continua or the queue stops. A measured run ends when two things have
 * happened in either order: the action's call has returned, and the probe or the guard timer has
 * reported. ProvaConcludere joins the two, and Concludi checks the run, stores it and moves on.
 */
#include "bench/timeline/Cronometro.h"

#include <QApplication>
#include <QDialog>
#include <QWidget>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>

#include "bench/timeline/Programma.h"

namespace bw::timeline {

namespace {

// A run that has not ended after this long is given up (its box closed).
constexpr int GuardiaMs = 30000;

// The page faults of this process so far: each is a page of memory first
// touched (taken from the system, or a file's page mapped).
long PageFault()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return r.ru_minflt + r.ru_majflt;
}

// The processor time of this process so far, all its threads, in ms.
double TempoProcessore()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

}  // namespace

Cronometro::Cronometro(ProgrammaReale& prog, std::vector<Azione> azioni, int ripetizioni, int pausaMs,
                       Avanzamento avanzamento)
    : prog_(prog), azioni_(std::move(azioni)), avanzamento_(std::move(avanzamento)), pausaMs_(pausaMs)
{
    guardia_.setSingleShot(true);
    guardia_.setInterval(GuardiaMs);
    // The run cannot conclude while the action's call is held by a modal box, so the boxes are
    // closed first; if the call is still unwinding, ProvaConcludere does nothing here and Misura
    // concludes once it returns.
    connect(&guardia_, &QTimer::timeout, this, [this] {
        sonda_.abbandona();
        // A box or dialog left open would hold the action's call for ever
        // (rejected: a box without an escape button ignores its closing).
        for (int i = 0; i < 8; ++i) {
            QWidget* modale = QApplication::activeModalWidget();
            if (auto* d = qobject_cast<QDialog*>(modale))
                d->reject();
            else if (modale)
                modale->close();
            else
                break;
        }
        misurata_ = true;
        ms_ = -1;
        ProvaConcludere();
    });
    for (std::size_t i = 0; i < azioni_.size(); ++i) {
        risultati_.push_back({azioni_[i].nome, {}, -1, 0, {}});
        for (int r = 0; r < ripetizioni; ++r) {
            passi_.push_back([this] { saltaRun_ = false; Continua(); });
            // The closure keeps a reference into azioni_, which therefore must not be altered
            // while steps are queued. Two preparations and three repetitions queue 3 * (1 + 2 + 1)
            // = 12 steps.
            for (const auto& passo : azioni_[i].preparazione)
                passi_.push_back([this, i, &passo] {
                    // After one failed preparation the run's other steps pass straight through, so
                    // the run counts as a single failure.
                    if (!saltaRun_) {
                        const std::string errore = passo();
                        if (!errore.empty()) {
                            Fallito(i, "preparing: " + errore);
                            if (avanzamento_)
                                avanzamento_(risultati_[i], "failed preparing: " + errore);
                            saltaRun_ = true;
                        }
                    }
                    Continua();
                });
            passi_.push_back([this, i] {
                if (saltaRun_)
                    Continua();
                else
                    Misura(i);
            });
        }
    }
}

void Cronometro::Avvia(std::function<void()> fine)
{
    fine_ = std::move(fine);
    Continua();
}

void Cronometro::Continua()
{
    QTimer::singleShot(pausaMs_, this, [this] { Prossimo(); });
}

void Cronometro::Prossimo()
{
    if (passi_.empty()) {
        if (fine_)
            fine_();
        return;
    }
    // Moved to a local so that the closure outlives its removal from the queue while it runs.
    const std::function<void()> passo = std::move(passi_.front());
    passi_.pop_front();
    passo();
}

void Cronometro::Misura(std::size_t i)
{
    const Azione& a = azioni_[i];
    corrente_ = i;
    // Cleared before the signal, since the probe's callback or the guard can fire inside the
    // action's call when that runs an event loop of its own.
    ritornato_ = misurata_ = concluso_ = false;
    prog_.messaggi.inattesi.clear();
    prog_.messaggi.misurando = true;
    prog_.messaggi.reali = a.boxReali;
    prog_.dialoghi.reali = a.dialogoReale;
    prog_.dialoghi.prossimo = a.file;
    guardia_.start();
    sonda_.attendiMentre(a.occupato);
    faultInizio_ = PageFault();
    // The end starts equal to the beginning, so a run given up before the probe reports shows 0.0
    // ms of processor.
    cpuInizio_ = cpuFine_ = TempoProcessore();
    // Armed ahead of the signal, or a paint made during the call would be missed.
    sonda_.inizia(a.bersaglio, a.fine, a.rispondi, [this](double ms) {
        cpuFine_ = TempoProcessore();
        misurata_ = true;
        ms_ = ms;
        ProvaConcludere();
    });
    a.segnale();
    ritornato_ = true;
    sonda_.gestoreRitornato();
    ProvaConcludere();
}

void Cronometro::ProvaConcludere()
{
    // If the probe reports from within gestoreRitornato, the run concludes there and Misura's own
    // call that follows stops at concluso_.
    if (!ritornato_ || !misurata_ || concluso_)
        return;
    concluso_ = true;
    Concludi(corrente_, ms_);
}

void Cronometro::Concludi(std::size_t i, double ms)
{
    // Read first, so that the checks and the report below add no faults to the figure.
    const long fault = PageFault() - faultInizio_;
    guardia_.stop();
    prog_.messaggi.misurando = prog_.messaggi.reali = false;
    prog_.dialoghi.reali = false;
    prog_.dialoghi.prossimo.reset();
    const Azione& a = azioni_[i];
    std::string errore;
    // The first failing check names the error, and verifica is reached just when the time and the
    // box count are right. With boxRisposti at 1, one box passes, none is an error, and a second
    // is reported from index 1.
    if (ms < 0)
        errore = "the run did not end within " + std::to_string(GuardiaMs / 1000) +
                 " s (no paint of its result, or a box left open)";
    else if (prog_.messaggi.inattesi.size() > static_cast<std::size_t>(a.boxRisposti))
        errore = "a box came: " + prog_.messaggi.inattesi[static_cast<std::size_t>(a.boxRisposti)];
    else if (prog_.messaggi.inattesi.size() < static_cast<std::size_t>(a.boxRisposti))
        errore = "the box it answers did not come";
    else if (a.verifica)
        errore = a.verifica();
    Risultato& r = risultati_[i];
    // Failed preparations count too, so primo is set by the action's very first run or not at all.
    const bool primo = r.ms.empty() && r.falliti == 0;
    if (errore.empty()) {
        r.ms.push_back(ms);
        if (primo)
            r.primo = ms;
    } else {
        Fallito(i, errore);
    }
    if (avanzamento_) {
        char cifra[96];
        std::snprintf(cifra, sizeof cifra, "%.1f ms, %.1f ms of processor, %ld page faults", ms,
                      cpuFine_ - cpuInizio_, fault);
        avanzamento_(r, errore.empty() ? cifra + std::string(", last paint: ") + sonda_.UltimoPaint()
                                       : "failed: " + errore);
    }
    Continua();
}

void Cronometro::Fallito(std::size_t i, const std::string& errore)
{
    ++risultati_[i].falliti;
    if (risultati_[i].primoErrore.empty())
        risultati_[i].primoErrore = errore;
}

}  // namespace bw::timeline
