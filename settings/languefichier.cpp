/*
 * Writes the table of interface texts as one line per entry and reads it back through
 * valeurs::LecteurValeurs. A text with a comma is quoted by lignetexte so that the reader takes it
 * as one value. Reading back first checks that the file exists, can be read and has the right
 * number of lines, then fills the table; the outcome is a Relecture, which messagerelecture puts
 * into words.
 */
#include "settings/languefichier.h"

#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "platform/text/values.h"

#include <vector>

namespace Module1
{

bool texteadmissible(std::string_view texte)
{
    return texte.find('"') == std::string_view::npos;
}

std::string lignetexte(const std::string& texte)
{
    if (texte.find(',') == std::string::npos || !texteadmissible(texte))
        return texte;
    return valeurs::ecrireTexte(texte);
}

bool ecrirelangue(const std::string& chemin, const TableTextes& table)
{
    std::vector<std::string> lignes;
    lignes.reserve(nbtextes);
    for (int n = 1; n <= nbtextes; ++n)
        lignes.push_back(lignetexte(table[std::size_t(n)]));
    return fichiers::ecrireLignes(chemin, lignes);
}

Relecture relirelangue(const std::string& chemin, TableTextes& table)
{
    if (!fichiers::estFichier(chemin))
        return Relecture::Absente;
    std::string contenu;
    if (!fichiers::lire(chemin, contenu))
        return Relecture::Illisible;
    // The count is checked before the loop writes anything, so a file of 700 lines leaves the
    // table whole.
    if (nombrelignes(contenu) != nbtextes)
        return Relecture::Incomplete;
    valeurs::LecteurValeurs lecteur(std::move(contenu));
    for (int n = 1; n <= nbtextes; ++n) {
        const auto valeur = lecteur.texte();
        // A value the reader cannot supply becomes an empty text.
        table[std::size_t(n)] = valeur ? cp1252::trim(*valeur) : std::string();
    }
    return Relecture::Relue;
}

std::string messagerelecture(Relecture r)
{
    switch (r) {
    case Relecture::Relue:
        return {};
    case Relecture::Absente:
        return "Le fichier des textes est introuvable : rien n'a \xE9t\xE9 relu.";
    case Relecture::Illisible:
        return "Le fichier des textes ne peut pas \xEAtre lu : rien n'a \xE9t\xE9 relu.";
    case Relecture::Incomplete:
        break;
    }
    // The 767 is typed out here and must follow nbtextes if that changes.
    return "Le fichier des textes ne compte pas 767 lignes : rien n'a \xE9t\xE9 relu.";
}

} // namespace Module1
