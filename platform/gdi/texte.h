// Text on a device context, in the selected font and text colour; the
// background mode decides whether the background colour fills behind the
// letters. Texts are Windows-1252. Drawing text needs the GUI application
// (fonts); without one nothing is drawn and sizes are 0.
#pragma once

#include "platform/gdi/dc.h"

#include <QSize>
#include <string_view>

namespace gdi
{

enum : unsigned {
    DT_LEFT = 0,
    DT_CENTER = 1,
    DT_RIGHT = 2,
    DT_VCENTER = 4,
    DT_BOTTOM = 8,
    DT_WORDBREAK = 0x10,
    DT_SINGLELINE = 0x20,
    DT_EXPANDTABS = 0x40,
    DT_NOCLIP = 0x100,
    DT_CALCRECT = 0x400,
    DT_NOPREFIX = 0x800,
    DT_END_ELLIPSIS = 0x8000,
};

// Draws (or with DT_CALCRECT only measures, widening or heightening `r`)
// the text in the rectangle. "&" marks the next letter as underlined
// unless DT_NOPREFIX ("&&" is one "&"). Answers the height of the text.
int DrawText(const Dc& dc, std::string_view texte, Rect& r, unsigned drapeaux);
bool TextOut(const Dc& dc, int x, int y, std::string_view texte);
// Width and height of a single line in the selected font.
QSize GetTextExtentPoint32(const Dc& dc, std::string_view texte);

} // namespace gdi
