/*
 * Carries out the letters that icon and report lists have in common, plus picture loading and bulk
 * enabling that other gadgets can call. By the time a handler runs, the numbers of its statement
 * are in the shared `tabargs`, its own starting at index 2; texts are then pulled with `texte`,
 * and further numbers with `nombres`, which refills `tabargs` from index 0. Handlers accept an
 * element with no list behind it: changes are skipped and queries give 0.
 */
#include "script/gadgets/listes/vues.h"

#include "common/preparerimage.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/images.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/ocx/listview.h"
#include "platform/text/cp1252.h"
#include "script/gadgets/listesimages.h"
#include "script/instructions/chemins_virtuels.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/registre.h"

namespace Vexo::vues
{

using namespace gadgets;

bool imagefichier(const std::string& chemin, QImage& image)
{
    const std::string reel = traduirechemin(0, cp1252::trim(chemin));
    const std::string nom = chemins::nomFichier(reel);
    if (nom.empty() || nom[0] == '.' || !fichiers::estFichier(reel))
        return false;
    image = forms::LoadPicture(Vexo2::preparerimage(reel));
    return true;
}

void listeimages(ocx::ListView* l, double code)
{
    if (l)
        l->setImageList(sourceimages(numeroliste(code)));
}

namespace
{
ocx::ListView* vueliste(const Element& e)
{
    return e.comme<ocx::ListView>();
}
} // namespace

bool creerliste(const Element& e, void (*reglages)(ocx::ListView& l))
{
    ocx::ListView* l = vueliste(e);
    if (l) {
        l->clearColumns();
        l->clearItems();
    }
    gadgets::placer(e, std::span(tabargs).subspan(2, 4));
    // Must run before `nombres(3)` below: the callbacks read `tabargs[6]` and up from the first
    // batch of numbers.
    if (l)
        reglages(*l);
    std::string nom;
    if (!texte(nom))
        return false;
    if (l)
        l->font().setName(cp1252::trim(nom));
    // `nombres` comes first in the test so that the numbers are read even without a list; from
    // here `tabargs[0]` is the font size, no longer the twin.
    if (!nombres(3) || !l)
        return false;
    l->font().setSize(tabargs[0]);
    l->setTag(gadgets::etiquette(tabargs[1], tabargs[2]));
    montrerdevant(l);
    return false;
}

bool compterliste(const Element& e)
{
    ocx::ListView* l = vueliste(e);
    rendre(l ? l->count() : 0);
    return false;
}

bool trierliste(const Element& e)
{
    if (ocx::ListView* l = vueliste(e))
        l->setSorted(drapeau(tabargs[2]));
    return false;
}

bool choisirliste(const Element& e)
{
    if (ocx::ListView* l = vueliste(e))
        l->setSelected(static_cast<int>(tabargs[2]), drapeau(tabargs[3]));
    return false;
}

bool choisiliste(const Element& e)
{
    ocx::ListView* l = vueliste(e);
    rendre(oui(l && l->selected(static_cast<int>(tabargs[2]))));
    return false;
}

bool viderliste(const Element& e)
{
    if (ocx::ListView* l = vueliste(e)) {
        l->clearColumns();
        l->clearItems();
    }
    return false;
}

bool fondfichierliste(const Element& e)
{
    std::string chemin;
    if (!texte(chemin))
        return false;
    QImage image;
    ocx::ListView* l = vueliste(e);
    // Loading precedes any change, so a missing file leaves both picture and alignment alone:
    // after alignment 9 was stored as 5, a failed call with 2 still leaves 5.
    if (!l || !imagefichier(chemin, image))
        return false;
    l->setPictureAlignment(static_cast<int>(borner(tabargs[2], 0, 5)));
    l->setPicture(image);
    l->Control::refresh();
    return false;
}

std::span<const Lettre> lettresliste()
{
    // Static because the returned span only points at the table. Each count includes the twin and
    // element number, so 4 for L means `tabargs[0]` to `tabargs[3]`.
    static constexpr Lettre communes[] = {
        standard::activer('B', Regle::NonNul),
        standard::montrer('C', Regle::NonNul),
        standard::ordre('D'),
        standard::placer('E'),
        standard::lireplace('F'),
        {'G', 2, compterliste},
        standard::visible('I'),
        {'K', 3, trierliste},
        {'L', 4, choisirliste},
        {'M', 3, choisiliste},
        {'O', 2, viderliste},
    };
    return communes;
}

void activertous(const Element& e, bool actif)
{
    forms::ControlArrayBase* t = e.fenetre ? e.fenetre->tableau(e.genre) : nullptr;
    // The bound is inclusive, and numbers with no control are skipped.
    for (int i = 0; t && i <= dernierelementgenre(e.genre); ++i)
        if (forms::Control* c = t->membre(i); c && c->visible())
            c->setEnabled(actif);
}

} // namespace Vexo::vues
