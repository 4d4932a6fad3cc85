/*
 * Keeps an off-screen bitmap that is replaced by a larger one on demand. Both setters go through
 * RebuildAtSize, which releases the old context and bitmap before making new ones, so a context
 * obtained earlier from hDC must be fetched again after growth.
 */
#include "graphics/cmemdc.h"

#include "platform/gdi/blits.h"

cMemDC::~cMemDC()
{
    ReleaseBitmap();
}

void cMemDC::setWidth(int largeur)
{
    if (largeur > largeur_)
        RebuildAtSize(largeur, hauteur_);
}

void cMemDC::setHeight(int hauteur)
{
    if (hauteur > hauteur_)
        RebuildAtSize(largeur_, hauteur);
}

// A picture with one size still 0 (a width set, the height not yet) keeps
// its sizes without a bitmap; the bitmap comes with the second size.
void cMemDC::RebuildAtSize(int largeur, int hauteur)
{
    // This zeroes the size members; the wanted sizes survive because they were passed by value.
    ReleaseBitmap();
    if (largeur <= 0 || hauteur <= 0) {
        largeur_ = std::max(largeur, 0);
        hauteur_ = std::max(hauteur, 0);
        return;
    }
    dc_ = gdi::Dc::CreateCompatibleDC();
    bitmap_ = gdi::Bitmap::creer(largeur, hauteur);
    if (!dc_ || !bitmap_.valide()) {
        // Leaves both sizes at 0, so a later setter call can try again.
        ReleaseBitmap();
        return;
    }
    precedent_ = gdi::SelectObject(dc_, bitmap_);
    largeur_ = largeur;
    hauteur_ = hauteur;
}

void cMemDC::ReleaseBitmap()
{
    if (precedent_.valide() && dc_) {
        // The bitmap must leave the context before its handle is dropped.
        gdi::SelectObject(dc_, precedent_);
    }
    precedent_ = gdi::Bitmap();
    bitmap_ = gdi::Bitmap();
    largeur_ = 0;
    hauteur_ = 0;
    dc_ = gdi::Dc();
}

void cMemDC::CreateFromPicture(const gdi::Bitmap& image)
{
    if (!image.valide())
        return;
    setWidth(image.largeur());
    setHeight(image.hauteur());
    gdi::Dc temporaire = gdi::Dc::CreateCompatibleDC();
    const gdi::Bitmap deplace = gdi::SelectObject(temporaire, image);
    gdi::BitBlt(dc_, 0, 0, image.largeur(), image.hauteur(), temporaire, 0, 0, gdi::SRCCOPY);
    // Frees the source from the temporary context, as a bitmap can be selected in only one context
    // at a time.
    gdi::SelectObject(temporaire, deplace);
}

void cMemDC::CreateFromPicture(const QImage& image)
{
    CreateFromPicture(gdi::Bitmap::depuisImage(image));
}
