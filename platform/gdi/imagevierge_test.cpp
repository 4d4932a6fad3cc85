#include "platform/gdi/imagevierge.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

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

namespace
{

// Whether every page of [debut, debut + taille) is mapped in the process.
bool mappee(const void* debut, std::size_t taille)
{
    const std::size_t page = std::size_t(sysconf(_SC_PAGESIZE));
    const auto adresse = reinterpret_cast<std::uintptr_t>(debut) / page * page;
    std::vector<unsigned char> pages((taille + page - 1) / page + 1);
    return mincore(reinterpret_cast<void*>(adresse),
                   reinterpret_cast<std::uintptr_t>(debut) + taille - adresse, pages.data()) == 0;
}

// A large picture (a mapped one) whose every byte, row ends too, is `octet`.
QImage sale(int largeur, int hauteur, unsigned char octet)
{
    QImage image = imageAEcrire(largeur, hauteur, QImage::Format_BGR888);
    if (!image.isNull())
        std::memset(image.bits(), octet, std::size_t(image.sizeInBytes()));
    return image;
}

} // namespace

// While a holder lives, the freed picture's memory serves the next picture
// of that size written whole, at its address and with its pages in place;
// a picture that must start black never gets it (the kept buffer goes back
// to the system), and a row's bytes past its pixels start at 0 either way.
// Without a holder nothing is kept.
TEST(ImageVierge, AFreedPictureServesTheNextOneWrittenWhole)
{
    {
        QImage image = sale(1501, 900, 0xA5);
        ASSERT_FALSE(image.isNull());
        image = QImage();
        EXPECT_EQ(memoireImagesGardee(), 0u);
    }
    const GarderMemoireImages garde;
    QImage image = sale(1501, 900, 0xA5);
    ASSERT_FALSE(image.isNull());
    const uchar* adresse = image.constBits();
    const std::size_t taille = std::size_t(image.sizeInBytes());
    image = QImage();
    EXPECT_EQ(memoireImagesGardee(), taille);
    EXPECT_TRUE(mappee(adresse, taille));

    const QImage reprise = imageAEcrire(1501, 900, QImage::Format_BGR888);
    ASSERT_FALSE(reprise.isNull());
    EXPECT_EQ(reprise.constBits(), adresse);
    EXPECT_EQ(reprise.bytesPerLine(), 4504);
    EXPECT_EQ(memoireImagesGardee(), 0u);
    for (int y = 0; y < reprise.height(); ++y) {
        EXPECT_EQ(reprise.constScanLine(y)[4502], 0xA5) << y;
        ASSERT_EQ(reprise.constScanLine(y)[4503], 0) << y;
    }
    // Nothing kept: the next one is fresh, black.
    const QImage autre = imageAEcrire(1501, 900, QImage::Format_BGR888);
    ASSERT_FALSE(autre.isNull());
    EXPECT_EQ(std::count(autre.constBits(), autre.constBits() + autre.sizeInBytes(), 0), autre.sizeInBytes());

    // A black picture gives the kept buffer back and takes fresh memory.
    QImage encore = sale(1501, 900, 0x5A);
    ASSERT_FALSE(encore.isNull());
    encore = QImage();
    EXPECT_EQ(memoireImagesGardee(), taille);
    const QImage noire = imageVierge(1501, 900, QImage::Format_BGR888);
    ASSERT_FALSE(noire.isNull());
    EXPECT_EQ(memoireImagesGardee(), 0u);
    EXPECT_EQ(std::count(noire.constBits(), noire.constBits() + noire.sizeInBytes(), 0), noire.sizeInBytes());
}

// One buffer at most: the latest freed takes the place of the one kept,
// which goes back to the system; a larger buffer serves a smaller picture,
// its pages past the picture given back; a smaller one is left kept; the
// last holder's end gives it back.
TEST(ImageVierge, TheKeptMemoryIsOneBufferAtMost)
{
    const uchar* premiere = nullptr;
    const uchar* seconde = nullptr;
    std::size_t taille1 = 0, taille2 = 0;
    {
        const GarderMemoireImages garde;
        {
            const GarderMemoireImages autre;
            QImage a = sale(2000, 1000, 1), b = sale(1000, 1000, 2);
            ASSERT_FALSE(a.isNull());
            ASSERT_FALSE(b.isNull());
            premiere = a.constBits();
            seconde = b.constBits();
            taille1 = std::size_t(a.sizeInBytes());
            taille2 = std::size_t(b.sizeInBytes());
            a = QImage();
            EXPECT_EQ(memoireImagesGardee(), taille1);
            b = QImage();
            EXPECT_EQ(memoireImagesGardee(), taille2);
            EXPECT_FALSE(mappee(premiere, taille1));
            EXPECT_TRUE(mappee(seconde, taille2));
        }
        // One holder left: still kept. Too small for a larger picture.
        EXPECT_EQ(memoireImagesGardee(), taille2);
        QImage grande = imageAEcrire(2000, 1000, QImage::Format_BGR888);
        ASSERT_FALSE(grande.isNull());
        EXPECT_NE(grande.constBits(), seconde);
        EXPECT_EQ(memoireImagesGardee(), taille2);
        // The larger one, freed, is kept instead, and serves a smaller one.
        premiere = grande.constBits();
        grande = QImage();
        EXPECT_FALSE(mappee(seconde, taille2));
        EXPECT_EQ(memoireImagesGardee(), taille1);
        QImage petite = imageAEcrire(700, 800, QImage::Format_BGR888);
        ASSERT_FALSE(petite.isNull());
        EXPECT_EQ(petite.constBits(), premiere);
        const std::size_t utiles = std::size_t(petite.sizeInBytes());
        EXPECT_TRUE(mappee(premiere, utiles));
        const std::size_t page = std::size_t(sysconf(_SC_PAGESIZE));
        const std::size_t fin = (utiles + page - 1) / page * page;
        EXPECT_FALSE(mappee(premiere + fin, taille1 - fin));
        petite = QImage();
        EXPECT_EQ(memoireImagesGardee(), utiles);
    }
    EXPECT_EQ(memoireImagesGardee(), 0u);
    EXPECT_FALSE(mappee(premiere, 4096));
}

// Not taken for the holder's delay, the buffer goes back to the system by
// the event loop; a small picture is never kept.
TEST(ImageVierge, TheKeptMemoryGoesBackWhenNotTaken)
{
    const GarderMemoireImages garde(std::chrono::milliseconds(20));
    QImage petite = sale(100, 100, 3);
    petite = QImage();
    EXPECT_EQ(memoireImagesGardee(), 0u);
    QImage image = sale(1000, 1000, 4);
    ASSERT_FALSE(image.isNull());
    const uchar* adresse = image.constBits();
    image = QImage();
    EXPECT_EQ(memoireImagesGardee(), 3000000u);
    QDeadlineTimer limite(std::chrono::seconds(20));
    while (memoireImagesGardee() != 0 && !limite.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(memoireImagesGardee(), 0u);
    EXPECT_FALSE(mappee(adresse, 3000000));
}
