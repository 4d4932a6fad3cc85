/*
 * Checks the whole-picture commands at two levels: hand-picked pixels on small pictures, then
 * whole byte buffers against slow reference versions written here. Nearly every test starts from a
 * patterned picture with its padding filled, keeps a deep copy of it, runs a command and compares.
 * Pixels read through px count rows from the top, while the byte view and the reference functions
 * count them from the bottom, so a row index changes meaning between the two. Results of a turn or
 * a resize must be created at their final size before the call.
 */
#include "tools/imageeditor/transformes.h"

#include "platform/gdi/couleurs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

using namespace Module1;

namespace
{

// A picture whose every pixel differs, with its padding bytes set.
TamponDib motif(int l, int h)
{
    TamponDib t;
    EXPECT_TRUE(t.creer(l, h));
    QImage& i = t.image();
    for (int y = 0; y < h; ++y) {
        // The fill goes to bytesPerLine, not 3 x width, so the padding holds pattern bytes too. A
        // command that wrote there would then show in a byte comparison; with zeroed padding some
        // such writes could pass unnoticed.
        uchar* ligne = i.scanLine(y);
        for (int o = 0; o < i.bytesPerLine(); ++o)
            ligne[o] = uchar(o * 7 + y * 31 + 5);
    }
    return t;
}

QRgb px(const TamponDib& t, int x, int y)
{
    return t.image().pixel(x, y);
}

} // namespace

TEST(Transformes, MirrorsTwiceGiveThePictureBackPaddingIncluded)
{
    // With rows aligned to four bytes, these widths leave 1, 2, 0, 1, 2, 3 and 0 bytes of padding,
    // so each possible amount occurs, along with odd and even column counts.
    for (int l : {1, 2, 4, 5, 6, 7, 12})
        for (auto miroir : {miroirh, miroirv}) {
            TamponDib t = motif(l, 5);
            const QImage avant = t.image().copy();
            miroir(t);
            // Mirroring twice would also succeed if the mirror did nothing, so the state after one
            // pass is looked at as well. Width 1 is left out because its only column is its own
            // mirror.
            if (l > 1 && miroir == miroirh) {
                EXPECT_EQ(px(t, 0, 2), avant.pixel(l - 1, 2)) << l;
            }
            miroir(t);
            // The raw buffers are compared because pixel() cannot see padding bytes.
            EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(t.image().constBits()),
                                 int(t.image().sizeInBytes())),
                      QByteArray(reinterpret_cast<const char*>(avant.constBits()), int(avant.sizeInBytes())))
                << l;
        }
    // With an odd width the middle column has no partner: of columns 0 to 4, column 2 stays and
    // column 1 takes column 3.
    TamponDib c = motif(5, 1);
    const QImage avant = c.image().copy();
    miroirh(c);
    EXPECT_EQ(px(c, 2, 0), avant.pixel(2, 0));
    EXPECT_EQ(px(c, 1, 0), avant.pixel(3, 0));
}

TEST(Transformes, ReflectionsCopyOneHalfAndAreIdempotent)
{
    for (int l : {1, 2, 4, 5, 6, 7, 12}) {
        TamponDib t = motif(l, 4);
        const QImage avant = t.image().copy();
        refleth(t);
        EXPECT_EQ(px(t, l - 1, 1), avant.pixel(0, 1)) << l;
        EXPECT_EQ(px(t, 0, 1), avant.pixel(0, 1)) << l;
        // After one reflection the right half already mirrors the left, so a second one must find
        // nothing to alter.
        const QImage une = t.image().copy();
        refleth(t);
        EXPECT_EQ(t.image(), une) << l;
    }
    // Five rows counted from the top: the lower half is rows 3 and 4, row 2 is the middle and
    // stays, and row 0 takes row 4.
    TamponDib v = motif(3, 5);
    const QImage avant = v.image().copy();
    refletv(v);
    EXPECT_EQ(px(v, 1, 0), avant.pixel(1, 4)); // the top row takes the bottom row
    EXPECT_EQ(px(v, 1, 4), avant.pixel(1, 4));
    EXPECT_EQ(px(v, 1, 2), avant.pixel(1, 2));
    const QImage une = v.image().copy();
    refletv(v);
    EXPECT_EQ(v.image(), une);
}

