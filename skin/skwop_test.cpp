/*
 * Exercises the skin adapter on real forms and checks what it leaves behind: the form's frame,
 * sizes and back colour, the skins it owns, and the globals `habillageencours` and
 * `couleurhabillage`. The tests build their own form and Skwop, so no skin passes from one to the
 * next. Where sizes are compared, the inner size is read from a shown form before the Attach under
 * test and again after it. The last test sets the preview function against the picture composed by
 * an attached skin.
 */
#include "skin/skwop.h"

#include "platform/forms/form.h"
#include "platform/forms/menu.h"
#include "skin/clsrcm.h"
#include "skin/clsrcmcombo.h"
#include "skin/clsrcmslider.h"
#include "skin/images_habillage.h"
#include "start/globales.h"

#include <QWidget>
#include <gtest/gtest.h>

using skin::Skwop;

namespace
{

// A form with one menu and one entry under it, for the tests that need a menu bar band in the
// frame. `fichier` must stay declared before `ouvrir`, which takes it as its parent: members are
// built in the order of their declaration.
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

// One style and the state expected after Attach. The colours used are greys, equal in all three
// bytes, and the margins follow QMargins: left, top, right, bottom.
struct Cas {
    int style;
    bool attache;
    std::int32_t couleur;
    QMargins marges;
};

} // namespace

TEST(SkinAdapter, StylesGiveFrameColourAndKeepTheInnerSize)
{
    // In the row of style 2, for example, the frame is 8 wide on the left and right, 28 high at
    // the top and 9 at the bottom. The row of style 4 repeats that of style 0.
    const Cas cas[] = {
        {0, true, 0xEEEEEE, {5, 25, 5, 5}}, {1, true, 0x666666, {4, 24, 4, 4}},
        {2, true, 0xEEEEEE, {8, 28, 8, 9}}, {3, true, 0xEEEEEE, {7, 23, 7, 7}},
        {4, true, 0xEEEEEE, {5, 25, 5, 5}},
    };
    // Both units are tried because the inner size is read back through the form's own scale and
    // compared for exact equality, so a rounding difference in either unit fails.
    for (const forms::ScaleMode mode : {forms::ScaleMode::Twips, forms::ScaleMode::Pixels}) {
        for (const Cas& c : cas) {
            SCOPED_TRACE(c.style);
            forms::Form f("Essai");
            f.show();
            f.setScaleMode(mode);
            const float w = f.scaleWidth(), h = f.scaleHeight();
            std::vector<int> pendant;
            // Notes the flag at each resize that Attach causes: it must read 1 while the form is
            // being resized and 0 once Attach has returned. The check that `pendant` is not empty
            // keeps the loop over it from passing without having looked at anything.
            f.onResize = [&] { pendant.push_back(Module1::habillageencours); };
            Skwop sk;
            sk.Attach(f, c.style);
            EXPECT_EQ(Module1::habillageencours, 0);
            EXPECT_FALSE(pendant.empty());
            for (int v : pendant)
                EXPECT_EQ(v, 1);
            // For style 4 this expects 4, not 0, although the margins and the colour are those of
            // style 0.
            EXPECT_EQ(sk.style(), c.style);
            ASSERT_TRUE(sk.formSkin());
            EXPECT_EQ(sk.formSkin()->attache(), c.attache);
            EXPECT_EQ(sk.formSkin()->margesCadre(), c.marges);
            EXPECT_EQ(skin::couleurhabillage, c.couleur);
            EXPECT_EQ(f.backColor(), gdi::Couleur(c.couleur));
            EXPECT_EQ(f.scaleWidth(), w);
            EXPECT_EQ(f.scaleHeight(), h);
        }
    }
}

TEST(SkinAdapter, CaptionButtonsStandInsideTheCaptionBand)
{
    for (int style = 0; style <= 3; ++style) {
        SCOPED_TRACE(style);
        FormeMenus f;
        f.show();
        f.fenetreQt()->resize(400, 300);
        Skwop sk;
        sk.Attach(f, style);
        skin::clsRCM* s = sk.formSkin();
        ASSERT_TRUE(s && s->attache());
        // Without a menu bar band the subtraction below would take nothing off, and a button
        // hanging into the menus could not be noticed.
        ASSERT_GT(s->hauteurBarreMenus(), 0);
        s->composerCadre();
        // `hauteurTitre` counts the menu bar band as well, so its height is taken off to leave the
        // caption's own band. QRect::contains accepts a button that touches the edge of the band.
        const QRect bande(0, 0, f.fenetreQt()->width(), s->hauteurTitre() - s->hauteurBarreMenus());
        for (int b : {skin::clsRCM::BoutonFermer, skin::clsRCM::BoutonAgrandir, skin::clsRCM::BoutonReduire})
            EXPECT_TRUE(bande.contains(s->rectangleBouton(b)))
                << b << ": " << s->rectangleBouton(b).top() << ".." << s->rectangleBouton(b).bottom();
    }
}

