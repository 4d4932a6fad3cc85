// BackupPage: the backup pages' one window. Two tool-box lists (the
// categories with their archives on the left; a bank, a Manager folder or
// the script library on the right), the description panel, the flat-button
// commands and the busy animation. Each page is this window with its table
// of differences (Profil): its categories, its right-hand list, its buttons.
//
// Archives are written and restored by the .tarvo library; a restore never
// clears anything before the archive has been read whole, and a command is
// refused while another packs or restores.
#pragma once

#include "controls/flatbtn.h"
#include "controls/listeimages.h"
#include "controls/toolboxbar.h"
#include "platform/forms/combobox.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/label.h"
#include "platform/forms/line.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/textbox.h"
#include "platform/media/gif89.h"
#include "tools/backup/listes.h"
#include "tools/fenetreoutil.h"

#include <QJsonObject>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace skin
{
class clsRCMCombo;
}

namespace tarvo
{
struct Resultat;
}

namespace Module1
{

// What a page's right-hand list shows.
enum class Contenu {
    Banque,  // a tool bank: its folders and programs (.bin)
    Manager, // a Manager folder of a set, chosen in Combo1
    Scripts, // the script library: its folders and scripts (.dat)
    Groupes, // a content folder: its groups (sub-folders) and their items
};

// What a button of the array does.
enum class Commande {
    Aucune,
    Renommer,
    Supprimer,
    Note,
    Fermer,
    Archiver,           // a program of the bank, named after the archive
    ArchiverManager,    // N: the whole Manager folder
    ArchiverRepertoire, // O: a sub-folder of the Manager folder
    ArchiverLogiciel,   // P: a program of the Manager folder, under its name
    ArchiverDossier,    // the script library's quick backup or one script folder
    ArchiverScript,     // one script
    ArchiverElement,    // one item of a group, into the second category
    SupprimerModele,    // the window model chosen (interface page)
    ChargerModele,      // into the window designer
    StockerModele,      // the designed window as a window model
    NoteModele,         // the description panel of the model chosen
    NoteArchive,        // the description panel of the archive chosen
    ArchiverGroupe,     // the web-root page: the site group chosen
    ArchiverSite,       // the web-root page: the site chosen
    Installer,
    MiseAJour,
    CacherNote,
};

struct Categorie {
    std::string cle;    // the bar's key; its first character is the category
    int texte = 0;      // the bar's caption in the text table
    std::string banque; // the bank folder below dossierdonnees (bank pages)
};

struct Bouton {
    int index = 0;
    Commande commande = Commande::Aucune;
    int texte = -1; // caption from the text table; -1: "X"
    int gauche = 0, haut = 0, largeur = 0;
    enum Place { Cadre, Fenetre, Description, Echange, Profils } place = Cadre;
    bool pied = false; // follows the foot row
};

// What Combo1 chooses on a Groupes page.
enum class Choix {
    Aucun,
    Documentation, // a documentation set, "Tarvo" first
    Scripts,       // the modules, or the scripts of one element kind
    Bureaux,       // the web root of one of the twelve desk projects
};

class BackupPage;

struct Profil {
    std::string forme;
    int outil = 0;
    Contenu contenu = Contenu::Banque;
    std::vector<Categorie> categories;
    std::vector<Bouton> boutons;
    // Restores folder archives ("?r-name") into a new folder of the bank.
    bool archivesdossiers = false;
    // Groupes pages: the content folder below dossierdonnees, the extension
    // of its items, items shown in capitals.
    std::string dossier{};
    std::string extension{};
    bool majuscules = false;
    // The item archive: staged under a typed name with its ".txt" (true),
    // or under the item's own name with its folder, no name asked (false).
    bool elementnomme = true;
    // A first-category archive other than the quick backup: restored into
    // a new folder whose name is asked (true), or merged into the content
    // folder's sub-folder of the archive's name (false).
    bool dossiernomme = true;
    // The item archive carries the item's description (".txt").
    bool descriptionelement = true;
    // Folders that hold no file are written into the archives.
    bool dossiersvides = true;
    Choix choix = Choix::Aucun;
    int combogauche = 6560, combolargeur = 3240;
    // The documentation page: the folder of every set, which its quick
    // backup packs and replaces and in which its folder archives come back.
    std::string racine{};
    // An item archive comes back as a new folder whose name is asked.
    bool elementnouveau = false;
    // The interface page's window models and their descriptions.
    bool modeles = false;
    // Manager pages: Combo1's entries are this text and 1..12, and entry k
    // chooses the folder `projets` + k below dossierdonnees (empty: the
    // Manager folder k of the set `chbur`).
    int textecombo = 457;
    std::string projets{};
    // Fields of its own that a page adds to its block of the state; the
    // block in place of the common selection fields when `etatpropre`.
    std::function<void(const BackupPage&, QJsonObject&)> etat{};
    bool etatpropre = false;
};

// What the user answers on a page (tests put their own in): the choice
// box in layout 0 (7: the first button) and in layout 2 (6, 7 or 8), the
// prompt (true when validated; the text then in reponsedemande), a text of
// the table and a message of our own.
struct DialoguesPage {
    std::function<int16_t(const std::string&, const std::string&)> choix;
    std::function<int16_t(const std::string&, const std::string&, const std::string&)> choix3;
    std::function<bool(const std::string& legende, const std::string& depart)> demande;
    // The same prompt with its text masked (a password).
    std::function<bool(const std::string& legende)> demandemasquee;
    std::function<void(int n)> texte;
    std::function<void(const std::string&)> message;
};
// The real boxes, modal over `page`.
DialoguesPage dialoguespage(FenetreOutil& page);

// A tool-box list's events: a bar opened gives its key (or caption), an
// item clicked its key and its bar's key (or caption).
void brancherliste(controls::ToolBoxBarCtl& liste, std::function<void(const std::string& barre)> ouverte,
                   std::function<void(const std::string& cle, const std::string& barre)> choisi,
                   bool parlegende = false);

// The archives' list of a window that chooses a category and an archive
// (a backup page, the exchange window): an opened bar chooses its
// category, an item its archive, both by key.
template <class Fenetre> void brancherarchives(controls::ToolBoxBarCtl& liste, Fenetre& fenetre)
{
    brancherliste(
        liste, [&fenetre](const std::string& cle) { fenetre.choisircategorie(cle); },
        [&fenetre](const std::string& cle, const std::string& barre) { fenetre.choisirarchive(cle, barre); });
}

// The bars `barres` put in `liste`, each a list (added at the end unless
// a bar of its key is there), with their items after those it holds.
void remplirliste(controls::ToolBoxBarCtl& liste, const std::vector<BarreListe>& barres);

// The two pictures of the lists: a folder (0) and an archive (1).
void dessinerimages(controls::ListeImages& liste);
// A description panel's rounded frame, kept in its drawing.
void cadrerdescription(forms::PictureBox& panneau);
// The look of its name and text (the text at its place in the panel).
void preparerdescription(forms::Label& nom, forms::TextBox& texte);

// The controls every archive page lays out alike for its height.
struct ControlesPage {
    controls::ToolBoxBarCtl &bur3, &bur5;
    forms::Line &ligne23, &ligne6, &ligne7, &ligne59;
    forms::PictureBox& description;
    forms::TextBox& texte;
};
struct DispositionPage;
void disposercontroles(const DispositionPage& d, const ControlesPage& c);

// The web root of a desk project (1..12), below dossierdonnees.
std::string racineweb(int projet);

class BackupPage : public FenetreOutil
{
public:
    explicit BackupPage(Profil profil);
    ~BackupPage() override;

