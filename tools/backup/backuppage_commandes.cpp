// The backup page's commands: rename, delete, describe, archive, restore
// and close. Each needs its selection and does nothing without it; every
// archive goes through the .tarvo library, and a failure shows the
// library's own French message, never the message of success.
#include "tools/backup/backuppage.h"

#include "common/nompropre.h"
#include "common/nomvalide.h"
#include "common/operationfichiers.h"
#include "desk/etatoutils.h"
#include "desk/frmvexo.h"
#include "dialogs/dialogues.h"
#include "platform/forms/application.h"
#include "platform/fs/fichiers.h"
#include "platform/shell/corbeille.h"
#include "platform/text/cp1252.h"
#include "start/globales.h"
#include "start/textes.h"
#include "tools/backup/operations.h"

namespace Module1
{

namespace
{

std::string t(int n)
{
    return nompropre(texte(n));
}

// The trash takes the file, or it is deleted when the trash cannot.
void jeter(const std::string& chemin)
{
    if (!fichiers::existe(chemin))
        return;
    if (!corbeille::deplacer(chemin))
        fichiers::supprimerFichier(chemin);
}

} // namespace

void BackupPage::xLabel2_Click(int index)
{
    Commande commande = Commande::Aucune;
    for (const Bouton& b : profil_.boutons)
        if (b.index == index)
            commande = b.commande;
    if (occupe_)
        return; // one archive at a time: the running one finishes first
    switch (commande) {
    case Commande::Renommer:
        renommer();
        break;
    case Commande::Supprimer:
        supprimer();
        break;
    case Commande::Note:
        Picture1.setVisible(!Picture1.visible());
        break;
    case Commande::CacherNote:
        Picture1.setVisible(false);
        break;
    case Commande::Fermer:
        fermer();
        return;
    case Commande::MiseAJour:
        miseajour();
        break;
    case Commande::Installer:
        installer();
        break;
    case Commande::ArchiverDossier:
        archivertout();
        break;
    case Commande::ArchiverElement:
        archiverelement();
        break;
    case Commande::Aucune:
        return;
    default:
        archiver(commande);
        break;
    }
    etatachange();
}

bool BackupPage::confirmer(int numero, const std::string& nom)
{
    return dialogues.choix(t(numero) + " : " + nompropre(nom), t(18)) == 7;
}

// A name typed for a file or folder: trimmed, and refused with its message
// when it cannot be one.
bool BackupPage::demandernom(int legende, const std::string& depart, std::string& nom)
{
    if (!dialogues.demande(texte(legende), depart))
        return false;
    nom = cp1252::trim(reponsedemande);
    if (nom.empty())
        return false;
    if (!nomvalide(nom)) {
        dialogues.message(std::string(messagenominvalide));
        return false;
    }
    return true;
}

void BackupPage::renommer()
{
    if (categoriecourante.empty() || archivecourante.empty())
        return;
    if (!confirmer(37, nomarchive()))
        return;
    std::string nom;
    if (!demandernom(37, nomarchive(), nom))
        return;
    const std::string nouveau = archivecourante.substr(0, 2) + nom;
    if (cp1252::lower(nouveau) == archivecourante)
        return;
    const std::string dossier = dossiercategorie(categoriecourante);
    if (fichiers::existe(dossier + nouveau + ".tarvo")) {
        dialogues.texte(183);
        return;
    }
    for (const char* extension : {".tarvo", ".txt"})
        if (fichiers::existe(dossier + archivecourante + extension))
            renommefichier(dossier + archivecourante + extension, dossier + nouveau + extension);
    listerarchives();
}

// The archive and its description go to the trash; where the trash cannot
// take them, the confirmation says that the delete is final.
void BackupPage::supprimer()
{
    if (categoriecourante.empty() || archivecourante.empty())
        return;
    const std::string base = dossiercategorie(categoriecourante) + archivecourante;
    const bool definitif = fichiers::existe(base + ".tarvo") && !corbeille::peutRecevoir(base + ".tarvo");
    const std::string premier =
        t(25) + (definitif ? " définitivement" : "") + " : " + nompropre(nomarchive());
    if (dialogues.choix(cp1252::fromUtf8(premier), t(18)) != 7)
        return;
    jeter(base + ".tarvo");
    jeter(base + ".txt");
    listerarchives();
}

void BackupPage::miseajour()
{
    if (categoriecourante.empty() || archivecourante.empty())
        return;
    if (!confirmer(143, nomarchive()))
        return;
    if (!ecriredescription(dossiercategorie(categoriecourante) + archivecourante + ".txt", Text7.text())) {
        dialogues.message(cp1252::fromUtf8("La description n'a pas pu être enregistrée."));
        return;
    }
    dialogues.texte(140);
}

// ---- New archives.

void BackupPage::archiver(Commande commande)
{
    const bool manager = profil_.contenu == Contenu::Manager;
    std::string categorie, montre, depart;
    switch (commande) {
    case Commande::Archiver:
        if (banquecourante.empty() || repertoirecourant.empty() || programmechoisi.empty())
            return;
        categorie = categoriecourante;
        montre = depart = programmechoisi;
        break;
    case Commande::ArchiverManager:
        if (managercourant.empty())
            return;
        categorie = "N";
        montre = nommanager;
        break;
    case Commande::ArchiverRepertoire:
        if (managercourant.empty() || repertoirecourant.empty())
            return;
        if (cp1252::lower(repertoirecourant) == "root") {
            dialogues.texte(148);
            return;
        }
        categorie = "O";
        montre = depart = repertoirecourant;
        break;
    case Commande::ArchiverLogiciel:
    case Commande::ArchiverScript:
        if ((!manager && profil_.contenu != Contenu::Scripts) || repertoirecourant.empty() ||
            programmechoisi.empty())
            return;
        categorie = commande == Commande::ArchiverScript ? "R" : "P";
        montre = depart = programmechoisi;
        break;
    default:
        return;
    }
    if (categorie.empty() || !confirmer(150, montre))
        return;
    categoriecourante = categorie;
    std::string nom;
    if (!demandernom(187, depart, nom))
        return;
    const std::string archive = dossiercategorie(categorie) + categorie.substr(0, 1) + "-" + nom + ".tarvo";
    if (fichiers::existe(archive)) {
        dialogues.texte(183);
        return;
    }
    debuttravail();
    const Progression suite = [this](int64_t, int64_t) { return progression(); };
    tarvo::Resultat r;
    switch (commande) {
    case Commande::Archiver:
        r = archiverprogramme(dossierchoisi(), programmechoisi, nom, archive, dossiertemporaire, suite);
        break;
    case Commande::ArchiverManager:
        r = archiverdossier(dossiercontenu(), archive, false, suite);
        break;
    case Commande::ArchiverRepertoire:
        r = archiverdossier(dossierchoisi(), archive, false, suite);
        break;
    case Commande::ArchiverLogiciel:
        r = archiverprogramme(dossierchoisi(), programmechoisi, programmechoisi, archive, dossiertemporaire,
                              suite);
        break;
    default:
        r = archiverfichier(dossierchoisi() + "\\" + programmechoisi + ".dat", nom + ".dat", archive,
                            dossiertemporaire, suite);
        break;
    }
    fintravail();
    listerarchives();
    rapporterarchive(r, archive);
}

// The folder save: the quick backup of the whole content folder, or a
// named archive of the chosen folder, into the first category.
void BackupPage::archivertout()
{
    if (profil_.categories.empty() || dossiercontenu().empty())
        return;
    bool rapide = true;
    if (repertoirecourant.empty()) {
        if (dialogues.choix(t(757), t(18)) != 7)
            return;
    } else {
        const int16_t r = dialogues.choix3(t(757), t(150) + " : " + nompropre(repertoirecourant), t(18));
        if (r != 6 && r != 7)
            return;
        rapide = r == 6;
    }
    categoriecourante = profil_.categories[0].cle;
    const std::string prefixe = dossiercategorie(categoriecourante) + categoriecourante.substr(0, 1) + "-";
    std::string archive = prefixe + "backup.tarvo";
    std::string source = dossiercontenu();
    if (!rapide) {
        std::string nom;
        if (!demandernom(187, repertoirecourant, nom))
            return;
        archive = prefixe + nom + ".tarvo";
        if (fichiers::existe(archive)) {
            dialogues.texte(183);
            return;
        }
        source = dossierchoisi();
        if (fichiers::lister(source, "*", fichiers::Sorte::Fichiers, false).empty())
            return; // only files of the folder's own level count
    } else if (!fichiers::estDossier(source)) {
        return;
    }
    debuttravail();
    const tarvo::Resultat r =
        archiverdossier(source, archive, true, [this](int64_t, int64_t) { return progression(); });
    fintravail();
    // An empty script library leaves no quick backup behind, as before;
    // elsewhere the old quick backup stays.
    if (rapide && profil_.contenu == Contenu::Scripts && r.statut == tarvo::Statut::RienAArchiver)
        jeter(archive);
    listerarchives();
    rapporterarchive(r, archive);
}

// One item of the chosen group into the second category: its file and
// description staged under a typed name, or (keyword pages) its page and
// its folder under the item's own name.
void BackupPage::archiverelement()
{
    if (profil_.categories.size() < 2 || dossiercontenu().empty() || repertoirecourant.empty() ||
        programmechoisi.empty())
        return;
    if (!confirmer(150, programmechoisi))
        return;
    categoriecourante = profil_.categories[1].cle;
    const std::string prefixe = dossiercategorie(categoriecourante) + categoriecourante.substr(0, 1) + "-";
    const std::string groupe = dossierchoisi() + "\\";
    std::string nom = programmechoisi;
    std::vector<Piece> pieces;
    if (profil_.elementnomme) {
        if (!demandernom(187, programmechoisi, nom))
            return;
        pieces.push_back({groupe + programmechoisi + profil_.extension, nom + profil_.extension});
        if (fichiers::estFichier(groupe + programmechoisi + ".txt"))
            pieces.push_back({groupe + programmechoisi + ".txt", nom + ".txt"});
    } else {
        const std::string element = cp1252::upper(cp1252::trim(programmechoisi));
        if (fichiers::lister(groupe + element, "*", fichiers::Sorte::Fichiers, false).empty())
            return; // the item's folder is missing or holds no file
        pieces.push_back({groupe + element, element});
        if (fichiers::estFichier(groupe + element + profil_.extension))
            pieces.push_back({groupe + element + profil_.extension, element + profil_.extension});
    }
    const std::string archive = prefixe + nom + ".tarvo";
    if (fichiers::existe(archive)) {
        dialogues.texte(183);
        return;
    }
    debuttravail();
    const tarvo::Resultat r = archiverpieces(pieces, archive, dossiertemporaire,
                                             [this](int64_t, int64_t) { return progression(); });
    fintravail();
    listerarchives();
    rapporterarchive(r, archive);
}

void BackupPage::rapporterarchive(const tarvo::Resultat& r, const std::string& archive)
{
    if (r.ok() && fichiers::existe(archive)) {
        dialogues.texte(117);
        return;
    }
    if (!r.ok() && r.statut != tarvo::Statut::RienAArchiver)
        dialogues.message(r.message());
}

// ---- Restores.

void BackupPage::installer()
{
    if (categoriecourante.empty() || archivecourante.empty() || dossiercontenu().empty())
        return;
    if (!confirmer(186, nomarchive()))
        return;
    switch (profil_.contenu) {
    case Contenu::Banque:
        installerbanque();
        break;
    case Contenu::Manager:
        installermanager();
        break;
    case Contenu::Scripts:
        installerscripts();
        break;
    case Contenu::Groupes:
        installergroupes();
        break;
    }
}

void BackupPage::installerbanque()
{
    const std::string archive = dossiercategorie(categoriecourante) + archivecourante + ".tarvo";
    const char genre = archivecourante.size() > 1 ? archivecourante[1] : '\0';
    const Progression suite = [this](int64_t, int64_t) { return progression(); };
    if (genre == '-' || !profil_.archivesdossiers) {
        if (repertoirecourant.empty())
            return;
        debuttravail();
        const tarvo::Resultat r = restaurerelements(archive, dossierchoisi(), suite);
        fintravail();
        listercontenu();
        terminer(r, 44);
        return;
    }
    if (genre != 'r') {
        dialogues.texte(27);
        return;
    }
    std::string nom;
    if (!demandernom(187, nomarchive(), nom))
        return;
    const std::string cible = dossiercontenu() + "\\" + nom;
    if (fichiers::existe(cible)) {
        dialogues.texte(115);
        return;
    }
    debuttravail();
    const tarvo::Resultat r = restaurernouveau(archive, cible, suite);
    fintravail();
    listercontenu();
    terminer(r, 44);
}

void BackupPage::installermanager()
{
    const std::string categorie =
        categoriecourante == "N" || categoriecourante == "O" ? categoriecourante : "P";
    if (cp1252::lower(archivecourante.substr(0, 2)) != cp1252::lower(categorie) + "-") {
        dialogues.texte(27);
        return;
    }
    const std::string archive = dossiercategorie(categorie) + archivecourante + ".tarvo";
    const Progression suite = [this](int64_t, int64_t) { return progression(); };
    tarvo::Resultat r;
    if (categorie == "N") {
        debuttravail();
        r = restaurerdossier(archive, dossiercontenu(), suite);
    } else if (categorie == "O") {
        std::string nom;
        if (!demandernom(187, nomarchive(), nom))
            return;
        const std::string cible = dossiercontenu() + "\\" + nom;
        if (fichiers::existe(cible)) {
            dialogues.texte(115);
            return;
        }
        debuttravail();
        r = restaurernouveau(archive, cible, suite);
    } else {
        if (repertoirecourant.empty())
            return;
        debuttravail();
        r = restaurerelements(archive, dossierchoisi(), suite);
    }
    fintravail();
    listercontenu();
    terminer(r, 44);
}

void BackupPage::installerscripts()
{
    const std::string archive = dossiercategorie(categoriecourante) + archivecourante + ".tarvo";
    const std::string bibliotheque = dossiercontenu();
    const Progression suite = [this](int64_t, int64_t) { return progression(); };
    tarvo::Resultat r;
    if (archivecourante[0] == 'r') {
        if (repertoirecourant.empty())
            return;
        const std::string cible = dossierchoisi();
        if (!fichiers::estDossier(cible))
            fichiers::creerChemin(cible);
        debuttravail();
        r = restaurerelements(archive, cible, suite);
    } else if (archivecourante[0] == 'q') {
        const std::string nom = cp1252::trim(nomarchive());
        if (nom.empty())
            return;
        if (cp1252::lower(nom) == "backup") {
            debuttravail();
            r = restaurerdossier(archive, bibliotheque, suite);
        } else {
            std::string nouveau;
            if (!demandernom(187, nomarchive(), nouveau))
                return;
            const std::string cible = bibliotheque + "\\" + nouveau;
            if (fichiers::existe(cible)) {
                dialogues.texte(115);
                return;
            }
            debuttravail();
            r = restaurernouveau(archive, cible, suite);
        }
    } else {
        return;
    }
    fintravail();
    listercontenu();
    terminer(r, 44);
}

// A content page's restore, told by the archive's first letter: an item
// archive goes back into the chosen group, the quick backup replaces the
// content folder, another folder archive makes a new folder (or merges
// into the sub-folder of its name). Only what the archive holds replaces
// anything.
void BackupPage::installergroupes()
{
    if (profil_.categories.size() < 2 || archivecourante.empty())
        return;
    const std::string archive = dossiercategorie(categoriecourante) + archivecourante + ".tarvo";
    const std::string contenu = dossiercontenu();
    const char genre = cp1252::lower(archivecourante[0]);
    const Progression suite = [this](int64_t, int64_t) { return progression(); };
    tarvo::Resultat r;
    if (genre == cp1252::lower(profil_.categories[1].cle[0])) {
        if (repertoirecourant.empty())
            return;
        const std::string cible = dossierchoisi();
        if (!fichiers::estDossier(cible))
            fichiers::creerChemin(cible);
        debuttravail();
        r = restaurerelements(archive, cible, suite);
    } else if (genre == cp1252::lower(profil_.categories[0].cle[0])) {
        const std::string nom = cp1252::trim(nomarchive());
        if (nom.empty())
            return;
        if (cp1252::lower(nom) == "backup") {
            debuttravail();
            r = restaurerdossier(archive, contenu, suite);
        } else if (!profil_.dossiernomme) {
            const std::string cible = contenu + "\\" + nom;
            if (!fichiers::estDossier(cible))
                fichiers::creerChemin(cible);
            debuttravail();
            r = restaurerelements(archive, cible, suite);
        } else {
            std::string nouveau;
            if (!demandernom(187, nom, nouveau))
                return;
            const std::string cible = contenu + "\\" + nouveau;
            if (fichiers::existe(cible)) {
                dialogues.texte(115);
                return;
            }
            debuttravail();
            r = restaurernouveau(archive, cible, suite);
        }
    } else {
        return;
    }
    fintravail();
    listercontenu();
    terminer(r, 44);
}

void BackupPage::terminer(const tarvo::Resultat& r, int texteok)
{
    forms::doEvents();
    if (r.ok())
        dialogues.texte(texteok);
    else
        dialogues.message(r.message());
}

void BackupPage::fermer()
{
    if (occupe_)
        return;
    unload();
    if (profil_.rappel)
        profil_.rappel();
}

// ---- The busy animation.

void BackupPage::debuttravail()
{
    occupe_ = true;
    annuler_ = false;
    Animat2.stop();
    Animat2.zorder(0);
    Animat2.setVisible(true);
    Animat2.play();
    etatachange(true);
    forms::doEvents();
}

void BackupPage::fintravail()
{
    Animat2.setVisible(false);
    Animat2.stop();
    occupe_ = false;
    forms::doEvents();
}

bool BackupPage::progression()
{
    forms::cederSiSaisie();
    return !annuler_;
}

} // namespace Module1
