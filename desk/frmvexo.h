// FrmVexo: the main window. It covers the screen in one of three display
// modes: the desk (wallpaper, system bar, side-bar menu and the desk's
// panels) in front, and behind it the editing frame (top bar, launcher,
// tab bars, the work area with the program editor, the designer, the
// utilities, documentation and memo panels).
//
// Its controls are made from the table of conception_frmvexo.cpp and
// reached by name: Picture3(22) is `Picture3(22)`, the list Combo2 is
// `controle<forms::ListBox>("Combo2")`. Its routines live in files by
// family: frmvexo_chargement.cpp (the load), frmvexo_disposition_*.cpp (the
// layout), frmvexo_textes.cpp (captions and texts), frmvexo_couleurs.cpp
// (the desk's colours), frmvexo_listes.cpp (fonts and fixed lists),
// frmvexo_quitter.cpp (quitting), frmvexo_outils.cpp (the one-tool-window
// protocol), frmvexo_etat.cpp (the state file for tests), and for the
// program editor: frmvexo_compilation.cpp (compiling and listing),
// frmvexo_raz.cpp (panel resets), frmvexo_programme.cpp (program files),
// frmvexo_execution.cpp (runners), frmvexo_banques.cpp (bank lists),
// frmvexo_scripts.cpp and frmvexo_arbre.cpp (script lists, tabs, tree),
// frmvexo_ajouts.cpp (adding scripts), frmvexo_commandes.cpp (the panel's
// buttons), frmvexo_blocs.cpp, frmvexo_calcul.cpp, frmvexo_notes.cpp,
// frmvexo_menus.cpp (bank and tool menus), frmvexo_gestion.cpp (program
// manager), frmvexo_icones.cpp (icon gallery), frmvexo_lanceur.cpp (the
// launcher bar), frmvexo_menuedition.cpp (the editor's popup menu),
// frmvexo_variables.cpp (the variables panel).
#pragma once

#include "controls/coollistbox.h"
#include "controls/flatbtn.h"
#include "controls/infobulle.h"
#include "controls/klbtab.h"
#include "controls/listeimages.h"
#include "controls/roundpicture.h"
#include "controls/toolboxbar.h"
#include "desk/arbre.h"
#include "desk/disposition.h"
#include "desk/fichiers/aideligne.h"
#include "desk/fichiers/calculatrice.h"
#include "desk/fichiers/fichemodule.h"
#include "desk/fichiers/secours.h"
#include "desk/outils.h"
#include "desk/remplacants.h"
#include "platform/forms/checkbox.h"
#include "platform/forms/combobox.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/line.h"
#include "platform/forms/listbox.h"
#include "platform/forms/menu.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/scrollbar.h"
#include "platform/forms/shape.h"
#include "platform/forms/textbox.h"
#include "platform/media/lecteurmedia.h"
#include "platform/media/videoavi.h"
#include "platform/ocx/editeurcode.h"
#include "platform/ocx/richtextbox.h"
#include "platform/ocx/toolbar.h"
#include "platform/ocx/vueicones.h"

#include "start/options.h"
#include <QTimer>

#include <QObject>
#include <QPoint>

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace skin
{
class clsRCMCombo;
}
namespace Vexo
{
class EditeurTexte;
}

