// IMAGEPLAYER on the run-time window: listing folders into albums (accented
// names included), pages of thumbnails and their fit, the zoom picture, text
// pages and the grid.
#include <QDir>
#include <QFile>
#include <QImage>

#include "platform/fs/chemins.h"
#include "platform/text/cp1252.h"
#include "script/gadgets/essaisgadgets.h"
#include "script/gadgets/images/visionneuse.h"
#include "script/runwindow/medias.h"

namespace
{

// Builds small picture trees below the temporary folder, runs scripts on them with lancer, and
// checks both the script's variables and the viewer behind them. The variables to follow go into
// suivis and textessuivis before lancer; a second run in one test comes after f.term_Click().
class ImagePlayer : public essaisgadgets::Fixture
{
protected:
    // A file below the temporary folder (UTF-8 relative path), its folders made.
    void ecrire(const QString& relatif, const QByteArray& contenu = "x")
    {
        const QString local = temporaire.filePath(relatif);
        // QFile::open does not create missing folders, so they are made first.
        QDir().mkpath(QFileInfo(local).path());
        QFile f(local);
        // A failed ASSERT in a helper leaves only the helper: the test is marked as failed but
        // carries on.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenu);
    }
    void image(const QString& relatif, int w, int h, QColor c = Qt::darkGreen)
    {
        const QString local = temporaire.filePath(relatif);
        QDir().mkpath(QFileInfo(local).path());
        QImage i(w, h, QImage::Format_RGB32);
        i.fill(c);
        // QImage::save picks the format from the suffix, so the name given decides whether the
        // pixels are stored exactly (bmp) or approximately (jpg).
        ASSERT_TRUE(i.save(local));
    }
    // Scripts take Windows paths, so the local path is converted; with no argument it is the
    // temporary folder itself.
    std::string dossier(const QString& relatif = {})
    {
        return chemins::versWindows(relatif.isEmpty() ? temporaire.path() : temporaire.filePath(relatif));
    }
    Vexo::EtatVisionneuse& etat(int n = 0) { return Vexo::visionneuses[static_cast<std::size_t>(n)]; }
    Vexo::PanneauVisionneuse& panneau(int n = 0) { return f.medias.visionneuse(n); }
};

TEST_F(ImagePlayer, ListingMakesAnAlbumOfEachFirstLevelSubFolder)
{
    // Three depths: a.jpg lies in the listed folder itself and belongs to no album, b.jpg makes
    // the album "ete", and c.JPG, one level deeper, joins that same album instead of making its
    // own.
    image("photos/a.jpg", 4, 4);
    image("photos/ete/b.jpg", 4, 4);
    image("photos/ete/2019/c.JPG", 4, 4);
    const std::string racine = dossier("photos");
    suivis = {"r", "r2", "k"};
    textessuivis = {"t$", "p$", "n$"};
    // The empty place between two commas is the extension operand. Viewer 1 is listed without
    // having been set up with A, which shows that a listing does not depend on it.
    ASSERT_TRUE(lancer("IMAGEPLAYER(A, 0, 0, 0, 500, 400, 16777215, 20, 1)\n"
                       "IMAGEPLAYER(J, 0, 0," +
                       racine +
                       ",, r)\nIMAGEPLAYER(K, 0, k)\nIMAGEPLAYER(M, 0, 1, n$)\n"
                       "IMAGEPLAYER(N, 0, 1, 2, t$, p$)\nIMAGEPLAYER(J, 1, 0," +
                       racine + "\\,, r2)\n"));
    EXPECT_EQ(dernier("r"), 1);
    EXPECT_EQ(dernier("k"), 1);
    EXPECT_EQ(dernierTexte("n$"), "ete");
    EXPECT_EQ(dernierTexte("t$"), "c");
    ASSERT_EQ(etat(0).albums.size(), 1u);
    const Vexo::AlbumVisu& a = etat(0).albums[0];
    // The file's own folder comes before the deeper one, and c.JPG is expected with its extension
    // in lower case.
    EXPECT_EQ(a.chemins, (std::vector<std::string>{racine + "\\ete\\b.jpg", racine + "\\ete\\2019\\c.jpg"}));
    EXPECT_EQ(a.nomsfichiers, (std::vector<std::string>{"b", "c"}));
    // The window's viewer, listed with a trailing backslash, gives the same paths.
    ASSERT_EQ(etat(1).albums.size(), 1u);
    EXPECT_EQ(etat(1).albums[0].chemins, a.chemins);
}

// One listing: the mode, the extension exactly as written into the script, and the titles that
// must come out, in any order.
struct Mode {
    int mode;
    const char* extension;
    std::vector<std::string> titres;
};

TEST_F(ImagePlayer, ModesKeepTheirKindOfFile)
{
    // Every file holds the same single byte, so the choice can rest only on names. loose.jpg sits
    // outside any sub folder and must not appear in any case.
    for (const char* n : {"x/a.jpg", "x/b.jpeg", "x/c.tiff", "x/page.html", "x/index.htm", "x/p.php",
                          "x/d.dat", "x/t.txt", "x/r.rtf", "x/s.mp3", "loose.jpg"})
        ecrire(n);
    // Titles are the names less their last four characters, hence "page." from page.html but
    // "index" from index.htm. Mode 2 takes the extension with or without its dot and finds nothing
    // for an empty one; mode 0 ignores it, so "mp3" still yields the jpg.
    const Mode cas[] = {
        {0, "", {"a"}},    {1, "", {"page.", "index", "p", "d", "t", "r"}},
        {2, "JPG", {"a"}}, {2, ".jpg", {"a"}},
        {2, "mp3", {"s"}}, {2, "jpeg", {}},
        {2, "", {}},       {0, "mp3", {"a"}},
    };
    for (const Mode& c : cas) {
        suivis = {"r"};
        ASSERT_TRUE(lancer("IMAGEPLAYER(J, 0, " + std::to_string(c.mode) + "," + dossier() + "," +
                           c.extension + ", r)\n"));
        // The answer is 1 even where no title is expected: it does not say that something matched.
        EXPECT_EQ(dernier("r"), 1) << c.mode << c.extension;
        std::vector<std::string> titres;
        for (const auto& a : etat(0).albums)
            titres.insert(titres.end(), a.nomsfichiers.begin(), a.nomsfichiers.end());
        // Both sides are sorted so that the order of the listing is not part of this test.
        std::sort(titres.begin(), titres.end());
        std::vector<std::string> attendus = c.titres;
        std::sort(attendus.begin(), attendus.end());
        EXPECT_EQ(titres, attendus) << c.mode << " " << c.extension;
        f.term_Click();
    }
}

TEST_F(ImagePlayer, AccentedAlbumsAndMissingFolders)
{
    image(QString::fromUtf8("Été/1.jpg"), 4, 4);
    image("noel/2.jpg", 4, 4);
    image("noel/2019/a.jpg", 4, 4);
    ecrire("seul/loose.txt");
    suivis = {"r", "k", "r2", "k2", "r3", "k3", "r4"};
    ASSERT_TRUE(lancer("IMAGEPLAYER(J, 0, 0," + dossier() +
                       ",, r)\nIMAGEPLAYER(K, 0, k)\n"
                       "IMAGEPLAYER(J, 1, 0," +
                       dossier("seul") +
                       ",, r2)\nIMAGEPLAYER(K, 1, k2)\n"
                       "IMAGEPLAYER(J, 1, 0,Q:\\photos,, r3)\nIMAGEPLAYER(K, 1, k3)\n"
                       "IMAGEPLAYER(J, 1, 0," +
                       dossier("absent") + ",, r4)\n"));
    EXPECT_EQ(dernier("r"), 1);
    EXPECT_EQ(dernier("k"), 2);
    std::vector<std::string> noms;
    for (const auto& a : etat(0).albums)
        noms.push_back(a.nom);
    std::sort(noms.begin(), noms.end());
    // Album names arrive in lower case and in cp1252, so the expected text is converted. "noel"
    // sorts first because std::string compares bytes as unsigned, which puts the accented letter
    // after the plain ones.
    EXPECT_EQ(noms, (std::vector<std::string>{"noel", cp1252::fromUtf8("été")}));
    for (const auto& a : etat(0).albums)
        if (a.nom == "noel") {
            EXPECT_EQ(a.nomsfichiers, (std::vector<std::string>{"2", "a"}));
        }
    EXPECT_EQ(dernier("r2"), 1); // files, none of the kind
    EXPECT_EQ(dernier("k2"), 0);
    // A folder that can't be found answers 0, unlike the existing folder above, which answers 1
    // with no album. The window's viewer then holds no albums.
    EXPECT_EQ(dernier("r3"), 0);
    EXPECT_EQ(dernier("k3"), 0);
    EXPECT_EQ(dernier("r4"), 0);
    // The sheet's albums were left alone by the window's listings.
    EXPECT_EQ(etat(0).albums.size(), 2u);
}

TEST_F(ImagePlayer, GridCellsAndTheFitOfThumbnails)
{
    // A fifth of 500 by 400 is 100 by 80, and the expected cell is 8 less each way.
    EXPECT_EQ(Vexo::visionneuse::cellule(500, 400, 5, 5), QSize(92, 72));
    // Four shapes: one limited by the cell's height, two by its width, and one smaller than the
    // cell.
    image("a/1.jpg", 480, 640);
    image("a/2.jpg", 640, 480);
    image("a/3.jpg", 200, 100);
    image("a/4.jpg", 50, 30);
    suivis = {"z", "z2", "z3"};
    // The last Z puts the grid back to 5 by 5 before the page is drawn; without it the cells would
    // not be the ones worked out above.
    ASSERT_TRUE(
        lancer("IMAGEPLAYER(A, 0, 0, 0, 500, 400, 16777215, 20, 1)\n"
               "IMAGEPLAYER(Z, 0, 6, 7, z)\nIMAGEPLAYER(Z, 0, 6, 6, z2)\nIMAGEPLAYER(Z, 0, 5, 0, z3)\n"
               "IMAGEPLAYER(Z, 0, 5, 5, z3)\nIMAGEPLAYER(J, 0, 0," +
               dossier() + ",, r)\nIMAGEPLAYER(P, 0, 1, 0)\n"));
    EXPECT_EQ(dernier("z"), 25);
    EXPECT_EQ(dernier("z2"), 36);
    ASSERT_EQ(etat(0).albums.size(), 1u);
    // Each picture is centred in its 92 by 72 cell, with cells 100 apart. 480 by 640 shrinks to 54
    // by 72, leaving (92 - 54) / 2 = 19 on the left; 50 by 30 is not enlarged and sits at 300 + 21
    // and 21.
    const QRect attendus[] = {{19, 0, 54, 72}, {100, 1, 92, 69}, {200, 13, 92, 46}, {321, 21, 50, 30}};
    for (int i = 0; i < 4; ++i) {
        forms::Image& v = panneau().vignettes[i];
        EXPECT_TRUE(v.visible()) << i;
        EXPECT_EQ(v.pixels(), attendus[i]) << i;
        EXPECT_EQ(v.toolTipText(), std::to_string(i + 1));
    }
    EXPECT_FALSE(panneau().vignettes[4].visible());
}

TEST_F(ImagePlayer, PagesOfAnAlbumAndEmptyThumbnails)
{
    // Two-digit names make name order and number order agree, so file 25 of the album is 25.jpg.
    for (int i = 1; i <= 30; ++i)
        image(QString("a/%1.jpg").arg(i, 2, 10, QChar('0')), 8, 8);
    suivis = {"t1", "t2", "t3", "t4", "t5"};
    textessuivis = {"u$"};
    // 24 still falls on the first page, whose thumbnail 24 is file 25. 25 opens a page that begins
    // with file 25 itself, leaving six files to show.
    ASSERT_TRUE(lancer("IMAGEPLAYER(A, 0, 0, 0, 500, 400, 16777215, 20, 1)\nIMAGEPLAYER(J, 0, 0," +
                       dossier() +
                       ",, r)\n"
                       "IMAGEPLAYER(P, 0, 1, 24)\nIMAGEPLAYER(T, 0, t1)\nIMAGEPLAYER(U, 0, 24, u$)\n"
                       "IMAGEPLAYER(P, 0, 1, 25)\nIMAGEPLAYER(T, 0, t2)\n"));
    EXPECT_EQ(dernier("t1"), 25);
    EXPECT_EQ(dernier("t2"), 6); // files 25 .. 30
    EXPECT_EQ(panneau().vignettes[0].toolTipText(), "25");
    EXPECT_NE(dernierTexte("u$").find("25.jpg"), std::string::npos);
    f.term_Click();
    // A file gone since the listing: its thumbnail is shown empty and
    // counted, and S 0 no longer shows it.
    suivis = {"t1", "t2"};
    // The file is removed between J and P, so the album still lists a path that no longer exists
    // when the page is drawn.
    ASSERT_TRUE(lancer("IMAGEPLAYER(A, 0, 0, 0, 500, 400, 16777215, 20, 1)\nIMAGEPLAYER(J, 0, 0," +
                       dossier() + ",, r)\nFILETOOLS(J," + dossier() +
                       "\\a\\03.jpg, e)\n"
                       "IMAGEPLAYER(P, 0, 1, 0)\nIMAGEPLAYER(T, 0, t1)\n"
                       "IMAGEPLAYER(S, 0, 1)\nIMAGEPLAYER(S, 0, 0)\nIMAGEPLAYER(T, 0, t2)\n"));
    EXPECT_FALSE(QFile::exists(temporaire.filePath("a/03.jpg")));
    EXPECT_EQ(dernier("t1"), 25);
    EXPECT_EQ(dernier("t2"), 24);
    // Thumbnail 2 is the third file, 03.jpg. Its empty tag is what makes S 0 pass over it and the
    // count drop from 25 to 24.
    EXPECT_TRUE(panneau().vignettes[2].tag().empty());
}

TEST_F(ImagePlayer, ZoomFitsAndCentresAndTextPagesShowInTheTextBox)
{
    image("a/grande.jpg", 1600, 1200);
    image("a/petite.jpg", 400, 300);
    ecrire("a/note.txt", "0123456789");
    ecrire("a/un.txt", "z");
    suivis = {"pos", "vz", "vt"};
    textessuivis = {"f$"};
    ASSERT_TRUE(lancer("IMAGEPLAYER(A, 0, 0, 0, 800, 500, 16777215, 20, 1)\nIMAGEPLAYER(J, 0, 0," +
                       dossier() + ",, r)\n"));
    // The first run serves only to learn the listing's order, so later scripts can name a picture
    // by its number without assuming how files are sorted.
    const std::vector<std::string> chemins = etat(0).albums.at(0).chemins;
    auto numero = [&](const char* nom) {
        for (std::size_t i = 0; i < chemins.size(); ++i)
            if (chemins[i].ends_with(nom))
                return std::to_string(i + 1);
        return std::string("0");
    };
    f.term_Click();
    // The second J, in mode 1, replaces the albums of pictures, so file 1 of album 1 is now a text
    // page.
    ASSERT_TRUE(lancer("IMAGEPLAYER(A, 0, 0, 0, 800, 500, 16777215, 20, 1)\nIMAGEPLAYER(J, 0, 0," +
                       dossier() + ",, r)\nIMAGEPLAYER(J, 0, 1," + dossier() +
                       ",, r)\nIMAGEPLAYER(R, 0, 1, 1)\n"));
    EXPECT_TRUE(panneau().texte.visible());
    f.term_Click();
    ASSERT_TRUE(lancer("IMAGEPLAYER(A, 0, 0, 0, 800, 500, 16777215, 20, 1)\nIMAGEPLAYER(J, 0, 0," +
                       dossier() + ",, r)\nIMAGEPLAYER(R, 0, 1, " + numero("grande.jpg") + ")\n"));
    // 1600 by 1200 is limited by the height: 500 / 1200 gives 667 by 500, and (800 - 667) / 2
    // leaves 66 on the left.
    EXPECT_EQ(panneau().zoom.pixels(), QRect(66, 0, 667, 500));
    EXPECT_TRUE(panneau().zoom.visible());
    f.term_Click();
    ASSERT_TRUE(lancer("IMAGEPLAYER(A, 0, 0, 0, 800, 500, 16777215, 20, 1)\nIMAGEPLAYER(J, 0, 0," +
                       dossier() + ",, r)\nIMAGEPLAYER(R, 0, 1, " + numero("petite.jpg") +
                       ")\nIMAGEPLAYER(O, 0, f$, pos)\n"));
    // A picture that fits keeps its size and is centred: (800 - 400) / 2 = 200 and (500 - 300) / 2
    // = 100.
    EXPECT_EQ(panneau().zoom.pixels(), QRect(200, 100, 400, 300));
    EXPECT_NE(dernierTexte("f$").find("petite.jpg"), std::string::npos);
}

TEST_F(ImagePlayer, TextPagesReadAllButTheirLastTwoBytes)
{
    ecrire("a/note.txt", "0123456789");
    ecrire("a/un.txt", "z");
    ASSERT_TRUE(lancer("IMAGEPLAYER(A, 0, 0, 0, 800, 500, 16777215, 20, 1)\nIMAGEPLAYER(J, 0, 1," +
                       dossier() + ",, r)\n"));
    const std::vector<std::string> chemins = etat(0).albums.at(0).chemins;
    // Either file may come first; since their numbers are 1 and 2, 3 - note is always the other
    // one.
    const int note = chemins[0].ends_with("note.txt") ? 1 : 2;
    f.term_Click();
    suivis = {"pos"};
    ASSERT_TRUE(lancer("IMAGEPLAYER(A, 0, 0, 0, 800, 500, 16777215, 20, 1)\nIMAGEPLAYER(J, 0, 1," +
                       dossier() + ",, r)\nIMAGEPLAYER(R, 0, 1, " + std::to_string(note) +
                       ")\nIMAGEPLAYER(R, 0, 1, " + std::to_string(3 - note) +
                       ")\nIMAGEPLAYER(O, 0, f$, pos)\n"));
    // un.txt holds a single byte, so showing it after note.txt leaves the earlier text in the box
    // while the tag moves on to un.txt.
    EXPECT_EQ(panneau().texte.text(), "01234567");
    EXPECT_TRUE(panneau().texte.tag().ends_with("un.txt"));
    // The position counts from 0 and the last file shown is number 3 - note, hence 2 - note.
    EXPECT_EQ(dernier("pos"), 2 - note);
}

TEST_F(ImagePlayer, TextPagesThumbnails)
{
    ecrire("a/notes.txt");
    image("a/notes.jpg", 30, 20, Qt::blue);
    ecrire("b/seule.txt");
    image("q.bmp", 10, 10, Qt::yellow);
    ASSERT_TRUE(lancer("IMAGEPLAYER(A, 0, 0, 0, 500, 400, 0, 20, 1)\nIMAGEPLAYER(J, 0, 1," + dossier() +
                       ",, r)\nIMAGEPLAYER(P, 0, 1, 1)\n"));
    // JPEG does not keep colours exactly, so pure blue is checked with margins; the red limit also
    // rules out a white picture.
    EXPECT_GT(qBlue(panneau().vignettes[0].picture().pixel(1, 1)), 240); // the JPEG beside it
    EXPECT_LT(qRed(panneau().vignettes[0].picture().pixel(1, 1)), 16);
    f.term_Click();
    ASSERT_TRUE(lancer("IMAGEPLAYER(A, 0, 0, 0, 500, 400, 0, 20, 1)\nIMAGEPLAYER(J, 0, 1," + dossier() +
                       ",, r)\nIMAGEPLAYER(P, 0, 2, 1)\n"));
    // Album b has no picture beside its text, so the substitute is expected, stretched to a 72 by
    // 72 square.
    EXPECT_EQ(panneau().vignettes[0].picture(), Vexo::visionneuse::imagesubstitut(167).scaled(
                                                    72, 72, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    f.term_Click();
    // Q is given before the page is drawn, and its picture takes the substitute's place for the
    // same album. BMP is lossless, so the yellow can be compared exactly.
    ASSERT_TRUE(lancer("IMAGEPLAYER(A, 0, 0, 0, 500, 400, 16777215, 20, 1)\nIMAGEPLAYER(Q, 0," + dossier() +
                       "\\q.bmp)\nIMAGEPLAYER(J, 0, 1," + dossier() + ",, r)\nIMAGEPLAYER(P, 0, 2, 1)\n"));
    EXPECT_EQ(panneau().vignettes[0].picture().pixel(1, 1), qRgb(255, 255, 0));
}

} // namespace
