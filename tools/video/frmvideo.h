// FrmVideo: the video player, tool window 2 of the main window. The video
// area on the left; on the right the power-off and play-on boxes with the
// counter of videos to play, the playback buttons, the play list of the
// current video folder (one bar per sub-folder) and the bookmarked folders.
//
// Opened from the launcher it stands modeless beside the side bar and the
// main window's protocol closes it through `decharger`; opened from the
// side bar it covers the screen, modal, without menus.
#pragma once

#include "controls/flatbtn.h"
#include "controls/toolboxbar.h"
#include "platform/forms/checkbox.h"
#include "platform/forms/combobox.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/label.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/shape.h"
#include "platform/forms/textbox.h"
#include "platform/forms/timer.h"
#include "platform/media/gif89.h"
#include "platform/media/lecteurmedia.h"
#include "platform/ocx/toolbar.h"
#include "tools/fenetreoutil.h"
#include "tools/video/lecteurcommun.h"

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

namespace Module1
{

class FrmVideo : public FenetreOutil
{
public:
    FrmVideo();
    ~FrmVideo() override;

    // Closes the window for the one-tool-window protocol.
    void decharger();

    // State shared by the playback, the play list and the bookmarks.
    int16_t tempooccupe = 0;
    int16_t etatplein = 0;
    int16_t animattente = 0;
    int16_t listechargee = 0;
    std::string videocourante;
    // The bookmarked folders; entry i belongs to entry i of Combo22.
    std::vector<std::string> cheminsvideo;

    // What the user answers (tests put their own in): the choice box of the
    // bookmarks (6 add, 7 delete, other: nothing), the folder chooser (""
    // when cancelled), the prompt ("" when cancelled), a message of the
    // text table and a message of our own.
    struct Dialogues {
        std::function<int16_t()> choixsignet;
        std::function<std::string()> dossier;
        std::function<std::string(const std::string& legende)> demande;
        std::function<void(int n)> texte;
        std::function<void(const std::string&)> message;
    };
    Dialogues dialogues;

    // The commands.
    void Scom_Click(int index);
    void demarrervideo(const std::string& cle);
    void Timer1_Timer();
    void basculerminuteur(bool case1);
    void remplirlistvid();
    // The play list refilled while hidden, under the busy pointer.
    void relisterlistvid();
    void viderlistvid();
    void Combo22_Click();
    void lireadresses();
    bool ecrireadresses();
    void gerersignets();
    // The power-off notice: shown for `delaiextinction` seconds, then the
    // computer is powered off unless the notice was cancelled.
    int16_t delaiextinction = 10;
    void annoncerextinction();
    int16_t extinction() const { return extinction_; } // seconds left, 0: none
    void annulerextinction();

    // The program banks C and E of the menu bar: their folders below
    // "<data>\vexo\", and 1 while one of bank C's programs is prepared or
    // runs.
    std::string dossierbanque;
    static inline const std::string banquee = "vexo2\\Bank-E";
    int16_t banqueoccupee = 0;
    void MMenub4_ButtonMenuClick(int bouton, int entree);
    // Runs a program of bank C (0) or bank E (1) in the run-time window.
    void executerbanque(int banque, const std::string& fichier);

    // The position of the video playing, "mm:ss" ("" when none plays).
    std::string positionvideo();

    // Controls, containers before what they hold.
    forms::ControlArray<forms::Shape> Shape4{*this, "Shape4", 4};
    ocx::Toolbar MMenub4{*this, "MMenub4"};
    forms::PictureBox Picture25{*this, "Picture25"};
    media::LecteurMedia Video1{Picture25, "Video1"};
    media::Gif89 Animat3{*this, "Animat3"};
    forms::CheckBox Check1{*this, "Check1"};
    forms::CheckBox Check2{*this, "Check2"};
    forms::TextBox Text8{*this, "Text8"};
    forms::ControlArray<controls::FlatBtn> Scom{*this, "Scom", 6};
    controls::ToolBoxBarCtl Listvid{*this, "Listvid"};
    forms::ComboBox Combo22{*this, "Combo22"};
    forms::Timer Timer1{*this, "Timer1"};
    // The power-off notice over the video area.
    forms::PictureBox Picture2{*this, "Picture2"};
    forms::Label Label2{Picture2, "Label2"};
    controls::FlatBtn Bouton1{Picture2, "Bouton1"};
    forms::Timer Timer2{*this, "Timer2"};
    // Writes the state again when what plays or its state changes.
    forms::Timer Timer3{*this, "Timer3"};

protected:
    void concevoir() override;

private:
    void placercontroles();
    void placerfenetre();
    void pleinecran();
    void disposer();
    void initlecteur();
    void dechargement();
    void fermer(bool menu);
    void ecrireetat(QJsonObject& bloc);
    void arreterfermer();
    void Timer2_Timer();
    void finlecture(bool cocher2);
    bool suivant();
    void listerdossier();

    int16_t extinction_ = 0;
    bool listageencours_ = false, listagedemande_ = false;
    lecteurs::SuiviLecture suivi_;
    std::unique_ptr<skin::clsRCMCombo> habillage_;
};

} // namespace Module1
