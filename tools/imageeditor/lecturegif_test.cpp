#include "tools/imageeditor/lecturegif.h"

#include "platform/fs/chemins.h"
#include "script/instructions/images_fichiers.h"
#include "tools/imageeditor/fichiersimage.h"

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Module1;

// Its own namespace: the tests are built together.
namespace essaigif
{

// A GIF file made byte by byte, so that every field can take the values
// encoders seldom give: its pixels (frame indices in the file's order)
// written as plain codes, a clear code before the code width would grow.
struct Gif {
    int ecranl = 6, ecranh = 5;
    int globale = 2; // bits of the global table, -1 for none
    int fond = 0;
    int transparente = -1;
    int gauche = 0, haut = 0, largeur = 6, hauteur = 5;
    int locale = -1; // bits of the frame's own table, -1 for none
    bool entrelacee = false;
    bool extensions = false; // a comment and an application block first
    int taillemin = 3;
    int manquants = 0;   // pixels left out at the end
    int enplus = 0;      // pixels past the frame's
    bool finlzw = true;  // the end code
    int codefautif = -1; // a code past the table, after that many pixels

    std::vector<int> indices() const
    {
        std::vector<int> v;
        for (int k = 0; k < largeur * hauteur - manquants + enplus; ++k)
            v.push_back((k * 5 + k / largeur) % 11);
        return v;
    }

