// A picture in memory: the pixels that a device context draws into. Copies
// of a Bitmap share the same pixels (like a handle); `valide()` is false for
// "no bitmap". Colour bitmaps hold Format_RGB32 pixels; a monochrome bitmap
// holds only black and white, and a blit between it and a colour picture
// follows the system's rules (see blits.h).
#pragma once

#include <QImage>
#include <memory>
#include <string_view>

namespace gdi
{

class Bitmap
{
public:
    Bitmap() = default;

    // CreateCompatibleBitmap: a colour picture (or a monochrome one) of the
    // given size, cleared to black. Sizes below 1 give no bitmap.
    static Bitmap creer(int largeur, int hauteur, bool monochrome = false);
    // A copy of a Qt picture (converted to 32-bit colour).
    static Bitmap depuisImage(const QImage& image);
    // LoadImage from a file (BMP, JPEG, PNG, GIF, ICO) named by a Windows-style path.
    static Bitmap charger(std::string_view cheminWindows);

    bool valide() const { return d_ != nullptr; }
    int largeur() const;
    int hauteur() const;
    bool monochrome() const;

    // The pixels themselves; an empty image for no bitmap.
    QImage& image();
    const QImage& image() const;

    bool operator==(const Bitmap& autre) const { return d_ == autre.d_; }
    bool operator!=(const Bitmap& autre) const { return d_ != autre.d_; }

private:
    struct Donnees {
        QImage image;
        bool monochrome = false;
    };
    std::shared_ptr<Donnees> d_;
};

} // namespace gdi
