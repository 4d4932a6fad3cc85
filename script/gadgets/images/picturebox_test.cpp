// PICTUREBOX on the run-time window: saving in every format (read back by
// ImageMagick), loading, the letters' geometry and searches, tags, and a
// picture printed to a PDF file.
#include <QFile>
#include <QImage>
#include <QProcess>

#include "platform/fs/chemins.h"
#include "platform/print/imprimante.h"
#include "script/gadgets/essaisgadgets.h"
#include "script/runwindow/etatfenetre.h"

namespace
{

class PictureBox : public essaisgadgets::Fixture
{
protected:
    // The path of a file in the temporary folder, in the Windows form that scripts expect.
    std::string fichier(const char* nom) { return chemins::versWindows(temporaire.filePath(nom)); }
    // ImageMagick's reading of a file: "FORMAT width height", "" when it cannot.
    static std::string identifier(const QString& local)
    {
        QProcess p;
        p.start("identify", {"-format", "%m %w %h", local});
        // A tool that is missing, fails or takes over 20 seconds gives "", which matches no
        // expected format.
        if (!p.waitForFinished(20000) || p.exitCode() != 0)
            return "";
        return p.readAllStandardOutput().trimmed().toStdString();
    }
};

// One save: the format number given to L, the file name, and what identify should say of the
// result.
struct Format {
    const char* format;
    const char* nom;
    const char* attendu; // "" nothing written (the old file stays)
};

TEST_F(PictureBox, LSavesEachFormatAndANameItCannotFormatWritesNothing)
{
    // A non-zero result also covers a program that cannot be started.
    if (QProcess::execute("identify", {"-version"}) != 0)
        GTEST_SKIP() << "no ImageMagick";
    // Format 5 goes by the ending, whatever its case, and 9 is limited to 5, so "i.png" becomes a
    // PNG. Format 4 writes nothing even for a .bmp name, and ".jpeg" is not an ending that L
    // knows.
    const Format cas[] = {
        {"0", "a.bmp", "BMP3 40 30"}, {"1", "b.jpg", "JPEG 40 30"}, {"2", "c.png", "PNG 40 30"},
        {"3", "d.gif", "GIF 40 30"},  {"5", "e.JPG", "JPEG 40 30"}, {"5", "f.Png", "PNG 40 30"},
        {"4", "g.bmp", ""},           {"5", "h.jpeg", ""},          {"9", "i.png", "PNG 40 30"},
    };
    for (const Format& c : cas) {
        const QString local = temporaire.filePath(c.nom);
        QFile::remove(local);
        {
            // Each target starts as an older file, so the test can tell a replaced file from an
            // untouched one. The block closes it before the script writes there.
            QFile ancien(local);
            ASSERT_TRUE(ancien.open(QIODevice::WriteOnly));
            ancien.write("ancien");
        }
        ASSERT_TRUE(lancer("PICTUREBOX(A, 3, 0, 0, 40, 30, 0, 0, 0, 255, 0, 0)\n"
                           "PICTUREBOX(L, 3, " +
                           std::string(c.format) + "," + fichier(c.nom) + ")\n"));
        f.term_Click();
        if (*c.attendu == 0) {
            QFile reste(local);
            ASSERT_TRUE(reste.open(QIODevice::ReadOnly)) << c.nom;
            EXPECT_EQ(reste.readAll(), "ancien") << c.nom;
            continue;
        }
        EXPECT_EQ(identifier(local), c.attendu) << c.nom;
        // No partly written file may stay beside the target.
        EXPECT_FALSE(QFile::exists(local + ".partiel"));
    }
    // A packed picture: the BMP work file stays in the temporary folder.
    const QString cbm = temporaire.filePath("p.cbm");
    ASSERT_TRUE(lancer("PICTUREBOX(A, 3, 0, 0, 40, 30, 0, 0, 0, 255, 0, 0)\nPICTUREBOX(L, 3, 5," +
                       fichier("p.cbm") + ")\n"));
    EXPECT_EQ(identifier(temporaire.filePath("image.bmp")), "BMP3 40 30");
    QFile paquet(cbm);
    ASSERT_TRUE(paquet.open(QIODevice::ReadOnly));
    // The first two bytes of a zlib stream, so the target holds packed data and not the BMP
    // itself.
    EXPECT_EQ(paquet.read(2), QByteArray("\x78\xDA", 2));
}

// Surface 22 is limited to 19, so A defines the last sheet surface and C reads it back. Its
// automatic size of 2 must count as off.
TEST_F(PictureBox, GeometryVisibilityAndSearches)
{
    // The script variables whose values dernier reads back after the run.
    suivis = {"x", "y", "w", "h", "sx", "sw", "cherche", "aucune", "s", "b", "a", "r"};
    ASSERT_TRUE(
        lancer("WINDOW(L, 3)\nWINDOW(M, 3, 1)\n"
               "PICTUREBOX(A, 22, 10, 20, 100, 50, 1, 1, 2, 255, 120, 3)\n"
               "PICTUREBOX(C, 19, x, y, w, h)\nPICTUREBOX(C, 25, sx, sy, sw, sh)\n"
               "PICTUREBOX(D, 3, 1)\nPICTUREBOX(O, 5, 1, aucune)\nPICTUREBOX(O, 5, 0, cherche)\n"
               "PICTUREBOX(S, 19, s, b)\nPICTUREBOX(W, 7, 1)\nPICTUREBOX(X, 7, a)\nPICTUREBOX(Z, 7, r)\n"));
    const int d = Vexo::decalagepage;
    // The control sits at the script's x plus the page offset, while C answers 10 without it.
    EXPECT_EQ(f.OPicture[19].left(), 10 + d);
    EXPECT_TRUE(f.OPicture[19].visible());
    EXPECT_FALSE(f.OPicture[19].autoSize());
    EXPECT_EQ(dernier("x"), 10);
    EXPECT_EQ(dernier("w"), 100);
    // The sheet, number 25, is measured without any offset.
    EXPECT_EQ(dernier("sx"), f.Feuille.left());
    EXPECT_EQ(dernier("sw"), f.Feuille.width());
    EXPECT_EQ(dernier("aucune"), 19); // surface 19 is the one shown from 5 on
    // Surface 3 was shown too, but it lies below the start of the search; surface 5 is still
    // hidden and is found at once.
    EXPECT_EQ(dernier("cherche"), 5);
    EXPECT_EQ(dernier("s"), 120);
    EXPECT_EQ(dernier("b"), 3);
    EXPECT_EQ(dernier("a"), 1);
    // Y was not used, so this is the state the surface starts in.
    EXPECT_EQ(dernier("r"), 1);
}

// V makes surface 1's content its picture, and a B with the same 40 x 30 keeps it. Surface 2
// receives that picture through Q, then loses it when B asks for a width of 41.
TEST_F(PictureBox, BKeepsThePictureOnlyAtTheSameSize)
{
    ASSERT_TRUE(lancer("PICTUREBOX(A, 1, 0, 0, 40, 30, 0, 0, 0, 255, 0, 0)\n"
                       "PICTUREBOX(V, 1)\nPICTUREBOX(B, 1, 5, 5, 40, 30)\n"
                       "PICTUREBOX(A, 2, 0, 0, 40, 30, 0, 0, 0, 255, 0, 0)\nPICTUREBOX(Q, 1, 2)\n"
                       "PICTUREBOX(B, 2, 5, 5, 41, 30)\n"));
    EXPECT_FALSE(f.OPicture[1].picture().isNull());
    EXPECT_TRUE(f.OPicture[2].picture().isNull());
}

// The file is 30 x 20 and the surfaces are 10 x 10 with automatic size on, so loading must also
// enlarge the surface. Surface 6 loads the same file before N, which shows that N removed a
// picture that was there.
TEST_F(PictureBox, MLoadsAPictureFileAndNClearsIt)
{
    QImage i(30, 20, QImage::Format_RGB32);
    i.fill(Qt::blue);
    ASSERT_TRUE(i.save(temporaire.filePath("m.png")));
    ASSERT_TRUE(lancer("PICTUREBOX(A, 4, 0, 0, 10, 10, 0, 0, 1, 255, 0, 0)\nPICTUREBOX(M, 4," +
                       fichier("m.png") +
                       ")\nPICTUREBOX(A, 6, 0, 0, 10, 10, 0, 0, 1, 255, 0, 0)\nPICTUREBOX(M, 6," +
                       fichier("m.png") + ")\nPICTUREBOX(N, 6)\n"));
    EXPECT_EQ(f.OPicture[4].picture().size(), QSize(30, 20));
    EXPECT_EQ(f.OPicture[4].pixels().size(), QSize(30, 20)); // AutoSize on
    EXPECT_TRUE(f.OPicture[6].picture().isNull());
}

// Surface 7's tag leads to subroutine 3. It is fired once with 1 and once with 0, and only the
// first may count, hence one call. Surface 8's tag of 0, 0 calls nothing.
TEST_F(PictureBox, TFiresTheTagAsANestedCall)
{
    suivis = {"appels", "apres"};
    const std::string appele = "SUBROUTINE(3)\nappels = appels + 1\nENDSUB(A)\n";
    ASSERT_TRUE(lancer("PICTUREBOX(R, 7, 20, 3)\nPICTUREBOX(T, 7, 1)\nPICTUREBOX(T, 7, 0)\n"
                       "PICTUREBOX(R, 8, 0, 0)\nPICTUREBOX(T, 8, 1)\napres = 1\n",
                       {appele}));
    EXPECT_EQ(dernier("appels"), 1);
    // The last line of the script ran, so execution came back after the nested call and passed the
    // empty tag.
    EXPECT_EQ(dernier("apres"), 1);
}

// U prints to the current printer; here a PDF file: A4, the picture in the
// middle at its own size, in landscape when asked.
TEST_F(PictureBox, UPrintsAPictureCentredOnAnA4Page)
{
    if (QProcess::execute("pdfinfo", {"-v"}) != 0)
        GTEST_SKIP() << "no poppler";
    QImage i(200, 100, QImage::Format_RGB32);
    i.fill(Qt::black);
    ASSERT_TRUE(i.save(temporaire.filePath("u.png")));
    // 0 is portrait; 5 is limited to 1, landscape.
    for (const int orientation : {0, 5}) {
        const QString pdf = temporaire.filePath(QString("u%1.pdf").arg(orientation));
        // Printing goes to this PDF file, a new one for each orientation.
        impression::choisirImprimante({"", chemins::versWindows(pdf), 1});
        ASSERT_TRUE(lancer("PICTUREBOX(U, " + std::to_string(orientation) + "," + fichier("u.png") + ")\n"));
        f.term_Click();
        QProcess info;
        info.start("pdfinfo", {pdf});
        ASSERT_TRUE(info.waitForFinished(20000));
        const QString sortie = info.readAllStandardOutput();
        // A4 in whole points, with the sides swapped for landscape.
        EXPECT_TRUE(sortie.contains(orientation == 0 ? "595 x 842" : "842 x 595")) << sortie.toStdString();
        EXPECT_TRUE(sortie.contains("A4")) << sortie.toStdString();
        // At 72 dots an inch, a point a pixel: the picture is 150 x 75 in the middle.
        QProcess ppm;
        ppm.start("pdftoppm", {"-r", "72", "-png", "-singlefile", pdf, temporaire.filePath("page")});
        ASSERT_TRUE(ppm.waitForFinished(20000));
        const QImage page(temporaire.filePath("page.png"));
        ASSERT_FALSE(page.isNull());
        // The box starts inside out, so the first dark pixel sets all four sides. A blank page
        // leaves the width negative and fails the checks below.
        int gauche = page.width(), droite = -1, haut = page.height(), bas = -1;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                if (qGray(page.pixel(x, y)) < 64) {
                    gauche = std::min(gauche, x);
                    droite = std::max(droite, x);
                    haut = std::min(haut, y);
                    bas = std::max(bas, y);
                }
        // 200 x 100 pixels at 0.75 point each; the margin of 2 allows for edges falling between
        // pixels.
        EXPECT_NEAR(droite - gauche + 1, 150, 2);
        EXPECT_NEAR(bas - haut + 1, 75, 2);
        // The middle of the box is compared with the middle of the page, with some room because
        // the corner is cut to whole points.
        EXPECT_NEAR((gauche + droite) / 2.0, page.width() / 2.0, 3);
        EXPECT_NEAR((haut + bas) / 2.0, page.height() / 2.0, 3);
    }
    // The printer choice is put back, so that it no longer points at this test's file.
    impression::choisirImprimante({});
}

} // namespace
