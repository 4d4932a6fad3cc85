/*
 * Checks the menu skin from its colour arithmetic up to the pixels of its bar and popups. The
 * arithmetic and property tests need just a clsRCMMenu, while the others show a FormMenus and
 * either attach the skin to it or convert one of its popups directly. Bar tests draw into an image
 * first and then read rectangles, hit tests or pixels from that layout. Popup tests call
 * OwnerDrawMenu(), let Qt lay out or grab the popup, and compare it with sizes or colours worked
 * out in the test. Where a form outlives several skins in a loop, RestoreMenuItems() gives the
 * popup its own look back before the next round.
 */
#include "skin/clsrcmmenu.h"

#include "controls/listeimages.h"
#include "skin/clsrcmmenu_essai.h"
#include "skin/clstoolbarmenu.h"

#include <QAction>
#include <QCursor>
#include <QDir>
#include <QPainter>
#include <QtCore/qtestsupport_core.h>
#include <gtest/gtest.h>

using namespace skin;
using skin::essai::FormMenus;

namespace
{

// A row of the edge table: the base colour and its two expected edges. A `sombre` of -1 means that
// the dark edge is not compared.
struct CasBords {
    std::int32_t couleur;
    std::int32_t clair;
    std::int32_t sombre;
};

QRgb pixel(const QImage& image, QPoint p)
{
    // The alpha byte is masked off so that results compare with plain 0xRRGGBB numbers.
    return image.pixel(p) & 0xFFFFFF;
}

QRgb rgbVersPixel(std::int32_t c)
{
    // The skin's colours hold red in the low byte, while QRgb holds it in the third, so red and
    // blue change places: 0x0000FF becomes 0xFF0000, and 0x00C000 stays as it is.
    return QRgb((c & 255) << 16 | (c & 0xFF00) | ((c >> 16) & 255));
}

// Draws the bar of `menu` on a picture filled with the owner's background.
QImage dessinerBarre(clsRCMMenu& menu, int& droite, int gauche = 20, int haut = 5)
{
    QImage image(500, 40, QImage::Format_RGB32);
    // This background reads back as 0x0A141E, the value the tests look for where the skin must not
    // paint.
    image.fill(QColor(10, 20, 30));
    QPainter p(&image);
    QFont police(QStringLiteral("Arial"));
    police.setPixelSize(13);
    // `droite` is handed through untouched so that a test can preset it and see whether Render()
    // wrote to it.
    menu.Render(p, police, gauche, haut, 480, 30, 0, true, droite);
    return image;
}

// Where the skin's hit test lands for a point of the watched widget.
QPoint ecran(FormMenus& f, QPoint local)
{
    // HitTestBar() takes screen positions, while barItemRect() is in the widget's own coordinates.
    return f.widgetHote()->mapToGlobal(local);
}

} // namespace

TEST(MenuSkin, EdgeColoursFollowLightness)
{
    clsRCMMenu menu;
    // Pure red shows the steps: l is 0.5 and s drops to 0.9. At lightness 0.7 the channels are
    // 0.97 and 0.43, so 0xF7 and 0x6E; at 0.3 they are 0.57 and 0.03, so 0x91 and 0x08.
    const CasBords cas[] = {
        {0x000000, 0x666666, 0x333333},
        {0xFFFFFF, 0xCCCCCC, 0x808080},
        {0x0000FF, 0x6E6EF7, 0x080891},
        {std::int32_t(0x8000000Fu), 0xBDBDBD, -1}, // button face, translated first
    };
    for (const CasBords& c : cas) {
        std::int32_t clair = 0, sombre = 0;
        menu.GetEdgeColors(c.couleur, clair, sombre);
        EXPECT_EQ(clair, c.clair) << std::hex << c.couleur;
        // For the button face a light edge of 0xBD (189) means a base of 240. Its dark edge would
        // be 240 - 127.5 = 112.5, right on a rounding tie, and is not compared.
        if (c.sombre != -1) {
            EXPECT_EQ(sombre, c.sombre) << std::hex << c.couleur;
        }
    }
}

