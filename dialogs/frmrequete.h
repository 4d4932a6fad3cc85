// The prompt box: a borderless rounded window with a caption and one text
// box (two side by side when the text must be typed twice). Enter
// validates, Escape gives up; there is no other button.
//
// In: Legende1 (the caption), leno (start text), pas (mask character, ""
// none), cod (not 0: ask twice). Out: cod 1 and Chaine (the text, trimmed)
// when validated; cod 0 and Chaine "" otherwise.
#pragma once

#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/textbox.h"

#include <cstdint>
#include <string>

namespace Module1
{

class Frmrequete : public forms::Form
{
public:
    Frmrequete();

    std::string Legende1;
    std::string leno;
    std::string pas;
    int16_t cod = 0;
    std::string Chaine;

    forms::Label Label1{*this, "Label1"};
    forms::TextBox Text1{*this, "Text1"};
    forms::TextBox Text2{*this, "Text2"};

    // Enter in either box.
    void valider();

protected:
    void concevoir() override;

private:
    void touche(int& code);
    bool confirmer_ = false;
};

} // namespace Module1
