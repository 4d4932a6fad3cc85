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
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/line.h"
#include "platform/forms/optionbutton.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/shape.h"

#include <QJsonObject>

#include <functional>
#include <string>
#include <vector>

namespace Module1
{

class FrmConf14 : public forms::Form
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
    forms::Image Imageb{Picture1, "Imageb"};
    forms::PictureBox Picture5{Picture1, "Picture5"};
    forms::Shape Shape1{Picture5, "Shape1"};
    forms::Label Label5{Picture5, "Label5"};
    forms::Label Label10{Picture5, "Label10"};
    forms::Label Label3{Picture1, "Label3"};
    forms::ControlArray<forms::Label> Label8{Picture1, "Label8", 43};
    forms::ControlArray<forms::OptionButton> Option2{Picture1, "Option2", 2};
    controls::FlatBtn FlatBtn1{Picture1, "FlatBtn1"};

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
    void dechargement();
    void ecrireetat(QJsonObject& bloc);

    bool chargement = false;
    std::vector<std::string> sources_;
};

} // namespace Module1