namespace Module1
{

// What a tool that is not installed yet answers.
inline constexpr std::string_view messageindisponible = "Cet outil n'est pas encore disponible.";

// ---- State of the desk that other windows read.
extern int16_t bureauvisible; // 1 while the desk Picture3(41) is shown
extern int16_t fenetrecachee; // 1 while a script keeps the desktop's panels out of sight
extern int16_t optionsdejalues;
extern std::string chemincourant;   // <data>\vexo\<bank>\ of the program panel
extern int16_t managerdepuisbureau; // 2 while a manager started from the side bar holds it
// The client-mode lock of the desk (-1 locked, 0 open): the first value of
// the desk options.
int16_t& modeclient();
// The designer's current element per element type (0..44) and surface (0 sheet, 1 window).
extern std::array<std::array<int16_t, 2>, 45> indexcourant;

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
    ocx::VueIcones& ListView1() { return controle<ocx::VueIcones>("ListView1"); }
    ocx::VueIcones& Bvueicone() { return controle<ocx::VueIcones>("Bvueicone"); }
    forms::Image& Image1(int i) { return controle<forms::Image>("Image1", i); }
    forms::Image& Image2(int i) { return controle<forms::Image>("Image2", i); }
    forms::Image& Image4(int i) { return controle<forms::Image>("Image4", i); }
    forms::Shape& Shape1(int i) { return controle<forms::Shape>("Shape1", i); }
    forms::Shape& Shape2(int i) { return controle<forms::Shape>("Shape2", i); }
    forms::ComboBox& Combo1(int i) { return controle<forms::ComboBox>("Combo1", i); }
    forms::ComboBox& Combo3(int i) { return controle<forms::ComboBox>("Combo3", i); }
    forms::ComboBox& Combo35(int i) { return controle<forms::ComboBox>("Combo35", i); }
    forms::TextBox& Text4(int i) { return controle<forms::TextBox>("Text4", i); }
    // Text15(0..4) are code boxes (Code15), the others text boxes.
    forms::TextBox& Text15(int i) { return controle<forms::TextBox>("Text15", i); }
    ocx::EditeurCode& Code15(int i) { return controle<ocx::EditeurCode>("Text15", i); }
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
    ocx::EditeurCode& Text1() { return controle<ocx::EditeurCode>("Text1"); }
    forms::ListBox& liste(const char* nom) { return controle<forms::ListBox>(nom); }
    VueArbre& arbre(const char* nom) { return controle<VueArbre>(nom); }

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
    // Quits the program: first asks about unsaved work (false when the user
    // keeps the program open); its last step unloads the window, which ends
    // the process.
    bool byeprg();
    // Every way out asks first, once per piece of unsaved work: the
    // editor's program (frmvexo_quitter.cpp). False for Annuler.
    bool demanderavantdequitter();
    // The session asks the program to end (SIGTERM): the editor's unsaved
    // text is kept as a recovery copy before anyone is asked, and stays
    // only when nobody answers.
    void finirsession();
    // The recovery copy of the editor's program (frmvexo_secours.cpp):
    // written beside the program file while work is unsaved; offered by
    // the next open of that program.
    bool ecriresecours();
    void effacersecours();
    std::string fichiersecourscourant();
    // Offers the copy `fichier` when there is one: Oui gives it (and it
    // goes), Non drops it, Annuler keeps it for the next open.
    std::optional<CopieSecours> reprendresecours(const std::string& fichier);
    // The editor opened empty: the copy of work that had no name yet.
    void reprendresecourssansnom();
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
    // The designed window's settings back to their starting values, window kind 3.
    void valeursconcepteur();
    void preparerfichemot(Disposition& d);

    // Routines of the launcher's tab bars, the explorer and the designer
    // that the load and the callbacks call; their parts of the desk give
    // them their work.
    void listerimagesdossier();
    void listerobjetsdossier();
    void Combo26_Click() { combo("Combo26").onClick.raise(); } // the designer handles it
    void viderbarredocs();
    // The designed window's preview drawn again (the designer installs it).
    void afficheth()
    {
        if (apercufenetre)
            apercufenetre();
    }
    std::function<void()> apercufenetre;

    // ---- The utilities and image pages: the lists' one handler
    // (frmvexo_choix.cpp), the scrolling viewers 0 to 2
    // (frmvexo_visionneuses.cpp), the picture and object libraries
    // (frmvexo_bibliotheques.cpp).
    void afficherimage(const std::string& visionneuse, const std::string& chemin);
    void picScrollbox_Resize(int n);
    void HscScroll_Change(int n);
    void VscScroll_Change(int n);
    void razdefilement(int n);
    void cachervisionneuse(int n); // picture and bars hidden, drawing cleared
    void listerimages();
    void listerobjets();
    void listerimagesfichiers();
    void listerobjetsfichiers();
    void choixbibliotheque(int index); // choices 12 to 17
    void branchervisionneuses();
    void brancherbibliotheques();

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
    // The desk panel's list of the twelve common Manager programs.
    void listemanagersbureau();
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
    void basculermenulateral();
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

    void viderbarremodules();
    void viderbarreinterfaces(int mode);
    void viderbarrebanque();

    // ---- The main tab bar (frmvexo_onglets.cpp): acts on the tab that
    // `Onglet` holds; a caller selects the tab first.
    void Onglet_Click();
    // The explorer tab bar (frmvexo_explorateur.cpp).
    void Onglet1_Click();
    // The explorer tab bar captioned for the panels in view and reset.
    void adapteronglet1();
    int16_t gardevues = 0;     // the program view tab strip keeps its tab under tab 0
    int16_t verrouscripts = 0; // the script list loads nothing while a run or tool is open
    int16_t dansmanager = 0;   // the modeless run is a Manager over the manager panel
    int16_t modemanager = 0;   // 2: the Manager was chosen in the side bar
    // The program view strip: script, resources, help, icons, design.
    void TabStrip2_Click();
    std::string dossierressources; // the data folder of the program shown
    // The resources bar: its bars refilled from dossierressources, what was
    // chosen there, and the viewer that shows a file.
    struct SelectionBarre {
        std::string clebarre, clefichier, titrefichier;
        int16_t numbarre = 0, numfichier = 0;
        std::string titrebarre; // the video bar's caption of its selected bar
    };
    std::array<SelectionBarre, 9> selbarres; // per explorer bar docmodele(k)
    SelectionBarre& selressources = selbarres[3];
    void viderbarremodeles();
    void remplirbarremodeles();
    void choisirvisionneuse(int n);
    void afficherimage(const std::string& chemin);
    void barreressources(controls::cToolBoxBar& barre);
    void articleressources(const controls::cToolItem& article);