TEST(MenuSkin, HlsConversionsOfGreysAndRoundTrips)
{
    // The list includes 0 and 255, where the saturation formula would divide by zero if greys were
    // not handled first.
    for (int gris : {0, 1, 77, 128, 254, 255}) {
        // The outputs start at -9, a value the conversion cannot give, so an output left unwritten
        // would show.
        float h = -9, s = -9, l = -9;
        clsRCMMenu::RGBToHLS(gris, gris, gris, h, s, l);
        EXPECT_EQ(h, 0.0f);
        EXPECT_EQ(s, 0.0f);
        int r = 0, g = 0, b = 0;
        clsRCMMenu::HLSToRGB(0, 0, l, r, g, b);
        EXPECT_EQ(r, gris);
        EXPECT_EQ(g, gris);
        EXPECT_EQ(b, gris);
    }
    // Hues on every side of the circle come back as they went.
    const int couleurs[][3] = {{255, 0, 0}, {200, 40, 90}, {10, 200, 30}, {0, 60, 250}, {250, 250, 10}};
    // The samples reach different branches of HLSToRGB(): (200, 40, 90) has a negative hue, (10,
    // 200, 30) lies just above 2, (0, 60, 250) at 3.76. In (250, 250, 10) red and green tie for
    // the maximum, which gives a hue of exactly 1.
    for (const auto& c : couleurs) {
        float h = 0, s = 0, l = 0;
        clsRCMMenu::RGBToHLS(c[0], c[1], c[2], h, s, l);
        EXPECT_GE(h, -1.0f);
        EXPECT_LT(h, 5.0f);
        int r = 0, g = 0, b = 0;
        clsRCMMenu::HLSToRGB(h, s, l, r, g, b);
        EXPECT_EQ(r, c[0]);
        EXPECT_EQ(g, c[1]);
        EXPECT_EQ(b, c[2]);
    }
}

TEST(MenuSkin, BlendAndLightenColours)
{
    // White at 128 over black gives 255 * 128 / 255 = 128, or 0x80 per channel. The next two lines
    // fix the ends: 255 keeps the first colour, 0 the second.
    EXPECT_EQ(clsRCMMenu::BlendColor(0xFFFFFF, 0x000000, 128), 0x808080);
    EXPECT_EQ(clsRCMMenu::BlendColor(0x0000FF, 0xFF0000, 255), 0x0000FF);
    EXPECT_EQ(clsRCMMenu::BlendColor(0x0000FF, 0xFF0000, 0), 0xFF0000);
    clsRCMMenu menu;
    // White is darkened, other colours lightened by a fifth of their lightness.
    EXPECT_EQ(menu.LightenColor(0xFFFFFF), 0xCCCCCC);
    EXPECT_EQ(menu.LightenColor(0x646464), 0x787878);
    // The same call again is answered from the one-entry cache and must agree with the computed
    // result.
    EXPECT_EQ(menu.LightenColor(0x646464), 0x787878);
}

TEST(MenuSkin, ColourPropertiesReadTheirDefaults)
{
    clsRCMMenu menu;
    EXPECT_EQ(menu.p_MenuBackgroundColor(), 0x333333);
    // -1 asks for the default, which reads back as an untranslated system colour code.
    menu.p_InActiveMenuForeColor(-1);
    EXPECT_EQ(menu.p_InActiveMenuForeColor(), std::int32_t(0x80000007u));
    menu.p_ActiveMenuForeColor(-1);
    EXPECT_EQ(menu.p_ActiveMenuForeColor(), std::int32_t(0x8000000Eu));
    // The active default depends on the style: highlight text in classic, menu text in Office-XP.
    // A colour set explicitly, as below, wins over both.
    menu.p_OfficeXpStyle(true);
    EXPECT_EQ(menu.p_ActiveMenuForeColor(), std::int32_t(0x80000007u));
    menu.p_ActiveMenuForeColor(0x123456);
    EXPECT_EQ(menu.p_ActiveMenuForeColor(), 0x123456);
    EXPECT_EQ(menu.p_RollOverColor(), -1);
}

