// The form skin: gives one form a frame drawn from pictures in place of the
// window manager's: a caption band, left, right and bottom borders, up to
// three caption buttons (close, maximise/restore, minimise; strips of three
// cells: normal, hover, pressed), the form's caption text and, when the form
// has menus and a menu bar picture is given, a drawn menu bar (clsRCMMenu).
//
// The owner sets the pictures and options (`p_...`) and then calls
// `Attach`. The skin makes the window frameless (forms::Form::setCadre),
// paints the frame and takes the mouse in it through an event filter on the
// form's top-level window: the caption moves the window, the borders and
// corners size it (never below the minimum tracking size), the buttons
// close the form through its ordinary close path (QueryUnload, Unload),
// minimise it, and maximise it to the screen's work area and back; a
// double click on the caption maximises or restores, one on the left end
// of the caption (the system-menu square) closes. `Clean_Up` (also run
// when the object ends) gives the form its ordinary frame back.
//
// Pictures are RGB32 images; "nothing" is a null image. Colours are 32-bit
// values with red in the low byte; sizes are pixels.
#pragma once

#include "platform/forms/cadre.h"
#include "skin/habillage.h"

#include <QFont>
#include <QImage>
#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QPainter;
class QMouseEvent;

namespace forms
{
class Form;
class Font;
} // namespace forms

namespace controls
{
class ListeImages;
}

namespace skin
{

class clsRCMMenu;

class clsRCM : public Habillage, public forms::CadreDessine
{
public:
    clsRCM();
    ~clsRCM() override; // Clean_Up

    // Hit codes of the frame (those of the system's non-client hit test).
    enum Zone : int {
        HTCLIENT = 1,
        HTCAPTION = 2,
        HTSYSMENU = 3,
        HTMENU = 5,
        HTLEFT = 10,
        HTRIGHT = 11,
        HTTOP = 12,
        HTTOPLEFT = 13,
        HTTOPRIGHT = 14,
        HTBOTTOM = 15,
        HTBOTTOMLEFT = 16,
        HTBOTTOMRIGHT = 17,
    };
    // Caption buttons: 0 close, 1 maximise/restore, 2 minimise.
    enum Bouton : int { BoutonFermer = 0, BoutonAgrandir = 1, BoutonReduire = 2 };

    // ----- Properties -----
    // The form: p_OParentObj (skin/habillage.h).

    // Pictures.
    const QImage& p_ICaption() const { return iCaption_; }
    void p_ICaption(const QImage& i) { iCaption_ = i; }
    const QImage& p_ICLeft() const { return iLeft_; }
    void p_ICLeft(const QImage& i) { iLeft_ = i; }
    const QImage& p_ICRight() const { return iRight_; }
    void p_ICRight(const QImage& i) { iRight_ = i; }
    const QImage& p_ICBottom() const { return iBottom_; }
    void p_ICBottom(const QImage& i) { iBottom_ = i; }
    const QImage& p_ICBoxMin() const { return iBoxMin_; }
    void p_ICBoxMin(const QImage& i) { iBoxMin_ = i; }
    const QImage& p_ICBoxMax() const { return iBoxMax_; }
    void p_ICBoxMax(const QImage& i) { iBoxMax_ = i; }
    const QImage& p_ICBoxRst() const { return iBoxRst_; }
    void p_ICBoxRst(const QImage& i) { iBoxRst_ = i; }
    const QImage& p_ICBoxCls() const { return iBoxCls_; }
    void p_ICBoxCls(const QImage& i) { iBoxCls_ = i; }
    const QImage& p_ICCapFrame() const { return iCapFrame_; }
    void p_ICCapFrame(const QImage& i) { iCapFrame_ = i; }
    const QImage& p_IMenuBarBg() const { return iMenuBarBg_; }
    void p_IMenuBarBg(const QImage& i) { iMenuBarBg_ = i; }
    // Setting a picture stores it and marks it given; setting a null image
    // only takes the mark away (the picture held before stays held).
    const QImage& p_IMenuBg() const { return iMenuBg_; }
    void p_IMenuBg(const QImage& i);
    const QImage& p_IMenuRollover() const { return iMenuRollover_; }
    void p_IMenuRollover(const QImage& i);