    // ---- Managers (frmvexo_managers.cpp). Entry 0..23 of the Manager menu,
    // 255 the Manager started last.
    void ccontexte_Click(int index);
    void menumanagers(); // Toolbar5 from the folders of the current bank
    void execmanager();
    void Toolbar5_Click(int bouton, int entree);
    void Toolbar9_Click(int entree);
    void Picture33_Click();
    // Launcher icon 6 on a Manager bank.
    void routegestionnaire();
    // The manager panel over the program panel (editor placement) or the desk.
    void placergestionnaire(bool surbureau);
    std::string banquemanager(int index) const;
    // The Manager menu's entries named after the Managers' programs.
    void listemanagers();
    int16_t derniermanager = 0; // 1..24: the Manager started last from the menu

    // ---- The variables panel Picture3(9) (frmvexo_variables.cpp): the
    // user-instruction declarations of the script chosen in Combo15, one
    // letter (Combo34) at a time; nothing reaches `tabcmdutil` before
    // "Mémoriser" but the removal of a letter whose last slot the user
    // unticks and the default name of a declared script.
    forms::CheckBox& Check6(int i); // slot i used
    forms::CheckBox& Check7(int i); // slot i numeric (V1)
    forms::CheckBox& Check8(int i); // slot i text (V1$)
    forms::TextBox& aText1(int i);  // 0 the name, i + 1 the caption of slot i
    int16_t lettrevariables = 0;    // the letter shown last, 1..26; 0 none
    void Combo34_Click();
    void premierelettrevariables(); // letter A chosen and shown
    void chargevariables(int n, int l);
    void Check6_Click(int i);
    void Check7_Click(int i);
    void Check8_Click(int i);
    void stockevariables();
    void razvariables();         // the panel emptied, letter A, nothing removed
    void memoriserinstruction(); // btoolbar17(22) "Mémoriser"
    void controlerblocs();       // btoolbar17(20) "Controle"

    // ---- The notes pane (frmvexo_pagesinfo.cpp): the page of Onglet4's tab,
    // the pane emptied first or not.
    void chargerpageinfo(bool vider);
    void Onglet4_Click();
    void memoriserpageinfo(); // btoolbar17(34) "MÃ©moriser"
    void ouvrircommentaires();

    // ---- The keyword help (frmvexo_aideligne.cpp): the page of the
    // statement under Text1's caret in the notes pane, and the pane given
    // back to the notes.
    void ouvrirpanligne();
    std::optional<Instruction> lireinstruction(ocx::EditeurCode& editeur, Selection& s);
    void fermerpanligne();
    std::string notessauvees;   // the notes text while a page borrows the pane
    bool pageaffichee = false;  // a page borrows the pane
    int16_t indexinstrutil = 0; // Combo8's entry of the program's own instructions

    // ---- The keyword help panel (frmvexo_fichemot.cpp).
    forms::Label& Label19(int i);
    forms::TextBox& Text10(int i);
    forms::ComboBox& Combo11(int i);
    forms::Label& Label20(int i);
    void listermotscles();  // the categories again
    void replierfichemot(); // the panel folded back
    void Combo8_Click();
    void Combo7_Click();
    void Combo9_Click();
    void listerlettres();
    void Onglet5_Click();
    void Command1a_Click();
    // The module assistant (frmvexo_modules.cpp).
    forms::Label& Label6(int i);
    forms::TextBox& Text2(int i);
    void remplirarbremodules();
    void viderchampsmodule();
    void TreeView2_NodeClick();
    void Label6_Click(int j);
    void Combo19_Click();
    void LabelA1_DblClick(int i); // a module row's label renamed
    void CommA1_Click(int i);     // a module row's kind, the next one
    void CommD1_Click(int i);     // a module row's placeholder into the script
    std::string dossierscript();  // the general modules or an element type's interface scripts
    // The parameter rows: Enter in a field, a choice, a colour swatch.
    void Text10_KeyPress(int i, int& touche);
    void Combo11_Click(int i);
    void Label20_Click(int j);
    void List1_Click(int index);
    void listesreference(int index);  // List1 4 to 8: backups, information, memo notes
    void listersauvegardes(int mode); // 0 the backup sets, else the chosen set's backups
    int16_t drapnotes = 0;            // 1 while the memo buttons select their note again
    int chercherinstruction(const std::string& nom) const;
    void initpolicesdocs(int mode);
    // The statement assistant (frmvexo_assistant.cpp): Extract and Apply.
    void Command8_Click();
    void Command7_Click();
    ocx::EditeurCode& editeuractif();
    void repfonction1();
    int16_t nbcategories = 0;     // Combo8's leading entries that are not module folders
    bool instrutillistee = false; // the program's own instructions are a category
    int16_t verrouclic = 0;
    std::string pagemotcle; // the plain text of the keyword page chosen last
    std::string modelemodule, aidemodule;

