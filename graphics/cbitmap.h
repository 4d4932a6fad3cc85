// A memory bitmap of a fixed size in its own memory context: made empty at a
// size, from a picture file or from a picture, and copied whole to any
// device context. The SPRITE stage is one.
#pragma once

#include <QImage>
#include <string_view>

#include "platform/gdi/bitmap.h"
#include "platform/gdi/dc.h"

class cBitmap
{
public:
    cBitmap() = default;
    ~cBitmap();
    cBitmap(const cBitmap&) = delete;
    cBitmap& operator=(const cBitmap&) = delete;

    // Each frees the previous bitmap first; false when nothing could be made.
    bool CreateAtSize(int largeur, int hauteur); // pixels left as the system gives them
    bool CreateFromFile(std::string_view fichier);
    bool CreateFromPicture(const gdi::Bitmap& image);
    bool CreateFromPicture(const QImage& image);

    int Width() const { return largeur_; }
    int Height() const { return hauteur_; }
    gdi::Dc hDC() const { return dc_; }

    // Copies the whole bitmap to (x, y) of the target. The copy is always a
    // plain one, whatever raster operation is passed.
    void RenderBitmap(const gdi::Dc& cible, int x, int y, uint32_t operation) const;

private:
    void ReleaseBitmap();

    gdi::Dc dc_;
    gdi::Bitmap bitmap_;
    gdi::Bitmap precedent_;
    int largeur_ = 0;
    int hauteur_ = 0;
};
