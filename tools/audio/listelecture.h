// Play-list files: a count line, then one "name|title|path" line per entry,
// CR LF line ends. The total playing time of a list is shown in whole
// seconds, at most 4680, as "mm:ss"; an entry is added only while the
// total stays within 4740 seconds.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Module1
{

inline constexpr int32_t totalmaxliste = 4680;
inline constexpr int32_t limiteajout = 4740;

struct EntreeLecture {
    std::string nom, titre, chemin;
};

// The entries of a file: exactly as many lines as its count says (fewer
// when the file ends first); a line without exactly three fields, or whose
// MP3 file is missing, is dropped. None when the file cannot be read.
std::vector<EntreeLecture> lireliste(const std::string& fichier);

// Writes the entries whose path is not empty (the count and the lines by
// the same rule), through a work file renamed over the list.
bool ecrireliste(const std::string& fichier, const std::vector<EntreeLecture>& entrees);

// The total of the entries' durations, at most 4680 seconds.
int32_t totalliste(const std::vector<EntreeLecture>& entrees);
// "mm:ss" of a number of seconds.
std::string minutessecondes(int32_t secondes);
// Whether a file of `duree` seconds may join a list whose bar shows `total`.
bool ajoutpermis(int32_t total, int64_t duree);

} // namespace Module1