    // ---- The program editor.
    // What the user answers: the program's own message, choice and prompt
    // boxes; tests put their own answers in.
    struct Dialogues {
        std::function<void(int n)> texte;                // affichetexte
        std::function<void(const std::string&)> message; // affichemessage
        // Frmopt1 in layout `typ` with the captions of Bouton2, bouton3,
        // bouton5, bouton6, bouton7 ("" leaves a button as it is): result9.
        std::function<int16_t(int16_t typ, const std::vector<std::string>& legendes)> choix;
        // The prompt: true when a text was validated (then in reponsedemande).
        std::function<bool(const std::string& legende, const std::string& depart)> demande;
        // The picture chooser started at folder `dossier` with the patterns
        // `filtre`: the path chosen, "" when cancelled.
        std::function<std::string(const std::string& dossier, const std::string& filtre)> image;
        // The colour chooser started from `depart`: the colour adopted, or none.
        std::function<std::optional<int32_t>(int32_t depart)> couleur;
    };
    Dialogues dialogues;

    // State of the program being edited.
    int16_t listesarefaire = 0; // the desk asks to reopen the program below
    std::string banquememo, repertoirememo, progmemo;
    int16_t scriptarouvrir = 0; // the script the next open shows; 0 script 10, with messages
    int32_t longueurerreur = 0; // the faulty line's length after a compile error
    int16_t lanceuroccupe = 0;  // the launcher's lock
    // A run starting from the launcher or the Manager menu (nested starts
    // counted): a click on the main tab bar meanwhile is kept in
    // `ongletretenu` and taken once the start is over.
    int16_t demarrageencours = 0;
    int16_t ongletretenu = -1;
    int16_t essaiencours = 0; // a test run of icon 6 is under way
    int16_t essaiediteur = 0; // the modeless run is the editor's own program (list index + 1)
    int16_t ongletmemo = 0, scriptmemo = -1, nbscriptsmemo = 0;
    std::string banqueavantexec; // the bank before a modeless run
    int16_t retourmanager = 0;
    std::string banqueavantmanager, texteavantmanager;
    int16_t dernierlabel = 0; // the last script's number after a load
    int16_t dernieroutil = 0; // the launcher icon of the tool opened last
    // The design section of the program opened last, kept as it was read
    // while no designer is installed.
    std::vector<std::string> interfacegardee;
    bool avecinterface = false;
    // The installed designer's section writer and reader: the lines of the
    // design to write, and the design read from lines (false when it could
    // not be read: the design is then empty).
    std::function<std::vector<std::string>()> ecrireinterface;
    std::function<bool(const std::vector<std::string>&)> lireinterface;
    // The installed designer's script generator: the designed window
    // written as one block into the compiler's source text.
    std::function<void()> genererinterface;
    std::string scriptvu, sectionvue, donneesvues, modeleassistant;
    int16_t editeurcible = 0;
    std::string texterecherche;
    // Opening an element's event block (frmvexo_ouvrebloc.cpp): the block
    // that the event tag of element `index` of `type` on `conteneur` (type
    // 50: the menu item picked last, whose tag and comment line are below)
    // names, in the editor, with a commented skeleton when it is missing.
    void ouvrebloc(int conteneur, int type, int index);
    std::string tagmenu, commentairemenu;
    // The installed designer's reader of an element's event tag: none for a
    // free slot or a type without a tag.
    std::function<std::optional<std::string>(int conteneur, int type, int index)> tagelement;
    bool blocplein = false; // the last compile overflowed its slot (text 109 shown)
    int16_t blocenattente = 0;
    std::string texteenattente;
    Calculatrice calcul;