TEST(Transformes, BilinearResize)
{
    TamponDib s;
    s.creer(4, 1);
    // The step is (4 - 1) / 2 = 1.5 source columns per result column. Column 0 reads position 0,
    // and column 1 reads position 1.5, midway between 21 and 40; the 90 is never reached.
    const int rouges[] = {10, 21, 40, 90};
    for (int x = 0; x < 4; ++x)
        s.image().setPixel(x, 0, qRgb(rouges[x], 0, 0));
    TamponDib r;
    r.creer(2, 1);
    interpoler(s, r);
    EXPECT_EQ(qRed(px(r, 0, 0)), 10);
    EXPECT_EQ(qRed(px(r, 1, 0)), 30); // (21 + 40) / 2 = 30.5, halves to even
    // A single source pixel makes both steps 0, so every result pixel must read that pixel without
    // reaching for a neighbour outside the picture.
    TamponDib un;
    un.creer(1, 1);
    un.image().setPixel(0, 0, qRgb(7, 8, 9));
    TamponDib six;
    six.creer(3, 2);
    interpoler(un, six);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(px(six, x, y), qRgb(7, 8, 9));
    // The bottom-left pixel stays.
    TamponDib m = motif(37, 23), p;
    p.creer(11, 9);
    // Positions are counted from the bottom left, where 0 times any step is 0 and no blending
    // takes place. From the top, that corner is row 8 of 9 in the result and row 22 of 23 in the
    // source.
    interpoler(m, p);
    EXPECT_EQ(px(p, 0, 8), px(m, 0, 22));
}

TEST(Transformes, QuarterTurns)
{
    TamponDib t = motif(3, 2);
    const QImage avant = t.image().copy();
    TamponDib d;
    // A quarter turn swaps the sides: 3 x 2 becomes 2 x 3.
    d.creer(2, 3);
    tournerdroite(t, d);
    // The top row of the result is the left column from bottom to top.
    EXPECT_EQ(px(d, 0, 0), avant.pixel(0, 1));
    EXPECT_EQ(px(d, 1, 0), avant.pixel(0, 0));
    TamponDib g;
    g.creer(2, 3);
    tournergauche(t, g);
    EXPECT_EQ(px(g, 0, 2), avant.pixel(0, 0)); // the top-left corner goes to the bottom left
    TamponDib retour;
    retour.creer(3, 2);
    // A left turn undoes the right turn made above, which checks the two directions against each
    // other.
    tournergauche(d, retour);
    EXPECT_EQ(retour.image(), t.image());
    TamponDib a = motif(4, 4);
    const QImage depart = a.image().copy();
    for (int i = 0; i < 4; ++i) {
        TamponDib b;
        b.creer(4, 4);
        tournergauche(a, b);
        // Four turns that did nothing would also end on the starting picture, so the first one
        // must be seen to change it.
        if (i == 0) {
            EXPECT_NE(b.image(), depart);
        }
        a = b;
    }
    EXPECT_EQ(a.image(), depart);
}

TEST(Transformes, CropTakesTheFrameInsideThePicture)
{
    TamponDib t = motif(10, 10), r;
    ASSERT_TRUE(extraire(t, 2, 3, 4, 5, r));
    EXPECT_EQ(r.largeur(), 4);
    EXPECT_EQ(r.hauteur(), 5);
    EXPECT_EQ(px(r, 0, 0), px(t, 2, 3));
    // From (8, 8) in a 10 x 10 picture only columns and rows 8 and 9 remain, so the 5000 x 5000
    // request is cut to 2 x 2.
    ASSERT_TRUE(extraire(t, 8, 8, 5000, 5000, r));
    EXPECT_EQ(r.largeur(), 2);
    EXPECT_EQ(r.hauteur(), 2);
    EXPECT_FALSE(extraire(t, 20, 20, 5, 5, r));
}

