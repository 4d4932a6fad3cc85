#include "tools/backup/operations.h"

#include "common/dossiers.h"
#include "common/operationfichiers.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/shell/corbeille.h"
#include "platform/text/cp1252.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <atomic>
#include <cstdio>
#include <filesystem>

namespace Module1
{

namespace
{

std::string dans(std::string_view dossier, std::string_view nom)
{
    std::string chemin(dossier);
    if (!chemin.empty() && chemin.back() != '\\')
        chemin += '\\';
    return chemin + std::string(nom);
}

// A name no one else uses, below `parent`.
std::string nomunique(std::string_view parent, std::string_view prefixe)
{
    static std::atomic<int> compteur{0};
    for (int essai = 0; essai < 1000; ++essai) {
        char suffixe[48];
        std::snprintf(suffixe, sizeof suffixe, "%lld-%d",
                      static_cast<long long>(QCoreApplication::applicationPid()), ++compteur);
        const std::string chemin = dans(parent, std::string(prefixe) + suffixe);
        if (!fichiers::existe(chemin))
            return chemin;
    }
    return {};
}

void supprimer(std::string_view chemin)
{
    std::error_code ec;
    std::filesystem::remove_all(std::filesystem::path(chemins::versLocal(chemin).toStdString()), ec);
}

tarvo::Options options(const Progression& progression, bool dossiersvides = true)
{
    tarvo::Options o;
    o.dossiersvides = dossiersvides;
    o.progression = progression;
    return o;
}

// The old tree to the trash; removed for good when the trash refuses it.
bool verscorbeille(std::string_view dossier)
{
    if (corbeille::deplacer(dossier))
        return true;
    supprimer(dossier);
    return !fichiers::existe(dossier);
}

} // namespace

DossierPrive::DossierPrive(std::string_view temporaire)
{
    if (!fichiers::estDossier(temporaire) && !fichiers::creerChemin(temporaire))
        return;
    const std::string chemin = nomunique(temporaire, "sauvegarde-");
    if (!chemin.empty() && fichiers::creerDossier(chemin))
        chemin_ = chemin;
}

DossierPrive::~DossierPrive()
{
    if (!chemin_.empty())
        supprimer(chemin_);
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
    const std::string source = dans(dossier, programme);
    if (!fichiers::estFichier(source + ".bin"))
        return {.statut = tarvo::Statut::Introuvable, .nom = std::string(programme) + ".bin"};
    const std::string cible(nom);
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
    DossierPrive prive(temporaire);
    if (!prive.ok())
        return {.statut = tarvo::Statut::EcritureImpossible, .nom = std::string(temporaire)};
    for (const Piece& p : pieces) {
        const std::string cible = dans(prive.chemin(), p.nom);
        if (fichiers::estDossier(p.source))
            operationfichiers(p.source, cible, operationcopier);
        else if (!fichiers::estFichier(p.source))
            return {.statut = tarvo::Statut::Introuvable, .nom = p.nom};
        else if (!fichiers::copier(p.source, cible))
            return {.statut = tarvo::Statut::EcritureImpossible, .nom = p.nom};
    }
    return tarvo::empaqueter(prive.chemin(), archive, options(progression, dossiersvides));
}

tarvo::Resultat restaurerdossier(std::string_view archive, std::string_view cible,
                                 const Progression& progression)
{
    tarvo::Options o = options(progression);
    o.corbeille = [](std::string_view ancien) { return corbeille::deplacer(ancien); };
    return tarvo::depaqueter(archive, cible, tarvo::Mode::Remplacement, o);
}

tarvo::Resultat restaurernouveau(std::string_view archive, std::string_view cible,
                                 const Progression& progression)
{
    if (fichiers::existe(cible))
        return {.statut = tarvo::Statut::EcritureImpossible, .nom = std::string(cible)};
    const tarvo::Resultat r =
        tarvo::depaqueter(archive, cible, tarvo::Mode::Remplacement, options(progression));
    if (!r.ok() && r.statut != tarvo::Statut::NomRefuse && fichiers::estDossier(cible))
        supprimer(cible);
    return r;
}

tarvo::Resultat restaurerelements(std::string_view archive, std::string_view dossier,
                                  const Progression& progression)
{
    if (!fichiers::estDossier(dossier))
        return {.statut = tarvo::Statut::Introuvable, .nom = std::string(dossier)};
    const std::string travail = nomunique(dossier, ".restauration-");
    if (travail.empty())
        return {.statut = tarvo::Statut::EcritureImpossible, .nom = std::string(dossier)};
    tarvo::Resultat r = tarvo::depaqueter(archive, travail, tarvo::Mode::Remplacement, options(progression));
    if (!r.ok() && r.statut != tarvo::Statut::NomRefuse) {
        supprimer(travail);
        return r;
    }
    // Everything is read and unpacked: the entries move in, each a rename
    // within the target's own file system.
    for (const std::string& nom : fichiers::lister(travail, "*", fichiers::Sorte::Tout, true)) {
        const std::string ancien = dans(dossier, nom);
        const QString depuis = chemins::versLocal(dans(travail, nom));
        if (fichiers::estDossier(ancien) && !verscorbeille(ancien)) {
            r.statut = tarvo::Statut::EcritureImpossible;
            r.nom = nom;
            continue;
        }
        std::error_code ec;
        std::filesystem::rename(depuis.toStdString(), chemins::versLocal(ancien).toStdString(), ec);
        if (ec) {
            r.statut = tarvo::Statut::EcritureImpossible;
            r.nom = nom;
        }
    }
    supprimer(travail);
    return r;
}

} // namespace Module1
