// FrmLiaison: the link dialog of the web editor: a text link or a button
// leading to a page of the site, showing or hiding a layer, or going back
// to the previous page, with a target window.
#pragma once

#include "controls/flatbtn.h"
#include "platform/forms/checkbox.h"
#include "platform/forms/combobox.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/label.h"
#include "platform/forms/optionbutton.h"
#include "platform/forms/textbox.h"
#include "tools/web/dialogs/presentation.h"

#include <cstdint>
#include <string>

namespace Module1
{

class FrmLiaison : public DialogueWeb
{
public:
    FrmLiaison();
    ~FrmLiaison() override;

    // In: the site's folder (no final "\") and its bar entry's caption.
    std::string adresse, adresse1;
    // Out, with `ok` 1: the text, the target, the kind (0 text link, 1
    // button to an address, 2 button for a layer, 3 back, 4 text link for
    // a layer), the button's size and the address, in lower case.
    std::string Lcomment, Lcible, Lgb, Hgb, Lad;
    int16_t lbt = 0, ok = 0;

    // The commands, as the controls run them.
    void listerdossiers();
    void listerpages();
    void cible();
    void exporter();

    forms::Label Label2{*this, "Label2"};
    forms::TextBox Text1{*this, "Text1"};
    forms::Label Label1{*this, "Label1"};
    forms::ComboBox Combo1{*this, "Combo1"};
    forms::TextBox Text5{*this, "Text5"};
    forms::CheckBox Check1{*this, "Check1"};
    forms::Label Label3{*this, "Label3"};
    forms::TextBox Text3{*this, "Text3"};
    forms::Label Label4{*this, "Label4"};
    forms::TextBox Text4{*this, "Text4"};
    forms::ControlArray<forms::OptionButton> Option1{*this, "Option1", 3};
    forms::ComboBox Combo3{*this, "Combo3"};
    forms::ComboBox Combo2{*this, "Combo2"};
    forms::TextBox Text6{*this, "Text6"};
    controls::FlatBtn FlatBtn1{*this, "FlatBtn1"};
    controls::FlatBtn FlatBtn2{*this, "FlatBtn2"};

protected:
    void concevoir() override;

private:
    // 0 Self, 1 Parent, 2 Top, 3 Frame, 4 none.
    int modecible_ = 4;
};

} // namespace Module1
