/*
 * Builds the desk's bar and start menu, and handles clicks on them for the window. The work is
 * split in two: concevoir places everything hidden, and garnir adds pictures and list style at
 * most once until concevoir runs again. The click handlers turn a menu row or the close button's
 * tag into a program event through lancerevenement. That event can unload the window, so the menu
 * handler checks before it touches the controls again.
 */
#include "script/runwindow/bureau.h"

#include "platform/forms/application.h"
#include "platform/text/cp1252.h"
#include "script/instructions/hote.h"
#include "script/runwindow/frmvexo1.h"
#include "script/runwindow/imagesbureau.h"
#include "script/runwindow/registre.h"

namespace Vexo
{

BureauVexo::BureauVexo(forms::Form& f)
    : Barsys1(f, "Barsys1"), Image18(Barsys1, "Image18"), Image19(Barsys1, "Image19"),
      Image22(Barsys1, "Image22"), Image20(Barsys1, "Image20"), Picture3(f, "Picture3"),
      Titsys1(Picture3, "Titsys1"), Bbureau2(Picture3, "Bbureau2")
{
}

void BureauVexo::concevoir()
{
    // Clearing the flag lets the next garnir fill the desk again after a new layout.
    garni_ = false;
    Barsys1.setVisible(false);
    Barsys1.setBorderStyle(0);
    Barsys1.setScaleMode(forms::ScaleMode::Pixels);
    Barsys1.move(0, 0, 800, 40);
    Barsys1.setBackColor(0x352819);
    Image18.move(0, 0, 69, 40);
    Image19.move(64, 0, 20, 40);
    Image22.setStretch(true);
    Image22.move(80, 0, 690, 40);
    Image20.move(770, 0, 30, 40);
    Image20.setTag("0:0");
    Image18.setToolTipText("Menu du bureau");
    Image20.setToolTipText("Fermer");
    for (forms::Image* i : {&Image18, &Image19, &Image22, &Image20})
        i->setVisible(true);
    // The filler goes to the back: it starts at 80 while the separator runs from 64 to 84, so the
    // separator stays on top in the four shared pixels.
    Image22.zorder(1);
    Picture3.setVisible(false);
    Picture3.setBorderStyle(0);
    Picture3.setScaleMode(forms::ScaleMode::Pixels);
    Picture3.move(0, 0, 258, 300);
    Picture3.setBackColor(0xFFC0C0);
    Titsys1.move(0, 0, 258, 25);
    Titsys1.setCaption("");
}

void BureauVexo::garnir()
{
    if (garni_)
        return;
    garni_ = true;
    Image18.setPicture(imagebureau(PieceBureau::Demarrer));
    Image19.setPicture(imagebureau(PieceBureau::Separateur));
    Image22.setPicture(imagebureau(PieceBureau::Remplissage));
    Image20.setPicture(imagebureau(PieceBureau::Fermer));
    Bbureau2.move(4, 34, 250, 262);
    Bbureau2.Clear();
    // Rows for the 32-pixel icons, the text beside them.
    Bbureau2.font().setName("Arial");
    Bbureau2.font().setSize(10);
    Bbureau2.setItemHeightAuto(false);
    Bbureau2.setitemHeight(40);
    Bbureau2.setItemOffset(4);
    Bbureau2.setItemTextLeft(44);
    Bbureau2.setHoverSelection(true);
}

// ---- The window's handling of the desk.

void FrmVexo1::brancherbureau()
{
    bureau.Image18.onClick = [this] {
        forms::PictureBox& menu = bureau.Picture3;
        if (menu.visible()) {
            menu.setVisible(false);
            return;
        }
        menu.setVisible(true);
        // Brought to the front at each opening, so that controls raised since then do not cover
        // the menu.
        menu.zorder(0);
    };
    bureau.Bbureau2.onClick = [this] {
        const int i = bureau.Bbureau2.ListIndex();
        if (i < 0)
            return;
        // Only rows 0 to 32 have an entry in the table; a later row starts nothing but still
        // closes the menu.
        if (i <= 32)
            lancerevenement(tabmenudemarrer[static_cast<std::size_t>(i)][0],
                            tabmenudemarrer[static_cast<std::size_t>(i)][1]);
        // The event just run may have closed the window, so the menu is hidden only while the
        // window is still loaded.
        if (isLoaded())
            bureau.Picture3.setVisible(false);
        forms::doEvents();
    };
    bureau.Image20.onClick = [this] { fermerbureau(); };
}

// The close button: an event of its own when both halves of its tag are
// set, otherwise the window closes as through its close command.
void FrmVexo1::fermerbureau()
{
    const std::string tag = cp1252::trim(bureau.Image20.tag());
    // A blank tag makes the button do nothing at all, unlike "0:0", which closes the window.
    if (tag.empty())
        return;
    int16_t script = 0, bloc = 0;
    lireetiquetteevt(tag, script, bloc);
    // One zero half is enough to close: "3:0" closes the window, while "3:2" starts event 3 with
    // block 2.
    if (script != 0 && bloc != 0) {
        lancerevenement(script, bloc);
        return;
    }
    fermer(false);
}

} // namespace Vexo
