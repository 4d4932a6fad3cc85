#include "tools/imageeditor/fichiersimage.h"

#include "platform/fs/chemins.h"
#include "platform/fs/fichierfixe.h"
#include "platform/fs/fichiers.h"
#include "tests/support/lectureseule.h"
#include "tests/support/limitetaille.h"

#include <QBuffer>
#include <QColorSpace>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <tuple>

#include <unistd.h>

using namespace Module1;

namespace
{

// A small picture of few colours, with a distinct top-left corner.
QImage motif()
{
    QImage i(7, 5, QImage::Format_BGR888);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            i.setPixel(x, y, qRgb(x * 36, y * 60, (x + y) % 2 ? 200 : 20));
    i.setPixel(0, 0, qRgb(255, 255, 255));
    return i;
}

// A smooth picture, as JPEG keeps it closely.
QImage lisse()
{
    QImage i(32, 16, QImage::Format_BGR888);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 32; ++x)
            i.setPixel(x, y, qRgb(100 + x * 2, 120 + y * 2, 140));
    return i;
}

// ImageMagick's count of differing pixels between two files (-1 when it
// cannot tell).
long differences(const QString& a, const QString& b, const QString& flou = "0%")
{
    QProcess p;
    p.start("compare", {"-metric", "AE", "-fuzz", flou, a, b, "null:"});
    if (!p.waitForFinished(60000))
        return -1;
    bool ok = false;
    const long n = QString::fromUtf8(p.readAllStandardError()).trimmed().toLong(&ok);
    return ok ? n : -1;
}

QString outil(const QString& programme, const QStringList& arguments)
{
    QProcess p;
    p.start(programme, arguments);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

struct Dossier {
    QTemporaryDir d;
    std::string w(const QString& nom) const { return chemins::versWindows(d.path() + "/" + nom); }
    QString l(const QString& nom) const { return d.path() + "/" + nom; }
};

const char* const cinqformes[] = {"a.png", "a.jpg", "a.cbm", "a.gif", "a.bmp"};

// An old file of each form in the folder, six bytes each.
void anciensfichiers(const Dossier& d)
{
    for (const char* nom : cinqformes) {
        QFile ancien(d.l(nom));
        ASSERT_TRUE(ancien.open(QIODevice::WriteOnly));
        ancien.write("ancien");
    }
}

// The folder holds the five old files as they were, and nothing else (no
// work file left behind).
void anciensintacts(const Dossier& d, const std::string& cas)
{
    EXPECT_EQ(QDir(d.d.path()).entryList(QDir::Files | QDir::Hidden).size(), 5) << cas;
    for (const char* nom : cinqformes) {
        QFile ancien(d.l(nom));
        ASSERT_TRUE(ancien.open(QIODevice::ReadOnly)) << cas << " " << nom;
        EXPECT_EQ(ancien.readAll(), "ancien") << cas << " " << nom;
    }
}

} // namespace

TEST(FichiersImage, TheFiveFormsStoreAndReadBackThePicture)
{
    if (QStandardPaths::findExecutable("compare").isEmpty())
        GTEST_SKIP() << "ImageMagick is not installed";
    Dossier d;
    ASSERT_TRUE(motif().save(d.l("motif.png")));
    ASSERT_TRUE(lisse().save(d.l("lisse.png")));
    const struct {
        const char* nom;
        bool jpeg; // the one lossy form: a smooth picture, a small tolerance
    } cas[] = {{"a.bmp", false}, {"a.png", false}, {"a.gif", false}, {"a.jpg", true}, {"a.cbm", false}};
    for (const auto& c : cas) {
        const QImage image = c.jpeg ? lisse() : motif();
        EXPECT_EQ(stockerimage(image, d.w(c.nom), 80), "") << c.nom;
        const QImage relue = lireimageediteur(d.w(c.nom));
        ASSERT_FALSE(relue.isNull()) << c.nom;
        EXPECT_EQ(relue.size(), image.size()) << c.nom;
        // The .cbm is checked through its unpacked picture; the others as files.
        QString fichier = d.l(c.nom);
        if (QString(c.nom).endsWith(".cbm")) {
            fichier = d.l("cbm.bmp");
            ASSERT_TRUE(relue.save(fichier));
        }
        EXPECT_EQ(differences(d.l(c.jpeg ? "lisse.png" : "motif.png"), fichier, c.jpeg ? "4%" : "0%"), 0)
            << c.nom;
    }
    EXPECT_EQ(lireimageediteur(d.w("a.png")).pixel(0, 0), qRgb(255, 255, 255));
}

