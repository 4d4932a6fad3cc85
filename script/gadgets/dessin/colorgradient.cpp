// COLORGRADIENT: a two-colour gradient rectangle on a drawing target or a
// memory picture (A), edge gradients drawn line by line from the edges of a
// rectangle inward (B on the window, the sheet's viewport or the sheet; C
// on a surface), palette ranges drawn as ramps of vertical lines (H, I),
// and the palette's own letters (D..G, J..P, palette.h).
#include <cmath>
#include <functional>

#include "common/couleurs.h"
#include "script/gadgets/cadregadget.h"
#include "script/gadgets/ciblesdessin.h"
#include "script/gadgets/dessin/palette.h"
#include "script/gadgets/imagesmemoire.h"
#include "script/instructions/figures.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/frmvexo1.h"

namespace Vexo
{

namespace
{

using dessin::entier32;
namespace pal = palette;

// Targets from 27 up are memory pictures, numbered from zero: 27 is picture 0 and 30 is picture 3.
// Below 27 the target comes from the shared drawing targets.
void rectangle()
{
    if (!gadgets::nombres(8))
        return;
    const auto cible = static_cast<int32_t>(borner(tabargs[0], 0, 65535));
    const int32_t direction = int32_t(borner(tabargs[1], 0, 1));
    int32_t x = entier32(tabargs[2]);
    gdi::Dc dc;
    // Declared outside the branch because the target is needed again after the drawing, to refresh
    // the window.
    dessin::Cible c;
    if (cible >= 27) {
        if (const cMemDC* m = imagememoire(cible - 27))
            dc = m->hDC();
    } else {
        c = dessin::cible(cible);
        dc = c.dc();
        // Only drawing targets shift x by their page offset; a memory picture takes it as given.
        x += c.decalage();
    }
    if (!dc)
        return;
    // The vertical start and the horizontal extent change places here: operands 10, 20, 100, 50
    // are passed on as 10, 100, 20, 50.
    Vexo2::remplirdegrade(dc, x, entier32(tabargs[4]), entier32(tabargs[3]), entier32(tabargs[5]),
                          entier32(tabargs[6]), entier32(tabargs[7]), direction);
    if (cible == 26)
        c.rafraichir();
}

// B and C: full-width bands from the top and bottom edges (modes 0 and 1),
// full-height bands from the left and right edges (mode 2), and for mode 0
// the inner bands that make rings of the nearest edge.
void bords(forms::DrawSurface* s)
{
    // Operand 0 is the target, already used by the caller, so the rectangle starts at operand 1.
    const double x1 = tabargs[1], y1 = tabargs[2], x2 = tabargs[3], y2 = tabargs[4];
    const int32_t c1 = entier32(tabargs[5]), c2 = entier32(tabargs[6]);
    const double n = tabargs[7];
    const int mode = int(borner(tabargs[8], 0, 2));
    if (!s || n < 0)
        return;
    // Turns a line's distance from its edge into a percentage of the blend. With n = 4 the five
    // lines get 0, 25, 50, 75 and 100; n = 0 would divide zero by zero, hence the fixed 0.
    auto couleur = [&](double i) {
        const double p = n == 0 ? 0 : (i * 100) / n;
        return static_cast<gdi::Couleur>(Module1::melangecouleurs(c1, c2, p));
    };
    auto trait = [&](double ax, double ay, double bx, double by, gdi::Couleur k) {
        s->line(float(ax), float(ay), float(bx), float(by), k);
    };
    // Both ends count, so each edge gets n + 1 lines when n is whole.
    for (double i = 0; i <= n && mode != 2; ++i) {
        trait(x1, y1 + i, x2, y1 + i, couleur(i));
        trait(x1, y2 - i, x2, y2 - i, couleur(i));
    }
    if (mode == 1)
        return;
    // These columns must come after the horizontal bands, since they paint over them. In mode 0
    // column i is shortened by i at both ends: with y1 = 0, y2 = 50 and i = 10 it runs from 10 to
    // 40, and rows nearer to the top or bottom edge keep their band's colour.
    for (double i = 0; i <= n; ++i) {
        const double haut = mode == 2 ? y1 : y1 + i, bas = mode == 2 ? y2 : y2 - i;
        trait(x1 + i, haut, x1 + i, bas, couleur(i));
        trait(x2 - i, haut, x2 - i, bas, couleur(i));
    }
}

void bordsfenetre()
{
    if (!gadgets::nombres(9))
        return;
    FrmVexo1* f = fenetrechargee();
    if (!f)
        return;
    const int cible = int(borner(tabargs[0], 0, 2));
    bords(cible == 0 ? static_cast<forms::DrawSurface*>(f) : cible == 1 ? &f->Visual : &f->Feuille);
}

void bordssurface()
{
    if (!gadgets::nombres(9))
        return;
    // The limit of 24 keeps C on the surfaces, away from the sheet (25) and the window (26).
    bords(dessin::cible(dessin::bornercible(tabargs[0], 24)).surface());
}

// H and I: entries a..b stretched over the width, one vertical line a column.
void rampe(const dessin::Cible& c, int32_t a, int32_t b, double x, double y, double largeur, double hauteur)
{
    pal::creer();
    // Written as a negation so that a width that is not a number is refused too, along with zero
    // and negative ones.
    if (b < a || !(largeur > 0) || !c)
        return;
    // The step divides b - a, not the count of entries, so b itself is not reached when b > a.
    // Entries 0 to 20 over 160 columns advance by 0.125, and column 159 stands at 19.875, which is
    // entry 19. With a equal to b the step is 0 and the whole width has one colour.
    const float pas = float(b - a) / float(largeur);
    float position = float(a);
    auto couleur = static_cast<gdi::Couleur>(pal::tabpalette[std::size_t(a)]);
    for (double colonne = x; colonne < x + largeur; ++colonne) {
        c.surface()->line(float(colonne), float(y), float(colonne), float(y + hauteur), couleur);
        position += pas;
        const auto i = static_cast<long>(std::floor(position));
        if (i >= 0 && i <= 2048)
            couleur = static_cast<gdi::Couleur>(pal::tabpalette[std::size_t(i)]);
    }
}

void rampeindex()
{
    pal::creer();
    if (!gadgets::nombres(7))
        return;
    rampe(dessin::cible(dessin::bornercible(tabargs[0])), int32_t(borner(tabargs[1], 0, 2047)),
          int32_t(borner(tabargs[2], 0, 2047)), tabargs[3], tabargs[4], tabargs[5], tabargs[6]);
}

void rampesegment()
{
    pal::creer();
    if (!gadgets::nombres(7))
        return;
    const int code = int(borner(tabargs[1], 0, 6));
    // A segment's first entry is its number times the segment length of its code; the last one is
    // that start plus the length, less one.
    const int32_t a = pal::bornersegment(code, tabargs[2]) * pal::longueursegment(code);
    rampe(dessin::cible(dessin::bornercible(tabargs[0])), a, a + pal::longueursegment(code) - 1, tabargs[3],
          tabargs[4], tabargs[5], tabargs[6]);
}

// The palette letters: the palette exists before the operands are read.
bool lirepalette(int n)
{
    pal::creer();
    return gadgets::nombres(n);
}

int code()
{
    return int(borner(tabargs[0], 0, 6));
}

int32_t segment(int c, std::size_t argument = 1)
{
    return pal::bornersegment(c, tabargs[argument]);
}

// The offset is limited to the segment, so it cannot spill into the next one. If a segment had 16
// entries, segment 2 with offset 20 would give 2 * 16 + 15 = 47.
int32_t entree(int c, std::size_t argument)
{
    return segment(c) * pal::longueursegment(c) +
           int32_t(borner(tabargs[argument], 0, pal::longueursegment(c) - 1));
}

void lettrepalette(uint8_t lettre)
{
    static constexpr int comptes[] = {4, 3, 4, 2, 0, 0, 4, 2, 2, 0, 2, 3, 3};
    // M reads its single index here, with its own bounds, and returns before the table is
    // consulted.
    if (lettre == 'M') {
        pal::creer();
        const double i = lirenombre(0, 2047, true);
        if (etatexec == 0)
            rendrenombre(pal::tabpalette[std::size_t(i)]);
        return;
    }
    if (!lirepalette(comptes[lettre - 'D']))
        return;
    // K and N have a palette index, not a code, in operand 0; their cases go back to the raw
    // operand and leave this value alone.
    const int c = code();
    auto& t = pal::tabpalette;
    switch (lettre) {
    case 'D':
        pal::rampe(c, segment(c), entier32(tabargs[2]), entier32(tabargs[3]));
        break;
    case 'E':
        rendrenombre(t[std::size_t(entree(c, 2))]);
        break;
    case 'F':
        t[std::size_t(entree(c, 2))] = entier32(tabargs[3]);
        break;
    case 'G':
        std::fill_n(t.begin() + segment(c) * pal::longueursegment(c), pal::longueursegment(c), 0);
        break;
    case 'J':
        pal::eclaircir(c, segment(c), borner(tabargs[2], 0, 1) == 1, int(borner(tabargs[3], 0, 255)));
        break;
    case 'K':
        pal::inverser(int32_t(borner(tabargs[0], 0, 2047)), int32_t(borner(tabargs[1], 0, 2047)));
        break;
    case 'L':
        // Reverses one whole segment by passing its first and last entries as an inclusive range.
        pal::inverser(segment(c) * pal::longueursegment(c),
                      segment(c) * pal::longueursegment(c) + pal::longueursegment(c) - 1);
        break;
    case 'N':
        t[std::size_t(borner(tabargs[0], 0, 2047))] = entier32(tabargs[1]);
        break;
    case 'O':
        pal::copier(c, segment(c, 1), segment(c, 2));
        break;
    case 'P':
        pal::echanger(c, segment(c, 1), segment(c, 2));
        break;
    default:
        break;
    }
}

void viderpalette()
{
    pal::tabpalette = {};
}

} // namespace

void execcolorgradient()
{
    const uint8_t lettre = lirelettre();
    switch (lettre) {
    case 'A':
        rectangle();
        break;
    case 'B':
        bordsfenetre();
        break;
    case 'C':
        bordssurface();
        break;
    case 'H':
        rampeindex();
        break;
    case 'I':
        rampesegment();
        break;
    // The letters listed here must stay within D to P, because lettrepalette subtracts D to index
    // its counts.
    case 'D':
    case 'E':
    case 'F':
    case 'G':
    case 'J':
    case 'K':
    case 'L':
    case 'M':
    case 'N':
    case 'O':
    case 'P':
        lettrepalette(lettre);
        break;
    default:
        break;
    }
}

namespace dessin
{
void installerpalette()
{
    // Registers the reset as an engine initialisation step; viderpalette is local to this file, so
    // the registration has to be made from here.
    ajouterinitmoteur(viderpalette);
}
} // namespace dessin

} // namespace Vexo
