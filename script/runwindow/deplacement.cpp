/*
 * Moves elements by an offset, or only tests the move, under the settings in the shared table
 * `tabglisser`. Both entry points take the element's rectangle, snap and limit each axis, look for
 * an overlap at the new place, then either place the element or record what it hit. Slots 0 to 3
 * hold the limits of controls and 14 to 17 those of sprites, in the order left, top, right,
 * bottom; slots 4 and 5 hold the grid steps and slot 6 the collision mode. Sprites are tested only
 * against sprites, and controls only against controls.
 */
#include "script/runwindow/deplacement.h"

#include <array>
#include <cmath>

#include "platform/text/numbers.h"
#include "script/runwindow/jeux.h"

namespace Vexo
{

namespace
{

// The comparisons are strict, so boxes that merely touch do not overlap: one from 0 to 10 and one
// starting at 10 are free of each other.
bool chevauche(const Boite& a, const Boite& b)
{
    return b.gauche < a.gauche + a.largeur && a.gauche < b.gauche + b.largeur &&
           b.haut < a.haut + a.hauteur && a.haut < b.haut + b.hauteur;
}

// A position snapped down (towards zero) to the grid step when it is above 1.
int64_t grille(int64_t v, int32_t pas)
{
    // With a step of 5, 17 becomes 15 and -7 becomes -5.
    return pas > 1 ? (v / pas) * pas : v;
}

struct Touche {
    // A negative kind means that nothing was hit.
    int genre = -1;
    int n = 0;
};

// The first element of `genre` (other than the mover) that the box overlaps.
Touche chercher(ElementsMobiles& e, int genre, const Boite& boite, int moigenre, int moi)
{
    // Sprites are numbered from 1, the other kinds from 0. When several elements overlap the box,
    // the lowest number is reported.
    const int premier = genre == mobile::sprite ? 1 : 0;
    const int dernier = genre == mobile::surface ? 24 : e.dernier(genre);
    for (int n = premier; n <= dernier; ++n) {
        if (genre == moigenre && n == moi)
            continue;
        Boite b;
        if (e.present(genre, n) && e.boite(genre, n, b) && chevauche(boite, b))
            return {genre, n};
    }
    return {};
}

// The candidates in the order of `ordre`: the mover's own kind first, the
// other two only in collision mode 2.
Touche tester(ElementsMobiles& e, const std::array<int, 3>& ordre, int mode, const Boite& boite, int genre,
              int n)
{
    for (std::size_t i = 0; i < ordre.size(); ++i) {
        if (i > 0 && mode != 2)
            break;
        if (Touche t = chercher(e, ordre[i], boite, genre, n); t.genre >= 0)
            return t;
    }
    return {};
}

// The order of kinds tested: the mover's own kind, then the other two. An
// image object meets surfaces first when it moves by program, picture
// elements first when it is dragged.
std::array<int, 3> ordre(int genre, bool glisse)
{
    switch (genre) {
    case mobile::vignette:
        return {mobile::vignette, mobile::surface, mobile::objet};
    case mobile::surface:
        return {mobile::surface, mobile::vignette, mobile::objet};
    default:
        if (glisse)
            return {mobile::objet, mobile::vignette, mobile::surface};
        return {mobile::objet, mobile::surface, mobile::vignette};
    }
}

// Slots 9 and 10 hold the code and number of the element hit, 11 and 12 those of the mover, 13 the
// number from the tag of an image object. Codes start at 1, so 0 in slot 9 means no hit.
void effacerrecord()
{
    for (std::size_t s = 9; s <= 13; ++s)
        tabglisser[s] = 0;
}

// The sprite's cell cycle, held in the row of its number: the next cell
// (plus one) and the new state; -1 when the sprite shows no cycle.
int32_t avancercycle(int n)
{
    if (n < 0 || n > 32)
        return -1;
    // Columns 11 and 12 are the first and last cell, 13 the current one, 14 the state; cells count
    // from 1 here. State 0 loops: with cells 3 to 5 and 5 current, the next is 3 and the result 2.
    auto& ligne = tabanimations[static_cast<std::size_t>(n)];
    const int32_t premier = ligne[11], dernier = ligne[12];
    if (premier == 0)
        return -1;
    int32_t& courant = ligne[13];
    int32_t& etat = ligne[14];
    if (etat == 0)
        courant = courant + 1 > dernier ? premier : courant + 1;
    else if (etat == 1) {
        if (courant != dernier) {
            courant = courant + 1;
        } else {
            // State 1 plays through once. This call still returns a cell, but state 2 makes the
            // following ones return -1.
            etat = 2;
            courant = premier + 1;
        }
    } else {
        return -1;
    }
    return courant - 1;
}

// One axis: the new coordinate snapped and limited; the limit code (0 when
// the axis was free).
int32_t axe(int64_t actuel, int64_t decalage, int32_t pas, int32_t bas, int32_t haut, int32_t taille,
            int32_t codebas, int32_t codehaut, int64_t& nouveau)
{
    nouveau = grille(actuel + decalage, pas);
    // An axis has no limits when neither bound is above 0.
    if (bas <= 0 && haut <= 0)
        return 0;
    if (nouveau >= bas && nouveau + taille <= haut)
        return 0;
    int32_t code = 0;
    if (nouveau < bas)
        code = codebas;
    if (nouveau + taille > haut)
        code = codehaut;
    // A refused axis keeps its old coordinate instead of stopping at the limit. From 90, an offset
    // of 7 with step 5 gives 95; with size 20 and upper bound 110 that ends at 115, so the result
    // is 90 and the upper code.
    nouveau = actuel;
    return code;
}

} // namespace

int32_t deplaceobjet(ElementsMobiles& e, int16_t force, int16_t genre, int16_t appliquer, int16_t index,
                     int32_t dx, int32_t dy)
{
    if (genre < 0 || genre > 3)
        return 0;
    const bool sprite = genre == mobile::sprite;
    const bool applique = appliquer == 1;
    if (sprite && !e.spritemobile(index)) {
        effacerrecord();
        return 0;
    }
    Boite actuel;
    if (!e.boite(genre, index, actuel))
        return 0;
    const int32_t code = genre + 1;
    if (applique) {
        tabglisser[7] = code;
        tabglisser[8] = index;
    }
    const std::size_t l = sprite ? 14 : 0;
    int64_t x = 0, y = 0;
    int32_t resultat =
        axe(actuel.gauche, dx, tabglisser[4], tabglisser[l], tabglisser[l + 2], actuel.largeur, 2, 3, x);
    // A vertical limit code replaces a horizontal one: blocked at the right (3) and at the top
    // (4), the move returns 4.
    if (int32_t v = axe(actuel.haut, dy, tabglisser[5], tabglisser[l + 1], tabglisser[l + 3], actuel.hauteur,
                        4, 5, y);
        v != 0)
        resultat = v;
    const int32_t mode = tabglisser[6];
    const bool collisions = sprite ? (mode > 0 || force == 1) : (mode == 1 || mode == 2);
    const auto placer = [&] {
        const auto nx = static_cast<int32_t>(x), ny = static_cast<int32_t>(y);
        // The cycle advances as a side effect, so it is called only here, where the sprite is
        // really redrawn; tests and refused moves leave the animation as it was.
        if (sprite)
            e.redessinersprite(index, nx, ny, avancercycle(index));
        else
            e.placer(genre, index, nx, ny);
    };
    // Without collision tests an element blocked on one axis still moves along the other, although
    // the limit code is returned.
    if (!collisions) {
        if (applique) {
            effacerrecord();
            placer();
        }
        return resultat;
    }
    // With collision tests on, a limit on either axis cancels the whole move, and the earlier hit
    // record stays as it was.
    if (resultat != 0)
        return resultat;
    const Boite boite{static_cast<int32_t>(x), static_cast<int32_t>(y), actuel.largeur, actuel.hauteur};
    const Touche t = sprite ? chercher(e, mobile::sprite, boite, genre, index)
                            : tester(e, ordre(genre, false), mode, boite, genre, index);
    if (t.genre >= 0) {
        if (applique) {
            tabglisser[11] = code;
            tabglisser[12] = index;
            tabglisser[9] = t.genre + 1;
            tabglisser[10] = t.n;
            tabglisser[13] = t.genre == mobile::objet ? e.nombreetiquette(t.n) : 0;
        }
        return 1;
    }
    if (applique) {
        effacerrecord();
        placer();
    }
    return 0;
}

bool pasglisser(ElementsMobiles& e, int genre, int n, double dx, double dy)
{
    Boite actuel;
    if (!e.boite(genre, n, actuel))
        return false;
    // Slots 7 and 8 are written before any test, so they name the dragged element even when the
    // step is refused.
    tabglisser[7] = genre + 1;
    tabglisser[8] = n;
    const auto nouveau = [](int32_t position, double decalage, int32_t pas, int32_t bas, int32_t haut,
                            int32_t taille) {
        // Halves round to the even number: 10 plus 2.5 gives 12. Snapping comes after rounding and
        // the limits are checked on the snapped value.
        auto v = static_cast<int64_t>(numtext::roundHalfEven(position + decalage));
        v = grille(v, pas);
        if ((bas > 0 || haut > 0) && (v < bas || v + taille > haut))
            v = position;
        return static_cast<int32_t>(v);
    };
    const Boite boite{nouveau(actuel.gauche, dx, tabglisser[4], tabglisser[0], tabglisser[2], actuel.largeur),
                      nouveau(actuel.haut, dy, tabglisser[5], tabglisser[1], tabglisser[3], actuel.hauteur),
                      actuel.largeur, actuel.hauteur};
    const int32_t mode = tabglisser[6];
    if (mode >= 1) {
        const Touche t = tester(e, ordre(genre, true), mode, boite, genre, n);
        if (t.genre >= 0) {
            tabglisser[9] = t.genre + 1;
            tabglisser[10] = t.n;
            return false;
        }
    }
    // Reached also when the limits held both axes, so the result is true even if the place did not
    // change. Slots 11 to 13 are not touched by a drag.
    tabglisser[9] = tabglisser[10] = 0;
    e.placer(genre, n, boite.gauche, boite.haut);
    return true;
}

} // namespace Vexo
