/*
 * Turns folders into the lists the viewer shows. dossiersacceptes filters the sub-folders for
 * sets, chapters and themes alike; lirechapitres and lirevideos make a bar for each one, then fill
 * the bars from the files directly inside. Keys lead back to the files: cheminsujet rebuilds a
 * topic's path from its key, while a video's key is its path. Nothing is cached here, so a new
 * call reads the disk again.
 */
#include "tools/docviewer/arbredoc.h"

#include "common/nompropre.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"

#include <QFileInfo>

namespace docviewer
{

namespace
{

// A folder without its owner's write permission stands for a read-only one.
bool lectureseule(const std::string& chemin)
{
    const QFileInfo info(chemins::versLocal(chemin));
    return !(info.permissions() & QFileDevice::WriteOwner);
}

// The name less its last four characters (the extension), trimmed.
std::string sansextension(const std::string& nom)
{
    // bureau.rtf gives bureau; a name of four characters or fewer gives an empty text.
    return cp1252::trim(nom.size() > 4 ? nom.substr(0, nom.size() - 4) : std::string());
}

} // namespace

std::vector<std::string> dossiersacceptes(const std::string& dossier)
{
    std::vector<std::string> noms;
    for (const std::string& nom : fichiers::lister(dossier + "\\", "*", fichiers::Sorte::Dossiers, false))
        if (!lectureseule(dossier + "\\" + nom))
            noms.push_back(nom);
    return noms;
}

std::vector<std::string> listerdocs(const std::string& dossierdonnees)
{
    std::vector<std::string> ensembles;
    for (const std::string& nom : dossiersacceptes(dossierdonnees + "\\documentation"))
        ensembles.push_back(Module1::nompropre(nom));
    return ensembles;
}

std::string choisirdossierdoc(const std::string& dossierdonnees, const std::string& ensemble,
                              const std::string& dossieraide)
{
    const std::string racine = dossierdonnees + "\\documentation";
    if (dossieraide.empty()) {
        const std::string dossier = racine + "\\" + cp1252::trim(ensemble);
        fichiers::creerDossier(dossier);
        return dossier;
    }
    // A named help folder that exists is returned as it stands, and the set plays no part.
    if (fichiers::estDossier(dossieraide))
        return dossieraide;
    fichiers::creerDossier(racine);
    return racine;
}

std::vector<Barre> lirechapitres(const std::string& dossierdoc)
{
    std::vector<Barre> barres;
    for (const std::string& nom : dossiersacceptes(dossierdoc))
        barres.push_back({cp1252::upper(cp1252::trim(nom)), Module1::nompropre(nom), {}});
    for (Barre& b : barres) {
        if (cp1252::trim(b.cle).empty())
            continue;
        // The folder is found through the key in lower case, not the name on disk, so this relies
        // on a lookup that ignores case.
        const std::string chapitre = dossierdoc + "\\" + cp1252::lower(b.cle) + "\\";
        for (const std::string& fichier : fichiers::lister(chapitre, "*.rtf", fichiers::Sorte::Fichiers)) {
            const std::string sujet = sansextension(cp1252::trim(fichier));
            if (cp1252::trim(fichier).empty())
                continue;
            // Bureau.RTF in demarrer gives the key DEMARRER:BUREAU and the caption Bureau.
            b.entrees.push_back({b.cle + ":" + cp1252::upper(sujet), Module1::nompropre(sujet)});
        }
    }
    return barres;
}

std::string cheminsujet(const std::string& dossierdoc, const std::string& cle)
{
    std::string relatif = cle;
    // Done on the key before the folder is put in front, so a drive's colon survives:
    // DEMARRER:BUREAU becomes demarrer\bureau.rtf under dossierdoc.
    for (char& c : relatif)
        if (c == ':')
            c = '\\';
    return cp1252::lower(cp1252::trim(dossierdoc + "\\" + cp1252::trim(relatif) + ".rtf"));
}

std::vector<Barre> lirevideos(const std::string& dossiervideo)
{
    std::vector<Barre> barres;
    for (const std::string& nom : dossiersacceptes(dossiervideo))
        barres.push_back({dossiervideo + "\\" + cp1252::trim(nom), Module1::nompropre(nom), {}});
    for (Barre& b : barres) {
        const std::string theme = cp1252::lower(cp1252::trim(b.cle)) + "\\";
        for (const std::string& fichier : fichiers::lister(theme, "*.avi", fichiers::Sorte::Fichiers)) {
            const std::string nom = cp1252::trim(fichier);
            if (nom.empty())
                continue;
            // The theme's path is in lower case here while the file name keeps its case; the bar's
            // own key keeps the theme's case on disk, so the one need not be a literal prefix of
            // the other.
            b.entrees.push_back({theme + nom, Module1::nompropre(sansextension(nom))});
        }
    }
    return barres;
}

} // namespace docviewer
