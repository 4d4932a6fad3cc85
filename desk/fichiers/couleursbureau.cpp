/*
 * Loads and saves a desk's colours as lines of numbers and computes the border shade that goes
 * with a back colour. Reader and writer depend on the same field order, since the lines carry no
 * names.
 */
#include "desk/fichiers/couleursbureau.h"

#include "platform/fs/fichiers.h"
#include "platform/text/numbers.h"
#include "platform/text/values.h"

namespace Module1
{

std::string cheminCouleursBureau(const std::string& dossierdonnees, int bureau)
{
    return dossierdonnees + "\\tarvo\\" + std::to_string(bureau) + "\\color.dat";
}

// A missing value and one that does not fit 32 bits both become 0, and reading goes on with the
// next field.
template <class T> static T lireentier(valeurs::LecteurValeurs& lecteur)
{
    const auto valeur = lecteur.nombre();
    if (!valeur)
        return 0;
    int32_t n = 0;
    if (!numtext::toInt32(*valeur, n))
        return 0;
    return T(n);
}

CouleursBureau lirecouleursbureau(const std::string& chemin)
{
    CouleursBureau c;
    // The built-in colours serve only when there is no file; once one exists, each field is
    // overwritten, with 0 if need be.
    if (!fichiers::estFichier(chemin))
        return c;
    std::string contenu;
    fichiers::lire(chemin, contenu);
    valeurs::LecteurValeurs lecteur(std::move(contenu));
    c.fond = lireentier<int32_t>(lecteur);
    c.second = lireentier<int32_t>(lecteur);
    c.bordure = lireentier<int32_t>(lecteur);
    c.texte = lireentier<int32_t>(lecteur);
    c.preset = lireentier<int16_t>(lecteur);
    c.noirblanc = lireentier<int16_t>(lecteur);
    return c;
}

std::string lignesnombres(std::initializer_list<int32_t> nombres)
{
    std::string texte;
    for (int32_t n : nombres)
        texte += numtext::str(n) + " \r\n";
    return texte;
}

bool ecrirecouleursbureau(const std::string& chemin, const CouleursBureau& c)
{
    return fichiers::ecrire(chemin,
                            lignesnombres({c.fond, c.second, c.bordure, c.texte, c.preset, c.noirblanc}));
}

int32_t melangercouleurs(int32_t a, int32_t b)
{
    int32_t resultat = 0;
    for (int decalage : {0, 8, 16}) {
        // Doubles keep the fraction for the rounding below; whole-number division would drop it.
        const double x = (a >> decalage) & 255, y = (b >> decalage) & 255;
        // Each result lies between its two components, so it fits its own byte. From 255 towards
        // 169: 255 - 68.8 = 186.2, stored as 186.
        resultat |= int32_t(numtext::roundHalfEven(x + (y - x) * 80 / 100)) << decalage;
    }
    return resultat;
}

int32_t bordurelook(int32_t fond, int optiontexte)
{
    // The back colour is the second argument, so it makes up 80 per cent of the border. Any option
    // other than 0 mixes in black.
    return melangercouleurs(optiontexte == 0 ? 0xFFFFFF : 0, fond);
}

} // namespace Module1
