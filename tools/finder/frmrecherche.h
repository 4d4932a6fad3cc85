// FrmRecherche: the file finder, tool window 18 of the main window. Two
// folder trees (where to search, and the target), a name fragment and an
// extension filter, the result list of found files with a tick box on each
// entry, the commands of the button row (collect, tick all, delete, rename,
// copy, make and delete folders, copy a whole folder), the batch rename
// panel and the previews of a found file.
//
// It obeys the one-tool-window protocol: the launcher sets tfa and tfa1
// and shows it modeless over the main window; `decharger` closes it,
// stopping a running search at its next check.
#pragma once

#include "controls/dirbox.h"
#include "controls/flatbtn.h"
#include "platform/forms/application.h"
#include "platform/forms/checkbox.h"
#include "platform/forms/combobox.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/line.h"
#include "platform/forms/listbox.h"
#include "platform/forms/menu.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/shape.h"
#include "platform/forms/textbox.h"
#include "platform/forms/timer.h"
#include "platform/media/gif89.h"
#include "platform/media/lecteurmedia.h"
#include "platform/ocx/richtextbox.h"
#include "platform/ocx/toolbar.h"
#include "tools/fenetreoutil.h"
#include "tools/finder/copie.h"
#include "tools/finder/disposition.h"
#include "tools/finder/recherche.h"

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

namespace Vexo
{
class ListeRecherche;
}

namespace Module1
{

class FrmRecherche : public FenetreOutil
{
public:
    FrmRecherche();
    ~FrmRecherche() override;

    // Set by whoever opens the window, before it loads.
    int16_t tfa = 0;
    int16_t tfa1 = 0;

    // Closes the window for the one-tool-window protocol; `fermer` is its
    // own close (the "X" button and the menu's entry).
    void decharger();
    void fermer();

    // The found files, full paths in list order: entry i of List1 is
    // tabfichiers[i].
    std::vector<std::string> tabfichiers;
    int32_t nbfichiers() const { return int32_t(tabfichiers.size()); }
    int16_t etatselection = 0;
    int16_t arretrecherche = 0;
    std::string cheminactif;
    // 1 while a walk runs.
    bool rechercheencours() const { return recherche_ != nullptr; }

    // What the user answers (tests put their own in): the choice box in
    // layout 0 with the two captions (7: the first button), the prompt
    // (true when a text was validated, then in reponsedemande), a message
    // of the text table, a message of our own, and what to do with a copy
    // whose destination exists (the question names the file and folder).
    struct Dialogues {
        std::function<int16_t(const std::string& premier, const std::string& second)> choix;
        std::function<ReponseConflit(const std::string& question)> conflit;
        std::function<bool(const std::string& legende, const std::string& depart)> demande;
        std::function<void(int n)> texte;
        std::function<void(const std::string&)> message;
    };
    Dialogues dialogues;
    // How the walk lets the event loop run between folders (tests put
    // their own in): only when input waits.
    std::function<void()> cederrecherche = [] { forms::cederSiSaisie(); };

    // The commands of the button array (17: close the previews only).
    void Label1_Click(int index);
    void listerextensions();
    // The preview of the current entry, and the media timer's tick.
    void List1_DblClick();
    void Timer1_Timer();
    // Fits a picture file into the picture panel; "" hides the panel.
    void afficherimage(const std::string& chemin);

