// IMAGECOMBO: picture combo boxes, whose items carry a text, a key and a
// picture of the box's image list, inside the sheet (`ImageCombo2`, kind
// 27) and on the window (`ImageCombo1`, kind 28). Items are numbered from
// 1. The user's pick runs the element's tag (the window's element events);
// Q and T call it from the statement. No letter selects an item.
#include "platform/ocx/imagecombo.h"
#include "platform/text/cp1252.h"
#include "script/gadgets/gadgets.h"
#include "script/gadgets/listes.h"
#include "script/gadgets/listesimages.h"
#include "script/interpreter/vexo.h"
#include "start/genres.h"

namespace Vexo
{

namespace
{

using namespace gadgets;
using namespace listes;

ocx::ImageCombo* boite(const Element& e)
{
    return e.comme<ocx::ImageCombo>();
}

// A: x, y, width (the height is 21); font; size, back, fore, image list,
// script, block. The items go last.
bool creer(const Element& e)
{
    const double place[] = {tabargs[2], tabargs[3], tabargs[4], 21};
    gadgets::placer(e, place);
    ocx::ImageCombo* b = boite(e);
    std::string nom;
    if (!texte(nom))
        return false;
    if (b)
        b->font().setName(nom);
    if (!nombres(6) || !b)
        return false;
    b->font().setSize(tabargs[0]);
    fixercouleurs(b, tabargs[1], tabargs[2]);
    b->setImageList(sourceimages(numeroliste(tabargs[3])));
    b->setTag(gadgets::etiquette(tabargs[4], tabargs[5]));
    montrerdevant(b);
    b->clear();
    return false;
}

// B: picture p (1..255); text; key: appended when the image list has picture p.
bool ajouter(const Element& e)
{
    const int p = static_cast<int>(borner(tabargs[2], 1, 255));
    std::string t, cle;
    if (!texte(t) || !texte(cle))
        return false;
    ocx::ImageCombo* b = boite(e);
    const ocx::SourceImages* source = b ? b->imageList() : nullptr;
    if (b && source && p <= source->nombre())
        b->add(cp1252::trim(cle), cp1252::trim(t), p);
    return false;
}

bool compter(const Element& e)
{
    ocx::ImageCombo* b = boite(e);
    rendre(b ? b->count() : 0);
    return false;
}

bool retirer(const Element& e)
{
    if (ocx::ImageCombo* b = boite(e))
        b->remove(static_cast<int>(borner(tabargs[2], 1, 255)));
    return false;
}

bool vider(const Element& e)
{
    if (ocx::ImageCombo* b = boite(e))
        b->clear();
    return false;
}

// The picture number, the text and the key of item k (0 and two empty texts when none).
bool rendrearticle(ocx::ImageCombo* b, int k)
{
    ocx::ImageCombo::Article a;
    if (!b || !b->item(k, a))
        a = {};
    return rendre(a.image) && rendrechaine(a.texte) && rendrechaine(a.cle);
}

bool lirearticle(const Element& e)
{
    rendrearticle(boite(e), static_cast<int>(borner(tabargs[2], 1, 255)));
    return false;
}

bool lirechoix(const Element& e)
{
    ocx::ImageCombo* b = boite(e);
    rendrearticle(b, b ? b->selectedItem() : 0);
    return false;
}

// Q: m 1 calls the tag when the shown text is t, m 0 when it is not (case counts).
bool tirersi(const Element& e)
{
    const bool egal = drapeau(tabargs[2]);
    std::string t;
    if (!texte(t))
        return false;
    ocx::ImageCombo* b = boite(e);
    return b && (b->text() == t) == egal && gadgets::tirer(b->tag());
}

constexpr auto lettres = standard::avec(standard::bloc<3, true>('H'), {
                                                                          {'A', 5, creer},
                                                                          {'B', 3, ajouter},
                                                                          {'C', 2, compter},
                                                                          {'D', 3, retirer},
                                                                          {'E', 2, vider},
                                                                          {'F', 3, lirearticle},
                                                                          {'G', 2, lirechoix},
                                                                          {'Q', 3, tirersi},
                                                                          standard::couleurs('R', 3, 2),
                                                                          standard::police('S'),
                                                                          standard::tirer('T'),
                                                                          standard::redessiner('U'),
                                                                          standard::chercher('V'),
                                                                      });

} // namespace

void execimagecombo()
{
    gadgets::executerlettre(lettres, lirelettre(),
                            [](const Lettre& l) { return gadgets::elementlettre(l, genres::imagecombo2); });
}

} // namespace Vexo