// The crop reads the picture's own pixels until it is drawn into: neither
// a write into the crop nor a whole-picture command on it touches the
// picture, and each command gives on the crop what it gives on a copy.
TEST(Transformes, CropSharesNothingThatAWriteCanReach)
{
    const TamponDib t = motif(10, 10);
    const QImage avant = t.image().copy();
    using Commande = bool (*)(TamponDib&);
    // The lambda captures nothing, so it converts to the same function pointer type as the others.
    // No pixel of the pattern is black, as neighbouring bytes differ by 7 modulo 256; the count is
    // therefore 0, and only the -1 of a failure gives false.
    const Commande commandes[] = {miroirh, miroirv, refleth, refletv, [](TamponDib& d) {
                                      return remplacercouleur(d, gdi::RGB(0, 0, 0), gdi::RGB(1, 2, 3)) >= 0;
                                  }};
    for (const Commande commande : commandes) {
        TamponDib r, copie;
        ASSERT_TRUE(extraire(t, 2, 3, 5, 4, r));
        // This second picture is loaded from a deep copy of the same rectangle, so it gives the
        // expected result with no link to the source's pixels.
        ASSERT_TRUE(copie.charger(t.image().copy(2, 3, 5, 4)));
        ASSERT_TRUE(commande(r));
        ASSERT_TRUE(commande(copie));
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 5; ++x)
                ASSERT_EQ(px(r, x, y), px(copie, x, y)) << x << "," << y;
        // Inverting the byte guarantees a change whatever it held. The two writes go through both
        // routes to the pixels, the byte view and the image, as each must part from the source
        // before writing.
        r.octets()(0, 0) = uchar(~r.octets()(0, 0));
        r.image().setPixel(4, 0, qRgb(1, 2, 3));
        EXPECT_EQ(t.image(), avant);
    }
    TamponDib r;
    ASSERT_TRUE(extraire(t, 2, 3, 5, 4, r));
    TamponDib tourne;
    ASSERT_TRUE(tourne.creer(4, 5));
    tournergauche(r, tourne);
    // A left turn brings the top-right corner to the top left. In the crop that is (4, 0), which
    // is (2 + 4, 3 + 0) = (6, 3) in the source.
    EXPECT_EQ(px(tourne, 0, 0), avant.pixel(6, 3));
    EXPECT_EQ(t.image(), avant);
}