    // Controls, containers before what they hold.
    forms::Shape Shape4_3{*this, "Shape4", 3};
    ocx::Toolbar MMenub4{*this, "MMenub4"};
    forms::Shape Shape4_2{*this, "Shape4", 2};
    forms::TextBox Text1{*this, "Text1"};
    forms::ComboBox Combo1{*this, "Combo1"};
    forms::TextBox Text6{*this, "Text6"};
    forms::TextBox Text7{*this, "Text7"};
    controls::Dirbox Dirbox1{*this, "Dirbox1"};
    forms::Line Line7{*this, "Line7"};
    forms::PictureBox Picture3{*this, "Picture3"};
    forms::ListBox List1{Picture3, "List1"};
    forms::Line Line2{*this, "Line2"};
    controls::Dirbox Dirbox2{*this, "Dirbox2"};
    forms::PictureBox Picture1{*this, "Picture1"};
    forms::ControlArray<forms::CheckBox> Check1{Picture1, "Check1", 6};
    forms::TextBox Text2{Picture1, "Text2"};
    forms::TextBox Text3{Picture1, "Text3"};
    forms::TextBox Text4{Picture1, "Text4"};
    forms::TextBox Text5{Picture1, "Text5"};
    forms::TextBox Text8{Picture1, "Text8"};
    forms::Line Line4{Picture1, "Line4"};
    forms::Line Line9{Picture1, "Line9"};
    forms::Line Line10{Picture1, "Line10"};
    forms::PictureBox Picture2{*this, "Picture2"};
    forms::Label Label23{Picture2, "Label23"};
    forms::Label Label24{Picture2, "Label24"};
    forms::PictureBox Picture25{*this, "Picture25"};
    media::LecteurMedia Video1{Picture25, "Video1"};
    forms::PictureBox Picscrollbox{*this, "Picscrollbox"};
    forms::Image Image1{Picscrollbox, "Image1"};
    forms::PictureBox Picture4{*this, "Picture4"};
    ocx::RichTextBox Textdoc{Picture4, "Textdoc"};
    media::Gif89 Animat1{*this, "Animat1"};
    forms::Timer Timer1{*this, "Timer1"};
    forms::ControlArray<controls::FlatBtn> Label1;
    // The result list's popup menu: 0 rename, 1 delete, 2 copy, 3 tick all.
    forms::Menu MnuEdit{*this, "MnuEdit"};
    forms::ControlArray<forms::Menu> menu{MnuEdit, "menu", 4};
    void menu_Click(int index);

    // The file menu and the banks.
    std::string banqueoutil = "vexo2\\Bank-I";
    void listerbanque();
    void listerbanquej();
    void MMenub4_ButtonMenuClick(int bouton, int entree);
    void execbanque(int mode, const std::string& nom);

protected:
    void concevoir() override;

private:
    void placercontroles();
    void legendes();
    void configurerarbres();
    void placerfenetre();
    void disposer();
    void chargementtermine();
    void dechargement();
    void quitter();
    void ecrireetat(QJsonObject& bloc);
    void installertransmission(bool oui);

    // Tree events.
    // A node of `arbre` chosen: the panels closed; a folder made the active
    // one, its path shown in `chemin` (true), otherwise `chemin` emptied.
    bool dossierchoisi(controls::Dirbox& arbre, forms::TextBox& chemin);
    void doubleclic2();
    void listerdossier(const std::string& dossier);
    void viderresultats();
    bool fermerapercus(int index);

    // Commands.
    void collecter();
    void copierfichiers();
    void supprimerrepertoire();
    void selection();
    void supprimerfichiers();
    void creerrepertoire();
    void editerfiltres();
    void renommer();
    bool renommerentree(int k);
    void renommerlot(bool copie);
    void copierrepertoire();
    BilanCopie copier(const std::vector<CopieFichier>& copies, bool nouveaunom);
    std::vector<int> coches();
    void occupe(bool oui);
    // Media.
    void arretermedia();
    void jouer(const std::string& chemin);
    void suivant();
    void pasaudio(int sens);
    void pasimage(int sens);
    int16_t drapeaumedia_ = 0, debutvideo_ = 0;
    void preparermenus();
    int16_t gardeexec_ = 0;

    Recherche* recherche_ = nullptr;
    std::unique_ptr<skin::clsRCMCombo> habillage_;
    std::unique_ptr<Vexo::ListeRecherche> transmission_;
};

} // namespace Module1
