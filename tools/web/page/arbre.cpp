#include "tools/web/page/arbre.h"

#include "common/nompropre.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "tools/web/page/noms.h"

#include <QFileInfo>

namespace pageweb
{

namespace
{

bool finit(std::string_view texte, std::string_view fin)
{
    return texte.size() >= fin.size() && cp1252::equalsNoCase(texte.substr(texte.size() - fin.size()), fin);
}

// The folders of a folder that the editor shows: not hidden, writable.
std::vector<std::string> dossiers(const std::string& dossier)
{
    std::vector<std::string> liste;
    for (const std::string& nom : fichiers::lister(dossier + "\\", "*", fichiers::Sorte::Dossiers, false))
        if (QFileInfo(chemins::versLocal(dossier + "\\" + nom)).isWritable())
            liste.push_back(nom);
    return liste;
}

} // namespace

std::vector<Theme> themes(std::string_view racine, std::string_view accueil, std::string_view principal)
{
    const std::string r(racine);
    std::vector<Theme> liste;
    for (const std::string& nom : dossiers(r)) {
        if (finit(nom, "-ddn"))
            continue;
        Theme t{cp1252::lower(nom), nomaffiche(nom), {}};
        if (liste.empty())
            t.sites.push_back({cp1252::lower(r), std::string(principal)});
        const std::string dossiertheme = r + "\\" + nom;
        t.sites.push_back({cp1252::lower(dossiertheme), std::string(accueil)});
        for (const std::string& site : dossiers(dossiertheme))
            t.sites.push_back({cp1252::lower(dossiertheme + "\\" + site), nomaffiche(site)});
        liste.push_back(std::move(t));
    }
    return liste;
}

std::vector<std::string> dossiersprojet(std::string_view dossier)
{
    std::vector<std::string> liste;
    for (const std::string& nom : dossiers(std::string(dossier)))
        if (!finit(nom, "-ddn"))
            liste.push_back(nom);
    return liste;
}

std::vector<std::string> programmesdossier(std::string_view dossier)
{
    std::vector<std::string> liste;
    for (const std::string& nom :
         fichiers::lister(std::string(dossier) + "\\", "*.bin", fichiers::Sorte::Fichiers, false)) {
        const std::string n = cp1252::trim(nom);
        if (n.size() > 4 && finit(n, ".bin") && !finit(n, "-ddn.bin"))
            liste.push_back(cp1252::trim(n.substr(0, n.size() - 4)));
    }
    return liste;
}

std::vector<Categorie> bibliotheque(std::string_view dossier)
{
    std::vector<Categorie> liste;
    const std::string d(dossier);
    for (const std::string& nom : dossiers(d)) {
        const std::string n = cp1252::trim(nom);
        Categorie c{cp1252::lower(n), Module1::nompropre(n), {}};
        const std::string categorie = d + "\\" + c.cle + "\\";
        for (const std::string& f :
             fichiers::lister(d + "\\" + nom + "\\", "*.dat", fichiers::Sorte::Fichiers, false)) {
            const std::string script = cp1252::trim(f);
            if (script.size() <= 4 || !finit(script, ".dat"))
                continue;
            const std::string base = script.substr(0, script.size() - 4);
            c.scripts.push_back({cp1252::lower(categorie + base + ".dat"), Module1::nompropre(base)});
        }
        liste.push_back(std::move(c));
    }
    return liste;
}

std::vector<PageSite> pages(std::string_view site)
{
    std::vector<PageSite> liste;
    const std::string s(site);
    for (const std::string& nom : fichiers::lister(s + "\\", "*.html", fichiers::Sorte::Fichiers, false)) {
        const std::string n = cp1252::trim(nom);
        if (cp1252::equalsNoCase(n, "-pg-.html") || n.size() <= 5 || !finit(n, ".html"))
            continue;
        const std::string base = cp1252::trim(n.substr(0, n.size() - 5));
        if (base.empty() || finit(base, ".html"))
            continue;
        liste.push_back({cp1252::lower(s + "\\" + base + ".html"), nomaffiche(base), nom});
    }
    return liste;
}

std::vector<std::string> listenoms(std::string_view site, std::string_view extension)
{
    std::vector<std::string> liste;
    if (cp1252::trim(site).empty())
        return liste;
    const std::string motif = "*" + std::string(extension);
    for (const std::string& nom :
         fichiers::lister(std::string(site) + "\\", motif, fichiers::Sorte::Fichiers, false)) {
        const std::string n = cp1252::trim(nom);
        if (n.size() > extension.size() && finit(n, extension))
            liste.push_back(Module1::nompropre(n.substr(0, n.size() - extension.size())));
    }
    return liste;
}

std::string fichiernom(std::string_view site, std::string_view nom, std::string_view extension)
{
    const std::string n = cp1252::trim(nom);
    if (n.empty() || cp1252::trim(site).empty())
        return {};
    const std::string voulu = n + std::string(extension);
    for (const std::string& f :
         fichiers::lister(std::string(site) + "\\", "*", fichiers::Sorte::Fichiers, false))
        if (cp1252::equalsNoCase(f, voulu))
            return std::string(site) + "\\" + f;
    return {};
}

} // namespace pageweb