// Whether the file is whole comes with its picture: a JPEG, PNG or GIF file
// cut short says it is not (a JPEG still gives its picture); a whole file,
// and a form without an end to miss, say it is.
TEST(FichiersImage, APictureFileSaysWhetherItIsWhole)
{
    Dossier d;
    QImage image(120, 90, QImage::Format_BGR888);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 2, y * 2, (x * y) & 255));
    const struct {
        const char* forme;
        bool coupeeentiere, coupeelue;
    } cas[] = {{"jpg", false, true}, {"png", false, false}, {"gif", false, false}, {"bmp", true, false}};
    for (const auto& c : cas) {
        const QString entiere = QString("entiere.") + c.forme, coupee = QString("coupee.") + c.forme;
        ASSERT_EQ(stockerimage(image, d.w(entiere), 80), "") << c.forme;
        QFile lu(d.l(entiere));
        ASSERT_TRUE(lu.open(QIODevice::ReadOnly));
        const QByteArray octets = lu.readAll();
        QFile ecrit(d.l(coupee));
        ASSERT_TRUE(ecrit.open(QIODevice::WriteOnly));
        ecrit.write(octets.left(octets.size() * 2 / 3));
        ecrit.close();
        for (const auto& [nom, voulu, lue] :
             {std::tuple{entiere, true, true}, {coupee, c.coupeeentiere, c.coupeelue}}) {
            bool dite = !voulu;
            const QImage relue = lireimageediteur(d.w(nom), &dite);
            EXPECT_EQ(dite, voulu) << nom.toStdString();
            if (lue) {
                EXPECT_EQ(relue.size(), image.size()) << nom.toStdString();
            }
        }
    }
    bool dite = false;
    EXPECT_TRUE(lireimageediteur(d.w("absente.jpg"), &dite).isNull());
    EXPECT_TRUE(dite);
}

TEST(FichiersImage, NamesOutsideTheFiveFormsStoreNothing)
{
    Dossier d;
    for (const char* nom : {"a.jpeg", "a", "a.tif", "bmp"}) {
        EXPECT_NE(stockerimage(motif(), d.w(nom), 80), "") << nom;
        EXPECT_FALSE(QFile::exists(d.l(nom))) << nom;
        EXPECT_EQ(formatimage(d.w(nom)), FormatImage::Aucun) << nom;
    }
    EXPECT_TRUE(lireimageediteur(d.w("a.jpeg")).isNull());
}

TEST(FichiersImage, TheExtensionIsStoredInSmallLetters)
{
    Dossier d;
    EXPECT_EQ(nomstockage("C:\\Images\\A.JPG"), "C:\\Images\\A.jpg");
    ASSERT_EQ(stockerimage(motif(), d.w("A.JPG"), 80), "");
    EXPECT_TRUE(QFile::exists(d.l("A.jpg")));
    EXPECT_FALSE(QFile::exists(d.l("A.JPG")));
}

TEST(FichiersImage, JpegQualityBelowOneIsTheDefault)
{
    if (QStandardPaths::findExecutable("identify").isEmpty())
        GTEST_SKIP() << "ImageMagick is not installed";
    Dossier d;
    const struct {
        int32_t qualite;
        const char* attendue;
    } cas[] = {{0, "80"}, {-3, "80"}, {100, "100"}, {55, "55"}};
    for (const auto& c : cas) {
        const QString nom = QString("q%1.jpg").arg(c.qualite);
        ASSERT_EQ(ecrirejpeg(motif(), d.w(nom), c.qualite, 80), JpegEcrit);
        EXPECT_EQ(outil("identify", {"-format", "%Q", d.l(nom)}), c.attendue) << c.qualite;
    }
    // 4:2:0: the chroma planes are half the size both ways.
    ASSERT_EQ(ecrirejpeg(motif(), d.w("s.jpg"), 0, 80), JpegEcrit);
    EXPECT_EQ(outil("identify", {"-format", "%[jpeg:sampling-factor]", d.l("s.jpg")}), "2x2,1x1,1x1");
}

TEST(FichiersImage, AStoreThatCannotBeWrittenSaysWhy)
{
    Dossier d;
    EXPECT_EQ(ecrirejpeg(motif(), d.w("absent/a.jpg"), 0, 80), JpegEchec);
    EXPECT_EQ(ecrirejpeg(QImage(), d.w("vide.jpg"), 0, 80), JpegEchec);
    // A folder in the target's place cannot be replaced: it stays whole.
    ASSERT_TRUE(QDir().mkpath(d.l("dossier.png/dedans")));
    EXPECT_NE(stockerimage(motif(), d.w("dossier.png"), 80).find("n'a pu"), std::string::npos);
    EXPECT_TRUE(QDir(d.l("dossier.png/dedans")).exists());
    EXPECT_NE(stockerimage(motif(), d.w("absent/a.bmp"), 80), "");
}

