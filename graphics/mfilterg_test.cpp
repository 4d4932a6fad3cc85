/*
 * Checks the filter engine through its public functions: rectangles, refused calls, progress
 * reports, the QImage and bitmap overloads, and the 24-bit route against the 32-bit one. Most
 * tests use filter 2, the negative, because its result is easy to predict: 10 becomes 245. The
 * engine's busy flag, progress switch, bar and event handler are globals, so a test that changes
 * one puts it back before it ends.
 */
#include "graphics/mfilterg.h"

#include <gtest/gtest.h>

#include <QImage>

#include "platform/gdi/bitmap.h"

#include "graphics/filtres_test_outils.h"
#include "graphics/octets_test_outils.h"

using namespace essai;

namespace
{

// Which pixels the negative changed, as 1 / 0 rows.
Lignes touches(Image& avant, Image& apres)
{
    // Comparing the first channel is enough for the negative: 255 - v never equals v for a whole
    // number. Pixels count from 1, the vectors from 0.
    Lignes l(size_t(avant.H), std::vector<int>(size_t(avant.W), 0));
    for (int32_t y = 1; y <= avant.H; ++y)
        for (int32_t x = 1; x <= avant.W; ++x)
            l[size_t(y - 1)][size_t(x - 1)] = avant.px(x, y)[0] != apres.px(x, y)[0];
    return l;
}

// The four numbers reach the engine unchanged, zeros, negatives and extremes included. `attendu`
// needs 3 rows of 12 values, the size of the picture the test builds.
struct CasRectangle {
    int32_t gauche, largeur, haut, hauteur;
    Lignes attendu; // 1 where the pixel is filtered
};

class Rectangle : public ::testing::TestWithParam<CasRectangle>
{
};

TEST_P(Rectangle, SeulsLesPixelsDuRectangleSontFiltres)
{
    const CasRectangle& c = GetParam();
    Image avant(Lignes(3, std::vector<int>(12, 10)));
    Image apres = avant;
    appliquer(apres, 2, 0, c.gauche, c.largeur, c.haut, c.hauteur);
    EXPECT_EQ(touches(avant, apres), c.attendu);
    EXPECT_EQ(mFilterG::filtreoccupe, 0);
}

const std::vector<int> tout(12, 1), rien(12, 0);

// The end is left + width, clipped to 12, and a rectangle whose end falls before its start is
// empty. Left 11 with width 50 gives 61, cut to 12, so columns 11..12 remain; left 10 with width
// -3 ends at 7, so nothing does. In the last case the left becomes 1 before the sum, which then
// stays far below 1 in 64 bits.
INSTANTIATE_TEST_SUITE_P(
    GraphicsMoteur, Rectangle,
    ::testing::Values(
        // All four 0: the whole picture.
        CasRectangle{0, 0, 0, 0, {tout, tout, tout}},
        // Both ends included: left 2 width 3 gives columns 2..5.
        CasRectangle{
            2, 3, 2, 1, {rien, {0, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0}, {0, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0}}},
        // Left 0 with width 10: columns 1..11.
        CasRectangle{0, 10, 1, 0, {{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0}, rien, rien}},
        // Left 5, the rest 0: only column 5 of row 1.
        CasRectangle{5, 0, 0, 0, {{0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}, rien, rien}},
        // Past the right and bottom ends: clipped.
        CasRectangle{11,
                     50,
                     2,
                     50,
                     {rien, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1}}},
        // Left beyond the picture, width negative, top beyond: nothing.
        CasRectangle{13, 2, 1, 1, {rien, rien, rien}}, CasRectangle{10, -3, 1, 1, {rien, rien, rien}},
        CasRectangle{1, 2, 4, 1, {rien, rien, rien}},
        // Sums that would overflow 32 bits.
        CasRectangle{2147483647, 2147483647, 1, 1, {rien, rien, rien}},
        CasRectangle{-2147483647 - 1, -2147483647 - 1, 1, 1, {rien, rien, rien}}));

TEST(GraphicsMoteur, UnNumeroHorsDuTableauNeChangeRien)
{
    // 0 and 38 lie just outside the table's 1..37. The engine has already raised its busy flag
    // when it rejects the number, hence the check that the flag is back to 0.
    for (int32_t numero : {0, 38, -1, 1000}) {
        Image image = hasard(5, 4, 7);
        const Image avant = image;
        appliquer(image, numero, 3);
        EXPECT_EQ(image.octets, avant.octets) << numero;
        EXPECT_EQ(mFilterG::filtreoccupe, 0);
    }
}

