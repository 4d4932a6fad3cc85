/*
 * Makes archives with tarvo::empaqueter and restores them with tarvo::depaqueter. A whole folder
 * is packed where it stands; programs, single files and sets of pieces pass through
 * archiverpieces, which first gathers them under their archive names in a DossierPrive. The
 * restores differ by mode and by whether a trash callback is set: the two that replace existing
 * data hand the old trees to versCorbeille, while restaurernouveau refuses an existing target.
 * Failures found before tarvo is called come back as a Resultat with a status and the name
 * concerned.
 */
#include "tools/backup/operations.h"

#include "common/arbrelocal.h"
#include "common/dossiers.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/shell/corbeille.h"
#include "platform/text/cp1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace Module1
{

namespace
{

std::string dansdossier(std::string_view dossier, std::string_view nom)
{
    std::string chemin(dossier);
    if (!chemin.empty() && chemin.back() != '\\')
        chemin += '\\';
    return chemin + std::string(nom);
}

// A set-aside tree goes to the trash under the place it stood.
bool versCorbeille(std::string_view ancien, std::string_view origine)
{
    return corbeille::deplacer(ancien, origine);
}

tarvo::Options options(const Progression& progression, bool dossiersvides = true)
{
    tarvo::Options o;
    o.dossiersvides = dossiersvides;
    o.progression = progression;
    return o;
}

// A piece put in the private folder under its stored name without copying
// its data: each file there is a second name (a hard link) of the same
// data, copied only where the disk takes no link; symbolic links and the
// rest as a copy puts them.
bool poser(const QString& source, const QString& cible)
{
    const QFileInfo info(source);
    // Links are tested first because QFileInfo otherwise follows them, and a link to a folder
    // would be walked as a folder.
    if (info.isSymLink() || !info.exists())
        return arbrelocal::copier(source, cible);
    if (!arbrelocal::estVraiDossier(info)) {
        // A hard link cannot cross file systems, so a temporary folder on another disk falls back
        // to the copy. A linked file shares its data with the original: staged files must be read,
        // not written.
        return ::link(QFile::encodeName(source).constData(), QFile::encodeName(cible).constData()) == 0 ||
               arbrelocal::copier(source, cible);
    }
    if (!QDir().mkpath(cible))
        return false;
    bool tout = true;
    // poser stands before `&& tout` so that one failed entry does not stop the others from being
    // placed.
    for (const QFileInfo& e : arbrelocal::entrees(source))
        tout = poser(e.filePath(), cible + "/" + e.fileName()) && tout;
    return tout;
}

} // namespace

DossierPrive::DossierPrive(std::string_view temporaire)
{
    // When the temporary folder is neither there nor can be made, nothing is created and ok()
    // stays false; callers must test it before using chemin().
    if (fichiers::estDossier(temporaire) || fichiers::creerChemin(temporaire))
        creer(temporaire, "sauvegarde");
}

tarvo::Resultat archiverdossier(std::string_view dossier, std::string_view archive, bool dossiersvides,
                                const Progression& progression)
{
    return tarvo::empaqueter(dossier, archive, options(progression, dossiersvides));
}

tarvo::Resultat archiverprogramme(std::string_view dossier, std::string_view programme, std::string_view nom,
                                  std::string_view archive, std::string_view temporaire,
                                  const Progression& progression, bool dossiersvides)
{
    const std::string source = dansdossier(dossier, programme);
    // Tested before any staging, so a vanished program creates no private folder and leaves the
    // archive path alone.
    if (!fichiers::estFichier(source + ".bin"))
        return {.statut = tarvo::Statut::Introuvable, .nom = std::string(programme) + ".bin"};
    const std::string cible(nom);
    // Only the front of the name changes: "calc" archived as "Outils" gives "Outils.bin",
    // "Outils-ddn.bin" and "Outils-ddn".
    std::vector<Piece> pieces{{source + ".bin", cible + ".bin"}};
    if (fichiers::estFichier(source + "-ddn.bin"))
        pieces.push_back({source + "-ddn.bin", cible + "-ddn.bin"});
    if (fichiers::estDossier(source + "-ddn"))
        pieces.push_back({source + "-ddn", cible + "-ddn"});
    return archiverpieces(pieces, archive, temporaire, progression, dossiersvides);
}

tarvo::Resultat archiverfichier(std::string_view fichier, std::string_view nom, std::string_view archive,
                                std::string_view temporaire, const Progression& progression)
{
    if (!fichiers::estFichier(fichier))
        return {.statut = tarvo::Statut::Introuvable, .nom = std::string(fichier)};
    return archiverpieces({{std::string(fichier), std::string(nom)}}, archive, temporaire, progression,
                          false);
}

tarvo::Resultat archiverpieces(const std::vector<Piece>& pieces, std::string_view archive,
                               std::string_view temporaire, const Progression& progression,
                               bool dossiersvides)
{
    // Must live until the function returns: its removal takes the staged names away, and the
    // packing in the return statement still reads them.
    DossierPrive prive(temporaire);
    if (!prive.ok())
        return {.statut = tarvo::Statut::EcritureImpossible, .nom = std::string(temporaire)};
    for (const Piece& p : pieces) {
        const QString cible = chemins::versLocal(dansdossier(prive.chemin(), p.nom));
        if (fichiers::estDossier(p.source))
            poser(chemins::versLocal(p.source), cible);
        else if (!fichiers::estFichier(p.source))
            return {.statut = tarvo::Statut::Introuvable, .nom = p.nom};
        else if (cible.isEmpty() || !poser(chemins::versLocal(p.source), cible))
            return {.statut = tarvo::Statut::EcritureImpossible, .nom = p.nom};
    }
    // The private folder is the root that gets packed, so the pieces become the top-level entries
    // restaurerelements later matches by name.
    return tarvo::empaqueter(prive.chemin(), archive, options(progression, dossiersvides));
}

tarvo::Resultat restaurerdossier(std::string_view archive, std::string_view cible,
                                 const Progression& progression)
{
    tarvo::Options o = options(progression);
    // Set only where something can be replaced; depaqueter passes it the set-aside tree and the
    // place it came from.
    o.corbeille = versCorbeille;
    return tarvo::depaqueter(archive, cible, tarvo::Mode::Remplacement, o);
}

tarvo::Resultat restaurernouveau(std::string_view archive, std::string_view cible,
                                 const Progression& progression)
{
    // Remplacement mode would replace a folder already there, so the target is refused here, even
    // when it is a file.
    if (fichiers::existe(cible))
        return {.statut = tarvo::Statut::EcritureImpossible, .nom = std::string(cible)};
    // A restore that fails makes nothing: the folder appears whole or not at all.
    return tarvo::depaqueter(archive, cible, tarvo::Mode::Remplacement, options(progression));
}

tarvo::Resultat restaurerelements(std::string_view archive, std::string_view dossier,
                                  const Progression& progression)
{
    // Elements mode puts entries into a folder that stays, so the folder itself has to exist.
    if (!fichiers::estDossier(dossier))
        return {.statut = tarvo::Statut::Introuvable, .nom = std::string(dossier)};
    tarvo::Options o = options(progression);
    o.corbeille = versCorbeille;
    return tarvo::depaqueter(archive, dossier, tarvo::Mode::Elements, o);
}

} // namespace Module1
