/*
 * Turns desk, theme and program names into paths under the data folder, lists what lies there and
 * decides which folders may be deleted. Paths keep their backslashes until chemins::versLocal
 * converts them for Qt. The paths of a program's three entries come from entreesprogramme, which
 * both the listing and the name check use. No state is kept, so each call reads the disk as it
 * stands.
 */
#include "settings/gestionbureaux.h"

#include "common/nompropre.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"

#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>

namespace Module1
{

std::string clebureau(int k)
{
    return "vexo\\vexo3\\projet" + std::to_string(k);
}

std::string dossierbureau(const std::string& donnees, const std::string& bureau)
{
    return donnees + "\\" + bureau;
}

std::string dossiertheme(const std::string& donnees, const std::string& bureau, const std::string& theme)
{
    const std::string d = dossierbureau(donnees, bureau);
    return theme.empty() || theme == clethemeracine ? d : d + "\\" + theme;
}

std::vector<Theme> themesbureau(const std::string& dossier)
{
    std::vector<Theme> themes;
    for (const std::string& brut : fichiers::lister(dossier, "*", fichiers::Sorte::Dossiers, false)) {
        const std::string nom = cp1252::trim(brut);
        if (nom.empty() || nom.find("-ddn") != std::string::npos)
            continue;
        const QFileInfo info(chemins::versLocal(dossier + "\\" + nom));
        // This tests the owner's write bit, not whether the current user could write there.
        if (!info.permission(QFile::WriteOwner))
            continue; // read-only
        themes.push_back({cp1252::lower(nom), nompropre(nom)});
    }
    return themes;
}

int64_t tailleko(int64_t octets)
{
    return std::max<int64_t>(1, octets / 1024);
}

namespace
{

bool finit(const std::string& nom, const std::string& fin)
{
    // The length test comes first because the subtraction would wrap on a shorter name; fin must
    // be given in lower case, as only nom is lowered.
    return nom.size() >= fin.size() && cp1252::lower(nom.substr(nom.size() - fin.size())) == fin;
}

// Every file inside a folder, at any depth (links not followed).
int64_t tailledossier(const std::string& dossier)
{
    int64_t total = 0;
    QDirIterator it(chemins::versLocal(dossier), QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        total += it.fileInfo().size();
    }
    return total;
}

} // namespace

std::vector<Logiciel> logicielstheme(const std::string& dossier)
{
    std::vector<Logiciel> logiciels;
    for (const std::string& brut : fichiers::lister(dossier, "*.bin", fichiers::Sorte::Fichiers, false)) {
        const std::string fichier = cp1252::trim(brut);
        // A file named just ".bin" has 4 characters and is left out, so the name cut below is
        // never empty.
        if (finit(fichier, "-ddn.bin") || fichier.size() <= 4)
            continue;
        const std::string nom = nompropre(fichier.substr(0, fichier.size() - 4));
        // The paths are built from the displayed name: abc.bin becomes Abc and is looked up as
        // Abc.bin, so the lookups must match names whatever their case.
        const auto [programme, compagnon, donnees] = entreesprogramme(dossier, nom);
        int64_t total = std::max<long long>(0, fichiers::taille(programme));
        if (fichiers::estDossier(donnees))
            total += tailledossier(donnees);
        if (fichiers::estFichier(compagnon))
            total += fichiers::taille(compagnon);
        // Bytes are summed before rounding: 10000 + 5000 + 20000 gives 35000, shown as 34.
        logiciels.push_back({nom, tailleko(total)});
    }
    return logiciels;
}

std::array<std::string, 3> entreesprogramme(const std::string& dossier, const std::string& nom)
{
    const std::string base = dossier + "\\" + nom;
    return {base + ".bin", base + "-ddn.bin", base + "-ddn"};
}

bool programmeoccupe(const std::string& dossier, const std::string& nom)
{
    const auto entrees = entreesprogramme(dossier, nom);
    return std::any_of(entrees.begin(), entrees.end(),
                       [](const std::string& e) { return fichiers::existe(e); });
}

namespace
{

QString canonique(const std::string& chemin)
{
    return QFileInfo(chemins::versLocal(chemin)).canonicalFilePath();
}

} // namespace

bool suppressionpermise(const std::string& donnees, const std::string& chemin, bool bureauentier)
{
    const QString cible = canonique(chemin);
    // The canonical path of something that does not exist is empty, so an absent target is
    // refused.
    if (cible.isEmpty())
        return false;
    std::vector<std::string> bureaux{dossierbureau(donnees, clebureauracine)};
    for (int k = 1; k <= nbbureaux; ++k)
        bureaux.push_back(dossierbureau(donnees, clebureau(k)));
    for (const std::string& bureau : bureaux) {
        const QString racine = canonique(bureau);
        // An absent desk must be skipped: its empty path plus "/" would be a prefix of absolute
        // paths such as "/home".
        if (racine.isEmpty())
            continue;
        // The added "/" keeps a sibling such as projet13 from passing as the inside of projet1,
        // and refuses the desk folder itself.
        if (bureauentier ? cible == racine : cible.startsWith(racine + "/"))
            return true;
    }
    return false;
}

} // namespace Module1
