// The menu skin: a drawn menu bar and owner-drawn popup menus for a
// skinned form.
//
// The owner (the form skin, or any form that draws its own bar) sets the
// colours, styles, pictures, image list and icon bindings, then calls
// `Attach`. From then on:
//  - `Render` draws the bar items (the popups of `p_MenuHandle`, by default
//    the form's own menu bar) over the background the owner painted, and
//    records each item's rectangle;
//  - the skin watches the mouse over those rectangles (an event filter on
//    the form's top-level window in non-client mode, on the form's inner
//    area in client mode), keeps the hot and pressed items (a 50 ms poll
//    while the pointer is over the bar or an item is pressed) and, on a
//    left press on an item, runs the menu-bar loop `clsToolbarMenu`: the
//    item's popup opens under it, Left/Right and the pointer move between
//    the bar's popups, a choice or Escape ends the loop;
//  - every popup of the form's menus is drawn with the skin's look while it
//    is open (background colour or tiled picture, highlight by fill,
//    picture, gradient or frame, Office-XP look, check marks, icons by
//    caption, disabled text, constant-alpha translucency where the
//    compositor allows it), and gets its own look back when its menu loop
//    ends.
//
// Coordinates: `Render`'s lLeft and top are in the coordinates of the
// watched widget (the form's top-level window `Form::fenetreQt()` in
// non-client mode, the form's inner area in client mode), and the bar items
// are drawn from (lLeft, top + 2). In non-client mode the popup opens at the
// item's bottom moved by p_CaptionHeight + lYoffset - (top + 2) +
// p_MenuOffsetY: with the form skin's values (p_CaptionHeight the caption
// picture's height, p_MenuOffsetY the bar height + 2, lYoffset top - full
// caption height + 2) that is 2 pixels under the item. In client mode it
// opens p_MenuOffsetY pixels under the item.
//
// Colours are 32-bit OLE colours (red in the low byte, or a system colour
// with the top bit set); -1 means not set.
#pragma once

#include "platform/forms/evenement.h"
#include "skin/clstimer.h"
#include "skin/habillage.h"

#include <QFont>
#include <QImage>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QAction;
class QPainter;
class QShortcut;
class QStyleOptionMenuItem;
class QWidget;

namespace forms
{
class Form;
}

namespace controls
{
class ListeImages;
}

namespace skin
{

class clsToolbarMenu;
class StyleMenuHabille;

// Image indexes (from 0) of the image list by menu item caption (the text
// before the tab, "&" included); keys compare without regard to case and
// keep the order they were added in.
class IconesMenu
{
public:
    // False when the key is already there.
    bool ajouter(std::string_view cle, int index);
    // False when the key is not there.
    bool retirer(std::string_view cle);
    std::optional<int> index(std::string_view cle) const;
    // By position from 1.
    std::optional<int> indexPosition(int position) const;
    int nombre() const { return int(entrees_.size()); }

private:
    std::vector<std::pair<std::string, int>> entrees_;
};

class clsRCMMenu : public Habillage
{
public:
    clsRCMMenu();
    ~clsRCMMenu() override;