// A store that fails after its first bytes, as on a full disk or past
// the file-size limit the system sets: the old file of each form stays
// whole and the message says so. Both run for every user, root included.
TEST(FichiersImage, AStoreCutShortKeepsTheOldFileAndSaysWhy)
{
    Dossier d;
    anciensfichiers(d);
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    for (const char* nom : cinqformes) {
        fichierfixe::essai.disquePleinApres = 10;
        const std::string message = stockerimage(motif(), d.w(nom), 80);
        fichierfixe::essai.disquePleinApres = -1;
        EXPECT_NE(message.find("le fichier existant est conserv"), std::string::npos) << nom;
    }
    anciensintacts(d, "disque plein");

    // The limit is the kernel's own (root is held to it too): each store
    // runs while files may not grow past 16 bytes.
    for (const char* nom : cinqformes) {
        std::string message;
        {
            const testenv::LimiteTaille limite(16);
            message = stockerimage(motif(), d.w(nom), 80);
        }
        EXPECT_NE(message.find("n'a pu"), std::string::npos) << nom << ": no message";
    }
    anciensintacts(d, "limite de taille");
}

using testenv::LectureSeule;

TEST(FichiersImage, AFailedStoreKeepsTheOldFileAndSaysWhy)
{
    Dossier d;
    anciensfichiers(d);
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    LectureSeule verrou(d.d.path());
    if (!verrou.pret())
        GTEST_SKIP() << "no read-only folder can be made here";
    for (const char* nom : cinqformes) {
        const std::string message = stockerimage(motif(), d.w(nom), 80);
        EXPECT_NE(message.find("le fichier existant est conserv"), std::string::npos) << nom;
    }
    anciensintacts(d, "dossier en lecture seule");
}

namespace
{

// Qt's BMP writer's bytes for a picture, as the editor once stored them.
QByteArray bmpqt(const QImage& image)
{
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    QImageWriter(&tampon, "BMP").write(image.convertToFormat(QImage::Format_RGB888));
    return octets;
}

// A picture of distinct pixels, every byte of each row different.
QImage damier(int l, int h, QImage::Format forme)
{
    QImage i(l, h, forme);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < l; ++x)
            i.setPixel(x, y, qRgba(x * 37 + y, y * 53 + 1, (x * 11 + y * 7) % 256, 255 - x));
    return i;
}

void poser32(QByteArray& o, int position, int32_t v)
{
    for (int k = 0; k < 4; ++k)
        o[position + k] = char((uint32_t(v) >> (8 * k)) & 0xff);
}

} // namespace

