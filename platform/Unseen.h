#pragma once
// What the program makes ready while the builder looks, without showing
// anything: steps run one to a turn of the event loop, and widgets drawn
// into images no one sees (their style, fonts, glyphs and pictures ready
// for the first paint a builder waits for).

#include <QString>
#include <functional>
#include <vector>

class QWidget;

namespace bw {

// Runs each step in a turn of the event loop of its own, the first once the
// events already posted are done, so that a builder's click waits at most
// for one step.
void RunAheadInSteps(std::vector<std::function<void()>> steps);

// Styles and lays out `w`, then paints it, with its children that show with
// it, into an image of the screen's format at its present size; nothing is
// shown or hidden. A widget of no size is styled and laid out only.
void DrawUnseen(QWidget& w);

// The printable ASCII characters, for a text whose glyphs are all drawn.
QString PrintableCharacters();

}  // namespace bw
