/*
 * Turns the contents of folders into the bars and items of a list. Each listing function asks
 * fichiers::lister for a single level, filters the names, and builds items whose key joins the
 * bar's position to the lower-cased name. Files go through basesde, which matches and cuts the
 * extension, while cleelement builds the item keys that nomdecle takes apart. The description
 * functions work as a pair: the two bytes added on writing are the two cut on reading.
 */
#include "tools/backup/listes.h"

#include "common/nompropre.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"

#include <cstdio>

namespace Module1
{

namespace
{

// The size test must come first: with a name shorter than the ending, the subtraction would wrap
// and substr would throw.
bool finiten(std::string_view nom, std::string_view fin)
{
    return nom.size() >= fin.size() &&
           cp1252::lower(nom.substr(nom.size() - fin.size())) == cp1252::lower(fin);
}

std::string dans(std::string_view dossier, std::string_view nom)
{
    std::string chemin(dossier);
    // The separator is added only when missing, so "C:\" and "C:\b" both join correctly; an empty
    // folder gives the bare name.
    if (!chemin.empty() && chemin.back() != '\\')
        chemin += '\\';
    return chemin + std::string(nom);
}

// The files of a folder's own level ending in `extension` (any case),
// trimmed, as their base names; a file named only the extension is left out.
std::vector<std::string> basesde(std::string_view dossier, std::string_view extension)
{
    std::vector<std::string> bases;
    for (const std::string& fichier :
         fichiers::lister(dossier, "*" + std::string(extension), fichiers::Sorte::Fichiers, false)) {
        const std::string nom = cp1252::trim(fichier);
        if (finiten(nom, extension) && nom.size() != extension.size())
            bases.push_back(nom.substr(0, nom.size() - extension.size()));
    }
    return bases;
}

} // namespace

std::string cleelement(int position, std::string_view nom)
{
    char tete[8];
    // The modulo keeps the number to three digits, which nomdecle relies on: position 7 gives
    // "007", position 1002 gives "002".
    std::snprintf(tete, sizeof tete, "%03d", position % 1000);
    return tete + cp1252::lower(nom);
}

std::string nomdecle(std::string_view cle)
{
    return cle.size() > 3 ? std::string(cle.substr(3)) : std::string();
}

std::vector<ElementListe> listerarchives(std::string_view dossier, int position, std::size_t prefixe)
{
    std::vector<ElementListe> elements;
    // With a prefix of 2, "d-outils" is captioned "Outils". A base no longer than the prefix, such
    // as "x", stays listed with an empty caption.
    for (const std::string& base : basesde(dossier, ".tarvo"))
        elements.push_back(
            {cleelement(position, base), nompropre(base.size() > prefixe ? base.substr(prefixe) : "")});
    return elements;
}

std::vector<BarreListe> listerprogrammes(std::string_view dossier, std::string_view extension, bool racine)
{
    std::vector<BarreListe> barres;
    if (racine)
        barres.push_back({"sys", "Root", {}});
    for (const std::string& nom : fichiers::lister(dossier, "*", fichiers::Sorte::Dossiers, false)) {
        if (nom.empty() || nom[0] == '.' || cp1252::lower(nom).find("-ddn") != std::string::npos)
            continue;
        barres.push_back({cp1252::lower(nom), nompropre(nom), {}});
    }
    for (std::size_t p = 0; p < barres.size(); ++p) {
        // A sub-folder may also have the key "sys", so only the first bar, and only with `racine`,
        // stands for the folder itself.
        const std::string sousdossier = barres[p].cle == "sys" && racine && p == 0
                                            ? std::string(dossier)
                                            : dans(dossier, barres[p].legende);
        for (const std::string& base : basesde(sousdossier, extension))
            if (!finiten(base, "-ddn"))
                barres[p].elements.push_back({cleelement(int(p + 1), base), nompropre(base)});
    }
    return barres;
}

std::vector<BarreListe> listergroupes(std::string_view dossier, std::string_view extension, bool majuscules,
                                      bool dossiers)
{
    std::vector<BarreListe> barres;
    for (const std::string& nom : fichiers::lister(dossier, "*", fichiers::Sorte::Dossiers, false)) {
        const std::string groupe = cp1252::trim(nom);
        if (groupe.empty() || groupe[0] == '.')
            continue;
        BarreListe barre{cp1252::lower(groupe), nompropre(groupe), {}};
        // Counted from the bars already kept, so a skipped folder uses up no number.
        const int position = int(barres.size() + 1);
        if (dossiers) {
            // The path takes the name as listed, since the trimmed one might not exist on disk.
            for (const std::string& sous :
                 fichiers::lister(dans(dossier, nom), "*", fichiers::Sorte::Dossiers, false))
                if (const std::string site = cp1252::trim(sous); !site.empty() && site[0] != '.')
                    barre.elements.push_back({cleelement(position, site), nompropre(site)});
            barres.push_back(std::move(barre));
            continue;
        }
        for (const std::string& base : basesde(dans(dossier, nom), extension))
            barre.elements.push_back({cleelement(position, base),
                                      majuscules ? cp1252::upper(cp1252::trim(base)) : nompropre(base)});
        barres.push_back(std::move(barre));
    }
    return barres;
}

std::string dossierdebarre(std::string_view dossier, std::string_view legende)
{
    if (cp1252::lower(legende) == "root")
        return std::string(dossier);
    return dans(dossier, legende);
}

std::optional<std::string> liredescription(std::string_view chemin)
{
    const long long taille = fichiers::taille(chemin);
    if (taille < 2 || taille > 65000)
        return std::nullopt;
    std::string contenu;
    // The size is tested again on what was read, because the file may have shrunk since; the cut
    // below needs two bytes.
    if (!fichiers::lire(chemin, contenu) || contenu.size() < 2)
        return std::nullopt;
    contenu.resize(contenu.size() - 2);
    return contenu;
}

bool ecriredescription(std::string_view chemin, std::string_view texte)
{
    // An empty text still writes two bytes, which read back as an empty description rather than
    // none.
    return fichiers::ecrire(chemin, cp1252::trim(texte) + "\r\n");
}

} // namespace Module1
