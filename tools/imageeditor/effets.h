// The effect tool: the 38 effect keys of the tool menu with their caption
// and effect number, the filter and parameter of each effect number, and
// the blend with the second colour ("coloriser", effect 8) done here.
#pragma once

#include "platform/gdi/bitmap.h"
#include "platform/gdi/couleurs.h"

#include <array>
#include <optional>
#include <string_view>

namespace Module1
{

struct CleEffet {
    const char* cle;
    int effet;
};
extern const std::array<CleEffet, 38> effetsmenu;
// The effect number of a menu key; 0 for a key that is no effect.
int effetde(std::string_view cle);

// What a filter effect hands the filter engine.
struct Filtre {
    int numero = 0;
    int32_t parametre = 0;
};
// The second colour (emboss, engrave, contour) and the brightness steps
// come from the editor; none for the blend and the numbers without effect.
std::optional<Filtre> filtrede(int effet, gdi::Couleur fond, int32_t paseclaircir, int32_t pasassombrir);

// Columns x0 .. x0 + largeur and rows y0 .. y0 + hauteur (both ends) moved
// halfway to `fond`, halves to even.
void coloriser(QImage& toile, int x0, int y0, int largeur, int hauteur, gdi::Couleur fond);

// The effect on the canvas's bitmap over that rectangle; with `entier` the
// whole picture. False when the number has no effect.
bool appliquereffet(gdi::Bitmap toile, int effet, int x0, int y0, float largeur, float hauteur, bool entier,
                    gdi::Couleur fond, int32_t paseclaircir, int32_t pasassombrir);

// A whole-picture effect that changes each pixel by itself alone (negative,
// grey, brightness, channel swaps, threshold, saturation, gamma, levels)
// from a 24-bit picture, buffer 1 as the canvas shows it, into a new one:
// the bytes `appliquereffet` gives on the canvas. A null picture for the
// other effects, or when memory runs out.
QImage effetponctuel24(const QImage& image, int effet, gdi::Couleur fond, int32_t paseclaircir,
                       int32_t pasassombrir);

} // namespace Module1
