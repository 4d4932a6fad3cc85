/*
 * Turns folder listings into menu entries, each pairing a display caption with the tag that
 * identifies the program. Both builders walk the names in order and stop at the cap; one skips
 * data files, the other ends at the first blank name.
 */
#include "tools/imageeditor/banques.h"

#include "common/nompropre.h"
#include "platform/text/cp1252.h"

namespace Module1
{

namespace
{

std::string sansbin(std::string nom)
{
    // The search restarts at the front each time, so inner ones go too: "my.bin.backup.bin" gives
    // "my.backup".
    for (std::size_t p; (p = nom.find(".bin")) != std::string::npos;)
        nom.erase(p, 4);
    return nom;
}

} // namespace

std::vector<ProgrammeBanque> programmesediteur(const std::vector<std::string>& noms)
{
    std::vector<ProgrammeBanque> liste;
    for (const std::string& nom : noms) {
        if (int(liste.size()) >= programmesparbanque)
            break;
        const std::string bas = cp1252::lower(nom);
        if (bas.size() >= 8 && bas.substr(bas.size() - 8) == "-ddn.bin")
            continue;
        liste.push_back({nompropre(sansbin(cp1252::trim(bas))), nom});
    }
    return liste;
}

std::vector<ProgrammeBanque> programmesoutils(const std::vector<std::string>& noms,
                                              const std::string& dossier)
{
    std::vector<ProgrammeBanque> liste;
    for (const std::string& brut : noms) {
        const std::string nom = cp1252::trim(brut);
        if (nom.empty() || int(liste.size()) >= programmesparbanque)
            break;
        // A name of fewer than four characters passes an empty text to nompropre.
        liste.push_back(
            {nompropre(cp1252::trim(nom.substr(0, nom.size() >= 4 ? nom.size() - 4 : 0))), dossier + nom});
    }
    return liste;
}

} // namespace Module1
