// TEXTBOX: single-line input boxes on the sheet (`Saisie`, kind 47) and
// on the window (`SSaisie`, kind 48). A statement creates its box with all
// its settings (A) or changes, reads, tags and fires one of them; R hides
// the text behind stars and S limits its length. Enter typed in a box runs
// its tag (the window's element events).
#include "script/gadgets/cadregadget.h"
#include "script/gadgets/gadgets.h"
#include "script/gadgets/zonetexte.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/genres.h"

namespace Vexo
{

namespace
{

constexpr int genre = genres::saisie;
using zonetexte::Reglage;

// P: from the box named up, the first whose shown state is the one wanted.
void chercher()
{
    gadgets::Element e;
    if (zonetexte::lire(e, genre, 1))
        gadgets::rendre(gadgets::chercher(e, gadgets::drapeau(tabargs[2])));
}

} // namespace

void exectextbox()
{
    switch (lirelettre()) {
    case 'A':
        zonetexte::creer(genre);
        break;
    case 'B':
        zonetexte::regler(genre, Reglage::Visible);
        break;
    case 'C':
        zonetexte::regler(genre, Reglage::Ordre);
        break;
    case 'D':
        zonetexte::placer(genre);
        break;
    case 'E':
        zonetexte::lireplace(genre);
        break;
    case 'F':
        zonetexte::fixertexte(genre);
        break;
    case 'G':
        zonetexte::liretexte(genre);
        break;
    case 'H':
        zonetexte::fixernombre(genre, true);
        break;
    case 'I':
        zonetexte::lirenombre(genre);
        break;
    case 'J':
        zonetexte::lirevisible(genre);
        break;
    case 'K':
        zonetexte::couleur(genre);
        break;
    case 'L':
        zonetexte::police(genre);
        break;
    case 'M':
        zonetexte::etiqueter(genre);
        break;
    case 'N':
        zonetexte::lireetiquette(genre);
        break;
    case 'O':
        if (zonetexte::tirerdrapeau(genre))
            return;
        break;
    case 'P':
        chercher();
        break;
    case 'Q':
        zonetexte::regler(genre, Reglage::Actif);
        break;
    case 'R':
        zonetexte::regler(genre, Reglage::MotDePasse);
        break;
    case 'S':
        zonetexte::regler(genre, Reglage::Longueur);
        break;
    default:
        break;
    }
    if (etatexec == 0)
        passerenonce();
}

} // namespace Vexo
