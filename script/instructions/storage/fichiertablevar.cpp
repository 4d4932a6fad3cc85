/*
 * Turns a variable table into text lines and back, between tablesvar and a file. Saving builds the
 * whole text before it touches the file. Loading reads and splits the whole file before it moves
 * lines into records that the table already has, so a failed read changes nothing.
 */
#include "script/instructions/storage/fichiertablevar.h"

#include "platform/fs/fichiers.h"
#include "script/instructions/storage/outilsstockage.h"
#include "script/interpreter/vexo.h"

namespace Vexo::tablevar
{

std::string former(const std::vector<std::string>& entrees, std::size_t nombre)
{
    std::string s;
    for (std::size_t i = 0; i < nombre && i < entrees.size(); ++i) {
        s += entrees[i];
        s += "\r\n";
    }
    return s;
}

std::vector<std::string> lire(std::string_view octets)
{
    std::vector<std::string> lignes;
    stockage::LecteurLignes l(octets);
    std::string_view ligne;
    while (l.ligne(ligne))
        lignes.emplace_back(ligne);
    return lignes;
}

bool charger(const std::string& chemin, int table)
{
    std::string octets;
    if (!stockage::lireordinaire(chemin, octets))
        return false;
    std::vector<std::string> lignes = lire(octets);
    std::vector<std::string>& t = tablesvar[static_cast<std::size_t>(table)];
    const std::size_t n = static_cast<std::size_t>(stockage::nbenregistrements(table));
    // With 3 records and 5 lines, the last two lines are dropped; with 5 records and 3 lines,
    // records 3 and 4 keep their texts.
    for (std::size_t i = 0; i < n && i < lignes.size(); ++i)
        t[i] = std::move(lignes[i]);
    return true;
}

bool sauver(const std::string& chemin, int table, bool ajout)
{
    const std::string texte = former(tablesvar[static_cast<std::size_t>(table)],
                                     static_cast<std::size_t>(stockage::nbenregistrements(table)));
    if (!ajout)
        return stockage::sauverfichier(chemin, texte);
    return !chemin.empty() && fichiers::ajouter(chemin, texte);
}

} // namespace Vexo::tablevar
