// The menu skin's popups: which popups take the skin's look and when they
// give it back, what each item is (caption, shortcut, mnemonic) and the
// widths its popup shares, and the style that routes Qt's menu drawing to
// the skin.
#include "skin/clsrcmmenu.h"

#include "platform/text/cp1252.h"
#include "skin/clsrcmmenu_outils.h"
#include "skin/clstoolbarmenu.h"

#include <QAction>
#include <QMenu>
#include <QStyleOptionMenuItem>
#include <QTimer>

namespace skin
{

using namespace menu_outils;

namespace
{
std::string mnemoniqueLegende(const std::string& legende)
{
    // The first '&' decides: "&Ouvrir" gives "O". A caption without one, or with it as the last
    // character, gives an empty string. Taking one char is enough because the caption is already
    // in cp1252, one byte per character.
    const std::size_t et = legende.find('&');
    if (et == std::string::npos || et + 1 >= legende.size())
        return {};
    return std::string(1, cp1252::upper(legende[et + 1]));
}
} // namespace

// ----- The style of converted popups -----

void StyleMenuHabille::drawControl(ControlElement element, const QStyleOption* option, QPainter* p,
                                   const QWidget* w) const
{
    // A handled element must return here, or the base style would paint over the skin's drawing.
    // If the option is not a menu item's, the cast gives null and the base style takes over.
    if (element == CE_MenuItem) {
        if (const auto* o = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
            menu_.DrawMenuItem(*p, *o, w);
            return;
        }
    }
    if (element == CE_MenuEmptyArea) {
        menu_.DrawMenuPanel(*p, option->rect);
        return;
    }
    QProxyStyle::drawControl(element, option, p, w);
}

void StyleMenuHabille::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* p,
                                     const QWidget* w) const
{
    if (element == PE_PanelMenu) {
        menu_.DrawMenuPanel(*p, option->rect);
        return;
    }
    if (element == PE_FrameMenu) {
        menu_.DrawMenuFrame(*p, option->rect);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, p, w);
}

QSize StyleMenuHabille::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& taille,
                                         const QWidget* w) const
{
    // The size Qt proposes is dropped for menu items; the width comes from what OwnerDrawMenu()
    // recorded for the popup `w`.
    if (type == CT_MenuItem)
        if (const auto* o = qstyleoption_cast<const QStyleOptionMenuItem*>(option))
            return menu_.MeasureMenuItem(*o, w);
    return QProxyStyle::sizeFromContents(type, option, taille, w);
}

int StyleMenuHabille::pixelMetric(PixelMetric metrique, const QStyleOption* option, const QWidget* w) const
{
    // One pixel is left around the items for the frame, and zero margins let the rows reach it.
    switch (metrique) {
    case PM_MenuPanelWidth:
        return 1;
    case PM_MenuHMargin:
    case PM_MenuVMargin:
    case PM_MenuDesktopFrameWidth:
        return 0;
    default:
        return QProxyStyle::pixelMetric(metrique, option, w);
    }
}

// ----- Watching the form's popups -----

void clsRCMMenu::SurveillerPopups(QMenu* menu)
{
    if (!menu)
        return;
    // A popup is connected once, however often its parent is converted. Entries are QPointers, so
    // one whose menu was destroyed reads null and cannot match a new menu at the same address.
    for (const QPointer<QMenu>& m : surveilles_)
        if (m == menu)
            return;
    surveilles_.emplace_back(menu);
    QPointer<QMenu> garde(menu);
    // Converting at aboutToShow reads the items just before they are laid out. Submenus are put
    // under watch by that conversion, so nested levels are reached as they open.
    QObject::connect(menu, &QMenu::aboutToShow, this, [this, garde] {
        if (garde)
            OwnerDrawMenu(garde);
    });
    // aboutToHide comes while the popup is still visible, so the visibility test in
    // restaurerSiFerme() has to wait for the event loop; hence the zero delay.
    QObject::connect(menu, &QMenu::aboutToHide, this, [this] {
        // Once every popup of the loop is closed, the items get their own
        // look back; the bar loop does it itself between its popups.
        QTimer::singleShot(0, this, [this] { restaurerSiFerme(); });
    });
}

void clsRCMMenu::restaurerSiFerme()
{
    // Nothing is restored while the bar loop runs or a converted popup is still open, as when a
    // submenu closes before its parent.
    if (boucle_ && boucle_->busy())
        return;
    for (const PopupConverti& pc : popups_)
        if (pc.menu && pc.menu->isVisible())
            return;
    RestoreMenuItems();
}

// ----- Conversion -----

const clsRCMMenu::PopupConverti* clsRCMMenu::popup(const QWidget* menu) const
{
    for (const PopupConverti& pc : popups_)
        if (pc.menu == menu)
            return &pc;
    return nullptr;
}

int clsRCMMenu::popupCount() const
{
    return int(popups_.size());
}