// The store writes a BMP file byte for byte as Qt's writer does: the row
// padding of each width, the resolution, bottom-up rows, and pictures in
// other forms than the buffers'.
TEST(FichiersImage, ABmpStoreHoldsTheBytesOfQtsWriter)
{
    Dossier d;
    const struct {
        int l, h;
        QImage::Format forme;
        int resolution;
    } cas[] = {{1, 1, QImage::Format_BGR888, 0},    {2, 3, QImage::Format_BGR888, 0},
               {3, 2, QImage::Format_BGR888, 2835}, {4, 5, QImage::Format_BGR888, 0},
               {5, 4, QImage::Format_BGR888, 1},    {7, 3, QImage::Format_BGR888, 0},
               {3, 3, QImage::Format_RGB32, 0},     {5, 2, QImage::Format_ARGB32, 2835},
               {6, 2, QImage::Format_RGB888, 0}};
    for (const auto& c : cas) {
        QImage image = damier(c.l, c.h, c.forme);
        if (c.resolution) {
            image.setDotsPerMeterX(c.resolution);
            image.setDotsPerMeterY(c.resolution + 7);
        }
        const std::string nom =
            std::to_string(c.l) + "x" + std::to_string(c.h) + " form " + std::to_string(int(c.forme));
        ASSERT_EQ(stockerimage(image, d.w("a.bmp"), 80), "") << nom;
        QFile f(d.l("a.bmp"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << nom;
        EXPECT_EQ(f.readAll(), bmpqt(image)) << nom;
    }
}

// A BMP file opens as Qt's reader reads it: pixels, size and resolution,
// whether its rows run up or down; headers the direct reader does not take
// (short, other depths, a gap before the pixels, a colour table, another
// form under the name) read as before.
TEST(FichiersImage, ABmpFileOpensAsQtsReaderReadsIt)
{
    Dossier d;
    QImage resolue = damier(5, 3, QImage::Format_BGR888);
    resolue.setDotsPerMeterX(2835);
    resolue.setDotsPerMeterY(1);
    const QByteArray base = bmpqt(damier(5, 3, QImage::Format_BGR888));
    auto varie = [&](auto changer) {
        QByteArray o = base;
        changer(o);
        return o;
    };
    // Rows top-down: the height negative, the rows in the other order.
    const QByteArray descendante = varie([](QByteArray& o) {
        poser32(o, 22, -3);
        const QByteArray r0 = o.mid(54, 16), r2 = o.mid(54 + 32, 16);
        o.replace(54, 16, r2);
        o.replace(54 + 32, 16, r0);
    });
    // The longer headers of later BMP files, the pixels after them; with a
    // colour profile named at `profil` when not 0.
    auto entetelongue = [&](int taille, int profil) {
        return varie([&](QByteArray& o) {
            QByteArray suite(taille - 40, '\0');
            suite[16] = 'B', suite[17] = 'G', suite[18] = 'R', suite[19] = 's';
            o.insert(54, suite);
            poser32(o, 2, int32_t(o.size()));
            poser32(o, 10, 14 + taille);
            poser32(o, 14, taille);
            if (profil)
                poser32(o, 14 + 112, profil), poser32(o, 14 + 116, 4);
        });
    };
    QByteArray png;
    {
        QBuffer tampon(&png);
        tampon.open(QIODevice::WriteOnly);
        damier(4, 4, QImage::Format_RGB32).save(&tampon, "PNG");
    }
    QByteArray huit;
    {
        QBuffer tampon(&huit);
        tampon.open(QIODevice::WriteOnly);
        damier(6, 3, QImage::Format_RGB32).convertToFormat(QImage::Format_Indexed8).save(&tampon, "BMP");
    }
    // The rows a file cut short holds: Qt leaves the others unwritten.
    const struct {
        const char* nom;
        QByteArray octets;
        int depuis = 0;
    } cas[] = {
        {"1 x 1", bmpqt(damier(1, 1, QImage::Format_BGR888))},
        {"2 x 3", bmpqt(damier(2, 3, QImage::Format_BGR888))},
        {"5 x 3", base},
        {"8 x 2", bmpqt(damier(8, 2, QImage::Format_BGR888))},
        {"resolution", bmpqt(resolue)},
        {"resolution zero", varie([](QByteArray& o) { poser32(o, 38, 0), poser32(o, 42, 0); })},
        {"top-down", descendante},
        {"108-byte header", entetelongue(108, 0)},
        {"124-byte header", entetelongue(124, 0)},
        {"124-byte header with a profile", entetelongue(124, 124)},
        {"size field zero", varie([](QByteArray& o) { poser32(o, 34, 0); })},
        {"size field wrong", varie([](QByteArray& o) { poser32(o, 34, 7); })},
        {"cut short", base.left(base.size() - 5), 1},
        {"header only", base.left(54)},
        {"gap before the pixels",
         varie([](QByteArray& o) { poser32(o, 10, 58), o.insert(54, QByteArray(4, '\x55')); })},
        {"colour count", varie([](QByteArray& o) { poser32(o, 46, 2); })},
        {"32 bits", varie([](QByteArray& o) {
             o[28] = 32;
             poser32(o, 34, 60);
             o.resize(54 + 60);
             for (int k = 54; k < o.size(); ++k)
                 o[k] = char(k * 13);
         })},
        {"8 bits", huit},
        {"width zero", varie([](QByteArray& o) { poser32(o, 18, 0); })},
        {"a PNG file", png},
    };
    for (const auto& c : cas) {
        QFile f(d.l("a.bmp"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << c.nom;
        f.write(c.octets);
        f.close();
        const QImage attendue = QImage::fromData(c.octets);
        const QImage lue = lireimageediteur(d.w("a.bmp"));
        ASSERT_EQ(lue.isNull(), attendue.isNull()) << c.nom;
        if (attendue.isNull())
            continue;
        EXPECT_EQ(lue.size(), attendue.size()) << c.nom;
        EXPECT_EQ(lue.dotsPerMeterX(), attendue.dotsPerMeterX()) << c.nom;
        EXPECT_EQ(lue.dotsPerMeterY(), attendue.dotsPerMeterY()) << c.nom;
        EXPECT_TRUE(lue.colorSpace() == attendue.colorSpace()) << c.nom;
        const QImage a = lue.convertToFormat(QImage::Format_ARGB32),
                     b = attendue.convertToFormat(QImage::Format_ARGB32);
        for (int y = c.depuis; y < a.height() && y < b.height(); ++y)
            for (int x = 0; x < a.width() && x < b.width(); ++x)
                ASSERT_EQ(a.pixel(x, y), b.pixel(x, y)) << c.nom << " " << x << ", " << y;
    }
}
