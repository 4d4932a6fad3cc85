// PICTUREFILE on the real window: conversions by code and by extensions,
// the JPEG quality, surfaces saved and loaded as .bmp and .cbm, and files
// never lost when a conversion fails.
#include <QFile>
#include <QProcess>

#include "script/gadgets/essaisimages.h"
#include "script/gadgets/images/sauveurimages.h"

namespace
{

class PictureFile : public essaisimages::Fixture
{
protected:
    // The result r of one statement run in a window's load run.
    double resultat(const std::string& instruction)
    {
        suivis = {"r"};
        releves.clear();
        EXPECT_TRUE(lancer(instruction + "\n")) << instruction;
        const double r = dernier("r");
        f.term_Click();
        return r;
    }
    QByteArray octets(const std::string& nom) const
    {
        QFile fichier(local(nom));
        return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray();
    }
    // What ImageMagick says of a file (its format and size), "" when it cannot read it.
    std::string identifier(const std::string& nom) const
    {
        QProcess p;
        p.start("identify", {"-format", "%m %wx%h", local(nom)});
        if (!p.waitForFinished(10000) || p.exitCode() != 0)
            return {};
        return p.readAllStandardOutput().toStdString();
    }
};

TEST_F(PictureFile, AQualityIsLimited)
{
    struct Cas {
        const char* valeur;
        int attendu;
    };
    for (const Cas c : {Cas{"5", 10}, Cas{"250", 100}, Cas{"55.9", 55}}) {
        int qualite = 0;
        aussi = [&] { qualite = Vexo::qualitejpeg; };
        ASSERT_TRUE(lancer(std::string("PICTUREFILE(A, ") + c.valeur + ")\n"));
        EXPECT_EQ(qualite, c.attendu) << c.valeur;
        f.term_Click();
    }
    EXPECT_EQ(Vexo::qualitejpeg, 75); // the end of a run puts it back
}

TEST_F(PictureFile, BmpToPngToBmpKeepsEveryPixel)
{
    const QImage source = image(37, 21, QColor(10, 200, 30), QColor(250, 5, 99));
    ecrire("a.bmp", source);
    EXPECT_EQ(resultat("PICTUREFILE(B, 8, TEMP:\\a.bmp, TEMP:\\b.png, 0, r)"), 1);
    EXPECT_EQ(identifier("b.png"), "PNG 37x21");
    EXPECT_EQ(resultat("PICTUREFILE(B, 1, TEMP:\\b.png, TEMP:\\c.bmp, 1, r)"), 1);
    EXPECT_FALSE(existe("b.png")); // flag 1: the source goes once the target is written
    EXPECT_EQ(lire("c.bmp").convertToFormat(QImage::Format_RGB32), source);
}

TEST_F(PictureFile, JpegQualityAndGifAreReadBack)
{
    QImage source(200, 120, QImage::Format_RGB32);
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 200; ++x)
            source.setPixelColor(x, y, QColor((x * 7) % 256, (y * 13) % 256, (x * y) % 256));
    ecrire("p.bmp", source);
    EXPECT_EQ(resultat("PICTUREFILE(A, 40)\nPICTUREFILE(B, 4, TEMP:\\p.bmp, TEMP:\\q40.jpg, 0, r)"), 1);
    EXPECT_EQ(resultat("PICTUREFILE(A, 90)\nPICTUREFILE(B, 4, TEMP:\\p.bmp, TEMP:\\q90.jpg, 0, r)"), 1);
    EXPECT_LT(octets("q40.jpg").size(), octets("q90.jpg").size());
    EXPECT_EQ(identifier("q40.jpg"), "JPEG 200x120");
    EXPECT_EQ(resultat("PICTUREFILE(B, 12, TEMP:\\p.bmp, TEMP:\\p.gif, 0, r)"), 1);
    EXPECT_EQ(identifier("p.gif"), "GIF 200x120");
}

