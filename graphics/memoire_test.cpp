/*
 * Checks the in-memory bitmaps and device contexts by painting them in known colours and reading
 * single pixels back. The two picture classes are tested for size, content and failed creation.
 * The free functions are tested for who still holds the context and the bitmap after a creation, a
 * copy or a release.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "graphics/cbitmap.h"
#include "graphics/cmemdc.h"
#include "graphics/memoiredc.h"
#include "graphics/surfaces_test_outils.h"
#include "platform/fs/chemins.h"
#include "platform/gdi/blits.h"
#include "tests/support/testenv.h"

namespace
{

using essaisurfaces::pixel;
using essaisurfaces::surface;

TEST(GraphicsCBitmap, CreeALaTailleEtSeCopieEntiere)
{
    cBitmap b;
    gdi::Dc cible = surface(20, 10, qRgb(1, 2, 3));
    // Drawing before any creation must be harmless and leave the target's colour as it was.
    b.RenderBitmap(cible, 0, 0, gdi::SRCCOPY); // nothing made yet: nothing copied
    EXPECT_EQ(pixel(cible, 0, 0), qRgb(1, 2, 3));

    ASSERT_TRUE(b.CreateAtSize(4, 3));
    EXPECT_EQ(b.Width(), 4);
    EXPECT_EQ(b.Height(), 3);
    b.hDC().bitmap().image().fill(qRgb(200, 100, 50));
    // An inverting copy would give 201, 102, 49 over the colour 1, 2, 3; the expected 200, 100, 50
    // shows the operation passed in is ignored.
    b.RenderBitmap(cible, 5, 2, gdi::SRCINVERT); // always a plain copy
    EXPECT_EQ(pixel(cible, 5, 2), qRgb(200, 100, 50));
    // A 4 x 3 picture placed at 5, 2 covers columns 5 to 8 and rows 2 to 4. This is its last
    // pixel; the next two checks lie just outside.
    EXPECT_EQ(pixel(cible, 8, 4), qRgb(200, 100, 50));
    EXPECT_EQ(pixel(cible, 9, 4), qRgb(1, 2, 3));
    EXPECT_EQ(pixel(cible, 5, 5), qRgb(1, 2, 3));

    EXPECT_FALSE(b.CreateAtSize(0, 5));
}

TEST(GraphicsCBitmap, DepuisUnFichierOuUneImage)
{
    QImage image(6, 5, QImage::Format_RGB32);
    image.fill(qRgb(9, 8, 7));
    // The marked corner shows that the whole picture arrives the right way up.
    image.setPixel(5, 4, qRgb(1, 1, 1));
    const QString local = testenv::freshDir() + "/feuille.bmp";
    ASSERT_TRUE(image.save(local, "BMP"));

    cBitmap b;
    ASSERT_TRUE(b.CreateFromFile(chemins::versWindows(local)));
    EXPECT_EQ(b.Width(), 6);
    EXPECT_EQ(b.Height(), 5);
    EXPECT_EQ(pixel(b.hDC(), 5, 4), qRgb(1, 1, 1));
    EXPECT_FALSE(b.CreateFromFile(chemins::versWindows(local + ".absent")));

    cBitmap c;
    ASSERT_TRUE(c.CreateFromPicture(image));
    EXPECT_EQ(c.Width(), 6);
    EXPECT_EQ(pixel(c.hDC(), 0, 0), qRgb(9, 8, 7));
    EXPECT_FALSE(c.CreateFromPicture(QImage()));
}

TEST(GraphicsCMemDC, LaTailleNeFaitQueGrandir)
{
    cMemDC m;
    m.setWidth(30);
    EXPECT_EQ(m.Width(), 30);
    EXPECT_EQ(m.Height(), 0);
    // One dimension alone is not enough: the context appears once width and height are both set.
    EXPECT_FALSE(m.hDC());
    m.setHeight(20);
    ASSERT_TRUE(m.hDC());
    EXPECT_EQ(m.hDC().largeur(), 30);
    EXPECT_EQ(m.hDC().hauteur(), 20);

    m.hDC().bitmap().image().fill(qRgb(5, 6, 7));
    m.setWidth(10); // not larger: nothing changes, the picture stays
    EXPECT_EQ(m.Width(), 30);
    EXPECT_EQ(pixel(m.hDC(), 29, 19), qRgb(5, 6, 7));

    m.setHeight(25); // larger: a new picture, the width kept
    EXPECT_EQ(m.Width(), 30);
    EXPECT_EQ(m.Height(), 25);
    // Growing makes a new picture and does not carry the old pixels over, so a caller must draw
    // again after enlarging.
    EXPECT_NE(pixel(m.hDC(), 29, 19), qRgb(5, 6, 7));
}

TEST(GraphicsCMemDC, UneImagePlusPetiteVaDansLeCoin)
{
    cMemDC m;
    m.setWidth(8);
    m.setHeight(8);
    m.hDC().bitmap().image().fill(qRgb(50, 50, 50));
    QImage petite(3, 2, QImage::Format_RGB32);
    petite.fill(qRgb(1, 2, 3));
    m.CreateFromPicture(petite);
    EXPECT_EQ(m.Width(), 8);
    EXPECT_EQ(m.Height(), 8);
    EXPECT_EQ(pixel(m.hDC(), 2, 1), qRgb(1, 2, 3));
    // The 3 x 2 picture covers columns 0 to 2 and rows 0 to 1; pixels beyond it keep their former
    // colour because no new picture was needed.
    EXPECT_EQ(pixel(m.hDC(), 3, 1), qRgb(50, 50, 50));
    EXPECT_EQ(pixel(m.hDC(), 2, 2), qRgb(50, 50, 50));

    QImage grande(10, 4, QImage::Format_RGB32);
    grande.fill(qRgb(4, 4, 4));
    m.CreateFromPicture(grande);
    // Each dimension grows on its own: 10 x 4 over 8 x 8 gives 10 x 8, the larger of each.
    EXPECT_EQ(m.Width(), 10);
    EXPECT_EQ(m.Height(), 8);
    EXPECT_EQ(pixel(m.hDC(), 9, 3), qRgb(4, 4, 4));
}

TEST(GraphicsMemoireDc, LibererSansContexteNeTouchePasAuBitmap)
{
    gdi::Dc dc;
    gdi::Bitmap bitmap = gdi::Bitmap::creer(2, 2), precedent;
    // With an empty context the release does nothing, so the bitmap still belongs to the caller.
    mGDI::liberedc(dc, bitmap, precedent);
    EXPECT_TRUE(bitmap.valide());

    gdi::Bitmap b2;
    ASSERT_TRUE(ModImage::creedcmemoire(true, dc, b2, precedent, 5, 4));
    EXPECT_TRUE(b2.monochrome());
    // The new bitmap is already selected into the context, ready for drawing.
    EXPECT_EQ(dc.bitmap(), b2);
    mGDI::liberedc(dc, b2, precedent);
    EXPECT_FALSE(dc);
    // Releasing a live context frees its bitmap as well, unlike the call with an empty one.
    EXPECT_FALSE(b2.valide());

    // A bitmap that cannot be made leaves the context for the caller to free.
    EXPECT_FALSE(ModImage::creedcmemoire(false, dc, b2, precedent, -1, 4));
    // The return value false therefore does not mean there is nothing to release.
    EXPECT_TRUE(dc);
}

TEST(GraphicsMemoireDc, UneCopieGardeLeFormatDuMasqueAvecLeDrapeau)
{
    gdi::Bitmap masque = gdi::Bitmap::creer(3, 3, true);
    gdi::Dc dc;
    gdi::Bitmap b, precedent;
    ASSERT_TRUE(mGDI::copieimagedc(true, masque, dc, b, precedent));
    EXPECT_TRUE(b.monochrome());
    // The same mask copied without the flag gives a colour bitmap, so the flag decides the format
    // and not the source alone.
    ASSERT_TRUE(mGDI::copieimagedc(false, masque, dc, b, precedent));
    EXPECT_FALSE(b.monochrome());
}

} // namespace
