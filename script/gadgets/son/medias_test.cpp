// GIF, ANIMATION and VIDEO on the run-time window: the files their elements
// hold, free elements, virtual paths, and the player's state and tag.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include "platform/fs/chemins.h"
#include "platform/media/animationavi.h"
#include "platform/media/gif89.h"
#include "script/gadgets/essaisgadgets.h"
#include "script/runwindow/etatfenetre.h"
#include "start/genres.h"

namespace
{

bool outil(const char* nom, const QStringList& arguments)
{
    QProcess p;
    p.start(nom, arguments);
    // A tool that is not installed, takes over a minute, crashes or returns an error gives false,
    // and the callers then skip their test.
    return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

class Medias : public essaisgadgets::Fixture
{
protected:
    std::string fichier(const char* nom) { return chemins::versWindows(temporaire.filePath(nom)); }
    void texte(const char* nom)
    {
        // The file is closed when t goes out of scope, so its content is on disk before a program
        // looks for it.
        QFile t(temporaire.filePath(nom));
        ASSERT_TRUE(t.open(QIODevice::WriteOnly));
        t.write("texte");
    }
    // c is 0 for the sheet and 1 for the window, whose kind number directly follows the sheet's.
    media::Gif89* gif(int n, int c = 0) { return f.element<media::Gif89>(Vexo::genres::animat + c, n); }
    media::AnimationAvi* animation(int n, int c = 0)
    {
        return f.element<media::AnimationAvi>(Vexo::genres::animation + c, n);
    }
    // Waits, processing events, until the condition holds or `ms` (a
    // deadline for a loaded machine) have passed.
    bool attendre(const std::function<bool()>& condition, int ms)
    {
        // The condition is called on each pass and once more at the end, so it should have no side
        // effects. Events are processed between calls, as playback could not advance otherwise.
        QElapsedTimer t;
        t.start();
        while (!condition() && t.elapsed() < ms) {
            forms::doEvents();
            QThread::msleep(10);
        }
        return condition();
    }
};

TEST_F(Medias, GifElementsHoldTheirFileInTheirTag)
{
    texte("t.gif");
    suivis = {"b", "b2", "l", "i", "g", "x"};
    textessuivis = {"p$"};
    // Out-of-range operands are part of the test: surface -3 acts as the sheet. In GIF(D, 5, 200,
    // 5000) surface 5 acts as the window, index 200 as 127 and speed 5000 as 1000.
    ASSERT_TRUE(
        lancer("WINDOW(L, 3)\nWINDOW(M, 3, 1)\nGIF(A, -3, 1, 300, 10, 50, 50, 1)\nGIF(B, 0, 1," +
               fichier("t.gif") + " , b)\nGIF(B, 0, 1," + fichier("absent.gif") +
               ", b2)\nGIF(F, 0, l, i)\nGIF(G, 0, 1, x, g, g, g)\nGIF(I, 0, 1, p$)\nGIF(D, 5, 200, 5000)\n"));
    EXPECT_EQ(dernier("b"), 1); // a text file: handed over all the same
    EXPECT_EQ(dernier("b2"), 0);
    EXPECT_EQ(gif(1)->tag(), fichier("t.gif"));
    EXPECT_EQ(dernier("l"), 1);
    EXPECT_EQ(dernier("i"), 0); // element 0 holds no file
    EXPECT_EQ(dernier("x"), 300);
    // The script reads back the 300 it gave, while the control itself stands decalagepage pixels
    // further right on the sheet.
    EXPECT_EQ(gif(1)->pixels().x(), 300 + Vexo::decalagepage);
    EXPECT_EQ(dernierTexte("p$"), "TEMP:\\t.gif"); // the temporary folder is a virtual drive
    EXPECT_EQ(gif(127, 1)->speed(), 1000);
    f.term_Click();
    // C 2 frees the element again; C 1 on a free one plays nothing.
    suivis = {"l", "i"};
    // Elements 0 and 1 both receive a file, then C 2 empties 0. F can answer 0 only if the tag was
    // really cleared, since index 1 is still taken.
    ASSERT_TRUE(lancer("GIF(B, 0, 0," + fichier("t.gif") + ", b)\nGIF(B, 0, 1," + fichier("t.gif") +
                       ", b)\nGIF(C, 0, 0, 2)\nGIF(C, 0, 0, 1)\nGIF(F, 0, l, i)\n"));
    EXPECT_EQ(dernier("i"), 0);
    EXPECT_TRUE(gif(0)->tag().empty());
    EXPECT_FALSE(gif(0)->playing());
}

TEST_F(Medias, AGifRunsAndStops)
{
    // Makes a looping GIF of two frames, red then blue, each shown for 5 hundredths of a second.
    if (!outil("convert", {"-delay", "5", "-size", "16x16", "xc:red", "xc:blue", "-loop", "0",
                           temporaire.filePath("a.gif")}))
        GTEST_SKIP() << "no ImageMagick";
    ASSERT_TRUE(
        lancer("GIF(A, 1, 2, 0, 0, 16, 16, 0)\nGIF(B, 1, 2," + fichier("a.gif") + ", b)\nGIF(C, 1, 2, 1)\n"));
    // Frames count from 0, so reaching 1 shows that the element moved on from its first picture.
    EXPECT_TRUE(attendre([&] { return gif(2, 1)->currentFrame() == 1; }, 60000));
}

TEST_F(Medias, AnimationsOpenVirtualPathsOnTheSheetOnly)
{
    // Set before the run, as TARVO-A: is resolved under this root: TARVO-A:\clip.avi leads to
    // a/clip.avi.
    Module1::dossierracine = chemins::versWindows(temporaire.path());
    QDir(temporaire.path()).mkpath("a");
    QFile clip(temporaire.filePath("a/clip.avi"));
    ASSERT_TRUE(clip.open(QIODevice::WriteOnly));
    // The content is no clip on purpose: B answers 1 as soon as the file exists.
    clip.write("pas un clip");
    clip.close();
    suivis = {"s", "w", "x", "y", "l", "h"};
    ASSERT_TRUE(
        lancer("WINDOW(L, 3)\nWINDOW(M, 3, 1)\nANIMATION(A, 0, 1, 10, 20, 30, 40, 255, 7)\n"
               "ANIMATION(B, 0, 1, TARVO-A:\\clip.avi , s)\nANIMATION(B, 1, 1,TARVO-A:\\clip.avi, w)\n"
               "ANIMATION(E, 0, 1, x, y, l, h)\nANIMATION(H, 0, 1, 5)\nANIMATION(C, 0, 1, 9)\n"
               "ANIMATION(D, 1, 2, 10, 20, 30, 40)\nANIMATION(E, 1, 2, x2, y2, l2, h2)\n"));
    EXPECT_EQ(dernier("s"), 1);
    // The window's element takes the path literally, so the same text names no file there.
    EXPECT_EQ(dernier("w"), 0);
    EXPECT_EQ(dernier("x"), 10);
    EXPECT_EQ(animation(1)->pixels().x(), 10 + Vexo::decalagepage);
    EXPECT_EQ(animation(1)->backStyle(), 1);
    EXPECT_EQ(animation(1)->backColor(), 255u);
    EXPECT_TRUE(animation(1)->center());
    EXPECT_TRUE(animation(1)->tag().empty()); // C 9 acts as C 2
    // On the window the place is used as given, without the sheet's offset.
    EXPECT_EQ(animation(2, 1)->pixels(), QRect(10, 20, 30, 40));
}

TEST_F(Medias, ThePlayersTagVolumeAndState)
{
    // Three seconds of film leave room for the position to pass the 200 ms awaited below.
    if (!outil("ffmpeg", {"-loglevel", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=160x120:rate=10",
                          "-t", "3", "-c:v", "mpeg4", temporaire.filePath("film.mp4")}))
        GTEST_SKIP() << "no FFmpeg";
    suivis = {"e0", "e1", "m0", "m1", "m2", "x", "y", "w", "h"};
    textessuivis = {"t$", "u$"};
    // E is read before and after A to see the state change from 0 to 1. Volume 250 is limited to
    // 100, and 55.7 is cut to 55.
    ASSERT_TRUE(
        lancer("VIDEO(E, e0)\nVIDEO(M, m0)\nVIDEO(A, 10, 20, 320, 240)\nVIDEO(E, e1)\n"
               "VIDEO(L, 250)\nVIDEO(M, m1)\nVIDEO(L, 55.7)\nVIDEO(M, m2)\nVIDEO(B, 10, 20, 640, 240)\n"
               "VIDEO(C, x, y, w, h)\nVIDEO(G," +
               fichier("film.mp4") + ")\nVIDEO(I, t$)\nVIDEO(G," + fichier("absent.mp4") +
               ")\nVIDEO(I, u$)\nVIDEO(G," + fichier("film.mp4") + ")\n"));
    EXPECT_EQ(dernier("e0"), 0);
    EXPECT_EQ(dernier("e1"), 1);
    EXPECT_EQ(dernier("m0"), 50);
    EXPECT_EQ(dernier("m1"), 100);
    EXPECT_EQ(dernier("m2"), 55);
    EXPECT_EQ(dernier("w"), 640);
    EXPECT_EQ(f.medias.Video1.pixels().width(), 320); // B leaves the player's size
    EXPECT_EQ(dernierTexte("t$"), "TEMP:\\film.mp4");
    // Loading a missing file empties the player's path. The film is therefore loaded a third time,
    // so that something is playing for the checks that follow.
    EXPECT_EQ(dernierTexte("u$"), "");
    EXPECT_TRUE(attendre([&] { return f.medias.Video1.playState() == 3 && f.medias.Video1.position() > 200; },
                         60000));
    // The run's clean-up stops the player and lets its file go.
    f.nettoyerexecution();
    EXPECT_EQ(f.medias.Video1.playState(), 0);
}

} // namespace
