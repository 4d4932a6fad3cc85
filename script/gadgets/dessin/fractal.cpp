// FRACTAL: the parameters of the five fractal families (presets A, views
// B/H/I, constants C/G, iteration limit D, colour modes E/L/P, the formula
// set M/Q, Lyapunov N/O, the map fractal S/T/W/X, the logarithm's base
// U/V), the progress bar `Xfractal` (J, K) and the rendering (F) into a
// surface 0..24 or pixel buffer 0 (25).
#include <cmath>

#include "platform/text/cp1252.h"
#include "script/gadgets/cadregadget.h"
#include "script/gadgets/ciblesdessin.h"
#include "script/gadgets/dessin/fractale.h"
#include "script/gadgets/tampons.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/frmvexo1.h"

namespace Vexo
{

namespace
{

// Reads the letter of a FRACTAL statement and passes control to a handler that limits the operands
// and stores them in one shared parameter set, or hands stored values back to the program.
// Rendering and scaling use whatever the set holds at that moment, so views, constants and limits
// have to be set before them. Handlers with several operands find them in tabargs and store
// nothing when gadgets::nombres fails; those with a single operand test etatexec after reading it.
auto& p = fractale::parametres;

// A failed read shows only in etatexec, so callers test it before they use the result as an index
// or store it.
double un(double bas, double haut, bool tronquer = true)
{
    return lirenombre(bas, haut, tronquer);
}

// The result indexes arrays of five entries, hence the limit: 3.9 gives 3, -2 gives 0 and 7 gives
// 4. Only echelle raises the upper bound, to 5.
int famille(double v, int haut = 4)
{
    return int(borner(std::trunc(v), 0, haut));
}

void preset()
{
    if (!gadgets::nombres(2))
        return;
    const int choix = int(borner(tabargs[0], 0, 5));
    const bool tout = borner(tabargs[1], 0, 1) == 1;
    // Values follow the member order xmin, xmax, ymin, ymax, so the second entry spans x from -2.5
    // to 1.5 and y from -2 to 2.
    static constexpr fractale::VueFractale vues[] = {
        {-2, 2, -2, 2}, {-2.5, 1.5, -2, 2}, {-2, 2, -2, 2}, {0.3, 4, 0.3, 4}, {-5, 5, -5, 5}};
    for (int f = 0; f < 5; ++f) {
        // The operand is the family plus 1, with 0 meaning all five: 2 resets only family 1.
        if (choix != 0 && choix != f + 1)
            continue;
        const auto i = std::size_t(f);
        p.vues[i] = vues[i];
        // Without the second operand at 1 only the view is reset, and constants, limit and
        // patterns survive.
        if (!tout)
            continue;
        const bool julia = f == 0 || f == 2;
        p.constantex[i] = julia ? -0.745 : 0;
        p.constantey[i] = julia ? 0.2 : 0;
        // The iteration limit is shared by families 0 to 2, so a preset of family 3 or 4 alone
        // leaves it as it was.
        if (f <= 2)
            p.itermax = 300;
        if (f == 3) {
            p.lyapiterinit = 10, p.lyapitersomme = 40, p.lyapdepart = 0.5, p.lyapmotif = "00101001";
            p.lyapechelle = 100, p.lyapderivee = 2, p.lyapcouldebut = 0, p.lyapcoulfin = 255;
        }
        if (f == 4) {
            p.cartemotif = "101", p.cartecoefa = 0.666666, p.cartecoefb = 5, p.carteechelle = 80;
            p.cartecouldebut = 0, p.cartecoulfin = 255;
        }
    }
}

void vue()
{
    if (!gadgets::nombres(5, false))
        return;
    // The operands come as xmin, ymin, xmax, ymax while the structure holds xmin, xmax, ymin,
    // ymax, hence the crossed indices. Operands -2, -1, 2, 1 are stored as {-2, 2, -1, 1}, and H
    // returns them in the operand order.
    p.vues[std::size_t(famille(tabargs[0]))] = {tabargs[1], tabargs[3], tabargs[2], tabargs[4]};
}

// What the pair means depends on the family: the added constant for 0, the starting value for 1,
// two selectable sources for 2, root exponents for 3 and terms divided by D for 4.
void constante()
{
    if (!gadgets::nombres(3, false))
        return;
    const auto f = std::size_t(famille(tabargs[0]));
    p.constantex[f] = tabargs[1];
    p.constantey[f] = tabargs[2];
}

// F: a surface is cleared first; buffer 0 must be bound.
void rendre()
{
    if (!gadgets::nombres(2))
        return;
    const int cible = dessin::bornercible(tabargs[0], 25), f = famille(tabargs[1]);
    FrmVexo1* fenetre = fenetrechargee();
    if (cible <= 24) {
        const dessin::Cible c = dessin::cible(cible);
        if (c) {
            c.surface()->setAutoRedraw(true);
            c.surface()->setDrawStyle(0);
            c.surface()->setPicture(QImage());
        }
    } else if (!tamponpixlie()) {
        return;
    }
    // The flag stays 0 unless a window is loaded and its bar is visible, so a flag left from an
    // earlier drawing does not carry over.
    p.progres = 0;
    if (fenetre && fenetre->Xfractal.visible()) {
        forms::ProgressBar& b = fenetre->Xfractal;
        b.setMin(0);
        const double h = cible <= 24 ? double(fenetre->OPicture[cible].height()) : tamponpix.hauteur;
        // A height of 0 becomes 1, which keeps the maximum above the minimum of 0.
        b.setMax(float(h > 0 ? h : 1));
        b.setValue(0);
        p.progres = 1;
    }
    fractale::dessinefractale(cible, f);
}

void echelle()
{
    if (!gadgets::nombres(2))
        return;
    const dessin::Cible c = dessin::cible(dessin::bornercible(tabargs[0], 24));
    // 5 is not a family here: it puts the surface back to pixel units.
    const int f = famille(tabargs[1], 5);
    if (!c)
        return;
    if (f == 5) {
        c.surface()->setScaleMode(forms::ScaleMode::Pixels);
        return;
    }
    const fractale::VueFractale& v = p.vues[std::size_t(f)];
    c.surface()->scale(float(v.xmin), float(v.ymin), float(v.xmax), float(v.ymax));
}

void barre()
{
    if (!gadgets::nombres(9))
        return;
    FrmVexo1* f = fenetrechargee();
    if (!f)
        return;
    forms::ProgressBar& b = f->Xfractal;
    b.setOrientation(dessin::entier32(tabargs[6]));
    b.setAppearance(dessin::entier32(tabargs[4]));
    b.move(float(tabargs[0]), float(tabargs[1]), float(tabargs[2]), float(tabargs[3]));
    // A resting range of 0 to 1; rendre replaces the maximum with the height of its target.
    b.setMax(1);
    b.setMin(0);
    b.setValue(0);
    b.zorder(0);
    gdi::Couleur fond = 0, barre = 0;
    // A colour operand that gadgets::couleur refuses leaves the bar's present colour in place.
    if (gadgets::couleur(tabargs[7], fond))
        b.setBackColor(fond);
    if (gadgets::couleur(tabargs[8], barre))
        b.setBarColor(barre);
    b.setVisible(true);
    b.zorder(0);
    f->refresh();
}

void montrer()
{
    // The operand is read before the window is tested, so it is consumed even when no window is
    // loaded.
    const double v = un(0, 1);
    FrmVexo1* f = fenetrechargee();
    if (etatexec != 0 || !f)
        return;
    f->Xfractal.setVisible(v == 1);
    if (v == 1)
        f->Xfractal.zorder(0);
}

// The first operand picks the channel, 0 red, 1 green, 2 blue. These settings act only in colour
// mode 5.
void couleurs()
{
    if (!gadgets::nombres(6, false))
        return;
    const auto c = std::size_t(borner(std::trunc(tabargs[0]), 0, 2));
    auto& k = p.couleurs;
    k.inverse[c] = int16_t(borner(std::trunc(tabargs[1]), 0, 1));
    k.fonction[c] = int16_t(borner(std::trunc(tabargs[2]), 0, 2));
    k.frequence[c] = tabargs[3];
    k.diviseur[c] = tabargs[4];
    k.exposant[c] = int16_t(borner(std::trunc(tabargs[5]), 0, 16));
}

void formule()
{
    if (!gadgets::nombres(6, false))
        return;
    // Each of these four is a source code for family 2, in the order start x, start y, constant x,
    // constant y. Truncation matters because iterations compares the codes for equality.
    for (std::size_t i = 0; i < 4; ++i)
        p.formule[i] = borner(std::trunc(tabargs[i]), 0, 3);
    // Stored with 2 added, giving a factor of 1 to 3: operand 0 gives 2, the factor of a plain
    // complex square. Q takes the 2 off again.
    p.formule[4] = borner(tabargs[4], -1, 1) + 2;
    p.formule[5] = borner(tabargs[5], 1, 4);
}

bool textetrime(std::string& t)
{
    if (!gadgets::texte(t))
        return false;
    t = cp1252::trim(t);
    return true;
}

void lyapunov()
{
    if (!gadgets::nombres(7, false))
        return;
    // The start must stay above 0, since r * v * (1 - v) never leaves 0 once v is 0.
    p.lyapdepart = borner(tabargs[0], 0.000001, 2);
    p.lyapechelle = int32_t(borner(std::trunc(tabargs[1]), 1, 65535));
    p.lyapiterinit = int32_t(borner(std::trunc(tabargs[2]), 1, 2000));
    // At least 1, because the sum of the terms is divided by this count.
    p.lyapitersomme = int32_t(borner(std::trunc(tabargs[3]), 1, 2000));
    p.lyapderivee = borner(tabargs[4], 1, 32);
    auto debut = int16_t(borner(std::trunc(tabargs[5]), 0, 1024)),
         fin = int16_t(borner(std::trunc(tabargs[6]), 0, 1024));
    // Keeps the start at or below the end, so 300 and 20 are stored as 20 and 300.
    if (debut > fin)
        std::swap(debut, fin);
    p.lyapcouldebut = debut, p.lyapcoulfin = fin;
    // The numbers are already stored here, so a text that fails to read does not undo them.
    textetrime(p.lyapmotif);
}

void carte()
{
    if (!gadgets::nombres(5, false))
        return;
    p.cartecoefa = std::abs(tabargs[0]);
    p.cartecoefb = std::abs(tabargs[1]);
    p.carteechelle = std::abs(tabargs[2]);
    // These two limits are kept in the order given, without the exchange that lyapunov makes.
    p.cartecouldebut = borner(std::trunc(tabargs[3]), 0, 1020);
    p.cartecoulfin = borner(std::trunc(tabargs[4]), 0, 1023);
    textetrime(p.cartemotif);
}

// The numbers, then the text into a variable (a literal there is an error).
void rendreavectexte(std::initializer_list<double> nombres, const std::string& texte)
{
    if (gadgets::rendre(nombres))
        gadgets::rendrechaine(cp1252::trim(texte));
}

void canal()
{
    const auto c = std::size_t(un(0, 2));
    if (etatexec != 0)
        return;
    const auto& k = p.couleurs;
    // Same order as the operands of L after the channel, so the values can be fed straight back.
    gadgets::rendre(
        {double(k.inverse[c]), double(k.fonction[c]), k.frequence[c], k.diviseur[c], double(k.exposant[c])});
}

void reglerun(char lettre)
{
    switch (lettre) {
    case 'D': {
        const double v = un(10, 65535);
        if (etatexec == 0)
            p.itermax = int32_t(v);
        return;
    }
    case 'E': {
        const double v = un(0, 27);
        if (etatexec == 0)
            p.modecouleur = int16_t(v);
        return;
    }
    case 'U': {
        const double v = un(0, 255);
        if (etatexec == 0)
            p.baselog = int16_t(v);
        return;
    }
    // Reached by W. A variant of 0 to 29 packs five forms of six terms each.
    default: {
        const double v = un(0, 29);
        if (etatexec == 0)
            p.cartevariante = int16_t(v);
        return;
    }
    }
}

void lirefamille(bool vuef)
{
    const auto f = std::size_t(un(0, 4));
    if (etatexec != 0)
        return;
    if (!vuef) {
        gadgets::rendre({p.constantex[f], p.constantey[f]});
        return;
    }
    const auto& v = p.vues[f];
    gadgets::rendre({v.xmin, v.ymin, v.xmax, v.ymax});
}

} // namespace

void execfractal()
{
    // An unknown letter falls to the default and does nothing. A letter added to the D, E, U, W
    // group also needs its own case in reglerun, or it would set the map variant.
    const uint8_t lettre = lirelettre();
    switch (lettre) {
    case 'A':
        preset();
        break;
    case 'B':
        vue();
        break;
    case 'C':
        constante();
        break;
    case 'D':
    case 'E':
    case 'U':
    case 'W':
        reglerun(char(lettre));
        break;
    case 'F':
        rendre();
        break;
    case 'G':
        lirefamille(false);
        break;
    case 'H':
        lirefamille(true);
        break;
    case 'I':
        echelle();
        break;
    case 'J':
        barre();
        break;
    case 'K':
        montrer();
        break;
    case 'L':
        couleurs();
        break;
    case 'M':
        formule();
        break;
    case 'N':
        lyapunov();
        break;
    case 'O':
        rendreavectexte({p.lyapdepart, double(p.lyapechelle), double(p.lyapiterinit), double(p.lyapitersomme),
                         p.lyapderivee, double(p.lyapcouldebut), double(p.lyapcoulfin)},
                        p.lyapmotif);
        break;
    case 'P':
        canal();
        break;
    case 'Q':
        gadgets::rendre(
            {p.formule[0], p.formule[1], p.formule[2], p.formule[3], p.formule[4] - 2, p.formule[5]});
        break;
    case 'R':
        gadgets::rendre({double(p.itermax), double(p.modecouleur)});
        break;
    case 'S':
        carte();
        break;
    case 'T':
        rendreavectexte({p.cartecoefa, p.cartecoefb, p.carteechelle, p.cartecouldebut, p.cartecoulfin},
                        p.cartemotif);
        break;
    case 'V':
        rendrenombre(p.baselog);
        break;
    case 'X':
        rendrenombre(p.cartevariante);
        break;
    default:
        break;
    }
}

namespace dessin
{
// Both events run the same function, so neither clears the views, the constants or the iteration
// limit.
void installerfractale()
{
    ajouterreinit(fractale::inifractale);
    ajouterinitmoteur(fractale::inifractale);
}
} // namespace dessin

} // namespace Vexo
