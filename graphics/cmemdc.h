// A memory picture whose size only grows: setting a larger width or height
// makes a new bitmap (the picture is lost); a smaller one changes nothing.
// The numbered memory pictures of PICTUREOBJECT are these.
#pragma once

#include <QImage>

#include "platform/gdi/bitmap.h"
#include "platform/gdi/dc.h"

class cMemDC
{
public:
    cMemDC() = default;
    ~cMemDC();
    cMemDC(const cMemDC&) = delete;
    cMemDC& operator=(const cMemDC&) = delete;

    // Grows to the picture's size and copies it to the top-left corner.
    void CreateFromPicture(const gdi::Bitmap& image);
    void CreateFromPicture(const QImage& image);

    gdi::Dc hDC() const { return dc_; }
    void setWidth(int largeur);
    int Width() const { return largeur_; }
    void setHeight(int hauteur);
    int Height() const { return hauteur_; }

private:
    void RebuildAtSize(int largeur, int hauteur);
    void ReleaseBitmap();

    gdi::Dc dc_;
    gdi::Bitmap precedent_;
    gdi::Bitmap bitmap_;
    int largeur_ = 0;
    int hauteur_ = 0;
};