    const Profil& profil() const { return profil_; }

    // Closes the page for the one-tool-window protocol: unloads it and
    // reports 255 to the main window, unless another tool opened it modal.
    void decharger();

    // The selection (empty when none).
    std::string categoriecourante, archivecourante, banquecourante;
    std::string repertoirecourant, programmechoisi;
    std::string managercourant, nommanager;
    int16_t chbur = 0; // the Manager set (0 common, 1..12 a desk's)
    // Groupes pages: the content folder below dossierdonnees; what the last
    // click chose (interface page: 0 nothing, 1 an archive, 2 a model);
    // who opened the interface page (0 the main window, 1 the archive
    // manager; 2 once a model was loaded into the designer).
    std::string dossierrelatif;
    int16_t typeselection = 0;
    int16_t typ = 0;

    using Dialogues = DialoguesPage;
    Dialogues dialogues;

    // The commands, by button index, and the lists' events by key.
    void xLabel2_Click(int index);
    void choisircategorie(const std::string& cle);
    void choisirarchive(const std::string& cle, const std::string& clebarre);
    void choisirdossier(const std::string& legende);
    void choisirprogramme(const std::string& cle, const std::string& legendebarre);
    void Combo1_Click();
    bool occupe() const { return occupe_; }
    int indexchoix() const { return indexchoix_; }