    // ----- Properties -----
    // Text of the highlighted popup item and of the bar items. Reads
    // &H80000007 (menu text) in Office-XP style and &H8000000E (highlight
    // text) otherwise when -1 is stored.
    std::int32_t p_ActiveMenuForeColor() const;
    void p_ActiveMenuForeColor(std::int32_t c) { actif_ = c; }
    // Text of ordinary popup items and of an inactive window's bar; colour
    // of the highlight square and gradient in highlight style 1. Reads
    // &H80000007 for a stored -1.
    std::int32_t p_InActiveMenuForeColor() const;
    void p_InActiveMenuForeColor(std::int32_t c) { inactif_ = c; }
    void p_CaptionHeight(std::int32_t h) { hauteurLegende_ = h; }
    // Hot and pressed bar items framed with the roll-over and light edge
    // colours (the hot one also with a dotted focus rectangle); otherwise
    // flat frames in the highlight colour.
    bool p_CustomRollOver() const { return rollOverPerso_; }
    void p_CustomRollOver(bool v) { rollOverPerso_ = v; }
    // Fill of the hot and pressed bar items, dark side of the classic
    // edges; a plain RGB value.
    std::int32_t p_RollOverColor() const { return rollOver_; }
    void p_RollOverColor(std::int32_t c) { rollOver_ = c; }
    // 0 fill (or picture, or Office-XP box), 1 square and gradient, 2 raised frame.
    std::int32_t p_HighlightStyle() const { return styleSurbrillance_; }
    void p_HighlightStyle(std::int32_t s) { styleSurbrillance_ = s; }
    // The image list of the icons (not owned; images numbered from 1 there,
    // from 0 here); null for none.
    const controls::ListeImages* p_ImageListPtr() const { return images_; }
    void p_ImageList(const controls::ListeImages* liste);
    int hauteurIcones() const { return hauteurIcones_; }
    // The icon bindings; setting null keeps the collection in place.
    std::optional<int> p_IconIndex(std::string_view sCaption) const;
    std::optional<int> p_IconIndexForIndex(int lItem) const;
    void p_IconIndexSet(std::shared_ptr<IconesMenu> collection);
    int p_IconItemCount() const;
    // Popup background; reads &H333333 for a stored -1.
    std::int32_t p_MenuBackgroundColor() const;
    void p_MenuBackgroundColor(std::int32_t c) { fond_ = c; }
    // Picture under the highlighted popup item; a null image drops it from
    // the drawing (the getter still gives the picture last set).
    const QImage& p_MenuBarPicture() const { return imageSurbrillance_; }
    void p_MenuBarPicture(const QImage& image);
    // Picture tiled as the popup background; the same.
    const QImage& p_MenuBgPicture() const { return imageFond_; }
    void p_MenuBgPicture(const QImage& image);
    std::int32_t p_MenuOffsetY() const { return decalageMenu_; }
    void p_MenuOffsetY(std::int32_t v) { decalageMenu_ = v; }
    // The widget whose actions with a menu are the bar items (the form's
    // menu bar unless set before Attach).
    QWidget* p_MenuHandle() const { return barre_; }
    void p_MenuHandle(QWidget* barre) { barre_ = barre; }
    bool p_OfficeXpStyle() const { return styleXp_; }
    void p_OfficeXpStyle(bool v) { styleXp_ = v; }
    // A popup whose actions with a menu stand in for the bar at the next
    // Render only.
    void p_PopupMenuObject(QWidget* menu) { objetPopup_ = menu; }
    // Translucent popups, at the alpha p_TransIndex (128..255; any other
    // value gives 220).
    bool p_Transparent() const { return transparent_; }
    void p_Transparent(bool v) { transparent_ = v; }
    std::uint8_t p_TransIndex() const { return transparence_; }
    void p_TransIndex(std::uint8_t v) { transparence_ = v; }

    // ----- Methods -----
    void GetEdgeColors(std::int32_t oColor, std::int32_t& lighter, std::int32_t& darker) const;
    static void RGBToHLS(int r, int g, int b, float& h, float& s, float& l);
    static void HLSToRGB(float h, float s, float l, int& r, int& g, int& b);
    // Draws the bar items into the painter over what is there and records
    // their rectangles (see the top of this file); lActualRight receives
    // the x just past the last item, relative to lLeft (left unchanged for
    // a bar without any item).
    void Render(QPainter& p, const QFont& police, int lLeft, int top, int lWidth, int lHeight, int lYoffset,
                bool bActiveWin, int& lActualRight);
    // Gives one popup the skin's look for the current menu loop (the skin
    // does it by itself for the popups of the form's menus).
    void OwnerDrawMenu(QMenu* menu);
    void IconItemCaptionChanged(std::string_view sOldCaption, std::string_view sNewCaption);
    void ClearIcons();
    // Hooks the skin to the form (its window must exist); the form is then
    // p_OParentObj.
    void Attach(forms::Form& form, bool bUseClient);
    void Detach();

    // For the form skin: the popup menus' font.
    void SetMenuFont(const QFont& police);
    const QFont& GetMenuFont() const { return policeMenu_; }

    // The bar's look changed (hot or pressed item): raised in client mode
    // only, so that the owner calls Render again. In non-client mode the
    // skin asks the window to repaint.
    forms::Event<> Repaint;

    // ----- For the menu-bar loop -----
    int GetBarItemCount() const { return int(elementsBarre_.size()); }
    QMenu* GetBarItemSubMenu(int k) const;
    // Screen rectangle of item k where its popup opens from; empty out of range.
    QRect GetBarItemRect(int k) const;
    // The item under a screen point, 0 for none.
    int HitTestBar(const QPoint& ecran) const;
    void SetPressedItem(int k, bool presse);
    void SetHotItem(int k);
    // Opens item k's popup through the bar loop, as a press on it does.
    void ouvrirElement(int k);

    // ----- State, for tests and the form skin -----
    int hotItem() const { return chaud_; }
    int pressedItem() const { return presse_; }
    // Rectangle of item k in the watched widget's coordinates.
    QRect barItemRect(int k) const;
    clsToolbarMenu* barLoop() const { return boucle_.get(); }
    clsTimer* hoverTimer() const { return m_cTmr.get(); }
    bool attached() const { return surveille_ != nullptr; }
    // The popups converted in the current menu loop, and their item count.
    int popupCount() const;
    int recordCount() const { return int(enregistrements_.size()); }
    // Height of a popup row (the text height + 2, at least icon height - 1).
    int itemHeight() const { return hauteurElement_; }
    // Runs the hover check now, as a mouse move or a tick does.
    void TrackBarHover();

