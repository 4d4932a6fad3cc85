// ITVexoDesk: the designer's preview of a desk (VEXODESK). It keeps
// nothing of the design and raises no events: a system bar 40 pixels high
// along the bottom edge with a start button at its left end, and a start
// panel standing on the bar that the start button shows and hides, with
// three sample entries. Its own background is transparent (a mask leaves
// only the two panels), so that the desk picture and the sheet behind it
// show through.
#pragma once

#include "controls/controleutilisateur.h"
#include "controls/coollistbox.h"
#include "controls/flatbtn.h"
#include "platform/forms/image.h"
#include "platform/forms/picturebox.h"

#include <functional>

namespace controls
{
class ListeImages;
}

namespace designer
{

class ITVexoDesk : public controls::ControleUtilisateur
{
public:
    ITVexoDesk() = default;
    ITVexoDesk(forms::Conteneur& conteneur, std::string nom, int index = -1);
    const char* typeName() const override { return "ITVexoDesk"; }

    // The start panel's height (pixels); stored as given.
    int32_t Hmenu() const { return hmenu_; }
    void setHmenu(int32_t v);
    gdi::Couleur BackColor() const { return fond_; }
    void setBackColor(gdi::Couleur c);

    // The start button: shows the panel, filled afresh, or hides it.
    void Image18_Click();
    // The icons of the sample entries (the main window's third icon list).
    std::function<const controls::ListeImages*()> icones;
    // Told when the start panel was shown or hidden.
    std::function<void()> onPanneau;

    forms::PictureBox Barsys1; // the system bar
    forms::Image Image18, Image19, Image20, Image22;
    forms::PictureBox Picture3; // the start panel
    controls::FlatBtn Titsys1;
    controls::CoolListBox Bbureau2;

protected:
    void initialiser() override;
    void redimensionner() override { disposerbureau(); }

private:
    void disposerbureau();
    int32_t hmenu_ = 160;
    gdi::Couleur fond_ = 0;
    bool construit_ = false;
};

// The bar's pictures (our own): the start button 69 x 40, the separator
// 20 x 40, the bar's background 16 x 40 and its right end 30 x 40.
QImage imagebarrebureau(int piece);

} // namespace designer
