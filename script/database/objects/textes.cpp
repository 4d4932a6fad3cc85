// A, C and E: text fields. The object file holds the text and a line end; a
// load takes its first line. B and D trade with text boxes of the run-time
// window, on the window's side of the object fields.
#include "script/database/objects/textes.h"

#include "platform/fs/fichiers.h"
#include "script/database/catalogue/operandes.h"
#include "script/database/objects/cadre.h"
#include "script/database/objects/champs.h"
#include "script/database/objects/lettres.h"

namespace Vexo2::objets
{

namespace op = operandes;

void sauvertexte(const Noms& n, const std::string& texte)
{
    Cible c;
    const bool trouve = trouver(n, {genretexte, Groupe::sauver, false, "", txt}, c);
    statut(c, trouve && ecrireobjet(c.chemin(), texte + "\r\n"));
}

bool premiereligne(const Cible& c, std::string& ligne)
{
    std::string octets;
    if (c.nom.empty() || !fichiers::estFichier(c.chemin()) || !fichiers::lire(c.chemin(), octets))
        return false;
    ligne = octets.substr(0, octets.find('\r'));
    return true;
}

// A: a text of the statement, trimmed (its case kept); an empty text saves nothing.
void lettreA()
{
    Noms n;
    std::string texte;
    if (!lirenoms(n) || !op::texte(texte))
        return;
    if (texte.empty())
        return statut(false);
    sauvertexte(n, texte);
}

// C: the first line into a string variable (the empty text when nothing
// could be loaded).
void lettreC()
{
    Noms n;
    if (!lirenoms(n))
        return;
    Cible c;
    std::string ligne;
    const bool fait = trouver(n, {genretexte, Groupe::charger, true, "", txt}, c) && premiereligne(c, ligne);
    if (op::resultattexte(ligne))
        statut(fait);
}

void lettreE()
{
    supprimer(genretexte, txt, false, false);
}

} // namespace Vexo2::objets
