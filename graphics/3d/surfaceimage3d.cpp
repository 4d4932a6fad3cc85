// A drawing surface over a picture in memory, for the engine's own use.
#include "graphics/3d/rendu3d.h"
#include "platform/gdi/bitmap.h"
#include "platform/gdi/formes.h"
#include "platform/gdi/objets.h"

namespace Moteur3D
{

// Gives drawing code a picture in memory to draw on, through a device context over a bitmap. Most
// setters store their value in a member and call synchroniser, which rebuilds the pen and brush
// from all the members, so the order of the setters does not matter. The constructor also ends
// with it, so the default settings are in force before any setter runs.
SurfaceImage3D::SurfaceImage3D(int largeur, int hauteur, int32_t fond)
{
    dc_ = gdi::Dc::surBitmap(gdi::Bitmap::creer(largeur, hauteur));
    gdi::SetBkMode(dc_, gdi::TRANSPARENT);
    effacer(fond);
    synchroniser();
}

int SurfaceImage3D::largeurpixels()
{
    return dc_.largeur();
}

int SurfaceImage3D::hauteurpixels()
{
    return dc_.hauteur();
}

void SurfaceImage3D::fixermodetrait(int rop2)
{
    modetrait = rop2;
    synchroniser();
}

void SurfaceImage3D::fixerstyletrait(int style)
{
    styletrait = style;
    synchroniser();
}

void SurfaceImage3D::fixerstyleremplissage(int s)
{
    styleremplissage = s;
    synchroniser();
}

void SurfaceImage3D::fixerencre(int32_t couleur)
{
    encre = couleur;
    synchroniser();
}

void SurfaceImage3D::fixerremplissage(int32_t couleur)
{
    remplissage = couleur;
    // With another fill style the null brush stays selected; the stored colour is used once
    // fixerstyleremplissage(0) rebuilds the brush.
    if (styleremplissage == 0)
        gdi::SelectObject(dc_, gdi::CreateSolidBrush(static_cast<gdi::Couleur>(couleur)));
}

void SurfaceImage3D::effacer(int32_t fond)
{
    gdi::Bitmap b = dc_.bitmap();
    // Fills the image directly, so neither the brush nor the raster mode has a part in it.
    if (b.valide())
        b.image().fill(gdi::versQColor(static_cast<gdi::Couleur>(fond)));
}

int32_t SurfaceImage3D::pixel(int x, int y)
{
    const gdi::Couleur c = gdi::GetPixel(dc_, x, y);
    return c == gdi::CLR_INVALID ? -1 : static_cast<int32_t>(c);
}

void SurfaceImage3D::synchroniser()
{
    const auto ink = static_cast<gdi::Couleur>(encre);
    // Style 5 selects the null pen; any other value is passed on as the pen style. The width is 1.
    gdi::SelectObject(dc_, gdi::CreatePen(styletrait == 5 ? gdi::PS_NULL : styletrait, 1, ink));
    // Any fill style but 0 gives a null brush, so shapes are drawn as outlines.
    gdi::SelectObject(dc_, styleremplissage == 0
                               ? gdi::CreateSolidBrush(static_cast<gdi::Couleur>(remplissage))
                               : gdi::brosseNulle());
    gdi::SetROP2(dc_, modetrait);
    gdi::SetTextColor(dc_, ink);
}

} // namespace Moteur3D
