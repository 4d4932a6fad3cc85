/*
 * Fills rectangles with an 8 by 8 two-colour pattern, turning raster operation codes into QPainter
 * modes. DrawLine and Rectangle put their colours into the painter's background and pen, and
 * remplir reads them back from there to build the pattern, so the colours must be set first.
 * Nothing is painted before Create or after Destroy.
 */
#include "skin/clsbrush.h"

#include "controls/toolboxbar.h"

#include <QPainter>

namespace skin
{

clsBrush::clsBrush()
{
    for (std::size_t i = 0; i < lignes_.size(); ++i)
        lignes_[i] = i % 2 == 0 ? 0x5555 : 0xAAAA;
}

void clsBrush::Create()
{
    Destroy();
    cree_ = true;
}

void clsBrush::Destroy()
{
    cree_ = false;
}

// Set bits take fond and clear bits encre. Row 0 holds 0x5555: x = 0 reads bit 15, which is clear,
// and gets encre; x = 1 reads bit 14 and gets fond. Row 1 holds 0xAAAA and is the reverse, which
// makes a checkerboard.
QImage clsBrush::motif(QRgb fond, QRgb encre) const
{
    QImage m(8, 8, QImage::Format_RGB32);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            // The left byte of each 16-bit row, most significant bit first.
            const bool un = (lignes_[std::size_t(y)] >> (15 - x)) & 1;
            m.setPixel(x, y, un ? fond : encre);
        }
    return m;
}

// An OLE colour as Qt's colour, or nothing for -1 or an untranslatable one.
static bool versQColor(std::int32_t ole, QColor& c)
{
    if (ole == -1)
        return false;
    std::int32_t palette = 0;
    const std::int32_t rgb = controls::ToolBoxBarCtl::traduitcouleur(std::uint32_t(ole), palette);
    if (rgb == -1)
        return false;
    // The low byte is red: 0xFF8000 gives red 0, green 128 and blue 255.
    c = QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
    return true;
}

// A colour of -1, or one that cannot be translated, leaves the painter's own in place.
static void poserCouleurs(QPainter& p, std::int32_t fond, std::int32_t encre)
{
    QColor c;
    if (versQColor(fond, c))
        p.setBackground(c);
    if (versQColor(encre, c)) {
        QPen pen = p.pen();
        pen.setColor(c);
        p.setPen(pen);
    }
}

void clsBrush::remplir(QPainter& p, int x, int y, int l, int h, std::uint32_t rop) const
{
    if (!cree_ || l <= 0 || h <= 0)
        return;
    const QRect r(x, y, l, h);
    p.save();
    switch (rop) {
    case BLACKNESS:
        p.fillRect(r, Qt::black);
        break;
    case WHITENESS:
        p.fillRect(r, Qt::white);
        break;
    case DSTINVERT:
        // This mode inverts what is already there and ignores the source, so the white only marks
        // the area.
        p.setCompositionMode(QPainter::RasterOp_NotDestination);
        p.fillRect(r, Qt::white);
        break;
    // Codes not listed above end here, PATCOPY included; all but PATINVERT overwrite the target.
    default: {
        QBrush b(motif(p.background().color().rgb(), p.pen().color().rgb()));
        if (rop == PATINVERT)
            p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        else
            p.setCompositionMode(QPainter::CompositionMode_Source);
        p.fillRect(r, b);
        break;
    }
    }
    p.restore();
}

void clsBrush::DrawLine(QPainter& p, int xPixels, int yPixels, int widthPixels, int heightPixels,
                        std::uint32_t eRop, std::int32_t oBackColor, std::int32_t oForeColor) const
{
    p.save();
    poserCouleurs(p, oBackColor, oForeColor);
    remplir(p, xPixels, yPixels, widthPixels, heightPixels, eRop);
    p.restore();
}

void clsBrush::Rectangle(QPainter& p, int x, int y, int largeur, int hauteur, int trait, std::uint32_t eRop,
                         bool bFill, std::int32_t oBackColor, std::int32_t oForeColor) const
{
    if (bFill) {
        poserCouleurs(p, oBackColor, oForeColor);
        remplir(p, x, y, largeur, hauteur, PATCOPY);
        return;
    }
    p.save();
    poserCouleurs(p, oBackColor, oForeColor);
    remplir(p, x, y, largeur, trait, eRop);
    remplir(p, x + largeur, y, trait, hauteur, eRop);
    remplir(p, x, y + hauteur, largeur, trait, eRop);
    remplir(p, x, y, trait, hauteur, eRop);
    p.restore();
}

void clsBrush::SetBrushOrigin(QPainter& p, int xPixels, int yPixels) const
{
    // The mask brings the origin into 0 to 7, also for negative values: 3 gives 5 and 8 gives 0.
    p.setBrushOrigin((-xPixels) & 7, (-yPixels) & 7);
}

} // namespace skin