    // ----- Colour routines shared by the drawing -----
    static std::int32_t BlendColor(std::int32_t premiere, std::int32_t seconde, int alpha);
    std::int32_t LightenColor(std::int32_t couleur);
    static bool IsHighColorDisplay(bool bRecheck);

    // ----- Drawing of converted popups (called by the popups' style) -----
    QSize MeasureMenuItem(const QStyleOptionMenuItem& option, const QWidget* menu) const;
    void DrawMenuItem(QPainter& p, const QStyleOptionMenuItem& option, const QWidget* menu);
    // The popup's background under and around the items, and its frame.
    void DrawMenuPanel(QPainter& p, const QRect& r) const;
    void DrawMenuFrame(QPainter& p, const QRect& r) const;
    void RestoreMenuItems();

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    struct ElementBarre {
        QRect rect;
        QPointer<QMenu> popup;
        std::string mnemonique;
    };
    struct Enregistrement {
        QPointer<QMenu> menu;
        QAction* action = nullptr;
        int position = 0;
        std::string caption, shortcut, mnemonique;
        bool separateur = false;
    };
    struct PopupConverti {
        QPointer<QMenu> menu;
        int largeurLegende = 0, largeurRaccourci = 0;
        // What the menu itself adds to every row for the shortcuts.
        int largeurTabQt = 0;
        double opaciteAvant = 1.0;
    };

    void suivreSurvol(std::optional<QPoint> ecran);
    void ApplyColorDefaults();
    void RaiseRepaint();
    int GetBarItemUnderCursor(std::optional<QPoint> ecran) const;
    void SurveillerPopups(QMenu* menu);
    void appuiBarre(const QPoint& ecran);
    void majRaccourcisClavier();
    void oterRaccourcisClavier();
    void restaurerSiFerme();
    const PopupConverti* popup(const QWidget* menu) const;
    std::int32_t traduite(std::int32_t c) const;
    void DrawMenuEdge(QPainter& p, QRect r, int edge, int flags, bool flat) const;
    void DrawItemText(QPainter& p, const QString& texte, QRect r, int format, bool disabled) const;
    static void FillGradient(QPainter& p, QRect r, std::int32_t premiere, std::int32_t seconde,
                             bool vertical);
    void TileBackground(QPainter& p, int x, int y, int w, int h, int phase) const;
    void DrawIcon(QPainter& p, int index, int x, int y) const;
    void DrawIconState(QPainter& p, int index, int x, int y, int taille, bool ombre) const;
    void dessinerCoche(QPainter& p, QRect c, bool radio, bool grise) const;
    void SetMenuWindowAlpha(QWidget* fenetre, int alpha) const;
    void dessinerElementBarre(QPainter& p, int k, QRect r, QRect t, const QString& texte, bool actif);

    std::shared_ptr<const bool> vie_ = std::make_shared<const bool>(true);
    // Bar
    bool client_ = false;
    QPointer<QWidget> barre_;
    QPointer<QWidget> objetPopup_;
    QPointer<QWidget> surveille_;
    QPointer<QWidget> fenetre_;
    std::vector<ElementBarre> elementsBarre_;
    int presse_ = 0, chaud_ = 0;
    std::int32_t hauteurLegende_ = 0;
    int decalageRendu_ = 0;
    std::unique_ptr<clsToolbarMenu> boucle_;
    // Alt and a bar item's access key open its popup.
    std::vector<QPointer<QShortcut>> raccourcis_;
    std::string mnemoniquesRaccourcis_;
    std::unique_ptr<clsTimer> m_cTmr;
    // Popups
    std::vector<Enregistrement> enregistrements_;
    std::vector<PopupConverti> popups_;
    std::vector<QPointer<QMenu>> surveilles_;
    std::unique_ptr<StyleMenuHabille> style_;
    int hauteurElement_ = 0;
    bool finDifferee_ = false;
    // Colours and looks
    std::int32_t actif_ = 0, inactif_ = 0, fond_ = -1, rollOver_ = -1, clair_ = 0;
    bool rollOverPerso_ = false, styleXp_ = false, transparent_ = false;
    std::int32_t styleSurbrillance_ = 0, decalageMenu_ = 0;
    std::uint8_t transparence_ = 0;
    QFont policeMenu_;
    QImage imageSurbrillance_, imageFond_;
    bool aSurbrillance_ = false, aFond_ = false;
    const controls::ListeImages* images_ = nullptr;
    int hauteurIcones_ = 0;
    std::shared_ptr<IconesMenu> icones_;
    std::optional<std::pair<std::int32_t, std::int32_t>> cacheEclairci_;
};

} // namespace skin
