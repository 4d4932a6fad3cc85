#include "tools/audio/listelecture.h"

#include "platform/fs/fichiers.h"
#include "platform/media/infomp3.h"
#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"

#include <cmath>
#include <cstdio>

namespace Module1
{

std::vector<EntreeLecture> lireliste(const std::string& fichier)
{
    std::vector<EntreeLecture> entrees;
    std::vector<std::string> lignes;
    if (!fichiers::lireLignes(fichier, lignes) || lignes.empty())
        return entrees;
    const double compte = std::nearbyint(numtext::val(lignes[0]));
    const std::size_t n = compte > 0 ? std::size_t(compte) : 0;
    for (std::size_t i = 1; i <= n && i < lignes.size(); ++i) {
        const std::string& l = lignes[i];
        const std::size_t a = l.find('|');
        const std::size_t b = a == std::string::npos ? a : l.find('|', a + 1);
        if (b == std::string::npos || l.find('|', b + 1) != std::string::npos)
            continue;
        EntreeLecture e{l.substr(0, a), l.substr(a + 1, b - a - 1), l.substr(b + 1)};
        if (!fichiers::estFichier(e.chemin))
            continue;
        entrees.push_back(std::move(e));
    }
    return entrees;
}

bool ecrireliste(const std::string& fichier, const std::vector<EntreeLecture>& entrees)
{
    std::vector<std::string> lignes(1);
    for (const EntreeLecture& e : entrees)
        if (!cp1252::trim(e.chemin).empty())
            lignes.push_back(e.nom + "|" + e.titre + "|" + e.chemin);
    lignes[0] = std::to_string(lignes.size() - 1);
    return fichiers::ecrireLignes(fichier, lignes);
}

int32_t totalliste(const std::vector<EntreeLecture>& entrees)
{
    int64_t t = 0;
    for (const EntreeLecture& e : entrees) {
        t += modMP3Info::lireinfomp3(cp1252::trim(e.chemin)).duree;
        if (t > totalmaxliste)
            return totalmaxliste;
    }
    return int32_t(t);
}

std::string minutessecondes(int32_t secondes)
{
    char t[32];
    std::snprintf(t, sizeof t, "%02d:%02d", secondes / 60, secondes % 60);
    return t;
}

bool ajoutpermis(int32_t total, int64_t duree)
{
    return int64_t(total) + duree <= limiteajout;
}

} // namespace Module1
