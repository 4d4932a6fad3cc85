// Form skin: the drawn menu bar. The menu skin (clsRCMMenu) draws the bar's
// items where the frame tells it and handles the bar's mouse and keys; the
// frame keeps the room for the bar below the caption band.
#include "controls/skin/clsrcm.h"

#include <QPainter>

namespace skin
{

void clsRCM::attacherMenus()
{
}

void clsRCM::detacherMenus()
{
}

// The bar's items, from the menu offset to the right, in the lower half of
// the caption band with the bar.
void clsRCM::peindreMenus(QPainter& p, int W)
{
    (void)p;
    const int gauche = menuOffsetX_;
    const int haut = menuOffsetY_ + hauteurTitre_ / 2;
    (void)W;
    rectMenus_ = QRect(gauche, haut, 0, hauteurTitre_ - haut);
}

} // namespace skin
