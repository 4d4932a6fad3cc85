// TamponDib: one work buffer of the image editor, a 24-bit picture whose
// rows hold blue, green and red bytes padded to a multiple of 4 bytes. The
// size asked for last stays readable after a failed creation or a release.
// VueOctets lays a byte grid over a buffer's pixels with rows counted from
// the bottom of the picture, as the whole-picture transforms address them;
// it owns nothing and is valid while the buffer is neither re-created nor
// released.
#pragma once

#include <QImage>

#include <cstdint>
#include <string>

namespace Module1
{

// The largest picture the editor takes: each side 1 .. 16000 pixels and at
// most 64 megapixels.
inline constexpr int32_t cotemaximal = 16000;
inline constexpr int64_t pixelsmaximum = 64'000'000;

// Empty when the size can be a picture; otherwise the French message
// that says why not.
std::string refustaille(int64_t largeur, int64_t hauteur);

class VueOctets
{
public:
    VueOctets() = default;
    VueOctets(uint8_t* premier, int32_t octetsligne, int32_t hauteur)
        : premier_(premier), octetsligne_(octetsligne), hauteur_(hauteur)
    {
    }
    // Byte i of row j, rows counted from the bottom (j 0 is the last row).
    uint8_t& operator()(int32_t i, int32_t j) const
    {
        return premier_[std::ptrdiff_t(hauteur_ - 1 - j) * octetsligne_ + i];
    }
    bool valide() const { return premier_ != nullptr; }

private:
    uint8_t* premier_ = nullptr;
    int32_t octetsligne_ = 0, hauteur_ = 0;
};

class TamponDib
{
public:
    // Releases the buffer, records the size and makes a black picture of
    // it; false (no buffer) when the size is refused or memory runs out.
    bool creer(int32_t largeur, int32_t hauteur);
    // As creer, but a buffer that already has that size stays as it is.
    bool garderoucreer(int32_t largeur, int32_t hauteur)
    {
        return (existe() && largeur == largeur_ && hauteur == hauteur_) || creer(largeur, hauteur);
    }
    // Makes the buffer from a picture (its size and pixels).
    bool charger(const QImage& image);
    void liberer() { image_ = QImage(); }

    bool existe() const { return !image_.isNull(); }
    int32_t largeur() const { return largeur_; }
    int32_t hauteur() const { return hauteur_; }
    // (3 x width + 3) with the two low bits cleared.
    int32_t octetsligne() const { return (3 * largeur_ + 3) & ~3; }
    VueOctets octets();

    // The pixels (a null image when the buffer does not exist).
    const QImage& image() const { return image_; }
    QImage& image() { return image_; }

private:
    QImage image_;
    int32_t largeur_ = 0, hauteur_ = 0;
};

// A picture of the size and form of a buffer's picture, with its
// resolution, texts and colour space, for a maker that writes every pixel
// (the kept memory of a picture freed may hold old bytes: gdi::imageAEcrire);
// null when memory runs out.
QImage imagesemblable(const QImage& image);

// CRC-32 of a picture's red, green and blue bytes, rows from the top, as 8
// small hex digits ("" for a null picture).
std::string empreinte(const QImage& image);

} // namespace Module1