TEST(MenuSkin, IconBindingsByCaption)
{
    clsRCMMenu menu;
    auto icones = std::make_shared<IconesMenu>();
    icones->ajouter("&Ouvrir", 3);
    // Index 0 is a real icon, so "no icon" has to be told by nullopt and not by zero.
    icones->ajouter("&Quitter", 0);
    menu.p_IconIndexSet(icones);
    EXPECT_EQ(menu.p_IconIndex("&OUVRIR"), 3);
    EXPECT_EQ(menu.p_IconIndexForIndex(2), 0);
    // Two bindings exist, so position 3 is past the end.
    EXPECT_EQ(menu.p_IconIndexForIndex(3), std::nullopt);
    menu.IconItemCaptionChanged("&Ouvrir", "&Ouvrir...");
    EXPECT_EQ(menu.p_IconIndex("&Ouvrir"), std::nullopt);
    EXPECT_EQ(menu.p_IconIndex("&Ouvrir..."), 3);
    // Renaming a caption that is not bound must not create a binding; the count stays at 2.
    menu.IconItemCaptionChanged("Absent", "Autre");
    EXPECT_EQ(menu.p_IconItemCount(), 2);
    // A null collection is ignored, so the two bindings remain.
    menu.p_IconIndexSet(nullptr);
    EXPECT_EQ(menu.p_IconItemCount(), 2);
    menu.ClearIcons();
    EXPECT_EQ(menu.p_IconItemCount(), 0);
    // Clearing the skin must not empty the collection that the caller still holds.
    EXPECT_EQ(icones->nombre(), 2);
}

TEST(MenuSkin, PopupItemsAreMeasuredFromTheWidestCaptionAndShortcut)
{
    FormMenus f;
    f.show();
    // The skin is rebuilt for both styles while the form stays, so the popup has to come out of
    // the first round with its own style.
    for (bool xp : {false, true}) {
        clsRCMMenu menu;
        menu.p_OfficeXpStyle(xp);
        QFont police(QStringLiteral("Arial"));
        police.setPixelSize(12);
        menu.SetMenuFont(police);
        QMenu* popup = f.fichier.sousMenu();
        ASSERT_NE(popup, nullptr);
        const QStyle* avant = popup->style();
        menu.OwnerDrawMenu(popup);
        EXPECT_NE(popup->style(), avant);
        // adjustSize() makes QMenu lay out its items, which is when the style's sizes reach
        // actionGeometry().
        popup->adjustSize();
        const QFontMetrics fm(police);
        const int drapeaux = Qt::TextSingleLine | Qt::TextShowMnemonic;
        int legende = 0;
        // The separator has no caption and plays no part in the width. The extra pixel matches the
        // one OwnerDrawMenu() adds to the text width.
        for (const char* t : {"&Ouvrir", "&Plus", "&Quitter"})
            legende = std::max(legende, fm.size(drapeaux, QString::fromLatin1(t)).width() + 1);
        const int raccourci = fm.size(drapeaux, QStringLiteral("Ctrl+O")).width() + 1;
        const QList<QAction*> actions = popup->actions();
        ASSERT_EQ(actions.size(), 4);
        EXPECT_EQ(menu.itemHeight(), fm.height() + 2);
        // The row adds 6 to the item height, and 4 more in Office-XP style.
        EXPECT_EQ(popup->actionGeometry(actions[0]).height(), fm.height() + 2 + (xp ? 10 : 6));
        EXPECT_EQ(popup->actionGeometry(actions[1]).height(), xp ? 3 : 8);
        // Qt's own shortcut column does not appear in the sum: MeasureMenuItem() subtracts it and
        // QMenu adds it back.
        EXPECT_EQ(popup->actionGeometry(actions[0]).width(), legende + 30 + raccourci + 8 + (xp ? 4 : 0));
        // Converted once per loop, given back at its end.
        menu.OwnerDrawMenu(popup);
        EXPECT_EQ(menu.popupCount(), 1);
        EXPECT_EQ(menu.recordCount(), 4);
        menu.RestoreMenuItems();
        EXPECT_EQ(menu.popupCount(), 0);
        EXPECT_EQ(menu.recordCount(), 0);
        EXPECT_EQ(popup->style(), avant);
    }
}