    // Menu options, handed to the menu skin.
    void p_MenuImageList(const controls::ListeImages* liste); // null is ignored
    const controls::ListeImages* p_MenuImageList() const { return listeImages_; }
    // Image index of a menu item by caption (keys without regard to case,
    // in the order they came); -1 removes the key.
    void p_MenuIconIndex(const std::string& cle, std::int32_t index);
    const std::vector<std::pair<std::string, std::int32_t>>& indexIcones() const { return indexIcones_; }
    // The three colours are translated from OLE colours (system colours
    // allowed); a colour that cannot be translated is stored as -1.
    std::int32_t p_MenuActiveForeColor() const { return menuActif_; }
    void p_MenuActiveForeColor(std::int32_t c);
    std::int32_t p_MenuInActiveForeColor() const { return menuInactif_; }
    void p_MenuInActiveForeColor(std::int32_t c);
    std::int32_t p_MenuBackgroundColor() const { return menuFond_; }
    void p_MenuBackgroundColor(std::int32_t c);
    bool p_MenuCustom() const { return menuCustom_; }
    void p_MenuCustom(bool v) { menuCustom_ = v; }
    bool p_MenuRollOver() const { return menuRollOver_; }
    void p_MenuRollOver(bool v);
    std::int32_t p_MenuRollOverColor() const { return menuRollOverColor_; }
    void p_MenuRollOverColor(std::int32_t c);
    // The menu bar font; unset means the form's font.
    const std::optional<QFont>& p_MenuFont() const { return menuFont_; }
    void p_MenuFont(const std::optional<QFont>& f) { menuFont_ = f; }
    std::int32_t p_MenuOffsetX() const { return menuOffsetX_; }
    void p_MenuOffsetX(std::int32_t v) { menuOffsetX_ = v; }
    std::int32_t p_MenuOffsetY() const { return menuOffsetY_; }
    void p_MenuOffsetY(std::int32_t v);
    bool p_OfficeXpStyle() const { return officeXp_; }
    void p_OfficeXpStyle(bool v) { officeXp_ = v; }
    bool p_MenuTransparent() const { return menuTransparent_; }
    void p_MenuTransparent(bool v) { menuTransparent_ = v; }
    std::uint8_t p_MenuTransIdx() const { return menuTransIdx_; }
    void p_MenuTransIdx(std::uint8_t v) { menuTransIdx_ = v; }
    std::int32_t p_MenuRollOverStyle() const { return menuRollOverStyle_; }
    void p_MenuRollOverStyle(std::int32_t v) { menuRollOverStyle_ = v; }

    // Frame options.
    bool p_FadeOutEffect() const { return fadeOut_; } // kept, not used
    void p_FadeOutEffect(bool v) { fadeOut_ = v; }
    std::int32_t p_BottomSizingBorder() const { return bottomSizing_; }
    void p_BottomSizingBorder(std::int32_t v) { bottomSizing_ = v; }
    std::int32_t p_TopSizingBorder() const { return topSizing_; }
    void p_TopSizingBorder(std::int32_t v) { topSizing_ = v; }
    std::int32_t p_ButtonOffsetX() const { return buttonOffsetX_; }
    void p_ButtonOffsetX(std::int32_t v) { buttonOffsetX_ = v; }
    std::int32_t p_ButtonOffsetY() const { return buttonOffsetY_; }
    void p_ButtonOffsetY(std::int32_t v) { buttonOffsetY_ = v; }
    bool p_ControlButtonPosition() const { return controlButtonPosition_; }
    void p_ControlButtonPosition(bool v) { controlButtonPosition_ = v; }
    std::int32_t p_CaptionFntClr() const { return captionFntClr_; } // used as given
    void p_CaptionFntClr(std::int32_t c) { captionFntClr_ = c; }
    bool p_CenterCaption() const { return centerCaption_; }
    void p_CenterCaption(bool v) { centerCaption_ = v; }
    bool p_CaptionFrame() const { return captionFrame_; }
    void p_CaptionFrame(bool v) { captionFrame_ = v; }
    std::int32_t p_CaptionOffsetX() const { return captionOffsetX_; }
    void p_CaptionOffsetX(std::int32_t v) { captionOffsetX_ = v; }
    std::int32_t p_CaptionOffsetY() const { return captionOffsetY_; }
    void p_CaptionOffsetY(std::int32_t v) { captionOffsetY_ = v; }
    bool p_CustomCaption() const { return customCaption_; }
    void p_CustomCaption(bool v) { customCaption_ = v; }
    std::int32_t p_CustomStartPos() const { return customStart_; }
    void p_CustomStartPos(std::int32_t v) { customStart_ = v; }
    std::int32_t p_CustomEndPos() const { return customEnd_; }
    void p_CustomEndPos(std::int32_t v) { customEnd_ = v; }
    bool p_UseFormIcon() const { return useFormIcon_; }
    void p_UseFormIcon(bool v) { useFormIcon_ = v; }
    bool p_UseFormCaption() const { return useFormCaption_; }
    void p_UseFormCaption(bool v) { useFormCaption_ = v; }
    std::int32_t p_MinFormHeight() const { return minFormHeight_; }
    void p_MinFormHeight(std::int32_t v) { minFormHeight_ = v; }
    std::int32_t p_MinFormWidth() const { return minFormWidth_; }
    void p_MinFormWidth(std::int32_t v) { minFormWidth_ = v; }
    // Kept; the event loop's thread is not re-prioritised here.
    bool p_ThreadAccel() const { return threadAccel_; }
    void p_ThreadAccel(bool v) { threadAccel_ = v; }

