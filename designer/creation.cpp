// Creating and deleting elements, and the two panel commands that do it:
// "Creer" (`btoolbar17(10)`) makes an element of the chosen type in the
// middle of the surface or of the sheet's page in view, "Supprimer"
// (`btoolbar17(11)`) deletes the current one.
#include "designer/concepteur.h"
#include "designer/module2.h"
#include "designer/proprietes.h"
#include "designer/proprietes_24a44.h"
#include "desk/frmvexo.h"
#include "platform/forms/application.h"
#include "platform/text/numbers.h"

#include <cmath>

namespace Module2
{

using designer::actif;
using designer::Concepteur;

int16_t creeelement(int type, int x, int y)
{
    Concepteur* d = actif();
    if (!d)
        return 0;
    const int c = d->Combo22(0).listIndex();
    const designer::TypeElement* t = designer::typeelement(type);
    int16_t index = 0;
    if (t && (c == 0 || c == 1) && designer::aconteneur(type, c)) {
        index = placelibre(type, c);
        if (index == 0) {
            const int suivant = d->elements.bornesup(type, c) + 1;
            // No index is left above 32767: nothing is made.
            index = suivant > 32767 ? 0 : int16_t(suivant);
        }
        if (index > 0 && d->elements.charger(type, c, index)) {
            forms::doEvents();
            if (forms::Control* m = d->elements.membre(type, c, index)) {
                d->elements.setGauche(*m, float(x));
                d->elements.setHaut(*m, float(y));
                m->setVisible(true);
                m->zorder(0);
                designer::Element e{*t, type, c, index, m, d->elements};
                designer::preparernouveau(e, x, y);
                designer::ecriremeta(e,
                                     (c == 1 ? std::string("0") : numtext::text(d->pagevue())) + "|-|-|-|");
            }
            gereelement(type, 3, c, index);
        }
    }
    remplitindex(type, c);
    return index;
}

int16_t supelement(int type, int conteneur, int index)
{
    Concepteur* d = actif();
    if (!d || index == 0 || !designer::aconteneur(type, conteneur))
        return 0;
    const int haut = d->elements.bornesup(type, conteneur);
    if (haut <= 0)
        return 0;
    int16_t resultat = 0;
    if (index <= haut) {
        d->elements.decharger(type, conteneur, index);
        resultat = 1;
    }
    remplitindex(type, conteneur);
    return resultat;
}

} // namespace Module2

namespace designer
{

void Concepteur::creer()
{
    if (f.tictac != 0)
        f.Form_Click();
    const int t = Combo21().listIndex();
    const TypeElement* type = typeelement(t);
    if (!type)
        return;
    const int c = Combo22(0).listIndex();
    if (c != 0 && c != 1)
        return;
    // The limits of the types that hold few elements.
    const int16_t plafond = c == 1 ? type->plafondsurface : type->plafondfeuille;
    if (plafond > 0 && elements.bornesup(t, c) >= plafond)
        return;
    if (refuserbarre())
        return;
    int x = 0, y = 0;
    if (c == 1) {
        x = int(std::trunc(Picture2.width())) / 2;
        y = int(std::trunc(Picture2.height())) / 2;
    } else {
        x = int(std::trunc(Visual.width())) / 2 + int(std::abs(std::trunc(Feuille.left())));
        y = int(std::trunc(Visual.height())) / 2;
    }
    const int16_t index = Module2::creeelement(t, x, y);
    Module1::indexcourant[std::size_t(t)][std::size_t(c)] = index;
    signaler();
}

void Concepteur::supprimer()
{
    if (f.tictac != 0)
        f.Form_Click();
    const int t = Combo21().listIndex();
    if (t < 0 || t >= nbtypes)
        return;
    const int c = Combo22(0).listIndex();
    if (c == 0 || c == 1) {
        int16_t& courant = Module1::indexcourant[std::size_t(t)][std::size_t(c)];
        if (courant > 0)
            Module2::supelement(t, c, courant);
        courant = 0;
    }
    // Back to the first type; the panel is built again even when it stood there.
    if (Combo21().listIndex() == 0)
        Combo21_Click();
    else
        Combo21().setListIndex(0);
    signaler();
}

} // namespace designer
