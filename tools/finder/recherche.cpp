#include "tools/finder/recherche.h"

#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"

#include <QFile>

#include <sys/stat.h>

namespace Module1
{

namespace
{

// What a listed entry is, without following a link to a folder.
enum class Genre { Fichier, Dossier, Autre };

Genre genre(const QByteArray& dossierLocal, const std::string& nom)
{
    const QByteArray chemin = dossierLocal + '/' + QFile::encodeName(cp1252::toUnicode(nom));
    struct stat st {
    };
    if (::lstat(chemin.constData(), &st) != 0)
        return Genre::Autre;
    if (S_ISDIR(st.st_mode))
        return Genre::Dossier;
    if (S_ISREG(st.st_mode))
        return Genre::Fichier;
    // A link counts as a file when it leads to one; a linked folder is
    // never entered.
    if (S_ISLNK(st.st_mode) && ::stat(chemin.constData(), &st) == 0 && S_ISREG(st.st_mode))
        return Genre::Fichier;
    return Genre::Autre;
}

} // namespace

std::string motifdefiltre(std::string_view filtre)
{
    const std::string f = cp1252::trim(filtre);
    if (f.empty() || f == "*")
        return "*.*";
    return "*." + f;
}

void chercherdossier(Recherche& r, std::string& chemin)
{
    if (chemin.empty() || chemin.back() != '\\')
        chemin += '\\';
    if (r.ceder)
        r.ceder();
    if (r.arretrecherche != 0)
        return;
    const QByteArray local = QFile::encodeName(chemins::versLocal(chemin));
    const std::string fragment = cp1252::lower(r.fragmentrecherche);
    std::vector<std::string> sousdossiers;
    for (const std::string& nom : fichiers::lister(chemin, "*", fichiers::Sorte::Tout, false)) {
        if (r.arretrecherche != 0)
            return;
        const Genre g = genre(local, nom);
        if (g == Genre::Dossier) {
            sousdossiers.push_back(chemin + nom + "\\");
            continue;
        }
        if (g != Genre::Fichier || !fichiers::correspond(nom, r.motifrecherche))
            continue;
        if (!fragment.empty() && cp1252::lower(nom).find(fragment) == std::string::npos)
            continue;
        r.tabfichiers.push_back(chemin + nom);
    }
    for (std::string& sous : sousdossiers) {
        if (r.arretrecherche != 0)
            return;
        chercherdossier(r, sous);
    }
}

std::string extrairenom(std::string_view texte)
{
    const std::string t = cp1252::trim(texte);
    const auto p = t.rfind('\\');
    if (p == std::string::npos)
        return {};
    return t.substr(p + 1);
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
