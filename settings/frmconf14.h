// FrmConf14: the desk look page, tool window 4 of the main window. For the
// desk `bpgbur` it sets the wallpaper (one of up to 24 pictures of the
// program folder), the colour of the icon captions and, for the next
// start, whether the display keeps the system's task bar.
//
// It obeys the one-tool-window protocol: the main window sets its number,
// its lock and `bpgbur`, and shows it modeless; `decharger` closes it.
#pragma once

#include "platform/forms/checkbox.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/line.h"
#include "platform/forms/optionbutton.h"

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

protected:
    void concevoir() override;

private:
    void placercontroles();
    void placerfenetre();
    void montrerfonds();
    void dechargement();
    void ecrireetat(QJsonObject& bloc);

    bool chargement = false;
    std::vector<std::string> sources_;
};

} // namespace Module1
