// Small picture helpers shared by the drawing, saving and database
// instructions: colours with an alpha byte, the picture encoders by MIME
// type, an integer clamp, the long (stored) form of a path, and the
// conversions of picture files to BMP and to and from packed .cbm files (a
// BMP file packed by the file packer).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace GDIPlusAPI
{

// alpha << 24 | red << 16 | green << 8 | blue, from a colour &H00BBGGRR (its
// high byte ignored).
uint32_t convertitargb(int32_t couleur, uint8_t alpha);

// A picture encoder: its MIME type and the format name the platform writes.
struct Encodeur {
    std::string mime;
    std::string format;
};
// The encoder's position (from 1) in the list of installed encoders, found by
// MIME type without regard to case, and the encoder itself in `encodeur`;
// -1 and `encodeur` unchanged when there is none.
int32_t chercheencodeur(std::string_view mime, Encodeur& encodeur);

// The 16 bytes of a GUID written "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", in
// its memory layout (the first three groups little-endian); all 0 for text
// of another shape.
std::array<uint8_t, 16> lireclsid(std::string_view texte);

// Low when the value is below it, else high when above it, else the value.
int32_t bornerentier(int32_t valeur, int32_t bas, int32_t haut);

// The path with every component in the form stored on disk, in lower case,
// or "" when a folder or the last component is missing. Double quotes are
// removed from `chemin` itself too.
std::string allongechemin(std::string& chemin);

// The work file of sauvecbm: "image.bmp" in the temporary folder.
extern std::string fichiertravail;

// A picture file saved as BMP. Nothing is written when the source cannot be read.
void sauvebmp(std::string_view source, std::string_view cible);
// A .cbm file unpacked to `sortie`.
void decompressecbm(std::string_view entree, std::string_view sortie);
// A picture file saved as BMP to the work file, then packed to `cible`.
void sauvecbm(std::string_view source, std::string_view cible);

} // namespace GDIPlusAPI
