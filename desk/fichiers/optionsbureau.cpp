#include "desk/fichiers/optionsbureau.h"

#include "platform/fs/fichiers.h"
#include "platform/text/numbers.h"

#include <algorithm>
#include <vector>

namespace Module1
{

std::string fichieroptionsgeneral(const std::string& dossierdonnees)
{
    return dossierdonnees + "\\conf\\tarvo.dat";
}

std::string fichieroptionsbureau(const std::string& dossierdonnees, int bureau)
{
    return dossierdonnees + "\\tarvo\\" + std::to_string(bureau) + "\\def.dat";
}

std::optional<OptionsDemarrage> lirefichieroptions(const std::string& chemin)
{
    OptionsDemarrage o;
    o.bureaudemarrage = 1;
    if (!lireoptions(chemin, o))
        return std::nullopt;
    return o;
}

bool ecrirefichieroptions(const std::string& chemin, const OptionsDemarrage& o)
{
    std::vector<std::string> lignes;
    for (int16_t drapeau :
         {o.verroumotdepasse, o.demarrerbureau, o.modeclient, o.programmesintegres, o.sitetelechargement,
          o.logicielsmanager, o.menudemarrer, o.logicielsbarretaches, o.siteshtml})
        lignes.push_back(drapeau != 0 ? " 1 " : " 0 ");
    lignes.push_back(numtext::str(o.bureaudemarrage) + " ");
    lignes.push_back(o.motdepasse.empty() ? "?" : o.motdepasse);
    return fichiers::ecrireLignes(chemin, lignes);
}

bool remplacermotdepasse(const std::string& chemin, const std::string& forme)
{
    std::vector<std::string> lignes;
    if (!fichiers::lireLignes(chemin, lignes))
        return false;
    lignes.resize(std::max<std::size_t>(lignes.size(), 11));
    lignes[10] = forme.empty() ? "?" : forme;
    return fichiers::ecrireLignes(chemin, lignes);
}

} // namespace Module1
