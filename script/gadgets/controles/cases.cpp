#include "script/gadgets/controles/cases.h"

#include <cmath>

#include "platform/forms/controlarray.h"
#include "platform/text/cp1252.h"
#include "script/gadgets/cadregadget.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/registre.h"

namespace Vexo::cases
{

namespace
{

using gadgets::Element;

std::string legende(forms::Control* c)
{
    return c ? c->captionIfAny().value_or(std::string()) : std::string();
}

// A, in three stages: the place once the six numbers are read; then the
// font name, its size and the caption; then value, colours, tag, front
// and shown, so that the element shows only at the very end.
void creer(const Famille& famille)
{
    Element e;
    if (!gadgets::lireelement(e, famille.genre, 4))
        return;
    forms::Control* c = e.controle();
    gadgets::placer(e, std::span(tabargs).subspan(2, 4));
    std::string t;
    if (!gadgets::policecreation(c) || !gadgets::texte(t))
        return;
    if (c)
        c->setCaptionIfAny(cp1252::trim(t));
    if (!gadgets::nombres(5) || !c)
        return;
    famille.fixervaleur(*c, gadgets::drapeau(tabargs[0]));
    gadgets::fixercouleurs(c, tabargs[1], tabargs[2]);
    c->setTag(gadgets::etiquette(tabargs[3], tabargs[4]));
    gadgets::montrerdevant(c);
}

// N: every shown member of the array, from 0 to the highest loaded, is
// enabled or disabled; hidden ones keep their state. No element is named.
void activervisibles(const Famille& famille)
{
    if (!gadgets::nombres(2))
        return;
    const int genre = gadgets::surfacefeuille(tabargs[0]) ? famille.genre : famille.genre + 1;
    const bool actif = gadgets::drapeau(tabargs[1]);
    FrmVexo1* f = fenetrechargee();
    forms::ControlArrayBase* t = f ? f->tableau(genre) : nullptr;
    const int dernier = dernierelementgenre(genre);
    for (int i = 0; t && i <= dernier; ++i)
        if (forms::Control* c = t->membre(i); c && c->visible())
            c->setEnabled(actif);
}

// P: a hidden element fires nothing, nor a disabled one when e is 1.
bool tirer(const Famille& famille)
{
    Element e;
    if (!gadgets::lireelement(e, famille.genre, 1))
        return false;
    forms::Control* c = e.controle();
    if (!c || !c->visible() || (gadgets::drapeau(tabargs[2]) && !c->enabled()))
        return false;
    return gadgets::tirer(c->tag());
}

// The letters of one number after the element.
void regler(const Famille& famille, uint8_t lettre)
{
    Element e;
    if (!gadgets::lireelement(e, famille.genre, 1))
        return;
    forms::Control* c = e.controle();
    const double v = tabargs[2];
    if (lettre == 'O') {
        gadgets::rendre(gadgets::chercher(e, gadgets::drapeau(v)));
        return;
    }
    if (!c)
        return;
    switch (lettre) {
    case 'B':
        c->setEnabled(v != 0);
        break;
    case 'C':
        c->setVisible(v != 0);
        break;
    case 'D':
        gadgets::ordre(c, v);
        break;
    case 'R':
        famille.fixervaleur(*c, gadgets::drapeau(v));
        break;
    default:
        break;
    }
}

// The letters that read: one number (J, K, S), the tag (H), the place (L),
// the caption (M).
void lire(const Famille& famille, uint8_t lettre)
{
    Element e;
    if (!gadgets::lireelement(e, famille.genre))
        return;
    forms::Control* c = e.controle();
    switch (lettre) {
    case 'H':
        gadgets::rendreetiquette(c ? c->tag() : std::string());
        break;
    case 'J':
        gadgets::rendre(gadgets::oui(c && c->visible()));
        break;
    case 'K':
        gadgets::rendre(gadgets::oui(c && c->enabled()));
        break;
    case 'L':
        gadgets::rendreplace(e);
        break;
    case 'M':
        gadgets::rendrechaine(legende(c));
        break;
    case 'Q':
        gadgets::lettrepolice(e);
        break;
    case 'S':
        gadgets::rendre(gadgets::oui(c && famille.valeur(*c)));
        break;
    default:
        break;
    }
}

// E (place), F (caption unchanged), G (tag), I (caption test, letter case
// ignored, nothing trimmed).
void ecrire(const Famille& famille, uint8_t lettre)
{
    Element e;
    if (!gadgets::lireelement(e, famille.genre, lettre == 'E' ? 4 : (lettre == 'G' ? 2 : 0)))
        return;
    forms::Control* c = e.controle();
    if (lettre == 'E') {
        gadgets::placer(e, std::span(tabargs).subspan(2, 4));
        return;
    }
    if (lettre == 'G') {
        if (c)
            c->setTag(gadgets::etiquette(tabargs[2], tabargs[3]));
        return;
    }
    std::string t;
    if (!gadgets::texte(t))
        return;
    if (lettre == 'F') {
        if (c)
            c->setCaptionIfAny(t);
        return;
    }
    gadgets::rendre(gadgets::oui(c && cp1252::lower(legende(c)) == cp1252::lower(t)));
}

} // namespace

void executer(const Famille& famille)
{
    const uint8_t lettre = lirelettre();
    switch (lettre) {
    case 'A':
        creer(famille);
        break;
    case 'B':
    case 'C':
    case 'D':
    case 'O':
    case 'R':
        regler(famille, lettre);
        break;
    case 'E':
    case 'F':
    case 'G':
    case 'I':
        ecrire(famille, lettre);
        break;
    case 'H':
    case 'J':
    case 'K':
    case 'L':
    case 'M':
    case 'Q':
    case 'S':
        lire(famille, lettre);
        break;
    case 'N':
        activervisibles(famille);
        break;
    case 'P':
        if (tirer(famille))
            return;
        break;
    default:
        break;
    }
    if (etatexec == 0)
        passerenonce();
}

} // namespace Vexo::cases
