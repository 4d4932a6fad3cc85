// FrmEpub: the book editor, tool window 3 of the main window and tool 5 of
// `outilactif`. It shows either the library (themes and their authors in
// `Docfav`, the chosen author's books in `Bbureau3`) or an open book or the
// notebook (categories and pages in `Docmenu`, the page in `Textdoc` with
// its formatting strip). Its menu `MMenub1` and its button row `xvoc`
// carry the commands.
//
// It obeys the one-tool-window protocol: the launcher sets srf and osas1
// and shows it modeless over the main window; `decharger` closes it.
#pragma once

#include "controls/coollistbox.h"
#include "controls/flatbtn.h"
#include "controls/toolboxbar.h"
#include "platform/forms/combobox.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/shape.h"
#include "platform/forms/textbox.h"
#include "platform/media/gif89.h"
#include "platform/ocx/richtextbox.h"
#include "platform/ocx/toolbar.h"
#include "tools/fenetreoutil.h"

#include <QJsonObject>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace skin
{
class clsRCMCombo;
}

namespace Vexo
{
class EditeurLivre;
}

namespace Module1
{

class FrmEpub : public FenetreOutil
{
public:
    FrmEpub();
    ~FrmEpub() override;

    // Closes the window for the one-tool-window protocol; false when the
    // user kept it open to keep unsaved changes (nothing changed then).
    bool decharger();
    // At the program's end: a page not stored asks first.
    bool garderavantdequitter() override { return confirmerperte(); }

    // Opens the image editor modally over the window: on the picture at
    // `chemin` (its folder and name apart), or on a new picture when
    // `chemin` is empty. Set by whoever installs the image editor; empty,
    // the commands that need it say the tool is not there.
    std::function<void(forms::Form& proprietaire, const std::string& chemin, const std::string& dossier,
                       const std::string& nom)>
        editeurimage;

    // The selection (the script engine reads the first ones).
    std::string defchemin1, dmt1, dmt3, clepage;
    int16_t dmta1 = 0, indexpage = 0, livrebiblio = 0, menuprogrammes = 0;
    std::string cletheme, cleauteur, nomauteur;
    int16_t indextheme = 0, indexauteur = 0;
    // Whether the page holds changes not stored yet.
    bool modifie() const { return modifie_; }

    // What the user answers (tests put their own in): the choice box in
    // layout 0 or 2 with its captions and question, the prompt (the reply
    // when validated; a pass word asks with `masque` "*", twice when
    // `confirmer`), a message of the text table and a message of our own.
    struct Dialogues {
        std::function<int16_t(int typ, const std::vector<std::string>& legendes, const std::string& question)>
            choix;
        std::function<std::optional<std::string>(const std::string& legende, const std::string& depart,
                                                 bool motdepasse, bool confirmer)>
            demande;
        std::function<void(int n)> texte;
        std::function<void(const std::string&)> message;
        // The file chooser from the data drive: the chosen folder and
        // name, none when given up.
        std::function<std::optional<std::pair<std::string, std::string>>(
            const std::string& motif, const std::string& motifs, const std::string& bouton)>
            fichier;
        // The picture chooser from `dossier` with the patterns `filtre`: the
        // chosen folder and name, none when given up.
        std::function<std::optional<std::pair<std::string, std::string>>(const std::string& dossier,
                                                                         const std::string& filtre)>
            image;
        // The colour chooser from `depart`: the adopted colour, none when
        // none was adopted.
        std::function<std::optional<int32_t>(int32_t depart)> couleur;
    };
    Dialogues dialogues;

    // The library and its bars.
    void listerthemes();
    void listerlivres();
    void supbarre1();
    void basculermenu(int vue);
    void afficherbibliotheque();
    void Docfav_BarSelected(controls::cToolBoxBar& barre);
    void Docfav_ItemClick(const controls::cToolItem& item);
    void Docmenu_BarSelected(controls::cToolBoxBar& barre);
    void Docmenu_ItemClick(const controls::cToolItem& item);
    // The page of an item key opened in Textdoc (asks first when changes
    // would be lost).
    void ouvrirpage(const std::string& chemin);

    // Formatting.
    void razpage();
    void afficheselection();
    void Toolbar11_ButtonClick(int index);
    // Whether button 1..7 of Toolbar11 shows pressed.
    bool presse(int index) const;
    // The colour swatch: the selection's colour through the colour chooser.
    void Picture6_Click();

    // Commands.
    void xvoc_Click(int index);
    void MMenub1_ButtonMenuClick(int bouton, int entree);
    // Runs the menu entry of that key, as a choice of the menu does.
    void commande(const std::string& cle);
    // The program banks.
    void listerbanqueb();
    void listerbanqueg();
    void lancerbanqueb(int entree);
    void execbanque(int banque, const std::string& fichier);
    int16_t lancementprog = 0;

    // Stores the page (the menu's "stocker", or the button when
    // `depuisbouton`); true when it was stored.
    bool stocker(bool depuisbouton);

