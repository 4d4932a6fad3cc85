// FrmDhtml: the web editor, tool window 19 of the main window. The user
// picks a desk project, sees its themes and sites in Bur1 and a site's
// pages in Bur2, edits a page in place (DHTMLEdit1), switches to its tidied
// source (Text1) or its preview (Web1), formats it, keeps page models,
// undoes one step and saves it. Pages are HTML 4.01 Transitional in
// Windows-1252; nothing typed is dropped without asking.
//
// It obeys the one-tool-window protocol: the launcher sets osas1 and srf
// and shows it modeless over the main window; `decharger` closes it, or
// reports a refusal when the user keeps unsaved changes.
#pragma once

#include "controls/flatbtn.h"
#include "controls/listeimages.h"
#include "controls/toolboxbar.h"
#include "platform/forms/combobox.h"
#include "platform/forms/listbox.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/shape.h"
#include "platform/forms/textbox.h"
#include "platform/ocx/toolbar.h"
#include "platform/ocx/web/dhtmledit.h"
#include "platform/ocx/web/webbrowser.h"
#include "tools/fenetreoutil.h"
#include "tools/web/page/fragments.h"

#include <QJsonObject>

#include <array>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace skin
{
class clsRCMCombo;
}

namespace Vexo
{
class EditeurHtml;
}

namespace Module1
{

class ImagesDhtml;

class FrmDhtml : public FenetreOutil
{
public:
    FrmDhtml();
    ~FrmDhtml() override;

    // The chosen project's web root, the open page's folder ("\" after the
    // root when no page is open), the theme's and the site's folders and
    // names, the open page's file name (empty: none).
    std::string chemin2, chemin1, htxbur3, htxbur4, htxbur5, htxbur6, fichierpage;
    std::string name = "vexo2\\Bank-K";
    // 1 edit view, 2 source, 3 preview; 0 while the window loads.
    int16_t vuecourante = 0;
    // The last HTML known to be clean: the undo text.
    std::string htmlmemo;
    int16_t operationencours = 0;
    int16_t arbreoccupe = 0;
    bool documentpret = false;

    // Closes the window for the protocol; false when the user kept it open
    // to save unsaved changes (it then stays, tictac unchanged).
    bool decharger();
    // At the program's end: a page not stored asks first.
    bool garderavantdequitter() override { return abandonnerpage(); }

    // Page operations.
    void chargerhtml(const std::string& html);
    std::string lirehtml();
    void memoriserhtml();
    void attendreediteur();
    // Waits for the editing view as `attendreediteur` does; true when it has
    // drawn its page and may be edited.
    bool vueprete();
    void ouvrirpage();
    void fermerpage();
    void changervue(int code);
    void donnerfocus();
    int testerinsertion();
    // Whether the page in the editor differs from the one last loaded or
    // saved (both tidied).
    bool modifie();
    // Before the open page is replaced: asks to save its changes; false
    // when the user cancels (or the save failed). A script's requests ask
    // nothing (`sansquestion`).
    bool abandonnerpage();
    bool sansquestion = false;
    // Saves the open page (tidied, Windows-1252, CR LF); false on failure.
    bool enregistrerpage();

    // What scripts reach (frmdhtml_transmit.cpp): the page becomes an HTML
    // text, a text pasted at the selection, the page's HTML tidied, and
    // function n (0 edit view, 1 source view, 2 the page closed, 3 the tree
    // rebuilt). The first three act once a theme and a site are chosen.
    void Importe(const std::string& tex1);
    void Hpastehtml(const std::string& tex1);
    std::string ExtraireHtml();
    void TRfonctions(int16_t n);

    // Writes the layers script at `chemin` (inside the web root only).
    void ecrirelayerjs(const std::string& chemin);

    // The tree.
    void listethemes();
    void videthemes();
    void videpages();
    void listepages();
    void listemodeles();
    void listetableaux();
    // The events of the lists and bars, as the user raises them.
    void choisirprojet(int k);
    void Bur1_BarSelected(const std::string& cle);
    void Bur1_ItemClick(const std::string& cle);
    void Bur2_ItemClick(const std::string& cle);
    void MMenub_ButtonMenuClick(int bouton, int entree);
    void commande(const std::string& cle);
    void Toolbar2_ButtonClick(int index);
    void Toolbar1_ButtonClick(int index);
    void Toolbar1_ButtonMenuClick(const std::string& cle);
    void TTCom2_Click();
    // The editing view's events and the font lists (frmdhtml_evenements.cpp).
    void DHTMLEdit1_DocumentComplete();
    void DHTMLEdit1_ShowContextMenu();
    void DHTMLEdit1_ContextMenuAction(int index);
    void FontCombo_Click();
    void FontSizeCombo_Click();
    // Shows the font name and size at the selection in the two lists.
    void afficherpolice();

