/*
 * Keeps one off-screen bitmap selected in its own memory context and copies it whole to a target.
 * Each way of making it first releases the old one, then has a helper fill the context, the bitmap
 * and the displaced bitmap together; these three belong together until liberedc takes them back.
 */
#include "graphics/cbitmap.h"

#include "graphics/memoiredc.h"
#include "platform/gdi/blits.h"

cBitmap::~cBitmap()
{
    ReleaseBitmap();
}

void cBitmap::ReleaseBitmap()
{
    mGDI::liberedc(dc_, bitmap_, precedent_);
}

bool cBitmap::CreateAtSize(int largeur, int hauteur)
{
    ReleaseBitmap();
    if (!ModImage::creedcmemoire(false, dc_, bitmap_, precedent_, largeur, hauteur))
        return false;
    largeur_ = largeur;
    hauteur_ = hauteur;
    return true;
}

bool cBitmap::CreateFromFile(std::string_view fichier)
{
    ReleaseBitmap();
    if (!mGDI::chargebitmapdc(false, fichier, dc_, bitmap_, precedent_))
        return false;
    // The source decides the size, so it is read from the new bitmap, and only after success.
    largeur_ = bitmap_.largeur();
    hauteur_ = bitmap_.hauteur();
    return true;
}

bool cBitmap::CreateFromPicture(const gdi::Bitmap& image)
{
    ReleaseBitmap();
    if (!mGDI::copieimagedc(false, image, dc_, bitmap_, precedent_))
        return false;
    largeur_ = bitmap_.largeur();
    hauteur_ = bitmap_.hauteur();
    return true;
}

bool cBitmap::CreateFromPicture(const QImage& image)
{
    return CreateFromPicture(gdi::Bitmap::depuisImage(image));
}

void cBitmap::RenderBitmap(const gdi::Dc& cible, int x, int y, uint32_t) const
{
    gdi::BitBlt(cible, x, y, largeur_, hauteur_, dc_, 0, 0, gdi::SRCCOPY);
}
