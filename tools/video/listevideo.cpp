#include "tools/video/listevideo.h"

#include "common/arbrelocal.h"
#include "common/ceder.h"
#include "common/nompropre.h"
#include "platform/text/cp1252.h"
#include "script/instructions/dossiers_collecte.h"
#include "script/instructions/fichiers_etat.h"

#include <algorithm>
#include <unordered_map>

namespace Module1
{

namespace
{

// The blanks at both ends of `texte` taken off where it lies.
void rogner(std::string& texte)
{
    const std::string_view reste = cp1252::trimmed(texte);
    if (reste.size() == texte.size())
        return;
    const std::size_t debut = std::size_t(reste.data() - texte.data());
    texte.erase(debut + reste.size());
    texte.erase(0, debut);
}

} // namespace

bool estvideo(std::string_view chemin)
{
    if (chemin.size() < 4)
        return false;
    char bas[4];
    for (std::size_t k = 0; k < 4; ++k)
        bas[k] = cp1252::lower(chemin[chemin.size() - 4 + k]);
    const std::string_view fin(bas, 4);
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
    // The walk gives a folder's videos one after the other: the bar of the
    // one before is tried first.
    const std::string* cleprecedente = nullptr;
    std::size_t placeprecedente = 0;
    for (const std::string& entree : relatifs) {
        if (entree.empty() || !estvideo(entree))
            continue;
        std::string relatif(entree, 1);
        for (char& c : relatif)
            c = cp1252::lower(c);
        const std::string_view vue(relatif);
        const std::size_t barre = vue.find('\\');
        if (barre == std::string::npos)
            continue; // directly in the folder
        const std::string_view cle = vue.substr(0, barre + 1);
        if (!cleprecedente || *cleprecedente != cle) {
            const auto [place, nouvelle] = places.try_emplace(std::string(cle), barres.size());
            if (nouvelle)
                barres.push_back({place->first, nompropre(vue.substr(0, barre)), {}});
            cleprecedente = &place->first;
            placeprecedente = place->second;
        }
        const std::size_t debut = vue.rfind('\\') + 1;
        std::string legende = nompropre(vue.substr(debut, vue.size() - debut - 4));
        std::string chemin;
        chemin.reserve(dossier.size() + 1 + relatif.size());
        chemin.append(dossier).append(1, '\\').append(relatif);
        barres[placeprecedente].articles.push_back({std::move(chemin), std::move(legende)});
    }
    return barres;
}

std::vector<std::string> fichierscollectes(const std::string& dossier, const std::string& motif,
                                           const std::string& base,
                                           const std::function<bool(const std::string&)>& garder)
{
    // The script's lists of collected files and folders are left as the
    // collecting routine leaves them for a listing of the tool's own.
    Vexo2::viderfichiers();
    Vexo2::viderdossiers();
    Vexo2::filtrefichiers = motif;
    const std::string basemin = cp1252::lower(base);
    const auto preparer = [&basemin](std::string& entree) {
        rogner(entree);
        for (char& c : entree)
            c = cp1252::lower(c);
        if (!basemin.empty())
            for (std::size_t p = entree.find(basemin); p != std::string::npos; p = entree.find(basemin, p))
                entree.erase(p, basemin.size());
        rogner(entree);
    };
    // A path for the filter made as `preparer` makes it, in lower case
    // first (blanks have no case: they are trimmed the same before or
    // after): the paths of one folder come one after the other and share
    // its part, put in lower case once.
    std::string vu, dossierbrut, dossiermin;
    std::function<bool(const std::string&)> filtre;
    if (garder)
        filtre = [&](const std::string& chemin) {
            if (dossierbrut.empty() || !chemin.starts_with(dossierbrut)) {
                const std::size_t barre = chemin.rfind('\\');
                dossierbrut.assign(chemin, 0, barre == std::string::npos ? 0 : barre + 1);
                dossiermin.resize(dossierbrut.size());
                for (std::size_t i = 0; i < dossierbrut.size(); ++i)
                    dossiermin[i] = cp1252::lower(dossierbrut[i]);
            }
            const std::size_t d = dossierbrut.size();
            vu.resize(chemin.size());
            std::copy(dossiermin.begin(), dossiermin.end(), vu.begin());
            for (std::size_t i = d; i < chemin.size(); ++i)
                vu[i] = cp1252::lower(chemin[i]);
            rogner(vu);
            if (!basemin.empty())
                for (std::size_t p = vu.find(basemin); p != std::string::npos; p = vu.find(basemin, p))
                    vu.erase(p, basemin.size());
            rogner(vu);
            return garder(vu);
        };
    std::vector<std::string> entrees = arbrelocal::fichiersSous(dossier, motif, cederboucle, filtre);
    for (std::string& entree : entrees)
        preparer(entree);
    Vexo2::viderfichiers();
    return entrees;
}

std::vector<BarreVideo> listervideos(const std::string& dossier)
{
    return classervideos(dossier, fichierscollectes(dossier, "*.*", cp1252::lower(dossier)));
}

} // namespace Module1
