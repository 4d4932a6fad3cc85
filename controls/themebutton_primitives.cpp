// ThemeButton: the drawing routines every face is built from: one-pixel
// lines (the end pixel left out), boxes, fills, 3-D edges, colour
// arithmetic, gradients, icons with a transparent colour or greyed, and
// the window shapes of styles 5 to 9.
#include "controls/themebutton.h"

#include "controls/outils.h"
#include "platform/gdi/formes.h"
#include "platform/gdi/region.h"

#include <QPainter>
#include <cmath>

namespace controls
{

// The previous pen is selected again afterwards, so the context comes back as the caller had it. A
// line from x 0 to 5 paints columns 0 to 4.
void ThemeButton::DrawLine(const gdi::Dc& dc, int X1, int Y1, int X2, int Y2, gdi::Couleur Color)
{
    gdi::Pen ancien = gdi::SelectObject(dc, gdi::CreatePen(gdi::PS_SOLID, 1, Color));
    gdi::MoveToEx(dc, X1, Y1);
    gdi::LineTo(dc, X2, Y2);
    gdi::SelectObject(dc, ancien);
}

void ThemeButton::FillRectOn(const gdi::Dc& dc, const gdi::Rect& r, gdi::Couleur Color)
{
    gdi::FillRect(dc, r, gdi::CreateSolidBrush(Color));
}

// Width and Height count pixels here, unlike in DrawBox: Left 0 and Width 10 fill columns 0 to 9.
void ThemeButton::FillBox(const gdi::Dc& dc, int Left, int Top, int Width, int Height, gdi::Couleur Color)
{
    gdi::FillRect(dc, {Left, Top, Left + Width, Top + Height}, gdi::CreateSolidBrush(Color));
}

// Width and Height are distances between opposite sides, so Left 0 and Width 10 draw on columns 0
// and 10. Each stroke leaves out its end pixel and the next one starts there, which closes the
// frame without gaps.
void ThemeButton::DrawBox(const gdi::Dc& dc, int Left, int Top, int Width, int Height, gdi::Couleur Color)
{
    gdi::Pen ancien = gdi::SelectObject(dc, gdi::CreatePen(gdi::PS_SOLID, 1, Color));
    gdi::MoveToEx(dc, Left, Top);
    gdi::LineTo(dc, Left + Width, Top);
    gdi::LineTo(dc, Left + Width, Top + Height);
    gdi::LineTo(dc, Left, Top + Height);
    gdi::LineTo(dc, Left, Top);
    gdi::SelectObject(dc, ancien);
}

// The far edges are rounded after adding, not before: Left 0.4 and Width 10.4 end at 11, where
// rounding each part would give 10.
void ThemeButton::DrawEdgeBox(const gdi::Dc& dc, float Left, float Top, float Width, float Height,
                              unsigned Edge, unsigned Flags)
{
    gdi::Rect r{arrondi(Left), arrondi(Top), arrondi(double(Left) + Width), arrondi(double(Top) + Height)};
    gdi::DrawEdge(dc, r, Edge, Flags);
}

gdi::Couleur ThemeButton::BlendColors(gdi::Couleur Color1, gdi::Couleur Color2)
{
    auto moyenne = [](int a, int b) { return arrondi((a + b) / 2.0); };
    return gdi::RGB(moyenne(gdi::rouge(Color1), gdi::rouge(Color2)),
                    moyenne(gdi::vert(Color1), gdi::vert(Color2)),
                    moyenne(gdi::bleu(Color1), gdi::bleu(Color2)));
}

// Returns -1 when the colour cannot be translated; a caller that converts the result back to a
// colour loses that signal.
std::int32_t ThemeButton::TranslateColor(gdi::Couleur Color)
{
    bool ok = true;
    const gdi::Couleur c = gdi::traduireCouleur(Color, &ok);
    return ok ? std::int32_t(c) : -1;
}

// Moves each channel towards white: Amount 0 changes nothing and 255 gives white. With Amount 128,
// a channel of 100 becomes 128 + 100 * 127 / 255 = 177. The formula expects an Amount between 0
// and 255.
gdi::Couleur ThemeButton::LightenColor(gdi::Couleur Color, int Amount)
{
    const int k = 255 - Amount;
    auto canal = [&](int c) { return std::min(255, Amount + (c * k) / 255); };
    return gdi::RGB(canal(gdi::rouge(Color)), canal(gdi::vert(Color)), canal(gdi::bleu(Color)));
}

// Adds the same amount to each channel, and a negative one darkens. Clamping happens per channel,
// so 250 shifted by 10 stops at 255 while the others still move fully, which can change the hue.
gdi::Couleur ThemeButton::ShiftColor(gdi::Couleur Color, int Amount)
{
    auto canal = [&](int c) { return std::clamp(c + Amount, 0, 255); };
    return gdi::RGB(canal(gdi::rouge(Color)), canal(gdi::vert(Color)), canal(gdi::bleu(Color)));
}

// Steps + 1 rows from Color1 to Color2; a count of 0 draws the one row in
// Color1.
void ThemeButton::GradientV(const gdi::Dc& dc, gdi::Couleur Color1, gdi::Couleur Color2, int X1, int Y,
                            int X2, int Steps)
{
    if (Steps < 0)
        return;
    const float r = float(gdi::rouge(Color1)), g = float(gdi::vert(Color1)), b = float(gdi::bleu(Color1));
    // At least 1, so that a single row does not divide by zero.
    const float n = float(std::max(Steps, 1));
    const float dr = float(gdi::rouge(Color2) - gdi::rouge(Color1)) / n;
    const float dg = float(gdi::vert(Color2) - gdi::vert(Color1)) / n;
    const float db = float(gdi::bleu(Color2) - gdi::bleu(Color1)) / n;
    // Each row is computed from the starting colour, so rounding errors do not add up. A channel
    // going from 0 to 100 in 4 steps gives 0, 25, 50, 75, 100 on rows Y to Y + 4.
    for (int i = 0; i <= Steps; ++i) {
        const gdi::Couleur c =
            gdi::RGB(arrondi(double(r) + i * double(dr)), arrondi(double(g) + i * double(dg)),
                     arrondi(double(b) + i * double(db)));
        DrawLine(dc, X1, Y + i, X2, Y + i, c);
    }
}

// The same calculation as GradientV turned on its side. Columns X1 and X2 are both painted, but
// row Y2 is not, because DrawLine leaves out its end.
void ThemeButton::GradientH(const gdi::Dc& dc, gdi::Couleur Color1, gdi::Couleur Color2, int X1, int Y1,
                            int X2, int Y2)
{
    const int Steps = X2 - X1;
    if (Steps < 0)
        return;
    const float r = float(gdi::rouge(Color1)), g = float(gdi::vert(Color1)), b = float(gdi::bleu(Color1));
    const float n = float(std::max(Steps, 1));
    const float dr = float(gdi::rouge(Color2) - gdi::rouge(Color1)) / n;
    const float dg = float(gdi::vert(Color2) - gdi::vert(Color1)) / n;
    const float db = float(gdi::bleu(Color2) - gdi::bleu(Color1)) / n;
    for (int i = 0; i <= Steps; ++i) {
        const gdi::Couleur c =
            gdi::RGB(arrondi(double(r) + i * double(dr)), arrondi(double(g) + i * double(dg)),
                     arrondi(double(b) + i * double(db)));
        DrawLine(dc, X1 + i, Y1, X1 + i, Y2, c);
    }
}

// Two frames shifted by one pixel against each other, the second painted over the first, give the
// engraved look. Together they cover Width + 1 by Height + 1 pixels.
void ThemeButton::DrawBevelBox(const gdi::Dc& dc, int Left, int Top, int Width, int Height,
                               gdi::Couleur Light, gdi::Couleur Dark, gdi::Couleur Back)
{
    DrawBox(dc, Left, Top, Width - 1, Height - 1, Light);
    DrawBox(dc, Left + 1, Top + 1, Width - 1, Height - 1, Dark);
    // Neither frame touches the lower left and upper right corners, so they are set to the
    // surrounding colour.
    gdi::SetPixelV(dc, Left, Top + Height, Back);
    gdi::SetPixelV(dc, Left + Width, Top, Back);
    // At these two points the light and dark frames cross, and their average softens the crossing.
    const gdi::Couleur croise = BlendColors(Dark, Light);
    gdi::SetPixelV(dc, Left + 1, Top + Height - 1, croise);
    gdi::SetPixelV(dc, Left + Width - 1, Top + 1, croise);
}

// The picture is first laid on the mask colour (its transparent parts take
// it), then copied pixel by pixel over what the context shows.
void ThemeButton::PaintIconTransparent(const gdi::Dc& dc, int X, int Y, int Width, int Height,
                                       const QImage& Picture, gdi::Couleur TransparentColor,
                                       std::int64_t SolidColor, bool Greyed)
{
    // A size of zero draws nothing, while a negative one means the picture's own size.
    if (Width == 0 || Height == 0 || Picture.isNull() || !dc.valide())
        return;
    if (Width < 0)
        Width = Picture.width();
    if (Height < 0)
        Height = Picture.height();
    QImage image(Width, Height, QImage::Format_RGB32);
    // The ground is MaskColor_, while the test below compares with TransparentColor. Transparent
    // parts drop out when both are the same colour, as in the calls from dessinerIcone.
    image.fill(gdi::versQColor(MaskColor_));
    {
        QPainter p(&image);
        p.drawImage(QRect(0, 0, Width, Height), Picture);
    }
    // fond refers to the image inside cible, so cible has to live as long as the loop.
    gdi::Bitmap cible = dc.bitmap();
    QImage& fond = cible.image();
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            const int xd = X + x, yd = Y + y;
            // The icon may lie partly outside the surface; setPixel must not be given a position
            // beyond the image.
            if (xd < 0 || yd < 0 || xd >= fond.width() || yd >= fond.height())
                continue;
            const gdi::Couleur c = gdi::depuisPixel(image.pixel(x, y));
            if (UseMaskColor_ && c == TransparentColor)
                continue;
            gdi::Couleur sortie = c;
            // SolidColor has 64 bits so that -1 can mean "none" beside the full range of colours.
            // When given, it wins over Greyed and turns the icon into a silhouette.
            if (SolidColor >= 0) {
                sortie = gdi::Couleur(SolidColor);
            } else if (Greyed) {
                const int g = std::min(
                    255, arrondi(arrondi(0.3 * gdi::rouge(c)) + 0.59 * gdi::vert(c) + 0.11 * gdi::bleu(c)));
                sortie = gdi::RGB(g, g, g);
            }
            fond.setPixel(xd, yd, gdi::versPixel(sortie));
        }
    }
}

