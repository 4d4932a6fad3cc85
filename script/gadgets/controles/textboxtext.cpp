// TEXTBOXTEXT: multi-line text boxes on the sheet (`Text`, kind 49) and on
// the window (`FText`, kind 50). Besides the letters it shares with TEXTBOX
// it tests and replaces text, fires the box's tag on a test (S, T) or on
// demand (U), and loads and saves the text as a file (Z). The boxes raise
// no event of their own.
#include <cmath>

#include "platform/forms/application.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "script/gadgets/cadregadget.h"
#include "script/gadgets/controles/zonetexte.h"
#include "script/gadgets/gadgets.h"
#include "script/instructions/chemins_virtuels.h"
#include "script/instructions/instructionssysteme.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/genres.h"

namespace Vexo
{

namespace
{

using zonetexte::Reglage;

// The text tests of G and S, letter case ignored: 0 equal, 1 different,
// 2 the box's text holds the text (an empty text is in any non-empty one).
bool testtexte(forms::TextBox* b, double mode, const std::string& t)
{
    const std::string texte = cp1252::lower(b ? b->text() : std::string()), cherche = cp1252::lower(t);
    switch (static_cast<int>(borner(mode, 0, 2))) {
    case 0:
        return texte == cherche;
    case 1:
        return texte != cherche;
    default:
        return !texte.empty() && texte.find(cherche) != std::string::npos;
    }
}

// G and S: the box, the mode, the text, and the test on them.
bool lireettester(gadgets::Element& e, int genre, bool& tient)
{
    std::string t;
    if (!zonetexte::lire(e, genre, 1) || !gadgets::texte(t))
        return false;
    tient = testtexte(zonetexte::boite(e), tabargs[2], t);
    return true;
}

bool tester(int genre)
{
    gadgets::Element e;
    bool tient = false;
    if (lireettester(e, genre, tient))
        gadgets::rendre(gadgets::oui(tient));
    return false;
}

bool tirersitexte(int genre)
{
    gadgets::Element e;
    bool tient = false;
    if (!lireettester(e, genre, tient) || !tient)
        return false;
    forms::TextBox* b = zonetexte::boite(e);
    return b && gadgets::tirer(b->tag());
}

// T: the box's number against the value (kept with its fraction); the
// container limited then rounded, the box and the comparison truncated.
bool tirersinombre(int genre)
{
    if (!gadgets::nombres(4, false))
        return false;
    const gadgets::Element e = gadgets::element(tabargs[0], tabargs[1], genre, true, true);
    const int comparaison = static_cast<int>(borner(std::trunc(tabargs[2]), 0, 5));
    forms::TextBox* b = zonetexte::boite(e);
    if (!b || !gadgets::comparer(comparaison, zonetexte::valeur(b), tabargs[3]))
        return false;
    return gadgets::tirer(b->tag());
}

// V: every occurrence, left to right, letter case significant.
bool remplacer(int genre)
{
    gadgets::Element e;
    std::string cherche, remplacement;
    if (!zonetexte::lire(e, genre) || !gadgets::texte(cherche) || !gadgets::texte(remplacement))
        return false;
    forms::TextBox* b = zonetexte::boite(e);
    if (!b || cherche.empty())
        return false;
    std::string texte = b->text(), resultat;
    std::size_t debut = 0;
    for (std::size_t p = texte.find(cherche); p != std::string::npos; p = texte.find(cherche, debut)) {
        resultat.append(texte, debut, p - debut).append(remplacement);
        debut = p + cherche.size();
    }
    resultat.append(texte, debut, std::string::npos);
    b->setText(resultat);
    return false;
}

// ---- Z: the box's text as a Windows-1252 file.

constexpr long long taillemin = 2, taillemax = 65000;

// Saves the text followed by CR LF, safely: a temporary file beside the
// target renamed over it, so that a failed write leaves the old file
// whole. A confined program saves only where it may write.
bool sauver(forms::TextBox* b, const std::string& chemin)
{
    if (!cheminpermis(chemin))
        return false;
    const bool fait = fichiers::ecrire(chemin, (b ? b->text() : std::string()) + "\r\n");
    forms::doEvents();
    return fait;
}

// Loads a file of 2..65000 bytes; its final line end (CR LF, or a lone LF)
// is left out, any other last character stays. Mode 2 appends.
bool charger(forms::TextBox* b, const std::string& chemin, bool ajouter)
{
    if (!fichiers::estFichier(chemin))
        return false;
    const long long taille = fichiers::taille(chemin);
    std::string contenu;
    if (taille < taillemin || taille > taillemax || !fichiers::lire(chemin, contenu))
        return false;
    if (contenu.ends_with("\r\n"))
        contenu.resize(contenu.size() - 2);
    else if (contenu.ends_with('\n'))
        contenu.pop_back();
    forms::doEvents();
    if (b)
        b->setText(ajouter ? b->text() + contenu : contenu);
    return true;
}

bool fichier(int genre)
{
    gadgets::Element e;
    std::string chemin;
    if (!zonetexte::lire(e, genre, 1) || !gadgets::texte(chemin))
        return false;
    const int mode = static_cast<int>(borner(tabargs[2], 0, 2));
    chemin = cp1252::trim(chemin);
    bool fait = false;
    if (!chemin.empty()) {
        const std::string reel = traduirechemin(0, chemin);
        forms::TextBox* b = zonetexte::boite(e);
        fait = mode == 0 ? sauver(b, reel) : charger(b, reel, mode == 2);
    }
    gadgets::rendre(gadgets::oui(fait));
    return false;
}

using zonetexte::reglage;
constexpr zonetexte::Lettre lettres[] = {
    {'A', zonetexte::creer},
    {'B', reglage<Reglage::Visible>},
    {'C', reglage<Reglage::Ordre>},
    {'D', zonetexte::placer},
    {'E', zonetexte::fixertexte},
    {'F', zonetexte::nombre<false>},
    {'G', tester},
    {'H', zonetexte::lirenombre},
    {'I', zonetexte::lirevisible},
    {'J', zonetexte::lireplace},
    {'K', zonetexte::liretexte},
    {'L', zonetexte::couleur},
    {'M', reglage<Reglage::Bordure>},
    {'N', reglage<Reglage::Apparence>},
    {'O', reglage<Reglage::Alignement>},
    {'P', zonetexte::police},
    {'Q', zonetexte::etiqueter},
    {'R', zonetexte::lireetiquette},
    {'S', tirersitexte},
    {'T', tirersinombre},
    {'U', zonetexte::tirerdrapeau},
    {'V', remplacer},
    {'W', reglage<Reglage::Actif>},
    {'X', reglage<Reglage::MotDePasse>},
    {'Y', reglage<Reglage::Longueur>},
    {'Z', fichier},
};

} // namespace

void exectextboxtext()
{
    zonetexte::executer(genres::text, lettres);
}

} // namespace Vexo
