// What the drawing instructions (DRAW, POLYGON, WRITETEXT, COLORGRADIENT,
// GDIPLUS, FRACTAL, PICTUREBUFFER) share: the drawing target a number
// names (0..24 the surfaces `OPicture`, 25 the sheet `Feuille`, 26 the
// window itself), the page offset on the sheet, and the whole numbers their
// operands become.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/forms/dessin.h"
#include "platform/gdi/dc.h"

namespace forms
{
class Control;
class Font;
} // namespace forms

namespace Vexo
{

class FrmVexo1;

namespace dessin
{

class Cible
{
public:
    Cible() = default;
    Cible(FrmVexo1* fenetre, int numero);

    // False without a loaded window: every drawing step is then skipped.
    explicit operator bool() const { return surface_ != nullptr; }
    int numero() const { return numero_; }
    bool feuille() const { return numero_ == 25; }
    forms::DrawSurface* surface() const { return surface_; }
    // The control of a surface or of the sheet; null for the window.
    forms::Control* controle() const { return controle_; }
    FrmVexo1* fenetre() const { return fenetre_; }

    // `decalagepage` on the sheet, 0 elsewhere.
    int32_t decalage() const;
    gdi::Couleur encre() const; // ForeColor
    void fixerencre(gdi::Couleur c) const;
    forms::Font* police() const;
    gdi::Dc dc() const;
    void rafraichir() const;
    // The size of the drawing area in pixels.
    int largeurpixels() const;
    int hauteurpixels() const;

private:
    FrmVexo1* fenetre_ = nullptr;
    forms::DrawSurface* surface_ = nullptr;
    forms::Control* controle_ = nullptr;
    int numero_ = 0;
};

// The target `numero` (already limited to 0..26) on the loaded window.
Cible cible(int numero);
// A target operand limited to 0..haut (truncated first).
int bornercible(double v, int haut = 26);

// A number as a 32-bit integer: rounded halves to even; 0 when it does not
// fit (a colour outside the signed 32-bit range counts as 0). Whole numbers
// in range, the usual operands, take the short way.
int32_t entier32arrondi(double v);
inline int32_t entier32(double v)
{
    if (v >= -2147483648.0 && v <= 2147483647.0) {
        const auto i = static_cast<int32_t>(v);
        if (static_cast<double>(i) == v)
            return i;
    }
    return entier32arrondi(v);
}
// The same for 16 bits.
int16_t entier16(double v);
// One number operand read alone, truncated and limited, into `v`; false on
// an operand error.
bool lireentier(double bas, double haut, int32_t& v);

// The family's resets in the engine's initialisation (installerdessin).
void installerpolygones();
void installerlignes();
void installerpalette();
void installerpoints();
void installergdiplus();
void installerfractale();

} // namespace dessin

// COLOR E: RRGGBB in upper case from a colour value.
std::string couleurentexte(int32_t couleur);

// Prints `copies` copies of the text, each shifted by the steps (tenths of
// a pixel) and coloured one step further from colour 1 to colour 2, around
// (x, y) or, when both are 0, around the middle of the target; with a
// texture, every pixel of the last copy's colour then takes the texture's
// pixel (tiled from the top-left corner).
namespace ecriture
{
void ecritdegrade(const dessin::Cible& cible, float copies, int32_t couleur1, int32_t couleur2, float pasx,
                  float pasy, const std::string& texte, int32_t x, int32_t y, bool texture,
                  const dessin::Cible& motif);
// The offsets of WRITETEXT B's outline prints, across and down, for a
// thickness 0..7: -1, 0, 1 for 0; -2 .. 2 for 1 and 2; steps of 2 for 3
// and 4, 3 for 5 and 6, 4 for 7.
std::vector<int> decalagescontour(int epaisseur);
} // namespace ecriture

// ---- Handlers (instruction codes in brackets).
void execcolor();         // 68
void execdraw();          // 69
void execwritetext();     // 73
void execcolorgradient(); // 124
void execgdiplus();       // 134
void execgdidata();       // 135
void execpicturebuffer(); // 161
void execfractal();       // 167
void execpolygon();       // 169
// Installs PICTUREBUFFER's handler and its letters of numbers (H, I).
void installerpicturebuffer();

// Installs the drawing family: its handlers and its engine resets.
void installerdessin();

} // namespace Vexo
