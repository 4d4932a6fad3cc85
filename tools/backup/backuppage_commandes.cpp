// The backup page's commands: rename, delete, describe, archive, restore
// and close. Each needs its selection and does nothing without it; every
// archive goes through the .tarvo library, and a failure shows the
// library's own French message, never the message of success.
#include "tools/backup/backuppage.h"

#include "common/nompropre.h"
#include "common/nomvalide.h"
#include "common/operationfichiers.h"
#include "designer/concepteur.h"
#include "designer/section.h"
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
    if (commandepropre(index)) {
        etatachange();
        return;
    }
    // The script page acts on the archives of the folder chosen in Combo1.
    if (profil_.choix == Choix::Scripts && indexchoix_ < 0 &&
        (commande == Commande::Renommer || commande == Commande::Supprimer ||
         commande == Commande::Installer || commande == Commande::MiseAJour))
        return;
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
        if (!profil_.modeles || typeselection == 1)
            miseajour();
        else if (typeselection == 2)
            miseajourmodele();
        break;
    case Commande::NoteModele:
    case Commande::NoteArchive:
        if (Picture1.visible())
            Picture1.setVisible(false);
        else if (commande == Commande::NoteModele
                     ? typeselection == 2 && !repertoirecourant.empty() && !programmechoisi.empty()
                     : typeselection == 1 && !categoriecourante.empty() && !archivecourante.empty())
            Picture1.setVisible(true);
        break;
    case Commande::SupprimerModele:
        supprimermodele();
        break;
    case Commande::ChargerModele:
        chargermodele();
        return;
    case Commande::StockerModele:
        stockermodele();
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
    case Commande::ArchiverGroupe:
    case Commande::ArchiverSite:
        archiversite(commande == Commande::ArchiverGroupe);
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
    return dialogues.choix(textepropre(numero) + " : " + nompropre(nom), textepropre(18)) == 7;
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
    const std::string nouveau = archivecourante.substr(0, longueurprefixe()) + nom;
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

// The file `base` + `extension` and its description go to the trash once
// the user agrees; where the trash cannot take the file, the confirmation
// says that the delete is final.
bool BackupPage::jeteravecnote(const std::string& base, const std::string& extension,
                               const std::string& montre)
{
    const std::string fichier = base + extension;
    const bool definitif = fichiers::existe(fichier) && !corbeille::peutRecevoir(fichier);
    // The table's texts and the shown name are Windows-1252 already; only
    // the word added here is written in UTF-8.
    const std::string premier =
        textepropre(25) + (definitif ? cp1252::fromUtf8(" définitivement") : std::string()) + " : " + montre;
    if (dialogues.choix(premier, textepropre(18)) != 7)
        return false;
    jeter(fichier);
    jeter(base + ".txt");
    return true;
}

// The description panel's text into `fichier` once the user agrees.
void BackupPage::ecrirenote(const std::string& nom, const std::string& fichier)
{
    if (!confirmer(143, nom))
        return;
    if (!ecriredescription(fichier, Text7.text())) {
        dialogues.message(cp1252::fromUtf8("La description n'a pas pu être enregistrée."));
        return;
    }
    dialogues.texte(140);
}

void BackupPage::supprimer()
{
    if (categoriecourante.empty() || archivecourante.empty())
        return;
    if (jeteravecnote(dossiercategorie(categoriecourante) + archivecourante, ".tarvo",
                      nompropre(nomarchive())))
        listerarchives();
}

