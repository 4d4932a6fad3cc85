// A picture kept for the life of a skin as the source of its blits. The
// store's size only grows: asking for a smaller or equal size keeps what is
// there; growing discards the picture (the new area is black until drawn).
#pragma once

#include <QImage>

namespace skin
{

class clsStoreDc
{
public:
    // When set, loading a picture also keeps a 32-bit copy with an alpha
    // channel (opaque unless the picture has its own alpha).
    bool UseAlpha() const { return useAlpha_; }
    void UseAlpha(bool v) { useAlpha_ = v; }
    // The stored picture (null while the store is empty); blits read it and
    // drawing code may paint into it.
    QImage& hDC() { return image_; }
    const QImage& hDC() const { return image_; }
    // The 32-bit copy with alpha (null unless made) and its pixels.
    const QImage& Handle32() const { return copie32_; }
    uchar* Bits() { return copie32_.isNull() ? nullptr : copie32_.bits(); }
    int Height() const { return hauteur_; }
    void Height(int h);
    int Width() const { return largeur_; }
    void Width(int w);
    // Kept for callers; a store of a Qt picture has no monochrome form.
    bool Mono() const { return mono_; }
    void Mono(bool v) { mono_ = v; }

    // Copies the picture into the store's top-left corner, growing the
    // store to it first. A null picture is ignored.
    void CreateFromPicture(const QImage& OPicture);
    // The store drops what it holds and takes the picture as its own.
    void InjectBitmap(const QImage& bitmap);
    // Hands the picture to the caller and forgets it; the size stays.
    QImage ExtractBitmap();

private:
    void Recreate(int largeur, int hauteur);
    void FreeAll();
    static QImage Make32BitCopy(const QImage& source);

    bool useAlpha_ = false, mono_ = false;
    QImage image_, copie32_;
    int largeur_ = 0, hauteur_ = 0;
};

} // namespace skin
