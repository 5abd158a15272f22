#pragma once
// What one folder of windows asks of another that stands beside it and may
// not include it: the alignment chart asks the design sheet to re-design the
// vented box, the sheet and the graphs ask for their printouts, the box
// graph asks the filter tool to show itself or to follow a Sum or a Delete.
// Each is a member the caller names in code; the folder that provides it
// fills it in once at start-up (`RegistraFoglio`, `RegistraStrumenti`,
// `RegistraStampe`). Running one that nobody provided does nothing but warn,
// so a test that reaches a missing wiring fails.

#include <functional>

namespace bw {

// One thing a window asks of another, with what it is called in a warning.
class Link {
public:
    explicit Link(const char* description) : description_(description) {}
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;

    // Provides what runs; providing again replaces it.
    void provide(std::function<void()> action) { action_ = std::move(action); }
    bool provided() const { return static_cast<bool>(action_); }
    // Runs it at once, nested; warns when nothing provides it.
    void operator()() const;

private:
    const char* description_;
    std::function<void()> action_;
};

struct Links {
    // The design sheet, for the alignment chart: its box page in view (the
    // box tab selected when another page is shown), before the chart writes
    // its row; then the vented box re-designed from the volume, Fb and -3 dB
    // frequency the chart has just written on the sheet (touching the sheet
    // loads it).
    Link MostraCassa{"the design sheet's box page for the alignment chart"};
    Link CalcFbVbAlfa{"the design sheet's re-design after the alignment chart"};

    // The printouts: the project sheet (the sheet's File > Print Project),
    // the box-response and impedance graphs (their windows' File > Print).
    Link StampaProgetto{"the project sheet printout"};
    Link StampaGraficoCassa{"the box-response graph printout"};
    Link StampaGraficoImpedenza{"the impedance graph printout"};

    // The filter tool, for the box graph:
    // - Insert Filters: shows the tool, modeless, and gives it the focus.
    Link MostraFiltri{"the filter tool's Show"};
    // - After a Sum, while the tool is open: gives it the focus.
    Link FiltriDopoSomma{"the filter tool after a Sum"};
    // - After Delete, while the tool is open: its View and Cancel buttons
    //   enabled, its Delete button and its Synthesis menu disabled, the
    //   focus given to it, its inputs unlocked.
    Link FiltriDopoCancella{"the filter tool after a Delete"};
};

}  // namespace bw