    // Compiling and listing (frmvexo_compilation.cpp).
    void compilerscript();
    void marquerligneerreur();
    void decoderbloc();
    void majjauge();
    void listerscripts();
    std::string convertirmotscles(int direction, std::string_view texte);
    // Panel resets and skeletons (frmvexo_raz.cpp).
    void razlpa0();
    // The designed window generated, compiled as script 10 and run.
    void apercuinterface();
    void razlpa1();
    void razlpa2();
    static std::string squelette();
    void vueunique();      // the editor back to one pane
    void masquerscripts(); // the script controls and side panels hidden
    void nouveauscript();  // the editor text compiled as a new script, listed
    // A folder a "create" command makes (frmvexo_dossiers.cpp): false, the
    // user told, when it cannot be made.
    bool creerdossierdemande(const std::string& chemin, const std::string& nom);
    // Program files (frmvexo_programme.cpp).
    void sstocker2(int tp);
    void chargerprog(int mode);
    // Compiles the texts as the next scripts, each listed in Combo1(0); a
    // text that does not compile ends with a new program and its message.
    bool compilerprogramme(const std::vector<std::string>& textes);
    void appliquerstyle();
    void enregistrersous(int executionseule);
    // The design section to write with the program: the one read with it,
    // while the window kind names a designed window; null for none.
    const std::vector<std::string>* sectiondesign();
    // Unsaved work (frmvexo_modifications.cpp): 1 once a script compiled
    // since the program was last stored or opened. Before the editor's
    // program is replaced, changes not stored ask "Enregistrer les
    // modifications ?": Oui stores them, Non drops them; false for
    // Annuler (or a store that failed), when nothing may be replaced.
    int16_t programmemodifie = 0;
    bool modificationsnonenregistrees();
    bool gardermodifications();
    // The question that the next choice box shows above its buttons.
    std::string questionchoix;
    // Runners (frmvexo_execution.cpp).
    void testerprog();
    void chargerbanque(int banque, const std::string& nom);
    void ccharger2(const std::string& chemin, int16_t tp);
    void lanceroutil();
    void executeroutil(int banque, const std::string& fichier);
    // A busy animation (Animat1, the desk's; Animat2, the launcher's;
    // Animat3, the managers'): started in front with its GIF, or hidden and
    // stopped.
    void animer(const char* nom);
    void arreteranimation(const char* nom);
    void revenirprog();
    void appliquerretour(int position, int index);
    // Bank, folder and program lists (frmvexo_banques.cpp).
    void combolpa();
    void combolpa1();
    void listerrepertoires();
    void listerprogs();
    void Combo4_Click();
    void Combo2_DblClick();
    void vuescript(); // the script view: the overlay panels of the editor hidden
    // Script list, tabs and tree (frmvexo_scripts.cpp, frmvexo_arbre.cpp).
    void Combo15_Click();
    void Groupes_Click();
    void Combo16_Click();
    void Combo17_Click();
    void Combo3_Click(int index);
    void Combo13_Click(int index);
    void Combo1_Click(int index);
    // ---- Backup sets and program archives (frmvexo_sauvegardes.cpp).
    // Packs a folder into an archive, restores an archive as the folder
    // whole; false with the library's message shown when it failed.
    bool empaqueterdossier(const std::string& dossier, const std::string& archive);
    bool depaqueterdossier(const std::string& archive, const std::string& dossier);
    void choixjeux();         // Combo1(8): create, rename, delete a set
    void choixarchives();     // Combo1(9): the archive actions
    void archivelogiciel();   // the desk program chosen packed into the chosen set
    void installerlogiciel(); // the chosen archive installed as a desk program
    // The download page (frmvexo_sites.cpp): its site list, the site's
    // check, the download of an archive into the chosen set.
    void listersites();
    bool ouvrirtelechargement();    // false when the site check failed (text 401 shown)
    void choixsite();               // Combo1(10)
    void boutonsechange(int index); // btoolbar7 9, 14 and 15
    bool telechargerarchive();      // false when nothing was stored
    // ---- The program panels' commands of btoolbar17 (frmvexo_donnees.cpp,
    // frmvexo_classes.cpp, frmvexo_videos.cpp).
    void brancherpanneaux(); // their Click handlers
    // A typed name that cannot become a file name refused with its message.
    bool nomaccepte(const std::string& nom);
    // The prompt's answer, trimmed; "" when cancelled.
    std::string demander(const std::string& legende, const std::string& depart);
    // The resources panel's commands (frmvexo_ressources.cpp): 4 creates a
    // theme, 5 deletes it, 1 empties it, 2 archives the data folder, 3
    // restores it; 0 deletes a file, 6 imports one, 15 renames one.
    void commanderessources(int index);
    // A bar key as the relative path it names: ":" made "\\", trimmed.
    static std::string enchemin(std::string cle);
    // The classes panel's commands (frmvexo_classes.cpp): 23 stores the
    // edited script as a class, 24 takes the chosen class in, 25 opens the
    // class backup page, 26 deletes a class, 27 makes a theme, 28 deletes
    // it, 29 stores the class's description.
    void commandeclasses(int index);
    // The video panel's commands (frmvexo_videos.cpp): 12 full screen, 42
    // pause, 43 play, 44 stop; 35 makes a theme, 36 renames it, 37 deletes
    // it, 38 renames the chosen video, 39 deletes it.
    void commandevideos(int index);
    // ---- The screen recorder (frmvexo_enregistreur.cpp): btoolbar17(40)
    // asks for the settings and starts, 41 stops; Timer2 takes a frame
    // every 125 ms, Timer3 counts the seconds and the self-timer.
    media::VideoAvi enregistreur;
    QTimer Timer2, Timer3;
    int32_t nbimages = 0, nbsecondes = 0;
    int16_t dureemaxi = 0, debutalerte = 0, imageencours = 0;
    std::string fichiervideo;
    bool enregistrementencours() const { return Timer2.isActive() || Timer3.isActive(); }
    void brancherenregistreur();
    void enregistrer();           // the settings asked, then lancerenregistrement
    void lancerenregistrement();  // with reglagesvideo as it stands
    void arreterenregistrement(); // 41, and Timer3 at the longest length
    // The film put in its theme (converted or copied); when neither can be
    // done, kept in the temporary folder, the user told, and offered again
    // by the next recording (offrirenregistrementgarde: false for Annuler).
    bool placerenregistrement(const std::string& film, const std::string& cible);
    bool offrirenregistrementgarde();
    void titresdebut();
    void titresfin();
    void Timer2_Timer();
    void Timer3_Timer();
    // Texts of one line or of several ("|" or CR LF) centred in the
    // picture, which is cleared first: a block by its widest line.
    static void dessinertitre(QImage& image, const std::string& texte, int taille);
    // The next recording's rate: the frames taken a second when fewer than
    // 8 were, at least 6; else `actuelle`.
    static int cadencesuivante(int32_t images, int32_t secondes, int actuelle);
    // The video's path: ".avi" added unless the name ends so.
    static std::string nomvideo(const std::string& dossier, const std::string& nom);
    void remplacerdonnees(); // 8: the edited DATA line put in place
    void remplirarbre();
    void EffTree(int tp);
    void TreeView1_NodeClick();
    // Adding and inserting scripts (frmvexo_ajouts.cpp).
    void ajouterscript(int mode);
    void decalerscripts(int inserer);
    // The panel's command buttons (frmvexo_commandes.cpp), blocks and
    // modules (frmvexo_blocs.cpp), calculator (frmvexo_calcul.cpp), notes
    // (frmvexo_notes.cpp).
    void xcomm2_Click(int index);
    void deuxvues();
    void compilersection();
    void allersection();
    void renommervariable();
    void listervariables();
    void inserermodule();
    void insererbloc();
    void calculreinit();
    void Number1_Click(int index);
    void Operator_Click(int index);
    void calcul_Click(int index);
    void listernotes();
    void affichernote();
    void listermemos();
    void notes_Click(int index);
    int16_t memooccupe = 0;
    // Bank and tool menus (frmvexo_menus.cpp), program manager
    // (frmvexo_gestion.cpp), icon gallery (frmvexo_icones.cpp).
    void MMenub7_Click(int bouton, int entree);
    void ouvrirgestprogs();
    void afficherbanque();
    void remplirmenuoutils();
    void remplirmenubanque();
    void cont_Click(int index);
    void xLabel3_Click(int index);
    std::string squelettebanque(); // the new program of the current bank
    void nouveaudossier();
    void supprimerdossierbanque();
    void nouveauprogramme();
    void supprimerprogramme();
    void renommerdossier();
    void renommerprogramme();
    std::string nouveaunom(const std::string& nom);
    void Toolbar4_Click(int entree);
    void Toolbar6_Click(int entree); // the archive manager or the text-table editor
    void imagepagemot();             // xLabel3 6: a picture into the keyword page
    void stockerpagemot();           // xLabel3 7: the keyword page stored
    void ouvrirpage(int numero);     // a backup or archive page as the tool window
    int16_t chbur = -1;              // what the desk-set backup page is told
    controls::ListeImages ImageL;    // the pictures of the icon gallery's folder set
    void affichericones(int jeu);
    // The launcher bar (frmvexo_lanceur.cpp).
    void Image2_Click(int index);
    void debutdemarrage();
    void findemarrage();
    void ouvriroutil(int icone);
    void ouvrirbanqueoutil(const std::string& banque);
    void quittergestionnaire();
    void editeurvide(); // the editor without a program: its script controls hidden
    // The editor's popup menu (frmvexo_menuedition.cpp).
    void Text1_MouseDown(int bouton);
    void Text15_MouseDown(int index, int bouton);
    void contexte_Click(int index);
    void conte_Click(int index);
    void context_Click(int index);
    void contex_Click(int index);
    void cot_Click(int index);
    struct MenuEdition;
    MenuEdition& menuedition();