TEST(SkinAdapter, OtherStylesApplyNoSkin)
{
    forms::Form f("Essai");
    f.show();
    Skwop sk;
    sk.Attach(f, 1);
    const QSize interieur = f.widgetHote()->size();
    sk.Attach(f, 7); // the style-1 skin goes, the back colour and the inner size stay
    // The skin object still exists after a style that applies no skin; it is just not attached,
    // and the form has no frame.
    EXPECT_FALSE(sk.formSkin()->attache());
    EXPECT_EQ(f.cadre(), nullptr);
    EXPECT_EQ(skin::couleurhabillage, 0x666666);
    EXPECT_EQ(f.backColor(), gdi::Couleur(0x666666));
    EXPECT_EQ(Module1::habillageencours, 0);
    EXPECT_EQ(f.widgetHote()->size(), interieur);
    // With no frame and no menus, the window is exactly as large as its inner area.
    EXPECT_EQ(f.fenetreQt()->size(), interieur);
}

TEST(SkinAdapter, RepeatedAttachReplacesTheSkin)
{
    FormeMenus f;
    f.show();
    // Read before the first skin, so the size after two changes of frame is held against the
    // unskinned form; a small drift at each Attach would show.
    const QSize interieur = f.widgetHote()->size();
    Skwop sk;
    sk.Attach(f, 1);
    EXPECT_EQ(sk.formSkin()->margesCadre(), QMargins(4, 24 + 25, 4, 4)); // with the menu bar band
    sk.Attach(f, 3);
    EXPECT_EQ(f.cadre(), sk.formSkin());
    // The menu bar band is not of one height: 25 in style 1, 23 here, which gives top margins of
    // 49 and 46.
    EXPECT_EQ(sk.formSkin()->margesCadre(), QMargins(7, 23 + 23, 7, 7));
    EXPECT_EQ(f.widgetHote()->size(), interieur);
}

TEST(SkinAdapter, CaptionNeedsASkin)
{
    forms::Form f("Essai");
    f.setCaption("Avant");
    Skwop sk;
    EXPECT_FALSE(sk.Caption("Titre"));
    EXPECT_EQ(f.caption(), "Avant");
    sk.Attach(f, 0);
    // Attach takes over the caption the form has at that moment.
    EXPECT_EQ(sk.formSkin()->texteTitre(), "Avant");
    EXPECT_TRUE(sk.Caption("Titre"));
    EXPECT_EQ(sk.formSkin()->texteTitre(), "Titre");
}

TEST(SkinAdapter, ComboFollowsTheStoredStyle)
{
    forms::Form f("Essai");
    Skwop sk;
    sk.Combo(0, f); // before any Attach: style 0
    EXPECT_EQ(sk.comboSkin()->p_IComboImg(), skin::imageHabillage(117));
    sk.Attach(f, 2);
    sk.Combo(0, f);
    EXPECT_EQ(sk.comboSkin()->p_OParentObj(), &f);
    EXPECT_EQ(sk.comboSkin()->p_IComboImg(), skin::imageHabillage(114));
    // With col 0 the highlight is the style's own colour; with 0x909090 below, both frame colours
    // become the one passed.
    EXPECT_EQ(sk.comboSkin()->p_FrameHighLite(), 0x25AC68);
    EXPECT_EQ(sk.comboSkin()->p_FrameStyle(), 1);
    sk.Combo(0x909090, f);
    EXPECT_EQ(sk.comboSkin()->p_FrameColor(), 0x909090);
    EXPECT_EQ(sk.comboSkin()->p_FrameHighLite(), 0x909090);
    sk.Attach(f, 4); // skinned as style 0, but kept as 4: no combo skin
    sk.Combo(0, f);
    EXPECT_EQ(sk.comboSkin()->p_OParentObj(), nullptr);
    EXPECT_TRUE(sk.comboSkin()->p_IComboImg().isNull());
}

