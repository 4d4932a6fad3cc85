// Pictures and media in the run-time window on a real X server: an animated
// GIF runs and stops, an AVI clip plays, a film plays without a sound card
// and pauses, a photo album shows its pages of thumbnails and a double
// click on one runs the viewer's block with the file's path. The screens
// are kept in TARVO_CAPTURES for a person to look at.
#include "tests/xvfb/programme_x.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include <vector>

namespace
{

// A label at (20, 20) of the sheet marks its origin on the screen; a click
// on label 2 runs block 1 of script 20, on label 3 block 2. Clock 0 counts
// tenths of a second of the program's own time in `tics` (block 9) once a
// block has started it (CLOCK E): a click that comes during one of its
// runs would be dropped, so that it runs only once the clicks are over.
const char* const debutmedias =
    "WINDOW(A, 900, 640)\nWINDOW(D,Medias)\n"
    "LABEL(A, 0, 1, 20, 20, 10, 10, Arial, 8,, 0, 0, 0, 0, 0, 0, 0)\n"
    "LABEL(A, 0, 2, 20, 560, 120, 24, Arial, 10,Un, 2, 1, 1, 14737632, 0, 20, 1)\n"
    "LABEL(A, 0, 3, 160, 560, 120, 24, Arial, 10,Deux, 2, 1, 1, 14737632, 0, 20, 2)\n"
    "CLOCK(D, 0, 100, 20, 9)\n";
const char* const horloge = "SUBROUTINE(9)\ntics = tics + 1\nENDSUB(A)\n";

class Medias : public xvfb::Programme
{
protected:
    QPoint origine;
    // The program's window is up: where the sheet's (0, 0) is on the screen.
    void ouvrir(const std::string& chargement, const std::string& evenements, int delai = 120)
    {
        lancer({std::string(debutmedias) + chargement, evenements + horloge}, delai);
        const QJsonObject e = attendrefenetre();
        const QJsonObject l = element(e, "LABEL", 1);
        ASSERT_FALSE(l.isEmpty());
        origine = QPoint(l["x"].toInt() - 20, l["y"].toInt() - 20);
    }
    QImage zone(int x, int y, int w, int h)
    {
        return xvfb::capturer(QRect(origine + QPoint(x, y), QSize(w, h)));
    }
    QImage fenetre() { return xvfb::capturer(xvfb::geometrieX(xvfb::fenetreNommee("Medias"))); }
    void cliquer(int x, int y) { xvfb::cliquer(origine + QPoint(x, y)); }
    // A path of the test folder as scripts write it.
    std::string windows(const QString& relatif) const
    {
        return "C:" + dossier.filePath(relatif).replace('/', '\\').toStdString();
    }
    // The rectangle shows three different pictures one after the other:
    // more than its first paint (a loaded machine may take long to start
    // a player).
    bool bouge(int x, int y, int w, int h)
    {
        std::vector<QImage> vues;
        return xvfb::attendre(
            [&] {
                const QImage v = zone(x, y, w, h);
                if (vues.empty() || v != vues.back())
                    vues.push_back(v);
                return vues.size() >= 3;
            },
            60000);
    }
    // The rectangle holds its picture for six tenths of a second of the
    // program's own clock (a loaded machine slows the clock and any
    // animation alike): every view taken meanwhile is the same.
    bool tient(int x, int y, int w, int h)
    {
        // Pictures already on their way are shown first.
        const double depart = var(lireetat(), "tics");
        EXPECT_TRUE(xvfb::attendre([&] { return var(lireetat(), "tics") >= depart + 2; }));
        const QImage a = zone(x, y, w, h);
        bool pareil = true;
        EXPECT_TRUE(xvfb::attendre([&] {
            pareil = pareil && zone(x, y, w, h) == a;
            return var(lireetat(), "tics") >= depart + 8;
        }));
        return pareil;
    }
    void finir()
    {
        xvfb::touche("Escape");
        EXPECT_TRUE(termine(90000));
    }
};

TEST_F(Medias, AGifAnimatesAndStops)
{
    if (!xvfb::outil("convert", {"-delay", "20", "-size", "64x64", "xc:red", "xc:blue", "-loop", "0",
                                 dossier.filePath("anim.gif")}))
        GTEST_SKIP() << "no ImageMagick";
    ouvrir("GIF(A, 0, 1, 100, 100, 64, 64, 1)\nGIF(B, 0, 1," + windows("anim.gif") +
               ", r)\nGIF(C, 0, 1, 1)\n",
           "SUBROUTINE(1)\nGIF(C, 0, 1, 0)\narrete = 1\nCLOCK(E, 0, 1)\nENDSUB(A)\n");
    EXPECT_TRUE(bouge(110, 110, 40, 40));
    xvfb::garder(fenetre(), "medias-gif");
    cliquer(60, 570);
    ASSERT_TRUE(attendrevar("arrete", 1));
    // Back on its first frame, and stays there.
    EXPECT_TRUE(xvfb::attendre([&] { return zone(110, 110, 40, 40).pixel(5, 5) == qRgb(255, 0, 0); }));
    EXPECT_TRUE(tient(110, 110, 40, 40));
    EXPECT_EQ(zone(110, 110, 40, 40).pixel(5, 5), qRgb(255, 0, 0));
    finir();
}

TEST_F(Medias, AnAviClipPlaysAndAFilmPlaysWithoutASoundCard)
{
    if (!xvfb::outil("ffmpeg",
                     {"-loglevel", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=128x96:rate=10",
                      "-frames:v", "10", "-c:v", "msvideo1", dossier.filePath("clip.avi")}) ||
        !xvfb::outil("ffmpeg", {"-loglevel", "error", "-y", "-f", "lavfi", "-i",
                                "testsrc=size=320x240:rate=25", "-f", "lavfi", "-i", "sine=frequency=440",
                                "-t", "20", "-c:v", "mpeg4", "-c:a", "aac", dossier.filePath("film.mp4")}))
        GTEST_SKIP() << "no FFmpeg";
    ouvrir("ANIMATION(A, 0, 1, 40, 60, 128, 96, 0, 1)\nANIMATION(B, 0, 1," + windows("clip.avi") +
               ", r)\nANIMATION(C, 0, 1, 1)\n"
               "VIDEO(A, 300, 60, 320, 240)\nVIDEO(L, 30)\nVIDEO(G," +
               windows("film.mp4") + ")\n",
           "SUBROUTINE(1)\nVIDEO(N, n1)\nVIDEO(K, 1)\nlu = 1\nENDSUB(A)\n"
           "SUBROUTINE(2)\nVIDEO(N, n2)\nVIDEO(M, v)\nlu = 2\nCLOCK(E, 0, 1)\nENDSUB(A)\n");
    EXPECT_TRUE(bouge(40, 60, 128, 96)) << "the clip";
    EXPECT_TRUE(bouge(300, 60, 320, 240)) << "the film";
    xvfb::garder(fenetre(), "medias-video");
    cliquer(60, 570);
    ASSERT_TRUE(attendrevar("lu", 1));
    cliquer(200, 570);
    ASSERT_TRUE(attendrevar("lu", 2));
    const QJsonObject e = lireetat();
    EXPECT_EQ(var(e, "n1"), 3);
    EXPECT_EQ(var(e, "n2"), 2);
    EXPECT_EQ(var(e, "v"), 30);
    // Paused: the picture holds.
    EXPECT_TRUE(tient(300, 60, 320, 240));
    finir();
}

// A picture element, an animated GIF, a filled oval, an inverting
// rectangle over the drawing and a thick line; a click on the picture runs
// the block of its tag.
TEST_F(Medias, APictureClickRunsItsBlockBesideAGifAndShapes)
{
    QImage photo(160, 120, QImage::Format_RGB32);
    photo.fill(QColor(0, 128, 0));
    {
        QPainter p(&photo);
        p.fillRect(40, 30, 80, 60, QColor(255, 255, 0));
    }
    ASSERT_TRUE(photo.save(dossier.filePath("photo.bmp")));
    const bool gif = xvfb::outil("convert", {"-delay", "20", "-size", "64x64", "xc:red", "xc:blue", "-loop",
                                             "0", dossier.filePath("anim.gif")});
    ouvrir("IMAGE(A, 0, 40, 60, 160, 120, 0, 1, 0)\nIMAGE(K, 0," + windows("photo.bmp") +
               ")\nIMAGE(Q, 0, 20, 4)\n"
               "GIF(A, 0, 1, 260, 60, 64, 64, 1)\nGIF(B, 0, 1," +
               windows("anim.gif") +
               ", r)\nGIF(C, 0, 1, 1)\n"
               "SHAPE(A, 0, 1, 400, 60, 160, 100, 1, 1, 3, 12, 0, 2, 16711680, 0, 255)\n"
               "SHAPE(A, 0, 2, 100, 100, 200, 30, 1, 1, 1, 5, 1, 0, 0, 0, 0)\n"
               "LINE(A, 0, 1, 40, 240, 560, 260, 255, 4, 1)\n",
           "SUBROUTINE(4)\nclics = clics + 1\nENDSUB(A)\n");
    // The yellow middle of the picture, its green edge, the red fill of the
    // oval and the red line; the inverting rectangle turns the yellow it
    // covers blue and the grey of the sheet dark.
    const QImage vue = xvfb::capturerQuand(QRect(origine, QSize(600, 300)), [](const QImage& i) {
        return i.pixel(40 + 80, 60 + 80) == qRgb(255, 255, 0) && i.pixel(300, 250) == qRgb(255, 0, 0);
    });
    EXPECT_EQ(vue.pixel(40 + 80, 60 + 80), qRgb(255, 255, 0));
    EXPECT_EQ(vue.pixel(40 + 10, 60 + 100), qRgb(0, 128, 0));
    EXPECT_EQ(vue.pixel(400 + 80, 60 + 50), qRgb(255, 0, 0));
    EXPECT_EQ(vue.pixel(120, 115), qRgb(0, 0, 255));
    EXPECT_EQ(vue.pixel(300, 250), qRgb(255, 0, 0));
    if (gif) {
        EXPECT_TRUE(bouge(270, 70, 40, 40));
    }
    xvfb::garder(fenetre(), "medias-image-gif-formes");
    cliquer(40 + 20, 60 + 100);
    EXPECT_TRUE(attendrevar("clics", 1));
    finir();
}

// Three albums of 40 pictures in all, and two text pages; page 2 of the
// first album, then a double click on its first thumbnail.
TEST_F(Medias, APhotoAlbumShowsItsPagesAndADoubleClickRunsItsBlock)
{
    const QColor couleurs[] = {Qt::red, Qt::darkGreen, Qt::blue, Qt::darkYellow, Qt::magenta, Qt::darkCyan};
    const std::pair<const char*, int> albums[] = {{"ete", 30}, {"hiver", 6}, {"fetes", 4}};
    int k = 0;
    for (const auto& [nom, n] : albums) {
        QDir(dossier.path()).mkpath(QString("photos/%1").arg(nom));
        for (int i = 1; i <= n; ++i, ++k) {
            QImage image(120, 90, QImage::Format_RGB32);
            image.fill(couleurs[k % 6]);
            QPainter p(&image);
            p.setPen(Qt::white);
            p.setFont(QFont("DejaVu Sans", 28, QFont::Bold));
            p.drawText(image.rect(), Qt::AlignCenter, QString::number(i));
            p.end();
            ASSERT_TRUE(image.save(dossier.filePath(
                QString("photos/%1/%2 %3.jpg").arg(nom).arg(nom).arg(i, 2, 10, QChar('0')))));
        }
    }
    for (const char* t : {"photos/hiver/lettre.txt", "photos/fetes/recette.txt"}) {
        QFile f(dossier.filePath(t));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Une page de texte.\r\n");
    }
    ouvrir("IMAGEPLAYER(A, 0, 20, 60, 500, 400, 16777215, 20, 3)\nIMAGEPLAYER(J, 0, 0," + windows("photos") +
               ",, r)\nIMAGEPLAYER(K, 0, albums)\nIMAGEPLAYER(L, 0, 1, fichiers)\nIMAGEPLAYER(P, 0, 1, 25)\n"
               "IMAGEPLAYER(A, 1, 540, 60, 340, 200, 0, 0, 0)\nIMAGEPLAYER(Z, 1, 3, 2, g)\nIMAGEPLAYER(J, 1, "
               "1," +
               windows("photos") + ",, t)\nIMAGEPLAYER(P, 1, 1, 1)\n",
           "SUBROUTINE(3)\nIMAGEPLAYER(O, 0, choisi$, pos)\nclics = clics + 1\nENDSUB(A)\n");
    const QJsonObject e = lireetat();
    EXPECT_EQ(var(e, "r"), 1);
    EXPECT_EQ(var(e, "albums"), 3);
    EXPECT_EQ(var(e, "t"), 1);
    xvfb::garder(fenetre(), "medias-album");
    // Album ete has 30 pictures: page 2 shows 25 .. 30, in thumbnails 0 .. 5
    // of 92 x 72 cells; a 120 x 90 picture is 92 x 69 there.
    const QPoint vignette = origine + QPoint(20 + 46, 60 + 1 + 35);
    xvfb::doubleCliquer(vignette);
    ASSERT_TRUE(attendrevar("clics", 1));
    const QJsonObject apres = lireetat();
    EXPECT_NE(vartexte(apres, "choisi$").find("ete 25.jpg"), std::string::npos) << vartexte(apres, "choisi$");
    EXPECT_EQ(var(apres, "pos"), 0);
    finir();
}

} // namespace
