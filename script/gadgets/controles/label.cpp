// LABEL: text labels on the sheet (`Label`, kind 45) and on the window
// (`SkLabel`, kind 46). A statement creates its label and sets all its
// settings at once (A), or changes, reads, tests and fires one of them.
// The labels' click is the window's (element events).
#include <cmath>

#include "platform/forms/label.h"
#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"
#include "script/gadgets/cadregadget.h"
#include "script/gadgets/gadgets.h"
#include "script/instructions/hote.h"
#include "script/instructions/outils.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/genres.h"
#include "script/runwindow/registre.h"

namespace Vexo
{

namespace
{

using gadgets::Element;

// The container and the label, truncated (every letter but H and S).
bool lirelabel(Element& e, int autres = 0)
{
    return gadgets::lireelement(e, genres::label, autres);
}

forms::Label* label(const Element& e)
{
    return e.comme<forms::Label>();
}

void fixercouleur(forms::Label& l, bool texte, double v)
{
    gdi::Couleur c = 0;
    if (!gadgets::couleur(v, c))
        return;
    if (texte)
        l.setForeColor(c);
    else
        l.setBackColor(c);
}

// A: creates or resets the label, shows it in front. An operand error
// stops it where it is; a new label then stays hidden.
void creer()
{
    Element e;
    if (!lirelabel(e, 4))
        return;
    const std::array<double, 4> place = {tabargs[2], tabargs[3], tabargs[4], tabargs[5]};
    forms::Label* l = label(e);
    std::string legende;
    if (!gadgets::policecreation(l) || !gadgets::texte(legende))
        return;
    if (l)
        l->setCaption(legende);
    lirenombres(7, 1);
    if (etatexec != 0 || !l)
        return;
    l->setAlignment(static_cast<int>(borner(tabargs[0], -1, 3)));
    l->setAppearance(static_cast<int>(borner(tabargs[1], -1, 2)));
    l->setBorderStyle(static_cast<int>(borner(tabargs[2], -1, 2)));
    gadgets::fixercouleurs(l, tabargs[3], tabargs[4]);
    l->setTag(gadgets::etiquette(tabargs[5], tabargs[6]));
    gadgets::placer(e, place);
    gadgets::montrerdevant(l);
}

// F: a number as text, with `nbdecimales` places (truncated when below 1).
void nombre()
{
    Element e;
    if (!lirelabel(e))
        return;
    lireoperande(modenombre);
    if (etatexec != 0)
        return;
    if (forms::Label* l = label(e))
        l->setCaption(gadgets::ecrirenombre(valnum));
}

// The caption read as a number.
double valeurlegende(forms::Label* l)
{
    return l ? numtext::val(l->caption()) : 0;
}

// H and S read their numbers with fractions: the container limited then
// rounded; the label rounded, except H's on the sheet, truncated.
Element elementfractionnaire(bool tronquerfeuille)
{
    const bool feuille = gadgets::surfacefeuille(tabargs[0], true);
    return gadgets::element(tabargs[0], tabargs[1], genres::label, true, feuille && tronquerfeuille);
}

void comparer()
{
    if (!gadgets::nombres(3, false))
        return;
    const Element e = elementfractionnaire(true);
    const double v = valeurlegende(label(e)), valeur = tabargs[2];
    rendrenombre(valeur == v ? 1 : (valeur > v ? 2 : 3));
}

// S: fires the tag when the comparison of the caption's number v with the
// value holds: 0 different, 1 equal, 2 v greater, 3 v less, 4 greater or
// equal, 5 less or equal. True when the tag was fired.
bool tirersi()
{
    if (!gadgets::nombres(4, false))
        return false;
    const Element e = elementfractionnaire(false);
    const int comparaison = static_cast<int>(borner(std::trunc(tabargs[2]), 0, 5));
    forms::Label* l = label(e);
    if (!l || !gadgets::comparer(comparaison, valeurlegende(l), tabargs[3]))
        return false;
    return gadgets::tirer(l->tag());
}

// R: fires the tag when the caption equals the text (mode 1) or differs
// from it (mode 0), exactly.
bool tirertexte()
{
    Element e;
    if (!lirelabel(e, 1))
        return false;
    const bool egalite = borner(tabargs[2], 0, 1) == 1;
    std::string t;
    if (!gadgets::texte(t))
        return false;
    forms::Label* l = label(e);
    if (!l || (l->caption() == t) != egalite)
        return false;
    return gadgets::tirer(l->tag());
}

// U: the first label from the one named up to the highest loaded whose
// shown setting is the state; -1 when none.
void trouver()
{
    Element e;
    if (lirelabel(e, 1))
        rendrenombre(gadgets::chercher(e, gadgets::drapeau(tabargs[2])));
}

void lireplace()
{
    Element e;
    if (lirelabel(e))
        gadgets::rendreplace(e);
}

void lireetiquettelabel()
{
    Element e;
    if (lirelabel(e))
        gadgets::rendreetiquette(label(e) ? label(e)->tag() : std::string());
}

// The letters of one setting: the label and one number (a flag where the
// setting is 0..1).
void reglage(uint8_t lettre)
{
    Element e;
    if (!lirelabel(e, lettre == 'L' || lettre == 'P' ? 2 : 1))
        return;
    forms::Label* l = label(e);
    if (!l)
        return;
    const double a = tabargs[2], drapeau = borner(tabargs[2], 0, 1);
    switch (lettre) {
    case 'B':
        l->setVisible(a != 0);
        break;
    case 'C':
        l->setAlignment(static_cast<int>(borner(a, 0, 2)));
        break;
    case 'L':
        fixercouleur(*l, drapeau == 1, tabargs[3]);
        break;
    case 'M':
        l->setBorderStyle(static_cast<int>(drapeau));
        break;
    case 'N':
        l->setAppearance(static_cast<int>(drapeau));
        break;
    case 'P':
        l->setTag(gadgets::etiquette(tabargs[2], tabargs[3]));
        break;
    case 'W':
        l->setBackStyle(static_cast<int>(drapeau));
        break;
    case 'X':
        gadgets::ordre(l, drapeau);
        break;
    default:
        break;
    }
}

// The letters that answer one number about the label.
void lecture(uint8_t lettre)
{
    Element e;
    if (!lirelabel(e, lettre == 'V' ? 1 : 0))
        return;
    forms::Label* l = label(e);
    double r = 0;
    if (l && lettre == 'I')
        r = l->visible() ? 1 : 0;
    if (l && lettre == 'V')
        r = gadgets::nombrecouleur(borner(tabargs[2], 0, 1) == 1 ? l->foreColor() : l->backColor());
    rendrenombre(r);
}

// D, E, G, K: the place, the caption, its test, its reading.
void texte(uint8_t lettre)
{
    Element e;
    if (!lirelabel(e, lettre == 'D' ? 4 : 0))
        return;
    forms::Label* l = label(e);
    if (lettre == 'D') {
        gadgets::placer(e, std::span(tabargs).subspan(2, 4));
        return;
    }
    if (lettre == 'K') {
        gadgets::rendrechaine(l ? l->caption() : std::string());
        return;
    }
    std::string t;
    if (!gadgets::texte(t))
        return;
    if (lettre == 'E') {
        if (l)
            l->setCaption(t);
        return;
    }
    rendrenombre(l && cp1252::lower(l->caption()) == cp1252::lower(t) ? 1 : 0);
}

} // namespace

void execlabel()
{
    const uint8_t lettre = lirelettre();
    switch (lettre) {
    case 'A':
        creer();
        break;
    case 'B':
    case 'C':
    case 'L':
    case 'M':
    case 'N':
    case 'P':
    case 'W':
    case 'X':
        reglage(lettre);
        break;
    case 'D':
    case 'E':
    case 'G':
    case 'K':
        texte(lettre);
        break;
    case 'F':
        nombre();
        break;
    case 'H':
        comparer();
        break;
    case 'I':
    case 'V':
        lecture(lettre);
        break;
    case 'J':
        lireplace();
        break;
    case 'O': {
        Element e;
        if (lirelabel(e))
            gadgets::lettrepolice(e);
        break;
    }
    case 'Q':
        lireetiquettelabel();
        break;
    case 'R':
        if (tirertexte())
            return;
        break;
    case 'S':
        if (tirersi())
            return;
        break;
    case 'T': {
        Element e;
        if (!lirelabel(e, 1))
            return;
        forms::Label* l = label(e);
        if (l && borner(tabargs[2], 0, 1) == 1 && gadgets::tirer(l->tag()))
            return;
        break;
    }
    case 'U':
        trouver();
        break;
    default:
        break;
    }
    if (etatexec == 0)
        passerenonce();
}

} // namespace Vexo
