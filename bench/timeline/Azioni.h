#pragma once
// The actions of the timeline, each as a builder performs it on the running
// program: what puts the program where the action starts (each step followed
// by a pause in which the event loop runs, as between two clicks), the
// signal that starts it, the window whose paint shows its result, and the
// answer to a box or dialog that the action ends on.
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "bench/timeline/Sonda.h"

namespace bw::timeline {

struct ProgrammaReale;

struct Azione {
    std::string chiave;  // for --only
    std::string nome;    // as the table shows it
    // Steps to the action's start; each answers what went wrong, or "".
    std::vector<std::function<std::string()>> preparazione;
    // Emits the action's signal (a menu command triggered, a button clicked).
    std::function<void()> segnale;
    Sonda::Bersaglio bersaglio;
    Sonda::Fine fine = Sonda::Fine::Quiete;
    // Answers the box or dialog a PrimoPaint action ends on.
    std::function<void(QWidget*)> rispondi;
    // True while the action is still at work off the window's thread.
    std::function<bool()> occupato;
    bool boxReali = false;       // the boxes the action shows are the real ones
    // Boxes the action itself asks, answered unseen as the builder answers
    // them (Yes to the recommended box) when not real; any more fail the run.
    int boxRisposti = 0;
    bool dialogoReale = false;   // the desktop's Open dialog is shown
    std::optional<std::string> file;  // else what the Open dialog answers
    // After the run: what went wrong, or "".
    std::function<std::string()> verifica;
};

// The files the actions read, written into the run's folder.
struct FileTimeline {
    std::string impedenza100k, impedenza1M, impedenza29MB, risposta65536, progetto, pdf;
};

// The files in `cartella`, written there first when `scrivi`; false, with
// `errore`, when one could not be written or the project is not there.
bool FileDellaTimeline(const std::string& cartella, const std::string& progetto, bool scrivi, FileTimeline& f,
                       std::string& errore);

// The keys of the actions of the table after start-up, in its order.
const std::vector<std::string>& ChiaviAzioni();

// Those actions, in the same order.
std::vector<Azione> AzioniDellaTabella(ProgrammaReale& prog, const FileTimeline& f);

}  // namespace bw::timeline
