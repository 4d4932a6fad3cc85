// Every filter on odd shapes and on pictures large enough to be spread over
// several cores: nothing outside the rectangle and no fourth byte changes,
// nothing is read outside the picture (run these under AddressSanitizer),
// and bands of rows computed apart give the picture computed whole.
#include <gtest/gtest.h>

#include <QImage>

#include "graphics/filtres_test_outils.h"
#include "graphics/mfilterg.h"

using namespace essai;

namespace
{

// A parameter that each filter takes in normal use.
int32_t parametreUsuel(int32_t numero)
{
    switch (numero) {
    case 1:
        return 2;
    case 4:
        return 4;
    case 6:
        return 1;
    case 7:
    case 8:
    case 9:
    case 10:
    case 11:
        return 0x404040;
    case 14:
        return 20;
    case 15:
        return 3;
    case 16:
        return 2;
    case 17:
        return 30;
    case 18:
        return 0x808080;
    case 21:
    case 22:
    case 23:
        return 15;
    case 29:
        return 10;
    case 30:
        return 40;
    case 31:
        return 110;
    case 36:
        return 0x3080C0;
    case 37:
        return 0x102030;
    default:
        return 0;
    }
}

struct Forme {
    int32_t W, H;
    int32_t gauche, largeur, haut, hauteur;
};

// True when the pixel lies in the rectangle the engine derives from the call.
bool dedans(const Forme& f, int32_t x, int32_t y)
{
    if (f.gauche == 0 && f.largeur == 0 && f.haut == 0 && f.hauteur == 0)
        return true;
    const int64_t g = f.gauche <= 0 ? 1 : f.gauche, h = f.haut <= 0 ? 1 : f.haut;
    return x >= g && x <= g + f.largeur && y >= h && y <= h + f.hauteur;
}

class FormesExtremes : public ::testing::TestWithParam<Forme>
{
};

TEST_P(FormesExtremes, RienNeChangeHorsDuRectangleNiDansLeQuatriemeOctet)
{
    const Forme f = GetParam();
    for (int32_t numero = 1; numero <= 37; ++numero)
        for (int32_t p : {parametreUsuel(numero), 0, -7, 100000}) {
            Image image = hasard(f.W, f.H, uint32_t(numero * 31 + f.W));
            const Image avant = image;
            appliquer(image, numero, p, f.gauche, f.largeur, f.haut, f.hauteur);
            ASSERT_EQ(mFilterG::filtreoccupe, 0);
            for (int32_t y = 1; y <= f.H; ++y)
                for (int32_t x = 1; x <= f.W; ++x) {
                    const size_t i = (size_t(y - 1) * size_t(f.W) + size_t(x - 1)) * 4;
                    ASSERT_EQ(image.octets[i + 3], marqueur) << "filtre " << numero;
                    if (!dedans(f, x, y)) {
                        ASSERT_TRUE(std::equal(&image.octets[i], &image.octets[i] + 4, &avant.octets[i]))
                            << "filtre " << numero << " p " << p << " pixel " << x << "," << y;
                    }
                }
        }
}

INSTANTIATE_TEST_SUITE_P(GraphicsFiltres, FormesExtremes,
                         ::testing::Values(Forme{1, 1, 0, 0, 0, 0}, Forme{7, 1, 0, 0, 0, 0},
                                           Forme{1, 7, 0, 0, 0, 0}, Forme{2, 2, 0, 0, 0, 0},
                                           Forme{9, 7, 0, 0, 0, 0}, Forme{9, 7, 3, 4, 2, 3}, // inside
                                           Forme{9, 7, 6, 20, -4, 3},                        // partly outside
                                           Forme{9, 7, 9, 0, 7, 0}, // last pixel only
                                           Forme{9, 7, 2, 0, 1, 6}, // one column
                                           Forme{9, 7, 1, 8, 4, 0}, // one row
                                           Forme{23, 19, 5, 13, 4, 11},
                                           // Large enough for the bands of the cores.
                                           Forme{300, 260, 17, 250, 9, 230}));

TEST(GraphicsFiltres, UneImageVideNeFaitRien)
{
    for (int32_t numero = 1; numero <= 37; ++numero) {
        mFilterG::appliquefiltre(numero, mFilterG::Image32{}, 1, 0, 0, 0, 0);
        uint8_t octet = 7;
        mFilterG::appliquefiltre(numero, mFilterG::Image32{&octet, 0, 5, 0}, 1, 0, 0, 0, 0);
        mFilterG::appliquefiltre(numero, mFilterG::Image32{&octet, 1, 1, 2}, 1, 0, 0, 0, 0); // row too short
        EXPECT_EQ(octet, 7);
        QImage vide;
        mFilterG::appliquefiltre(numero, vide, 1, 0, 0, 0, 0);
        EXPECT_TRUE(vide.isNull());
        EXPECT_EQ(mFilterG::filtreoccupe, 0);
    }
}

TEST(GraphicsFiltres, LeBourrageDesLignesNEstJamaisTouche)
{
    // Rows with 12 bytes of padding: the filters give the same pixels as on
    // tight rows and never write the padding.
    for (auto [w, h] : {std::pair{9, 7}, std::pair{300, 260}})
        for (int32_t numero = 1; numero <= 37; ++numero) {
            Image serree = hasard(w, h, uint32_t(numero));
            const int64_t pas = int64_t(w) * 4 + 12;
            std::vector<uint8_t> large(size_t(pas) * size_t(h), 0x5C);
            for (int32_t y = 0; y < h; ++y)
                std::copy_n(serree.px(1, y + 1), size_t(w) * 4, large.begin() + y * pas);
            {
                GenerateurFixe g(0.3f);
                appliquer(serree, numero, parametreUsuel(numero), 2, w - 3, 2, h - 3);
            }
            {
                GenerateurFixe g(0.3f);
                mFilterG::appliquefiltre(numero, mFilterG::Image32{large.data(), w, h, pas},
                                         parametreUsuel(numero), 2, w - 3, 2, h - 3);
            }
            for (int32_t y = 0; y < h; ++y) {
                ASSERT_TRUE(std::equal(serree.px(1, y + 1), serree.px(1, y + 1) + size_t(w) * 4,
                                       large.begin() + y * pas))
                    << "filtre " << numero << " rangee " << y + 1;
                for (int64_t i = int64_t(w) * 4; i < pas; ++i)
                    ASSERT_EQ(large[size_t(y * pas + i)], 0x5C) << "filtre " << numero;
            }
        }
}

// A crop of `source` around a pixel, as its own small picture.
Image recadrer(Image& source, int32_t x0, int32_t y0, int32_t w, int32_t h)
{
    Image crop(w, h);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x)
            std::copy_n(source.px(x0 + x, y0 + y), 4, crop.px(x + 1, y + 1));
    return crop;
}

