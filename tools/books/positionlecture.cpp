/*
 * Stores a book's reading position as seven values, one a line, and reads them back by place, so
 * ecrireposition and lireposition must keep the same order.
 */
#include "tools/books/positionlecture.h"

#include "platform/fs/fichiers.h"
#include "platform/text/values.h"

#include <cmath>

namespace tools::livres
{

std::string fichierposition(std::string_view dossierlivre)
{
    return std::string(dossierlivre) + "\\-position.dat";
}

bool ecrireposition(std::string_view dossierlivre, const PositionLecture& p)
{
    const std::string fichier = fichierposition(dossierlivre);
    fichiers::supprimerFichier(fichier);
    return fichiers::ecrireLignes(fichier, {valeurs::ecrireTexte(p.cheminpage),
                                            valeurs::ecrireNombre(p.categorie), valeurs::ecrireNombre(p.page),
                                            valeurs::ecrireTexte(p.cle), valeurs::ecrireNombre(p.taille),
                                            valeurs::ecrireNombre(p.caret), valeurs::ecrireNombre(p.fond)});
}

std::optional<PositionLecture> lireposition(std::string_view dossierlivre)
{
    std::string octets;
    const std::string fichier = fichierposition(dossierlivre);
    if (!fichiers::estFichier(fichier) || !fichiers::lire(fichier, octets))
        return std::nullopt;
    valeurs::LecteurValeurs l(std::move(octets));
    // Takes the next value, so the order of calls matters. A missing value, a NaN, an infinity or
    // a size of 2e9 and more gives 0, which keeps the cast within int; the rest is rounded, 2.6 to
    // 3.
    auto entier = [&l] {
        const double v = l.nombre().value_or(0);
        return std::isfinite(v) && std::abs(v) < 2e9 ? int(std::nearbyint(v)) : 0;
    };
    PositionLecture p;
    // A file cut short still gives a position, its missing texts empty.
    p.cheminpage = l.texte().value_or("");
    p.categorie = entier();
    p.page = entier();
    p.cle = l.texte().value_or("");
    p.taille = entier();
    p.caret = entier();
    p.fond = entier();
    return p;
}

} // namespace tools::livres
