// Information texts of the data server (catalogues) and their reading.
//
// A catalogue is "BIN:12" CR LF, the category names one per line, then for
// each category i from 1 a line "#" + i in two digits, its entries one per
// line, and a final "#".
#pragma once

#include "start/globales.h" // textesinfos, the three downloaded texts

#include <cstdint>
#include <string>
#include <vector>

namespace Module1
{

// The pieces cut by decoupeinfos, from 0; callers empty it after use.
extern std::vector<std::string> listeinfos;

// Empties listeinfos, then splits text `genre` of textesinfos. Gives 0 when
// that text is empty or does not begin "BIN". CR LF become "|". Section 0
// keeps the text before the first "#" less its first seven characters (the
// head line and its line end); section n > 0 keeps what follows "#" + n in
// two digits and one more character, up to the next "#". Nothing is kept when
// a mark is missing. What is kept is split at "|" into listeinfos; the result
// is its upper bound (the number of "|"), 0 when nothing was kept.
int16_t decoupeinfos(int genre, int section);

} // namespace Module1
