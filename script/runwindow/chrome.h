// The themed chrome of COOLWINDOWS on the run-time window: a header band
// with its title, product, web-address and maker labels and a subtitle, a
// status line, five header buttons (the first quits until the program
// gives it an event), a close and a help button, or in the tile styles a
// bar of eight tiles with clickable icons, a column on the left or on the
// right, and a bar along the bottom. Every piece is a windowless control
// of the window, hidden until COOLWINDOWS A shows it, so the sheet's
// visible area stands in front of them all.
#pragma once

#include "platform/forms/controlarray.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/shape.h"

namespace forms
{
class Form;
}

namespace Vexo
{

// A label of the chrome at its design place: transparent, Arial bold of
// that size, black, without text.
void etiquettechrome(forms::Label& l, float x, float y, float w, float h, double taille, int alignement = 0);

struct ChromeCool {
    explicit ChromeCool(forms::Form& f);

    forms::Shape Shape1;
    forms::Image Image3, Image1, Image4, Image10, Image5, Image6, Image11, Image12, Image13, Image14, Image17,
        Image8;
    forms::ControlArray<forms::Image> Image9, Image15, Image16;
    // 0..2, 6, 7 the header buttons; 3 close; 4 help; 5 the blank button.
    forms::ControlArray<forms::Image> Image7;
    forms::Label Label4, Label1, Label6, Label3, Label2, Label5;

    // As the window opens: every piece hidden, without a picture, at its
    // design place and in its stacking order; the tags "0:0" and the
    // style unset (an empty tag on Image3).
    void concevoir();
    // The style the last A stored (0 before any A).
    int style();
};

} // namespace Vexo
