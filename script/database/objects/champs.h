// The kinds of object fields (their field types in the catalogue) and the
// extensions of their object files.
#pragma once

#include <cstdint>

namespace Vexo2::objets
{

inline constexpr int16_t genretexte = 5, genreriche = 6, genreimage = 7, genreson = 8, genrevideo = 9;
inline constexpr int16_t genretables = 10, genreliste = 11, genretablevar = 12;

inline constexpr const char* txt = ".txt";
inline constexpr const char* rtf = ".rtf";
inline constexpr const char* jpg = ".jpg";
inline constexpr const char* mic = ".mic";
inline constexpr const char* vat = ".vat";

} // namespace Vexo2::objets
