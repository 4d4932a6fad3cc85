// COMBOBOX: combo boxes (a text field over a drop-down list, unsorted)
// inside the sheet (`Combo`, kind 25) and on the window (`FComb`, kind 26).
// Items are numbered from 1 for scripts. Choosing an entry runs the
// element's tag (the window's element events); R and U call it from the
// statement. X fills the list with the installed fonts.
#include <QFontDatabase>

#include "common/nompropre.h"
#include "platform/forms/combobox.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "platform/text/values.h"
#include "script/gadgets/gadgets.h"
#include "script/gadgets/listes.h"
#include "script/interpreter/vexo.h"
#include "start/genres.h"
#include "start/globales.h"

namespace Vexo
{

namespace
{

using namespace listes;
using namespace gadgets;
using forms::ComboBox;

forms::ComboBox* combo(const Element& e)
{
    return e.comme<forms::ComboBox>();
}

bool itemvalide(forms::ComboBox* c, double k)
{
    return c && k >= 1 && k <= c->listCount();
}

// A: x, y, width (the height is 21); font; size, back, fore, script, block.
bool creer(const Element& e)
{
    const double place[] = {tabargs[2], tabargs[3], tabargs[4], 21};
    gadgets::placer(e, place);
    forms::ComboBox* c = combo(e);
    std::string nom;
    if (!texte(nom))
        return false;
    if (c)
        c->font().setName(nom);
    if (!nombres(5) || !c)
        return false;
    c->font().setSize(tabargs[0]);
    fixercouleurs(c, tabargs[1], tabargs[2]);
    c->setTag(gadgets::etiquette(tabargs[3], tabargs[4]));
    montrerdevant(c);
    return false;
}

// G: the shown text, then the selected item's number (0 for none).
bool lirechoix(const Element& e)
{
    forms::ComboBox* c = combo(e);
    if (rendrechaine(c ? c->text() : std::string()))
        rendre(c ? c->listIndex() + 1 : 0);
    return false;
}

// H: item k becomes the shown text and the selection.
bool choisir(const Element& e)
{
    forms::ComboBox* c = combo(e);
    if (!itemvalide(c, tabargs[2]))
        return false;
    const int k = static_cast<int>(tabargs[2]) - 1;
    c->setText(c->list(k));
    c->setListIndex(k);
    return false;
}

bool ecriretexte(const Element& e)
{
    std::string t;
    if (!texte(t))
        return false;
    if (forms::ComboBox* c = combo(e))
        c->setText(cp1252::trim(t));
    return false;
}

// The installed fonts: the font list of the data folder, one name a value,
// as proper names; without it the system's fonts but those beginning with
// "@". The box then shows "Arial".
bool polices(const Element& e)
{
    forms::ComboBox* c = combo(e);
    if (!c)
        return false;
    c->clear();
    const std::string fichier = Module1::dossierdonnees + "\\conf\\font.dat";
    std::string contenu;
    std::vector<std::string> noms;
    if (fichiers::estFichier(fichier)) {
        if (fichiers::lire(fichier, contenu))
            for (const std::string& v : valeurs::toutesValeurs(contenu))
                if (!cp1252::trim(v).empty())
                    noms.push_back(Module1::nompropre(v));
    } else {
        for (const QString& nom : QFontDatabase::families())
            if (!nom.startsWith(QLatin1Char('@')))
                noms.push_back(cp1252::fromUnicode(nom));
    }
    c->addItems(noms);
    c->setText("Arial");
    return false;
}

constexpr auto lettres =
    standard::avec(standard::bloc<3, true>('I'), {
                                                     {'A', 5, creer},
                                                     {'B', 2, actions::ajouter<ComboBox>},
                                                     {'C', 3, actions::retirer<ComboBox>},
                                                     {'D', 2, actions::trouver<ComboBox>},
                                                     {'E', 3, actions::ecrire<ComboBox>},
                                                     {'F', 3, actions::lireitem<ComboBox>},
                                                     {'G', 2, lirechoix},
                                                     {'H', 3, choisir},
                                                     {'R', 3, actions::tirersi<ComboBox>},
                                                     standard::couleurs('S', 3, 2),
                                                     standard::police('T'),
                                                     standard::tirer('U'),
                                                     {'V', 2, actions::vider<ComboBox>},
                                                     {'W', 2, ecriretexte},
                                                     {'X', 2, polices},
                                                     standard::redessiner('Y'),
                                                     {'Z', 3, actions::remplir<ComboBox>},
                                                 });

} // namespace

void execcombobox()
{
    gadgets::executerlettre(lettres, lirelettre(),
                            [](const Lettre& l) { return gadgets::elementlettre(l, genres::combo); });
}

} // namespace Vexo