    // The script library panel (frmdhtml_scripts.cpp): the entry last
    // chosen (its file's path in lower case, its caption), the panel's
    // list and buttons, and the text runner.
    std::string fichierbiblio, nomscriptbiblio;
    static std::string dossierbiblio();
    // The runners' work folder, gone after each run.
    static std::string dossiertravail();
    void chargebiblio();
    void razbiblio();
    void ouvrirbiblio();
    void Bur4_ItemClick(const std::string& cle, const std::string& legende);
    void Bur4_ItemDblClick(const std::string& cle, const std::string& legende);
    void Xcomm1_Click(int index);
    // Runs a script text: the library file's (`bibliotheque`), or the
    // previewed page's block.
    void execscript(const std::string& nom, bool bibliotheque);
    // Hides the side panels, as every menu command and format button does.
    void masquerpanneaux();

    // The publication panel (frmdhtml_programmes.cpp): desk programs packed
    // beside the page, the page's mark, the preview's program menu and its
    // runs. `programmesmenu[i]` is the program of entry i (1..50), "" for
    // none; `scriptmenu` 1 when entry 1 is the page's script.
    std::array<std::string, 51> programmesmenu;
    int16_t scriptmenu = 0;
    std::string derniereadresse;
    int16_t lancementencours = 0;
    void ouvrirprogrammes();
    void listedossiersprojet();
    void List2_Click();
    void listeprogrammessite();
    // Mode 0: List1 from the editor's page; else the preview's menu from
    // the previewed page.
    void lireprogrammespage(int mode);
    void Web1_NavigateComplete(const std::string& adresse);
    void MMenub1_ButtonMenuClick(int entree);
    void execpaquet(int n);
    // The archives panel (frmdhtml_archives.cpp): copies of sites in the
    // web root's "archive" folder.
    std::string dossierarchives() const;
    void listearchives();
    void ouvrirarchives();

    // The tool banks (frmdhtml_banques.cpp): bank K under `name`, bank L.
    std::string banqueK() const;
    static std::string banqueL();
    void listeprogmenu();
    void listebanque();
    // Entry 12..41 of the first menu.
    void choisirprogmenu(int entree);
    void execprogmenu(const std::string& fichier);
    // Mode 1: bank L.
    void execbanque(int mode, const std::string& fichier);
    // The desk folder of Combo1's entry ("" when none).
    std::string dossierprojet();

    // What the user answers (tests put their own in): the choice box in
    // layout 0 (7: the first button), in layout 2 (6, 7, 8 for its three
    // buttons), the prompt (the text, or nothing when not validated) and
    // the messages.
    struct Dialogues {
        std::function<int16_t(const std::string& premier, const std::string& second)> choix;
        std::function<int16_t(const std::string& question, const std::string& b1, const std::string& b2,
                              const std::string& b3)>
            choix3;
        std::function<std::optional<std::string>(const std::string& legende, const std::string& depart)>
            demande;
        std::function<void(int n)> texte;
        std::function<void(const std::string&)> message;
    };
    Dialogues dialogues;

    // The insertion dialogs, each giving what its confirmation hands over
    // (nothing when left); tests put their own in. `dossier` is the page's
    // folder, `site` and `entree` the site's folder and its bar entry.
    struct Insertions {
        std::function<std::optional<pageweb::Image>(const std::string& dossier)> image;
        std::function<std::optional<pageweb::Lien>(const std::string& site, const std::string& entree)> lien;
        std::function<std::optional<pageweb::Rollover>(const std::string& site, const std::string& entree,
                                                       const std::string& dossier)>
            rollover;
        // True when the designer wrote "tableau.tab" into the folder.
        std::function<bool(const std::string& dossier)> tableau;
        std::function<std::optional<pageweb::Calque>(const std::string& dossier)> calque;
        std::function<std::optional<pageweb::Cadre>(const std::string& site, const std::string& entree)>
            cadre;
        std::function<std::optional<pageweb::Proprietes>(const pageweb::Proprietes&)> proprietes;
        std::function<std::optional<pageweb::Corps>(const pageweb::Corps&, const std::string& dossier)> corps;
        // A ready fragment (empty: nothing).
        std::function<std::string(const std::string& dossier)> video;
        std::function<std::string()> livre;
    };
    Insertions insertions;

