// The pixel work of PICTUREBUFFER on a 4 by 3 fixture of three layers: every
// effect of K, L, P, U and Q to T against the layers it must leave, channel
// 4 never written.
#include "script/gadgets/dessin/effetspixels.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace
{

using namespace Vexo::pixels;
using Couche = std::vector<uint8_t>;

constexpr std::size_t n = 12; // 4 x 3

// Buffer 0, the copy and buffer 1, each pixel's channels distinct, channel
// 4 marking the layer.
struct Fixture {
    Couche b = couche([](std::size_t i, int c) { return 10 * i + c; }, 0xB0);
    Couche w = couche([](std::size_t i, int c) { return 250 - 7 * i - 3 * c; }, 0xC0);
    Couche t = couche([](std::size_t i, int c) { return 100 + i + c; }, 0xD0);

    static Couche couche(const std::function<std::size_t(std::size_t, int)>& v, uint8_t quatre)
    {
        Couche c(n * 4);
        for (std::size_t i = 0; i < n; ++i) {
            for (int k = 0; k < 3; ++k)
                c[i * 4 + std::size_t(k)] = static_cast<uint8_t>(v(i, k));
            c[i * 4 + 3] = static_cast<uint8_t>(quatre + i);
        }
        return c;
    }
    Calques calques() { return {b.data(), w.data(), t.data(), n}; }
};

// Channels 1..3 of `resultat` follow `attendu` per byte; channel 4 is the
// one the layer had.
void verifier(const Couche& resultat, const Couche& avant, const std::function<int(std::size_t)>& attendu,
              const std::string& quoi)
{
    for (std::size_t o = 0; o < n * 4; ++o) {
        if (o % 4 == 3)
            EXPECT_EQ(resultat[o], avant[o]) << quoi << " fourth byte of pixel " << o / 4;
        else
            EXPECT_EQ(resultat[o], attendu(o)) << quoi << " byte " << o;
    }
}

TEST(EffetsPixels, EveryWholeLayerEffectLeavesItsLayers)
{
    const Fixture f0;
    auto B = [&](std::size_t o) { return int(f0.b[o]); };
    auto W = [&](std::size_t o) { return int(f0.w[o]); };
    auto T = [&](std::size_t o) { return int(f0.t[o]); };
    auto un = [&](std::size_t o) { return (B(o) + 2 * W(o)) / 3; };
    auto deux = [&](std::size_t o) { return (2 * B(o) + W(o)) / 3; };
    using F = std::function<int(std::size_t)>;
    struct Cas {
        int effet;
        F b, w, t;
    };
    const Cas cas[] = {
        {0, W, W, T},     {1, B, B, T},   {2, W, B, T},     {3, T, W, T},   {4, B, W, B},
        {5, T, W, B},     {6, B, T, T},   {7, B, W, W},     {8, B, T, W},   {9, un, W, T},
        {10, deux, W, T}, {11, B, un, T}, {12, B, deux, T}, {13, B, W, un}, {14, B, W, deux},
    };
    for (const Cas& c : cas) {
        Fixture f;
        appliquereffet(c.effet, f.calques());
        const std::string quoi = "effect " + std::to_string(c.effet);
        verifier(f.b, f0.b, c.b, quoi + " buffer 0");
        verifier(f.w, f0.w, c.w, quoi + " copy");
        verifier(f.t, f0.t, c.t, quoi + " buffer 1");
    }
}

TEST(EffetsPixels, BlendsDropTheRemainder)
{
    struct Cas {
        int effet;
        uint8_t b, w, attendu;
    };
    for (const Cas c : {Cas{9, 0, 255, 170},
                        {10, 0, 255, 85},
                        {9, 10, 200, 136},
                        {9, 2, 0, 0},
                        {10, 2, 0, 1},
                        {10, 255, 254, 254},
                        {9, 1, 2, 1}}) {
        Couche b = {c.b, c.b, c.b, 9}, w = {c.w, c.w, c.w, 8};
        appliquereffet(c.effet, {b.data(), w.data(), nullptr, 1});
        EXPECT_EQ(b[0], c.attendu) << c.effet << " " << int(c.b) << " " << int(c.w);
    }
}

TEST(EffetsPixels, EffectsOnBufferOneNeedIt)
{
    Fixture f;
    const Couche avant = f.b;
    appliquereffet(3, {f.b.data(), f.w.data(), nullptr, n});
    EXPECT_EQ(f.b, avant);
    EXPECT_TRUE(effetutilisetampon2(13));
    EXPECT_FALSE(effetutilisetampon2(9));
}

// Pixels as blue, green, red.
TEST(EffetsPixels, PosteriseCeilingAndFloor)
{
    struct Cas {
        int operation, choix, niveau;
        std::array<uint8_t, 3> avant, apres;
    };
    const Cas cas[] = {
        {0, 3, 8, {255, 17, 100}, {248, 16, 96}},     {0, 3, 10, {255, 9, 0}, {250, 0, 0}},
        {0, 3, 2, {255, 17, 101}, {254, 16, 100}},    {1, 3, 100, {150, 120, 30}, {100, 70, 0}},
        {2, 3, 100, {20, 90, 200}, {100, 170, 255}},  {1, 0, 100, {150, 120, 30}, {150, 120, 30}},
        {2, 0, 100, {150, 120, 30}, {220, 190, 100}}, {1, 1, 100, {150, 120, 30}, {130, 100, 10}},
        {1, 3, 255, {255, 200, 1}, {255, 200, 1}},    {2, 2, 2, {3, 0, 0}, {3, 0, 0}},
        {2, 2, 2, {1, 0, 254}, {2, 1, 255}},          {1, 1, 120, {0, 120, 0}, {0, 120, 0}},
    };
    for (const Cas& c : cas) {
        Couche p = {c.avant[0], c.avant[1], c.avant[2], 77};
        filtrercanaux(p.data(), 1, c.operation, c.choix, c.niveau);
        EXPECT_EQ((Couche{p[0], p[1], p[2], p[3]}), (Couche{c.apres[0], c.apres[1], c.apres[2], 77}))
            << c.operation << " " << c.choix << " " << c.niveau;
    }
}

// P: the destination, first and second layers of each effect (0 buffer 0,
// 1 the copy, 2 buffer 1); pixel 0 of the first layer has the key colour,
// pixel 1 of the second the transparent colour, pixel 2 of the first the
// transparent colour.
TEST(EffetsPixels, ColourKeyedCopiesFollowTheirTable)
{
    const int table[14][3] = {{0, 0, 1}, {0, 1, 0}, {1, 1, 0}, {1, 0, 1}, {2, 0, 1}, {2, 1, 0}, {0, 0, 2},
                              {0, 2, 0}, {1, 1, 2}, {1, 2, 1}, {0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}};
    const int32_t cle = 0x010203, transparente = 0x040506;
    auto colorer = [](Couche& c, std::size_t i, int32_t couleur) {
        c[i * 4] = uint8_t(couleur >> 16), c[i * 4 + 1] = uint8_t(couleur >> 8),
              c[i * 4 + 2] = uint8_t(couleur);
    };
    for (int e = 0; e < 14; ++e) {
        Fixture f;
        Couche* couches[3] = {&f.b, &f.w, &f.t};
        Couche &d = *couches[table[e][0]], &a = *couches[table[e][1]], &b = *couches[table[e][2]];
        colorer(a, 0, cle);
        colorer(a, 1, cle);
        colorer(b, 1, transparente);
        colorer(a, 2, transparente);
        const Couche ad = d, aa = a, ab = b;
        copiercle(trioeffet(e, f.calques()), n, cle, transparente);
        verifier(
            d, ad,
            [&](std::size_t o) {
                const std::size_t i = o / 4;
                if (i == 1 || i == 2)
                    return int(ad[o]); // the transparent colour is not written
                if (i == 0)
                    return int(ab[o]); // the key takes the second layer
                return int(aa[o]);
            },
            "P " + std::to_string(e));
    }
}

// U e is P (e | 1) with the key and the transparent colour equal.
TEST(EffetsPixels, TransparentCopiesKeepTheDestinationOrUseTheFallback)
{
    const int32_t transparente = 255; // pure red
    Fixture f;
    f.w[0] = 0, f.w[1] = 0, f.w[2] = 255; // copy pixel 0 transparent
    f.b[0] = 0, f.b[1] = 0, f.b[2] = 255; // its fallback too
    f.w[4] = 0, f.w[5] = 0, f.w[6] = 255; // copy pixel 1 transparent
    const Couche b0 = f.b, w0 = f.w, t0 = f.t;
    // Effect 4: copy into buffer 1, buffer 0 as the fallback.
    copiercle(trioeffet(effetclepourtransparence(4), f.calques()), n, transparente, transparente);
    EXPECT_EQ(f.t[0], t0[0]);   // both transparent: kept
    EXPECT_EQ(f.t[4], b0[4]);   // the fallback's pixel
    EXPECT_EQ(f.t[8], w0[8]);   // the source's pixel
    EXPECT_EQ(f.t[11], t0[11]); // fourth byte kept
    // A colour outside 0..16777215 matches nothing: the whole source is copied.
    Fixture g;
    copiercle(trioeffet(effetclepourtransparence(0), g.calques()), n, -1, -1);
    verifier(
        g.b, Fixture().b, [&](std::size_t o) { return int(Fixture().w[o]); }, "U 0 with -1");
}

TEST(EffetsPixels, ReplaceFillAndRectangle)
{
    Fixture f;
    remplacer(f.b.data(), n, Vexo::pixels::couleur(f.b.data() + 8), 1, 2, 3);
    EXPECT_EQ((Couche{f.b[8], f.b[9], f.b[10], f.b[11]}), (Couche{3, 2, 1, 0xB2}));
    const Couche avant = f.b;
    remplacer(f.b.data(), n, 16777216 + Vexo::pixels::couleur(f.b.data()), 1, 2, 3);
    EXPECT_EQ(f.b, avant);

    struct Cas {
        int32_t x, y, w, h, colonnes, rangees;
    };
    for (const Cas c :
         {Cas{10, 10, 5, 5, 6, 6}, {95, 1, 50, 1, 6, 2}, {100, 1, 5, 5, 0, 0}, {1, 1, 1, 1, 2, 2}}) {
        Couche l(100 * 100 * 4, 0);
        rectangle(l.data(), 100, 100, c.x, c.y, c.w, c.h, 9, 9, 9);
        int peints = 0;
        for (std::size_t i = 0; i < l.size(); i += 4)
            peints += l[i + 2] == 9;
        EXPECT_EQ(peints, c.colonnes * c.rangees) << c.x << " " << c.w;
        EXPECT_EQ(l[3], 0);
    }
}

TEST(EffetsPixels, AveragesAndChannelSteps)
{
    Couche blanc = {255, 255, 255, 0};
    EXPECT_EQ(moyennes(blanc.data(), 1, 1), (std::array<double, 3>{100, 100, 100}));
    Couche rouge = {0, 0, 254, 0};
    EXPECT_EQ(moyennes(rouge.data(), 1, 1)[0], 99);

    Couche p = {0, 1, 0, 5, 0, 1, 1, 6};
    ajustercanal(p.data(), 2, 1, 10); // green + 25.5, halves to even
    EXPECT_EQ(p[1], 26);
    EXPECT_EQ(p[5], 26);
    ajustercanal(p.data(), 2, 0, -100);
    EXPECT_EQ(p[2], 0);
    EXPECT_EQ(p[6], 0);
    ajustercanal(p.data(), 2, 2, 100);
    EXPECT_EQ(p[0], 255);
    EXPECT_EQ(p[3], 5);
    EXPECT_EQ(p[7], 6);
}

} // namespace
