/*
 * Carries out the letters that a view's letter table can point to directly, plus a few helpers for
 * pictures and image lists. A letter routine receives its element already found, takes its
 * operands, if it has any, from tabargs[2] on, and answers false. The control may be absent: the
 * setters then do nothing, while visible, actif and lireetiquette still hand the script a result.
 */
#include "script/gadgets/vues.h"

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

bool activer(const Element& e)
{
    if (forms::Control* c = e.controle())
        c->setEnabled(tabargs[2] != 0);
    return false;
}

bool montrer(const Element& e)
{
    if (forms::Control* c = e.controle())
        c->setVisible(tabargs[2] != 0);
    return false;
}

bool ordre(const Element& e)
{
    gadgets::ordre(e.controle(), tabargs[2]);
    return false;
}

bool placer(const Element& e)
{
    const double place[] = {tabargs[2], tabargs[3], tabargs[4], tabargs[5]};
    gadgets::placer(e, place);
    return false;
}

bool lireplace(const Element& e)
{
    rendreplace(e, 4);
    return false;
}

bool visible(const Element& e)
{
    forms::Control* c = e.controle();
    rendre(oui(c && c->visible()));
    return false;
}

bool actif(const Element& e)
{
    forms::Control* c = e.controle();
    rendre(oui(c && c->enabled()));
    return false;
}

bool etiquette(const Element& e)
{
    if (forms::Control* c = e.controle())
        c->setTag(gadgets::etiquette(tabargs[2], tabargs[3]));
    return false;
}

bool lireetiquette(const Element& e)
{
    forms::Control* c = e.controle();
    rendreetiquette(c ? c->tag() : std::string());
    return false;
}

bool chercher(const Element& e)
{
    rendre(gadgets::chercher(e, drapeau(tabargs[2])));
    return false;
}

bool imagefichier(const std::string& chemin, QImage& image)
{
    // Trimmed and translated before the tests, so that the checks below look at the same path that
    // is loaded.
    const std::string reel = traduirechemin(0, cp1252::trim(chemin));
    const std::string nom = chemins::nomFichier(reel);
    // A path ending in no file name, a name starting with a dot (".." for example) and a path
    // where no file stands leave image untouched.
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

void activertous(const Element& e, bool actif)
{
    // Without a window or a control array the loop doesn't run. Gaps in the array are skipped, and
    // a hidden control keeps its enabled state.
    forms::ControlArrayBase* t = e.fenetre ? e.fenetre->tableau(e.genre) : nullptr;
    for (int i = 0; t && i <= dernierelementgenre(e.genre); ++i)
        if (forms::Control* c = t->membre(i); c && c->visible())
            c->setEnabled(actif);
}

} // namespace Vexo::vues
