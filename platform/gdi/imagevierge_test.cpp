#include "platform/gdi/imagevierge.h"

#include <gtest/gtest.h>

using namespace gdi;

// Small and large pictures of each form are black, laid out as Qt lays
// out its own, and behave as Qt's: a copy shares the pixels until either
// is written.
TEST(ImageVierge, BlackPicturesOfEachFormThatCopyOnWrite)
{
    for (const QImage::Format forme : {QImage::Format_BGR888, QImage::Format_RGB888, QImage::Format_RGB32})
        for (const QSize taille : {QSize(1, 1), QSize(5, 3), QSize(1500, 900)}) {
            QImage image = imageVierge(taille.width(), taille.height(), forme);
            ASSERT_FALSE(image.isNull()) << forme;
            const QImage qt(taille, forme);
            EXPECT_EQ(image.bytesPerLine(), qt.bytesPerLine()) << forme;
            EXPECT_EQ(image.format(), forme);
            QImage noire(taille, forme);
            noire.fill(Qt::black);
            EXPECT_EQ(image, noire) << forme << " " << taille.width();
            const QImage copie = image;
            image.setPixel(taille.width() - 1, taille.height() - 1, qRgb(1, 2, 3));
            EXPECT_EQ(copie, noire);
            EXPECT_EQ(image.pixel(taille.width() - 1, taille.height() - 1), qRgb(1, 2, 3));
        }
    EXPECT_TRUE(imageVierge(0, 5, QImage::Format_RGB32).isNull());
    EXPECT_TRUE(imageVierge(5, 5, QImage::Format_ARGB32).isNull());
    EXPECT_TRUE(imageVierge(1 << 30, 4, QImage::Format_RGB32).isNull());
}
