/*
 * Turns the library's folders into names and keys, and keys back into file paths. The listings
 * read the disk at each call and keep no cache. pagesenordre merges the current pages with the
 * list that garderordre last wrote, so the order file never adds a page that is gone. clepage and
 * cheminpage work as a pair: the key loses the name's case, so the lower-case path relies on a
 * lookup that ignores case.
 */
#include "tools/books/bibliotheque.h"

#include "common/nompropre.h"
#include "common/nomvalide.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "start/globales.h"

#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

namespace tools::livres
{

namespace
{

// Whether the user may write into the folder, by its mode bits (the
// super-user included, so that a folder kept read-only stays out).
bool inscriptible(std::string_view dossier)
{
    struct stat s {
    };
    const QByteArray local = QFile::encodeName(chemins::versLocal(dossier));
    if (::stat(local.constData(), &s) != 0)
        return false;
    // Only the first class that matches decides: an owner whose own bits lack write is refused
    // even when group or others have it. Adding files to a folder takes both write and search
    // permission, hence the two bits.
    if (s.st_uid == ::geteuid())
        return (s.st_mode & S_IWUSR) && (s.st_mode & S_IXUSR);
    if (s.st_gid == ::getegid())
        return (s.st_mode & S_IWGRP) && (s.st_mode & S_IXGRP);
    return (s.st_mode & S_IWOTH) && (s.st_mode & S_IXOTH);
}

} // namespace

std::string racinebibliotheque()
{
    return Module1::dossierracine + "\\COMMON\\data\\rtfbook";
}

std::string dossierbloc()
{
    return Module1::dossierracine + "\\COMMON\\data\\notebook";
}

std::vector<std::string> sousdossiers(std::string_view dossier)
{
    std::vector<std::string> noms;
    for (const std::string& nom : fichiers::lister(dossier, "*", fichiers::Sorte::Dossiers)) {
        if (nom.empty() || nom.front() == '.')
            continue;
        if (!inscriptible(chemins::joindre(dossier, nom)))
            continue;
        noms.push_back(cp1252::trim(nom));
    }
    return noms;
}

std::vector<std::string> pagesdecategorie(std::string_view dossier)
{
    std::vector<std::string> pages;
    for (const std::string& fichier : fichiers::lister(dossier, "*.rtf", fichiers::Sorte::Fichiers)) {
        const std::string nom = cp1252::trim(fichier);
        // The length test comes first because size() - 4 is unsigned and would wrap on a shorter
        // name, making substr throw. A file called just ".rtf" passes here and is dropped below as
        // an empty page name.
        if (nom.size() < 4 || !cp1252::equalsNoCase(nom.substr(nom.size() - 4), ".rtf"))
            continue;
        const std::string page = cp1252::trim(nom.substr(0, nom.size() - 4));
        if (!page.empty())
            pages.push_back(page);
    }
    return pages;
}

std::vector<std::string> pagesenordre(std::string_view dossier)
{
    std::vector<std::string> restantes = pagesdecategorie(dossier);
    std::vector<std::string> ordre;
    // Without a readable order file the listing order stands.
    if (!fichiers::lireLignes(std::string(dossier) + "\\ordre.dat", ordre))
        return restantes;
    std::vector<std::string> pages;
    for (const std::string& nom : ordre) {
        const auto p = std::find_if(restantes.begin(), restantes.end(), [&](const std::string& page) {
            return cp1252::equalsNoCase(page, cp1252::trim(nom));
        });
        if (p == restantes.end())
            continue;
        pages.push_back(*p);
        // Erasing the match makes a name repeated in the order file count once, and leaves the
        // unnamed pages for the end. With pages A, B, C and the order "c", "x", "C", the result is
        // C, A, B. The copy into `pages` must come before, as erase invalidates `p`.
        restantes.erase(p);
    }
    pages.insert(pages.end(), restantes.begin(), restantes.end());
    return pages;
}

bool garderordre(std::string_view dossier, const std::vector<std::string>& pages)
{
    return fichiers::ecrireLignes(std::string(dossier) + "\\ordre.dat", pages);
}

std::string clebarre(std::string_view nom)
{
    return cp1252::upper(cp1252::trim(nom));
}

std::string clepage(std::string_view clecategorie, std::string_view page)
{
    return cp1252::upper(clecategorie) + ":" + cp1252::upper(cp1252::trim(page));
}

std::string cheminpage(std::string_view ouvert, std::string_view cle)
{
    // Only the key's colons are replaced, before the folder is put in front, so a drive colon in
    // `ouvert` survives. Key "ROMANS:PAGE UN" ends as "\romans\page un.rtf".
    std::string c = cp1252::replaceAll(cp1252::trim(cle), ":", "\\");
    return cp1252::lower(cp1252::trim(std::string(ouvert) + "\\" + c + ".rtf"));
}

std::string cheminpagenommee(std::string_view ouvert, std::string_view clecategorie, std::string_view page)
{
    // Unlike cheminpage, this keeps the page name's case as given, while the folder name is
    // rebuilt from the upper-case key.
    return std::string(ouvert) + "\\" + Module1::nompropre(cp1252::lower(clecategorie)) + "\\" +
           cp1252::trim(page) + ".rtf";
}

Creation creerdossier(std::string_view parent, std::string_view nom)
{
    const std::string n = cp1252::trim(nom);
    if (!Module1::nomvalide(n))
        return Creation::NomInvalide;
    const std::string chemin = chemins::joindre(parent, n);
    // Tested before creating, so that a name already taken is reported apart from a failure.
    if (fichiers::existe(chemin))
        return Creation::Existe;
    return fichiers::creerDossier(chemin) ? Creation::Faite : Creation::Echec;
}

std::string nomlivre(std::string_view saisi)
{
    return Module1::nompropre(cp1252::lower(cp1252::trim(saisi)));
}

bool importtexte(std::string_view fichier)
{
    const std::string n = cp1252::lower(fichier);
    return n.size() >= 4 && n.substr(n.size() - 4) == ".txt";
}

std::string nomimport(std::string_view fichier)
{
    const std::string n = cp1252::lower(fichier);
    // One extension is removed, chosen by how the name ends: "a.rtf.txt" counts as text and keeps
    // its inner ".rtf".
    return Module1::nompropre(cp1252::replaceAll(n, importtexte(fichier) ? ".txt" : ".rtf", ""));
}

std::string nomexport(std::string_view choisi, bool texte)
{
    // Both extensions go before the new one is added, so "Plan.rtf" exported as text gives
    // "plan.txt", not "plan.rtf.txt".
    std::string n = cp1252::replaceAll(cp1252::replaceAll(cp1252::lower(choisi), ".txt", ""), ".rtf", "");
    return n + (texte ? ".txt" : ".rtf");
}

bool dansdossier(std::string_view chemin, std::string_view dossier)
{
    // canonicalFilePath resolves links and ".." but returns an empty string for a path that does
    // not exist, so a file still to be created gives false.
    const QString c = QFileInfo(chemins::versLocal(chemin)).canonicalFilePath();
    const QString d = QFileInfo(chemins::versLocal(dossier)).canonicalFilePath();
    if (c.isEmpty() || d.isEmpty())
        return false;
    // The added separator keeps a sibling such as "livre2" from passing as inside "livre", and the
    // folder itself from counting as inside.
    return c.startsWith(d + QDir::separator());
}

} // namespace tools::livres