TEST_F(PictureFile, ARefusedOrFailedConversionKeepsTheOlderTarget)
{
    ecrire("s.png", image(8, 8, Qt::red));
    ecrire("t.jpg", image(8, 8, Qt::blue));
    const QByteArray avant = octets("t.jpg");
    // Code 4 wants a .bmp source.
    EXPECT_EQ(resultat("PICTUREFILE(B, 4, TEMP:\\s.png, TEMP:\\t.jpg, 1, r)"), 0);
    EXPECT_EQ(octets("t.jpg"), avant);
    EXPECT_TRUE(existe("s.png"));
    // A source that is no picture.
    QFile faux(local("faux.png"));
    ASSERT_TRUE(faux.open(QIODevice::WriteOnly));
    faux.write("pas une image");
    faux.close();
    EXPECT_EQ(resultat("PICTUREFILE(E, TEMP:\\faux.png, TEMP:\\t.jpg, r)"), 0);
    EXPECT_EQ(octets("t.jpg"), avant);
    // Code 25 is code 19 (.gif to .cbm): a .png source is refused.
    EXPECT_EQ(resultat("PICTUREFILE(B, 25, TEMP:\\s.png, TEMP:\\s.cbm, 0, r)"), 0);
    EXPECT_FALSE(existe("s.cbm"));
}

TEST_F(PictureFile, EChoosesByExtensionsAndCopiesEqualOnes)
{
    ecrire("x.jpg", image(10, 10, Qt::green));
    ecrire("y.jpeg", image(10, 10, Qt::green));
    QFile texte(local("n.txt"));
    ASSERT_TRUE(texte.open(QIODevice::WriteOnly));
    texte.write("bonjour");
    texte.close();
    EXPECT_EQ(resultat("PICTUREFILE(E, TEMP:\\n.txt, TEMP:\\m.txt, r)"), 1);
    EXPECT_EQ(octets("m.txt"), "bonjour");
    EXPECT_EQ(resultat("PICTUREFILE(E, TEMP:\\x.jpg, TEMP:\\x.png, r)"), 1);
    EXPECT_EQ(identifier("x.png"), "PNG 10x10");
    EXPECT_EQ(resultat("PICTUREFILE(E, TEMP:\\x.jpg, TEMP:\\x.cbm, r)"), 0);
    EXPECT_EQ(resultat("PICTUREFILE(E, TEMP:\\y.jpeg, TEMP:\\y.png, r)"), 0);
    EXPECT_EQ(resultat("PICTUREFILE(E, TEMP:\\missing.jpg, TEMP:\\z.png, r)"), 0);
    // A file onto itself (however its name is written) is refused, untouched.
    EXPECT_EQ(resultat("PICTUREFILE(E, TEMP:\\n.txt, TEMP:\\N.TXT, r)"), 0);
    EXPECT_EQ(octets("n.txt"), "bonjour");
}

TEST_F(PictureFile, ASurfaceSavedAsCbmComesBackWithNoWorkFileLeft)
{
    ecrire("fond.bmp", image(60, 40, QColor(0, 0, 255), QColor(255, 255, 0)));
    suivis = {"r"};
    ASSERT_TRUE(lancer("PICTUREFILE(D, 3, TEMP:\\fond.bmp)\nPICTUREFILE(F, 3, TEMP:\\s.cbm, r)\n"));
    EXPECT_EQ(dernier("r"), 1);
    const QImage avant = f.OPicture[3].image();
    f.OPicture[5].setPicture(QImage());
    f.term_Click();
    ASSERT_TRUE(lancer("PICTUREFILE(G, 5, TEMP:\\s.cbm)\n"));
    EXPECT_EQ(f.OPicture[5].picture().copy(0, 0, 60, 40), avant.copy(0, 0, 60, 40));
    EXPECT_FALSE(existe("image.bmp"));
    // The packed file is one zlib stream.
    EXPECT_EQ(octets("s.cbm").left(2), QByteArray("\x78\xDA"));
    f.term_Click();
}

TEST_F(PictureFile, CSavesTheSheetOrASurfaceOnlyAsBmp)
{
    EXPECT_EQ(resultat("PICTUREFILE(C, 30, TEMP:\\feuille.bmp, r)"), 1);
    EXPECT_EQ(identifier("feuille.bmp").substr(0, 4), "BMP3");
    EXPECT_EQ(resultat("PICTUREFILE(C, -1, TEMP:\\s0.jpg, r)"), 0);
    EXPECT_FALSE(existe("s0.jpg"));
}

} // namespace
