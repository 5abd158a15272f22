#pragma once
// The ports of the vented box: NumCondotti identical ducts, each of section
// SezioneCondotto and of one shape (FormaCondotto), round while the sheet
// shows the round-port picture imgforma(0) and rectangular otherwise.
// DimensionaCondotto works forward (length from the tuning),
// AggiornaCondotto backward (tuning from the length); both use the same
// compliance, end corrections and split of the acoustic mass, so typing
// back the length shown returns the same tuning.
//
// The procedures return false when they could not compute (a message was
// then shown and nothing changed) and true otherwise.

#include <string_view>

namespace bw {

class Controlli;
struct DesignState;
struct Modello;

// The shape of a port's section: round (a diameter) or rectangular (side a
// in the diameter field, side b in its own). Code that branches on it does
// so with a switch that lists every shape, so that the compiler names each
// place to touch when a shape is added.
enum class FormaCondotto { Tondo, Rettangolare };
// Every shape, in the order of the sheet's pictures.
inline constexpr FormaCondotto FormeCondotto[] = {FormaCondotto::Tondo,
                                                   FormaCondotto::Rettangolare};

// The sheet's picture of each shape: "imgforma(0)" round, "imgforma(1)"
// rectangular.
const char* FiguraCondotto(FormaCondotto forma);

// The shape the sheet shows: the first shape whose picture is visible
// (round while the round-port picture is), rectangular when none is. It is
// the one place that decides the shape: the re-designs, the save (the
// project file carries it as the side-b line, LatoBDaSalvare) and the
// printout read it, never whether a field is visible or holds a text.
FormaCondotto FormaCondottoMostrata(Controlli& foglio);

// Whether a port of this shape takes its section from its sides (the
// rectangle: side a x side b), rather than keeping the section in use.
bool SezioneDaiLati(FormaCondotto forma);

// Shows the picture of the shape given and hides the other.
void MostraFiguraCondotto(Controlli& foglio, FormaCondotto forma);

// Length of each port for the tuning Fb, the apparent volume and the section
// of one port, into the port fields: the diameter (round), or the square of
// the section when CondottoQuadrato is set (rectangular; otherwise the sides
// stay); effective and apparent length, or "Troppo corto" in both when the
// duct would be shorter than the wall is thick; the sections; the minimum
// section, the one-port section turning red when it is below that minimum.
// A rectangular port without side b is left as it is. Changes no state.
bool DimensionaCondotto(Modello& m);

// Smallest section of one port (m2) that keeps the port air speed below
// 7.5 % of the speed of sound at the drivers' full excursion: Sd (m2, one
// driver, text) times NumDriver, Xmax (mm, text), at the tuning Fb, shared
// over NumCondotti ports. 0 when it cannot be computed.
double SezioneMinimaCondotto(const DesignState& s, std::string_view xmax, std::string_view sd);

// The tuning the port gives with the length the user typed in `txtlungmis`,
// then the response and graph with its -3 dB frequency (F3Reflex and the
// box window's field), the box frequency, the pole frequency and the
// apparent length. A length field with no number in
// it ("Troppo corto", empty) sets no tuning: Fb stays and the port is re-sized
// for it. A port without dimensions keeps Fb too; the response is redrawn.
bool AggiornaCondotto(Modello& m);

// A new section of one port (m2), from a diameter or sides the builder
// typed: the ports sized for it at the same tuning (as DimensionaCondotto),
// then SezioneCondotto. When the ports cannot be sized (a message said
// why), nothing changes, the section included.
bool RidimensionaCondotto(Modello& m, double sezione);

// The port turned into the other shape with the same section: round to the
// square (the rectangular picture, side b and its unit shown, "Side a" and
// "Side b"), rectangular to the circle (the round picture, side b hidden
// with its text kept, "Internal Diameter" and "Cm"), then the lengths for
// the new shape. The tuning, the sections and the minimum stay. False,
// with nothing changed, when there is no section to keep.
bool CommutaFormaCondotto(Modello& m);

}  // namespace bw
