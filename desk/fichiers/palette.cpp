#include "desk/fichiers/palette.h"

#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"
#include "platform/text/values.h"

#include <cmath>
#include <vector>

namespace Module1
{

namespace
{

constexpr int32_t blanc = 0xFFFFFF;

int32_t nombre(const std::string& valeur)
{
    int32_t n = 0;
    const double v = numtext::roundHalfEven(numtext::val(valeur));
    return numtext::toInt32(v, n) ? n : 0;
}

// Each line's place in the file, from 0: visits every value in file order.
template <class F> void parcourir(F&& f)
{
    for (int c = 1; c <= 3; ++c)
        for (int s = 1; s < nbcasespalette; ++s)
            for (int v = 1; v <= 3; ++v)
                f(129 * (c - 1) + 3 * (s - 1) + v - 1, s, c, v);
    for (int s = 1; s < nbcasespalette; ++s)
        f(386 + s, s, 0, 0);
}

} // namespace

Palette paletteinitiale()
{
    Palette p;
    for (int s = 0; s < nbcasespalette; ++s) {
        p.barres[std::size_t(s)].fill(blanc);
        p.etiquettes[std::size_t(s)].fill(blanc);
        p.couleurs[std::size_t(s)] = blanc;
    }
    return p;
}

std::string cheminpalette(const std::string& dossierdonnees)
{
    return dossierdonnees + "\\tarvo\\color.dat";
}

bool lirepalette(const std::string& chemin, Palette& p)
{
    std::vector<std::string> lignes;
    if (!fichiers::estFichier(chemin) || !fichiers::lireLignes(chemin, lignes))
        return false;
    parcourir([&](int ligne, int s, int c, int v) {
        if (ligne >= int(lignes.size()))
            return;
        valeurs::LecteurValeurs lecteur(lignes[std::size_t(ligne)]);
        const std::string valeur = cp1252::trim(lecteur.texte().value_or(std::string()));
        const auto ss = std::size_t(s), cc = std::size_t(c);
        if (c == 0)
            p.couleurs[ss] = nombre(valeur);
        else if (v == 1)
            p.barres[ss][cc] = nombre(valeur);
        else if (v == 2)
            p.etiquettes[ss][cc] = nombre(valeur);
        else
            p.saisies[ss][cc] = valeur;
    });
    return true;
}

bool ecrirepalette(const std::string& chemin, const Palette& p)
{
    std::vector<std::string> lignes(nblignespalette);
    parcourir([&](int ligne, int s, int c, int v) {
        const auto ss = std::size_t(s), cc = std::size_t(c);
        std::string& l = lignes[std::size_t(ligne)];
        if (c == 0)
            l = std::to_string(p.couleurs[ss]);
        else if (v == 1)
            l = std::to_string(p.barres[ss][cc]);
        else if (v == 2)
            l = std::to_string(p.etiquettes[ss][cc]);
        else
            l = cp1252::trim(p.saisies[ss][cc]);
    });
    std::string texte;
    for (const std::string& l : lignes)
        texte += l + "\r\n";
    return fichiers::ecrire(chemin, texte);
}

Palette chargerpalette(const std::string& dossierdonnees, const std::string& defaut)
{
    Palette p = paletteinitiale();
    const std::string chemin = cheminpalette(dossierdonnees);
    if (!fichiers::estFichier(chemin) && fichiers::estFichier(defaut))
        fichiers::copier(defaut, chemin);
    if (!lirepalette(chemin, p))
        ecrirepalette(chemin, p);
    return p;
}

} // namespace Module1
