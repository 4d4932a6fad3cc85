// The palette of the desk look page: tarvo\color.dat, 430 lines, one value
// a line, no blanks, CR LF. For each colour component (red, green, blue)
// in turn and each slot 1..43, three lines: the editor's scroll value, its
// label's number and its entry text; then the 43 slot colours.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace Module1
{

inline constexpr int nbcasespalette = 44; // slots 0..43; 0 is never used
inline constexpr int nblignespalette = 430;

struct Palette {
    // Per slot and component 1..3 (component 0 is never used).
    std::array<std::array<int32_t, 4>, nbcasespalette> barres{}, etiquettes{};
    std::array<std::array<std::string, 4>, nbcasespalette> saisies{};
    std::array<int32_t, nbcasespalette> couleurs{};
};

// Every number &HFFFFFF, every entry text empty.
Palette paletteinitiale();

std::string cheminpalette(const std::string& dossierdonnees);

// Reads the file into `p` line by line: a line's first value only, so a
// comma never shifts the lines after it; numbers rounded halves to even,
// 0 when a line holds none; entry texts trimmed. Lines past the end of a
// short file leave their slots as `p` had them. False without the file.
bool lirepalette(const std::string& chemin, Palette& p);

// The 430 lines, as a safe replacement.
bool ecrirepalette(const std::string& chemin, const Palette& p);

// The page's palette at load: the initial values, then the file, copied
// first from the shipped default when missing; without either, a new file
// written from the initial values.
Palette chargerpalette(const std::string& dossierdonnees, const std::string& defaut);

} // namespace Module1
