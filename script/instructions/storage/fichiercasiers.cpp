/*
 * Forms the text of the slot list and parses it back. sauver writes casiersvar from that text, and
 * charger has lire build a separate vector that replaces casiersvar only after the last line was
 * read.
 */
#include "script/instructions/storage/fichiercasiers.h"

#include "platform/fs/fichiers.h"
#include "script/instructions/storage/outilsstockage.h"
#include "script/instructions/storage/stockage.h"

namespace Vexo::casiers
{

std::string former(const std::vector<std::string>& casiers)
{
    // The last element is the spare slot and stays out of the file: a vector of 4 gives n = 3 and
    // a first line of 2.
    const std::size_t n = casiers.empty() ? 0 : casiers.size() - 1;
    std::string s = stockage::ligneentier(static_cast<int64_t>(n) - 1) + "\r\n";
    for (std::size_t i = 0; i < n; ++i) {
        s += casiers[i];
        s += "\r\n";
    }
    return s;
}

bool lire(std::string_view octets, std::vector<std::string>& casiers)
{
    stockage::LecteurLignes l(octets);
    std::string_view ligne;
    int64_t dernier;
    if (!l.ligne(ligne) || !stockage::lireentier(ligne, dernier) || dernier < -1)
        return false;
    // Every slot line takes at least one byte.
    const auto n = static_cast<uint64_t>(dernier + 1);
    // Must come before the reserve, so that a damaged count cannot request a huge allocation.
    if (n > l.reste())
        return false;
    std::vector<std::string> nouveaux;
    nouveaux.reserve(n + 1);
    for (uint64_t i = 0; i < n; ++i) {
        if (!l.ligne(ligne))
            return false;
        nouveaux.emplace_back(ligne);
    }
    // Puts back the spare slot that former leaves out: a first line of 2 gives 4 elements.
    nouveaux.emplace_back();
    casiers = std::move(nouveaux);
    return true;
}

bool charger(const std::string& chemin)
{
    std::string octets;
    return stockage::lireordinaire(chemin, octets) && lire(octets, casiersvar);
}

bool sauver(const std::string& chemin)
{
    if (casiersvar.size() < 2)
        return false;
    return stockage::sauverfichier(chemin, former(casiersvar));
}

} // namespace Vexo::casiers
