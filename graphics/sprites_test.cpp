/*
 * Checks sprite sheets, and the sprites that draw from them, on small memory surfaces. A plain
 * copy of a cell shows what the sheet holds, and a transparent draw shows what it lets through, so
 * the two are checked apart. A sprite is given its sheet through a shared pointer; it stores the
 * background, draws over it and puts it back, and it copies the area it changed from the scene to
 * the screen. Patterned backgrounds make a shift of even one pixel show up in a comparison.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <memory>

#include "graphics/csprite.h"
#include "graphics/cspritebitmaps.h"
#include "graphics/surfaces_test_outils.h"
#include "platform/gdi/blits.h"

namespace
{

using essaisurfaces::pixel;
using essaisurfaces::surface;

// A 4 x 2 sheet of 8 x 8 cells; cell n is filled with grey 10 n and carries
// a 2 x 2 square of `transparente` in its top-left corner and a white pixel
// at (7, 7).
QImage feuille(QRgb transparente)
{
    QImage image(32, 16, QImage::Format_RGB32);
    for (int n = 1; n <= 8; ++n) {
        // Cells count from 1, row by row: n = 7 gives column 6 % 4 = 2 and row 6 / 4 = 1, so its
        // corner is at (16, 8).
        const int x0 = ((n - 1) % 4) * 8, y0 = ((n - 1) / 4) * 8;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                image.setPixel(x0 + x, y0 + y, qRgb(10 * n, 10 * n, 10 * n));
        // Painted after the grey, which would otherwise cover it.
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 2; ++x)
                image.setPixel(x0 + x, y0 + y, transparente);
        // Tells the two kinds of sheet apart: this pixel vanishes when white is the transparent
        // colour and must stay when another colour is.
        image.setPixel(x0 + 7, y0 + 7, qRgb(255, 255, 255));
    }
    return image;
}

// A background with a different value at every pixel.
gdi::Dc fondMotif(int w, int h)
{
    gdi::Dc dc = surface(w, h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            dc.bitmap().image().setPixel(x, y, qRgb(x * 3, y * 5, (x + y) & 255));
    return dc;
}

TEST(GraphicsFeuille, CellulesNumeroteesParRangee)
{
    cSpriteBitmaps f;
    QImage image(130, 64, QImage::Format_RGB32); // 130 / 4: two columns of pixels lost
    image.fill(qRgb(0, 0, 0));
    image.setPixel(0, 32, qRgb(1, 0, 0));  // cell 5
    // Cell 8 is column 3 of the second row: 3 x 32 = 96 across, 32 down. A cell width other than
    // 32 would miss this pixel.
    image.setPixel(96, 32, qRgb(2, 0, 0)); // cell 8
    ASSERT_TRUE(f.CreateFromPicture(image, 4, 2, QImage(), 0xFFFFFF));
    EXPECT_EQ(f.CellWidth(), 32);
    EXPECT_EQ(f.CellHeight(), 32);
    gdi::Dc cible = surface(32, 32, qRgb(9, 9, 9));
    f.DirectBltSprite(cible, 0, 0, 5);
    EXPECT_EQ(pixel(cible, 0, 0), qRgb(1, 0, 0));
    f.DirectBltSprite(cible, 0, 0, 8);
    EXPECT_EQ(pixel(cible, 0, 0), qRgb(2, 0, 0));
}

TEST(GraphicsFeuille, LeBlancTransparentNeChangePasLaFeuille)
{
    cSpriteBitmaps f;
    ASSERT_TRUE(f.CreateFromPicture(feuille(qRgb(255, 255, 255)), 4, 2, QImage(), 0xFFFFFF));
    gdi::Dc cible = surface(8, 8, qRgb(1, 2, 3));
    f.DirectBltSprite(cible, 0, 0, 3);
    // The plain copy ignores transparency: the white corner replaces the background.
    EXPECT_EQ(pixel(cible, 0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(pixel(cible, 4, 4), qRgb(30, 30, 30));

    gdi::Dc fond = surface(8, 8, qRgb(1, 2, 3));
    f.TransparentDraw(fond, 0, 0, 3, false);
    EXPECT_EQ(pixel(fond, 0, 0), qRgb(1, 2, 3)); // white: transparent
    EXPECT_EQ(pixel(fond, 7, 7), qRgb(1, 2, 3));
    EXPECT_EQ(pixel(fond, 4, 4), qRgb(30, 30, 30));
}

TEST(GraphicsFeuille, UneAutreCouleurDevientBlancheEtTransparenteLeBlancResteOpaque)
{
    cSpriteBitmaps f;
    const gdi::Couleur magenta = gdi::RGB(255, 0, 255);
    ASSERT_TRUE(f.CreateFromPicture(feuille(qRgb(255, 0, 255)), 4, 2, QImage(), magenta));
    gdi::Dc cible = surface(8, 8, qRgb(1, 2, 3));
    f.DirectBltSprite(cible, 0, 0, 6);
    EXPECT_EQ(pixel(cible, 1, 1), qRgb(255, 255, 255)); // the sheet is white there now
    EXPECT_EQ(pixel(cible, 3, 3), qRgb(60, 60, 60));

    gdi::Dc fond = surface(8, 8, qRgb(1, 2, 3));
    f.TransparentDraw(fond, 0, 0, 6, false);
    EXPECT_EQ(pixel(fond, 1, 1), qRgb(1, 2, 3));
    // The sheet is now white at both (1, 1) and (7, 7), yet only the first lets the background
    // through. Its colours alone no longer tell which pixels are transparent; that has to come
    // from the colour given at creation.
    EXPECT_EQ(pixel(fond, 7, 7), qRgb(255, 255, 255));
    EXPECT_EQ(pixel(fond, 3, 3), qRgb(60, 60, 60));
}

TEST(GraphicsFeuille, LeContexteDeTravailDonneLaMemeImageSansToucherAuReste)
{
    // White and another colour are both tried, since only the other colour changes the sheet's own
    // pixels.
    for (const gdi::Couleur transparente : {gdi::Couleur(0xFFFFFF), gdi::RGB(255, 0, 255)}) {
        cSpriteBitmaps f;
        // The sheet is painted with Qt pixels while the transparent colour is a gdi one, so the
        // same colour is converted for the painting.
        ASSERT_TRUE(f.CreateFromPicture(feuille(gdi::versPixel(transparente)), 4, 2, QImage(), transparente));
        gdi::Dc direct = fondMotif(20, 20), travail = fondMotif(20, 20);
        f.TransparentDraw(direct, 5, 6, 7, false);
        f.TransparentDraw(travail, 5, 6, 7, true);
        EXPECT_EQ(direct.bitmap().image(), travail.bitmap().image());
        // The comparison above would also pass if both ways spoiled the surroundings alike, so the
        // pixel just left of the cell is held against an untouched background.
        EXPECT_EQ(pixel(travail, 4, 6), pixel(fondMotif(20, 20), 4, 6));
    }
}

TEST(GraphicsSprite, DessineEtEffaceRendLeFondExact)
{
    auto f = std::make_shared<cSpriteBitmaps>();
    ASSERT_TRUE(f->CreateFromPicture(feuille(qRgb(255, 0, 255)), 4, 2, QImage(), gdi::RGB(255, 0, 255)));
    CSprite s;
    s.setSpriteData(f);
    gdi::Dc scene = fondMotif(40, 30);
    s.Create(scene);
    // The sprite takes the size of a cell: 32 / 4 = 8 by 16 / 2 = 8.
    EXPECT_EQ(s.Width(), 8);
    EXPECT_EQ(s.Height(), 8);
    const QImage avant = scene.bitmap().image().copy();

    s.RestoreBackground(scene); // nothing stored yet: nothing drawn
    EXPECT_EQ(scene.bitmap().image(), avant);

    // Stored before the draw and at the same place; stored afterwards, the background would
    // already contain the sprite.
    s.StoreBackground(scene, 11, 9);
    s.TransparentDraw(scene, 11, 9, 2, false);
    EXPECT_EQ(pixel(scene, 11 + 4, 9 + 4), qRgb(20, 20, 20));
    EXPECT_EQ(pixel(scene, 11, 9), avant.pixel(11, 9) | 0xFF000000u); // transparent corner
    // Without a visible change here, the final comparison would prove nothing about the restoring.
    EXPECT_NE(scene.bitmap().image(), avant);

    // No position is passed: the background goes back to where it was stored.
    s.RestoreBackground(scene);
    EXPECT_EQ(scene.bitmap().image(), avant);
}

TEST(GraphicsSprite, LaCopieVersLEcranFusionneLesPetitsDeplacements)
{
    auto f = std::make_shared<cSpriteBitmaps>();
    ASSERT_TRUE(f->CreateFromPicture(feuille(qRgb(255, 255, 255)), 4, 2, QImage(), 0xFFFFFF));
    CSprite s;
    s.setSpriteData(f);
    s.Create(gdi::Dc());
    gdi::Dc scene = surface(60, 40, qRgb(7, 7, 7));

    EXPECT_LT(s.PreviousX(), -100); // off screen at first
    s.TransparentDraw(scene, 10, 10, 1, false);
    // The first draw becomes the previous place and this one the current; the choice between one
    // copy and two depends on the distance between them.
    s.TransparentDraw(scene, 30, 14, 1, false); // |dx| + |dy| = 24: one rectangle
    EXPECT_FALSE(s.BltInTwo());
    gdi::Dc ecran = surface(60, 40, qRgb(0, 0, 0));
    s.StageToScreen(ecran, scene);
    // One copy of 28 x 12 at (10, 10).
    EXPECT_EQ(pixel(ecran, 10, 10), qRgb(7, 7, 7));
    // The rectangle spans both cells: 30 + 8 - 10 = 28 wide and 14 + 8 - 10 = 12 high, so its last
    // pixel is (37, 21). The cell's white marker falls here and is transparent, which leaves the
    // scene's grey 7.
    EXPECT_EQ(pixel(ecran, 37, 21), qRgb(7, 7, 7));
    EXPECT_EQ(pixel(ecran, 38, 21), qRgb(0, 0, 0));
    EXPECT_EQ(pixel(ecran, 37, 22), qRgb(0, 0, 0));
    EXPECT_EQ(pixel(ecran, 20, 21), qRgb(7, 7, 7)); // between the two cells

    // Back to the first place, so that the next draw is again measured from (10, 10).
    s.TransparentDraw(scene, 10, 10, 1, false);
    s.TransparentDraw(scene, 30, 15, 1, false); // 25: two cell copies
    EXPECT_TRUE(s.BltInTwo());
    gdi::Dc ecran2 = surface(60, 40, qRgb(0, 0, 0));
    s.StageToScreen(ecran2, scene);
    EXPECT_EQ(pixel(ecran2, 17, 17), qRgb(7, 7, 7));
    EXPECT_EQ(pixel(ecran2, 30, 15), qRgb(7, 7, 7));
    // Columns 18 to 29 lie between the two cells and are not copied this time, so the screen keeps
    // its black.
    EXPECT_EQ(pixel(ecran2, 20, 12), qRgb(0, 0, 0));
}

TEST(GraphicsSprite, AvancerNeDeplacePasLeDessin)
{
    CSprite s;
    s.setX(5);
    s.setY(6);
    s.setXDir(2);
    s.setYDir(-3);
    s.IncrementPosition();
    // 5 + 2 = 7 across and 6 - 3 = 3 down.
    EXPECT_EQ(s.x(), 7);
    EXPECT_EQ(s.y(), 3);
    gdi::Dc scene = surface(10, 10, 0);
    s.TransparentDraw(scene, 1, 2, 4, false); // no sheet: nothing drawn, the place recorded
    EXPECT_EQ(s.Cell(), 4);
    // The position that moves and the place last drawn are kept apart: drawing at (1, 2) leaves x
    // at 7.
    EXPECT_EQ(s.x(), 7);
    s.TransparentDraw(scene, 3, 4, 4, false);
    EXPECT_EQ(s.PreviousX(), 1);
    EXPECT_EQ(s.PreviousY(), 2);
}

} // namespace
