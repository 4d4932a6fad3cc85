// Picture files drawn into a device context: centred, scaled, rotated and
// faded, or repeated as a texture over a rectangle. Any format the platform
// reads (BMP, JPEG, PNG, GIF ...); files are named by Windows-style paths.
// A file that cannot be read, or a context without a picture, draws nothing.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/gdi/dc.h"

namespace ModImage
{

// The picture centred on (x, y), at `largeur` x `hauteur` (0: its own size),
// turned clockwise by `angle` degrees about its centre, its coloured pixels
// faded by `alpha` (1 opaque, 0 invisible) while black, white and greys keep
// their opacity.
void dessineimagerot(std::string_view fichier, const gdi::Dc& dc, int32_t x, int32_t y, int32_t largeur,
                     int32_t hauteur, float alpha, float angle);

// The rectangle filled with the picture repeated from the context's origin:
// mode 0 tiles, 1 flips every other copy across, 2 every other copy down,
// 3 both, 4 paints the picture once at the origin without tiling.
void remplittexture(std::string_view fichier, const gdi::Dc& dc, int32_t gauche, int32_t haut,
                    int32_t largeur, int32_t hauteur, const int32_t& mode);

} // namespace ModImage
