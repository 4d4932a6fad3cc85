// A picture in memory: the pixels that a device context draws into. Copies
// of a Bitmap share the same pixels (like a handle); `valide()` is false for
// "no bitmap". Colour bitmaps hold Format_RGB32 pixels; a monochrome bitmap
// holds only black and white, and a blit between it and a colour picture
// follows the system's rules (see blits.h).
//
// A new bitmap holds one pixel value everywhere and no pixel memory: the
// pixels are made the first time anything reads or writes them through
// `image()`. Until then `pixelUni()` gives that value, and `peindre`,
// `copie` and the size answer without making them, so that a surface which
// nobody draws into costs its size alone. A bitmap filled with a colour
// and a picture over its top left corner (`remplir`) likewise keeps only
// a shared reference to that picture until its pixels are used.
#pragma once

#include <QImage>
#include <memory>
#include <optional>
#include <string_view>

class QPainter;

namespace gdi
{

class Bitmap
{
public:
    Bitmap() = default;

    // CreateCompatibleBitmap: a colour picture (or a monochrome one) of the
    // given size, cleared to black. Sizes below 1 give no bitmap.
    static Bitmap creer(int largeur, int hauteur, bool monochrome = false);
    // A colour picture of the given size whose every pixel is `pixel`
    // (0xFFRRGGBB, as the pixels of Format_RGB32 hold it).
    static Bitmap uni(int largeur, int hauteur, QRgb pixel);
    // A copy of a Qt picture (converted to 32-bit colour). A 24-bit picture
    // is kept as it is, shared, until its pixels are used: painting it
    // converts only the part that shows.
    static Bitmap depuisImage(const QImage& image);
    // LoadImage from a file (BMP, JPEG, PNG, GIF, ICO) named by a Windows-style path.
    static Bitmap charger(std::string_view cheminWindows);

    bool valide() const { return d_ != nullptr; }
    int largeur() const;
    int hauteur() const;
    QSize taille() const;
    bool monochrome() const;

    // The pixels themselves, made on first use; an empty image for no bitmap.
    QImage& image();
    const QImage& image() const;

    // Whether the pixels are made (their memory taken).
    bool pixelsFaits() const { return d_ && !d_->image.isNull(); }
    // Whether the pixels are not made and `image`, a 24-bit picture over
    // the whole bitmap, stands there as it is, sharing its memory: the
    // bitmap shows exactly that picture.
    bool montre(const QImage& image) const;
    // The value of every pixel while the pixels are not made yet and no
    // picture stands over them.
    std::optional<QRgb> pixelUni() const;
    // Every pixel becomes `pixel`, then `dessus` (a 32-bit colour picture)
    // covers the top left corner; the pixel memory goes until next used.
    void remplir(QRgb pixel, const QImage& dessus = QImage());
    // The same picture at another size: what lies in both stays, the rest
    // takes `pixel`. Answers a new bitmap, without pixels when this one has
    // none and the result needs none.
    Bitmap redimensionne(QSize taille, QRgb pixel) const;
    // Every pixel becomes the source's (a bitmap of the same size): both
    // keep the same pixel memory until either is drawn into.
    void reprendre(const Bitmap& source);
    // Draws the picture with its top left corner at `origine`.
    void peindre(QPainter& p, QPoint origine = {}) const;
    // A picture of its own holding the same pixels (sharing their memory
    // until either is written, as copies of a QImage do).
    QImage copie() const;

    bool operator==(const Bitmap& autre) const { return d_ == autre.d_; }
    bool operator!=(const Bitmap& autre) const { return d_ != autre.d_; }

private:
    struct Donnees {
        QImage image; // null while the pixels are `uni` with `dessus` over them
        QSize taille;
        QRgb uni = 0xFF000000u;
        QImage dessus;
        bool monochrome = false;
    };
    static QImage& pixels(Donnees& d);
    std::shared_ptr<Donnees> d_;
};

} // namespace gdi
