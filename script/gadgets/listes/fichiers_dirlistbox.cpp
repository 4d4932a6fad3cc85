// DIRLISTBOX: folder lists inside the sheet (`DirF`, kind 41) and on the
// window (`DirFF`, kind 42): a folder with its parents above it and its
// sub-folders below it. A change of folder (the user's, a script's, a
// linked drive list's) points the linked file list at it, then runs the
// event tag once the window is active; N calls it from the statement. T
// and U copy a folder's sub-folder names into a combo box or a list box.
#include "platform/forms/dirlistbox.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "script/gadgets/gadgets.h"
#include "script/gadgets/listes/fichiers_listes.h"
#include "script/gadgets/listes/vues.h"
#include "script/instructions/outils.h"
#include "script/interpreter/vexo.h"
#include "start/genres.h"

namespace Vexo
{

namespace
{

using namespace gadgets;
using namespace fichierslistes;
using forms::DirListBox;

DirListBox* dossiers(const Element& e)
{
    return e.comme<DirListBox>();
}

bool creer(const Element& e)
{
    return fichierslistes::creer(e, etiquettelien);
}

bool relire(const Element& e)
{
    if (DirListBox* d = dossiers(e))
        d->refresh();
    return false;
}

// T and U: twin; folder; target: the folder's visible sub-folders.
bool scanner(bool combo)
{
    if (!nombres(1))
        return false;
    const bool feuille = surfacefeuille(tabargs[0]);
    std::string dossier;
    if (!texte(dossier) || !nombres(1))
        return false;
    dossier = cheminreel(dossier);
    if (dossier.empty() || dossier.back() != '\\')
        dossier += '\\';
    std::vector<std::string> noms;
    for (const std::string& nom : fichiers::lister(dossier, "*", fichiers::Sorte::Dossiers, false))
        noms.push_back(cp1252::trim(nom));
    remplircible(feuille, combo, tabargs[0], noms);
    return false;
}

bool scannercombo(const Element&)
{
    return scanner(true);
}

bool scannerliste(const Element&)
{
    return scanner(false);
}

// The last "\" of the path; npos when it is the last character or there is none.
std::size_t separateur(const std::string& chemin)
{
    const std::size_t p = chemin.rfind('\\');
    return p == std::string::npos || p + 1 == chemin.size() ? std::string::npos : p;
}

// V: the folder's own name and 1; on a drive root "" and 0.
bool nom(const Element& e)
{
    DirListBox* d = dossiers(e);
    const std::string chemin = d ? d->path() : std::string();
    const std::size_t p = separateur(chemin);
    if (!rendrechaine(p == std::string::npos ? std::string() : cp1252::trim(chemin.substr(p + 1))))
        return false;
    rendre(oui(p != std::string::npos));
    return false;
}

// W: the parent folder in virtual form ("C:" under the root of C:); a drive root itself.
bool parent(const Element& e)
{
    DirListBox* d = dossiers(e);
    const std::string chemin = d ? d->path() : std::string();
    const std::size_t p = separateur(chemin);
    rendrechaine(cheminvirtuel(p == std::string::npos ? chemin : cp1252::trim(chemin.substr(0, p))));
    return false;
}

constexpr Lettre lettres[] = {
    {'A', 6, creer},
    {'Q', 3, lier<DirListBox, genres::file>},
    {'R', 0, chercherliste<genres::dirf>},
    {'S', 2, relire},
    {'T', 0, scannercombo},
    {'U', 0, scannerliste},
    {'V', 2, nom},
    {'W', 2, parent},
};

} // namespace

void execdirlistbox()
{
    executerlettre(lettres, lettrescommunes(), lirelettre(),
                   [](const Lettre& l) { return elementlettre(l, genres::dirf); });
}

} // namespace Vexo
