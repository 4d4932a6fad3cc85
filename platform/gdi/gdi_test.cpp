/*
 * Draws on tiny bitmaps in memory and compares the pixels read back with values worked out by
 * hand. A drawing test gets a filled context from `surface`, selects its pen, brush and raster
 * operation, draws, then reads single pixels with GetPixel or the whole picture as text with
 * `dessin`. Selection has to come before drawing, since the shapes use whatever the context holds
 * at that moment. The tests share constants but no contexts, so they can run in any order.
 */
#include "platform/gdi/blits.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/formes.h"
#include "platform/gdi/region.h"
#include "platform/gdi/texte.h"

#include <gtest/gtest.h>

using namespace gdi;

namespace
{

// A memory context with a colour bitmap filled with one colour.
Dc surface(int w, int h, Couleur fond)
{
    // The bitmap is selected before the fill so that the fill lands on it. FillRect takes its
    // brush as an argument, which leaves the context's default pen and brush in place; several
    // tests rely on that default pen being black.
    Dc dc = Dc::CreateCompatibleDC();
    SelectObject(dc, Bitmap::creer(w, h));
    FillRect(dc, {0, 0, w, h}, CreateSolidBrush(fond));
    return dc;
}

// The picture as text, one character per pixel: '#' for `encre`, '.' otherwise.
std::string dessin(const Dc& dc, Couleur encre)
{
    // A 6 by 3 picture gives 21 characters, because the last row ends in a newline too. Two
    // colours other than `encre` both come out as '.', so a test that must tell them apart also
    // calls GetPixel.
    std::string s;
    for (int y = 0; y < dc.hauteur(); ++y) {
        for (int x = 0; x < dc.largeur(); ++x)
            s += GetPixel(dc, x, y) == encre ? '#' : '.';
        s += '\n';
    }
    return s;
}

constexpr Couleur BLANC = 0xFFFFFF, NOIR = 0;

} // namespace

TEST(Gdi, LineLeavesOutItsLastPixel)
{
    Dc dc = surface(6, 3, BLANC);
    MoveToEx(dc, 1, 1);
    // From x = 1 to x = 5 the line covers columns 1 to 4. The position still moves to 5, so a
    // following LineTo would start on the pixel left out here, with no gap and no pixel drawn
    // twice.
    LineTo(dc, 5, 1);
    EXPECT_EQ(dessin(dc, NOIR), "......\n.####.\n......\n");
    EXPECT_EQ(dc.position(), QPoint(5, 1));
}

TEST(Gdi, RectangleAndFillLeaveOutRightAndBottomEdges)
{
    Dc dc = surface(7, 6, BLANC);
    SelectObject(dc, CreateSolidBrush(RGB(255, 0, 0)));
    // The box covers columns 1 to 5 and rows 1 to 4. Its red interior, columns 2 to 4 of rows 2
    // and 3, looks like background in the text, hence the separate pixel check.
    Rectangle(dc, 1, 1, 6, 5);
    EXPECT_EQ(dessin(dc, NOIR), ".......\n.#####.\n.#...#.\n.#...#.\n.#####.\n.......\n");
    EXPECT_EQ(GetPixel(dc, 2, 2), RGB(255, 0, 0));

    Dc f = surface(5, 4, BLANC);
    FillRect(f, {1, 1, 4, 3}, CreateSolidBrush(NOIR));
    EXPECT_EQ(dessin(f, NOIR), ".....\n.###.\n.###.\n.....\n");

    // Without a pen the filled box is one pixel smaller each way.
    Dc n = surface(5, 4, BLANC);
    SelectObject(n, plumeNulle());
    SelectObject(n, CreateSolidBrush(NOIR));
    // The box that FillRect filled over columns 1 to 3 and rows 1 to 2 shrinks here to columns 1
    // to 2 of row 1.
    Rectangle(n, 1, 1, 4, 3);
    EXPECT_EQ(dessin(n, NOIR), ".....\n.##..\n.....\n.....\n");
}