    // Controls, containers before what they hold.
    forms::Shape Shape4_0{*this, "Shape4", 0};
    forms::Shape Shape4_1{*this, "Shape4", 1};
    forms::Shape Shape4_2{*this, "Shape4", 2};
    forms::Shape Shape4_3{*this, "Shape4", 3};
    ocx::RichTextBox Textdoc{*this, "Textdoc"};
    forms::PictureBox Picture1{*this, "Picture1"};
    forms::Shape Shape4_4{Picture1, "Shape4", 4};
    forms::Shape Shape4_5{Picture1, "Shape4", 5};
    ocx::Toolbar Toolbar11{Picture1, "Toolbar11"};
    forms::ComboBox Combo12{Picture1, "Combo12"};
    forms::ComboBox Combo13{Picture1, "Combo13"};
    forms::PictureBox Picture6{Picture1, "Picture6"};
    forms::TextBox Text11{Picture1, "Text11"};
    ocx::Toolbar MMenub1{*this, "MMenub1"};
    media::Gif89 Animat3{*this, "Animat3"};
    controls::ToolBoxBarCtl Docmenu{*this, "Docmenu"};
    forms::PictureBox Picture10{*this, "Picture10"};
    forms::Shape Shape4_6{Picture10, "Shape4", 6};
    controls::ToolBoxBarCtl Docfav{Picture10, "Docfav"};
    forms::PictureBox Picture4{*this, "Picture4"};
    forms::Shape Shape4_7{Picture4, "Shape4", 7};
    controls::CoolListBox Bbureau3{Picture4, "Bbureau3"};
    ocx::RichTextBox TextBox1{Picture4, "TextBox1"};
    ocx::RichTextBox Textdoc1{*this, "Textdoc1"};
    forms::ControlArray<controls::FlatBtn> xvoc;

protected:
    void concevoir() override;

private:
    // The load.
    void placercontroles();
    void preparermenus();
    void remplirpolices();
    void placerfenetre();
    void disposercontroles();
    void chargementtermine();
    void dechargement();
    void ecrireetat(QJsonObject& bloc);

    // Views and library commands.
    void vuelivre();
    void ouvrirlivre();
    void ouvrirbloc();
    void retourbibliotheque();
    void creertheme();
    void creerauteur();
    void creerlivre();
    void creercategorie();
    void supprimertheme();
    void supprimerauteur();
    void supprimerlivre();
    void supprimercategorie();
    bool creer(const std::string& parent, const std::string& nom);
    bool confirmersuppression(const std::string& nom, const std::string& chemin);
    bool supprimerarbre(const std::string& chemin);
    // The author's folder or the page's file `chemin` (`dossier`: a folder)
    // deleted once the user confirmed, named `nom`, and its item (`article`
    // of bar `barre`, from 1) taken off `liste`: false when nothing went.
    // A name asked (text 23), made a folder in `dossier` and a bar at the
    // end of `liste`: false when nothing was made.
    // No theme chosen any more (nor author, the books' list emptied); no
    // category chosen any more (nor page).
    void oubliertheme();
    void oubliercategorie();
    bool creerbarre(controls::ToolBoxBarCtl& liste, const std::string& dossier);
    // The theme's or category's folder (named from its key `cle`, in
    // `parent`) deleted once the user confirmed, and its bar `barre` (from
    // 1; 0: none chosen) taken off `liste`: false when nothing went.
    bool supprimerbarre(controls::ToolBoxBarCtl& liste, int barre, const std::string& parent,
                        const std::string& cle);
    bool supprimerarticle(controls::ToolBoxBarCtl& liste, int barre, int article, const std::string& nom,
                          const std::string& chemin, bool dossier);
    std::string livrechoisi();

    // Page commands.
    bool confirmerperte();
    void pageblanche();
    void supprimerpage();
    void renommerpage();
    void imprimer();
    void importer();
    void exporter();
    void chercher();
    void chapitre();
    void menulivre();
    // The ePub converter over the editor: the selected category written
    // out, or an .epub file read in as a new book of the selected author.
    void exporterepub();
    // The chosen book in the reader, full screen.
    void lirelivre();
    void importerepub();
    void couverture();
    void lirehautvoix();
    void editeurgraphique();
    void insererimage();
    void documentation();
    bool ecrirepage(const std::string& chemin, bool protegee);
    void ajouteritem(const std::string& page);
    // The order of the open book's pages, bar by bar, kept in each
    // category's order file; a failure is said.
    void garderordrepages();
    std::optional<std::string> motdepasse(bool confirmer);
    void presser(int index, bool oui);

    void installertransmission(bool oui);

    std::unique_ptr<skin::clsRCMCombo> habillage_;
    std::unique_ptr<Vexo::EditeurLivre> transmission_;
    std::string motdepasse_;
    bool modifie_ = false;
    bool chargement_ = false; // Textdoc changed by code, not by the user
    bool presses_[8] = {};
};

} // namespace Module1
