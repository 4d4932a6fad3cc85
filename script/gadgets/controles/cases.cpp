#include "script/gadgets/controles/cases.h"

#include <cmath>

#include "platform/forms/controlarray.h"
#include "platform/text/cp1252.h"
#include "script/gadgets/cadregadget.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/registre.h"
#include "start/genres.h"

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
    const int genre = gadgets::surfacefeuille(tabargs[0]) ? famille.genre : genres::fenetre(famille.genre);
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

// R: the value by the flag.
void fixervaleur(const Famille& famille)
{
    Element e;
    if (!gadgets::lireelement(e, famille.genre, 1))
        return;
    if (forms::Control* c = e.controle())
        famille.fixervaleur(*c, gadgets::drapeau(tabargs[2]));
}

// The letters that read a text: the caption (M), its value (S).
void lire(const Famille& famille, uint8_t lettre)
{
    Element e;
    if (!gadgets::lireelement(e, famille.genre))
        return;
    forms::Control* c = e.controle();
    if (lettre == 'M')
        gadgets::rendrechaine(legende(c));
    else
        gadgets::rendre(gadgets::oui(c && famille.valeur(*c)));
}

// F (caption unchanged), I (caption test, letter case ignored, nothing
// trimmed).
void ecrire(const Famille& famille, uint8_t lettre)
{
    Element e;
    if (!gadgets::lireelement(e, famille.genre))
        return;
    forms::Control* c = e.controle();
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

// The letters both families have as every element has them.
constexpr gadgets::Lettre communes[] = {
    gadgets::standard::activer('B', gadgets::Regle::NonNul),
    gadgets::standard::montrer('C', gadgets::Regle::NonNul),
    gadgets::standard::ordre('D'),
    gadgets::standard::placer('E'),
    gadgets::standard::etiquette('G'),
    gadgets::standard::lireetiquette('H'),
    gadgets::standard::visible('J'),
    gadgets::standard::actif('K'),
    gadgets::standard::lireplace('L'),
    gadgets::standard::chercher('O'),
    gadgets::standard::police('Q'),
};

} // namespace

void executer(const Famille& famille)
{
    const uint8_t lettre = lirelettre();
    if (gadgets::executersidans(communes, lettre, famille.genre))
        return;
    switch (lettre) {
    case 'A':
        creer(famille);
        break;
    case 'F':
    case 'I':
        ecrire(famille, lettre);
        break;
    case 'M':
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
    case 'R':
        fixervaleur(famille);
        break;
    default:
        break;
    }
    if (etatexec == 0)
        passerenonce();
}

} // namespace Vexo::cases
