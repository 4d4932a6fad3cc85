// FrmAudio: the MP3 player, tool window 21 of the main window. On the left
// the library of the current MP3 folder (a tab per initial, "#" and a
// random pick "?"), the name list and the playing track; on the right the
// play lists by group, the open list and its total time.
//
// Opened from the launcher it stands modeless beside the side bar and the
// main window's protocol closes it through `decharger`; opened from the
// side bar it covers the screen, modal, in its dark look.
#pragma once

#include "controls/flatbtn.h"
#include "controls/klbtab.h"
#include "controls/toolboxbar.h"
#include "platform/forms/combobox.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/label.h"
#include "platform/forms/line.h"
#include "platform/forms/listbox.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/progressbar.h"
#include "platform/forms/shape.h"
#include "platform/forms/textbox.h"
#include "platform/forms/timer.h"
#include "platform/media/gif89.h"
#include "platform/media/lecteurmedia.h"
#include "platform/ocx/flexgrid.h"
#include "platform/ocx/toolbar.h"
#include "tools/audio/listelecture.h"
#include "tools/fenetreoutil.h"
#include "tools/video/lecteurcommun.h"

#include <QJsonObject>

#include <array>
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
class BibliothequeMp3;
}

namespace Module1
{

extern std::string dossiermp3; // the current MP3 folder, "" when none

class FrmAudio : public FenetreOutil
{
public:
    FrmAudio();
    ~FrmAudio() override;

    // Closes the window for the one-tool-window protocol.
    void decharger();

    // The folder table behind Combo21 and the open play list.
    std::vector<std::string> adressesmp3;
    std::string nomgroupe, nomliste, cleliste;
    int16_t sourcelecture = 0;
    int16_t chargementfini = 0;

    // What the user answers (tests put their own in): the choice box of the
    // folders (6 add, 7 delete, other: nothing), a confirmation in layout 0
    // (true for the first button), the folder chooser ("" when cancelled),
    // the prompt ("" when cancelled), the renaming prompt with its starting
    // text ("" when cancelled) and a message of our own.
    struct Dialogues {
        std::function<int16_t()> choixdossier;
        std::function<bool(const std::string& action)> confirmer;
        std::function<std::string()> dossier;
        std::function<std::string(const std::string& legende)> demande;
        std::function<std::string(const std::string& depart)> renommer;
        std::function<void(const std::string&)> message;
    };
    Dialogues dialogues;

    // The commands.
    void Scom_Click(int index);
    // The library listed: its tab (mode 0, no search text), every file
    // holding a search text (mode 0), or the files of a name (mode 1).
    void listermp3(int mode = 0, const std::string& recherche = {});
    // The search box's text search (Enter or "Rechercher"), the name
    // list's name search, and the library's file commands.
    void rechercher();
    void recherchernom();
    void supprimerfichier();
    void renommerfichier();
    void chargeradresses();
    bool ecrireadresses();
    void Combo21_Click();
    void gererdossiers();
    void demarrerligne(ocx::FlexGrid& grille);
    void arreterlecture();
    void Timer1_Timer();
    void listergroupes();
    void razlecture();
    void chargerliste();
    void enregistrerliste(int16_t mode);
    // The file of the open list ("" when none is open).
    std::string fichierliste() const;
    // The position of the track playing, "mm:ss" ("" when none plays).
    std::string positionpiste();
    int32_t totalsecondes() const { return total_; }

    // The program banks M and N of the menu bar: their folders below
    // "<data>\vexo\", and 1 while one of bank M's programs is prepared or
    // runs.
    std::string dossierbanque;
    static inline const std::string banquen = "vexo2\\Bank-N";
    int16_t execoccupee = 0;
    void MMenub4_ButtonMenuClick(int bouton, int entree);
    // Runs a program of bank M (0) or bank N (1) in the run-time window.
    void execbanque(int banque, const std::string& fichier);

    // Controls, containers before what they hold.
    forms::ControlArray<forms::Shape> Shape4{*this, "Shape4", 8};
    ocx::Toolbar MMenub4{*this, "MMenub4"};
    controls::KLBTab Lstmp3{*this, "Lstmp3"};
    forms::Line Line58{*this, "Line58"};
    ocx::FlexGrid Listemp3{*this, "Listemp3"};
    forms::PictureBox Picture1{*this, "Picture1"};
    forms::ListBox Combo27{Picture1, "Combo27"};
    forms::ComboBox Combo1{*this, "Combo1"};
    forms::TextBox Text13{*this, "Text13"};
    forms::ComboBox Combo21{*this, "Combo21"};
    forms::PictureBox Picture2{*this, "Picture2"};
    media::LecteurMedia Video1{Picture2, "Video1"};
    forms::Label Label23{*this, "Label23"};
    forms::Label Label24{*this, "Label24"};
    controls::ToolBoxBarCtl Listlec{*this, "Listlec"};
    ocx::FlexGrid lstlecture{*this, "lstlecture"};
    forms::ProgressBar capmp3{*this, "capmp3"};
    forms::ControlArray<controls::FlatBtn> Scom{*this, "Scom", 17};
    media::Gif89 Animat3{*this, "Animat3"};
    forms::Timer Timer1{*this, "Timer1"};
    // Writes the state again when what plays or its state changes.
    forms::Timer Timer3{*this, "Timer3"};

protected:
    void concevoir() override;

private:
    void placercontroles();
    void placerfenetre();
    void lookplein();
    void disposer();
    void dechargement();
    void fermer();
    void ecrireetat(QJsonObject& bloc);
    void installertransmission(bool oui);
    void preparerlistes();
    void videgroupes();
    void Listlec_BarSelected(controls::cToolBoxBar& barre);
    void Listlec_ItemClick(const controls::cToolItem& article);
    std::string demandernouveau(bool possible);
    void creergroupe();
    void supprimergroupe();
    void creerliste();
    void supprimerliste();
    // Once the playing stopped: the group or list `nom` (none: nothing)
    // deleted after the user confirmed, `chemin()` its folder (`dossier`)
    // or file, `echec` told when it could not go. False when nothing was
    // asked or the user declined.
    bool supprimerelement(const std::string& nom, const std::function<std::string()>& chemin, bool dossier,
                          const std::string& echec);
    void ajouterentree();
    void retirerentree();
    void deplacerentree(int sens);
    std::vector<EntreeLecture> entreesgrille();
    bool fichierchoisi(int& r, std::string& p, std::string& d);
    void listerfiltre(int mode, const std::string& recherche);
    // A grid of the library or of a list emptied to its title row: four
    // columns of `largeurs`, columns 1 and 2 left aligned and titled
    // (`titre`, then text 190), the current cell column 2's title.
    static void viderenteteliste(ocx::FlexGrid& grille, const std::array<int, 4>& largeurs,
                                 const std::string& titre);

    int16_t minuterieoccupee_ = 0;
    bool listageencours_ = false, listagedemande_ = false;
    int listagesfinis_ = 0; // listings of the library ended, for the state block
    int modedemande_ = 0, ongletdemande_ = 0;
    std::string recherchedemandee_;
    int32_t total_ = 0;
    lecteurs::SuiviLecture suivi_;
    std::unique_ptr<skin::clsRCMCombo> habillage_;
    std::unique_ptr<Vexo::BibliothequeMp3> transmission_;
};

} // namespace Module1