TEST(Gdi, ColoursKeepRedInTheLowByte)
{
    Dc dc = surface(2, 1, NOIR);
    SetPixel(dc, 0, 0, RGB(10, 20, 30));
    // Red 10 is 0x0A in the low byte, green 20 is 0x14 and blue 30 is 0x1E. The Qt image keeps red
    // in the high colour byte instead, so the next check catches a missing swap.
    EXPECT_EQ(GetPixel(dc, 0, 0), 0x001E140Au);
    EXPECT_EQ(dc.bitmap().image().pixel(0, 0), qRgb(10, 20, 30));
    EXPECT_EQ(GetPixel(dc, 2, 0), CLR_INVALID);
    // With the top bit set, the low part is an index into the system colours. Without it the top
    // byte is dropped, so 0x12345678 becomes 0x345678.
    EXPECT_EQ(traduireCouleur(0x8000000F), RGB(240, 240, 240));
    EXPECT_EQ(traduireCouleur(0x80000008), NOIR);
    EXPECT_EQ(traduireCouleur(0x12345678), 0x345678u);
}

TEST(Gdi, BlitRasterOperationsPixelByPixel)
{
    // In each channel the bits of `s` and `d` meet in all four combinations, so an operation wrong
    // for one combination gives a wrong colour.
    const Couleur s = RGB(0xF0, 0x0F, 0x55), d = RGB(0x3C, 0xAA, 0x81);
    struct Cas {
        const char* nom;
        std::uint32_t rop;
        Couleur attendu;
    };
    // Complements are masked to 24 bits because ~ also sets the top byte, which is zero in the
    // colours read back. For NOTSRCERASE the red byte is ~(0xF0 | 0x3C) = 0x03.
    const Cas cas[] = {
        {"SRCCOPY", SRCCOPY, s},
        {"SRCPAINT", SRCPAINT, s | d},
        {"SRCAND", SRCAND, s & d},
        {"SRCINVERT", SRCINVERT, s ^ d},
        {"SRCERASE", SRCERASE, s & ~d & 0xFFFFFFu},
        {"NOTSRCCOPY", NOTSRCCOPY, ~s & 0xFFFFFFu},
        {"NOTSRCERASE", NOTSRCERASE, ~(s | d) & 0xFFFFFFu},
        {"MERGEPAINT", MERGEPAINT, (~s | d) & 0xFFFFFFu},
        {"DSTINVERT", DSTINVERT, ~d & 0xFFFFFFu},
        {"BLACKNESS", BLACKNESS, 0},
        {"WHITENESS", WHITENESS, 0xFFFFFF},
    };
    for (const auto& c : cas) {
        // Both pictures are rebuilt for each case, since an operation may combine with what the
        // target already holds.
        Dc src = surface(3, 3, s);
        Dc dst = surface(4, 4, d);
        EXPECT_TRUE(BitBlt(dst, 1, 1, 2, 2, src, 0, 0, c.rop)) << c.nom;
        EXPECT_EQ(GetPixel(dst, 1, 1), c.attendu) << c.nom;
        EXPECT_EQ(GetPixel(dst, 2, 2), c.attendu) << c.nom;
        EXPECT_EQ(GetPixel(dst, 0, 0), d) << c.nom << ": outside the block";
        EXPECT_EQ(GetPixel(dst, 3, 3), d) << c.nom << ": right and bottom edge";
    }
}

TEST(Gdi, PatternOperationsUseTheBrush)
{
    Dc dst = surface(2, 1, RGB(0x0F, 0, 0));
    SelectObject(dst, CreateSolidBrush(RGB(0xF0, 0x01, 0)));
    PatBlt(dst, 0, 0, 1, 1, PATCOPY);
    // The exclusive or with the selected brush gives red 0x0F ^ 0xF0 = 0xFF and green 0x00 ^ 0x01
    // = 0x01, whereas PATCOPY ignores the old pixel.
    PatBlt(dst, 1, 0, 1, 1, PATINVERT);
    EXPECT_EQ(GetPixel(dst, 0, 0), RGB(0xF0, 0x01, 0));
    EXPECT_EQ(GetPixel(dst, 1, 0), RGB(0xFF, 0x01, 0));
}

