// Picture file routines: conversions between BMP, JPEG, PNG, GIF and .cbm
// checked by ImageMagick's identify, and the preparation for loading.
#include <QImage>
#include <QProcess>
#include <QStandardPaths>

#include "platform/fs/packer.h"
#include "script/instructions/essaissysteme.h"
#include "script/instructions/images_fichiers.h"

namespace
{

class Images : public essaissysteme::Fixture
{
protected:
    std::string source;
    void SetUp() override
    {
        Fixture::SetUp();
        QImage image(40, 30, QImage::Format_RGB32);
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x)
                image.setPixelColor(x, y, QColor(x * 6, y * 8, 128));
        source = base + "\\source.bmp";
        ASSERT_TRUE(Vexo::sauveimage(image, source, 1, 75));
    }
    // What identify says of a file: "<format> <width>x<height>", "" when it refuses it.
    static std::string identifier(const std::string& chemin)
    {
        QProcess p;
        p.start("identify", {"-format", "%m %wx%h", chemins::versLocal(chemin)});
        if (!p.waitForFinished(30000) || p.exitCode() != 0)
            return {};
        return p.readAllStandardOutput().toStdString();
    }
};

TEST_F(Images, ConversionsOuvertesParIdentify)
{
    if (QStandardPaths::findExecutable("identify").isEmpty())
        GTEST_SKIP() << "ImageMagick absent";
    std::string d = base + "\\";
    Vexo2::convertirjpeg(source, d + "a.jpg", 90);
    Vexo2::convertirpng(d + "a.jpg", d + "b.png");
    Vexo2::convertirgif(d + "b.png", d + "c.gif");
    Vexo2::compresserimage2(d + "c.gif", d + "d.cbm");
    Vexo2::convertircbmpng(d + "d.cbm", d + "e.png");
    Vexo2::convertircbmjpeg(d + "d.cbm", d + "f.jpg", 300);
    Vexo2::convertircbmgif(d + "d.cbm", d + "g.gif");
    Vexo2::compresserfichier(source, d + "h.cbm");
    Vexo2::compresserimage(d + "b.png", d + "i.cbm");
    struct Cas {
        const char* fichier;
        const char* attendu;
    } cas[] = {{"a.jpg", "JPEG 40x30"}, {"b.png", "PNG 40x30"},  {"c.gif", "GIF 40x30"},
               {"e.png", "PNG 40x30"},  {"f.jpg", "JPEG 40x30"}, {"g.gif", "GIF 40x30"}};
    for (const Cas& c : cas)
        EXPECT_EQ(identifier(d + c.fichier), c.attendu) << c.fichier;
    // A .cbm is the BMP packed whole: it unpacks to a BMP that identify reads.
    for (const char* cbm : {"d.cbm", "h.cbm", "i.cbm"}) {
        std::string contenu = lire(d + cbm);
        ASSERT_GE(contenu.size(), 2u) << cbm;
        EXPECT_EQ(static_cast<unsigned char>(contenu[0]), 0x78);
        EXPECT_EQ(static_cast<unsigned char>(contenu[1]), 0xDA);
        ASSERT_TRUE(packer::decompresser(d + cbm, d + "x.bmp"));
        EXPECT_EQ(identifier(d + "x.bmp").substr(0, 3), "BMP") << cbm;
        EXPECT_NE(identifier(d + "x.bmp").find(" 40x30"), std::string::npos) << cbm;
    }
    ASSERT_TRUE(packer::decompresser(d + "h.cbm", d + "x.bmp"));
    EXPECT_EQ(lire(d + "x.bmp"), lire(source));
    // The GIF keeps the colours within half a step of the colour cube it falls back on.
    QProcess p;
    p.start("identify", {"-format", "%[fx:int(255*p{20,15}.r)] %[fx:int(255*p{20,15}.g)]",
                         chemins::versLocal(d + "c.gif")});
    ASSERT_TRUE(p.waitForFinished(30000));
    QStringList rv = QString(p.readAllStandardOutput()).split(' ');
    ASSERT_EQ(rv.size(), 2);
    EXPECT_NEAR(rv[0].toInt(), 120, 26);
    EXPECT_NEAR(rv[1].toInt(), 120, 26);
}

TEST_F(Images, PreparerImage)
{
    std::string d = base + "\\";
    Vexo2::convertirpng(source, d + "p.png");
    Vexo2::compresserfichier(source, d + "p.cbm");
    fichiers::ecrire(d + "P2.PNG", lire(d + "p.png"));
    std::string jpg = Vexo2::fichierjpgtravail(), bmp = Vexo2::fichierbmptravail();
    EXPECT_EQ(Vexo2::preparerimage(d + "p.png"), jpg);
    EXPECT_EQ(Vexo2::preparerimage(d + "P2.PNG"), jpg);
    EXPECT_EQ(QImage(chemins::versLocal(jpg), "JPEG").size(), QSize(40, 30));
    EXPECT_EQ(Vexo2::preparerimage(d + "p.cbm"), bmp);
    EXPECT_EQ(lire(bmp), lire(source));
    for (const std::string& tel :
         {d + "a.jpg", d + "a.gif", source, d + "sans", std::string(), std::string("x")})
        EXPECT_EQ(Vexo2::preparerimage(tel), tel);
    // A PNG that does not exist: the path comes back and no work file is left.
    EXPECT_EQ(Vexo2::preparerimage(d + "absent.png"), d + "absent.png");
    EXPECT_FALSE(fichiers::existe(jpg));
}

} // namespace
