// PICTURETOOLS I under a real X server: the whole screen and the run-time
// window captured into BMP and packed files, and onto the clipboard.
#include "tests/xvfb/programme_x.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

#include "platform/fs/packer.h"

namespace
{

class Capture : public xvfb::Programme
{
};

TEST_F(Capture, TheScreenAndTheWindowIntoFiles)
{
    // A red picture copied onto the sheet at (40, 40), beside a reference
    // label at the sheet's corner; the right arrow key captures.
    QImage rouge(100, 60, QImage::Format_RGB32);
    rouge.fill(Qt::red);
    ASSERT_TRUE(rouge.save(dossier.filePath("rouge.bmp")));
    lancer({"WINDOW(A, 400, 300)\nLABEL(A, 0, 1, 0, 0, 4, 4, Arial, 8,, 0, 0, 0, 16777215, 0, 0, 0)\n"
            "PICTUREOBJECT(K, 0, TEMP:\\rouge.bmp)\nPICTURETOOLS(A, 25, 26, 40, 40, 0)\n"
            "KEYBOARD(B, 2)\nKEYBOARD(F, 65, 20, 1)\nKEYBOARD(F, 80, 20, 2)\n",
            "SUBROUTINE(1)\nPICTURETOOLS(I, 1, TEMP:\\fenetre)\nPICTURETOOLS(I, -1, TEMP:\\Ecran.CBM)\n"
            "PICTURETOOLS(I, 0, TEMP:\\ecran.bmp)\nfait = 1\nENDSUB(A)\n"
            "SUBROUTINE(2)\nEND(A)\nENDSUB(A)\n"});
    const QJsonObject e = attendrefenetre();
    const QJsonObject repere = element(e, "LABEL", 1);
    ASSERT_FALSE(repere.isEmpty());
    const QPoint point(repere["x"].toInt() + 90, repere["y"].toInt() + 70);
    xvfb::touche("Right");
    ASSERT_TRUE(attendrevar("fait", 1));

    // The screen, the picture's pixel red.
    const QImage ecran(dossier.filePath("ecran.bmp"));
    ASSERT_FALSE(ecran.isNull());
    EXPECT_EQ(ecran.size(), QSize(1920, 1080));
    EXPECT_EQ(ecran.pixelColor(point), QColor(Qt::red));
    xvfb::garder(ecran, "capture_ecran");
    // The window's frame: the rectangle of the window under the picture.
    const QImage fenetre(dossier.filePath("fenetre.bmp"));
    ASSERT_FALSE(fenetre.isNull());
    const QRect cadre = xvfb::geometrieX(xvfb::fenetreSous(point));
    EXPECT_EQ(fenetre.size(), cadre.size());
    EXPECT_EQ(fenetre.pixelColor(point - cadre.topLeft()), QColor(Qt::red));
    // The packed capture, under its name in lower case: one zlib stream of a BMP.
    QFile f(dossier.filePath("ecran.cbm"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray paquet = f.readAll();
    EXPECT_TRUE(paquet.startsWith(QByteArray("\x78\xDA", 2)));
    std::string bmp;
    ASSERT_TRUE(
        packer::decompresserOctets(std::string_view(paquet.constData(), std::size_t(paquet.size())), bmp));
    EXPECT_EQ(QImage::fromData(QByteArray::fromStdString(bmp), "BMP").size(), QSize(1920, 1080));
    // The clipboard holds the last capture.
    EXPECT_TRUE(
        xvfb::attendre([] { return QGuiApplication::clipboard()->image().size() == QSize(1920, 1080); }));

    xvfb::touche("Escape");
    fin();
}

} // namespace