TEST(Gdi, PenRasterOperations)
{
    // The red bytes 0xCC and 0xAA meet in all four bit combinations. For R2_MASKPENNOT red becomes
    // 0xCC & 0x55 = 0x44.
    const Couleur p = RGB(0xCC, 0x0F, 0xA0), d = RGB(0xAA, 0xF0, 0x0A);
    struct Cas {
        int rop;
        Couleur attendu;
    };
    const Cas cas[] = {
        {R2_BLACK, 0},
        {R2_WHITE, 0xFFFFFF},
        {R2_COPYPEN, p},
        {R2_NOTCOPYPEN, ~p & 0xFFFFFFu},
        {R2_XORPEN, p ^ d},
        {R2_NOT, ~d & 0xFFFFFFu},
        {R2_NOP, d},
        {R2_MASKPEN, p & d},
        {R2_MERGEPEN, p | d},
        {R2_MERGEPENNOT, (p | ~d) & 0xFFFFFFu},
        {R2_MASKPENNOT, p & ~d & 0xFFFFFFu},
        {R2_NOTXORPEN, ~(p ^ d) & 0xFFFFFFu},
    };
    for (const auto& c : cas) {
        Dc dc = surface(3, 1, d);
        SelectObject(dc, CreatePen(PS_SOLID, 1, p));
        SetROP2(dc, c.rop);
        MoveToEx(dc, 0, 0);
        // Pixel 2 is the end point, so it must keep `d` whatever the operation.
        LineTo(dc, 2, 0);
        EXPECT_EQ(GetPixel(dc, 0, 0), c.attendu) << "ROP2 " << c.rop;
        EXPECT_EQ(GetPixel(dc, 2, 0), d) << "ROP2 " << c.rop;
    }
}

TEST(Gdi, MonochromeMaskThenSpriteDraw)
{
    // Sheet: magenta is transparent, a red and a white pixel are drawn.
    const Couleur magenta = RGB(255, 0, 255), rouge = RGB(255, 0, 0);
    Dc feuille = surface(3, 1, magenta);
    SetPixel(feuille, 1, 0, rouge);
    SetPixel(feuille, 2, 0, BLANC);

    // Mask by the background-colour rule: the key colour becomes white.
    Dc masque = Dc::CreateCompatibleDC();
    SelectObject(masque, Bitmap::creer(3, 1, true));
    const Couleur ancien = SetBkColor(feuille, magenta);
    BitBlt(masque, 0, 0, 3, 1, feuille, 0, 0, SRCCOPY);
    // The old background colour must be back before the mask is blitted onto the sheet. With
    // magenta still set, the mask's white would expand to magenta and pixel 0 would not turn
    // white.
    SetBkColor(feuille, ancien);
    EXPECT_EQ(dessin(masque, BLANC), "#..\n");
    // Monochrome onto colour: black takes the text colour, white the background colour.
    BitBlt(feuille, 0, 0, 3, 1, masque, 0, 0, SRCPAINT);
    EXPECT_EQ(GetPixel(feuille, 0, 0), BLANC);
    EXPECT_EQ(GetPixel(feuille, 1, 0), rouge);

    // Draw it: the drawn part of the cell turns white, then takes the sheet's pixels.
    Dc scene = surface(3, 1, RGB(0, 0, 200));
    Dc inverse = Dc::CreateCompatibleDC();
    SelectObject(inverse, Bitmap::creer(3, 1, true));
    BitBlt(inverse, 0, 0, 3, 1, masque, 0, 0, NOTSRCCOPY); // white where drawn
    BitBlt(scene, 0, 0, 3, 1, inverse, 0, 0, SRCPAINT);    // drawn part turns white
    BitBlt(scene, 0, 0, 3, 1, feuille, 0, 0, SRCAND);      // and takes the sheet's pixels
    // Pixel 0 stays blue: blue OR black, then AND with the sheet's white. Pixel 1 goes from blue
    // to white, then white AND red leaves red.
    EXPECT_EQ(GetPixel(scene, 0, 0), RGB(0, 0, 200));
    EXPECT_EQ(GetPixel(scene, 1, 0), rouge);
    EXPECT_EQ(GetPixel(scene, 2, 0), BLANC);
}