void clsRCMMenu::OwnerDrawMenu(QMenu* menu)
{
    if (!menu)
        return;
    if (!style_)
        style_ = std::make_unique<StyleMenuHabille>(*this);
    // A popup shown again in the same loop keeps its conversion; its items
    // are read again, since its owner may have changed them on opening.
    PopupConverti* pc = nullptr;
    for (PopupConverti& p : popups_)
        if (p.menu == menu)
            pc = &p;
    // The opacity is saved at the first conversion only. Saving it again on a second showing would
    // record the skin's own alpha, and RestoreMenuItems() would then leave the popup translucent.
    // setStyle() does not take ownership, so style_ must live until the popups are restored.
    if (!pc) {
        popups_.push_back({});
        pc = &popups_.back();
        pc->menu = menu;
        pc->opaciteAvant = menu->windowOpacity();
        menu->setStyle(style_.get());
    }
    // Without this, reading the items again would record them twice. Records of other open popups
    // stay.
    std::erase_if(enregistrements_, [menu](const Enregistrement& e) { return e.menu == menu; });

    // Two fonts are measured: the skin's for its own columns, and the popup's for the shortcut
    // column that QMenu adds by itself.
    const QFontMetrics fm(policeMenu_);
    const QFontMetrics fmQt = menu->fontMetrics();
    int largeurLegende = 0, largeurRaccourci = 0, largeurTabQt = 0;
    const QList<QAction*> actions = menu->actions();
    for (int i = 0; i < actions.size(); ++i) {
        QAction* action = actions[i];
        Enregistrement e;
        e.menu = menu;
        e.action = action;
        e.position = i;
        e.separateur = action->isSeparator();
        const QString texte = action->text();
        const qsizetype tab = texte.indexOf(QLatin1Char('\t'));
        const QString legende = tab < 0 ? texte : texte.left(tab);
        const QString raccourci = tab < 0 ? QString() : texte.mid(tab + 1);
        if (!raccourci.isEmpty())
            largeurTabQt = std::max(largeurTabQt, fmQt.horizontalAdvance(raccourci));
        else if (!action->shortcut().isEmpty())
            largeurTabQt = std::max(
                largeurTabQt, fmQt.horizontalAdvance(action->shortcut().toString(QKeySequence::NativeText)));
        e.caption = cp1252::fromUnicode(legende);
        e.shortcut = cp1252::fromUnicode(raccourci);
        e.mnemonique = mnemoniqueLegende(e.caption);
        enregistrements_.push_back(std::move(e));
        // This must come before the separator test's `continue`, and the record before both, so
        // that a record's position stays the action's index in the menu.
        if (action->menu())
            SurveillerPopups(action->menu());
        if (action->isSeparator())
            continue;
        const int drapeaux = Qt::TextSingleLine | Qt::TextShowMnemonic;
        largeurLegende = std::max(largeurLegende, fm.size(drapeaux, legende).width() + 1);
        if (!raccourci.isEmpty())
            largeurRaccourci = std::max(largeurRaccourci, fm.size(drapeaux, raccourci).width() + 1);
        // Font height plus 2, but not less than the icon height minus 1: icons 24 high give rows
        // of at least 23. The value is shared by the skin's popups, not kept per popup.
        hauteurElement_ = fm.height() + 2;
        if (hauteurElement_ < hauteurIcones_ - 1)
            hauteurElement_ = hauteurIcones_ - 1;
    }
    pc->largeurLegende = largeurLegende;
    pc->largeurRaccourci = largeurRaccourci;
    pc->largeurTabQt = largeurTabQt;
    if (transparent_)
        SetMenuWindowAlpha(menu, transparence_);
    // Sizes follow the new look.
    menu->updateGeometry();
}

void clsRCMMenu::SetMenuWindowAlpha(QWidget* fenetre, int alpha) const
{
    if (!fenetre)
        return;
    // Out-of-range values become 220 rather than the nearest bound: 127 gives 220 while 128 stays
    // 128.
    if (alpha > 255 || alpha < 128)
        alpha = 220;
    // The compositor applies it where there is one; elsewhere the popup
    // stays opaque.
    fenetre->setWindowOpacity(alpha / 255.0);
}

void clsRCMMenu::RestoreMenuItems()
{
    for (const PopupConverti& pc : popups_) {
        // The popup may have been destroyed since its conversion; the QPointer is then null and
        // there is nothing to give back.
        if (!pc.menu)
            continue;
        pc.menu->setStyle(nullptr);
        pc.menu->setWindowOpacity(pc.opaciteAvant);
    }
    popups_.clear();
    enregistrements_.clear();
}

// ----- Measuring -----

QSize clsRCMMenu::MeasureMenuItem(const QStyleOptionMenuItem& o, const QWidget* menu) const
{
    // Example in classic style: caption 60, shortcut 40 and Qt column 38 give 60 + 30 - 38 + 40 +
    // 8 = 100, and QMenu adds the 38 back for a row of 138. A popup that was not converted counts
    // with zero widths.
    const PopupConverti* pc = popup(menu);
    const int largeurLegende = pc ? pc->largeurLegende : 0;
    const int largeurRaccourci = pc ? pc->largeurRaccourci : 0;
    // The menu adds the shortcut column's width by itself.
    int largeur = largeurLegende + 30 - (pc ? pc->largeurTabQt : 0);
    if (largeurRaccourci > 0)
        largeur += largeurRaccourci + 8;
    if (styleXp_)
        largeur += 4;
    if (o.menuItemType == QStyleOptionMenuItem::Separator)
        return {largeur, styleXp_ ? 3 : 8};
    // With an item height of 16, a row is 22 high in classic style and 26 in Office-XP style.
    return {largeur, hauteurElement_ + 6 + (styleXp_ ? 4 : 0)};
}

} // namespace skin