TEST(MenuSkin, LargeIconsRaiseTheRowHeight)
{
    FormMenus f;
    f.show();
    controls::ListeImages images;
    images.setImageHeight(24);
    QImage icone(24, 24, QImage::Format_ARGB32);
    icone.fill(Qt::red);
    images.ajouter(icone);
    clsRCMMenu menu;
    QFont police(QStringLiteral("Arial"));
    police.setPixelSize(12);
    menu.SetMenuFont(police);
    menu.p_ImageList(&images);
    QMenu* popup = f.fichier.sousMenu();
    menu.OwnerDrawMenu(popup);
    popup->adjustSize();
    // Icons 24 high ask for 24 - 1 = 23, more than this 12-pixel font needs. The classic row then
    // adds 6, giving 29.
    EXPECT_EQ(menu.itemHeight(), 23);
    EXPECT_EQ(popup->actionGeometry(popup->actions().front()).height(), 29);
}

TEST(MenuSkin, TranslucentPopupsTakeAConstantAlpha)
{
    FormMenus f;
    f.show();
    struct Cas {
        int indice;
        double alpha;
    };
    // The cases sit on both sides of the limit: 0, 100 and 127 fall back to 220, while 128, 200
    // and 255 are used as given.
    for (const Cas c :
         {Cas{100, 220}, Cas{0, 220}, Cas{127, 220}, Cas{128, 128}, Cas{200, 200}, Cas{255, 255}}) {
        clsRCMMenu menu;
        menu.p_Transparent(true);
        menu.p_TransIndex(std::uint8_t(c.indice));
        QMenu* popup = f.edition.sousMenu();
        menu.OwnerDrawMenu(popup);
        // The tolerance is a little over one step of 1/255 (0.0039), which leaves room for the
        // rounding of the opacity.
        EXPECT_NEAR(popup->windowOpacity(), c.alpha / 255.0, 0.005) << c.indice;
        menu.RestoreMenuItems();
        // The skin has to give back the opacity it found, here fully opaque.
        EXPECT_DOUBLE_EQ(popup->windowOpacity(), 1.0);
    }
    clsRCMMenu opaque;
    // An index without p_Transparent() must leave the popup opaque.
    opaque.p_TransIndex(100);
    opaque.OwnerDrawMenu(f.edition.sousMenu());
    EXPECT_DOUBLE_EQ(f.edition.sousMenu()->windowOpacity(), 1.0);
}

TEST(MenuSkin, RenderLaysOutTheBarItems)
{
    FormMenus f;
    f.show();
    clsRCMMenu menu;
    menu.Attach(f, true);
    // -7 cannot result from a layout, so a value that was not written would be noticed.
    int droite = -7;
    const QImage image = dessinerBarre(menu, droite);
    ASSERT_EQ(menu.GetBarItemCount(), 3);
    QFont police(QStringLiteral("Arial"));
    police.setPixelSize(13);
    const QFontMetrics fm(police);
    const int drapeaux = Qt::TextSingleLine | Qt::TextShowMnemonic;
    // The first text starts 8 pixels into the bar. An item advances by its text width plus 11 (4
    // before, 7 after), so neighbouring rectangles touch without a gap.
    int x = 8;
    for (int k = 1; k <= 3; ++k) {
        const QString texte = QString::fromLatin1(k == 1 ? "&Fichier" : k == 2 ? "&Edition" : "&Aide");
        const int largeur = fm.size(drapeaux, texte).width();
        // From 4 pixels before the drawn text to 7 after it.
        EXPECT_EQ(menu.barItemRect(k), QRect(20 + x - 2, 5 + 2, largeur + 4 + 7, fm.height() + 4)) << k;
        x += largeur + 11;
    }
    // The right end is counted from the bar's left edge: the 20 passed to Render() is not
    // included.
    EXPECT_EQ(droite, x);
    EXPECT_EQ(menu.GetBarItemSubMenu(2), f.edition.sousMenu());
    // There are three items, so number 4 must give null rather than read past the end.
    EXPECT_EQ(menu.GetBarItemSubMenu(4), nullptr);
    // The owner's background stays around and between the items.
    EXPECT_EQ(pixel(image, {2, 2}), 0x0A141Eu);
}

TEST(MenuSkin, BarWithoutPopupsOrItems)
{
    FormMenus f;
    f.show();
    QWidget vide;
    clsRCMMenu menu;
    // The bar takes its items from this widget instead of the form's, and it has no actions yet.
    menu.p_MenuHandle(&vide);
    menu.Attach(f, true);
    int droite = -7;
    dessinerBarre(menu, droite);
    // With no action at all, Render() leaves `droite` alone.
    EXPECT_EQ(droite, -7);
    EXPECT_EQ(menu.GetBarItemCount(), 0);
    QAction simple(QStringLiteral("Simple"));
    vide.addAction(&simple);
    dessinerBarre(menu, droite);
    // An action without a popup makes no bar item, but `droite` is now written and stays at the
    // starting offset of 8.
    EXPECT_EQ(droite, 8);
    EXPECT_EQ(menu.GetBarItemCount(), 0);
}