TEST(Transformes, ColourReplacementIsExact)
{
    TamponDib t;
    t.creer(3, 1);
    t.image().setPixel(0, 0, qRgb(10, 20, 30));
    // This pixel and the next each miss the searched colour by one in a single channel, so any
    // tolerance in the match would raise the count above 1.
    t.image().setPixel(1, 0, qRgb(10, 20, 31));
    t.image().setPixel(2, 0, qRgb(11, 20, 30));
    EXPECT_EQ(remplacercouleur(t, gdi::RGB(10, 20, 30), gdi::RGB(255, 0, 0)), 1);
    EXPECT_EQ(px(t, 0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(px(t, 1, 0), qRgb(10, 20, 31));
    EXPECT_EQ(px(t, 2, 0), qRgb(11, 20, 30));
    // The top bit puts this value outside the 24 bits of a red-green-blue colour, so it must match
    // no pixel.
    EXPECT_EQ(remplacercouleur(t, 0x80000005, 0), 0);
}

namespace
{

// The transforms as they are defined, pixel by pixel on the byte view
// (rows from the bottom), in place.
void miroirdefini(TamponDib& t, bool colonnes, bool reflet)
{
    const int32_t w = t.largeur(), h = t.hauteur();
    const VueOctets v = t.octets();
    // `a` is always the left or lower side, the one a reflection keeps. A reflection copies it
    // over `b`; a mirror exchanges the two.
    auto traiter = [&](uint8_t* a, uint8_t* b, std::size_t n) {
        if (reflet)
            std::memcpy(b, a, n);
        else
            std::swap_ranges(a, a + n, b);
    };
    // Both loops stop before the middle, so the two ranges never overlap and an odd middle stays.
    // For w = 5, x takes 0 and 1, pairing columns 0 with 4 and 1 with 3.
    if (colonnes) {
        for (int32_t r = 0; r < h; ++r)
            for (int32_t x = 0; x < w - 1 - x; ++x)
                traiter(&v(3 * x, r), &v(3 * (w - 1 - x), r), 3);
    } else {
        for (int32_t r = 0; r < h - 1 - r; ++r)
            traiter(&v(0, r), &v(0, h - 1 - r), 3 * std::size_t(w));
    }
}

void tourdefini(TamponDib& s, TamponDib& d, bool gauche)
{
    // `w3` equals the source's height. Turning a 3 x 2 picture left, the result's bottom-left
    // pixel (i = 0, j = 0) comes from column 0, row 1, the source's top left; turning right, it
    // comes from column 2, row 0, its bottom right.
    const int32_t w1 = s.largeur(), w3 = d.largeur(), h3 = d.hauteur();
    const VueOctets vs = s.octets(), vd = d.octets();
    for (int32_t i = 0; i < h3; ++i)
        for (int32_t j = 0; j < w3; ++j)
            std::memcpy(&vd(3 * j, i), gauche ? &vs(3 * i, w3 - 1 - j) : &vs(3 * (w1 - 1 - i), j), 3);
}

QByteArray octetsde(const TamponDib& t)
{
    return QByteArray(reinterpret_cast<const char*>(t.image().constBits()), int(t.image().sizeInBytes()));
}

} // namespace

// Every whole-picture change gives the bytes its definition gives, padding
// included, on sizes around the tiles the turns go by (and rows without
// padding), and leaves the old pixels to a copy that shares them.
TEST(Transformes, ChangesGiveTheirDefinitionsBytes)
{
    // (The mirrors of the last one go by bands of rows on several threads.)
    const QSize tailles[] = {{1, 1},     {1, 9},    {9, 1},    {2, 3},     {128, 128},
                             {129, 127}, {131, 67}, {67, 130}, {132, 260}, {1201, 1003}};
    for (const QSize taille : tailles) {
        const int l = taille.width(), h = taille.height();
        const struct {
            bool (*transforme)(TamponDib&);
            bool colonnes, reflet;
        } miroirs[] = {
            {miroirh, true, false}, {miroirv, false, false}, {refleth, true, true}, {refletv, false, true}};
        for (const auto& m : miroirs) {
            TamponDib t = motif(l, h), attendu = motif(l, h);
            // Copying a QImage only shares its pixels, so this stands for an undo copy. The
            // command must leave it with the bytes saved in `avant`, which is a separate copy.
            const QImage partagee = t.image();
            const QByteArray avant = octetsde(t);
            miroirdefini(attendu, m.colonnes, m.reflet);
            ASSERT_TRUE(m.transforme(t));
            EXPECT_EQ(octetsde(t), octetsde(attendu)) << l << "x" << h;
            EXPECT_EQ(
                QByteArray(reinterpret_cast<const char*>(partagee.constBits()), int(partagee.sizeInBytes())),
                avant)
                << l << "x" << h;
        }
        for (const bool gauche : {true, false}) {
            TamponDib s = motif(l, h), d, attendu;
            // The comparison below takes in the padding, so both results are created the same way
            // before being filled.
            d.creer(h, l);
            attendu.creer(h, l);
            tourdefini(s, attendu, gauche);
            (gauche ? tournergauche : tournerdroite)(s, d);
            EXPECT_EQ(octetsde(d), octetsde(attendu)) << l << "x" << h << (gauche ? " left" : " right");
        }
    }
}

// The bilinear resize of a picture of many colours, against its definition
// with the library's rounding; the last size is made by bands of rows on
// several threads.
TEST(Transformes, BilinearResizeRoundsAsItsDefinition)
{
    const TamponDib s = motif(53, 37);
    for (const QSize taille : {QSize(20, 11), QSize(90, 70), QSize(53, 1), QSize(1, 40), QSize(400, 3000)}) {
        TamponDib source = s, r;
        r.creer(taille.width(), taille.height());
        interpoler(source, r);
        const int w1 = 53, h1 = 37, w3 = taille.width(), h3 = taille.height();
        // The step divides in double and then narrows to float; another order could shift a
        // position slightly and change a byte. For width 20 it is 52 / 20 = 2.6, so column 19
        // reads position 49.4: column 49 and 0.4 of the way to column 50.
        const float sx = float(double(w1 - 1) / w3), sy = float(double(h1 - 1) / h3);
        const VueOctets v = source.octets(), vr = r.octets();
        for (int i = 0; i < h3; ++i)
            for (int j = 0; j < w3; ++j) {
                const float fx = float(j) * sx, fy = float(i) * sy;
                const int x0 = int(std::floor(fx)), y0 = int(std::floor(fy));
                const int x1 = std::min(x0 + 1, w1 - 1), y1 = std::min(y0 + 1, h1 - 1);
                const double t = double(fx - float(x0)), ty = double(fy - float(y0));
                for (int c = 0; c < 3; ++c) {
                    // The vertical blend is rounded before the horizontal one. Columns giving 10.5
                    // and 12.5 become 10 and 12, whose middle is 11; rounding once at the end
                    // would turn 11.5 into 12.
                    const double a = std::nearbyint((1.0 - ty) * v(3 * x0 + c, y0) + v(3 * x0 + c, y1) * ty);
                    const double b = std::nearbyint((1.0 - ty) * v(3 * x1 + c, y0) + v(3 * x1 + c, y1) * ty);
                    ASSERT_EQ(vr(3 * j + c, i),
                              uint8_t(std::clamp(std::nearbyint(a * (1.0 - t) + b * t), 0.0, 255.0)))
                        << w3 << "x" << h3 << " at " << j << "," << i;
                }
            }
    }
}