struct Voisinage {
    int32_t numero;
    int32_t rayonAvant, rayonApres; // the crop reaches this far left/up and right/down
};

class GrandeImage : public ::testing::TestWithParam<Voisinage>
{
};

// The whole picture goes through the bands of the cores; each sample pixel
// is filtered again alone, in a crop just large enough for its neighbours.
TEST_P(GrandeImage, ChaquePixelVautCeluiDeSonVoisinageFiltreSeul)
{
    const Voisinage v = GetParam();
    const int32_t p = parametreUsuel(v.numero);
    Image source = hasard(640, 480, 99);
    Image grande = source;
    appliquer(grande, v.numero, p);
    uint32_t graine = 5;
    for (int i = 0; i < 400; ++i) {
        graine = graine * 1664525u + 1013904223u;
        const int32_t x = 3 + int32_t((graine >> 8) % 634u);
        const int32_t y = 3 + int32_t((graine >> 20) % 474u);
        Image crop = recadrer(source, x - v.rayonAvant, y - v.rayonAvant, v.rayonAvant + v.rayonApres + 1,
                              v.rayonAvant + v.rayonApres + 1);
        appliquer(crop, v.numero, p);
        ASSERT_EQ(crop.bgr(v.rayonAvant + 1, v.rayonAvant + 1), grande.bgr(x, y))
            << "filtre " << v.numero << " pixel " << x << "," << y;
    }
}