TEST(MenuSkin, HitTestIsShiftedTwoPixelsRight)
{
    FormMenus f;
    f.show();
    clsRCMMenu menu;
    menu.Attach(f, true);
    int droite = 0;
    dessinerBarre(menu, droite);
    const QRect r = menu.barItemRect(2);
    const int y = r.center().y();
    // The test point is moved 2 to the right before the comparison, so left - 2 lands on item 2's
    // first column. One pixel further left belongs to item 1, because the rectangles touch.
    EXPECT_EQ(menu.HitTestBar(ecran(f, {r.left() - 2, y})), 2);
    EXPECT_EQ(menu.HitTestBar(ecran(f, {r.left() - 3, y})), 1);
    // QRect::right() is the last column inside: right - 1 is tested as right + 1, which is item 3,
    // and right - 2 as right itself, still item 2.
    EXPECT_EQ(menu.HitTestBar(ecran(f, {r.right() - 1, y})), 3);
    EXPECT_EQ(menu.HitTestBar(ecran(f, {r.right() - 2, y})), 2);
    // The shift is horizontal only: one row below the item is already outside.
    EXPECT_EQ(menu.HitTestBar(ecran(f, {r.left(), r.bottom() + 1})), 0);
    const QRect r3 = menu.barItemRect(3);
    EXPECT_EQ(menu.HitTestBar(ecran(f, {r3.right() + 5, y})), 0);
}

TEST(MenuSkin, HoverMakesItemsHotAndPollsWhileOverTheBar)
{
    FormMenus f;
    f.show();
    clsRCMMenu menu;
    int repeints = 0;
    menu.Repaint = [&] { ++repeints; };
    menu.p_RollOverColor(0x00C000);
    menu.Attach(f, true);
    int droite = 0;
    dessinerBarre(menu, droite);
    const QRect r = menu.barItemRect(2);
    // Both are needed: the event announces the move, while the polling in TrackBarHover() depends
    // on where the pointer really is.
    QCursor::setPos(ecran(f, r.center()));
    essai::souris(f.widgetHote(), QEvent::MouseMove, ecran(f, r.center()));
    EXPECT_EQ(menu.hotItem(), 2);
    EXPECT_EQ(repeints, 1);
    // The timer runs at 50 while an item is hot and must be back at 0 once the pointer has left.
    EXPECT_EQ(menu.hoverTimer()->Interval(), 50);
    // A hot item is filled with the roll-over colour inside its frame.
    const QImage image = dessinerBarre(menu, droite);
    EXPECT_EQ(pixel(image, r.topLeft() + QPoint(2, 2)), rgbVersPixel(0x00C000));
    // Two pixels inside the corner lies within the frame, so item 1, which is not hot, still shows
    // the owner's background there.
    EXPECT_EQ(pixel(image, menu.barItemRect(1).topLeft() + QPoint(2, 2)), 0x0A141Eu);

    QCursor::setPos(ecran(f, {r.center().x(), 200}));
    // Called by hand in place of the timer tick, whose callback is this same method.
    menu.TrackBarHover();
    EXPECT_EQ(menu.hotItem(), 0);
    EXPECT_EQ(repeints, 2);
    EXPECT_EQ(menu.hoverTimer()->Interval(), 0);
}

