// FrmVexo: the main window. It covers the screen in one of three display
// modes: the desk (wallpaper, system bar, side-bar menu and the desk's
// panels) in front, and behind it the editing frame (top bar, launcher,
// tab bars, the work area with the program editor, the designer, the
// utilities, documentation and memo panels).
//
// Its controls are made from the table of conception_frmvexo.cpp and
// reached by name: Picture3(22) is `Picture3(22)`, Text1 is
// `controle<forms::TextBox>("Text1")`. Its routines live in files by
// family: frmvexo_chargement.cpp (the load), frmvexo_disposition_*.cpp (the
// layout), frmvexo_textes.cpp (captions and texts), frmvexo_couleurs.cpp
// (the desk's colours), frmvexo_listes.cpp (fonts and fixed lists),
// frmvexo_quitter.cpp (quitting), frmvexo_outils.cpp (the one-tool-window
// protocol), frmvexo_etat.cpp (the state file for tests).
#pragma once

#include "controls/coollistbox.h"
#include "controls/flatbtn.h"
#include "controls/infobulle.h"
#include "controls/klbtab.h"
#include "controls/listeimages.h"
#include "controls/roundpicture.h"
#include "controls/toolboxbar.h"
#include "desk/disposition.h"
#include "desk/remplacants.h"
#include "platform/forms/checkbox.h"
#include "platform/forms/combobox.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/line.h"
#include "platform/forms/listbox.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/scrollbar.h"
#include "platform/forms/shape.h"
#include "platform/forms/textbox.h"
#include "platform/ocx/listview.h"
#include "platform/ocx/richtextbox.h"
#include "start/options.h"

#include <QObject>
#include <QPoint>

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace skin
{
class clsRCMCombo;
}

namespace Module1
{

// ---- State of the desk that other windows read.
extern int16_t modeaffichage; // the display mode, read once by the main window's load
extern int16_t bureauvisible; // 1 while the desk Picture3(41) is shown
extern int16_t verrououtil;   // 1 while a tool window loads
extern int16_t fenetrecachee; // 1 while a script keeps the desktop's panels out of sight
extern int16_t optionsdejalues;
extern std::string chemincourant; // <data>\vexo\<bank>\ of the program panel
// A run that the tab bar, the launcher or a manager started in the run-time
// window beside the desk: 0 none, 1 running, 2 ended.
extern int16_t etatfenetreexec;
extern int16_t sansretourprog;      // 1 while a manager program of the banks holds the main window
extern int16_t managerdepuisbureau; // 2 while a manager started from the side bar holds it
// The client-mode lock of the desk (-1 locked, 0 open): the first value of
// the desk options.
int16_t& modeclient();
// The designer's current element per element type (0..44) and surface (0 sheet, 1 window).
extern std::array<std::array<int16_t, 2>, 45> indexcourant;

// The tool windows that the protocol closes, numbered 1 to 21.
inline constexpr int nombreoutils = 21;

class FrmVexo : public forms::Form
{
public:
    FrmVexo();
    ~FrmVexo() override;

