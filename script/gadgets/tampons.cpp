// Binding and release of the pixel buffers.
#include "script/gadgets/tampons.h"

#include "platform/gdi/transferts.h"
#include "script/interpreter/vexo.h"

namespace Vexo
{

namespace
{
// Copies a picture's pixels into a buffer that scripts work on, and drops the copy again. The
// field lie tells the two states apart: -1 while bound, 0 when free. installertampons registers
// the reset and the engine start so that both buffers begin a run free.
TamponPixels avecCopie()
{
    TamponPixels t;
    t.avecCopie = true;
    return t;
}
} // namespace

TamponPixels tamponpix = avecCopie();
TamponPixels tamponpix2;

namespace
{

void lier(TamponPixels& t, const gdi::Bitmap& bitmap)
{
    // A bound buffer keeps its first picture; it must be released before another can be bound.
    if (t.lie == -1)
        return;
    const int32_t l = bitmap.valide() ? bitmap.largeur() : 0, h = bitmap.valide() ? bitmap.hauteur() : 0;
    if (l <= 0 || h <= 0)
        return;
    t.lie = -1;
    t.bitmap = bitmap;
    t.largeur = l;
    t.hauteur = h;
    t.pixels.assign(std::size_t(l) * std::size_t(h) * 4, 0);
    gdi::GetDIBits(bitmap, 0, h, t.pixels.data());
    if (t.avecCopie)
        t.copie = t.pixels;
    // The layer points into pixels, so it is set after the last assign; resizing the vector while
    // bound would leave it dangling.
    t.couche = {t.pixels.data(), l, h};
}

void liberer(TamponPixels& t)
{
    t.pixels = {};
    t.copie = {};
    t.largeur = t.hauteur = 0;
    t.bitmap = {};
    t.lie = 0;
    // The layer is cleared with the pixels it pointed to.
    t.couche = {};
}

// The reset before a run counts both buffers free without releasing them;
// the clean-up of the run before has already released them.
void oublier()
{
    tamponpix.lie = 0;
    tamponpix2.lie = 0;
    tamponpix.couche = tamponpix2.couche = {};
}

void initialiser()
{
    if (tamponpix.lie == -1)
        liberer(tamponpix);
    if (tamponpix2.lie == -1)
        liberer(tamponpix2);
    tamponpix.largeur = tamponpix.hauteur = 0;
    tamponpix2.largeur = tamponpix2.hauteur = 0;
}

} // namespace

void lietampon(const gdi::Bitmap& bitmap)
{
    lier(tamponpix, bitmap);
}

void lietampon2(const gdi::Bitmap& bitmap)
{
    lier(tamponpix2, bitmap);
}

void liberetamponpix()
{
    liberer(tamponpix);
}

void liberetamponpix2()
{
    liberer(tamponpix2);
}

void installertampons()
{
    static bool fait = false;
    // A second call would register both functions twice.
    if (fait)
        return;
    fait = true;
    ajouterreinit(oublier);
    ajouterinitmoteur(initialiser);
}

} // namespace Vexo
