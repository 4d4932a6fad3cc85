// Pixel work shared by the drawing functions (internal to the folder): the
// pen and blit raster operations, brushes at a pixel, and coverage masks
// that Qt rasterises for the shapes the folder does not draw itself.
#pragma once

#include "platform/gdi/dc_etat.h"

#include <QImage>
#include <QPainter>
#include <cstdint>
#include <functional>

namespace gdi::raster
{

// Raster operations on 24-bit pixel values. `rop2` takes the pen code 1..16,
// `rop3` the operation index of a blit code (bits 16..23).
std::uint32_t rop2(int code, std::uint32_t pen, std::uint32_t dst);
std::uint32_t rop3(unsigned index, std::uint32_t pat, std::uint32_t src, std::uint32_t dst);

// A colour as a pixel of the given bitmap: monochrome pictures take black or
// white by brightness.
std::uint32_t pixelPour(const Bitmap& b, Couleur c);

// Writes pens and brushes into the context's bitmap, clipped to it.
class Peintre
{
public:
    explicit Peintre(Dc::Etat* e);
    bool pret() const { return img_ != nullptr; }
    const QRect& limites() const { return limites_; }

    // One pixel in a pen colour (already a pixel value) through the ROP2.
    void plume(int x, int y, std::uint32_t couleurPixel)
    {
        if (!dedans(x, y))
            return;
        std::uint32_t* p = pixel(x, y);
        *p = 0xFF000000u | (e_->rop2 == R2_COPYPEN ? couleurPixel : rop2(e_->rop2, couleurPixel, *p));
    }
    // The brush at (x, y) through the ROP2 (or plainly with `copie`).
    void brosse(int x, int y, bool copie = false);
    // Columns x0 .. x1 - 1 of row y with the brush.
    void ligneBrosse(int y, int x0, int x1, bool copie = false);
    bool brosseVide() const { return e_->brush.style == BS_NULL; }
    // Columns x0 .. x1 - 1 of row y in a colour (a pixel value) through the ROP2.
    void ligneCouleur(int y, int x0, int x1, std::uint32_t couleurPixel);
    // The colour of a solid brush as a pixel (false for other brushes).
    bool brosseUnie(std::uint32_t& couleurPixel) const;
    // Pens and brushes copied plainly (R2_COPYPEN).
    bool copieSimple() const { return e_->rop2 == R2_COPYPEN; }
    bool fondOpaque() const { return e_->modeFond == OPAQUE; }
    // The colour of the pen as a pixel, gaps of styled pens as a pixel.
    std::uint32_t pixelPlume() const;
    std::uint32_t pixelFond() const;

    // Inside the bitmap (false without one).
    bool dedans(int x, int y) const { return unsigned(x) < largeur_ && unsigned(y) < hauteur_; }
    std::uint32_t* pixel(int x, int y) const { return ligne0_ + std::ptrdiff_t(y) * pas_ + x; }
    std::ptrdiff_t pas() const { return pas_; } // pixels from one row to the next
    unsigned largeur() const { return largeur_; }
    unsigned hauteur() const { return hauteur_; }

private:
    Dc::Etat* e_;
    QImage* img_ = nullptr;
    QRect limites_;
    // The pixels, detached once for the painter's life (no per-pixel check).
    std::uint32_t* ligne0_ = nullptr;
    std::ptrdiff_t pas_ = 0;
    unsigned largeur_ = 0, hauteur_ = 0;
};

// A coverage mask over part of the bitmap: paint on it in white with the
// painter that `commencer` gives, then hand it to `appliquerPlume` or
// `appliquerBrosse`.
class Masque
{
public:
    explicit Masque(QRect zone); // in bitmap coordinates, already clipped
    bool vide() const { return img_.isNull(); }
    QImage& image() { return img_; }
    QPoint origine() const { return zone_.topLeft(); }
    // A painter translated so that bitmap coordinates can be used, aliased.
    void commencer(QPainter& p);
    bool couvre(int x, int y) const; // in bitmap coordinates

private:
    QRect zone_;
    QImage img_;
};

// The covered pixels of a mask as runs of a row: `trace(y, x0, x1)` for
// columns x0 .. x1 - 1, in bitmap coordinates, row by row from the top.
void traces(const Masque& masque, const std::function<void(int, int, int)>& trace);

void appliquerPlume(Peintre& peintre, const Masque& masque);
void appliquerBrosse(Peintre& peintre, const Masque& masque);

// Bresenham from (x0, y0) to (x1, y1), the last point left out, with the
// pen's style (dashes) and width one.
void ligneFine(Peintre& peintre, int style, int x0, int y0, int x1, int y1);

} // namespace gdi::raster
