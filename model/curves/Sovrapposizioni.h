#pragma once
// The red and blue overlays of the box-response, SPL and phase graphs: two
// snapshots of the window's curve, kept to compare a design with the next
// one. The three windows follow one set of rules, written here once over a
// table of each window's curve, flags, controls and redraw.
//
// Each overlay (one colour of one window) is in one of three states:
//   Empty   not stored, not shown; its check box hidden;
//   Shown   stored and shown; check box visible and ticked; drawn on the graph;
//   Hidden  stored, not shown; check box visible and unticked.
// Its save menu is enabled exactly while the overlay holds a curve to save
// (Shown or Hidden with points): an overlay that becomes empty disables it,
// and a save asked of an empty overlay is refused before any dialog opens.
//
// Storing ("1" for red, "2" for blue) copies the window's curve into the
// overlay: Empty or Hidden become Shown, the copy drawn over the graph; a
// Shown overlay stored again is replaced through a full redraw, which also
// drops the sum on the windows that have one (its Sum and Delete disabled,
// the measured-response import enabled again, SommaX and SommaY discarded).
// Ticking draws the overlay over the graph; unticking redraws the graph
// without it. On the box graph no overlay takes the measured response or
// the filter off: its redraw keeps them (and the sums on view, but for the
// sum a store drops). A trace file is drawn once over the graph in its own
// colour and not kept.
//
// Whatever is drawn over a graph already on the screen (an overlay ticked, a
// trace) takes the height the graph was drawn with: the picture's own scale
// height (the phase graph's fixed 180 on its scale of 360), so it lies on
// that graph even when the design's height has changed since.

#include <cstdint>

#include "model/state/DesignState.h"
#include "model/state/Finestre.h"

namespace bw {

enum class Sovrapposizione { Rossa, Blu };

// One colour of one window: its arrays and flags in the design state, its
// colour and its controls.
struct ColoreSovrapposizione {
    Curva CurveGrafici::*X;
    Curva CurveGrafici::*Y;
    bool CurveGrafici::*presente;  // stored
    bool CurveGrafici::*mostra;    // shown
    std::uint32_t colore;         // 0x00BBGGRR
    const char* pulsante;         // stores it: "cmdset1", "cmdset2"
    const char* casella;          // shows or hides it: "chkonoff1", "chkonoff2"
    const char* menuSalva;        // saves it as a trace file
};

// One window of the family.
struct FamigliaSovrapposizioni {
    const char* finestra;
    const char* picture;
    Curva CurveGrafici::*X;  // the window's curve, the one stored
    Curva CurveGrafici::*Y;
    int altezzaFissa;             // the graph's height when fixed (phase: 180); 0: the picture's
    void (*ridisegna)(Modello&);  // grid, curve in black, shown overlays
    ColoreSovrapposizione rossa, blu;
    const char* menuTracciato;    // imports a trace file
    int tipoTracciato;            // the string id naming the trace files in the dialog; 0: "Tracciato"
    // The sum the window draws, dropped when a shown overlay is stored
    // again: its Sum and Delete buttons and its measured-response import.
    // Null on a window without a sum.
    const char* somma;
    const char* cancella;
    const char* importaRisposta;

    const ColoreSovrapposizione& di(Sovrapposizione c) const { return c == Sovrapposizione::Rossa ? rossa : blu; }
};

// The three members.
const FamigliaSovrapposizioni& SovrapposizioniCassa();
const FamigliaSovrapposizioni& SovrapposizioniSpl();
const FamigliaSovrapposizioni& SovrapposizioniFase();

enum class StatoSovrapposizione { Vuota, Mostrata, Nascosta };
StatoSovrapposizione Stato(const CurveGrafici& s, const ColoreSovrapposizione& c);

// Whether the overlay holds a curve a trace file can carry (at least one
// point line: a curve of two points or more with its spare element).
bool TieneCurva(const CurveGrafici& s, const ColoreSovrapposizione& c);

// The height anything drawn over the window's picture takes: the fixed one,
// or the picture's scale height.
int AltezzaSovrapposta(const FamigliaSovrapposizioni& f, const Immagine& pic);

// The handlers' rules, each on the window named in `f` (the procedures
// reach its controls by name; a tick changed here runs the box's own Click,
// which calls SpuntaSovrapposizione).
// "1" / "2": stores the window's curve.
void MemorizzaSovrapposizione(Modello& m, const FamigliaSovrapposizioni& f, Sovrapposizione c);
// The check box's Click: reads the tick and shows or hides the overlay.
void SpuntaSovrapposizione(Modello& m, const FamigliaSovrapposizioni& f, Sovrapposizione c);
// Save Red / Blue Overlay: the trace file through the window's Save dialog;
// true when written.
bool SalvaSovrapposizione(Modello& m, const FamigliaSovrapposizioni& f, Sovrapposizione c);
// The trace import: asks for a file, reads it whole and draws it over the
// graph. A cancelled dialog does nothing; a file that cannot be read, or
// that the trace reader refuses, gives message 135 with the reason and
// draws nothing.
void ImportaTracciato(Modello& m, const FamigliaSovrapposizioni& f);
// The Open dialog of a trace import: trace files named by the string id
// `tipoTracciato` (0: "Tracciato"), the program's trace folder.
DialogoFile DialogoTracciato(const StringTable& str, int tipoTracciato);

// Both overlays of the window to Empty: flags cleared and the copies
// discarded; on a loaded window the check boxes hidden and unticked and the
// save menus disabled. The box graph's Delete, the design sheet's Load and
// Reset and the filter tool's clear call it for the box overlays.
void SvuotaSovrapposizioni(Modello& m, const FamigliaSovrapposizioni& f);
// A window loading with overlays stored before it was last closed (the box
// graph's): each stored overlay's check box visible, ticked when the overlay
// is shown (its Click draws it), its save menu as the rule above says.
void RipristinaSovrapposizioni(Modello& m, const FamigliaSovrapposizioni& f);
// Drops the window's sum: Sum and Delete disabled, the measured-response
// import enabled (on a loaded window), SommaX and SommaY discarded, and on
// the box graph the sums on view.
void AnnullaSomma(Modello& m, const FamigliaSovrapposizioni& f);

}  // namespace bw
