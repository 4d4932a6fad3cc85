#include "tools/video/listevideo.h"

#include "common/nompropre.h"
#include "platform/text/cp1252.h"
#include "script/instructions/dossiers_collecte.h"
#include "script/instructions/fichiers_etat.h"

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
    std::vector<std::string> videos;
    for (const std::string& entree : relatifs) {
        if (entree.empty() || !estvideo(entree))
            continue;
        std::string relatif = cp1252::lower(entree.substr(1));
        const std::size_t barre = relatif.find('\\');
        if (barre == std::string::npos)
            continue; // directly in the folder
        videos.push_back(relatif);
        const std::string cle = relatif.substr(0, barre + 1);
        bool connue = false;
        for (const BarreVideo& b : barres)
            connue = connue || b.cle == cle;
        if (!connue)
            barres.push_back({cle, nompropre(cle.substr(0, barre)), {}});
    }
    for (BarreVideo& b : barres)
        for (const std::string& relatif : videos) {
            if (relatif.compare(0, b.cle.size(), b.cle) != 0)
                continue;
            const std::string nom = relatif.substr(relatif.rfind('\\') + 1);
            b.articles.push_back({dossier + "\\" + relatif, nompropre(nom.substr(0, nom.size() - 4))});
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
