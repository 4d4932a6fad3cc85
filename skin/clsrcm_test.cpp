/*
 * Drives the form skin on real form windows and checks the frame's geometry, hit zones, buttons,
 * dragging, cursor and composed pixels. habiller gives a skin its pictures and offsets, Attach
 * puts it on the form, and synthetic mouse events sent to the window reach the skin through its
 * event filter. Button rectangles are set while the frame is composed, so tests call composerCadre
 * before they aim at a button, and again after a size change. The FormSkin fixture supplies an
 * attached skin on a 400 by 300 window; the plain tests build their own forms.
 */
#include "skin/clsrcm.h"

#include "platform/forms/form.h"
#include "platform/forms/menu.h"
#include "skin/images_habillage.h"
#include "skin/skwop.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

using skin::clsRCM;

namespace
{

// A form with one top-level menu and one item below it, which is what makes the skin keep room for
// a menu bar. fichier must be declared before ouvrir, whose constructor takes it as parent.
struct FormeMenus : forms::Form {
    FormeMenus() : forms::Form("FormeMenus") {}
    forms::Menu fichier{*this, "mnuFichier"};
    forms::Menu ouvrir{fichier, "mnuOuvrir"};

protected:
    void concevoir() override
    {
        fichier.setCaption("&Fichier");
        ouvrir.setCaption("&Ouvrir");
    }
};

// Style 0's pictures and options, set by hand (no menu bar).
void habiller(clsRCM& s, forms::Form& f)
{
    s.p_ICaption(skin::imageHabillage(82));
    s.p_ICBottom(skin::imageHabillage(84));
    s.p_ICLeft(skin::imageHabillage(93));
    s.p_ICRight(skin::imageHabillage(91));
    // One strip serves all four box pictures, so the maximise and restore buttons look alike in
    // these tests and the pixel checks can compare with a single image.
    const QImage boutons = skin::imageHabillage(87);
    s.p_ICBoxMin(boutons);
    s.p_ICBoxMax(boutons);
    s.p_ICBoxRst(boutons);
    s.p_ICBoxCls(boutons);
    s.p_OParentObj(&f);
    // Measures the buttons from the window's right edge: at width 400 and offset -8 the first one
    // is placed against x 392.
    s.p_ControlButtonPosition(true);
    s.p_ButtonOffsetX(-8);
    s.p_ButtonOffsetY(6);
    s.p_TopSizingBorder(1);
    s.p_BottomSizingBorder(3);
    s.p_UseFormCaption(true);
}

// Both positions are filled in because the skin hit-tests with the local one and drags with the
// global one. boutons are the buttons held during the event, bouton the one that caused it.
// sendEvent returns after the handlers have run, so results can be checked at once.
void envoyer(QWidget* w, QEvent::Type type, QPoint local, Qt::MouseButtons boutons,
             Qt::MouseButton bouton = Qt::NoButton)
{
    QMouseEvent e(type, QPointF(local), QPointF(w->mapToGlobal(local)), bouton, boutons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void cliquer(QWidget* w, QPoint p)
{
    envoyer(w, QEvent::MouseMove, p, Qt::NoButton);
    envoyer(w, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
    // On a release the left button is the cause but is no longer held, hence NoButton first.
    envoyer(w, QEvent::MouseButtonRelease, p, Qt::NoButton, Qt::LeftButton);
}

// A drag from p by d, in screen terms (the window may move under it).
void glisser(QWidget* w, QPoint p, QPoint d)
{
    // Taken before the press, while the window is still in place; later points are mapped back
    // from the screen because the window may have moved.
    const QPoint depart = w->mapToGlobal(p);
    envoyer(w, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
    for (int pas = 1; pas <= 2; ++pas) {
        // Two steps, at half and at full distance: a drag by (30, -20) passes through (15, -10).
        // This also shows that steps do not add up.
        const QPoint g = depart + d * pas / 2;
        QMouseEvent e(QEvent::MouseMove, QPointF(w->mapFromGlobal(g)), QPointF(g), Qt::NoButton,
                      Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    const QPoint fin = depart + d;
    QMouseEvent e(QEvent::MouseButtonRelease, QPointF(w->mapFromGlobal(fin)), QPointF(fin), Qt::LeftButton,
                  Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

class FormSkin : public ::testing::Test
{
protected:
    void SetUp() override
    {
        f.load();
        f.move(1500, 1500, 400 * 15, 300 * 15);
        f.show();
        habiller(s, f);
        s.Attach();
        // A fatal failure here keeps the test body from running with an unattached skin.
        ASSERT_TRUE(s.attache());
        w = f.fenetreQt();
        // The expected coordinates in the fixture's tests rest on this exact geometry.
        w->setGeometry(100, 100, 400, 300);
        QApplication::processEvents();
    }
    // Declared before s, so the skin is destroyed first, while its form still exists.
    forms::Form f{"Essai"};
    clsRCM s;
    QWidget* w = nullptr;
};

} // namespace

TEST(FormSkinSetUp, NeedsTheEightFramePicturesAndGivesTheFrameBack)
{
    forms::Form f("Essai");
    f.show();
    const QSize avant = f.fenetreQt()->size();
    {
        clsRCM s;
        habiller(s, f);
        // One null picture out of the eight is enough for Attach to leave the form as it was.
        s.p_ICBoxRst(QImage());
        s.Attach();
        EXPECT_FALSE(s.attache());
        EXPECT_EQ(f.cadre(), nullptr);
    }
    {
        clsRCM s;
        habiller(s, f);
        s.Attach();
        ASSERT_TRUE(s.attache());
        EXPECT_EQ(f.cadre(), &s);
        EXPECT_TRUE(f.fenetreQt()->windowFlags() & Qt::FramelessWindowHint);
        // The inner area lies inside the caption band and the borders.
        const QRect interieur = f.widgetHote()->geometry();
        // 5 pixels go to each side border, 25 to the caption band and 5 to the bottom: 10 off the
        // width and 30 off the height.
        EXPECT_EQ(interieur, QRect(5, 25, avant.width() - 10, avant.height() - 30));
        EXPECT_EQ(s.largeurBouton(), 15);
        EXPECT_EQ(s.hauteurBouton(), 15);
    }
    // The skin's destructor has run at the closing brace, and that alone must give back the window
    // flags and the full inner area.
    EXPECT_EQ(f.cadre(), nullptr);
    EXPECT_FALSE(f.fenetreQt()->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(f.widgetHote()->geometry(), QRect(QPoint(0, 0), avant));
}

TEST(FormSkinSetUp, CaptionTextDefaultsAndMinimumTrackingSize)
{
    forms::Form f("Essai");
    f.load();
    f.setCaption("");
    clsRCM s;
    habiller(s, f);
    s.p_ICaption(QImage(310, 25, QImage::Format_RGB32));
    s.Attach();
    EXPECT_EQ(s.texteTitre(), "TARVO");
    // 3 buttons of 15 + 9, less the button offset -8, the caption offset 24
    // (0 becomes 24), then the caption's width in the form's font.
    const int largeurTexte = QFontMetrics(f.font().qfont()).horizontalAdvance("TARVO");
    // The fixed part of the width is 72 + 8 + 24 = 104 pixels; the height is three times the
    // 25-pixel caption picture, 75.
    EXPECT_EQ(s.tailleMinimale(), QSize(3 * 24 + 8 + 24 + largeurTexte, 3 * 25));
    EXPECT_EQ(s.p_CaptionOffsetX(), 24);
    EXPECT_EQ(s.p_CaptionOffsetY(), 4);

    clsRCM t;
    habiller(t, f);
    // Sizes set by the caller replace the computed ones, even when smaller: 50 stands although the
    // computed height would be 75.
    t.p_MinFormWidth(900);
    t.p_MinFormHeight(50);
    t.Attach();
    EXPECT_EQ(t.tailleMinimale(), QSize(900, 50));
    t.Change_Caption("Nouveau");
    EXPECT_EQ(t.texteTitre(), "Nouveau");
}

TEST(FormSkinSetUp, MenuBarRoomOnlyWithMenusAndABarPicture)
{
    struct Cas {
        bool menus, image;
        int haut;
    };
    // 25 is the caption band alone and 23 the bar's added height; with either the menus or the
    // picture lacking, the band stays at 25.
    for (const Cas c : {Cas{true, true, 25 + 23}, Cas{true, false, 25}, Cas{false, true, 25}}) {
        FormeMenus fm;
        forms::Form fs("SansMenus");
        forms::Form& f = c.menus ? static_cast<forms::Form&>(fm) : fs;
        f.show();
        clsRCM s;
        habiller(s, f);
        s.p_MenuCustom(true);
        if (c.image)
            s.p_IMenuBarBg(skin::imageHabillage(109));
        s.Attach();
        // The option was requested in all three cases, but reads back true after Attach just where
        // both conditions hold.
        EXPECT_EQ(s.p_MenuCustom(), c.menus && c.image);
        EXPECT_EQ(s.margesCadre(), QMargins(5, c.haut, 5, 5));
        EXPECT_EQ(f.widgetHote()->y(), c.haut);
        if (c.menus) { // the form's own bar stays hidden under the drawn one
            EXPECT_FALSE(f.barreMenus()->isVisible());
        }
    }
}

TEST(FormSkinSetUp, MenuBackgroundPictureKeptWhenUnset)
{
    clsRCM s;
    QImage fond(4, 4, QImage::Format_RGB32);
    fond.fill(Qt::red);
    s.p_IMenuBg(fond);
    // Setting a null picture is ignored, so the red one must still be there.
    s.p_IMenuBg(QImage());
    EXPECT_EQ(s.p_IMenuBg(), fond);
    s.p_MenuIconIndex("Ouvrir", 3);
    // Keys match without regard to case. The second call changes the index from 3 to 4 but keeps
    // the first spelling, and an index of -1 removes the entry, which leaves one.
    s.p_MenuIconIndex("OUVRIR", 4);
    s.p_MenuIconIndex("Fermer", 1);
    s.p_MenuIconIndex("fermer", -1);
    ASSERT_EQ(s.indexIcones().size(), 1u);
    EXPECT_EQ(s.indexIcones()[0], (std::pair<std::string, std::int32_t>("Ouvrir", 4)));
    // The high bit marks a system colour, whose number is in the low bits; the skin stores the
    // translated RGB value.
    s.p_MenuActiveForeColor(std::int32_t(0x8000000F)); // button face
    EXPECT_EQ(s.p_MenuActiveForeColor(), 0xF0F0F0);
    s.p_CustomEndPos(200);
    EXPECT_EQ(s.p_CustomEndPos(), 200);
    s.Clean_Up(); // never attached: nothing happens
    EXPECT_EQ(s.p_CustomEndPos(), 200);
}

TEST_F(FormSkin, HitTestZones)
{
    ASSERT_EQ(w->size(), QSize(400, 300));
    struct Cas {
        QPoint p;
        int code;
    };
    // The pairs sit on both sides of each limit. On a 400 by 300 window the right zone starts at
    // 396, the bottom one at 300 - 3 = 297, the caption ends after y 27, and the system menu gives
    // way to the caption at x 24.
    const Cas cas[] = {
        {{4, 100}, clsRCM::HTLEFT},       {{5, 100}, clsRCM::HTCLIENT},        {{396, 100}, clsRCM::HTRIGHT},
        {{395, 100}, clsRCM::HTCLIENT},   {{2, 2}, clsRCM::HTTOPLEFT},         {{398, 4}, clsRCM::HTTOPRIGHT},
        {{0, 296}, clsRCM::HTBOTTOMLEFT}, {{399, 299}, clsRCM::HTBOTTOMRIGHT}, {{200, 1}, clsRCM::HTTOP},
        {{200, 297}, clsRCM::HTBOTTOM},   {{200, 296}, clsRCM::HTCLIENT},      {{200, 27}, clsRCM::HTCAPTION},
        {{200, 28}, clsRCM::HTCLIENT},    {{23, 10}, clsRCM::HTSYSMENU},       {{24, 10}, clsRCM::HTCAPTION},
        {{400, 10}, clsRCM::HTCLIENT},    {{-1, 10}, clsRCM::HTCLIENT},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(s.HitTest(c.p), c.code) << c.p.x() << "," << c.p.y();

    s.agrandir(); // a maximised window does not size
    EXPECT_EQ(s.HitTest({4, 100}), clsRCM::HTCLIENT);
    s.restaurer();
    // The style is changed before a second skin attaches, and that skin must come out as not
    // sizable.
    f.setBorderStyle(1); // fixed: no sizing zones, also in the caption's corners
    clsRCM fixe;
    habiller(fixe, f);
    fixe.Attach();
    EXPECT_FALSE(fixe.redimensionnable());
    // The left-edge test answers before the caption test is reached, so a fixed frame's corner is
    // inner area and not caption.
    EXPECT_EQ(fixe.HitTest({2, 2}), clsRCM::HTCLIENT);
    EXPECT_EQ(fixe.HitTest({200, 1}), clsRCM::HTCLIENT);
    EXPECT_EQ(fixe.HitTest({200, 10}), clsRCM::HTCAPTION);
}

TEST_F(FormSkin, ButtonsLieRightToLeftFromTheOffset)
{
    (void)s.composerCadre();
    // Close ends 8 pixels before the right edge; each rectangle is one pixel
    // wider than its 15-pixel cell; no gaps between them.
    EXPECT_EQ(s.rectangleBouton(clsRCM::BoutonFermer), QRect(392 - 16, 6, 16, 15));
    // The first rectangle spans x 376 to 391. The next starts from its left edge and spans 360 to
    // 375, and the third 344 to 359.
    EXPECT_EQ(s.rectangleBouton(clsRCM::BoutonAgrandir), QRect(392 - 32, 6, 16, 15));
    EXPECT_EQ(s.rectangleBouton(clsRCM::BoutonReduire), QRect(392 - 48, 6, 16, 15));

    // Without the offsets the buttons lie left of the window.
    clsRCM t;
    habiller(t, f);
    t.p_ControlButtonPosition(false);
    t.Attach();
    (void)t.composerCadre();
    // Here the buttons start from 4 - 25 = -21, which puts the close button at x -37 to -22.
    EXPECT_LT(t.rectangleBouton(clsRCM::BoutonFermer).right(), 0);

    // A dialog frame: only the close button, at the offset.
    f.setBorderStyle(3);
    clsRCM d;
    habiller(d, f);
    d.Attach();
    (void)d.composerCadre();
    EXPECT_FALSE(d.redimensionnable());
    EXPECT_FALSE(d.reductionMontree());
    EXPECT_EQ(d.rectangleBouton(clsRCM::BoutonFermer), QRect(392 - 16, 6, 16, 15));
    // Buttons that are not shown are skipped while composing, so this new skin's rectangle keeps
    // its null default.
    EXPECT_TRUE(d.rectangleBouton(clsRCM::BoutonAgrandir).isNull());
}

TEST_F(FormSkin, ButtonCellsFollowHoverAndPress)
{
    (void)s.composerCadre();
    const QPoint fermer = s.rectangleBouton(clsRCM::BoutonFermer).center();
    const QPoint agrandir = s.rectangleBouton(clsRCM::BoutonAgrandir).center();
    envoyer(w, QEvent::MouseMove, agrandir, Qt::NoButton);
    // The hovered button is counted from 1, with 0 for none, so maximise, whose index is 1, gives
    // 2.
    EXPECT_EQ(s.boutonSurvole(), 2);
    EXPECT_EQ(s.etatBouton(clsRCM::BoutonAgrandir), 1);
    EXPECT_EQ(s.etatBouton(clsRCM::BoutonFermer), 0);
    envoyer(w, QEvent::MouseMove, fermer, Qt::NoButton);
    EXPECT_EQ(s.etatBouton(clsRCM::BoutonFermer), 1);
    envoyer(w, QEvent::MouseButtonPress, fermer, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(s.etatBouton(clsRCM::BoutonFermer), 2);
    // Pressed, the pointer leaves the button: the normal cell; a release
    // there does nothing.
    envoyer(w, QEvent::MouseMove, {200, 12}, Qt::LeftButton);
    EXPECT_EQ(s.etatBouton(clsRCM::BoutonFermer), 0);
    envoyer(w, QEvent::MouseButtonRelease, {200, 12}, Qt::NoButton, Qt::LeftButton);
    EXPECT_FALSE(s.boutonPresse(clsRCM::BoutonFermer));
    EXPECT_TRUE(f.isLoaded());
    // The geometry is unchanged too: a press on a button must not start a caption drag, although
    // the pointer moved with the button held.
    EXPECT_EQ(w->geometry(), QRect(100, 100, 400, 300));
    envoyer(w, QEvent::MouseMove, {200, 12}, Qt::NoButton);
    EXPECT_EQ(s.boutonSurvole(), 0);

    // The cells drawn: the hover cell of the strip where the pointer is.
    const QImage strip = skin::imageHabillage(87);
    envoyer(w, QEvent::MouseMove, agrandir, Qt::NoButton);
    const QImage cadre = s.composerCadre();
    const QRect r = s.rectangleBouton(clsRCM::BoutonAgrandir);
    // Cells are 15 pixels wide, so the hover cell starts at strip column 15. Just 15 of the
    // rectangle's 16 columns are compared, as the last one is not covered by the cell.
    EXPECT_EQ(cadre.copy(r.x(), r.y(), 15, 15), strip.copy(15, 0, 15, 15));
    EXPECT_EQ(cadre.copy(s.rectangleBouton(0).x(), 6, 15, 15), strip.copy(0, 0, 15, 15));
}

TEST_F(FormSkin, ButtonsMaximiseRestoreAndClose)
{
    (void)s.composerCadre();
    const QRect ecran = w->screen()->availableGeometry();
    cliquer(w, s.rectangleBouton(clsRCM::BoutonAgrandir).center());
    EXPECT_TRUE(s.agrandie());
    EXPECT_EQ(f.windowState(), 2);
    EXPECT_EQ(w->geometry(), ecran);
    (void)s.composerCadre();
    // The centre is read anew: the buttons follow the right edge, and the frame was composed again
    // at the maximised width.
    cliquer(w, s.rectangleBouton(clsRCM::BoutonAgrandir).center());
    EXPECT_EQ(f.windowState(), 0);
    EXPECT_EQ(w->geometry(), QRect(100, 100, 400, 300));
    // By code, through the form.
    f.setWindowState(2);
    EXPECT_EQ(w->geometry(), ecran);
    f.setWindowState(0);
    EXPECT_EQ(w->geometry(), QRect(100, 100, 400, 300));

    std::vector<int> modes;
    // Captured by reference, so changing it between the two clicks turns a refused close into an
    // accepted one.
    int refus = 1;
    f.onQueryUnload = [&](int& annuler, int mode) {
        modes.push_back(mode);
        annuler = refus;
    };
    (void)s.composerCadre();
    const QPoint fermer = s.rectangleBouton(clsRCM::BoutonFermer).center();
    cliquer(w, fermer);
    EXPECT_TRUE(f.isLoaded());
    refus = 0;
    cliquer(w, fermer);
    EXPECT_FALSE(f.isLoaded());
    // Both attempts, refused and accepted, must report the close as coming from the window's
    // control menu and not from code.
    EXPECT_EQ(modes, (std::vector<int>{forms::vbFormControlMenu, forms::vbFormControlMenu}));
    EXPECT_EQ(f.cadre(), nullptr);
}

TEST_F(FormSkin, CaptionMovesBordersSizeWithinTheMinimum)
{
    glisser(w, {200, 12}, {30, -20});
    EXPECT_EQ(w->geometry(), QRect(130, 80, 400, 300));
    glisser(w, {399, 299}, {50, 40});
    EXPECT_EQ(w->geometry(), QRect(130, 80, 450, 340));
    // The left edge moves; the right edge stays when the minimum stops it.
    glisser(w, {2, 150}, {-10, 0});
    EXPECT_EQ(w->geometry(), QRect(120, 80, 460, 340));
    // The width would become 460 - 1000 = -540 and is clamped to the minimum; the left edge is
    // corrected by the difference, so the right edge stays at 579.
    glisser(w, {2, 150}, {1000, 0});
    EXPECT_EQ(w->width(), s.tailleMinimale().width());
    EXPECT_EQ(w->geometry().right(), 120 + 460 - 1);
    // The window is now at its minimum width, so the middle is computed to stay clear of the
    // corner zones.
    const int milieu = w->width() / 2;
    glisser(w, {milieu, 1}, {0, 1000});
    EXPECT_EQ(w->height(), s.tailleMinimale().height());
    // A double click on the caption maximises and restores.
    envoyer(w, QEvent::MouseButtonDblClick, {milieu, 12}, Qt::LeftButton, Qt::LeftButton);
    EXPECT_TRUE(s.agrandie());
    glisser(w, {200, 12}, {30, 30}); // a maximised window does not move
    EXPECT_EQ(w->geometry(), w->screen()->availableGeometry());
    envoyer(w, QEvent::MouseButtonDblClick, {200, 12}, Qt::LeftButton, Qt::LeftButton);
    EXPECT_FALSE(s.agrandie());
    // Restoring returns to the size held just before maximising, not to the fixture's 300.
    EXPECT_EQ(w->height(), s.tailleMinimale().height());
}

TEST_F(FormSkin, CursorShowsTheSizingZoneUntilThePointerLeavesTheFrame)
{
    envoyer(w, QEvent::MouseMove, {2, 150}, Qt::NoButton);
    EXPECT_EQ(w->cursor().shape(), Qt::SizeHorCursor);
    envoyer(w, QEvent::MouseMove, {399, 299}, Qt::NoButton);
    EXPECT_EQ(w->cursor().shape(), Qt::SizeFDiagCursor);
    (void)s.composerCadre();
    envoyer(w, QEvent::MouseMove, s.rectangleBouton(0).center(), Qt::NoButton);
    EXPECT_EQ(w->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(s.boutonSurvole(), 1);
    // Sent to the inner widget, because the skin treats the pointer's entry there as leaving the
    // frame.
    QEvent entree(QEvent::Enter);
    QApplication::sendEvent(f.widgetHote(), &entree);
    EXPECT_EQ(s.boutonSurvole(), 0);
    envoyer(w, QEvent::MouseMove, {2, 150}, Qt::NoButton);
    QApplication::sendEvent(f.widgetHote(), &entree);
    EXPECT_EQ(w->cursor().shape(), Qt::ArrowCursor);
}

TEST(FormSkinPainting, ThreePartCaptionBand)
{
    // A 300-pixel caption picture whose columns are numbered in their red.
    QImage titre(300, 24, QImage::Format_RGB32);
    // Each pixel tells its source column: column 294 is stored as red 38 and green 1, and colonne
    // reads back 38 + 256.
    for (int x = 0; x < 300; ++x)
        for (int y = 0; y < 24; ++y)
            titre.setPixel(x, y, qRgb(x % 256, x / 256, 0));
    // One window is wider than the 300-pixel picture and one narrower; in both, the right part
    // must end at the window's edge.
    for (const int largeur : {500, 260}) {
        forms::Form f("Essai");
        f.show();
        clsRCM s;
        habiller(s, f);
        s.p_ICaption(titre);
        s.p_CustomCaption(true);
        s.p_CustomStartPos(50);
        s.p_CustomEndPos(200);
        // Without this the caption text could be drawn over the sampled row.
        s.p_UseFormCaption(false);
        s.Attach();
        f.fenetreQt()->resize(largeur, 200);
        const QImage cadre = s.composerCadre();
        auto colonne = [&](int x) { return qRed(cadre.pixel(x, 12)) + 256 * qGreen(cadre.pixel(x, 12)); };
        // Outside the 5-pixel borders: columns 0..49 copied at the left,
        // columns 200..299 at the right end.
        EXPECT_EQ(colonne(5), 5);
        EXPECT_EQ(colonne(49), 49);
        // The right part is 300 - 200 = 100 columns wide, so it starts 100 pixels before the edge:
        // at x 400 or x 160.
        EXPECT_EQ(colonne(largeur - 100), 200);
        EXPECT_EQ(colonne(largeur - 6), 294);
        // At width 500 the middle covers x 50 to 399, so 100 source columns fill 350 pixels;
        // scaling may shift the last one by a column, hence the tolerance.
        if (largeur == 500) { // the middle: columns 50..149 stretched
            EXPECT_EQ(colonne(50), 50);
            EXPECT_NEAR(colonne(largeur - 101), 149, 1);
        }
    }
}