TEST(MenuSkin, PressedAndHotItemsAreDrawnDown)
{
    FormMenus f;
    f.show();
    clsRCMMenu menu;
    menu.p_RollOverColor(0x0000C0);
    menu.p_ActiveMenuForeColor(0xFFFFFF);
    menu.Attach(f, true);
    int droite = 0;
    dessinerBarre(menu, droite);
    // Down means pressed and hot together. The second drawing clears both and sets hot alone, so
    // the two images differ in the pressed state only.
    menu.SetPressedItem(1, true);
    menu.SetHotItem(1);
    const QImage bas = dessinerBarre(menu, droite);
    menu.SetHotItem(0);
    menu.SetPressedItem(1, false);
    // "Nothing pressed" reads -1, whereas "nothing hot" reads 0.
    EXPECT_EQ(menu.pressedItem(), -1);
    menu.SetHotItem(1);
    const QImage chaud = dessinerBarre(menu, droite);
    // The text of a down item sits one pixel lower right than a hot one's.
    const QRect r = menu.barItemRect(1);
    // Finds the first fully white pixel, column by column, and packs it as x * 1000 + y. White is
    // the active text colour set above, so the hit is text ink. A move of one right and one down
    // adds 1000 + 1, hence the 1001 below.
    auto premiereEncre = [&](const QImage& image) {
        for (int x = r.left(); x < r.right(); ++x)
            for (int y = r.top(); y < r.bottom(); ++y)
                if (pixel(image, {x, y}) == 0xFFFFFFu)
                    return x * 1000 + y;
        return -1;
    };
    const int a = premiereEncre(chaud), b = premiereEncre(bas);
    // -1 would mean that no ink was found, and the comparison after it would say nothing about the
    // text.
    ASSERT_GE(a, 0);
    EXPECT_EQ(b, a + 1001);
}

TEST(MenuSkin, PictureOfThePopupsForALook)
{
    // Renders a skinned bar and an open popup when a folder is named.
    const QByteArray dossier = qgetenv("TARVO_SKIN_MENUS_PNG");
    if (dossier.isEmpty())
        GTEST_SKIP() << "set TARVO_SKIN_MENUS_PNG to a folder to get the pictures";
    FormMenus f;
    f.show();
    f.ouvrir.setChecked(true);
    f.quitter.setEnabled(false);
    controls::ListeImages images;
    images.setImageHeight(16);
    QImage icone(16, 16, QImage::Format_ARGB32);
    icone.fill(Qt::transparent);
    QPainter dessin(&icone);
    dessin.setBrush(QColor(230, 180, 40));
    dessin.setPen(QColor(90, 60, 0));
    dessin.drawEllipse(1, 1, 13, 13);
    dessin.end();
    images.ajouter(icone);
    auto icones = std::make_shared<IconesMenu>();
    icones->ajouter("&Plus", 0);
    icones->ajouter("&Quitter", 0);
    // Three highlight styles in two looks give six pairs of pictures, named for instance
    // menus_0_barre.png and menus_1_xp_popup.png.
    for (int style = 0; style < 3; ++style)
        for (bool xp : {false, true}) {
            clsRCMMenu menu;
            menu.p_ImageList(&images);
            menu.p_IconIndexSet(icones);
            menu.p_ActiveMenuForeColor(0xFFFFFF);
            menu.p_InActiveMenuForeColor(0xE0E0E0);
            menu.p_MenuBackgroundColor(0x403830);
            menu.p_RollOverColor(0x906040);
            menu.p_CustomRollOver(style == 1);
            menu.p_HighlightStyle(style);
            menu.p_OfficeXpStyle(xp);
            menu.Attach(f, true);
            int droite = 0;
            menu.SetHotItem(2);
            QImage barre = dessinerBarre(menu, droite);
            const QString nom = QStringLiteral("%1/menus_%2%3")
                                    .arg(QString::fromLocal8Bit(dossier))
                                    .arg(style)
                                    .arg(xp ? "_xp" : "");
            barre.save(nom + QStringLiteral("_barre.png"));
            // OwnerDrawMenu() is not called here, so the skin's look depends on the popup being
            // watched and converted as it is about to show.
            QMenu* popup = f.fichier.sousMenu();
            popup->popup(QPoint(100, 100));
            popup->setActiveAction(popup->actions().front());
            // Lets the event loop show and paint the popup before it is grabbed.
            QTest::qWait(50);
            popup->grab().save(nom + QStringLiteral("_popup.png"));
            popup->close();
            menu.RestoreMenuItems();
        }
}