// Works in place and keeps each pixel's alpha; an image in another format is first replaced by an
// ARGB32 copy.
void ThemeButton::GrayscaleBitmap(QImage& image)
{
    // These greys are left as they are. The weights below add up to 1.03, so 0x808080 (128) would
    // otherwise come out as 132; the cap at 255 is needed for the same reason.
    static const gdi::Couleur gris[] = {0x000000, 0x101010, 0x202020, 0x303030, 0x404040, 0x505050,
                                        0x606060, 0x707070, 0x808080, 0xA0A0A0, 0xB0B0B0, 0xC0C0C0,
                                        0xD0D0D0, 0xE0E0E0, 0xF0F0F0, 0xFFFFFF};
    if (image.format() != QImage::Format_ARGB32)
        image = image.convertToFormat(QImage::Format_ARGB32);
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            const QRgb p = image.pixel(x, y);
            const gdi::Couleur c = gdi::depuisPixel(p) & 0xFFFFFFu;
            if (std::find(std::begin(gris), std::end(gris), c) != std::end(gris))
                continue;
            const int g =
                std::min(255, arrondi(0.33 * gdi::rouge(c) + 0.59 * gdi::vert(c) + 0.11 * gdi::bleu(c)));
            image.setPixel(x, y, qRgba(g, g, g, qAlpha(p)));
        }
    }
}

