// Form skin: the drawn menu bar. The menu skin (clsRCMMenu) draws the bar's
// items where the frame tells it and handles the bar's mouse and keys; the
// frame keeps the room for the bar below the caption band and hands the
// menu skin its colours, pictures and font.
#include "skin/clsrcm.h"

#include "platform/forms/form.h"
#include "skin/clsrcmmenu.h"

#include <QPainter>

namespace skin
{

void clsRCM::attacherMenus()
{
    forms::Form* f = p_OParentObj();
    if (!f)
        return;
    menu_ = std::make_unique<clsRCMMenu>();
    clsRCMMenu& m = *menu_;
    if (menuRolloverDonne_)
        m.p_MenuBarPicture(iMenuRollover_);
    if (menuBgDonne_)
        m.p_MenuBgPicture(iMenuBg_);
    m.p_ImageList(listeImages_);
    if (!indexIcones_.empty()) {
        auto icones = std::make_shared<IconesMenu>();
        for (const auto& [cle, index] : indexIcones_)
            icones->ajouter(cle, index);
        m.p_IconIndexSet(icones);
    }
    m.p_ActiveMenuForeColor(menuActif_);
    m.p_InActiveMenuForeColor(menuInactif_);
    m.p_MenuBackgroundColor(menuFond_);
    m.p_OfficeXpStyle(officeXp_);
    m.p_Transparent(menuTransparent_);
    m.p_TransIndex(menuTransIdx_);
    m.p_HighlightStyle(menuRollOverStyle_);
    m.p_CustomRollOver(menuRollOver_);
    m.p_RollOverColor(menuRollOverColor_);
    // The menu skin places its popups from the bar band, under the caption picture.
    m.p_MenuOffsetY(hauteurMenus_ + 2);
    m.p_CaptionHeight(iCaption_.height());
    if (!menuFont_) {
        m.SetMenuFont(f->font().qfont());
        policeMenus_ = m.GetMenuFont();
    } else {
        m.SetMenuFont(*menuFont_);
        policeMenus_ = *menuFont_;
    }
    m.Attach(*f, false);
    // Handed over once: later attaches hand them only when given again.
    menuRolloverDonne_ = false;
    menuBgDonne_ = false;
}

void clsRCM::detacherMenus()
{
    if (!menu_)
        return;
    menu_->Detach();
    menu_.reset();
}

// The bar's items, from the menu offset to the right, in the lower half of
// the caption band with the bar, in the menu font at normal weight.
void clsRCM::peindreMenus(QPainter& p, int W)
{
    const int gauche = menuOffsetX_;
    const int haut = menuOffsetY_ + hauteurTitre_ / 2;
    const int droite = W - menuOffsetY_;
    if (menu_) {
        QFont police = policeMenus_;
        police.setWeight(QFont::Normal);
        int droiteAtteinte = 0;
        menu_->Render(p, police, gauche, haut, droite, hauteurTitre_ - haut, haut - hauteurTitre_ + 2, true,
                      droiteAtteinte);
    }
    rectMenus_ = QRect(gauche, haut, 0, hauteurTitre_ - haut);
}

// The colours go on to the menu skin when it exists.
void clsRCM::p_MenuActiveForeColor(std::int32_t c)
{
    menuActif_ = traduire(c);
    if (menu_)
        menu_->p_ActiveMenuForeColor(menuActif_);
}

void clsRCM::p_MenuInActiveForeColor(std::int32_t c)
{
    menuInactif_ = traduire(c);
    if (menu_)
        menu_->p_InActiveMenuForeColor(menuInactif_);
}

void clsRCM::p_MenuBackgroundColor(std::int32_t c)
{
    menuFond_ = traduire(c);
    if (menu_)
        menu_->p_MenuBackgroundColor(menuFond_);
}

void clsRCM::p_MenuRollOver(bool v)
{
    menuRollOver_ = v;
    if (menu_)
        menu_->p_CustomRollOver(v);
}

void clsRCM::p_MenuRollOverColor(std::int32_t c)
{
    menuRollOverColor_ = traduire(c);
    if (menu_)
        menu_->p_RollOverColor(menuRollOverColor_);
}

void clsRCM::p_MenuOffsetY(std::int32_t v)
{
    menuOffsetY_ = v;
    if (menu_)
        menu_->p_MenuOffsetY(v);
}

} // namespace skin