TEST(GraphicsMoteur, UnAppelPendantUnFiltreEstRefuse)
{
    Image image(Lignes(4, std::vector<int>(4, 10)));
    Image autre(Lignes(2, std::vector<int>(2, 10)));
    int appels = 0;
    int16_t occupeVu = 0;
    // The engine calls this handler while a filter yields, so the inner call arrives with the flag
    // at -1 and has to return before touching `autre`.
    mFilterG::fixertraitement([&] {
        ++appels;
        occupeVu = mFilterG::filtreoccupe;
        appliquer(autre, 2);
    });
    appliquer(image, 2);
    // The handler refers to locals of this test and must not outlive them.
    mFilterG::fixertraitement(nullptr);

    EXPECT_GT(appels, 0);
    EXPECT_EQ(occupeVu, -1);
    EXPECT_EQ(autre.canal(0), Lignes(2, std::vector<int>(2, 10)));
    EXPECT_EQ(image.canal(0), Lignes(4, std::vector<int>(4, 245)));
    EXPECT_EQ(mFilterG::filtreoccupe, 0);

    // The same while the rows of a large picture are spread over the cores.
    for (int32_t numero : {2, 13, 24}) {
        Image grande(Lignes(300, std::vector<int>(400, 10)));
        // Reset for each filter, so that a yield seen in an earlier round cannot satisfy the
        // checks of this one.
        appels = 0;
        occupeVu = 0;
        mFilterG::fixertraitement([&] {
            ++appels;
            occupeVu = mFilterG::filtreoccupe;
            appliquer(autre, 2);
        });
        appliquer(grande, numero);
        mFilterG::fixertraitement(nullptr);
        EXPECT_GT(appels, 0);
        EXPECT_EQ(occupeVu, -1);
        EXPECT_EQ(autre.canal(0), Lignes(2, std::vector<int>(2, 10)));
        EXPECT_EQ(mFilterG::filtreoccupe, 0);
    }
}

TEST(GraphicsMoteur, LaBarreSuitLesLignesQuandElleEstDemandeeEtVisible)
{
    std::vector<float> maxima, valeurs;
    bool visible = true;
    // The callbacks follow the order of BarreProgres: visible, fixerMax, fixerValeur.
    mFilterG::fixerbarre({[&] { return visible; }, [&](float m) { maxima.push_back(m); },
                          [&](float v) { valeurs.push_back(v); }});
    Image image(Lignes(6, std::vector<int>(3, 10)));

    mFilterG::filtreprogres = 1;
    appliquer(image, 2, 0, 1, 2, 2, 3); // rows 2..5
    // The maximum is last row minus first row, 5 - 2 = 3, not the count of 4 rows.
    ASSERT_EQ(maxima, std::vector<float>{3.0f});
    // front() and back() below are undefined on an empty vector, so the test has to stop here if
    // nothing was reported.
    ASSERT_FALSE(valeurs.empty());
    EXPECT_EQ(valeurs.front(), 0.0f);
    EXPECT_EQ(valeurs.back(), 3.0f);
    // Equal neighbours are allowed; the bar may repeat a value but not go back.
    for (size_t i = 1; i < valeurs.size(); ++i)
        EXPECT_LE(valeurs[i - 1], valeurs[i]);

    maxima.clear();
    valeurs.clear();
    // The switch is still on here and only the bar is hidden; the next part does the reverse.
    // Either condition alone must silence the reports.
    visible = false;
    appliquer(image, 2);
    EXPECT_TRUE(maxima.empty());
    EXPECT_TRUE(valeurs.empty());

    visible = true;
    mFilterG::filtreprogres = 0;
    appliquer(image, 2);
    EXPECT_TRUE(maxima.empty());
    EXPECT_TRUE(valeurs.empty());
    // Removes the callbacks before the vectors and `visible` they refer to go out of scope.
    mFilterG::fixerbarre({});
}

TEST(GraphicsMoteur, SepareCouleurEtBorne)
{
    int32_t r = 0, g = 0, b = 0;
    mFilterG::separecouleur(0x123456, r, g, b);
    EXPECT_EQ(r, 0x56);
    EXPECT_EQ(g, 0x34);
    EXPECT_EQ(b, 0x12);
    // In C++ -1 % 256 is -1, whereas green and blue are masked with 255 and so come out as 255.
    mFilterG::separecouleur(-1, r, g, b); // the remainder keeps the colour's sign
    EXPECT_EQ(r, -1);
    EXPECT_EQ(g, 255);
    EXPECT_EQ(b, 255);

    EXPECT_EQ(mFilterG::borne(5, 0, 255), 5);
    EXPECT_EQ(mFilterG::borne(-3, 0, 255), 0);
    EXPECT_EQ(mFilterG::borne(300, 0, 255), 255);
}

TEST(GraphicsMoteur, UneQImage32BitsEstFiltreeSurPlace)
{
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(QColor(10, 20, 30));
    // The engine's call to bits() detaches `image` from this copy, which therefore keeps the old
    // colour while `image` turns to 245, 235, 225.
    QImage copie = image; // shares the pixels until one of them changes
    mFilterG::appliquefiltre(2, image, 0, 0, 0, 0, 0);
    EXPECT_EQ(image.pixel(2, 1), qRgb(245, 235, 225));
    EXPECT_EQ(copie.pixel(2, 1), qRgb(10, 20, 30));
}

