#include "tools/video/listevideo.h"

#include "common/arbrelocal.h"
#include "common/ceder.h"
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

std::vector<std::string> fichierscollectes(const std::string& dossier, const std::string& motif,
                                           const std::string& base)
{
    // The script's lists of collected files and folders are left as the
    // collecting routine leaves them for a listing of the tool's own.
    Vexo2::viderfichiers();
    Vexo2::viderdossiers();
    Vexo2::filtrefichiers = motif;
    const std::string basemin = cp1252::lower(base);
    std::vector<std::string> entrees = arbrelocal::fichiersSous(dossier, motif, cederboucle);
    for (std::string& entree : entrees) {
        entree = cp1252::lower(cp1252::trim(entree));
        if (!basemin.empty())
            for (std::size_t p = entree.find(basemin); p != std::string::npos; p = entree.find(basemin, p))
                entree.erase(p, basemin.size());
        entree = cp1252::trim(entree);
    }
    Vexo2::viderfichiers();
    return entrees;
}

std::vector<BarreVideo> listervideos(const std::string& dossier)
{
    return classervideos(dossier, fichierscollectes(dossier, "*.*", cp1252::lower(dossier)));
}

} // namespace Module1