    // ---- Controls by name. A missing control answers an inert stand-in.
    forms::Control* trouver(std::string_view nomcomplet);
    template <class T> T& controle(std::string_view nom, int index = -1)
    {
        if (auto* c = dynamic_cast<T*>(trouver(nomcomplet(nom, index))))
            return *c;
        static T inerte;
        return inerte;
    }
    forms::PictureBox& Picture3(int i) { return controle<forms::PictureBox>("Picture3", i); }
    forms::Line& Line3(int i) { return controle<forms::Line>("Line3", i); }
    forms::Label& Label2(int i) { return controle<forms::Label>("Label2", i); }
    forms::Label& Label7(int i) { return controle<forms::Label>("Label7", i); }
    forms::CheckBox& Check1(int i) { return controle<forms::CheckBox>("Check1", i); }
    forms::TextBox& Text9(int i) { return controle<forms::TextBox>("Text9", i); }
    controls::RoundPicture& RoundPict(int i) { return controle<controls::RoundPicture>("RoundPict", i); }
    controls::InfoBulle& InfoBulle1() { return controle<controls::InfoBulle>("InfoBulle1"); }
    ocx::ListView& ListView1() { return controle<ocx::ListView>("ListView1"); }
    ocx::ListView& Bvueicone() { return controle<ocx::ListView>("Bvueicone"); }
    forms::Image& Image1(int i) { return controle<forms::Image>("Image1", i); }
    forms::Image& Image2(int i) { return controle<forms::Image>("Image2", i); }
    forms::Image& Image4(int i) { return controle<forms::Image>("Image4", i); }
    forms::Shape& Shape1(int i) { return controle<forms::Shape>("Shape1", i); }
    forms::Shape& Shape2(int i) { return controle<forms::Shape>("Shape2", i); }
    forms::ComboBox& Combo1(int i) { return controle<forms::ComboBox>("Combo1", i); }
    forms::ComboBox& Combo3(int i) { return controle<forms::ComboBox>("Combo3", i); }
    forms::ComboBox& Combo35(int i) { return controle<forms::ComboBox>("Combo35", i); }
    forms::TextBox& Text4(int i) { return controle<forms::TextBox>("Text4", i); }
    forms::TextBox& Text15(int i) { return controle<forms::TextBox>("Text15", i); }
    forms::ListBox& List1(int i) { return controle<forms::ListBox>("List1", i); }
    controls::FlatBtn& btoolbar17(int i) { return controle<controls::FlatBtn>("btoolbar17", i); }
    controls::FlatBtn& btoolbar7(int i) { return controle<controls::FlatBtn>("btoolbar7", i); }
    controls::FlatBtn& xcomm2(int i) { return controle<controls::FlatBtn>("xcomm2", i); }
    controls::CoolListBox& Bbureau(int i) { return controle<controls::CoolListBox>("Bbureau", i); }
    controls::ToolBoxBarCtl& docmodele(int i) { return controle<controls::ToolBoxBarCtl>("docmodele", i); }
    controls::KLBTab& onglets(const char* nom) { return controle<controls::KLBTab>(nom); }
    BarreOutils& barre(const char* nom) { return controle<BarreOutils>(nom); }
    VueListe& vue(const char* nom) { return controle<VueListe>(nom); }
    forms::ComboBox& combo(const char* nom) { return controle<forms::ComboBox>(nom); }
    forms::PictureBox& Barsys1() { return controle<forms::PictureBox>("Barsys1"); }
    OngletsDroits& TabStrip2() { return controle<OngletsDroits>("TabStrip2"); }
    forms::TextBox& Text1() { return controle<forms::TextBox>("Text1"); }

    // The three built-in icon lists: 377 pictures of 16 pixels, 225 of 24,
    // 150 of 32, numbered from 1.
    controls::ListeImages ImageList1, ImageList8, ImageList3;

    // ---- State of the window.
    int16_t bpgbur = 1; // the current desk, 1..12
    int16_t tictac = 0; // the open tool window: 0 none, 1..21, 255 unloaded
    int16_t ggl = 0;    // 1 while the designer's handlers are held off
    int16_t gti = 0;    // a tool window's runner has run a program
    int16_t garderediteur = 0;
    int16_t modeonglet = 0, modeongletmemo = 0;
    int16_t editeurwebactif = 0;
    int16_t fermetureencours = 0, occupe = 0;
    int16_t hauteurmenulateral = 242;
    int16_t imagesparseconde = 8; // the screen recorder's frame rate
    // Set by the start: the load leaves the splash on the screen, for the
    // start chooser to take its place.
    bool garderdemarrage = false;
    int16_t dernierType = -1, dernierIndex = -1;
    std::string progsauve, repsauve, projetsauve;
    std::string nomprogcourant, repcourant;
    std::string dossierdoc;
    std::string projetbureau;
    std::string dossiermemo;
    // The work-area record (twips): only its height is read elsewhere.
    long zonegauche = 0, zonehaut = 0, zonelargeur = 0, zonehauteur = 0;

    // ---- Routines.
    // The load (the framework runs it once, on the first reference).
    void Form_Load();
    // Quits the program: its last step unloads the window, which ends the process.
    void byeprg();
    // Captions, tool tips, tab captions, tool-bar texts and side-bar labels
    // again from the text table.
    void appliquertextes();
    // The main tab bar narrow (mode 0) or across the window.
    void ajusteronglet(int mode);
    // The current desk's colour set on the desk's panels.
    void appliquercouleurs();
    // The one-tool-window protocol: closes the open tool window first.
    void Form_Click();
    // Shows the window over the screen as the display mode asks.
    void montrer();
    // The desk again on the start desk, after the start chooser.
    void dembur();
    void razindexcourant();
    void preparerfichemot(Disposition& d);

