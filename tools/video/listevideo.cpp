#include "tools/video/listevideo.h"

#include "common/nompropre.h"
#include "platform/text/cp1252.h"
#include "script/instructions/dossiers_collecte.h"
#include "script/instructions/fichiers_etat.h"

#include <unordered_map>

namespace Module1
{

bool estvideo(std::string_view chemin)
{
    if (chemin.size() < 4)
        return false;
    const std::string fin = cp1252::lower(chemin.substr(chemin.size() - 4));
    for (const char* e : {".asf", ".avi", ".mpg", ".flv", ".mp4", ".mkv"})
        if (fin == e)
            return true;
    return false;
}

std::vector<BarreVideo> classervideos(const std::string& dossier, const std::vector<std::string>& relatifs)
{
    std::vector<BarreVideo> barres;
    // Each bar's place by its key: a video goes to the bar of its first
    // folder, the bars in the order they first appear.
    std::unordered_map<std::string, std::size_t> places;
    for (const std::string& entree : relatifs) {
        if (entree.empty() || !estvideo(entree))
            continue;
        std::string relatif = cp1252::lower(entree.substr(1));
        const std::size_t barre = relatif.find('\\');
        if (barre == std::string::npos)
            continue; // directly in the folder
        const auto [place, nouvelle] = places.try_emplace(relatif.substr(0, barre + 1), barres.size());
        if (nouvelle)
            barres.push_back({place->first, nompropre(relatif.substr(0, barre)), {}});
        const std::size_t debut = relatif.rfind('\\') + 1;
        std::string legende = nompropre(relatif.substr(debut, relatif.size() - debut - 4));
        barres[place->second].articles.push_back({dossier + "\\" + relatif, std::move(legende)});
    }
    return barres;
}

std::vector<BarreVideo> listervideos(const std::string& dossier)
{
    Vexo2::viderfichiers();
    Vexo2::viderdossiers();
    Vexo2::filtrefichiers = "*.*";
    std::string d = dossier;
    Vexo2::collecterdossier(d, cp1252::lower(dossier), 0);
    std::vector<std::string> relatifs(Vexo2::listefichiers.begin(),
                                      Vexo2::listefichiers.begin() + Vexo2::nbfichiers);
    Vexo2::viderfichiers();
    return classervideos(dossier, relatifs);
}

} // namespace Module1