// The height comes before the width in the parameters. A value of zero or less takes the picture's
// own size, and false means that nothing was drawn.
bool ThemeButton::PaintIconGrayscale(const gdi::Dc& Dest_hDC, const QImage& hIcon, int Dest_X, int Dest_Y,
                                     int Dest_Height, int Dest_Width)
{
    if (!Dest_hDC.valide() || hIcon.isNull())
        return false;
    // QImage shares its data until it is written to, so greying this copy leaves the caller's icon
    // in colour.
    QImage grise = hIcon;
    GrayscaleBitmap(grise);
    const int l = Dest_Width > 0 ? Dest_Width : grise.width();
    const int h = Dest_Height > 0 ? Dest_Height : grise.height();
    gdi::Bitmap cible = Dest_hDC.bitmap();
    QPainter p(&cible.image());
    p.drawImage(QRect(Dest_X, Dest_Y, l, h), grise);
    return true;
}

// Cuts the corners by 1 pixel at the top and by 2 at the bottom.
gdi::Region ThemeButton::SmallBevelRegion(int W, int H)
{
    return gdi::CreatePolygonRgn(
        {{0, 1}, {1, 0}, {W - 1, 0}, {W, 1}, {W, H - 2}, {W - 2, H}, {2, H}, {0, H - 2}}, gdi::ALTERNATE);
}

gdi::Region ThemeButton::LargeBevelRegion(int W, int H)
{
    return gdi::CreatePolygonRgn(
        {{0, 2}, {2, 0}, {W - 3, 0}, {W, 3}, {W, H - 3}, {W - 3, H}, {4, H}, {0, H - 4}}, gdi::ALTERNATE);
}

// The region leaves out its right and bottom edges, hence the + 1. 18 is the full width and height
// of the corner ellipse, so the corner radius is 9.
gdi::Region ThemeButton::RoundRegion(int W, int H)
{
    return gdi::CreateRoundRectRgn(0, 0, W + 1, H + 1, 18, 18);
}

} // namespace controls