    // ----- Operations -----
    // Skins the form; nothing when a required picture is missing.
    void Attach();
    void Draw_Rollover() {}
    // Replaces the caption text (when different) and repaints the frame.
    void Change_Caption(const std::string& sCaption);
    // Gives the form its ordinary frame back.
    void Clean_Up();
    // The frame composed for a window of that size without attaching it
    // (what a window designer shows): the measures taken from the pictures
    // as Attach takes them, the caption text in the caption font made from
    // `police` as from a form's font, the caption buttons of a form of border
    // style `bordure`, all at rest, no menu bar. The inner area is
    // transparent, and with the three-part caption so are the key colour's
    // pixels, as the attached window cuts them out. A null image when a
    // required picture is missing or the skin is attached.
    QImage apercuCadre(QSize taille, const std::string& titre, const forms::Font& police, int bordure);

    // ----- State, for the owner and for tests -----
    bool attache() const { return fenetre_ != nullptr; }
    QWidget* fenetre() const { return fenetre_; }
    const std::string& texteTitre() const { return titre_; }
    int hauteurTitre() const { return hauteurTitre_; } // with the menu bar when drawn
    int hauteurBarreMenus() const { return hauteurMenus_; }
    int largeurGauche() const { return largeurGauche_; }
    int largeurDroite() const { return largeurDroite_; }
    int hauteurBas() const { return hauteurBas_; }
    int largeurBouton() const { return largeurBouton_; }
    int hauteurBouton() const { return hauteurBouton_; }
    QSize tailleMinimale() const { return tailleMin_; }
    bool redimensionnable() const { return sizable_; }
    bool fermetureMontree() const { return closeShown_; }
    bool reductionMontree() const;
    bool agrandie() const { return maximised_; }
    // Button rectangles of the last composition (window pixels).
    QRect rectangleBouton(int index) const { return rectBoutons_[std::size_t(index & 3) % 3]; }
    // 0 none, 1 close, 2 maximise/restore, 3 minimise.
    int boutonSurvole() const { return survole_; }
    bool boutonPresse(int index) const { return presse_[std::size_t(index & 3) % 3]; }
    // The cell (0 normal, 1 hover, 2 pressed) that button `index` shows now.
    int etatBouton(int index) const;
    // The hit code of a point in window pixels.
    int HitTest(QPoint p) const;
    // The whole frame as the last paint composed it (size of the window).
    QImage composerCadre();
    // The menu skin while the menu bar is drawn.
    clsRCMMenu* menuSkin() const { return menu_.get(); }

    // forms::CadreDessine
    QMargins margesCadre() const override;
    int etatCadre() const override;
    bool demanderEtat(int etat) override;