    // ---- The explorer bars docmodele(0..8) (frmvexo_explorateur_barres.cpp).
    // Bar k's root folder (bar 0: mode n; bar 1: element type n), ending in "\".
    std::string racinebarre(int k, int n = 0);
    // The accepted sub-folders of a folder: neither hidden nor read-only.
    static std::vector<std::string> sousdossiers(const std::string& racine);
    // Bar k filled from its root: one bar per sub-folder, one item per
    // matching file; its record names its first bar (bar 7: nothing).
    void remplirbarre(int k, int n = 0);
    // Bar k emptied with its record (bars 5, 7, 8 also titrebarremodules).
    void viderbarre(int k);
    // The selected bar of bar k removed with its items; the record stays.
    void effacerbarre(int k);
    void remplirbarreinterfaces(int mode);
    void remplirbarredocs();
    void remplirbarremodules();
    void remplirbarreclasses();
    void remplirbarrevideos(); // empties bar 4 and its record first
    void viderbarrevideos();
    void remplirbarreprojets();
    void viderbarreprojets();
    void viderbarreclasses();
    void remplirbarrebanque();
    void effacerbarremodeles();
    void effacerbarreinterfaces();
    std::string titrebarremodules; // the caption of bar 7's selected bar
    std::string dossiervideo;      // the video bar's folder, without a final "\"
    // What opening a bar and clicking an item do (frmvexo_explorateur_actions.cpp).
    media::LecteurMedia& Video1() { return controle<media::LecteurMedia>("Video1"); }
    void brancherexplorateur();
    void docmodele_BarSelected(int k, controls::cToolBoxBar& barre);
    void docmodele_ItemClick(int k, const controls::cToolItem& article);
    // The click recorded in bar k's record; false for an item at position 0.
    bool noterarticle(int k, const controls::cToolItem& article);
    void articlesources(const std::string& relatif); // bar 0
    void ouvrirpagedoc(const std::string& chemin);   // bar 2
    void afficherclasse();                           // bar 6
    void affichermodule();                           // bar 7