TEST(MenuSkin, IconsAreDrawnByCaptionAndTheBackgroundPictureRunsOn)
{
    FormMenus f;
    f.show();
    controls::ListeImages images;
    images.setImageHeight(16);
    QImage icone(16, 16, QImage::Format_ARGB32);
    icone.fill(QColor(255, 0, 0));
    images.ajouter(icone);
    // Stripes one row each, seven rows high: a seam would break the cycle.
    QImage fond(10, 7, QImage::Format_RGB32);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 10; ++x)
            fond.setPixel(x, y, qRgb(0, 30 * y, 40));
    clsRCMMenu menu;
    menu.p_ImageList(&images);
    auto icones = std::make_shared<IconesMenu>();
    // The binding is found through the caption without regard to case, and the '&' is part of the
    // key.
    icones->ajouter("c&oller", 0);
    menu.p_IconIndexSet(icones);
    menu.p_MenuBgPicture(fond);
    QMenu* popup = f.edition.sousMenu();
    menu.OwnerDrawMenu(popup);
    popup->adjustSize();
    const QImage image = popup->grab().toImage().convertToFormat(QImage::Format_RGB32);
    auto rouges = [&](QRect zone) {
        int n = 0;
        for (int y = zone.top(); y <= zone.bottom(); ++y)
            for (int x = zone.left(); x <= zone.right(); ++x)
                n += pixel(image, {x, y}) == 0xFF0000u;
        return n;
    };
    const QRect copier = popup->actionGeometry(popup->actions().at(0));
    const QRect coller = popup->actionGeometry(popup->actions().at(1));
    EXPECT_EQ(rouges(copier), 0);
    // Exactly 256 red pixels: the icon is drawn at its own size, with nothing cut off or painted
    // over.
    EXPECT_EQ(rouges(coller), 16 * 16);
    // Down the last column, inside the frame, the stripes follow each
    // other without a seam from the first item to the last.
    const int x = image.width() - 2;
    // The stripe follows from the row within the whole popup, not within the item: row 9 shows
    // stripe 2, green 60. Starting the picture afresh for an item would break this, except where
    // its top happened to be a multiple of 7.
    for (int y = copier.top(); y <= coller.bottom(); ++y)
        EXPECT_EQ(pixel(image, {x, y}), QRgb(qRgb(0, 30 * (y % 7), 40)) & 0xFFFFFF) << y;
}

TEST(MenuSkin, HighlightStylesAndGrayedItems)
{
    FormMenus f;
    f.show();
    f.quitter.setEnabled(false);
    const std::int32_t fond = 0x202020, encreInactive = 0x00FFFF;
    // The expected system colours go through a translation at run time, so the test does not
    // depend on one fixed palette.
    const QRgb surbrillance = rgbVersPixel(std::int32_t(gdi::traduireCouleur(0x8000000Du)));
    const QRgb relief = rgbVersPixel(std::int32_t(gdi::traduireCouleur(0x80000014u)));
    const QRgb ombre = rgbVersPixel(std::int32_t(gdi::traduireCouleur(0x80000010u)));
    struct Cas {
        int style;
        bool xp;
    };
    for (const Cas c : {Cas{0, false}, Cas{1, false}, Cas{2, false}, Cas{0, true}}) {
        clsRCMMenu menu;
        menu.p_MenuBackgroundColor(fond);
        menu.p_InActiveMenuForeColor(encreInactive);
        menu.p_ActiveMenuForeColor(0xFFFFFF);
        menu.p_HighlightStyle(c.style);
        menu.p_OfficeXpStyle(c.xp);
        QMenu* popup = f.fichier.sousMenu();
        menu.OwnerDrawMenu(popup);
        popup->popup(QPoint(50, 50));
        // The first action has to be the active one, since the highlight is what the four cases
        // compare.
        popup->setActiveAction(popup->actions().at(0));
        const QImage image = popup->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect ouvrir = popup->actionGeometry(popup->actions().at(0));
        const QRect quitter = popup->actionGeometry(popup->actions().at(3));
        // A point on the row's middle line near its right end, where the fill or its absence can
        // be read.
        const QPoint finLigne(ouvrir.right() - 4, ouvrir.center().y());
        const std::string nom = std::to_string(c.style) + (c.xp ? " xp" : "");
        // Office-XP style adds 10, so style 0 with that look becomes 10 and lands in the default
        // branch.
        switch (c.style + (c.xp ? 10 : 0)) {
        case 0:
            EXPECT_EQ(pixel(image, finLigne), surbrillance) << nom;
            break;
        case 1:
            // The gradient ends in the background on the right and starts
            // from the inactive text colour, which also fills the square.
            EXPECT_EQ(pixel(image, {ouvrir.right(), ouvrir.center().y()}), rgbVersPixel(fond)) << nom;
            EXPECT_EQ(pixel(image, {ouvrir.left() + 2, ouvrir.top() + 3}), rgbVersPixel(encreInactive))
                << nom;
            break;
        case 2:
            // A raised frame and no fill.
            EXPECT_EQ(pixel(image, finLigne), rgbVersPixel(fond)) << nom;
            // 0x666666 is the light edge the constructor derives from black, at lightness 0.4.
            EXPECT_EQ(pixel(image, {ouvrir.left() + 2, ouvrir.center().y()}), 0x666666u) << nom;
            break;
        default:
            // The fill is a blend with alpha 80, so 80/255 (about 31%) highlight colour over the
            // popup's background.
            EXPECT_EQ(pixel(image, finLigne),
                      rgbVersPixel(clsRCMMenu::BlendColor(std::int32_t(0x8000000Du), fond, 80)))
                << nom;
        }
        // A grayed item: embossed twice in classic style, once in shadow in
        // Office-XP style.
        int clairs = 0, sombres = 0;
        for (int y = quitter.top(); y <= quitter.bottom(); ++y)
            for (int x = quitter.left(); x <= quitter.right(); ++x) {
                // Counts exact matches only; blended pixels at the edges of letters are left out,
                // which is why a few matches are enough below.
                clairs += pixel(image, {x, y}) == relief;
                sombres += pixel(image, {x, y}) == ombre;
            }
        EXPECT_GT(sombres, 3) << nom;
        if (c.xp)
            EXPECT_EQ(clairs, 0) << nom;
        else
            EXPECT_GT(clairs, 3) << nom;
        popup->close();
        menu.RestoreMenuItems();
    }
}

