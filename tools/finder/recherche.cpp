#include "tools/finder/recherche.h"

#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"

#include <QFile>

namespace Module1
{

std::string motifdefiltre(std::string_view filtre)
{
    const std::string f = cp1252::trim(filtre);
    if (f.empty() || f == "*")
        return "*.*";
    return "*." + f;
}

namespace
{

// One folder of the walk, named both ways: `chemin` as the results give it
// (with its final "\") and `local` on the disk.
void parcourir(Recherche& r, const std::string& chemin, const QByteArray& local, const std::string& fragment)
{
    if (r.ceder)
        r.ceder();
    if (r.arretrecherche != 0)
        return;
    std::vector<fichiers::Entree> sousdossiers;
    for (fichiers::Entree& e : fichiers::listerEntrees(local)) {
        if (r.arretrecherche != 0)
            return;
        if (e.genre == fichiers::Entree::Genre::Dossier) {
            sousdossiers.push_back(std::move(e));
            continue;
        }
        if (e.genre != fichiers::Entree::Genre::Fichier || !fichiers::correspond(e.nom, r.motifrecherche))
            continue;
        if (!fragment.empty() && cp1252::lower(e.nom).find(fragment) == std::string::npos)
            continue;
        r.tabfichiers.push_back(chemin + e.nom);
    }
    for (const fichiers::Entree& sous : sousdossiers) {
        if (r.arretrecherche != 0)
            return;
        parcourir(r, chemin + sous.nom + "\\", local + '/' + sous.local, fragment);
    }
}

} // namespace

void chercherdossier(Recherche& r, std::string& chemin)
{
    if (chemin.empty() || chemin.back() != '\\')
        chemin += '\\';
    parcourir(r, chemin, QFile::encodeName(chemins::versLocal(chemin)), cp1252::lower(r.fragmentrecherche));
}

std::string extrairenom(std::string_view texte)
{
    const std::string_view t = cp1252::trimmed(texte);
    const auto p = t.rfind('\\');
    if (p == std::string_view::npos)
        return {};
    return std::string(t.substr(p + 1));
}

std::string extrairefin(std::string_view texte, std::string_view caractere)
{
    const std::string c = cp1252::trim(caractere);
    if (texte.empty() || c.empty())
        return {};
    const std::size_t n = cp1252::trim(texte).size();
    if (n == 0)
        return {};
    // Positions n .. 1 of the untrimmed text, as the trimmed length counts them.
    for (std::size_t p = n; p >= 1; --p)
        if (texte[p - 1] == c[0])
            return std::string(texte.substr(p - 1));
    return {};
}

} // namespace Module1