    // Routines of the program editor, the launcher, the explorer and the
    // designer that the load and the callbacks call; their parts of the
    // desk give them their work.
    void razlpa0(); // stand-in (frmvexo_bureau_commun.cpp)
    void combolpa() {}
    void combolpa1() {}
    void Onglet_Click() {}
    void Onglet1_Click() {}
    void chargerprog(int) {}
    void listerimagesdossier() {}
    void listerobjetsdossier() {}
    void appliquerstyle() {}
    void Combo26_Click() {}
    void viderbarredocs() {}
    int16_t listesarefaire = 0;
    std::string banquememo, repertoirememo, progmemo; // what the editor reloads when listesarefaire is 1
    // Stand-ins for routines of the program editor, the launcher and the
    // utilities panel that the desk calls, until those parts are in.
    void ouvrirgestprogs() {}
    void xLabel3_Click(int) {}
    void listermotscles() {}
    void revenirprog() {}
    void listersauvegardes(int) {}
    void ccontexte_Click(int) {}
    void afficheth() {}
    void Image2_Click(int index); // its entries 9, 25 and 26 (frmvexo_bureau_boutons.cpp)

    // ---- The desk shell (frmvexo_bureau_*.cpp).
    // Click state of the desk icons: 0 idle, 1 while an icon's program
    // starts, 2 after a right press (the click that follows only resets it).
    int16_t etatclic = 0;
    int16_t execbureau = 0;       // 1 while a desk road runs
    int16_t lancementencours = 0; // 1 while a program of the desk list starts
    // The desk lists: texts (index 0 "Root" or the back entry), last index
    // used, page shown; the list the page arrows act on (0 folders, 1 programs).
    std::array<std::string, 52> tabrepertoires, tabprogs;
    int16_t nbrepertoires = 0, pagerepertoires = 0, nbprogs = 0, pageprogs = 0, listeaffichee = 0;
    // The last program started from the desk list: project, folder, name.
    std::string projetchoisi, repertoirechoisi, progchoisi;
    // What "Copier" remembers: a program (name, folder) and a folder (name, path).
    std::string progcopie, cheminprogcopie, repcopie, cheminrepcopie;
    int16_t cibleicone = 0; // the icon chooser: 0 desktop icons, 1 system-bar icons
    int16_t iconepopup = 0; // the Image1 icon whose balloon opened last
    // The options file read last, where a password kept in clear is replaced by its hash.
    std::string fichieroptions;

    // Entry points of a program road.
    enum class Depart { Liste, IconeBureau, IconeBarre };
    // The desk lists.
    void listerrepertoiresbureau();
    void afficherpagerepertoires();
    void listerprogsbureau();
    void afficherpageprogs();
    void pagerlistesbureau(int icone); // launcher icons 25 (previous) and 26 (next)
    void Bbureau_Click(int index);
    void Bbureau_MouseDown(int index, int bouton);
    void Bbureau_MouseUp(int index, int bouton);
    // The road and its entry points.
    void lancerprogramme(Depart entree, const std::string& programme, const std::string& vignette,
                         int emplacement = 0, const std::string& fichierentree = {});
    void creervignette(int n);
    void ListView1_ItemClick(int article);
    void lancerprogbarre(int emplacement);
    // The icons.
    void afficherbureau(int mode);
    void placericones();
    void Bvueicone_ItemClick(int article);
    void remplirchoixicones(int cible);
    // The balloon menus.
    void choisirmenu();
    void executermenu(int code, int choix);
    void afficherbulleinfo(const std::string& chemin, int largeur, int hauteur);
    void ListView1_MouseDown(int bouton);
    void ListView1_MouseUp(int bouton);
    void choisirmenuicone(int choix);
    void choisirmenubureau(int choix);
    void Image1_MouseDown(int index, int bouton);
    void Image1_MouseUp(int index, int bouton);
    void choisirmenubarre(int choix);
    void ouvrirmenuprog();
    void choisirmenuprog(int choix);
    void choisirmenulisteprogs(int choix);
    void choisirmenulisterep(int choix);
    void choisirmenurep(int choix);
    // Programs and folders of the desk.
    void creerprogbureau();
    void renommerprogbureau();
    void supprimerprogbureau();
    void copierprogbureau();
    void collerprogbureau();
    void effacervignette();
    void creerrepbureau();
    void renommerrepbureau();
    void supprimerrepbureau();
    void copierrepbureau();
    void collerrepbureau();
    void ouvrirgestionbureau();
    // The side bar and the bars.
    void Image1_Click(int index);
    void Label7_Click(int index);
    void placerbandeau();
    void Image4_Click(int index);
    void Label2_Click(int index);
    void Barsys1_Click();
    // Desks and their options.
    void lirenomsbureaux();
    void changerbureau(int bureau);
    void renommerbureau(int bureau);
    void lireoptionsbureau();
    void Confprotb();
    void enregistreroptions();
    // The desk password asked while the client mode locks the desk: true
    // when the desk may go on (then unlocked).
    bool motdepasseclient();
    // The client-mode panel from the general options, as the start chooser read them.
    void paneloptionsgeneral();
    void listemanagers();

