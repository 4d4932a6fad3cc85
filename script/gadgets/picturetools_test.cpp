// PICTURETOOLS on the run-time window: copies between surfaces, the sheet
// and memory pictures read back pixel by pixel, the fit of a size and the
// size of picture files.
#include <QApplication>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <optional>

#include "platform/fs/packer.h"
#include "script/gadgets/essaisimages.h"
#include "script/gadgets/imagesmemoire.h"
#include "script/instructions/instructionssysteme.h"
#include "script/runwindow/etatfenetre.h"
#include "tests/support/limitetaille.h"
#include "tests/support/sane_essai.h"

namespace
{

// Colours as the pictures hold them.
const QColor rouge(Qt::red), bleu(Qt::blue), vert(Qt::green), blanc(Qt::white), noir(Qt::black);

// Pictures in the temporary folder: 20 by 10 red with a blue top-left
// quarter, green, white with a black quarter; then memory pictures 0, 1, 2
// of them, and surface 3 green (20 by 10).
class PictureTools : public essaisimages::Fixture
{
protected:
    void SetUp() override
    {
        essaisimages::Fixture::SetUp();
        ecrire("r.bmp", image(20, 10, rouge, bleu));
        ecrire("g.bmp", image(20, 10, vert));
        ecrire("w.bmp", image(20, 10, blanc, noir));
        debut = "PICTUREOBJECT(K, 0, TEMP:\\r.bmp)\nPICTUREOBJECT(K, 1, TEMP:\\g.bmp)\n"
                "PICTUREOBJECT(K, 2, TEMP:\\w.bmp)\nPICTUREOBJECT(E, 1, 1, 3, r)\n";
    }
    QImage surface(int n) { return f.OPicture[n].image(); }
    QSize taille(int n) { return {int(f.OPicture[n].width()), int(f.OPicture[n].height())}; }
};

struct CasPixel {
    const char* enonce;
    int surface, x, y;
    QColor attendu;
};

TEST_F(PictureTools, CopiesAtSize)
{
    const CasPixel cas[] = {
        // A memory picture 0 (number 26) onto surface 3 at (2, 0).
        {"PICTURETOOLS(A, 3, 26, 2, 0, 0)", 3, 3, 1, bleu},
        {"PICTURETOOLS(A, 3, 26, 2, 0, 0)", 3, 1, 1, vert},
        {"PICTURETOOLS(A, 3, 26, 2, 0, 0)", 3, 15, 7, rouge},
        // The same number twice, a memory picture that does not exist.
        {"PICTURETOOLS(A, 3, 3, 2, 0, 0)", 3, 3, 1, vert},
        {"PICTURETOOLS(A, 3, 40, 0, 0, 0)", 3, 1, 1, vert},
        {"PICTURETOOLS(A, 3, 70000, 0, 0, 0)", 3, 1, 1, vert},
        // Below 0 is surface 0.
        {"PICTUREOBJECT(E, 1, 1, 0, r)\nPICTURETOOLS(A, -5, 26, 0, 0, 0)", 0, 1, 1, bleu},
        // Memory 0 into memory 1, which then shows on surface 3; a copy
        // into memory changes no window.
        {"PICTURETOOLS(A, 27, 26, 0, 0, 0)\nPICTURETOOLS(A, 3, 27, 0, 0, 0)", 3, 1, 1, bleu},
        {"PICTURETOOLS(A, 27, 26, 0, 0, 0)", 3, 1, 1, vert},
        // Surface to surface.
        {"PICTUREOBJECT(E, 1, 2, 4, r)\nPICTURETOOLS(A, 4, 3, 5, 5, 0)", 4, 6, 6, vert},
        // B: the rectangle (10, 0, 5, 5) of memory 0 (red) at (0, 0).
        {"PICTURETOOLS(B, 3, 26, 10, 0, 5, 5, 0, 0, 0)", 3, 2, 2, rouge},
        {"PICTURETOOLS(B, 3, 26, 10, 0, 5, 5, 0, 0, 0)", 3, 6, 2, vert},
        {"PICTURETOOLS(B, 3, 26, 0, 0, 0, 5, 0, 0, 0)", 3, 0, 0, vert},
        // Transparent: white is the key colour by default.
        {"PICTURETOOLS(A, 3, 28, 0, 0, 1)", 3, 1, 1, noir},
        {"PICTURETOOLS(A, 3, 28, 0, 0, 1)", 3, 15, 7, vert},
        {"PICTURETOOLS(B, 3, 28, 0, 0, 20, 10, 0, 0, 1)", 3, 15, 7, vert},
        // J 255.9 is pure red: red is left out, white copied.
        {"PICTURETOOLS(J, 255.9)\nPICTURETOOLS(A, 3, 26, 0, 0, 1)", 3, 15, 7, vert},
        {"PICTURETOOLS(J, 255.9)\nPICTURETOOLS(A, 3, 26, 0, 0, 1)", 3, 1, 1, bleu},
        {"PICTURETOOLS(J, 255.9)\nPICTURETOOLS(A, 3, 28, 0, 0, 1)", 3, 15, 7, blanc},
    };
    for (const CasPixel& c : cas) {
        ASSERT_TRUE(lancer(std::string(c.enonce) + "\n")) << c.enonce;
        EXPECT_EQ(surface(c.surface).pixelColor(c.x, c.y), c.attendu) << c.enonce << " " << c.x << "," << c.y;
        fermer();
    }
}

TEST_F(PictureTools, TheSheetCopiesItsCurrentPage)
{
    // Three pages, the second shown: the sheet as target is offset by one
    // page width, and as source it gives that page.
    ecrire("b40.bmp", image(40, 20, blanc));
    const std::string pages = "PICTUREOBJECT(K, 9, TEMP:\\b40.bmp)\nPICTUREOBJECT(E, 1, 9, 4, r)\n"
                              "PICTUREOBJECT(E, 1, 9, 5, r)\nWINDOW(L, 3)\nWINDOW(M, 2, 0)\n";
    ASSERT_TRUE(lancer(pages + "PICTURETOOLS(A, 25, 26, 10, 0, 0)\nPICTURETOOLS(A, 4, 25, 0, 0, 0)\n"
                               "PICTURETOOLS(B, 5, 25, 10, 0, 5, 5, 0, 0, 0)\n"));
    const int page = Vexo::largeurpagefeuille;
    ASSERT_GT(page, 0);
    EXPECT_EQ(Vexo::decalagepage, page);
    const QImage feuille = f.Feuille.image();
    EXPECT_EQ(feuille.pixelColor(page + 11, 1), bleu);
    EXPECT_EQ(feuille.pixelColor(page + 25, 7), rouge);
    EXPECT_NE(feuille.pixelColor(11, 1), bleu);
    EXPECT_EQ(surface(4).pixelColor(11, 1), bleu);
    EXPECT_EQ(surface(4).pixelColor(25, 7), rouge);
    EXPECT_EQ(surface(5).pixelColor(2, 2), bleu);
}

struct CasTaille {
    const char* enonce;
    QSize attendue;
};

TEST_F(PictureTools, ScaledCopiesSizeTheirTarget)
{
    // Surface 3 holds the 20 by 10 picture (red, blue quarter) here.
    const std::string prise = "PICTUREOBJECT(E, 1, 0, 3, r)\n";
    const CasTaille cas[] = {
        {"PICTURETOOLS(C, 3, 4, 0, 2)", {40, 20}},      {"PICTURETOOLS(C, 3, 4, 0, -2)", {10, 5}},
        {"PICTURETOOLS(C, 3, 4, 0, 0)", {20, 10}},      {"PICTURETOOLS(C, 3, 4, 0, 1)", {20, 10}},
        {"PICTURETOOLS(C, 3, 4, 0, -1)", {20, 10}},     {"PICTURETOOLS(C, 3, 4, 0, 2.5)", {40, 20}},
        {"PICTURETOOLS(C, 3, 4, 0, 3.5)", {80, 40}},    {"PICTURETOOLS(C, 3, 4, 0, 30)", {400, 200}},
        {"PICTURETOOLS(C, 3, 4, 0, -25)", {1, 0}},      {"PICTURETOOLS(D, 3, 4, 0, 33, 7)", {33, 7}},
        {"PICTURETOOLS(D, 3, 3, 0, 40, 30)", {40, 30}}, {"PICTURETOOLS(D, 3, 4, 0, 0, 7)", {0, 7}},
    };
    for (const CasTaille& c : cas) {
        ASSERT_TRUE(lancer(prise + "PICTURETOOLS(C, 3, 3, 0, 5)\n" + c.enonce + "\n")) << c.enonce;
        const int n = std::string(c.enonce).find(", 3, 3,") != std::string::npos ? 3 : 4;
        EXPECT_EQ(taille(n), c.attendue) << c.enonce;
        fermer();
    }
    // The doubled picture: the blue quarter is 20 by 10 now.
    ASSERT_TRUE(lancer(prise + "PICTURETOOLS(C, 3, 4, 0, 2)\n"));
    EXPECT_EQ(surface(4).pixelColor(19, 9), bleu);
    EXPECT_EQ(surface(4).pixelColor(21, 11), rouge);
    fermer();
    // D onto itself stretches in place: the quarter grows with it.
    ASSERT_TRUE(lancer(prise + "PICTURETOOLS(D, 3, 3, 0, 40, 20)\n"));
    EXPECT_EQ(surface(3).pixelColor(19, 9), bleu);
    EXPECT_EQ(surface(3).pixelColor(21, 11), rouge);
}

TEST_F(PictureTools, DividingRoundsWhenAMemoryPictureTakesPart)
{
    ecrire("grand.bmp", image(101, 51, rouge));
    ecrire("carre.bmp", image(100, 100, vert));
    ecrire("etroit.bmp", image(30, 100, vert));
    const std::string prise =
        "PICTUREOBJECT(K, 5, TEMP:\\grand.bmp)\nPICTUREOBJECT(E, 1, 5, 3, r)\n"
        "PICTUREOBJECT(K, 6, TEMP:\\carre.bmp)\nPICTUREOBJECT(K, 7, TEMP:\\etroit.bmp)\n"
        "PICTUREOBJECT(A, 1, 8)\n";
    const auto memoire = [](int n) {
        const cMemDC* m = Vexo::imagememoire(n);
        return m ? QSize(m->Width(), m->Height()) : QSize(-1, -1);
    };
    // Surface to surface cuts, the other pairs round.
    ASSERT_TRUE(lancer(prise + "PICTURETOOLS(C, 3, 4, 0, -2)\nPICTURETOOLS(C, 3, 33, 0, -2)\n"
                               "PICTURETOOLS(C, 30, 5, 0, -2)\n"));
    EXPECT_EQ(taille(4), QSize(50, 25));
    EXPECT_EQ(memoire(8), QSize(50, 26));
    EXPECT_EQ(taille(5), QSize(50, 26));
    fermer();
    // Number 25 is memory picture 0 for C and D. A memory picture larger
    // than the new size keeps its size and its picture outside the copy;
    // a narrower one grows in width only.
    ASSERT_TRUE(lancer(prise + "PICTUREOBJECT(E, 1, 0, 4, r)\nPICTURETOOLS(C, 4, 31, 0, 2)\n"
                               "PICTURETOOLS(C, 4, 32, 0, 2)\nPICTURETOOLS(D, 4, 25, 0, 60, 4)\n"
                               "PICTUREOBJECT(E, 1, 6, 6, r)\n"));
    EXPECT_EQ(memoire(6), QSize(100, 100));
    EXPECT_EQ(memoire(7), QSize(40, 100));
    EXPECT_EQ(memoire(0), QSize(60, 10));
    EXPECT_EQ(surface(6).pixelColor(19, 9), bleu);
    EXPECT_EQ(surface(6).pixelColor(39, 19), rouge);
    EXPECT_EQ(surface(6).pixelColor(60, 60), vert);
    fermer();
    // A memory picture that does not exist: nothing changes.
    ASSERT_TRUE(lancer(prise + "PICTURETOOLS(C, 3, 124, 0, 2)\nPICTURETOOLS(D, 124, 3, 0, 5, 5)\n"
                               "PICTURETOOLS(E, 124, 3, 0, 0, 0, 5, 5, 0, 0, 5, 5)\n"));
    EXPECT_EQ(taille(3), QSize(101, 51));
    EXPECT_EQ(surface(3).pixelColor(1, 1), rouge);
}

TEST_F(PictureTools, RectanglesFromMemoryPicturesAreCutToThePicture)
{
    ecrire("blanc.bmp", image(200, 200, blanc));
    ecrire("source.bmp", image(100, 80, bleu));
    const std::string prise = "PICTUREOBJECT(K, 5, TEMP:\\blanc.bmp)\nPICTUREOBJECT(E, 1, 5, 24, r)\n"
                              "PICTUREOBJECT(K, 6, TEMP:\\source.bmp)\nPICTUREOBJECT(E, 1, 6, 7, r)\n";
    // From memory picture 6 (number 31) the 40 by 30 that is left fills the
    // whole rectangle; from surface 7 the rectangle is not cut, and what
    // lies beyond the source is left alone. Destination 30 is surface 24.
    ASSERT_TRUE(lancer(prise + "PICTURETOOLS(E, 31, 30, 0, 60, 50, 100, 100, 0, 0, 200, 200)\n"));
    EXPECT_EQ(surface(24).pixelColor(190, 190), bleu);
    EXPECT_EQ(surface(24).pixelColor(5, 5), bleu);
    fermer();
    ASSERT_TRUE(lancer(prise + "PICTURETOOLS(E, 7, 24, 0, 60, 50, 100, 100, 0, 0, 200, 200)\n"));
    EXPECT_EQ(surface(24).pixelColor(190, 190), blanc);
    EXPECT_EQ(surface(24).pixelColor(5, 5), bleu);
}

TEST_F(PictureTools, DrawsScaledIntoAnotherSurface)
{
    // Surface 1: the red picture with its blue quarter; surface 2: 100 by
    // 80 white. Factor 2 from (5, 0): the source from x 5 on, doubled.
    ecrire("blanc.bmp", image(100, 80, blanc));
    const std::string prise = "PICTUREOBJECT(E, 1, 0, 1, r)\nPICTUREOBJECT(K, 5, TEMP:\\blanc.bmp)\n"
                              "PICTUREOBJECT(E, 1, 5, 2, r)\n";
    ASSERT_TRUE(lancer(prise + "PICTURETOOLS(F, 2, 1, 2, 5, 0)\n"));
    EXPECT_EQ(surface(2).pixelColor(2, 2), bleu);   // source (6, 1)
    EXPECT_EQ(surface(2).pixelColor(12, 2), rouge); // source (11, 1)
    fermer();
    // Reduced by 4: 25 by 20 at the top left, the rest unchanged; factors
    // whose absolute value is below 2 draw nothing.
    ASSERT_TRUE(lancer(prise + "PICTURETOOLS(F, 2, 1, -4, 0, 0)\n"));
    EXPECT_EQ(surface(2).pixelColor(1, 0), bleu);
    EXPECT_EQ(surface(2).pixelColor(30, 30), blanc);
    fermer();
    ASSERT_TRUE(lancer(prise + "PICTURETOOLS(F, 2, 1, 1.4, 0, 0)\nPICTURETOOLS(F, 2, 2, 2, 0, 0)\n"));
    EXPECT_EQ(surface(2).pixelColor(1, 0), blanc);
}

TEST_F(PictureTools, FitsASizeIntoABox)
{
    const std::vector<std::string> noms = {"w", "h"};
    const struct {
        const char* enonce;
        double w, h;
    } cas[] = {
        {"PICTURETOOLS(G, 640, 480, 320, 240, w, h)", 320, 240},
        {"PICTURETOOLS(G, 300, 900, 400, 400, w, h)", 300 / (900.0 / 400), 400},
        {"PICTURETOOLS(G, 200, 100, 400, 400, w, h)", 200, 100},
        {"PICTURETOOLS(G, 1000, 500, 400, 400, w, h)", 400, 200},
        {"PICTURETOOLS(G, 1000, 500, 0, 400, w, h)", 1000, 500},
        {"PICTURETOOLS(G, 1000, 500, 400, -3, w, h)", 1000, 500},
    };
    for (const auto& c : cas) {
        const std::vector<double> v = valeurs(std::string(c.enonce) + "\n", noms);
        EXPECT_NEAR(v[0], c.w, 1e-9) << c.enonce;
        EXPECT_NEAR(v[1], c.h, 1e-9) << c.enonce;
        fermer();
    }
}

TEST_F(PictureTools, ReadsTheSizeOfPictureFiles)
{
    ecrire("grand.bmp", image(640, 480, rouge));
    ecrire("p.png", image(33, 17, vert));
    ecrire("petit.bmp", image(12, 9, vert));
    ASSERT_TRUE(packer::compresser(Module1::dossiertemporaire + "\\petit.bmp",
                                   Module1::dossiertemporaire + "\\c.cbm"));
    QFile texte(local("x.bmp"));
    ASSERT_TRUE(texte.open(QIODevice::WriteOnly));
    texte.write("pas une image\r\n");
    texte.close();
    const struct {
        const char* fichier;
        double w, h;
    } cas[] = {
        {"absent.bmp", 0, 0}, {"grand.bmp", 640, 480}, {"c.cbm", 12, 9}, {"p.png", 33, 17}, {"x.bmp", 0, 0}};
    for (const auto& c : cas) {
        const std::vector<double> v =
            valeurs(std::string("PICTURETOOLS(H, TEMP:\\") + c.fichier + ", w, h)\n", {"w", "h"});
        EXPECT_EQ(v, (std::vector<double>{c.w, c.h})) << c.fichier;
        fermer();
    }
}

// A program fetched from the web writes captures, scans and PDF files
// only inside its folders: elsewhere nothing is written and K and Z
// answer 0.
TEST_F(PictureTools, AConfinedProgramWritesOnlyInItsFolders)
{
    QTemporaryDir dehors;
    ASSERT_TRUE(dehors.isValid());
    const std::string ailleurs = chemins::versWindows(dehors.path());
    Vexo::programmeconfine = true;
    const std::vector<double> v =
        valeurs("PICTURETOOLS(I, 0, " + ailleurs + "\\ecran.bmp)\nPICTURETOOLS(I, 0, TEMP:\\ecran.bmp)\n" +
                    "PICTURETOOLS(K, 1, 800, 600, " + ailleurs + "\\scan, k)\nPRINTER(Z, " + ailleurs +
                    "\\rapport, z)\nPRINTER(Z, TEMP:\\rapport, z2)\nPRINTER(B, 4)\n",
                {"k", "z", "z2"});
    Vexo::programmeconfine = false;
    EXPECT_EQ(v, (std::vector<double>{0, 0, 1}));
    EXPECT_TRUE(QDir(dehors.path()).isEmpty());
    EXPECT_TRUE(existe("ecran.bmp"));
}

// K through SANE's test backend, named alone in a private configuration.
// SANE reads where its configuration lies once per process: one folder
// serves every test, its files written again by each.
class Acquisition : public PictureTools
{
protected:
    static inline QTemporaryDir* config = nullptr;
    static void SetUpTestSuite()
    {
        config = new QTemporaryDir;
        qputenv("SANE_CONFIG_DIR", config->path().toLocal8Bit());
        testenv::garderBackendSane();
    }
    static void TearDownTestSuite()
    {
        qunsetenv("SANE_CONFIG_DIR");
        delete config;
        config = nullptr;
    }
    void SetUp() override
    {
        PictureTools::SetUp();
        ASSERT_TRUE(config->isValid());
        configurer("test\n", "number_of_devices 1\nresolution 300\n");
    }
    void configurer(const QByteArray& dll, const QByteArray& test)
    {
        for (const auto& [nom, texte] : {std::pair{"dll.conf", dll}, std::pair{"test.conf", test}}) {
            QFile f(config->filePath(nom));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(texte);
        }
    }
};

TEST_F(Acquisition, FitsTheFrameIntoTheLargestSize)
{
    // 80 by 100 mm at 300 dpi, fitted within 800 by 600.
    EXPECT_EQ(valeurs("PICTURETOOLS(K, 1, 800, 600, TEMP:\\scan, r)\n", {"r"}), std::vector<double>{1});
    const QImage i = lire("scan.bmp");
    ASSERT_FALSE(i.isNull());
    EXPECT_EQ(i.height(), 600);
    EXPECT_NEAR(double(i.width()) / i.height(), 80.0 / 100.0, 0.01);
    EXPECT_EQ(i.pixelColor(10, 10), noir);
    fermer();
    // Without scaling: as transferred.
    EXPECT_EQ(valeurs("PICTURETOOLS(K, 0, 800, 600, TEMP:\\brut.bmp, r)\n", {"r"}), std::vector<double>{1});
    EXPECT_GT(lire("brut.bmp").height(), 1000);
}

TEST_F(Acquisition, AnswersZeroWithoutAPicture)
{
    EXPECT_EQ(valeurs("PICTURETOOLS(K, 1, 800, 600, , r)\n", {"r"}), std::vector<double>{0});
    fermer();
    // No device, or a picture that cannot be written whole: an older file
    // stays as it was and never counts.
    struct Cas {
        const char* nom;
        bool appareil;
        rlim_t limite;
    };
    for (const Cas& c : {Cas{"no device", false, RLIM_INFINITY}, Cas{"file-size limit", true, 4096}}) {
        SCOPED_TRACE(c.nom);
        ecrire("vieux.bmp", image(4, 4, rouge));
        const QByteArray avant = octets("vieux.bmp");
        configurer(c.appareil ? "test\n" : "", "number_of_devices 1\nresolution 300\n");
        std::optional<testenv::LimiteTaille> limite;
        if (c.limite != RLIM_INFINITY)
            limite.emplace(c.limite);
        EXPECT_EQ(valeurs("PICTURETOOLS(K, 1, 800, 600, TEMP:\\vieux.bmp, r)\n", {"r"}),
                  std::vector<double>{0});
        limite.reset();
        EXPECT_EQ(octets("vieux.bmp"), avant);
        fermer();
    }
}

TEST_F(Acquisition, AnnulerEndsTheTransfer)
{
    // A slow device: one byte a read, each read delayed.
    configurer("test\n", "number_of_devices 1\nresolution 300\nread-limit true\nread-limit-size 1\n"
                         "read-delay true\nread-delay-duration 10000\n");
    bool clique = false;
    QTimer chercher;
    QObject::connect(&chercher, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* boite = qobject_cast<QProgressDialog*>(w);
            if (!boite || !boite->isVisible())
                continue;
            for (QPushButton* b : boite->findChildren<QPushButton*>())
                if (b->text() == "Annuler") {
                    b->click();
                    clique = true;
                }
        }
    });
    chercher.start(20);
    ecrire("annule.bmp", image(4, 4, rouge));
    const QByteArray avant = octets("annule.bmp");
    EXPECT_EQ(valeurs("PICTURETOOLS(K, 1, 800, 600, TEMP:\\annule, r)\n", {"r"}), std::vector<double>{0});
    EXPECT_TRUE(clique);
    EXPECT_EQ(octets("annule.bmp"), avant) << "the older picture went";
}

} // namespace