    // Button actions (also reached by code and tests).
    void agrandir();
    void restaurer();
    void reduire();
    void fermer();

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    // Set-up (clsrcm_attach.cpp).
    void MeasureCaption();
    // The measures and defaults Attach takes from the pictures and options.
    void prendreMesures();
    void SubclassWindow();
    void UnsubclassWindow();
    void FrameChanged();
    void attacherMenus();
    void detacherMenus();
    void peindreMenus(QPainter& p, int W);
    QFont policeTitre() const;
    static QFont policeTitre(const forms::Font& police);
    static std::int32_t traduire(std::int32_t c);
    // Interaction (clsrcm_souris.cpp).
    bool souris(QMouseEvent* e);
    void TrackHover(QPoint p);
    void ResetButtons();
    void amenerDevant();
    void commencerGlisse(int zone, QPoint global);
    void glisser(QPoint global);
    void actionBouton(int index);
    void majCurseur(int zone);
    void repeindreCadre();
    // Painting (clsrcm_peinture.cpp).
    void PaintFrame(QPainter& p);
    void ComposeFrame(QPainter& p, int W, int H);
    void DrawButton(QPainter& p, int index, int etat, const QRect& r) const;
    void DrawCaption(QPainter& p, int W);
    void majMasque();

    QPointer<QWidget> fenetre_;
    QPointer<QWidget> hote_; // the form's inner area

    QImage iCaption_, iLeft_, iRight_, iBottom_, iBoxMin_, iBoxMax_, iBoxRst_, iBoxCls_, iCapFrame_,
        iMenuBarBg_, iMenuBg_, iMenuRollover_;
    bool menuBgDonne_ = false, menuRolloverDonne_ = false;
    const controls::ListeImages* listeImages_ = nullptr;
    std::vector<std::pair<std::string, std::int32_t>> indexIcones_;
    std::int32_t menuActif_ = 0, menuInactif_ = 0, menuFond_ = 0, menuRollOverColor_ = 0;
    bool menuCustom_ = false, menuRollOver_ = false, officeXp_ = false, menuTransparent_ = false;
    std::uint8_t menuTransIdx_ = 0;
    std::optional<QFont> menuFont_;
    std::int32_t menuOffsetX_ = 0, menuOffsetY_ = 0, menuRollOverStyle_ = 0;
    bool fadeOut_ = false, controlButtonPosition_ = false, centerCaption_ = false, captionFrame_ = false,
         customCaption_ = false, useFormIcon_ = false, useFormCaption_ = false, threadAccel_ = false;
    std::int32_t bottomSizing_ = 0, topSizing_ = 0, buttonOffsetX_ = 0, buttonOffsetY_ = 0,
                 captionFntClr_ = 0, captionOffsetX_ = 0, captionOffsetY_ = 0, customStart_ = 0,
                 customEnd_ = 0, minFormHeight_ = 0, minFormWidth_ = 0;

    // Measures taken at Attach.
    std::string titre_;
    int hauteurTitre_ = 0, hauteurMenus_ = 0, largeurGauche_ = 0, largeurDroite_ = 0, hauteurBas_ = 0;
    int largeurBouton_ = 0, hauteurBouton_ = 0;
    int coin_ = 0, prise_ = 0, basZoneTitre_ = 0, titreSysteme_ = 0;
    bool sizable_ = false, closeShown_ = false;
    QSize tailleMin_, tailleMax_;
    QSize ancienMin_;
    QImage icone_;
    // Set by apercuCadre: the caption font and border style in place of the form's.
    std::optional<QFont> policeApercu_;
    std::optional<int> bordureApercu_;

    // Run-time state.
    bool maximised_ = false;
    QRect rectNormal_;
    std::array<bool, 3> presse_{};
    int survole_ = 0;
    std::array<QRect, 3> rectBoutons_{};
    QRect rectMenus_;
    int glisse_ = 0; // the zone being dragged (2 moves, 10..17 size), 0 none
    QPoint departCurseur_;
    QRect departFenetre_;
    QPoint dernierPoint_{-1, -1};
    bool curseurPose_ = false;
    QSize tailleMasque_;
    bool masquePose_ = false;
    QFont policeMenus_;
    std::unique_ptr<clsRCMMenu> menu_;
};

} // namespace skin