TEST(Gdi, StretchMirrorsAndTransparentSkipsTheKey)
{
    Dc src = surface(2, 1, NOIR);
    SetPixel(src, 0, 0, RGB(1, 2, 3));
    SetPixel(src, 1, 0, RGB(4, 5, 6));
    Dc dst = surface(4, 1, BLANC);
    // A width of -4 from x = 4 covers columns 3 down to 0, so the first source pixel lands in
    // columns 3 and 2 and the second in 1 and 0.
    StretchBlt(dst, 4, 0, -4, 1, src, 0, 0, 2, 1, SRCCOPY);
    EXPECT_EQ(GetPixel(dst, 0, 0), RGB(4, 5, 6));
    EXPECT_EQ(GetPixel(dst, 1, 0), RGB(4, 5, 6));
    EXPECT_EQ(GetPixel(dst, 2, 0), RGB(1, 2, 3));
    EXPECT_EQ(GetPixel(dst, 3, 0), RGB(1, 2, 3));

    Dc t = surface(2, 1, BLANC);
    TransparentBlt(t, 0, 0, 2, 1, src, 0, 0, 2, 1, RGB(1, 2, 3));
    EXPECT_EQ(GetPixel(t, 0, 0), BLANC);
    EXPECT_EQ(GetPixel(t, 1, 0), RGB(4, 5, 6));
}

TEST(Gdi, BlitOntoItselfUsesThePixelsAsTheyWere)
{
    Dc dc = surface(4, 1, NOIR);
    SetPixel(dc, 0, 0, RGB(9, 9, 9));
    // Source columns 0 to 2 overlap target columns 1 to 3. Copying in place from left to right
    // would carry the 9s on into column 2, which must stay black.
    BitBlt(dc, 1, 0, 3, 1, dc, 0, 0, SRCCOPY);
    EXPECT_EQ(GetPixel(dc, 1, 0), RGB(9, 9, 9));
    EXPECT_EQ(GetPixel(dc, 2, 0), NOIR);
}

TEST(Gdi, APlainCopyOnlyCoversWhatLiesInsideBothPictures)
{
    Dc source = surface(3, 3, BLANC);
    Dc cible = surface(5, 4, NOIR);
    // The source rectangle starts one pixel left of the source and runs past
    // the target's right edge.
    BitBlt(cible, 3, 1, 4, 2, source, -1, 1, SRCCOPY);
    // Target column 3 would take source column -1 and keeps its black; column 4 takes source
    // column 0; columns 5 and 6 do not exist.
    EXPECT_EQ(dessin(cible, BLANC), ".....\n....#\n....#\n.....\n");
}

TEST(Gdi, AlphaBlendWithConstantAlpha)
{
    Dc src = surface(1, 1, RGB(200, 0, 100));
    Dc dst = surface(1, 1, RGB(0, 100, 0));
    BLENDFUNCTION f;
    f.SourceConstantAlpha = 128;
    AlphaBlend(dst, 0, 0, 1, 1, src, 0, 0, 1, 1, f);
    const Couleur c = GetPixel(dst, 0, 0);
    // The source weighs 128 / 255, about 0.502: red is about 100.4, green 100 * 127 / 255 = 49.8
    // and blue 50.2. The tolerance of 1 allows for rounding either way.
    EXPECT_NEAR(rouge(c), 100, 1);
    EXPECT_NEAR(vert(c), 50, 1);
    EXPECT_NEAR(bleu(c), 50, 1);
}

TEST(Gdi, FloodFillBySurfaceAndByBorder)
{
    Dc dc = surface(5, 3, BLANC);
    SelectObject(dc, CreatePen(PS_SOLID, 1, NOIR));
    MoveToEx(dc, 2, 0);
    // The end point lies one row below the bitmap so that row 2 is drawn too. Ending at y = 2
    // would leave a white gap there, and the surface fill would leak into the right half.
    LineTo(dc, 2, 3);
    SelectObject(dc, CreateSolidBrush(RGB(0, 255, 0)));
    EXPECT_TRUE(ExtFloodFill(dc, 0, 1, BLANC, FLOODFILLSURFACE));
    EXPECT_EQ(dessin(dc, RGB(0, 255, 0)), "##...\n##...\n##...\n");
    // The start pixel is black, not the white asked for, so nothing is filled and the answer is
    // false.
    EXPECT_FALSE(ExtFloodFill(dc, 2, 1, BLANC, FLOODFILLSURFACE));
    EXPECT_TRUE(ExtFloodFill(dc, 4, 1, NOIR, FLOODFILLBORDER));
    EXPECT_EQ(dessin(dc, RGB(0, 255, 0)), "##.##\n##.##\n##.##\n");
}

