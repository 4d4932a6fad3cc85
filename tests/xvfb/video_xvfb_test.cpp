// VIDEO on a real X server: an MS Video 1 clip of one colour, made by
// FFmpeg at test time, shows on the screen in that colour (the backend
// labels its 16-bit frames 32-bit). The screen is kept in TARVO_CAPTURES.
#include "tests/xvfb/programme_x.h"

namespace
{

class Video : public xvfb::Programme
{
};

TEST_F(Video, AnMsVideo1ClipShowsInItsColour)
{
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg",
                 {"-loglevel", "error", "-y", "-f", "lavfi", "-i", "color=c=#c8a028:size=64x48:rate=10",
                  "-frames:v", "600", "-c:v", "msvideo1", dossier.filePath("olive.avi")});
    if (!ffmpeg.waitForFinished(60000) || ffmpeg.exitCode() != 0)
        GTEST_SKIP() << "no FFmpeg";
    const std::string chemin = "C:" + dossier.filePath("olive.avi").replace('/', '\\').toStdString();
    lancer({"WINDOW(A, 640, 480)\nWINDOW(D,Video)\nVIDEO(A, 100, 100, 320, 240)\nVIDEO(G," + chemin + ")\n"});
    attendrefenetre();
    const unsigned long fenetre = xvfb::fenetreNommee("Video");
    ASSERT_NE(fenetre, 0u);
    const QRect g = xvfb::geometrieX(fenetre);
    // The middle of the frame (the menu bar above the window's area moves
    // it down by less than its height).
    const QPoint milieu = g.topLeft() + QPoint(100 + 160, 100 + 120);
    auto vu = [&] { return QColor(xvfb::capturer(QRect(milieu, QSize(1, 1))).pixel(0, 0)); };
    EXPECT_TRUE(xvfb::attendre(
        [&] {
            const QColor c = vu();
            return std::abs(c.red() - 200) < 16 && std::abs(c.green() - 160) < 16 &&
                   std::abs(c.blue() - 40) < 16;
        },
        60000))
        << vu().name().toStdString();
    xvfb::garder(xvfb::capturer(g), "video-msvideo1");
    xvfb::touche("Escape");
    EXPECT_TRUE(termine(90000));
}

} // namespace
