/*
 * Pins the layout to exact numbers for one large window, then checks both text-area widths. The
 * fields are pure results of the two sizes, so a changed constant shows up as a differing number.
 */
#include "tools/books/disposition.h"

#include <gtest/gtest.h>

using namespace tools::livres;

namespace
{

TEST(DispositionEpub, LauncherWindowOfALargeScreen)
{
    const DispositionEpub d = disposerepub(27960, 13980);
    EXPECT_EQ(d.shape0gauche, 22810);
    EXPECT_EQ(d.menugauche, 23050);
    EXPECT_EQ(d.animgauche, 25350);
    EXPECT_EQ(d.fermergauche, 27220);
    EXPECT_EQ(d.boutonshaut[0], 23050);
    EXPECT_EQ(d.boutonshaut[1], 24570);
    EXPECT_EQ(d.boutonshaut[2], 26090);
    EXPECT_EQ(d.shape3haut, 13180);
    EXPECT_EQ(d.boutonsbas, 13350);
    EXPECT_EQ(d.docmenuhauteur, 11030);
    EXPECT_EQ(d.textdoclarge, 22530);
    EXPECT_EQ(d.textdochaut, 12900);
    EXPECT_EQ(d.margedroite, 22170);
    EXPECT_EQ(d.picture1largeur, 22570);
    EXPECT_EQ(d.picture1haut, 13180);
    // Also covers shape5largeur, which is not checked directly: 22570 - 7140 - 10 = 15420, then
    // 7140 + 15420 - 420 - 220 = 21920.
    EXPECT_EQ(d.bouton1gauche, 21920);
    EXPECT_EQ(d.bouton0gauche, 21440);
    EXPECT_EQ(d.bouton4gauche, 20960);
    EXPECT_EQ(d.text11largeur, 13570);
    EXPECT_EQ(d.picture4gauche, 17750);
    EXPECT_EQ(d.picture4hauteur, 13680);
    EXPECT_EQ(d.bbureau3hauteur, 13240);
    EXPECT_EQ(d.bbureau3haut, 220);
    EXPECT_EQ(d.picture10gauche, 22810);
    EXPECT_EQ(d.picture10haut, 900);
    EXPECT_EQ(d.picture10hauteur, 12940);
    EXPECT_EQ(d.docfavhauteur, 12500);
}

TEST(ZoneTexte, PageAndFullWidths)
{
    const Zonetexte page = zonepage(12840);
    EXPECT_EQ(page.gauche, 1300);
    EXPECT_EQ(page.largeur, 11440);
    EXPECT_EQ(page.margedroite, 10140);
    const Zonetexte large = zonepage(22810);
    EXPECT_EQ(large.margedroite, 10140);
    // The offset is (22810 - 10560) / 2 = 6125. The right margin stays 10140 for both columns: a
    // wider window moves the text without widening it.
    EXPECT_EQ(large.gauche, 6125 + 160);
    const Zonetexte pleine = zonepleine(22810);
    EXPECT_EQ(pleine.gauche, 160);
    EXPECT_EQ(pleine.largeur, 22530);
    EXPECT_EQ(pleine.margedroite, 22170);
}

} // namespace