    // ---- The memo panel (frmvexo_memo.cpp): Bnote(2..8), the note list of
    // the chosen category, reading aloud.
    void branchermemo();
    void listercategoriesmemo() { listerdossiersnotes(); } // the book's categories again
    void Bnote_Click(int index);
    void menucategoriesmemo();
    void listernotesmemo();
    void verrouillermemo(bool v); // the category and note lists' clicks held off
    // A typed name that can be a file's (see frmvexo_memo.cpp).
    std::optional<std::string> nommemo(int legende, const std::string& depart);
    void lireahautevoix(bool documentation);
    // Speaks a text without waiting (tests put their own in).
    std::function<void(const std::string&)> direparole;

    // ---- The documentation pane's page commands and folders
    // (frmvexo_pagesdoc.cpp); Toolbar3's buttons from 9 on.
    void Toolbar3_Page(int bouton);
    void dossiersdocumentation(); // btoolbar7(16)
    void refairebarredocs(const std::string& nom, bool supprime);
    void vuepage();
    bool stockerdoc3(const std::string& chemin);

    // ---- The document panes (frmvexo_documents.cpp): 1 Textdoc1, 2 Doc3,
    // 3 RFText1. The pressed state of each pane's buttons 1..7, as the
    // mirror of its selection leaves it.
    ocx::RichTextBox& voletdoc(int volet);
    void refleterdoc(int volet); // Textdoc1_Click, Doc3_Click, RFText1_Click
    void formaterdoc(int volet, int bouton);
    void Toolbar1_Bouton(int bouton);
    void nuancier_Click(int index); // Picture18(0..2)
    std::array<std::array<bool, 8>, 4> boutonsdocs{};
    std::string ddncourant; // the help document's folder: the program's "-ddn"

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

    // A tool window as the protocol knows it (desk/outils.h); a tool that
    // installs itself gives its own part, the main window keeps its close
    // callback and order.
    using Outil = Module1::Outil;
    void installeroutil(int numero, Outil outil);
    // The user closed tool `numero` by its own close, its window unloaded:
    // the end of the protocol's close runs for it (signalerfermeture).
    void outilferme(int numero);
    // Opens the documentation viewer over the main window on a set of the
    // documentation; none until the viewer is installed. The launcher's
    // "Aide" opens it on the Vexo manual, the side bar's (a newcomer's way
    // in, from the desk) on the getting-started set.
    std::function<void(const std::string& ensemble)> documentation;
    void ouvrirdocumentation(const std::string& ensemble = "Tarvo");
    // Shows the site browser on the desk's start page as tool window 20 once
    // the side bar set its number and lock; none until the browser is
    // installed (the desktop's own browser then opens the page).
    std::function<void(const std::string& page)> sitebureau;
    // How long the protocol waits for a tool to report (milliseconds).
    int delaioutil = 5000;
    // What the text-table editor tells its callback (its `resultat`, read
    // once it has unloaded; installed with the page, 0 until then), and what
    // the interface-backup page tells its own (FrmConf11.typ).
    std::function<int16_t()> resultatconf2 = [] { return int16_t(0); };
    int16_t typconf11 = 0;

    // ---- The panel command buttons btoolbar7 (frmvexo_boutons7.cpp): the
    // interface-script panel on docmodele(0) in one of three modes, the
    // desk options' save (10), the module bar docmodele(7) (11 to 13).
    static constexpr int modemodule = 0, modedeclaration = 1, modeweb = 2;
    SelectionBarre& selinterfaces = selbarres[0]; // docmodele(0): theme bar and entry
    SelectionBarre& selmodules = selbarres[7];    // docmodele(7): module folder and module
    void btoolbar7_Click(int index);
    void entreebouton7();
    int modepanneau(); // by the panels in view
    std::string dossiercollection(int mode);
    std::string cheminentree(int mode); // the selected entry's file
    FicheModule fichedeclaration(const std::string& script);
    bool controledeclaration();
    void razdeclaration();
    void chargerentree(int mode, const std::string& chemin); // an entry file into the panel
    void importerediteur();
    void exporterediteur();
    void nouveautheme(int mode);
    void supprimertheme(int mode);
    void stockerentree(int mode);
    void renommerentree(int mode);
    void supprimerentree(int mode);
    std::string titrebarremodule();
    std::optional<std::string> liremodule();
    void voirmodule();
    void creermodule();
    void inserermoduleediteur();
    void brancherboutons7();