    // The close callbacks of the tool windows.
    void repfc8();
    void fermcherche();
    void fermsit1();
    void fermdhtml();
    void fermvoir();
    void fermvideo();
    void fermAudio();
    void fermconf14();
    void fermepub();
    void fermconf2();
    void fermconf();
    void fermconf11();
    void FermConf6();

    // A tool window as the protocol knows it: its `decharger`, which
    // unloads it and sets `tictac` to 255 as its last step, and its window
    // (unloaded by force when `decharger` does not report in time). The
    // tools install themselves; until then each is a stub that reports 255
    // at once.
    struct Outil {
        std::function<void()> decharger;
        forms::Form* fenetre = nullptr;
    };
    void installeroutil(int numero, Outil outil);
    // How long the protocol waits for a tool to report (milliseconds).
    int delaioutil = 5000;
    // What the texts-table page and the interface-backup page tell their
    // callbacks (FrmConf2.resultat, FrmConf11.typ), until those pages exist.
    int16_t resultatconf2 = 0, typconf11 = 0;

    // The layout as the load left it (tests read it).
    const Disposition* disposition() const { return disposition_.get(); }
    // Writes the window's state to the file named by TARVO_ETAT, if any.
    void ecrireetat();

protected:
    void concevoir() override;

private:
    struct Entree {
        std::unique_ptr<forms::Control> controle;
        forms::Conteneur* conteneur = nullptr;
    };
    void creercontroles();
    void appliquerdisposition(const Disposition& d);
    void dessinerbarres();
    void placerfenetre();
    // The load's steps.
    void etatdepart();
    void listesimages();
    void papierpeint();
    void textesfixes();
    void traduirelegendes();
    void remplirpolices();
    void listesfixes();
    void valeursconcepteur();
    void legendesmenulateral();
    void remplirvueicones();
    void imagebureaudefaut();
    void razinterpreteurattendu();
    void contournotes();
    // Fillers of the load's lists.
    void listerrepertoires();
    void listerprogs();
    void listernotes();
    void listerdossiersnotes();
    void listerdocs();
    void listerimages();
    void listerobjets();
    void razvariables();
    void tailletextenote();
    // Lists that later parts of the desk fill; empty for now.
    void repfonction1() {}
    void remplirbarremodules() {}
    void remplirbarreclasses() {}
    void remplirmenuoutils() {}
    void remplirmenubanque() {}
    void remplirbarrevideos() {}
    // The protocol.
    void fermeroutil(int numero);
    void rappeloutil(int numero);
    void apresoutil(int vignette);
    void bibliothequesapresoutil();
    // Quitting.
    void Form_Unload();
    // The state file.
    void suivreetat();
    // The desk shell's own steps.
    void brancherbureau();
    void concevoirbureau();
    void cacherpanneaux(std::initializer_list<int> panneaux);
    void sauvernote();
    void finirexecutionbureau(bool memesifini);
    void lancerprogliste();
    void rangerbureau(int article);
    bool ouvrirbulle(int code, int x, int y);
    void montrerbulle();
    void placerbullecoin(int x, int y);
    void placerbulleliste(int x, int y, bool decale);
    QPoint pointeurbureau();
    void ouvrirediteur(const std::string& projet, const std::string& dossier, const std::string& programme);
    void revenirbureau();
    void ouvrirlogitheque(const std::string& dossier, const std::string& nom);
    void couleurnuance(int index);
    void remplirpaneloptions(const OptionsDemarrage& options);
    void outilabsent();
    std::string etiquetteemplacement(int emplacement);

    std::map<std::string, Entree, std::less<>> controles_;
    std::vector<forms::Control*> ordre_; // in the order made: containers first
    std::unique_ptr<Disposition> disposition_;
    std::unique_ptr<skin::clsRCMCombo> habillage_;
    std::array<Outil, nombreoutils + 1> outils_;
    class SuiviEtat;
    std::unique_ptr<QObject> suivi_;
};

// The last step of start-up: the main window loads (behind the splash),
// the start chooser shows, then the main window; false when the user quit
// in the chooser.
bool affichebureau();
// Lets the start windows reach the desk (HoteBureau).
void installerhotebureau();

} // namespace Module1