TEST(Gdi, HorizontalGradientRunsFromFirstToSecondColour)
{
    Dc dc = surface(5, 1, BLANC);
    std::vector<TRIVERTEX> v(2);
    v[0].x = 0;
    v[0].y = 0;
    v[0].Red = 0;
    v[1].x = 5;
    v[1].y = 1;
    v[1].Red = 0xFF00;
    EXPECT_TRUE(GradientFill(dc, v, {GRADIENT_RECT{0, 1}}, GRADIENT_FILL_RECT_H));
    EXPECT_EQ(GetPixel(dc, 0, 0), RGB(0, 0, 0));
    EXPECT_LT(rouge(GetPixel(dc, 1, 0)), rouge(GetPixel(dc, 3, 0)));
    // The second vertex sits at x = 5, one past the last column, so column 4 is about four fifths
    // of the way: 255 * 4 / 5 = 204, not full red.
    EXPECT_GE(rouge(GetPixel(dc, 4, 0)), 200);
}

TEST(Gdi, RegionsCoverWholePixelsByTheSystemRules)
{
    const Region r = CreateRectRgn(1, 1, 4, 3);
    EXPECT_TRUE(r.contient(1, 1));
    EXPECT_TRUE(r.contient(3, 2));
    EXPECT_FALSE(r.contient(4, 2));
    EXPECT_FALSE(r.contient(3, 3));

    // Round corners: the corner pixels are out, the edge middles in, symmetric.
    const Region rr = CreateRoundRectRgn(0, 0, 20, 10, 8, 8);
    EXPECT_FALSE(rr.contient(0, 0));
    EXPECT_FALSE(rr.contient(19, 9));
    EXPECT_TRUE(rr.contient(10, 0));
    EXPECT_TRUE(rr.contient(0, 5));
    EXPECT_TRUE(rr.contient(19, 5));
    EXPECT_EQ(rr.limites(), QRect(0, 0, 20, 10));
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x)
            EXPECT_EQ(rr.contient(x, y), rr.contient(19 - x, 9 - y)) << x << "," << y;

    // The four points form a square. Columns and rows 0 to 3 have their pixel centres inside, so
    // the bounds are 4 by 4, without the vertices at 4.
    const Region tri = CreatePolygonRgn({QPoint(0, 0), QPoint(4, 0), QPoint(4, 4), QPoint(0, 4)}, ALTERNATE);
    EXPECT_EQ(tri.limites(), QRect(0, 0, 4, 4));

    Region c;
    // Columns 1 to 3 and columns 3 to 5 over the same two rows join into one rectangle, hence a
    // simple region. The AND below reuses `c` and must replace this result.
    EXPECT_EQ(CombineRgn(c, r, CreateRectRgn(3, 1, 6, 3), RGN_OR), SIMPLEREGION);
    EXPECT_EQ(CombineRgn(c, r, CreateRectRgn(10, 10, 11, 11), RGN_AND), NULLREGION);
}

TEST(Gdi, EllipseStaysInsideItsBox)
{
    Dc dc = surface(12, 8, BLANC);
    SelectObject(dc, CreateSolidBrush(NOIR));
    Ellipse(dc, 1, 1, 11, 7);
    for (int y = 0; y < 8; ++y) {
        EXPECT_EQ(GetPixel(dc, 0, y), BLANC);
        EXPECT_EQ(GetPixel(dc, 11, y), BLANC);
    }
    for (int x = 0; x < 12; ++x)
        EXPECT_EQ(GetPixel(dc, x, 7), BLANC);
    EXPECT_EQ(GetPixel(dc, 6, 4), NOIR);
    EXPECT_EQ(GetPixel(dc, 1, 4), NOIR);  // leftmost column of the ellipse
    EXPECT_EQ(GetPixel(dc, 10, 4), NOIR); // rightmost column (right - 1)
}

