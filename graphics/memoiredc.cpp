/*
 * Builds and releases memory contexts with their bitmaps. The functions that build one first
 * replace the caller's handles, so old values cannot pass for new results, and fill `precedent`
 * only by selecting the new bitmap. liberedc undoes that selection from the same three values.
 */
#include "graphics/memoiredc.h"

#include "platform/gdi/blits.h"

namespace ModImage
{

bool creedcmemoire(bool monochrome, gdi::Dc& dc, gdi::Bitmap& bitmap, gdi::Bitmap& precedent, int largeur,
                   int hauteur)
{
    dc = gdi::Dc();
    bitmap = gdi::Bitmap();
    precedent = gdi::Bitmap();
    dc = gdi::Dc::CreateCompatibleDC();
    if (!dc)
        return false;
    bitmap = gdi::Bitmap::creer(largeur, hauteur, monochrome);
    if (!bitmap.valide())
        return false;
    precedent = gdi::SelectObject(dc, bitmap);
    return true;
}

} // namespace ModImage

namespace mGDI
{

bool chargebitmapdc(bool, std::string_view fichier, gdi::Dc& dc, gdi::Bitmap& bitmap, gdi::Bitmap& precedent)
{
    dc = gdi::Dc();
    bitmap = gdi::Bitmap::charger(fichier);
    precedent = gdi::Bitmap();
    if (!bitmap.valide())
        return false;
    dc = gdi::Dc::CreateCompatibleDC();
    if (!dc)
        return false;
    precedent = gdi::SelectObject(dc, bitmap);
    return true;
}

bool copieimagedc(bool drapeau, const gdi::Bitmap& image, gdi::Dc& dc, gdi::Bitmap& bitmap,
                  gdi::Bitmap& precedent)
{
    dc = gdi::Dc();
    bitmap = gdi::Bitmap();
    precedent = gdi::Bitmap();
    if (!image.valide())
        return false;
    gdi::Dc temporaire = gdi::Dc::CreateCompatibleDC();
    if (!temporaire)
        return false;
    // The picture must sit in a context to serve as the source of BitBlt; the bitmap it displaces
    // is kept for the way out.
    const gdi::Bitmap deplace = gdi::SelectObject(temporaire, image);
    bool fait = false;
    dc = gdi::Dc::CreateCompatibleDC();
    if (dc) {
        // Monochrome needs both the flag and a monochrome picture; a colour picture gets the
        // screen's format even with the flag.
        bitmap = gdi::Bitmap::creer(image.largeur(), image.hauteur(), drapeau && image.monochrome());
        if (bitmap.valide()) {
            precedent = gdi::SelectObject(dc, bitmap);
            gdi::BitBlt(dc, 0, 0, image.largeur(), image.hauteur(), temporaire, 0, 0, gdi::SRCCOPY);
            fait = true;
        }
    }
    // Reached on success and failure alike, so `image` does not stay selected in the temporary
    // context.
    gdi::SelectObject(temporaire, deplace);
    return fait;
}

void liberedc(gdi::Dc& dc, gdi::Bitmap& bitmap, const gdi::Bitmap& precedent)
{
    if (!dc)
        return;
    // A context whose bitmap could not be made had nothing selected into it, so only the context
    // is dropped.
    if (bitmap.valide()) {
        gdi::SelectObject(dc, precedent);
        bitmap = gdi::Bitmap();
    }
    dc = gdi::Dc();
}

} // namespace mGDI