void BackupPage::miseajour()
{
    if (categoriecourante.empty() || archivecourante.empty())
        return;
    ecrirenote(nomarchive(), dossiercategorie(categoriecourante) + archivecourante + ".txt");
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
        categorie = profil_.categories[0].cle;
        montre = nommanager;
        break;
    case Commande::ArchiverRepertoire:
        if (managercourant.empty() || repertoirecourant.empty())
            return;
        if (cp1252::lower(repertoirecourant) == "root") {
            dialogues.texte(148);
            return;
        }
        categorie = profil_.categories[1].cle;
        montre = depart = repertoirecourant;
        break;
    case Commande::ArchiverLogiciel:
    case Commande::ArchiverScript:
        if ((!manager && profil_.contenu != Contenu::Scripts) || repertoirecourant.empty() ||
            programmechoisi.empty())
            return;
        categorie = commande == Commande::ArchiverScript ? "R" : profil_.categories[2].cle;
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
    const Progression suite = progression();
    tarvo::Resultat r;
    switch (commande) {
    case Commande::Archiver:
        r = archiverprogramme(dossierchoisi(), programmechoisi, nom, archive, dossiertemporaire, suite);
        break;
    case Commande::ArchiverManager:
        r = archiverdossier(dossiercontenu(), archive, profil_.dossiersvides, suite);
        break;
    case Commande::ArchiverRepertoire:
        r = archiverdossier(dossierchoisi(), archive, profil_.dossiersvides, suite);
        break;
    case Commande::ArchiverLogiciel:
        r = archiverprogramme(dossierchoisi(), programmechoisi, programmechoisi, archive, dossiertemporaire,
                              suite, profil_.dossiersvides);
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
    // The documentation page offers the chosen set whether or not a group
    // is chosen, and its quick backup packs every set.
    const bool documentation = profil_.choix == Choix::Documentation;
    const std::string nomme = documentation ? cp1252::trim(Combo1.text()) : repertoirecourant;
    bool rapide = true;
    if (nomme.empty() || (!documentation && repertoirecourant.empty())) {
        if (dialogues.choix(textepropre(757), textepropre(18)) != 7)
            return;
    } else {
        const int16_t r =
            dialogues.choix3(textepropre(757), textepropre(150) + " : " + nompropre(nomme), textepropre(18));
        if (r != 6 && r != 7)
            return;
        rapide = r == 6;
    }
    categoriecourante = profil_.categories[0].cle;
    const std::string debut = dossiercategorie(categoriecourante) + prefixe(categoriecourante);
    std::string archive = debut + "backup.tarvo";
    std::string source = dossierracine();
    if (!rapide) {
        std::string nom;
        if (!demandernom(187, nomme, nom))
            return;
        archive = debut + nom + ".tarvo";
        if (fichiers::existe(archive)) {
            dialogues.texte(183);
            return;
        }
        source = documentation ? dossiercontenu() : dossierchoisi();
        if (documentation ? !fichiers::estDossier(source)
                          : fichiers::lister(source, "*", fichiers::Sorte::Fichiers, false).empty())
            return; // only files of the folder's own level count
    } else if (!fichiers::estDossier(source)) {
        return;
    }
    debuttravail();
    const tarvo::Resultat r = archiverdossier(source, archive, profil_.dossiersvides, progression());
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
    if (profil_.categories.size() < 2 || dossiercontenu().empty() || repertoirecourant.empty())
        return;
    if (profil_.choix == Choix::Documentation) {
        // A documentation group, packed where it lies.
        archivernomme(profil_.categories[1].cle, repertoirecourant, dossierchoisi(), true);
        return;
    }
    if (programmechoisi.empty())
        return;
    if (!confirmer(150, programmechoisi))
        return;
    categoriecourante = profil_.categories[1].cle;
    const std::string debut = dossiercategorie(categoriecourante) + prefixe(categoriecourante);
    const std::string groupe = dossierchoisi() + "\\";
    std::string nom = programmechoisi;
    std::vector<Piece> pieces;
    if (profil_.elementnomme) {
        if (!demandernom(187, programmechoisi, nom))
            return;
        pieces.push_back({groupe + programmechoisi + profil_.extension, nom + profil_.extension});
        if (profil_.descriptionelement && fichiers::estFichier(groupe + programmechoisi + ".txt"))
            pieces.push_back({groupe + programmechoisi + ".txt", nom + ".txt"});
    } else {
        const std::string element = cp1252::upper(cp1252::trim(programmechoisi));
        if (fichiers::lister(groupe + element, "*", fichiers::Sorte::Fichiers, false).empty())
            return; // the item's folder is missing or holds no file
        pieces.push_back({groupe + element, element});
        if (fichiers::estFichier(groupe + element + profil_.extension))
            pieces.push_back({groupe + element + profil_.extension, element + profil_.extension});
    }
    const std::string archive = debut + nom + ".tarvo";
    if (fichiers::existe(archive)) {
        dialogues.texte(183);
        return;
    }
    debuttravail();
    const tarvo::Resultat r = archiverpieces(pieces, archive, dossiertemporaire, progression());
    fintravail();
    listerarchives();
    rapporterarchive(r, archive);
}

// "Archive made" only for an archive written; otherwise what the library
// says, "nothing to archive" included.
void BackupPage::rapporterarchive(const tarvo::Resultat& r, const std::string& archive)
{
    if (r.ok() && fichiers::existe(archive)) {
        dialogues.texte(117);
        return;
    }
    if (!r.ok())
        dialogues.message(r.message());
}

// ---- Restores.

// A restore's new folder below `parent`, its name asked from `depart`;
// false when no usable name is typed or that name is taken (said).
bool BackupPage::demandernouveau(const std::string& parent, const std::string& depart, std::string& cible)
{
    std::string nom;
    if (!demandernom(187, depart, nom))
        return false;
    cible = parent + "\\" + nom;
    if (fichiers::existe(cible)) {
        dialogues.texte(115);
        return false;
    }
    return true;
}

// After the user confirmed a restore that goes into the folder or group
// chosen in the right-hand list: false, and the user told why nothing
// happens, when none is chosen.
bool BackupPage::destinationchoisie()
{
    if (!repertoirecourant.empty())
        return true;
    dialogues.message(
        std::string("Rien n'a \xE9t\xE9 restaur\xE9 : choisissez d'abord, dans la liste de droite, le ") +
        (profil_.contenu == Contenu::Groupes ? "groupe" : "dossier") + " o\xF9 remettre l'archive.");
    return false;
}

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
    const Progression suite = progression();
    if (genre == '-' || !profil_.archivesdossiers) {
        if (!destinationchoisie())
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
    std::string cible;
    if (!demandernouveau(dossiercontenu(), nomarchive(), cible))
        return;
    debuttravail();
    const tarvo::Resultat r = restaurernouveau(archive, cible, suite);
    fintravail();
    listercontenu();
    terminer(r, 44);
}

void BackupPage::installermanager()
{
    const std::string& entier = profil_.categories[0].cle;
    const std::string& dossier = profil_.categories[1].cle;
    const std::string categorie = categoriecourante == entier || categoriecourante == dossier
                                      ? categoriecourante
                                      : profil_.categories[2].cle;
    if (cp1252::lower(archivecourante.substr(0, 2)) != cp1252::lower(categorie) + "-") {
        dialogues.texte(27);
        return;
    }
    const std::string archive = dossiercategorie(categorie) + archivecourante + ".tarvo";
    const Progression suite = progression();
    tarvo::Resultat r;
    if (categorie == entier) {
        debuttravail();
        r = restaurerdossier(archive, dossiercontenu(), suite);
    } else if (categorie == dossier) {
        std::string cible;
        if (!demandernouveau(dossiercontenu(), nomarchive(), cible))
            return;
        debuttravail();
        r = restaurernouveau(archive, cible, suite);
    } else {
        if (!destinationchoisie())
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
    const Progression suite = progression();
    tarvo::Resultat r;
    if (archivecourante[0] == 'r') {
        if (!destinationchoisie())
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
            std::string cible;
            if (!demandernouveau(bibliotheque, nomarchive(), cible))
                return;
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
    const Progression suite = progression();
    tarvo::Resultat r;
    // The web-root page: a site group or a site comes back as a new folder
    // of the web root or of the group chosen, never over an existing one.
    if (profil_.choix == Choix::Bureaux) {
        const bool site = genre == cp1252::lower(profil_.categories[1].cle[0]);
        if (!site && genre != cp1252::lower(profil_.categories[0].cle[0]))
            return;
        if (site && !destinationchoisie())
            return;
        std::string cible;
        if (!demandernouveau(site ? dossierchoisi() : contenu, nomarchive(), cible))
            return;
        debuttravail();
        r = restaurernouveau(archive, cible, suite);
        fintravail();
        listercontenu();
        terminer(r, 44);
        return;
    }
    // The documentation page: its sets and their groups come back as new
    // folders, its quick backup replaces every set.
    const std::string racine = dossierracine();
    if (profil_.elementnouveau && genre == cp1252::lower(profil_.categories[1].cle[0])) {
        const std::string nom = cp1252::trim(nomarchive());
        std::string cible;
        if (nom.empty() || !demandernouveau(contenu, nom, cible))
            return;
        debuttravail();
        r = restaurernouveau(archive, cible, suite);
    } else if (genre == cp1252::lower(profil_.categories[1].cle[0])) {
        if (!destinationchoisie())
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
            r = restaurerdossier(archive, racine, suite);
        } else if (!profil_.dossiernomme) {
            const std::string cible = contenu + "\\" + nom;
            if (!fichiers::estDossier(cible))
                fichiers::creerChemin(cible);
            debuttravail();
            r = restaurerelements(archive, cible, suite);
        } else {
            std::string cible;
            if (!demandernouveau(racine, nom, cible))
                return;
            debuttravail();
            r = restaurernouveau(archive, cible, suite);
        }
        if (profil_.choix == Choix::Documentation) {
            fintravail();
            if (!fichiers::estDossier(dossierdonnees + "\\documentation\\Tarvo"))
                fichiers::creerChemin(dossierdonnees + "\\documentation\\Tarvo");
            listerdossiersdoc();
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
    fermerparlutilisateur();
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

std::function<bool(int64_t, int64_t)> BackupPage::progression()
{
    return [this](int64_t, int64_t) {
        forms::cederSiSaisie();
        return !annuler_;
    };
}

// The web-root page: a named archive of the site group chosen (first
// category) or of the site chosen (second).
void BackupPage::archiversite(bool groupe)
{
    const std::string sujet = groupe ? repertoirecourant : programmechoisi;
    if (profil_.categories.size() < 2 || dossiercontenu().empty() || sujet.empty() ||
        repertoirecourant.empty())
        return;
    archivernomme(profil_.categories[groupe ? 0 : 1].cle, sujet,
                  groupe ? dossierchoisi() : dossierchoisi() + "\\" + programmechoisi, false);
}

// A named archive of one folder into a category: `sujet` confirmed, the
// name asked from it, never over an archive of that name; with
// `fichiersrequis` only a folder whose own level holds a file is packed.
void BackupPage::archivernomme(const std::string& categorie, const std::string& sujet,
                               const std::string& source, bool fichiersrequis)
{
    if (!confirmer(150, sujet))
        return;
    categoriecourante = categorie;
    std::string nom;
    if (!demandernom(187, sujet, nom))
        return;
    const std::string archive =
        dossiercategorie(categoriecourante) + prefixe(categoriecourante) + nom + ".tarvo";
    if (fichiers::existe(archive)) {
        dialogues.texte(183);
        return;
    }
    if (fichiersrequis && fichiers::lister(source, "*", fichiers::Sorte::Fichiers, false).empty())
        return;
    debuttravail();
    const tarvo::Resultat r = archiverdossier(source, archive, profil_.dossiersvides, progression());
    fintravail();
    listerarchives();
    rapporterarchive(r, archive);
}

// ---- The interface page's window models.

// The model chosen and its description go to the trash (for good, as the
// confirmation says, where the trash cannot take them).
void BackupPage::supprimermodele()
{
    if (programmechoisi.empty() || repertoirecourant.empty())
        return;
    if (!jeteravecnote(dossiermodele(), ".dat", programmechoisi))
        return;
    listercontenu();
    forms::doEvents();
}

void BackupPage::miseajourmodele()
{
    if (programmechoisi.empty() || repertoirecourant.empty())
        return;
    ecrirenote(programmechoisi, dossiermodele() + ".txt");
}

// The model chosen replaces the designed window; the page then closes and
// the main window applies the loaded window's frame.
void BackupPage::chargermodele()
{
    if (programmechoisi.empty() || repertoirecourant.empty())
        return;
    if (dialogues.choix(textepropre(203) + " : " + programmechoisi, textepropre(18)) != 7)
        return;
    designer::Concepteur* concepteur = designer::actif();
    std::string section;
    if (!concepteur || !fichiers::lire(dossiermodele() + ".dat", section)) {
        dialogues.message(cp1252::fromUtf8("Ce modèle de fenêtre ne peut pas être lu."));
        return;
    }
    // The designer's main window (the program's own).
    FrmVexo& vexo = concepteur->f;
    designer::razfenetre(*concepteur, 0);
    vexo.combo("Combo14").setListIndex(0);
    forms::doEvents();
    vexo.ggl = 1;
    std::size_t position = 0;
    designer::chargeitf(*concepteur, section, position);
    vexo.ggl = 0;
    forms::doEvents();
    typ = 2;
    vexo.typconf11 = typ;
    fermer();
}

// The designed window into the folder of its kind, under a name asked; a
// model of that name is replaced only once the user says so.
void BackupPage::stockermodele()
{
    designer::Concepteur* concepteur = designer::actif();
    if (!concepteur || dossiercontenu().empty())
        return;
    static constexpr const char* genres[] = {"windows", "coolwindows", "vexodesk"};
    const int genre = concepteur->f.combo("Combo26").listIndex();
    const std::string dossier =
        dossiercontenu() + (genre >= 0 && genre <= 2 ? std::string("\\") + genres[genre] : std::string());
    std::string nom;
    if (!demandernom(40, programmechoisi, nom))
        return;
    const std::string fichier = dossier + "\\" + nom + ".dat";
    if (fichiers::existe(fichier) && dialogues.choix(textepropre(32) + " : " + nom, textepropre(18)) != 7)
        return;
    // A missing kind folder is a failed store too, said as such.
    if (!fichiers::estDossier(dossier) || !fichiers::ecrire(fichier, designer::stockeitf(*concepteur)))
        dialogues.message(cp1252::fromUtf8("Le modèle de fenêtre n'a pas pu être enregistré."));
    listercontenu();
    forms::doEvents();
}

} // namespace Module1