    // `premier`: where the frame's first data byte lies.
    std::string octets(std::size_t* premier = nullptr) const
    {
        std::string s = "GIF89a";
        const auto mot = [&](int v) {
            s += char(v & 0xff);
            s += char(v >> 8);
        };
        const auto table = [&](int bits, int graine) {
            for (int c = 0; c < (2 << bits); ++c) {
                s += char(c * 37 + graine);
                s += char(c * 91 + graine * 3);
                s += char(255 - c * 13 - graine);
            }
        };
        mot(ecranl);
        mot(ecranh);
        s += char(globale >= 0 ? 0x80 | globale : 0);
        s += char(fond);
        s += '\0';
        if (globale >= 0)
            table(globale, 5);
        if (extensions) {
            s += std::string("!\xfe\x05hello\0", 9);
            s += std::string("!\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\0", 19);
        }
        if (transparente >= 0 || extensions) {
            s += "!\xf9\x04";
            s += char(transparente >= 0 ? 1 : 0);
            mot(10);
            s += char(std::max(transparente, 0));
            s += '\0';
        }
        s += ',';
        mot(gauche);
        mot(haut);
        mot(largeur);
        mot(hauteur);
        s += char((locale >= 0 ? 0x80 | locale : 0) | (entrelacee ? 0x40 : 0));
        if (locale >= 0)
            table(locale, 101);
        s += char(taillemin);
        if (premier)
            *premier = s.size() + 1;
        // The codes, least significant bit first.
        std::string flux;
        uint32_t accu = 0;
        int bits = 0;
        const int largeurcode = taillemin + 1, effacer = 1 << taillemin;
        const auto code = [&](int c) {
            accu |= uint32_t(c) << bits;
            bits += largeurcode;
            while (bits >= 8) {
                flux += char(accu & 0xff);
                accu >>= 8;
                bits -= 8;
            }
        };
        const std::vector<int> v = indices();
        for (std::size_t k = 0; k < v.size(); ++k) {
            if (k % std::size_t(std::max(1, effacer - 2)) == 0)
                code(effacer);
            if (int(k) == codefautif)
                code(effacer + 5);
            code(v[k] & (effacer - 1));
        }
        if (finlzw)
            code(effacer + 1);
        if (bits > 0)
            flux += char(accu & 0xff);
        for (std::size_t k = 0; k < flux.size(); k += 200) {
            const std::size_t t = std::min<std::size_t>(200, flux.size() - k);
            s += char(t);
            s += flux.substr(k, t);
        }
        s += '\0';
        s += ';';
        return s;
    }
};

// Qt's reading of the bytes made 24-bit, as the editor's buffer takes it.
QImage parqt(const std::string& octets)
{
    const QImage i = Vexo::decoderimage(octets, false);
    return i.isNull() ? i : i.convertToFormat(QImage::Format_BGR888);
}

// The direct reading is Qt's, pixel byte for pixel byte and resolution.
void memeque(const QImage& directe, const QImage& qt, const std::string& quoi)
{
    ASSERT_FALSE(qt.isNull()) << quoi;
    ASSERT_EQ(directe.format(), QImage::Format_BGR888) << quoi;
    ASSERT_EQ(directe.size(), qt.size()) << quoi;
    EXPECT_EQ(directe.dotsPerMeterX(), qt.dotsPerMeterX()) << quoi;
    EXPECT_EQ(directe.dotsPerMeterY(), qt.dotsPerMeterY()) << quoi;
    for (int y = 0; y < qt.height(); ++y)
        ASSERT_EQ(std::memcmp(directe.constScanLine(y), qt.constScanLine(y), std::size_t(qt.width()) * 3), 0)
            << quoi << ", row " << y;
}

struct Cas {
    const char* nom;
    Gif gif;
    bool prise; // read directly, not left to Qt
};

Gif avec(auto&& changer)
{
    Gif g;
    changer(g);
    return g;
}

const std::vector<Cas>& cas()
{
    static const std::vector<Cas> c = {
        {"full frame", Gif{}, true},
        {"extensions before the frame", avec([](Gif& g) { g.extensions = true; }), true},
        {"offset frame on the background", avec([](Gif& g) {
             g.ecranl = 9, g.ecranh = 7, g.gauche = 2, g.haut = 3, g.largeur = 4, g.hauteur = 3, g.fond = 3;
         }),
         true},
        {"offset frame, transparent colour around", avec([](Gif& g) {
             g.ecranl = 9, g.ecranh = 7, g.gauche = 2, g.haut = 1, g.largeur = 4, g.hauteur = 3;
             g.fond = 3, g.transparente = 6;
         }),
         true},
        {"transparent colour past the table",
         avec([](Gif& g) { g.ecranl = 8, g.gauche = 1, g.largeur = 5, g.globale = 1, g.transparente = 9; }),
         true},
        {"background past the table",
         avec([](Gif& g) { g.ecranh = 8, g.haut = 2, g.hauteur = 4, g.globale = 1, g.fond = 200; }), true},
        {"transparency on a full frame", avec([](Gif& g) { g.transparente = 2; }), true},
        {"indices past a small table", avec([](Gif& g) { g.globale = 1; }), true},
        {"local table over the global one", avec([](Gif& g) { g.locale = 2; }), true},
        {"local table, no global one, smaller frame",
         avec([](Gif& g) { g.globale = -1, g.locale = 3, g.ecranl = 9, g.gauche = 3; }), true},
        {"local table, no global one, transparent around",
         avec([](Gif& g) { g.globale = -1, g.locale = 3, g.ecranl = 9, g.gauche = 3, g.transparente = 1; }),
         false},
        {"local table on a filled screen", avec([](Gif& g) { g.locale = 2, g.ecranl = 9, g.gauche = 3; }),
         false},
        {"no colour table", avec([](Gif& g) { g.globale = -1; }), false},
        {"frame past the screen's right and bottom", avec([](Gif& g) {
             g.ecranl = 5, g.ecranh = 4, g.gauche = 3, g.haut = 2, g.largeur = 4, g.hauteur = 4;
         }),
         true},
        {"frame wholly right of the screen", avec([](Gif& g) { g.ecranl = 5, g.gauche = 5, g.largeur = 3; }),
         true},
        {"frame moved down its full height", avec([](Gif& g) { g.haut = 2, g.fond = 3, g.transparente = 5; }),
         true},
        {"frame wholly below the screen", avec([](Gif& g) { g.ecranh = 3, g.haut = 4, g.hauteur = 2; }),
         true},
        {"no screen size", avec([](Gif& g) { g.ecranl = 0, g.ecranh = 0, g.gauche = 2, g.haut = 1; }), true},
        {"pixels missing, end code", avec([](Gif& g) { g.manquants = 8; }), true},
        {"pixels missing, no end code", avec([](Gif& g) { g.manquants = 3, g.finlzw = false; }), true},
        {"no end code", avec([](Gif& g) { g.finlzw = false; }), true},
        {"more pixels than the frame, on a taller screen", avec([](Gif& g) { g.ecranh = 9, g.enplus = 8; }),
         false},
        {"more pixels than the frame, on its screen", avec([](Gif& g) { g.enplus = 9; }), true},
        {"more pixels than the frame, no end code", avec([](Gif& g) { g.enplus = 2, g.finlzw = false; }),
         true},
        {"code past the table", avec([](Gif& g) { g.codefautif = 7; }), false},
        {"smallest code size", avec([](Gif& g) { g.taillemin = 2, g.globale = 1; }), true},
        {"code size 8", avec([](Gif& g) { g.taillemin = 8; }), true},
        {"code size 1", avec([](Gif& g) { g.taillemin = 1, g.globale = 0; }), false},
    };
    return c;
}

TEST(LectureGif, ShapesReadAsQtReadsThem)
{
    for (const Cas& c : cas()) {
        const std::string o = c.gif.octets();
        const QImage directe = liregifdirect(o);
        EXPECT_EQ(!directe.isNull(), c.prise) << c.nom;
        if (!directe.isNull())
            memeque(directe, parqt(o), c.nom);
    }
}

// Interlaced frames of every height up to 19 rows, the frame alone, on a
// taller screen and cut by the screen's bottom, with and without a
// transparent colour (Qt's reader copies rows down only without one), and
// cut short in every row.
TEST(LectureGif, InterlacedRowsInTheirPasses)
{
    for (int hauteur = 1; hauteur <= 19; ++hauteur)
        for (int ecran : {0, 3, -2})
            for (int transparente : {-1, 4})
                for (int manquants = 0; manquants <= hauteur * 4; manquants += 3) {
                    Gif g;
                    g.entrelacee = true;
                    g.largeur = 4;
                    g.hauteur = hauteur;
                    g.haut = ecran > 0 ? 1 : 0;
                    g.ecranh = std::max(1, hauteur + ecran);
                    g.transparente = transparente;
                    g.manquants = manquants;
                    const std::string o = g.octets();
                    const std::string nom = "height " + std::to_string(hauteur) + ", screen " +
                                            std::to_string(ecran) + ", transparent " +
                                            std::to_string(transparente) + ", missing " +
                                            std::to_string(manquants);
                    const QImage directe = liregifdirect(o);
                    ASSERT_FALSE(directe.isNull()) << nom;
                    memeque(directe, parqt(o), nom);
                }
}

// Every length of a few files: the direct reading, wherever it takes the
// file, gives Qt's picture, and it takes every cut after the first byte of
// the frame's data.
TEST(LectureGif, FilesCutAnywhere)
{
    const Gif fichiers[] = {
        avec([](Gif& g) { g.extensions = true, g.ecranl = 9, g.gauche = 2, g.fond = 1; }),
        avec([](Gif& g) { g.entrelacee = true, g.hauteur = 11, g.ecranh = 11; }),
        avec([](Gif& g) {
            g.entrelacee = true, g.hauteur = 9, g.ecranh = 12, g.haut = 2, g.transparente = 3;
        }),
        avec([](Gif& g) { g.locale = 3, g.largeur = 30, g.ecranl = 30, g.hauteur = 12, g.ecranh = 12; }),
    };
    for (const Gif& g : fichiers) {
        std::size_t premier = 0;
        const std::string entier = g.octets(&premier);
        for (std::size_t l = 0; l < entier.size(); ++l) {
            const std::string o = entier.substr(0, l);
            const QImage directe = liregifdirect(o);
            const std::string nom = "cut at " + std::to_string(l);
            if (l > premier) {
                EXPECT_FALSE(directe.isNull()) << nom;
            }
            if (!directe.isNull())
                memeque(directe, parqt(o), nom);
        }
    }
}

// Files damaged anywhere (bytes changed, put in or taken out, in the
// headers, the tables and the compressed codes): either left to Qt or read
// as Qt reads them, never anything else.
TEST(LectureGif, DamagedFilesAreLeftToQtOrReadAsItReadsThem)
{
    const Gif fichiers[] = {
        avec([](Gif& g) { g.extensions = true, g.ecranl = 9, g.gauche = 2, g.fond = 1; }),
        avec([](Gif& g) {
            g.entrelacee = true, g.hauteur = 9, g.ecranh = 12, g.haut = 2, g.transparente = 3;
        }),
        avec([](Gif& g) { g.locale = 3, g.largeur = 30, g.ecranl = 30, g.hauteur = 12, g.ecranh = 12; }),
    };
    QRandomGenerator alea(1789);
    int lues = 0;
    for (const Gif& g : fichiers) {
        const std::string entier = g.octets();
        for (int tour = 0; tour < 400; ++tour) {
            std::string o = entier;
            for (int k = 1 + int(alea.bounded(3)); k > 0; --k) {
                const std::size_t i = alea.bounded(quint32(o.size()));
                switch (alea.bounded(4)) {
                case 0:
                    o.erase(i, 1);
                    break;
                case 1:
                    o.insert(i, 1, char(alea.bounded(256)));
                    break;
                default:
                    o[i] = char(alea.bounded(256));
                }
            }
            const QImage directe = liregifdirect(o);
            if (!directe.isNull()) {
                ++lues;
                memeque(directe, parqt(o), "round " + std::to_string(tour));
            }
        }
    }
    EXPECT_GT(lues, 0);
}

// Files compressed by giflib's writer (the table filling up, codes of
// every width, the strings that repeat their own start), through the
// editor's reading of a file.
TEST(LectureGif, CompressedFilesThroughTheEditorsReading)
{
    QTemporaryDir dossier;
    QRandomGenerator alea(7);
    struct Image {
        int l, h, couleurs;
    };
    for (const Image& i : {Image{1, 1, 2}, Image{97, 61, 7}, Image{300, 200, 256}, Image{640, 3, 40}}) {
        QImage source(i.l, i.h, QImage::Format_RGB32);
        for (int y = 0; y < i.h; ++y)
            for (int x = 0; x < i.l; ++x) {
                // Runs of a colour, then noise: long strings and short ones.
                const int c = (x / 9 + y / 5) % 3 == 0 ? (x + y) % i.couleurs : int(alea.bounded(i.couleurs));
                source.setPixel(
                    x, y, qRgb(c * 255 / std::max(1, i.couleurs - 1), (c * 53) % 256, c % 2 ? 30 : 220));
            }
        const QString chemin = dossier.filePath("image.gif");
        ASSERT_TRUE(Vexo::ecriregif(source, chemins::versWindows(chemin)));
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray a = f.readAll();
        const std::string o(a.constData(), std::size_t(a.size()));
        const QImage directe = liregifdirect(o);
        const std::string nom = std::to_string(i.l) + " x " + std::to_string(i.h);
        ASSERT_FALSE(directe.isNull()) << nom;
        memeque(directe, parqt(o), nom);
        bool entiere = false;
        memeque(lireimageediteur(chemins::versWindows(chemin), &entiere), parqt(o), nom + ", read as a file");
        EXPECT_TRUE(entiere) << nom;
    }
}

// Files of another encoder: ImageMagick's, plain, interlaced, on a larger
// screen at an offset, with a transparent colour.
TEST(LectureGif, AnotherEncodersFiles)
{
    if (QStandardPaths::findExecutable("convert").isEmpty())
        GTEST_SKIP() << "ImageMagick is not installed";
    QTemporaryDir dossier;
    const QStringList formes[] = {
        {"-size", "251x163", "plasma:fractal"},
        {"-size", "251x163", "plasma:fractal", "-interlace", "GIF"},
        {"-size", "120x90", "gradient:red-blue", "-colors", "17", "-repage", "300x200+41+17"},
        {"-size", "120x90", "gradient:red-blue", "-colors", "9", "-alpha", "set", "-region", "30x30+10+10",
         "-alpha", "transparent", "+region", "-interlace", "GIF", "-repage", "130x95+7+3"},
    };
    for (const QStringList& forme : formes) {
        const QString chemin = dossier.filePath("im.gif");
        ASSERT_EQ(QProcess::execute("convert", QStringList(forme) << chemin), 0)
            << forme.join(' ').toStdString();
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray a = f.readAll();
        const std::string o(a.constData(), std::size_t(a.size()));
        const QImage directe = liregifdirect(o);
        ASSERT_FALSE(directe.isNull()) << forme.join(' ').toStdString();
        memeque(directe, parqt(o), forme.join(' ').toStdString());
    }
}

} // namespace essaigif
