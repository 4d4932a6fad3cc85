// The desk of VEXODESK on the run-time window: a system bar along the
// bottom with a start button, a separator, a filler and a close button,
// and a start menu above it, a title strip over a cool list of the
// program's entries. All hidden until VEXODESK A lays the desk out.
#pragma once

#include "controls/coollistbox.h"
#include "controls/flatbtn.h"
#include "controls/listeimages.h"
#include "platform/forms/image.h"
#include "platform/forms/picturebox.h"

namespace Vexo
{

struct BureauVexo {
    explicit BureauVexo(forms::Form& f);

    forms::PictureBox Barsys1;
    forms::Image Image18, Image19, Image22, Image20;
    forms::PictureBox Picture3;
    controls::FlatBtn Titsys1;
    controls::CoolListBox Bbureau2;
    // The desk icons the entries draw (the main window's 32-pixel set).
    controls::ListeImages icones{controls::ListeIcones::Grandes};

    // As the window opens: the bar and the menu hidden, the list empty,
    // the close button tagged "0:0".
    void concevoir();
    // The bar's pictures and the list's place and look, put in by the first
    // statement that lays the desk out or fills its menu: a program that
    // never does keeps neither.
    void garnir();

private:
    bool garni_ = false;
};

} // namespace Vexo
