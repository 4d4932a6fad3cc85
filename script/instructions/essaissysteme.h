// Test helpers of EXECUTE, DOWNLOAD, FTPFILES, SYSTEM, CLIPBOARD and the
// picture routines: a fresh data tree, the instructions installed and a
// recording host of the run-time window.
#pragma once

#include <functional>
#include <map>
#include <utility>

#include "script/instructions/essaisfichiers.h"
#include "script/instructions/instructionssysteme.h"

namespace essaissysteme
{

struct HoteEssai : Vexo::Hote {
    std::map<int, int> derniers;                       // kind -> highest index
    std::map<std::pair<int, int>, std::string> textes; // (kind, index) -> text
    std::vector<std::string> ecritures;                // every text set, in order
    std::vector<std::pair<int, std::string>> images;   // (surface or 100 + element, path) loaded
    std::map<int, QImage> surfaces;
    std::vector<std::string> lignes;
    int dernierelement(int genre) override { return derniers.count(genre) ? derniers[genre] : 0; }
    std::string texteelement(int genre, int n) override { return textes[{genre, n}]; }
    void fixertexteelement(int genre, int n, const std::string& t) override
    {
        textes[{genre, n}] = t;
        ecritures.push_back(t);
    }
    bool chargerimage(int genre, int n, const std::string& chemin) override
    {
        std::string contenu;
        fichiers::lire(chemin, contenu);
        images.push_back({genre == 2 ? 100 + n : n, contenu});
        return true;
    }
    QImage dessinsurface(int n) override { return surfaces[n]; }
    void fixerimagesurface(int n, const QImage& image) override { surfaces[n] = image; }
    void ajouterliste(int, int, const std::string& l) override { lignes.push_back(l); }
    // The user's answer to each confirmation; none refuses.
    std::function<bool(Vexo::Demande)> reponse;
    bool confirmer(Vexo::Demande d) override { return reponse ? reponse(d) : false; }
};

class Fixture : public essaisfichiers::Fixture
{
protected:
    HoteEssai hote;
    void SetUp() override
    {
        essaisfichiers::Fixture::SetUp();
        fichiers::creerChemin(Module1::dossiertelechargement);
        Vexo::installerinstructionssysteme();
        Vexo::fixerhote(&hote);
        Vexo::programmeconfine = false;
    }
    void TearDown() override
    {
        Vexo::fixerhote(nullptr);
        Vexo::programmeconfine = false;
        Vexo::fermerftp();
    }
    // Runs one script; answers its status.
    static int lancer(const std::string& source) { return essais::lancer({source + "\n"}); }
};

} // namespace essaissysteme
