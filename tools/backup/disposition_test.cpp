/*
 * Checks the layout arithmetic without opening a window. The first test feeds the result of
 * placerpage into disposerpage for two display modes; the second calls disposerpage alone with a
 * height smaller than the animation.
 */
#include "tools/backup/disposition.h"

#include <gtest/gtest.h>

namespace
{

using namespace Module1;

// A main window 28800 twips wide at left 0 and 16200 high.
TEST(DispositionSauvegarde, GrandeFenetreEnModes0Et1)
{
    // Mode 1 starts 480 lower with the same bottom, so the heights and rows listed here shrink by
    // 480. animhaut also drops by 480: the height loses 480 and the top gains 480, and the 960 is
    // halved.
    const struct {
        int mode;
        int32_t haut, hauteur, cadre, pied, ligne23, listes, description, texte, ligne6, animhaut;
    } cas[] = {
        {0, 1080, 13880, 13200, 12700, 12520, 11520, 11920, 10400, 13180, 5417},
        {1, 1560, 13400, 12720, 12220, 12040, 11040, 11440, 9920, 12700, 4937},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.mode);
        const PlacePage p = placerpage(0, 28800, 16200, c.mode);
        EXPECT_EQ(p.gauche, 9030);
        EXPECT_EQ(p.haut, c.haut);
        EXPECT_EQ(p.hauteur, c.hauteur);
        const DispositionPage d = disposerpage(largeurpage, p.hauteur, p.haut);
        EXPECT_EQ(d.cadrelargeur, 10020);
        EXPECT_EQ(d.cadrehauteur, c.cadre);
        EXPECT_EQ(d.piedhaut, c.pied);
        EXPECT_EQ(d.ligne23, c.ligne23);
        EXPECT_EQ(d.listeshauteur, c.listes);
        EXPECT_EQ(d.descriptiongauche, 880);
        EXPECT_EQ(d.descriptionhaut, 640);
        EXPECT_EQ(d.descriptionhauteur, c.description);
        EXPECT_EQ(d.textehauteur, c.texte);
        EXPECT_EQ(d.ligne6, c.ligne6);
        EXPECT_EQ(d.ligne7, 10000);
        EXPECT_EQ(d.animgauche, 4387);
        EXPECT_EQ(d.animhaut, c.animhaut);
    }
}

// Odd differences halve toward zero, also below zero (a very short window).
TEST(DispositionSauvegarde, MoitiesVersZero)
{
    // (1000 - 1965) / 2 is -482.5, where rounding down would give -483. The next case is exact:
    // -966 / 2.
    EXPECT_EQ(disposerpage(largeurpage, 1000, 0).animhaut, -482);
    EXPECT_EQ(disposerpage(largeurpage, 1000, 1).animhaut, -483);
}

} // namespace