    // ---- The document panes' tool bars (frmvexo_barresdocuments.cpp):
    // Toolbar1 the program help, Toolbar2 the keyword page, Toolbar3 the
    // documentation page; their pictures from ImageList1.
    ocx::Toolbar& Toolbar1() { return controle<ocx::Toolbar>("Toolbar1"); }
    ocx::Toolbar& Toolbar2() { return controle<ocx::Toolbar>("Toolbar2"); }
    ocx::Toolbar& Toolbar3() { return controle<ocx::Toolbar>("Toolbar3"); }
    void preparerbarresdocuments();
    ocx::Toolbar& barredoc(int volet); // a pane's tool bar: 1 Toolbar1, 2 Toolbar3, 3 Toolbar2
    void montrerboutonsdoc(int volet); // its buttons 1..7 pressed as boutonsdocs says
    std::shared_ptr<const ocx::SourceImages> imagesbarres;
    bool retirermotdepasse(); // the old password asked before an empty save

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
    void legendesmenulateral();
    void remplirvueicones();
    void imagebureaudefaut();
    void razinterpreteurattendu();
    void contournotes();
    // Fillers of the load's lists.
    void listerdossiersnotes();
    void listerdocs();
    // The variables panel's own steps.
    bool remplissagevariables = false; // the panel is being filled: its boxes remove nothing
    void branchervariables();
    void entreebouton17();
    void libereremplacement(int i);
    void activeremplacement(int i, bool actif);
    std::string declarationpanneau(int n, int l);
    void tailletextenote();
    void fondgestionnaire();
    void enteteegestionnaire();
    // The keyword help panel's steps.
    bool categorieutil(int index) const;
    void viderlignes(bool listes);
    void compacterfichemot(int largeur);
    std::string cheminpagemotcle(const std::string& categorie, const std::string& entree) const;
    void Combo7_Module(const std::string& categorie, const std::string& entree);
    void donnerpastille(int r);
    void lignesorte(int r, char sorte);
    void deplierfichemot(int dernier);
    void lignesinstrutil();
    void pagelettrereference(const std::string& lettre);
    void mirroirfichemot(bool motcleaussi);
    bool instructionutil(const std::string& motcle) const;
    void remplirchamp(int k, const std::string& valeur);
    void recompiler(int caret);
    void appliquermodule();
    // The program view strip's views (frmvexo_vues.cpp).
    std::string dossierduprogramme() const;
    bool fichierprogrammeexiste() const;
    void montrervue(forms::PictureBox& vue);
    void vueressources();
    void vueaide();
    void vueimage();
    void vueinterface();
    // The main tab bar's tabs.
    bool quitterexecution(int onglet);
    void ongletediteur();
    void ongletsources();
    void ongletdocumentation();
    void ongletfonctions();
    bool versreference();
    void ongletextension();
    void ongletutilitaires();
    void ongletmanager();
    // The protocol.
    bool fermeroutil(int numero); // false: the tool stayed open
    void finiroutil(int numero);
    static std::array<Outil, nombreoutils + 1> rappelsoutils(FrmVexo& f);
    void apresoutil(int vignette);
    void bibliothequesapresoutil();
    // The program editor's wiring (frmvexo_editeur.cpp).
    void brancherediteur();
    void preparerediteur();                  // at the load: menus, lists, the engine's hosts
    void dispositionbanque(bool deuxlistes); // the program manager's two layouts
    void rafraichirmenubanque();
    void razpanneau();
    bool nomrefuse(const std::string& nom); // refused with its message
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
    std::array<Outil, nombreoutils + 1> outils_ = rappelsoutils(*this);
    class SuiviEtat;
    std::unique_ptr<QObject> suivi_;
    friend void etatachange(bool maintenant);
    // While the window waits greyed for a program's run-time window, a
    // click on it brings that window back (frmvexo_retourexecution.cpp).
    std::unique_ptr<QObject> retourexecution_;
    void suivreexecution();
    std::unique_ptr<MenuEdition> menuedition_;
    std::unique_ptr<Vexo::EditeurTexte> texteediteur_;
    bool questionfin_ = false; // the session's end is being asked about
};

// A name that another script's instruction (columns 2..64 but `colonne`)
// or a keyword already holds; `nom` trimmed and in upper case.
bool nominstructionpris(const std::string& nom, int colonne);

// The last step of start-up: the main window loads (behind the splash),
// the start chooser shows, then the main window; false when the user quit
// in the chooser. The second form acts on the given main window (the way
// back from the desk to the chooser).
bool affichebureau();
bool affichebureau(FrmVexo& f);
// Lets the start windows reach the desk (HoteBureau).
void installerhotebureau();

// A panel's rounded outline: the rectangle from (gauche, haut) to (droite,
// bas), corner ellipse `coin` by `coin` pixels, in a one-pixel pen of that
// colour, not filled; drawn into the panel when it is first shown or read.
void contourarrondi(forms::PictureBox& p, int gauche, int haut, int droite, int bas, int coin,
                    gdi::Couleur couleur);

} // namespace Module1
