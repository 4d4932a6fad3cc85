// KERVATOOLS A to J: backups of databases into archives and their restore,
// the archive list, the archive progress bar, and the archives' deletion,
// renaming, export and import.
#include <array>

#include "common/dossiers.h"
#include "platform/fs/fichierfixe.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "script/database/catalogue/descripteur.h"
#include "script/database/catalogue/operandes.h"
#include "script/database/details/details.h"
#include "script/database/tools/tools.h"
#include "script/instructions/archive_instr.h"
#include "script/instructions/chemins_virtuels.h"
#include "script/instructions/fichiers_etat.h"
#include "script/instructions/storage/outilsstockage.h"
#include "script/instructions/zim.h"
#include "script/interpreter/vexo.h"

namespace Vexo2
{

namespace op = operandes;

// The list outlives the statements that use it. It is filled by listerarchives and then changed in
// place by a rename, while a deletion or an import leaves it as it was until the next listing.
std::vector<std::string> listearchives;
// Capped at 32767, so it can be smaller than listearchives.size(); chercherarchive tests both
// bounds.
int16_t nbarchives = 0;

namespace
{

// Name the descriptor travels under inside an archive. It is in the database folder only while a
// backup runs, and a restore takes it out of the extracted folder.
const std::string copiebnx = "-base-.bnx";

std::string dossierarchives()
{
    // The root is joined without a separator, so it must end with a backslash. An empty root would
    // give a relative path, which is why callers test the root first.
    return racinebases + "-Archives-";
}
std::string chemindarchive(const std::string& nom)
{
    return dossierarchives() + "\\" + nom + ".zim";
}

// Position of an archive in the list (trimmed, case-blind), or -1.
int32_t chercherarchive(const std::string& nom)
{
    // The first match wins, and the index returned is valid for listearchives.
    for (std::size_t i = 0; i < listearchives.size() && i < static_cast<std::size_t>(nbarchives); ++i)
        if (memenom(listearchives[i], nom))
            return static_cast<int32_t>(i);
    return -1;
}

// The archive is in the list and its file is there.
bool archivelistee(const std::string& nom)
{
    // An archive present on disk but not yet listed is refused, so B (or A, which relists) has to
    // run before it can be restored, exported, renamed or deleted. The file test catches entries
    // whose file has gone since the listing.
    return !racinebases.empty() && !nom.empty() && nbarchives > 0 && chercherarchive(nom) >= 0 &&
           fichiers::estDossier(dossierarchives()) && fichiers::estFichier(chemindarchive(nom));
}

// True when every entry of the archive stays inside the folder it is
// extracted to.
bool archivesure(const std::string& chemin)
{
    // listerzim leaves the entry names in the shared file list and its count in nbfichiers. An
    // unreadable or empty archive gives n <= 0 and is refused.
    const int32_t n = listerzim(chemin);
    bool sure = n > 0;
    for (int32_t i = 0; i < nbfichiers && sure; ++i)
        sure = nomsur(listefichiers[static_cast<std::size_t>(i)]);
    // The shared list is emptied on both outcomes, so the archive's entries do not stay behind in
    // it.
    viderfichiers();
    return sure;
}

void supprimerarbre(const std::string& dossier)
{
    if (!fichiers::existe(dossier))
        return;
    Module1::videdossier(dossier);
    if (fichiers::existe(dossier))
        Module1::supprimearbre(dossier);
}

// Writes the archive beside the old one under a work name, then puts every
// volume in place (stale higher volumes of the old archive go).
int sauvegarder(const std::string& base)
{
    const std::string archive = chemindarchive(base);
    const std::string travail = dossierarchives() + "\\" + base + ".~neuf.zim";
    if (!fichierfixe::creationpermise())
        return 0;
    // The descriptor lies beside the database folder, not in it, so a copy goes inside for
    // creerzim to pack with the rest.
    const std::string copie = chemindossierbase(base) + "\\" + copiebnx;
    // An archive without the descriptor could not restore the database.
    if (!fichiers::copier(cheminbnx(base), copie)) {
        fichiers::supprimerFichier(copie);
        return 0;
    }
    const int32_t n = creerzim(chemindossierbase(base), travail, 1, 4);
    // Removed before n is looked at, so the database folder is as it was whether or not the
    // archive was made.
    fichiers::supprimerFichier(copie);
    bool place = n > 0;
    int k = 0;
    // k ends as the number of volumes put in place. When two volumes replace an archive of three,
    // k is 2 and the last loop deletes old volume 2.
    for (; place && fichiers::estFichier(nomvolume(travail, k)); ++k)
        place = fichierfixe::renommersur(nomvolume(travail, k), nomvolume(archive, k));
    // After a failed creerzim the renaming loop is skipped, and this one deletes the volumes
    // written so far, from 0 to the first that is absent. After a complete swap it finds nothing.
    for (int j = 0; fichiers::estFichier(nomvolume(travail, j)); ++j)
        fichiers::supprimerFichier(nomvolume(travail, j));
    for (int j = k; place && fichiers::estFichier(nomvolume(archive, j)); ++j)
        fichiers::supprimerFichier(nomvolume(archive, j));
    return place ? 1 : 0;
}

void lettreA()
{
    std::string base;
    if (!op::nom(base))
        return;
    int statut = 0;
    if (op::racineprete() && !base.empty() && fichiers::estFichier(cheminbnx(base))) {
        // Tables are closed before their folder is read. The folder creation is not tested here:
        // if it fails, sauvegarder cannot write its archive and answers 0.
        fermertables();
        fichiers::creerDossier(dossierarchives());
        statut = sauvegarder(base);
        // Relisting makes the new archive available to the other letters at once.
        listerarchives();
    }
    op::resultat(statut);
}

// Extracts the archive into a new folder beside the database's and makes
// the new descriptor beside the old one; then swaps the folders and puts
// the descriptor in place. Until then, and whenever a step fails, the old
// folder and descriptor stay as they were.
int restaurer(const std::string& base)
{
    const std::string archive = chemindarchive(base), dossier = chemindossierbase(base);
    const std::string neuf = fichierfixe::nomtravail(dossier), ancien = dossier + ".~ancien";
    // Both tests come before anything on disk is touched, so a refusal needs no undoing.
    if (!archivesure(archive) || !fichierfixe::creationpermise())
        return 0;
    fermertables();
    supprimerarbre(neuf);
    fichierfixe::Lot descripteur;
    const std::string copie = neuf + "\\" + copiebnx;
    // An archive without a descriptor copy is accepted: the lot then stays empty and the present
    // descriptor is kept.
    if (!fichiers::creerDossier(neuf) || extrairezim(archive, neuf, 1) <= 0 ||
        (fichiers::estFichier(copie) && !descripteur.copier(copie, cheminbnx(base)))) {
        descripteur.abandonner();
        supprimerarbre(neuf);
        return 0;
    }
    // The copy must go before the swap, or it would become part of the restored database folder.
    fichiers::supprimerFichier(copie);
    supprimerarbre(ancien);
    // False when the database was deleted before its restore; there is then no old folder to set
    // aside or to bring back.
    const bool dossierexistait = fichiers::existe(dossier);
    if (dossierexistait && !fichierfixe::renommersur(dossier, ancien)) {
        descripteur.abandonner();
        supprimerarbre(neuf);
        return 0;
    }
    // The folder is swapped before the descriptor is validated. If the rename fails, valider is
    // not run and neuf still exists, so only the old folder moves back. If valider fails, both
    // folders move back.
    if (!fichierfixe::renommersur(neuf, dossier) || !descripteur.valider()) {
        // The new folder goes back to its work name, the old one to its place.
        if (fichiers::existe(dossier) && !fichiers::existe(neuf))
            fichiers::renommer(dossier, neuf);
        if (dossierexistait && !fichiers::existe(dossier))
            fichiers::renommer(ancien, dossier);
        descripteur.abandonner();
        supprimerarbre(neuf);
        return 0;
    }
    supprimerarbre(ancien);
    Vexo::ceder(0);
    // The catalogue and the detail caches still describe the replaced files, so they are reloaded
    // and emptied.
    chargerbases();
    viderdetails();
    return 1;
}

void lettreD()
{
    std::string base;
    if (!op::nom(base))
        return;
    op::resultat(archivelistee(base) ? restaurer(base) : 0);
}

void lettreC()
{
    int32_t index = 0;
    if (!op::entier(index, 0, nbarchives))
        return;
    // The bounds given to op::entier let index equal nbarchives, one past the last name. With one
    // archive, index 1 answers an empty text and 0.
    const bool existe = !racinebases.empty() && index < nbarchives;
    if (op::resultattexte(existe ? listearchives[static_cast<std::size_t>(index)] : std::string()))
        op::resultat(existe ? 1 : 0);
}

void lettreE()
{
    if (!op::reels(9, true))
        return;
    std::array<double, 9> v{};
    for (std::size_t i = 0; i < v.size(); ++i)
        v[i] = Vexo::tabargs[i];
    if (Vexo::afficherbarrearchive)
        Vexo::afficherbarrearchive(v);
}

void lettreG()
{
    std::string nom;
    if (!op::nom(nom))
        return;
    // The list entry stays, but a second deletion still answers 0 because archivelistee no longer
    // finds the file.
    op::resultat(archivelistee(nom) && fichiers::supprimerFichier(chemindarchive(nom)) ? 1 : 0);
}

void lettreH()
{
    std::string ancien, nouveau;
    if (!op::nom(ancien) || !op::nom(nouveau))
        return;
    int statut = 0;
    if (ancien != nouveau && nomdefichier(nouveau) && archivelistee(ancien) &&
        !fichiers::existe(chemindarchive(nouveau)) &&
        fichierfixe::renommersur(chemindarchive(ancien), chemindarchive(nouveau))) {
        // The search uses the old name, so it must come before the assignment. It cannot give -1
        // here, since archivelistee has just found that name, and the entry keeps its index.
        listearchives[static_cast<std::size_t>(chercherarchive(ancien))] = nouveau;
        statut = 1;
    }
    op::resultat(statut);
}

std::string avecextension(std::string chemin)
{
    // The size test comes first because size() - 4 would wrap around on a shorter path: "ab"
    // becomes "ab.zim", while "x.ZIM" is kept.
    if (chemin.size() < 4 || cp1252::lower(chemin.substr(chemin.size() - 4)) != ".zim")
        chemin += ".zim";
    return chemin;
}

void lettreI()
{
    std::string nom, cible;
    if (!op::nom(nom) || !op::nom(cible))
        return;
    cible = Vexo::traduirechemin(0, cible);
    int statut = 0;
    if (!cible.empty() && archivelistee(nom)) {
        cible = avecextension(cible);
        statut = fichierfixe::copiersur(chemindarchive(nom), cible) && fichiers::estFichier(cible) ? 1 : 0;
    }
    op::resultat(statut);
}

void lettreJ()
{
    std::string source, nom;
    if (!op::nom(source) || !op::nom(nom))
        return;
    source = Vexo::traduirechemin(0, source);
    int statut = 0;
    // The new name must be free in the list, and further down on disk as well, since the list may
    // be older than the folder.
    if (!racinebases.empty() && !source.empty() && nomdefichier(nom) && chercherarchive(nom) < 0) {
        fichiers::creerDossier(dossierarchives());
        const std::string cible = chemindarchive(nom);
        source = avecextension(source);
        // The source is checked before it is copied, so a refused archive never reaches the
        // archive folder. An accepted one is not added to the list: B must run before it can be
        // restored.
        if (!fichiers::existe(cible) && fichiers::estFichier(source) && archivesure(source)) {
            fermertables();
            if (fichierfixe::copiersur(source, cible) && fichiers::estFichier(cible)) {
                chargerbases();
                statut = 1;
            }
        }
    }
    op::resultat(statut);
}

void archives()
{
    // The byte just before the instruction pointer is the letter. The table below sends A to J
    // here, so the default case is J.
    switch (Vexo::octet(Vexo::ptrinstr - 1)) {
    case 'A':
        return lettreA();
    case 'B':
        listerarchives();
        op::resultat(nbarchives);
        return;
    case 'C':
        return lettreC();
    case 'D':
        return lettreD();
    case 'E':
        return lettreE();
    case 'F':
        if (Vexo::cacherbarrearchive)
            Vexo::cacherbarrearchive();
        return;
    case 'G':
        return lettreG();
    case 'H':
        return lettreH();
    case 'I':
        return lettreI();
    default:
        return lettreJ();
    }
}

void copies()
{
    lettrescopies(static_cast<char>(Vexo::octet(Vexo::ptrinstr - 1)));
}

// Indexed by letter from A: positions 0 to 9 are A to J, and 10 to 12 are K to M.
constexpr std::array<Vexo::stockage::Lettre, 13> branches = {
    archives, archives, archives, archives, archives, archives, archives,
    archives, archives, archives, copies,   copies,   copies,
};

} // namespace

void listerarchives()
{
    listearchives.clear();
    nbarchives = 0;
    if (racinebases.empty() || !fichiers::estDossier(dossierarchives()))
        return;
    for (const std::string& nom : fichiers::lister(dossierarchives(), "*.zim", fichiers::Sorte::Fichiers)) {
        const std::string n = cp1252::trim(nom);
        // "db.zim" is 6 characters long and gives "db". A name shorter than 4 gives an empty
        // entry, which archivelistee refuses.
        listearchives.push_back(n.size() >= 4 ? n.substr(0, n.size() - 4) : std::string());
    }
    nbarchives = static_cast<int16_t>(std::min<std::size_t>(listearchives.size(), 32767));
}

void execkervatools()
{
    Vexo::stockage::executerlettre(branches);
}

} // namespace Vexo2
