#include "platform/media/videoavi.h"

#include "platform/fs/chemins.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The arrow is combined by AND: its outline darkens, its white leaves the
// picture as it was, and what falls outside is clipped.
TEST(VideoAvi, Fleche)
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(QColor(200, 100, 50));
    media::VideoAvi::dessinerfleche(image, {35, 25});
    EXPECT_LT(qGray(image.pixel(35, 25)), qGray(QColor(200, 100, 50).rgb()));
    EXPECT_EQ(image.pixel(34, 25), QColor(200, 100, 50).rgb());
    EXPECT_EQ(image.pixel(38, 25), QColor(200, 100, 50).rgb()); // the white ground
    EXPECT_EQ(image.size(), QSize(40, 30));
}

// Without a bitmap template (missing, or not "BM") nothing is opened.
TEST(VideoAvi, ModeleRequis)
{
    QTemporaryDir d;
    const struct {
        const char* nom;
        QByteArray octets;
    } cas[] = {{"absent", {}}, {"pas BM", QByteArray("XX") + QByteArray(60, '\1')}};
    for (const auto& c : cas) {
        const QString modele = d.filePath("modele.bmp");
        QFile::remove(modele);
        if (!c.octets.isEmpty()) {
            QFile f(modele);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.octets);
        }
        media::VideoAvi v;
        v.modele = chemins::versWindows(modele);
        v.GrabWindowW = 64;
        v.GrabWindowH = 48;
        EXPECT_FALSE(v.Init(chemins::versWindows(d.filePath("film.avi")), 8)) << c.nom;
        EXPECT_FALSE(v.AddFrame(3)) << c.nom;
        EXPECT_FALSE(QFile::exists(d.filePath("film.avi"))) << c.nom;
    }
}

// A template's size makes the film's: frames of the grab picture, scaled.
TEST(VideoAvi, ImagesDeLaCible)
{
    QTemporaryDir d;
    QImage(854, 480, QImage::Format_RGB888).save(d.filePath("image.bmp"), "BMP");
    media::VideoAvi v;
    v.modele = chemins::versWindows(d.filePath("image.bmp"));
    v.AviHD = 2;
    v.GrabWindowW = 64;
    v.GrabWindowH = 48;
    ASSERT_TRUE(v.Init(chemins::versWindows(d.filePath("film.avi")), 8));
    v.cible().fill(Qt::red);
    EXPECT_TRUE(v.AddFrame(3));
    EXPECT_TRUE(v.AddFrame(2));
    EXPECT_EQ(v.images(), 2);
    v.Fileclose();
    EXPECT_FALSE(v.AddFrame(3));
    EXPECT_GT(QFile(d.filePath("film.avi")).size(), 2 * 854 * 480 * 3);
}
