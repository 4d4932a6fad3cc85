// FrmConf14: the desk look page, tool window 4 of the main window. For the
// desk `bpgbur` it sets the wallpaper (one of up to 24 pictures of the
// program folder), the colour of the icon captions and, for the next
// start, whether the display keeps the system's task bar (tab "Fond");
// and the desk's colour set, chosen among the palette's swatch pairs on a
// preview with white or black text (tab "Menu").
//
// It obeys the one-tool-window protocol: the main window sets its number,
// its lock and `bpgbur`, and shows it modeless; `decharger` closes it.
#pragma once

#include "controls/flatbtn.h"
#include "controls/klbtab.h"
#include "desk/fichiers/palette.h"
#include "platform/forms/checkbox.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/line.h"
#include "platform/forms/optionbutton.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/scrollbar.h"
#include "platform/forms/shape.h"
#include "platform/forms/textbox.h"
#include "tools/fenetreoutil.h"

#include <QImage>
#include <QJsonObject>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace Module1
{

class FrmConf14 : public FenetreOutil
{
public:
    FrmConf14();

    // The desk whose look the page sets (1..12).
    int bpgbur = 1;

    // Closes the window for the one-tool-window protocol.
    void decharger();

    // What the user is told (tests put their own in): a message of the text
    // table and one of our own.
    struct Dialogues {
        std::function<void(int n)> texte;
        std::function<void(const std::string&)> message;
    };
    Dialogues dialogues;

    // The selected swatch (0..39; -1 for none) and the text option (0
    // white, 1 black) of the desk's colour set.
    int caseactive = -1;
    int optiontexte = 0;
    Palette palette;

    void Onglet3_Click();
    void Label8_Click(int k);
    void Option2_Click(int i);
    void FlatBtn1_Click();
    // The look in the preview: the desk's (tab 0 "Tarvo") or the start
    // chooser's menu look (tab 1 "Windows"), each keeping its selection.
    void Onglet1_Click();
    void sauvermenu();
    int casebureau = -1, casemenu = -1, optiontextebureau = 0, optiontextemenu = 0;

    // The colour editor (frmconf14_couleurs.cpp): the editor's colour, and
    // whether its changes go into the selected swatch.
    int32_t couleurcourante = 0;
    bool memorisation = false;
    void VScroll_Change(int k);
    void Exlbl_Change(int k);
    void FlatBtn2_Click();
    void Command_Click(bool plus);
    void montrecouleur(int32_t c);
    void memoriseelement();
    void colorieapercu(int32_t c);
    void dessinedegrade();
    // The pickers: a press on the desk's picture (right button: the pair's
    // bar swatch), on the preview's back or bar, and on the gradient strip
    // at (x, y) in its pixels.
    void Imageb_MouseDown(int bouton);
    void apercu_Click(bool barre);
    void p1_MouseDown(int x, int y);
    // The colour under the mouse pointer (tests put their own in).
    std::function<int32_t()> pixelecran;
    // The gradient strip as drawn.
    const QImage& degrade() const { return degrade_; }
    // The colour of each of its 256 lines (the last fall outside the strip).
    const std::array<int32_t, 256>& lignesdegrade() const { return lignesdegrade_; }
    // Applies the preview's set to the main window and writes the desk's
    // file, unless no pair is selected or the main window shows it already.
    void sauverbureau();
    std::string chemincouleurs() const;

    void Check1_Click();
    void Option3_Click(int index);
    void Imagez_Click(int index);

    // The wallpapers offered: up to 24 pictures of the program's wallpaper
    // folder, files of a folder before those of its sub-folders, names in
    // order (its "data" sub-folder holds the small copies and is no source).
    static std::vector<std::string> fondsproposes(const std::string& dossier);
    // The files of the desk: its wallpaper and its caption colour.
    std::string cheminfond() const;
    std::string chemintitre() const;

    forms::Label Label2{*this, "Label2"};
    forms::ControlArray<forms::Line> Line3{*this, "Line3", 3};
    forms::ControlArray<forms::Image> Imagez{*this, "Imagez", 24};
    forms::Label Label11{*this, "Label11"};
    forms::ControlArray<forms::OptionButton> Option3{*this, "Option3", 2};
    forms::CheckBox Check1{*this, "Check1"};
    controls::KLBTab Onglet3{*this, "Onglet3"};
    forms::PictureBox Picture1{*this, "Picture1"};
    forms::Image Image1{Picture1, "Image1"};
    forms::Image Imageb{Picture1, "Imageb"};
    controls::KLBTab Onglet1{Picture1, "Onglet1"};
    forms::PictureBox Picture5{Picture1, "Picture5"};
    forms::Shape Shape1{Picture5, "Shape1"};
    forms::Label Label5{Picture5, "Label5"};
    forms::Label Label10{Picture5, "Label10"};
    forms::Label Label3{Picture1, "Label3"};
    forms::ControlArray<forms::Label> Label8{Picture1, "Label8", 43};
    forms::ControlArray<forms::OptionButton> Option2{Picture1, "Option2", 2};
    controls::FlatBtn FlatBtn1{Picture1, "FlatBtn1"};
    forms::ControlArray<forms::VScrollBar> VScroll{Picture1, "VScroll", 3};
    forms::ControlArray<forms::Label> lbl{Picture1, "lbl", 3};
    forms::PictureBox Picture2{Picture1, "Picture2"};
    controls::FlatBtn Command1{Picture1, "Command1"};
    controls::FlatBtn Command2{Picture1, "Command2"};
    forms::PictureBox Picture4{Picture1, "Picture4"};
    forms::ControlArray<forms::TextBox> Exlbl{Picture4, "Exlbl", 3};
    forms::ControlArray<forms::Label> Label4{Picture4, "Label4", 5};
    controls::FlatBtn FlatBtn2{Picture4, "FlatBtn2"};
    forms::PictureBox p1{Picture1, "p1"};

protected:
    void concevoir() override;

private:
    void placercontroles();
    void placerfenetre();
    void montrerfonds();
    void montrerfondbureau();
    // The colour panel (frmconf14_palette.cpp, frmconf14_bureau.cpp).
    void placerpanneau();
    void chargerpanneau();
    void rafraichirapercu();
    void placermarqueur();
    void placerediteur();
    void montrercase(int slot);
    // A colour set in the preview (back, bar, border and text colours) with
    // its swatch (none outside 0..39) and its text option (black for 1,
    // else white).
    void montrerjeu(int32_t fond, int32_t second, int32_t bordure, int32_t encre, int jeucase, int noirblanc);
    void ordre();
    void dechargement();
    void ecrireetat(QJsonObject& bloc);

    bool chargement = false;
    std::vector<std::string> sources_;
    QImage degrade_;
    int ongletapercu_ = 0; // the tab whose look the preview shows
    std::array<int32_t, 256> lignesdegrade_{};
};

} // namespace Module1
