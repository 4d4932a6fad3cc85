// A to E: text fields. The object file holds the text and a line end; a
// load takes its first line (up to the first carriage return).
#include "platform/forms/textbox.h"
#include "platform/fs/fichiers.h"
#include "script/database/catalogue/operandes.h"
#include "script/database/objects/cadre.h"
#include "script/database/objects/elements.h"
#include "script/database/objects/lettres.h"
#include "script/interpreter/vexo.h"

namespace Vexo2::objets
{

namespace op = operandes;

namespace
{

constexpr int16_t genretexte = 5;
constexpr const char* txt = ".txt";

// The text into the field: a new name first, then the file.
void sauvertexte(const Noms& n, const std::string& texte)
{
    Cible c;
    statut(trouver(n, {genretexte, Groupe::sauver, false, "", txt}, c) &&
           ecrireobjet(c.chemin(), texte + "\r\n"));
}

// The first line of the field's file; false for an empty field or a file
// that cannot be read.
bool premiereligne(const Cible& c, std::string& ligne)
{
    std::string octets;
    if (c.nom.empty() || !fichiers::estFichier(c.chemin()) || !fichiers::lire(c.chemin(), octets))
        return false;
    ligne = octets.substr(0, octets.find('\r'));
    return true;
}

} // namespace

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

// B: the whole text of a text box; a box that is not there saves nothing.
void lettreB()
{
    Noms n;
    if (!lirenoms(n) || !op::reels(2, true))
        return;
    forms::TextBox* b = boitetexte(Vexo::tabargs[0], Vexo::tabargs[1]);
    if (!b)
        return statut(false);
    sauvertexte(n, b->text());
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

// D: the first line into a text box; the box is emptied when the field has
// no value or its file cannot be read.
void lettreD()
{
    Noms n;
    if (!lirenoms(n) || !op::reels(2, true))
        return;
    forms::TextBox* b = boitetexte(Vexo::tabargs[0], Vexo::tabargs[1]);
    Cible c;
    if (!trouver(n, {genretexte, Groupe::charger, false, "", txt}, c))
        return statut(false);
    std::string ligne;
    const bool fait = premiereligne(c, ligne);
    if (b)
        b->setText(ligne);
    statut(fait && b);
}

void lettreE()
{
    supprimer(genretexte, txt, false, false);
}

} // namespace Vexo2::objets
