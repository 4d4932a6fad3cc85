#include "platform/gdi/blits.h"
#include "platform/gdi/dc.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

using namespace gdi;

namespace
{

// A context on a colour (or monochrome) picture whose pixels follow `motif`.
Dc contexte(int w, int h, bool mono, const std::function<std::uint32_t(int, int)>& motif)
{
    Dc dc = Dc::CreateCompatibleDC();
    Bitmap b = Bitmap::creer(w, h, mono);
    QImage& img = b.image();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, 0xFF000000u | motif(x, y));
    SelectObject(dc, b);
    return dc;
}

// A colour-keyed copy as it is defined, pixel by pixel: each pixel of the
// zone takes its nearest source pixel, turned into the destination's kind,
// unless that pixel lies outside the source or is of the key colour.
QImage copieAttendue(const Dc& dest, int x, int y, int w, int h, const Dc& source, int xs, int ys, int ws,
                     int hs, std::uint32_t cle)
{
    QImage d = dest.bitmap().image().copy();
    const QImage s = source.bitmap().image();
    const bool monoVersCouleur = source.bitmap().monochrome() && !dest.bitmap().monochrome();
    const bool couleurVersMono = !source.bitmap().monochrome() && dest.bitmap().monochrome();
    for (int py = std::max(y, 0); py < std::min(y + h, d.height()); ++py)
        for (int px = std::max(x, 0); px < std::min(x + w, d.width()); ++px) {
            const int sx = xs + int(std::int64_t(px - x) * ws / w),
                      sy = ys + int(std::int64_t(py - y) * hs / h);
            if (sx < 0 || sy < 0 || sx >= s.width() || sy >= s.height())
                continue;
            std::uint32_t v = s.pixel(sx, sy) & 0xFFFFFFu;
            if (monoVersCouleur)
                v = v ? 0x0000FFu : 0x00FF00u; // the destination's background (blue) and text (green)
            else if (couleurVersMono)
                v = v == 0xFF0000u ? 0xFFFFFFu : 0u; // the source's background is red
            if (v != cle)
                d.setPixel(px, py, 0xFF000000u | v);
        }
    return d;
}

} // namespace

TEST(Blits, ColourKeyedCopiesMatchTheirDefinition)
{
    // Three colours in stripes and blocks, the key (0x102030) among them.
    const auto motif = [](int x, int y) -> std::uint32_t {
        return (x + 2 * y) % 3 == 0         ? 0x102030u
               : (x * 37 + y * 11) % 5 == 0 ? 0xFF0000u
                                            : 0x000000u + x * 9 + y;
    };
    const auto monoMotif = [](int x, int y) -> std::uint32_t { return (x / 2 + y) % 2 ? 0xFFFFFFu : 0u; };
    struct Cas {
        int x, y, w, h, xs, ys, ws, hs;
        bool sourceMono, destMono;
    } const cas[] = {
        {3, 2, 17, 9, 0, 0, 17, 9, false, false},     // at size, inside both
        {-4, -3, 17, 9, 2, 1, 17, 9, false, false},   // out past the destination's top left
        {30, 20, 17, 9, -5, -2, 17, 9, false, false}, // past its bottom right, from left of the source
        {0, 0, 40, 30, 10, 5, 40, 30, false, false},  // past the source's right and bottom
        {1, 1, 34, 18, 0, 0, 17, 9, false, false},    // stretched twice
        {2, 3, 7, 4, 1, 1, 16, 8, false, false},      // shrunk
        {-6, 2, 50, 5, -3, 0, 20, 9, false, false},   // stretched, out of both on the left
        {0, 0, 17, 9, 0, 0, 17, 9, true, false},      // monochrome to colour
        {4, 4, 17, 9, 0, 0, 17, 9, false, true},      // colour to monochrome
        {5, 5, 20, 8, 0, 0, 17, 9, true, false},      // monochrome, stretched
    };
    for (const Cas& c : cas) {
        const Dc source = contexte(17, 9, c.sourceMono, c.sourceMono ? monoMotif : motif);
        SetBkColor(source, 0x0000FF); // red, as a pixel
        const Dc dest = contexte(37, 26, c.destMono, [&](int x, int y) {
            return c.destMono ? ((x + y) % 2 ? 0xFFFFFFu : 0u) : 0x444444u + std::uint32_t(x + y);
        });
        SetBkColor(dest, 0xFF0000);   // blue
        SetTextColor(dest, 0x00FF00); // green
        const Couleur cle = c.destMono ? 0 : RGB(0x10, 0x20, 0x30);
        const QImage attendu = copieAttendue(dest, c.x, c.y, c.w, c.h, source, c.xs, c.ys, c.ws, c.hs,
                                             c.destMono ? 0u : 0x102030u);
        ASSERT_TRUE(TransparentBlt(dest, c.x, c.y, c.w, c.h, source, c.xs, c.ys, c.ws, c.hs, cle));
        EXPECT_EQ(dest.bitmap().image(), attendu) << c.x << "," << c.y << " " << c.w << "x" << c.h << " from "
                                                  << c.xs << "," << c.ys << " " << c.ws << "x" << c.hs;
    }
}

TEST(Blits, AColourKeyedCopyOntoItselfReadsThePixelsAsTheyWere)
{
    const Dc dc =
        contexte(8, 1, false, [](int x, int) { return x == 0 ? 0x0A0B0Cu : 0x000001u * std::uint32_t(x); });
    const QImage avant = dc.bitmap().image().copy();
    const Bitmap partage = dc.bitmap();
    const QImage gardee = partage.image(); // shares the pixels until the copy writes
    TransparentBlt(dc, 1, 0, 7, 1, dc, 0, 0, 7, 1, RGB(0, 0, 3));
    for (int x = 1; x < 8; ++x) {
        const std::uint32_t v = avant.pixel(x - 1, 0) & 0xFFFFFFu;
        EXPECT_EQ(dc.bitmap().image().pixel(x, 0) & 0xFFFFFFu, v == 3u ? avant.pixel(x, 0) & 0xFFFFFFu : v)
            << x;
    }
    EXPECT_EQ(gardee, avant);
}
