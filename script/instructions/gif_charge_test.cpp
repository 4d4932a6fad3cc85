#include "script/instructions/gif_charge.h"

#include "platform/fs/chemins.h"
#include "script/instructions/images_fichiers.h"
#include "tests/support/chargee.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

#include <QImage>

namespace
{

// Read before main, so before any test of this program wrote a GIF file.
const bool gifAuDepart = testenv::bibliothequeChargee("libgif");

} // namespace

// A program that never writes a GIF file does not map giflib; the first
// file written loads it, and the file reads back with its colours.
TEST(GifCharge, GiflibIsLoadedAtTheFirstGifWritten)
{
    EXPECT_FALSE(gifAuDepart);
    QImage image(4, 2, QImage::Format_RGB32);
    image.fill(QColor(200, 10, 30));
    image.setPixelColor(3, 1, QColor(0, 0, 255));
    const QString fichier = testenv::freshDir() + "/essai.gif";
    ASSERT_TRUE(Vexo::ecriregif(image, chemins::versWindows(fichier)));
    EXPECT_TRUE(testenv::bibliothequeChargee("libgif"));

    const QImage relue(fichier);
    ASSERT_EQ(relue.size(), QSize(4, 2));
    EXPECT_EQ(relue.pixelColor(0, 0), QColor(200, 10, 30));
    EXPECT_EQ(relue.pixelColor(3, 1), QColor(0, 0, 255));
}
