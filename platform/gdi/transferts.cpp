/*
 * Copies whole rows between a colour bitmap and a packed pixel array. Both directions clip their
 * row range with the same helper, so they cover the same rows for the same arguments; a null array
 * copies nothing.
 */
#include "platform/gdi/transferts.h"

#include <algorithm>
#include <cstring>

namespace gdi
{

namespace
{
// The rows of the bitmap that a transfer covers; 0 when there are none.
int lignesCouvertes(const Bitmap& bitmap, int debut, int lignes)
{
    if (!bitmap.valide() || bitmap.monochrome() || debut < 0 || lignes <= 0)
        return 0;
    // With 10 rows, asking for 5 from row 8 gives 2; starting at row 12 gives a negative count,
    // raised to 0.
    return std::max(0, std::min(lignes, bitmap.hauteur() - debut));
}
} // namespace

int GetDIBits(const Bitmap& bitmap, int debut, int lignes, std::uint8_t* pixels)
{
    const int n = pixels ? lignesCouvertes(bitmap, debut, lignes) : 0;
    const QImage& image = bitmap.image();
    const std::size_t ligne = std::size_t(bitmap.largeur()) * 4;
    // Array row 0 is bitmap row `debut`, not the picture's first row.
    for (int y = 0; y < n; ++y)
        std::memcpy(pixels + std::size_t(y) * ligne, image.constScanLine(debut + y), ligne);
    return n;
}

int SetDIBits(Bitmap& bitmap, int debut, int lignes, const std::uint8_t* pixels)
{
    const int n = pixels ? lignesCouvertes(bitmap, debut, lignes) : 0;
    QImage& image = bitmap.image();
    const std::size_t largeur = std::size_t(bitmap.largeur());
    for (int y = 0; y < n; ++y) {
        auto* cible = reinterpret_cast<std::uint32_t*>(image.scanLine(debut + y));
        std::memcpy(cible, pixels + std::size_t(y) * largeur * 4, largeur * 4);
        // Callers may leave anything in the fourth byte; it is forced to 0xFF.
        for (std::size_t x = 0; x < largeur; ++x)
            cible[x] |= 0xFF000000u;
    }
    return n;
}

} // namespace gdi
