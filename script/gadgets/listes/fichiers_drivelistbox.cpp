// DRIVELISTBOX: drive lists inside the sheet (`Drive`, kind 39) and on the
// window (`DriveF`, kind 40): one entry per drive of the drive table (C: is
// the root, further letters the mounted volumes). Picking a drive points
// the linked folder list at it (and that list's linked file list), then
// runs the event tag (the window's element events); N calls it from the
// statement. Scripts see a drive as its upper-case letter and colon.
#include <QStorageInfo>

#include "platform/forms/drivelistbox.h"
#include "platform/fs/chemins.h"
#include "platform/text/cp1252.h"
#include "script/gadgets/gadgets.h"
#include "script/gadgets/listes.h"
#include "script/gadgets/listes/fichiers_listes.h"
#include "script/instructions/outils.h"
#include "script/interpreter/vexo.h"
#include "start/genres.h"

namespace Vexo
{

namespace
{

using namespace gadgets;
using namespace fichierslistes;
using forms::DriveListBox;

DriveListBox* lecteurs(const Element& e)
{
    return e.comme<DriveListBox>();
}

// An entry as scripts see it: its letter in upper case and the colon.
std::string lecteur(const std::string& entree)
{
    return cp1252::upper(entree.substr(0, 2));
}

// A: x, y, width (the height is 21); font; size, look, back, fore, script, block.
bool creer(const Element& e)
{
    const double place[] = {tabargs[2], tabargs[3], tabargs[4], 21};
    DriveListBox* l = lecteurs(e);
    std::string nom;
    if (!texte(nom))
        return false;
    if (l)
        l->font().setName(nom);
    if (!nombres(6) || !l)
        return false;
    l->font().setSize(tabargs[0]);
    const double style = borner(tabargs[1], 0, 2);
    l->setAppearance(style == 2 ? 0 : static_cast<int>(std::max(0.0, tabargs[1])));
    fixercouleurs(l, tabargs[2], tabargs[3]);
    gadgets::placer(e, place);
    if (style == 2)
        listes::decoupefenetre(*l, 3);
    l->setTag(etiquettelien(tabargs[4], tabargs[5]));
    l->zorder(0);
    l->refresh();
    l->setListIndex(0);
    l->setVisible(true);
    return false;
}

// O: the text names the drive (a virtual path names the drive of its folder).
bool choisir(const Element& e)
{
    std::string t;
    if (!texte(t))
        return false;
    if (DriveListBox* l = lecteurs(e)) {
        l->setDrive(cheminreel(t));
        l->Control::refresh();
    }
    return false;
}

bool lirelecteur(const Element& e)
{
    DriveListBox* l = lecteurs(e);
    rendrechaine(l ? cheminvirtuel(lecteur(l->drive())) : std::string());
    return false;
}

// Q: the label of the volume of the chosen drive ("" when it has none).
bool volume(const Element& e)
{
    DriveListBox* l = lecteurs(e);
    const std::string d = l ? lecteur(l->drive()) : std::string();
    std::string nom;
    for (const chemins::Lecteur& x : chemins::lecteurs())
        if (!d.empty() && x.lettre == d[0])
            nom = cp1252::fromUnicode(QStorageInfo(x.racine).name());
    rendrechaine(nom);
    return false;
}

bool remplir(const Element& e)
{
    if (DriveListBox* l = lecteurs(e)) {
        l->refresh();
        l->setListIndex(0);
    }
    return false;
}

bool compter(const Element& e)
{
    DriveListBox* l = lecteurs(e);
    rendre(l ? l->listCount() : 0);
    return false;
}

// V: entry i (limited to the entries); nothing written on an empty list.
bool lireentree(const Element& e)
{
    DriveListBox* l = lecteurs(e);
    const int n = l ? l->listCount() : 0;
    if (!outils::destinationtexte() || n == 0)
        return false;
    rendretexte(lecteur(l->list(static_cast<int>(borner(tabargs[2], 0, n - 1)))));
    return false;
}

// W: 1 when some drive has the text's first letter, without regard to case.
bool trouver(const Element& e)
{
    std::string t;
    if (!texte(t))
        return false;
    t = cp1252::trim(t);
    DriveListBox* l = lecteurs(e);
    bool present = false;
    for (int i = 0; l && !t.empty() && i < l->listCount() && !present; ++i)
        present = cp1252::upper(l->list(i).substr(0, 1)) == cp1252::upper(t.substr(0, 1));
    rendre(oui(present));
    return false;
}

constexpr Lettre lettres[] = {
    {'A', 5, creer},
    standard::placer('B', 3),
    standard::lireplace('C', 3),
    {'O', 2, choisir},
    {'P', 2, lirelecteur},
    {'Q', 2, volume},
    {'R', 3, lier<DriveListBox, genres::dirf>},
    {'S', 0, chercherliste<genres::drive>},
    {'T', 2, remplir},
    {'U', 2, compter},
    {'V', 3, lireentree},
    {'W', 2, trouver},
};

} // namespace

void execdrivelistbox()
{
    executerlettre(lettres, lettrescommunes(), lirelettre(),
                   [](const Lettre& l) { return elementlettre(l, genres::drive); });
}

} // namespace Vexo
