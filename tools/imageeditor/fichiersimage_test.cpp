#include "tools/imageeditor/fichiersimage.h"

#include "platform/fs/chemins.h"
#include "platform/fs/fichierfixe.h"
#include "platform/fs/fichiers.h"
#include "tests/support/lectureseule.h"
#include "tests/support/limitetaille.h"

#include <QDir>
#include <QFile>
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
            if (lue)
                EXPECT_EQ(relue.size(), image.size()) << nom.toStdString();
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