TEST(SkinAdapter, SlidersTakeTheSamePicturesInEveryStyle)
{
    forms::Form f("Essai");
    Skwop sk;
    sk.Attach(f, 2);
    sk.slidat(0x00FF00, f);
    ASSERT_TRUE(sk.sliderSkin());
    EXPECT_EQ(sk.sliderSkin()->p_OParentObj(), &f);
    EXPECT_EQ(sk.sliderSkin()->p_BackColor(), 0x00FF00);
    EXPECT_EQ(sk.sliderSkin()->p_ISldHThumb(), skin::imageHabillage(122));
    EXPECT_EQ(sk.sliderSkin()->p_ISldVTrack(), skin::imageHabillage(125));
}

TEST(SkinAdapter, OutlivesItsFormSafely)
{
    // Declared outside the block so that it is destroyed after the form it skinned.
    Skwop sk;
    {
        FormeMenus f;
        f.show();
        sk.Attach(f, 1);
        sk.Combo(0, f);
        sk.slidat(0, f);
        f.unload(); // the window goes: the form keeps no frame
        EXPECT_EQ(f.cadre(), nullptr);
        // The skin keeps its text and still answers true after the unload, although the form no
        // longer has a frame.
        EXPECT_TRUE(sk.Caption("Encore"));
        f.show(); // loaded afresh, with its ordinary frame
        EXPECT_EQ(f.cadre(), nullptr);
        EXPECT_FALSE(f.fenetreQt()->windowFlags() & Qt::FramelessWindowHint);
        // Showing the form again does not bring the skin back; it takes a new Attach.
        sk.Attach(f, 0);
        EXPECT_EQ(f.cadre(), sk.formSkin());
    }
    EXPECT_TRUE(sk.Caption("Encore")); // the form is gone: nothing to repaint
}

// The preview is the frame the attached skin paints on a window of the same
// size, caption and buttons: pixel for pixel outside the inner area, with
// the cut-out key pixels left transparent.
TEST(SkinAdapter, PreviewIsTheAttachedFrame)
{
    for (int style : {0, 1, 2, 3, 4}) {
        for (int bordure : {1, 2, 3}) {
            SCOPED_TRACE(testing::Message() << "style " << style << " border " << bordure);
            forms::Form f("Essai");
            f.setBorderStyle(bordure);
            // Frame and preview must draw the caption in the same font, so it is fixed here before
            // the skin is attached.
            f.font().setName("Arial");
            f.font().setSize(9);
            f.setCaption("Fen\xEAtre d'essai");
            f.show();
            Skwop sk;
            sk.Attach(f, style);
            ASSERT_TRUE(sk.formSkin()->attache());
            const QImage peint = sk.formSkin()->composerCadre();
            const QImage apercu = skin::apercuHabillage(style, peint.size(), f.caption(), f.font(), bordure);
            ASSERT_EQ(apercu.size(), peint.size());
            // With the margins of style 0, for example, the inner area starts at x 5, y 25 and
            // stops 5 pixels short of the right and bottom edges.
            const QRect interieur = peint.rect().marginsRemoved(sk.formSkin()->margesCadre());
            int transparents = 0;
            for (int y = 0; y < peint.height(); ++y)
                for (int x = 0; x < peint.width(); ++x) {
                    const QRgb a = apercu.pixel(x, y);
                    if (interieur.contains(x, y)) {
                        EXPECT_EQ(qAlpha(a), 0);
                        continue;
                    }
                    // Cut-out pixels have no colour to compare and are only counted. Their number
                    // must stay below four rows' worth, 1200 for a picture 300 wide, so a preview
                    // left largely empty cannot pass.
                    if (qAlpha(a) == 0) {
                        ++transparents;
                        continue;
                    }
                    // The mask drops the alpha byte: only the colours must agree.
                    ASSERT_EQ(a & 0xFFFFFFu, peint.pixel(x, y) & 0xFFFFFFu) << x << "," << y;
                }
            // Only the rounded corners of the three-part captions are cut out.
            EXPECT_LT(transparents, peint.width() * 4);
        }
    }
    EXPECT_TRUE(skin::apercuHabillage(5, {300, 200}, "x", forms::Form("Autre").font(), 2).isNull());
}