INSTANTIATE_TEST_SUITE_P(GraphicsFiltres, GrandeImage,
                         ::testing::Values(Voisinage{2, 0, 0}, Voisinage{12, 0, 0}, Voisinage{14, 0, 0},
                                           Voisinage{16, 0, 0}, Voisinage{18, 0, 0}, Voisinage{30, 0, 0},
                                           Voisinage{31, 0, 0}, Voisinage{36, 0, 0}, Voisinage{37, 0, 0},
                                           Voisinage{7, 1, 1}, Voisinage{8, 0, 1}, Voisinage{9, 1, 1},
                                           Voisinage{10, 0, 1}, Voisinage{11, 1, 1}, Voisinage{13, 1, 1},
                                           Voisinage{25, 1, 1}, Voisinage{26, 1, 1}, Voisinage{27, 1, 1},
                                           Voisinage{24, 2, 2}));

TEST(GraphicsGrandeImage, LeTramageOrdonneEtLesRefletsParBandesValentLeCalculEntier)
{
    // The ordered dither is anchored at the picture's top-left pixel, so a
    // band of rows filtered as a rectangle matches the whole picture; flips
    // and mirrors pair rows and columns across the whole picture.
    Image source = hasard(640, 480, 3);
    Image grande = source;
    appliquer(grande, 20);
    Image rangee = source;
    for (int32_t y = 1; y <= 480; ++y)
        appliquer(rangee, 20, 0, 1, 639, y, 0);
    EXPECT_EQ(rangee.octets, grande.octets);

    for (int32_t numero : {32, 33, 34, 35}) {
        Image image = source;
        appliquer(image, numero);
        for (int32_t y = 1; y <= 480; y += 37)
            for (int32_t x = 1; x <= 640; x += 41) {
                const int32_t xs = (numero == 32 || (numero == 34 && x <= 320)) ? 641 - x : x;
                const int32_t ys = (numero == 33 || (numero == 35 && y <= 240)) ? 481 - y : y;
                ASSERT_EQ(image.bgr(x, y), source.bgr(xs, ys)) << numero;
            }
    }
}

TEST(GraphicsGrandeImage, PixeliserDonneLaMoyenneDeChaqueBloc)
{
    Image source = hasard(640, 480, 11);
    Image grande = source;
    appliquer(grande, 15, 7);
    for (int32_t y0 = 1; y0 <= 480; y0 += 7 * 9)
        for (int32_t x0 = 1; x0 <= 640; x0 += 7 * 11) {
            const int32_t w = std::min(7, 641 - x0), h = std::min(7, 481 - y0);
            int64_t somme[3] = {0, 0, 0};
            for (int32_t y = y0; y < y0 + h; ++y)
                for (int32_t x = x0; x < x0 + w; ++x)
                    for (int k = 0; k < 3; ++k)
                        somme[k] += source.px(x, y)[k];
            const std::vector<int> moyenne = {int(somme[0] / (w * h)), int(somme[1] / (w * h)),
                                              int(somme[2] / (w * h))};
            EXPECT_EQ(grande.bgr(x0 + w - 1, y0 + h - 1), moyenne);
            EXPECT_EQ(grande.bgr(x0, y0), moyenne);
        }
}

TEST(GraphicsGrandeImage, ContrasteEtNiveauxSurLesBandesValentLeCalculEnSerie)
{
    // A picture whose rows repeat: its statistics are those of one row, so a
    // row filtered alone (on one thread) must match the whole picture.
    Image ligne = hasard(700, 1, 21);
    Image grande(700, 200);
    for (int32_t y = 1; y <= 200; ++y)
        std::copy(ligne.octets.begin(), ligne.octets.end(), grande.px(1, y));
    for (int32_t numero : {17, 28, 19}) {
        Image a = ligne, b = grande;
        appliquer(a, numero, parametreUsuel(numero));
        appliquer(b, numero, parametreUsuel(numero));
        for (int32_t x = 1; x <= 700; x += 13)
            ASSERT_EQ(b.bgr(x, 1), a.bgr(x, 1)) << numero;
        if (numero == 19)
            continue;
        for (int32_t y = 2; y <= 200; y += 17)
            ASSERT_EQ(b.bgr(77, y), a.bgr(77, 1)) << numero;
    }
}

} // namespace
