#include "skin/skwop.h"

#include "platform/forms/form.h"
#include "skin/clsrcm.h"
#include "skin/clsrcmcombo.h"
#include "skin/clsrcmslider.h"
#include "skin/images_habillage.h"
#include "start/globales.h"

#include <array>
#include <cmath>
#include <optional>

namespace skin
{

std::int32_t couleurhabillage = 0;

namespace
{

// What one style gives the form skin. Unset options keep the value of a new
// skin.
struct Style {
    int boutons; // the caption-button strip (the frame pictures: imagesCadre)
    std::optional<int> plaque, fondMenu;
    int barreMenus;
    std::optional<bool> captionFrame;
    bool customCaption;
    std::optional<int> startPos, endPos;
    std::int32_t captionFntClr;
    bool centerCaption;
    std::optional<int> captionOffsetY, captionOffsetX;
    int buttonOffsetX, buttonOffsetY;
    std::int32_t menuActif, menuFond, menuInactif;
    int menuOffsetX, menuOffsetY;
    std::int32_t rollOverColor;
    int rollOverStyle;
    std::optional<std::int32_t> fond; // couleurfenetre when unset
    int imageCombo;
};

const std::array<Style, 4> styles{{
    {87, {}, {},       109,      {},       false, {}, {},       0xFFFFFF, true, 5,  {},
     -8, 6,  0x202020, 0xF0F0F0, 0x202020, 4,     3,  0xCCCCCC, 0,        {},   117},
    {86, 85, 89,       88,       true,     true, 50, 200,      0xFDFDFD, false,    3,  {},
     -3, 0,  0xFFFFFF, 0xAAAAAA, 0x111111, 4,    3,  0x222222, 1,        0x666666, 115},
    {108, {}, {},       109,      {},       true, 150, 160,      0x06AF56, true, 7,  {},
     -9,  4,  0x202020, 0xF0F0F0, 0x202020, 7,    5,   0xCCCCCC, 0,        {},   114},
    // Style 3's caption band is 23 pixels high: its 19-pixel buttons stand
    // 2 pixels down, in the band's middle.
    {108, {}, {},       109,      {},       true, 150, 160,      0xFAFAFA, false, {}, -8,
     -7,  2,  0x202020, 0xF0F0F0, 0x202020, 5,    2,   0xCCCCCC, 0,        {},    116},
}};

// The inner size in twips (pixels count 15 twips, to the nearest whole).
std::pair<double, double> tailleInterieure(forms::Form& f)
{
    double w = f.scaleWidth(), h = f.scaleHeight();
    if (f.scaleMode() == forms::ScaleMode::Pixels) {
        w = std::nearbyint(w * forms::TWIPS_PAR_PIXEL);
        h = std::nearbyint(h * forms::TWIPS_PAR_PIXEL);
    }
    return {w, h};
}

void appliquerStyle(clsRCM& s, int style, forms::Form* f)
{
    const Style& st = styles[std::size_t(style)];
    const ImagesCadre cadre = imagesCadre(style);
    s.p_ICaption(imageHabillage(cadre.titre));
    s.p_ICBottom(imageHabillage(cadre.bas));
    s.p_ICLeft(imageHabillage(cadre.gauche));
    s.p_ICRight(imageHabillage(cadre.droite));
    // One strip for the four buttons, each with its own sign so that they
    // are told apart.
    s.p_ICBoxMin(imageBoutonLegende(st.boutons, BoutonReduire));
    s.p_ICBoxMax(imageBoutonLegende(st.boutons, BoutonAgrandir));
    s.p_ICBoxRst(imageBoutonLegende(st.boutons, BoutonRestaurer));
    s.p_ICBoxCls(imageBoutonLegende(st.boutons, BoutonFermer));
    if (st.plaque)
        s.p_ICCapFrame(imageHabillage(*st.plaque));
    if (st.fondMenu)
        s.p_IMenuBg(imageHabillage(*st.fondMenu));
    s.p_IMenuBarBg(imageHabillage(st.barreMenus));

    if (f)
        s.p_OParentObj(f);
    s.p_FadeOutEffect(false);
    if (st.captionFrame)
        s.p_CaptionFrame(*st.captionFrame);
    s.p_CustomCaption(st.customCaption);
    if (st.startPos)
        s.p_CustomStartPos(*st.startPos);
    if (st.endPos)
        s.p_CustomEndPos(*st.endPos);
    s.p_UseFormCaption(true);
    s.p_UseFormIcon(false);
    s.p_CaptionFntClr(st.captionFntClr);
    s.p_CenterCaption(st.centerCaption);
    if (st.captionOffsetY)
        s.p_CaptionOffsetY(*st.captionOffsetY);
    if (st.captionOffsetX)
        s.p_CaptionOffsetX(*st.captionOffsetX);
    // The button offsets of every style place the buttons inside the
    // caption's right end: they are placed by them.
    s.p_ControlButtonPosition(true);
    s.p_ButtonOffsetX(st.buttonOffsetX);
    s.p_ButtonOffsetY(st.buttonOffsetY);
    s.p_BottomSizingBorder(3);
    s.p_TopSizingBorder(1);
    s.p_MenuCustom(true);
    s.p_MenuActiveForeColor(st.menuActif);
    s.p_MenuBackgroundColor(st.menuFond);
    s.p_MenuInActiveForeColor(st.menuInactif);
    s.p_MenuOffsetX(st.menuOffsetX);
    s.p_MenuOffsetY(st.menuOffsetY);
    s.p_MenuTransparent(false);
    s.p_MenuRollOver(true);
    s.p_OfficeXpStyle(false);
    s.p_MenuRollOverColor(st.rollOverColor);
    s.p_MenuRollOverStyle(st.rollOverStyle);
    s.p_ThreadAccel(true);
}

} // namespace

QImage apercuHabillage(std::int32_t lStyle, QSize taille, const std::string& titre, const forms::Font& police,
                       int bordure)
{
    const int style = lStyle == 4 ? 0 : lStyle;
    if (style < 0 || style > 3)
        return {};
    clsRCM s;
    appliquerStyle(s, style, nullptr);
    return s.apercuCadre(taille, titre, police, bordure);
}

Skwop::Skwop() = default;

Skwop::~Skwop()
{
    m_cCombo.reset();
    m_cRCM.reset();
    m_cSlider.reset();
}

void Skwop::Attach(forms::Form& f, std::int32_t lStyle)
{
    Module1::habillageencours = 1;
    m_iStyle = std::int16_t(lStyle);
    // The inner size is taken while the skin held before still frames the
    // form: that skin gives the form its own frame back when it ends, and
    // the inner size must not follow.
    const auto [w, h] = tailleInterieure(f);
    m_cRCM.reset();
    m_cRCM = std::make_unique<clsRCM>();
    const int style = lStyle == 4 ? 0 : lStyle;
    if (style >= 0 && style <= 3) {
        appliquerStyle(*m_cRCM, style, &f);
        m_cRCM->Attach();
        couleurhabillage = styles[std::size_t(style)].fond.value_or(Module1::couleurfenetre);
    }
    f.setBackColor(gdi::Couleur(couleurhabillage));
    const auto [w2, h2] = tailleInterieure(f);
    if (w2 != w)
        f.setWidth(float(f.width() + (w - w2)));
    if (h2 != h)
        f.setHeight(float(f.height() + (h - h2)));
    Module1::habillageencours = 0;
}

bool Skwop::Caption(const std::string& stri)
{
    if (!m_cRCM)
        return false;
    m_cRCM->Change_Caption(stri);
    return true;
}

void Skwop::Combo(std::int32_t col, forms::Form& f)
{
    m_cCombo.reset(); // the combo skin held before gives its controls back
    m_cCombo = std::make_unique<clsRCMCombo>();
    if (m_iStyle < 0 || m_iStyle > 3)
        return;
    m_cCombo->p_OParentObj(&f);
    m_cCombo->p_IComboImg(styles[std::size_t(m_iStyle)].imageCombo);
    if (col != 0) {
        m_cCombo->p_FrameColor(col);
        m_cCombo->p_FrameHighLite(col);
    } else {
        m_cCombo->p_FrameColor(0xD46E7DB);
        m_cCombo->p_FrameHighLite(0x25AC68);
    }
    m_cCombo->p_FrameStyle(1);
    m_cCombo->Attatch_ComboBox();
}

void Skwop::slidat(std::int32_t col, forms::Form& f)
{
    m_cSlider.reset();
    m_cSlider = std::make_unique<clsRCMSlider>();
    m_cSlider->p_BackColor(col);
    m_cSlider->p_OParentObj(&f);
    m_cSlider->p_ISldHThumb(imageHabillage(122));
    m_cSlider->p_ISldHTrack(imageHabillage(123));
    m_cSlider->p_ISldVThumb(imageHabillage(124));
    m_cSlider->p_ISldVTrack(imageHabillage(125));
    m_cSlider->Attatch_Slider();
}

} // namespace skin