    // The neighbouring tools of the menu, each shown modal over the editor
    // and returning once closed; empty until the program links them.
    struct Voisins {
        std::function<void(forms::Form& proprietaire)> editeurimage; // on a new blank picture
        std::function<void(forms::Form& proprietaire)> editeurlivres;
        std::function<void(forms::Form& proprietaire)> pageweb; // the web roots' backup page
        std::function<void(forms::Form& proprietaire)> documentation;
    };
    Voisins voisins;
    // Puts the editor's own dialogs in `insertions`.
    void installerinsertions();
    // The insertion keys of the menu; false for any other key.
    bool insertion(const std::string& cle);

    // Controls, containers before what they hold.
    forms::Shape Shape4_0{*this, "Shape4", 0};
    forms::Shape Shape4_4{*this, "Shape4", 4};
    forms::Shape Shape4_2{*this, "Shape4", 2};
    forms::Shape Shape4_3{*this, "Shape4", 3};
    forms::PictureBox Picture2{*this, "Picture2"};
    ocx::DhtmlEdit DHTMLEdit1{Picture2, "DHTMLEdit1"};
    forms::TextBox Text1{*this, "Text1"};
    forms::PictureBox Picture3{*this, "Picture3"};
    ocx::WebBrowser Web1{Picture3, "Web1"};
    ocx::Toolbar MMenub1{Picture3, "MMenub1"};
    ocx::Toolbar MMenub{*this, "MMenub"};
    controls::FlatBtn TTCom2{*this, "TTCom2"};
    forms::ComboBox Combo2{*this, "Combo2"};
    controls::ToolBoxBarCtl Bur1{*this, "Bur1"};
    controls::ToolBoxBarCtl Bur2{*this, "Bur2"};
    ocx::Toolbar Toolbar2{*this, "Toolbar2"};
    forms::ComboBox FontCombo{*this, "FontCombo"};
    forms::ComboBox FontSizeCombo{*this, "FontSizeCombo"};
    ocx::Toolbar Toolbar1{*this, "Toolbar1"};
    forms::ComboBox Combo3{*this, "Combo3"};
    forms::ComboBox Combo4{*this, "Combo4"};
    forms::PictureBox Picture10{*this, "Picture10"};
    forms::ListBox List5{Picture10, "List5"};
    controls::FlatBtn Xcomm1_0{Picture10, "Xcomm1", 0};
    controls::FlatBtn Xcomm1_1{Picture10, "Xcomm1", 1};
    controls::FlatBtn Xcomm1_2{Picture10, "Xcomm1", 2};
    controls::FlatBtn Xcomm1_3{Picture10, "Xcomm1", 3};
    forms::PictureBox Picture4{*this, "Picture4"};
    forms::ComboBox Combo1{Picture4, "Combo1"};
    forms::ListBox List2{Picture4, "List2"};
    forms::ListBox List4{Picture4, "List4"};
    forms::ListBox List3{Picture4, "List3"};
    forms::ListBox List1{Picture4, "List1"};
    controls::FlatBtn Xcomm1_9{Picture4, "Xcomm1", 9};
    controls::FlatBtn Xcomm1_5{Picture4, "Xcomm1", 5};
    controls::FlatBtn Xcomm1_4{Picture4, "Xcomm1", 4};
    controls::FlatBtn Xcomm1_6{Picture4, "Xcomm1", 6};
    controls::FlatBtn Xcomm1_7{Picture4, "Xcomm1", 7};
    controls::FlatBtn Xcomm1_8{Picture4, "Xcomm1", 8};
    forms::PictureBox Picture8{*this, "Picture8"};
    forms::Shape Shape4_5{Picture8, "Shape4", 5};
    controls::ToolBoxBarCtl Bur4{Picture8, "Bur4"};
    controls::FlatBtn Xcomm1_11{Picture8, "Xcomm1", 11};
    controls::FlatBtn Xcomm1_12{Picture8, "Xcomm1", 12};
    controls::FlatBtn Xcomm1_13{Picture8, "Xcomm1", 13};

protected:
    void concevoir() override;

private:
    // Load and layout (frmdhtml.cpp).
    forms::Control* controlenomme(std::string_view nom, int index) const;
    void placercontroles();
    void creerbarres();
    void placerfenetre();
    void disposer();
    void listepolices();
    void relierpolices();
    void chargementtermine();
    void dechargement();
    void fermer();
    // Page helpers (frmdhtml_page.cpp).
    std::string chemincourant() const;
    std::string cheminbase() const;
    void memoriserreference();
    // A long page put into the editing view without waiting for it.
    void chargerenfond(const std::string& html);
    // The page as the user sees it: while the editing view draws a long
    // page, the text it was given; else the view's HTML.
    std::string pageaffichee();
    // The page as it is saved and compared: tidied, its empty blocks gone,
    // trimmed.
    std::string pagerangee(const std::string& html) const;
    bool ecrirepage(const std::string& chemin, const std::string& texte);
    void selectionner(int vue);
    void previsualiser();
    // Commands (frmdhtml_commandes.cpp).
    // True when the editing view shows a page; otherwise the view is
    // switched to editing (or "no page open" is told) and the focus given
    // back.
    bool pageenedition();
    bool confirmer(const std::string& legende);
    std::optional<std::string> nomsaisi(int legende, const std::string& depart);
    bool ecrirefichiersite(const std::string& dossier);
    bool supprimer(const std::string& chemin);
    // " (définitif)" for what the trash cannot take, for the confirmation.
    static std::string suffixecorbeille(const std::string& chemin);
    void crtheme();
    void suptheme();
    // Renames `chemin` (shown as `nomaffiche`) to a typed name inside
    // `parent`; a name already taken is refused.
    // A new folder inside `parent` under a name typed at text `legende`,
    // with its site file; false when left, taken (which is told) or not
    // made.
    bool nouveaudossier(int legende, const std::string& parent);
    // The path of a new page `nom` in `dossier`; none when the name is
    // taken (which is told), outside the web root, or the open page's
    // changes are not let go.
    std::optional<std::string> pagelibre(const std::string& dossier, const std::string& nom);
    void renommerdans(const std::string& chemin, const std::string& nomaffiche, const std::string& parent);
    void renthm();
    void crsite();
    void supsite();
    void rensite();
    void crpage();
    void renpage();
    void suppage();
    void dupliquer();
    void pagesousnom(int titre, bool copie);
    // Insertions (frmdhtml_insertions.cpp).
    void collerfragment(const std::string& html);
    // A dialog of the menu shown modal beside the editor's marker, in the
    // state file while it shows (`bloc` adds its own fields).
    void montrerdialogue(forms::Form& dialogue, int32_t& ancredroite, int32_t& ancrehaut,
                         std::function<void(QJsonObject&)> bloc = {});
    void ajouterlienlayerjs();
    // Models (frmdhtml_barres.cpp).
    void chargermodele();
    void stockermodele();
    void supprimermodele();
    // The script panel's steps and the runs (frmdhtml_scripts.cpp).
    void insererscript();
    void retirerscript();
    void chargerbloc(const std::optional<std::string>& page);
    std::optional<std::string> scriptprevisualise();
    // The run, modal over the editor; `web` the page a program came from,
    // `projet` the project to run under ("" the current one).
    void executer(const std::string& web, const std::string& projet = {});
    void executerbanque(const std::string& banque, const std::string& fichier, const std::string& projet);
    void viderdossiertravail();
    void finexecution();
    // The publication panel's buttons (frmdhtml_programmes.cpp).
    void publierprogramme();
    void supprimerpublie();
    void ajouterpage();
    void retirerprogrammepage();
    void nettoyerpage();
    void fermerprogrammes();
    // The archives panel's buttons (frmdhtml_archives.cpp).
    bool copiersite(const std::string& source, const std::string& cible, const std::string& sauf);
    void creerarchive();
    void installerarchive();
    void supprimerarchive();
    // Writes a changed page text as the open page, then reloads it.
    void ecriremarque(const std::string& texte);
    // The open page reloaded, after the unsaved-changes question.
    void rechargerpage();
    // TRANSMIT's partner, installed from the load to the unload.
    bool sitechoisi() const;
    void installertransmission(bool oui);
    // The state block for tests (frmdhtml_etat.cpp).
    void ecrireetat(QJsonObject& bloc);

    // The preview's waits end by the editor's rule (after their delay, or
    // when the window closes) while it lasts, whatever rule a run set.
    class AttenteApercu
    {
    public:
        explicit AttenteApercu(FrmDhtml& f);
        ~AttenteApercu();
        AttenteApercu(const AttenteApercu&) = delete;
        AttenteApercu& operator=(const AttenteApercu&) = delete;

    private:
        std::function<bool()> garde_;
    };

    // The tidied page as last loaded or saved: what `modifie` compares to.
    std::string reference_;
    // The long page handed to the editing view while the view draws it
    // (empty otherwise): until then it is the page the user sees.
    std::string pagedonnee_;
    // Page items: key to the file they were listed from.
    std::map<std::string, std::string> fichierspages_;
    uint32_t dernierecouleur_ = 0;
    bool fermeture_ = false;
    // A font list's Click was raised by the choice being made.
    bool clicpolice_ = false;
    std::unique_ptr<ImagesDhtml> images_;
    controls::ListeImages imagesbarres_;
    std::unique_ptr<skin::clsRCMCombo> habillage_;
    std::unique_ptr<Vexo::EditeurHtml> transmission_;
};

} // namespace Module1