TEST(GraphicsMoteur, LeBitmapDUnContexteEstFiltreSurPlace)
{
    gdi::Bitmap b = gdi::Bitmap::creer(2, 2);
    // A second handle on the same bitmap: it sees the result although the engine receives its
    // handle by value.
    gdi::Bitmap meme = b;
    mFilterG::appliquefiltre(2, b, 0, 0, 0, 0, 0);
    EXPECT_EQ(meme.image().pixel(1, 1), qRgb(255, 255, 255));
    mFilterG::appliquefiltre(2, gdi::Bitmap(), 0, 0, 0, 0, 0);
    EXPECT_EQ(mFilterG::filtreoccupe, 0);
}

TEST(GraphicsMoteur, UneQImageDUnAutreFormatRevientDansSonFormat)
{
    QImage image(4, 3, QImage::Format_RGB888);
    image.fill(QColor(10, 20, 30));
    mFilterG::appliquefiltre(33, image, 0, 0, 0, 0, 0);
    // On a uniform picture the first flip shows no change. This mark makes the second one visible:
    // with 3 rows, row 0 goes to row 2 and the plain colour takes its place.
    image.setPixel(0, 0, qRgb(1, 2, 3));
    mFilterG::appliquefiltre(33, image, 0, 0, 0, 0, 0);
    EXPECT_EQ(image.format(), QImage::Format_RGB888);
    EXPECT_EQ(image.pixel(0, 2), qRgb(1, 2, 3));
    EXPECT_EQ(image.pixel(0, 0), qRgb(10, 20, 30));
}

TEST(GraphicsMoteur, UneImageModifieePendantLeFiltreRecoitLeResultat)
{
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(QColor(0, 0, 0));
    bool fait = false;
    // A handler that draws on the picture while the filter yields: the
    // filtered rows are written back over it, as they would be over the
    // bitmap at the end of the call.
    mFilterG::fixertraitement([&] {
        // Draws at the first yield only; later yields leave the picture alone.
        if (fait)
            return;
        fait = true;
        // The overload holds a second reference to the pixels, so this write detaches `image` and
        // the filter carries on with the unmarked ones. Size and format still match at the end, so
        // the result replaces the mark: 255 - 0 = 255, where a filtered mark would give 254.
        image.setPixel(0, 0, qRgb(1, 1, 1));
    });
    mFilterG::appliquefiltre(2, image, 0, 0, 0, 0, 0);
    mFilterG::fixertraitement(nullptr);
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(1, 1), qRgb(255, 255, 255));
}

} // namespace

namespace
{

// A 24-bit picture whose every channel takes every byte value, each with
// many partners in the other two channels.
QImage toutesvaleurs(int largeur, int hauteur)
{
    QImage image(largeur, hauteur, QImage::Format_BGR888);
    image.fill(0);
    for (int y = 0; y < hauteur; ++y) {
        uchar* ligne = image.scanLine(y);
        for (int x = 0; x < largeur; ++x) {
            const int i = y * largeur + x;
            // The casts wrap modulo 256. On row 0, i = 3 gives blue 3, green 7 and red 255 - 7 =
            // 248.
            ligne[3 * x] = uchar(i);
            ligne[3 * x + 1] = uchar(i * 7 / 3 + y);
            ligne[3 * x + 2] = uchar(255 - i * 13 / 5);
        }
    }
    image.setDotsPerMeterX(2835);
    return image;
}

// One row whose pixels k = 0 .. 765 have blue + green + red = k.
QImage toutessommes()
{
    // Three channels of at most 255 sum to 0..765, hence 766 pixels. Blue fills first, then green,
    // then red: k = 300 gives 255, 45, 0 and k = 600 gives 255, 255, 90.
    QImage image(766, 1, QImage::Format_BGR888);
    for (int k = 0; k < 766; ++k) {
        uchar* p = image.scanLine(0) + 3 * k;
        p[0] = uchar(std::min(k, 255));
        p[1] = uchar(std::clamp(k - 255, 0, 255));
        p[2] = uchar(std::max(k - 510, 0));
    }
    return image;
}

} // namespace