TEST(Gdi, NothingHappensWithoutAContext)
{
    const Dc nul;
    EXPECT_FALSE(nul.valide());
    EXPECT_FALSE(LineTo(nul, 1, 1));
    EXPECT_FALSE(Rectangle(nul, 0, 0, 2, 2));
    EXPECT_FALSE(Ellipse(nul, 0, 0, 2, 2));
    EXPECT_FALSE(BitBlt(nul, 0, 0, 1, 1, nul, 0, 0, SRCCOPY));
    EXPECT_FALSE(BitBlt(surface(1, 1, BLANC), 0, 0, 1, 1, nul, 0, 0, SRCCOPY));
    EXPECT_EQ(GetPixel(nul, 0, 0), CLR_INVALID);
    EXPECT_FALSE(ExtFloodFill(nul, 0, 0, 0, FLOODFILLBORDER));
    Rect r{0, 0, 10, 10};
    EXPECT_EQ(DrawText(nul, "x", r, 0), 0);
    EXPECT_FALSE(SelectObject(nul, Bitmap::creer(1, 1)).valide());
    // Blits far outside both pictures are harmless.
    Dc a = surface(2, 2, BLANC);
    // A blit clipped away entirely still succeeds; false is the answer for a missing context, on
    // either side.
    EXPECT_TRUE(BitBlt(a, -100, -100, 1000, 1000, a, -50, 70, SRCCOPY));
    EXPECT_TRUE(StretchBlt(a, 0, 0, 2, 2, a, 5000, 5000, -3, 0, SRCCOPY));
}

TEST(Gdi, PolygonFillLeavesOutRightAndBottomEdges)
{
    Dc dc = surface(6, 6, BLANC);
    SelectObject(dc, plumeNulle());
    SelectObject(dc, CreateSolidBrush(NOIR));
    Polygon(dc, {QPoint(1, 1), QPoint(5, 1), QPoint(5, 4), QPoint(1, 4)});
    EXPECT_EQ(dessin(dc, NOIR), "......\n.####.\n.####.\n.####.\n......\n......\n");
    // With a pen the outline takes every vertex.
    Dc o = surface(6, 6, BLANC);
    SelectObject(o, brosseNulle());
    // The outline closes itself from the last point to the first, so (1, 1) need not be repeated.
    Polygon(o, {QPoint(1, 1), QPoint(4, 1), QPoint(4, 3)});
    EXPECT_EQ(GetPixel(o, 4, 1), NOIR);
    EXPECT_EQ(GetPixel(o, 4, 3), NOIR);
    EXPECT_EQ(GetPixel(o, 1, 1), NOIR);
}

TEST(Gdi, RoundRectAndTriangleGradient)
{
    Dc dc = surface(12, 10, BLANC);
    SelectObject(dc, CreateSolidBrush(RGB(255, 0, 0)));
    RoundRect(dc, 1, 1, 11, 9, 6, 6);
    EXPECT_EQ(GetPixel(dc, 1, 1), BLANC); // the corner is cut
    EXPECT_EQ(GetPixel(dc, 6, 1), NOIR);  // the top edge
    EXPECT_EQ(GetPixel(dc, 10, 5), NOIR); // the right edge is column right - 1
    EXPECT_EQ(GetPixel(dc, 11, 5), BLANC);
    EXPECT_EQ(GetPixel(dc, 6, 5), RGB(255, 0, 0));

    Dc t = surface(10, 10, BLANC);
    std::vector<TRIVERTEX> v(3);
    v[0].x = 0;
    v[0].y = 0;
    v[0].Red = 0xFF00;
    v[1].x = 10;
    v[1].y = 0;
    v[1].Green = 0xFF00;
    v[2].x = 0;
    v[2].y = 10;
    v[2].Blue = 0xFF00;
    EXPECT_TRUE(GradientFill(t, v, {GRADIENT_TRIANGLE{0, 1, 2}}));
    EXPECT_GT(rouge(GetPixel(t, 0, 0)), 200);
    // Pixel (8, 0) lies about four fifths of the way to the green vertex, near 204; the lower
    // bound leaves room for where in the pixel the colour is sampled.
    EXPECT_GT(vert(GetPixel(t, 8, 0)), 180);
    EXPECT_GT(bleu(GetPixel(t, 0, 8)), 180);
    EXPECT_EQ(GetPixel(t, 9, 9), BLANC); // outside the triangle
}
