// FrmPage: the page properties dialog of the web editor: the page's
// title, description and keywords, each handed back only when ticked.
#pragma once

#include "controls/flatbtn.h"
#include "platform/forms/checkbox.h"
#include "platform/forms/form.h"
#include "platform/forms/listbox.h"
#include "platform/forms/textbox.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Module1
{

class FrmPage : public forms::Form
{
public:
    FrmPage();

    // In: the page's values. Out, with `ok` 1: the ticked ones (an empty
    // one leaves the page's as it is), the keywords joined by ", ".
    std::string Titre, description, keywords;
    int16_t ok = 0;
    // The screen place (twips) of the dialog's top right corner, 80 twips
    // to its right (none: the centre of the screen).
    int32_t ancredroite = -1, ancrehaut = -1;
    // The keyword prompt (tests put their own in): nothing when left.
    std::function<std::optional<std::string>()> demande;

    // The commands, as the buttons run them.
    void exporter();
    void ajouter();
    void supprimer();

    controls::FlatBtn Label8{*this, "Label8"};
    controls::FlatBtn FlatBtn1{*this, "FlatBtn1"};
    forms::CheckBox Check1{*this, "Check1"};
    forms::TextBox Text1{*this, "Text1"};
    forms::CheckBox Check2{*this, "Check2"};
    forms::TextBox Text2{*this, "Text2"};
    forms::CheckBox Check3{*this, "Check3"};
    forms::ListBox List1{*this, "List1"};
    controls::FlatBtn FlatBtn2{*this, "FlatBtn2"};
    controls::FlatBtn FlatBtn3{*this, "FlatBtn3"};
    controls::FlatBtn FlatBtn4{*this, "FlatBtn4"};

protected:
    void concevoir() override;
};

} // namespace Module1
