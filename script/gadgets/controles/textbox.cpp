// TEXTBOX: single-line input boxes on the sheet (`Saisie`, kind 47) and
// on the window (`SSaisie`, kind 48). A statement creates its box with all
// its settings (A) or changes, reads, tags and fires one of them; R hides
// the text behind stars and S limits its length. Enter typed in a box runs
// its tag (the window's element events).
#include "script/gadgets/cadregadget.h"
#include "script/gadgets/controles/zonetexte.h"
#include "script/gadgets/gadgets.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/genres.h"

namespace Vexo
{

namespace
{

using zonetexte::Reglage;

// P: from the box named up, the first whose shown state is the one wanted.
bool chercher(int genre)
{
    gadgets::Element e;
    if (zonetexte::lire(e, genre, 1))
        gadgets::rendre(gadgets::chercher(e, gadgets::drapeau(tabargs[2])));
    return false;
}

using zonetexte::reglage;
constexpr zonetexte::Lettre lettres[] = {
    {'A', zonetexte::creer},           {'B', reglage<Reglage::Visible>},
    {'C', reglage<Reglage::Ordre>},    {'D', zonetexte::placer},
    {'E', zonetexte::lireplace},       {'F', zonetexte::fixertexte},
    {'G', zonetexte::liretexte},       {'H', zonetexte::nombre<true>},
    {'I', zonetexte::lirenombre},      {'J', zonetexte::lirevisible},
    {'K', zonetexte::couleur},         {'L', zonetexte::police},
    {'M', zonetexte::etiqueter},       {'N', zonetexte::lireetiquette},
    {'O', zonetexte::tirerdrapeau},    {'P', chercher},
    {'Q', reglage<Reglage::Actif>},    {'R', reglage<Reglage::MotDePasse>},
    {'S', reglage<Reglage::Longueur>},
};

} // namespace

void exectextbox()
{
    zonetexte::executer(genres::saisie, lettres);
}

} // namespace Vexo