TEST(GraphicsMoteur, LesFiltresPonctuelsSur24BitsDonnentLesOctetsDuDetourPar32Bits)
{
    const struct {
        int32_t numero;
        std::vector<int32_t> parametres;
    } cas[] = {
        {2, {0}},
        {12, {0}},
        {14, {-100, -35, -1, 0, 7, 20, 155, 900}},
        {16, {-1, 0, 1, 2, 3, 4, 5, 6}},
        {18, {0, int32_t(0xB4B4B4), 0x102030, 0xFFFFFF, -1}},
        {30, {-100, -20, 0, 15, 250}},
        {31, {-5, 0, 1, 33, 90, 110, 400}},
    };
    for (const QSize taille : {QSize(91, 97), QSize(1, 1), QSize(1, 300), QSize(3, 5), QSize(258, 2),
                               QSize(2, 1), QSize(301, 251), QSize(766, 1)})
        for (const auto& c : cas)
            for (const int32_t p : c.parametres) {
                const QImage source =
                    taille == QSize(766, 1) ? toutessommes() : toutesvaleurs(taille.width(), taille.height());
                QImage attendu = source;
                // The reference result: this overload converts the picture to 32 bits, filters it
                // and converts it back.
                mFilterG::appliquefiltre(c.numero, attendu, p, 0, 0, 0, 0);
                ASSERT_EQ(attendu.format(), QImage::Format_BGR888);
                QImage resultat(source.size(), source.format());
                // A known filling, so that pixels the route fails to write show up against the
                // expected ones.
                resultat.fill(0x5A);
                // The reference call has just set this to the picture's width; without the reset
                // the check below would pass even if the 24-bit route never set it.
                mFilterG::colonnefin = 0;
                ASSERT_TRUE(mFilterG::filtrerponctuel24(c.numero, p, source, resultat)) << c.numero;
                EXPECT_EQ(essai::octetsrvb(resultat), essai::octetsrvb(attendu))
                    << c.numero << " p " << p << " " << taille.width() << "x" << taille.height();
                if (taille != QSize(766, 1)) {
                    // The source is rebuilt and compared to show that the route only read it.
                    EXPECT_EQ(essai::octetsrvb(source),
                              essai::octetsrvb(toutesvaleurs(taille.width(), taille.height())));
                }
                EXPECT_EQ(mFilterG::colonnefin, taille.width());
                EXPECT_EQ(mFilterG::lignefin, taille.height());
                EXPECT_EQ(mFilterG::filtreoccupe, 0);
            }
}

TEST(GraphicsMoteur, LaRouteSur24BitsRefuseLesAutresFiltresEtLesAutresFormes)
{
    const QImage source = toutesvaleurs(9, 7);
    QImage resultat(source.size(), source.format());
    resultat.fill(0x5A);
    // Compared once at the end, which covers every refused call that was given `resultat`.
    const std::vector<uint8_t> vierge = essai::octetsrvb(resultat);
    // Both functions must answer false for each number: 0 and 38 are outside the table, the others
    // are filters that are not point filters.
    for (int32_t n : {0, 1, 3, 13, 15, 17, 28, 29, 36, 37, 38})
        EXPECT_FALSE(mFilterG::filtreponctuel(n) || mFilterG::filtrerponctuel24(n, 0, source, resultat)) << n;
    QImage petite(8, 7, QImage::Format_BGR888);
    EXPECT_FALSE(mFilterG::filtrerponctuel24(2, 0, source, petite));
    QImage autreforme(9, 7, QImage::Format_RGB888);
    EXPECT_FALSE(mFilterG::filtrerponctuel24(2, 0, source, autreforme));
    // Source and result agree with each other here, yet the form is still refused because it is
    // not BGR888.
    EXPECT_FALSE(
        mFilterG::filtrerponctuel24(2, 0, source.convertToFormat(QImage::Format_RGB888), autreforme));
    EXPECT_FALSE(mFilterG::filtrerponctuel24(2, 0, QImage(), resultat));
    // Stands in for a running filter. It must return to 0, or the engine would refuse the calls of
    // later tests.
    mFilterG::filtreoccupe = -1;
    EXPECT_FALSE(mFilterG::filtrerponctuel24(2, 0, source, resultat));
    mFilterG::filtreoccupe = 0;
    EXPECT_EQ(essai::octetsrvb(resultat), vierge);
}

TEST(GraphicsMoteur, LeGrisEstLaSommeDesTroisCanauxDiviseeParTroisSurLesDeuxRoutes)
{
    const QImage source = toutessommes();
    QImage sur32 = source.convertToFormat(QImage::Format_RGB32);
    mFilterG::appliquefiltre(12, sur32, 0, 0, 0, 0, 0);
    QImage sur24(source.size(), source.format());
    ASSERT_TRUE(mFilterG::filtrerponctuel24(12, 0, source, sur24));
    for (int k = 0; k < 766; ++k) {
        // The division drops the remainder: a sum of 5 gives 1, and 765 gives 255.
        EXPECT_EQ(sur32.pixel(k, 0), qRgb(k / 3, k / 3, k / 3)) << k;
        EXPECT_EQ(sur24.pixel(k, 0), qRgb(k / 3, k / 3, k / 3)) << k;
    }
}
