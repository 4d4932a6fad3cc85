// FrmVideo1: the video dialog of the web editor: the videos of the page's
// folder, videos of the shared library copied into it under a typed name,
// renamed or deleted, and the one chosen inserted at its size.
#pragma once

#include "controls/flatbtn.h"
#include "controls/listeimages.h"
#include "controls/toolboxbar.h"
#include "platform/forms/checkbox.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/listbox.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/textbox.h"

#include <functional>
#include <optional>
#include <string>

namespace Module1
{

class FrmVideo1 : public forms::Form
{
public:
    FrmVideo1();

    // In: the page's folder. Out: the fragment to insert (empty: none).
    std::string adresse, cdhtml;
    int32_t ancredroite = -1, ancrehaut = -1;

    // What the user answers (tests put their own in).
    struct Dialogues {
        std::function<bool(const std::string& premier)> confirmer;
        std::function<std::optional<std::string>(const std::string& legende, const std::string& depart)>
            demande;
        std::function<void(const std::string&)> message;
    };
    Dialogues dialogues;

    // The commands, as the controls run them.
    void remplirbibliotheque();
    void listervideos();
    void choisirbibliotheque(const std::string& cle, const std::string& legende);
    void exporter();
    void importer();
    void renommer();
    void supprimer();

    controls::ToolBoxBarCtl Listvid{*this, "Listvid"};
    forms::ControlArray<controls::FlatBtn> FlatBtn1{*this, "FlatBtn1", 5};
    forms::PictureBox Picture1{*this, "Picture1"};
    forms::ListBox List1{Picture1, "List1"};
    forms::CheckBox Check1{*this, "Check1"};
    forms::CheckBox Check2{*this, "Check2"};
    forms::ControlArray<forms::Label> Label1{*this, "Label1", 2};
    forms::ControlArray<forms::TextBox> Text1{*this, "Text1", 2};

protected:
    void concevoir() override;

private:
    // The file of the page's folder a shown name stands for (empty when
    // the name cannot be a file name there).
    std::string fichierde(const std::string& nom) const;
    // The name chosen in the list, trimmed ("" when none is).
    std::string nomchoisi();
    std::string videochoisie_, nomvideochoisie_;
    controls::ListeImages images_;
};

} // namespace Module1
