/*
 * Moves a colour table between memory and its text file. Reading first resets the table, then
 * takes items one by one; writing puts them out in the same order. Items carry no labels, so
 * position alone says what a value belongs to, and the two sets of loops must change together.
 */
#include "start/memoirecouleurs.h"

#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"
#include "platform/text/values.h"
#include "start/globales.h"

#include <vector>

namespace Module1
{

// The function static gives each caller the same table; later reads and writes of it take no lock
// here.
MemoireCouleurs& memoirecouleurs()
{
    static MemoireCouleurs memoire;
    return memoire;
}

static void reinitialiser(MemoireCouleurs& memoire, int32_t defaut)
{
    // Slots 0 and 113 and component 0 are left as they were.
    for (int s = 1; s <= 112; ++s) {
        for (int c = 1; c <= 3; ++c) {
            memoire.barres[s][c] = defaut;
            memoire.valeurs[s][c] = defaut;
            memoire.saisies[s][c].clear();
        }
        memoire.couleurs[s] = defaut;
    }
}

// The number an item begins with, rounded halves to even; 0 when it holds
// none or does not fit 32 bits.
static int32_t entier(const std::string& item)
{
    int32_t n = 0;
    if (!numtext::toInt32(numtext::val(item), n))
        return 0;
    return n;
}

std::string cheminmemoirecouleurs(std::string_view dossier)
{
    std::string d = cp1252::trim(dossier);
    if (d.empty())
        return dossierdonnees + "\\conf\\color.dat";
    // back() needs a non-empty string, which the return above ensures.
    if (d.back() != '\\')
        d += '\\';
    return d + "color.dat";
}

bool lirememoirecouleurs(MemoireCouleurs& memoire, const std::string& chemin, int32_t defaut)
{
    // Done before the file test, so values from an earlier read do not survive a missing file.
    reinitialiser(memoire, defaut);
    std::string contenu;
    if (!fichiers::estFichier(chemin) || !fichiers::lire(chemin, contenu))
        return false;

    valeurs::LecteurValeurs lecteur(std::move(contenu));
    for (int c = 1; c <= 3; ++c) {
        for (int s = 1; s <= 112; ++s) {
            // An item that is present but holds no number stores 0; only an absent one keeps
            // `defaut`.
            if (auto v = lecteur.texte())
                memoire.barres[s][c] = entier(*v);
            if (auto v = lecteur.texte())
                memoire.valeurs[s][c] = entier(*v);
            if (auto v = lecteur.texte())
                memoire.saisies[s][c] = cp1252::trim(*v);
        }
    }
    for (int s = 1; s <= 112; ++s)
        if (auto v = lecteur.texte())
            memoire.couleurs[s] = entier(*v);
    return true;
}

// An entry text as stored: trimmed, without the commas and double quotes
// that would split it or run it into the next items when read back.
static std::string saisiestockee(const std::string& saisie)
{
    std::string t;
    for (char ch : saisie)
        if (ch != ',' && ch != '"')
            t += ch;
    return cp1252::trim(t);
}

bool ecrirememoirecouleurs(const MemoireCouleurs& memoire, const std::string& chemin)
{
    std::vector<std::string> lignes;
    // 3 components x 112 slots x 3 lines + 112 colours = 1120.
    lignes.reserve(nblignesmemoire);
    for (int c = 1; c <= 3; ++c) {
        for (int s = 1; s <= 112; ++s) {
            lignes.push_back(std::to_string(memoire.barres[s][c]));
            lignes.push_back(std::to_string(memoire.valeurs[s][c]));
            lignes.push_back(saisiestockee(memoire.saisies[s][c]));
        }
    }
    for (int s = 1; s <= 112; ++s)
        lignes.push_back(std::to_string(memoire.couleurs[s]));
    return fichiers::ecrireLignes(chemin, lignes);
}

} // namespace Module1
