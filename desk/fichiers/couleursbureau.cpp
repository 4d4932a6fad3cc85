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

} // namespace Module1