TEST(MenuSkin, AttachCompletesTheColoursAndAPictureEndsTheOfficeXpLook)
{
    FormMenus f;
    f.show();
    clsRCMMenu menu;
    menu.p_ActiveMenuForeColor(0x112233);
    menu.p_OfficeXpStyle(true);
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(QColor(0, 200, 0));
    menu.p_MenuBarPicture(image);
    menu.Attach(f, true);
    // Neither the background nor the roll-over colour was set, and after Attach() both read as the
    // active text colour instead of 0x333333 and -1.
    EXPECT_EQ(menu.p_MenuBackgroundColor(), 0x112233);
    EXPECT_EQ(menu.p_RollOverColor(), 0x112233);
    EXPECT_FALSE(menu.p_OfficeXpStyle());
    // Dropped from the drawing, the picture still reads back.
    menu.p_MenuBarPicture(QImage());
    EXPECT_EQ(menu.p_MenuBarPicture().size(), QSize(40, 20));
}

TEST(MenuSkin, TheHighlightPictureIsStretchedOnlyWhenNarrower)
{
    FormMenus f;
    f.show();
    // Ten pixels is narrower than the item, so the picture is stretched and its blue last column
    // reaches the item's right edge. At 400 it is wider, the part beyond the item is cut off, and
    // the edge stays green (200 is 0xC8).
    for (int largeur : {10, 400}) {
        clsRCMMenu menu;
        menu.p_MenuBackgroundColor(0x000000);
        QImage image(largeur, 60, QImage::Format_RGB32);
        image.fill(QColor(0, 200, 0));
        // The picture's own right column is blue: shown only when stretched.
        for (int y = 0; y < 60; ++y)
            image.setPixel(largeur - 1, y, qRgb(0, 0, 255));
        menu.p_MenuBarPicture(image);
        QMenu* popup = f.edition.sousMenu();
        menu.OwnerDrawMenu(popup);
        popup->popup(QPoint(50, 50));
        popup->setActiveAction(popup->actions().at(0));
        const QImage vue = popup->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect r = popup->actionGeometry(popup->actions().at(0));
        const QRgb bord = pixel(vue, {r.right(), r.center().y()});
        EXPECT_EQ(bord, largeur == 10 ? 0x0000FFu : 0x00C800u) << largeur;
        popup->close();
        menu.RestoreMenuItems();
    }
}
