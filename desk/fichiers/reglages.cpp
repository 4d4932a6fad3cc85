#include "desk/fichiers/reglages.h"

#include "desk/fichiers/couleursbureau.h"
#include "platform/fs/fichiers.h"
#include "platform/text/numbers.h"
#include "platform/text/values.h"

#include <cstdint>

namespace Module1
{

std::optional<std::string> premierevaleur(const std::string& chemin)
{
    if (!fichiers::estFichier(chemin))
        return std::nullopt;
    std::string contenu;
    if (!fichiers::lire(chemin, contenu))
        return std::nullopt;
    valeurs::LecteurValeurs lecteur(std::move(contenu));
    return lecteur.texte().value_or(std::string());
}

// The first value read into a 16-bit whole number: halves to even, 0 for a
// value that is no number or does not fit.
static int entierde(const std::string& valeur)
{
    int16_t n = 0;
    if (!numtext::toInt16(numtext::val(valeur), n))
        return 0;
    return n;
}

int lireaffichage(const std::string& chemin)
{
    const auto valeur = premierevaleur(chemin);
    return valeur ? entierde(*valeur) : 2;
}

int lireimagesparseconde(const std::string& chemin)
{
    const auto valeur = premierevaleur(chemin);
    return valeur ? entierde(*valeur) : 8;
}

bool fondclair(const std::string& chemin)
{
    const auto valeur = premierevaleur(chemin);
    return valeur && *valeur == "1";
}

bool ecrireaffichage(const std::string& chemin, int mode)
{
    return fichiers::ecrire(chemin, lignesnombres({mode}));
}

bool ecrirefondclair(const std::string& chemin, bool clair)
{
    return fichiers::ecrire(chemin, clair ? "1\r\n" : "0\r\n");
}

} // namespace Module1