    // Controls, containers before what they hold.
    forms::PictureBox Picture13{*this, "Picture13"};
    controls::ToolBoxBarCtl Bur3{Picture13, "Bur3"};
    controls::ToolBoxBarCtl Bur5{Picture13, "Bur5"};
    forms::ComboBox Combo1{Picture13, "Combo1"};
    forms::Line Line23{Picture13, "Line23"};
    forms::Line Line6{Picture13, "Line6"};
    forms::Line Line7{Picture13, "Line7"};
    forms::Line Line59{Picture13, "Line59"};
    forms::PictureBox Picture1{Picture13, "Picture1"};
    forms::Label Label13{Picture1, "Label13"};
    forms::TextBox Text7{Picture1, "Text7"};
    // The exchange panel over the main one (hidden, and empty but on the
    // project archive page).
    forms::PictureBox Picture9{*this, "Picture9"};
    forms::PictureBox Picture12{Picture9, "Picture12"}; // its profile panel
    forms::ControlArray<controls::FlatBtn> xLabel2;
    media::Gif89 Animat2{*this, "Animat2"};
    controls::ListeImages ImageList2;

protected:
    void concevoir() override;
    // A page's own commands, by button index, before the table's: true
    // when the index was its own.
    virtual bool commandepropre(int) { return false; }
    // Its own step at the end of the load, and at its unload.
    virtual void charge() {}
    virtual void decharge() {}
    void listercontenu();

private:
    void placercontroles();
    void placerfenetre();
    void disposepage();
    void cadrerdescription();
    void dechargement();
    void ecrireetat(QJsonObject& bloc);

    // Lists.
    void listerarchives();
    void vidercontenu();
    void remplir(controls::ToolBoxBarCtl& liste, const std::vector<BarreListe>& barres);
    void razdescription();
    std::string dossiercategorie(const std::string& categorie) const;
    std::string dossiercontenu() const;                // the bank, Manager folder or library
    std::string dossierchoisi() const;                 // its bar chosen in Bur5
    std::string dossierracine() const;                 // what the quick backup packs and replaces
    std::string nomarchive() const;                    // archivecourante less its prefix
    std::string prefixe(const std::string& cle) const; // of an archive of that category
    std::size_t longueurprefixe() const;
    void listerdossiersdoc();
    void choisirdossierdoc();
    void choisirdossierscripts();
    std::string dossiermodele() const; // the model chosen, less its extension

    // Commands (backuppage_commandes.cpp).
    bool confirmer(int texte, const std::string& nom);
    bool demandernom(int legende, const std::string& depart, std::string& nom);
    void renommer();
    bool jeteravecnote(const std::string& base, const std::string& extension, const std::string& montre);
    void ecrirenote(const std::string& nom, const std::string& fichier);
    void supprimer();
    void miseajour();
    void archiver(Commande commande);
    void archivertout();
    void archiverelement();
    void archiversite(bool groupe);
    void archivernomme(const std::string& categorie, const std::string& sujet, const std::string& source,
                       bool fichiersrequis);
    bool demandernouveau(const std::string& parent, const std::string& depart, std::string& cible);
    void installer();
    bool destinationchoisie();
    void installerbanque();
    void installermanager();
    void installerscripts();
    void installergroupes();
    void supprimermodele();
    void chargermodele();
    void stockermodele();
    void miseajourmodele();
    void fermer();
    void terminer(const tarvo::Resultat& r, int texteok);
    void rapporterarchive(const tarvo::Resultat& r, const std::string& archive);
    // The busy animation, and the hook that yields while the library works
    // and stops it once the page closes.
    void debuttravail();
    void fintravail();
    std::function<bool(int64_t, int64_t)> progression();

    Profil profil_;
    bool occupe_ = false;
    bool annuler_ = false; // the page closes while the library works
    bool modale_ = false;
    int indexchoix_ = -1; // the script page's choice in Combo1
    std::unique_ptr<skin::clsRCMCombo> habillage_;
};

} // namespace Module1
