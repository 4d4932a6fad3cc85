// The colour memory of the colour chooser: 111 memorised colours and the last
// exported one, each with the state of its three component controls, kept in
// a text file of 1120 lines (`conf\color.dat` for the shared memory).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Module1
{

inline constexpr int nbcasesmemoire = 114; // slots 0..113; 1..112 are stored
inline constexpr int nblignesmemoire = 1120;

struct MemoireCouleurs {
    // Indexed [slot][component]; components 1 red, 2 green, 3 blue.
    std::array<std::array<int32_t, 4>, nbcasesmemoire> barres{};
    std::array<std::array<int32_t, 4>, nbcasesmemoire> valeurs{};
    std::array<std::array<std::string, 4>, nbcasesmemoire> saisies{};
    std::array<int32_t, nbcasesmemoire> couleurs{}; // red in the low byte
};

// The memory of the shared chooser, made at its first use: its 456 texts
// are not built at the start of a program that never opens the chooser.
MemoireCouleurs& memoirecouleurs();

// The chooser's memory file: the folder `dossier` (spaces trimmed, a "\"
// added when missing) followed by "color.dat"; an empty or blank folder gives
// the shared file, dossierdonnees followed by "\conf\color.dat".
std::string cheminmemoirecouleurs(std::string_view dossier);

// Sets slots 1..112 of components 1..3 to `defaut` (bars, shown values and
// colours) with empty entry texts, then reads the file at `chemin` when it
// exists. Items are read value by value in the file's order: component 1..3,
// slot 1..112, three lines each (bar, shown value, entry text), then the 112
// slot colours. Numbers are the number an item begins with, halves rounded to
// even; an item past the end of a short file keeps its default. False when
// there was no file to read.
bool lirememoirecouleurs(MemoireCouleurs& memoire, const std::string& chemin, int32_t defaut);

// Writes the 1120 lines (CR LF): numbers in decimal, entry texts trimmed and
// without commas or double quotes (they would shift every later item).
bool ecrirememoirecouleurs(const MemoireCouleurs& memoire, const std::string& chemin);

} // namespace Module1
