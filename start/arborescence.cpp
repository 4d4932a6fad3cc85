#include "start/arborescence.h"

#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "start/globales.h"

#include <set>

namespace Module1
{

std::vector<std::string> dossiersarborescence()
{
    std::vector<std::string> d = {"data", "data\\conf", "data\\tarvo", "data\\tarvo\\img"};
    const auto ajouter = [&d](const char* prefixe, char suffixe) {
        d.emplace_back(prefixe);
        d.back() += suffixe;
    };
    for (int n = 1; n <= 12; ++n) {
        const std::string bureau = "data\\tarvo\\" + std::to_string(n);
        d.push_back(bureau);
        d.push_back(bureau + "\\log1");
        d.push_back(bureau + "\\log2");
    }
    d.push_back("data\\Interface");
    // The interface scripts, the script templates, the modules, the
    // classes, the keyword pages, the program notes and the FTP profiles.
    for (const char* r : {"data\\Interface\\script", "data\\Interface\\visual", "data\\mods", "data\\class",
                          "data\\keywords", "data\\note", "data\\conf\\ftp"})
        d.emplace_back(r);
    // The documentation sets, the system's own first.
    d.push_back("data\\documentation");
    d.push_back("data\\documentation\\Tarvo");
    d.push_back("data\\backup");
    // The backup sets of archives fetched from the data server.
    d.push_back("data\\backup\\tarvo");
    d.push_back("data\\backup\\vexo");
    for (char c = 'A'; c <= 'Z'; ++c)
        ajouter("data\\backup\\vexo\\", c);
    for (char c = '0'; c <= '7'; ++c)
        ajouter("data\\backup\\vexo\\", c);
    d.push_back("data\\vexo");
    d.push_back("data\\vexo\\vexo2");
    for (char c = 'A'; c <= 'N'; ++c)
        ajouter("data\\vexo\\vexo2\\Bank-", c);
    // The manager banks: the common ones (desk 0), then each desk's.
    d.push_back("data\\vexo\\vexo1");
    for (int bureau = 0; bureau <= 12; ++bureau) {
        const std::string b = "data\\vexo\\vexo1\\" + std::to_string(bureau);
        d.push_back(b);
        for (int n = 1; n <= 12; ++n)
            d.push_back(b + "\\manager" + std::to_string(n));
    }
    // The web pages' scripts, then the modules' entry files.
    d.push_back("data\\vexo\\vexo4");
    d.push_back("data\\vexo\\vexo5");
    // The desk projects: the editor opens on the first, desk n shows the n-th.
    d.push_back("data\\vexo\\vexo3");
    for (int n = 1; n <= 12; ++n)
        d.push_back("data\\vexo\\vexo3\\projet" + std::to_string(n));
    // The virtual drives, and what the common one shares: notes, the
    // pictures, videos and MP3 folders that adrimage.dat, adrvideo.dat and
    // adrmp3.dat name, the books and the notebook, the image editor's
    // objects.
    for (const char* r :
         {"Root", "Root\\a", "Root\\b", "Root\\c", "Root\\COMMON", "Root\\COMMON\\Data",
          "Root\\COMMON\\Data\\Memo", "Root\\COMMON\\Data\\Memo\\Tarvo", "Root\\COMMON\\Data\\Memo\\Vexo",
          "Root\\COMMON\\Data\\Pictures", "Root\\COMMON\\Data\\Video", "Root\\COMMON\\Data\\Mp3",
          "Root\\COMMON\\Data\\rtfbook", "Root\\COMMON\\Data\\notebook", "Root\\COMMON\\Data\\objets",
          "Backup", "Temp", "Download"})
        d.emplace_back(r);
    return d;
}

std::string marqueinstallation()
{
    return chemins::joindre(dossiertarvo, "installation.inachevee");
}

// True when the folder stands afterwards. A file of that name is never
// touched: the folder is then reported as not made.
static bool assurerdossier(const std::string& chemin)
{
    if (fichiers::estDossier(chemin))
        return true;
    if (fichiers::existe(chemin))
        return false;
    return fichiers::creerDossier(chemin) && fichiers::estDossier(chemin);
}

ResultatArborescence creerarborescence()
{
    ResultatArborescence r;
    const std::string parent = chemins::dossierParent(dossiertarvo);
    if (!fichiers::estDossier(parent))
        fichiers::creerChemin(parent);

    r.premier = !fichiers::existe(dossiertarvo);
    if (!assurerdossier(dossiertarvo)) {
        r.premier = false;
        r.echecs.push_back(dossiertarvo);
        return r;
    }
    if (r.premier)
        fichiers::ecrire(marqueinstallation(), "");

    std::set<std::string> manques;
    for (const std::string& relatif : dossiersarborescence()) {
        const std::string relparent = chemins::dossierParent(relatif);
        if (manques.count(relparent)) {
            manques.insert(relatif); // its parent was reported already
            continue;
        }
        if (!assurerdossier(chemins::joindre(dossiertarvo, relatif))) {
            manques.insert(relatif);
            r.echecs.push_back(chemins::joindre(dossiertarvo, relatif));
        }
    }
    r.utilisable = !manques.count("data");
    return r;
}

} // namespace Module1
