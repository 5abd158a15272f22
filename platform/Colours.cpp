/*
 * Turns a layout's colour number into a QColor: five system colours are read from the application
 * palette at each call, other values are unpacked byte by byte.
 */
#include "platform/Colours.h"

#include <QGuiApplication>
#include <QPalette>

namespace bw {

QColor ColourOf(std::uint32_t bgr)
{
    if (bgr == ColoreSfondoFinestra)
        return QGuiApplication::palette().color(QPalette::Base);
    if (bgr == ColoreTestoFinestra)
        return QGuiApplication::palette().color(QPalette::Text);
    if (bgr == ColoreBarraTitoloAttiva)
        return QGuiApplication::palette().color(QPalette::Highlight);
    if (bgr == ColoreMenu)
        return QGuiApplication::palette().color(QPalette::Window);
    if (bgr == ColoreFacciaPulsante)
        return QGuiApplication::palette().color(QPalette::Button);
    // Red sits in the lowest byte: 0x000080FF gives red 255, green 128, blue 0.
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

}  // namespace bw
