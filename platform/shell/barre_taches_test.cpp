/*
 * Runs depuisGeometries() on a table of available areas covering the four sides and the cases
 * without a panel, then checks that lire() and hauteur() report none when no Qt Gui application
 * exists.
 */
#include "platform/shell/barre_taches.h"

#include <gtest/gtest.h>

namespace
{

TEST(ShellBarreTaches, PanelFromTheAvailableArea)
{
    const QRect ecran(0, 0, 1920, 1080);
    struct Cas {
        QRect disponible;
        barretaches::Bord bord;
        QRect rect;
    };
    const Cas cas[] = {
        {ecran, barretaches::Aucun, QRect()},
        {QRect(0, 0, 1920, 1040), barretaches::Bas, QRect(0, 1040, 1920, 40)},
        {QRect(0, 32, 1920, 1048), barretaches::Haut, QRect(0, 0, 1920, 32)},
        {QRect(60, 0, 1860, 1080), barretaches::Gauche, QRect(0, 0, 60, 1080)},
        {QRect(0, 0, 1850, 1080), barretaches::Droite, QRect(1850, 0, 70, 1080)},
        // A top bar and a wider dock at the bottom: the dock counts.
        {QRect(0, 28, 1920, 1000), barretaches::Bas, QRect(0, 1028, 1920, 52)},
        {QRect(), barretaches::Aucun, QRect()},
    };
    for (const Cas& c : cas) {
        // In the 1850-wide row right() is 1849, so 1919 - 1849 = 70 columns are kept out and the
        // band starts at 1919 - 70 + 1 = 1850.
        const barretaches::Barre b = barretaches::depuisGeometries(ecran, c.disponible);
        EXPECT_EQ(b.bord, c.bord);
        EXPECT_EQ(b.rect, c.rect);
    }
}

TEST(ShellBarreTaches, NoneWithoutAGuiApplication)
{
    EXPECT_EQ(barretaches::lire().bord, barretaches::Aucun);
    EXPECT_EQ(barretaches::hauteur(), 0);
}

} // namespace
