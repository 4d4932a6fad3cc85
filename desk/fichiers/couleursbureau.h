// The colour set of a desk: tarvo\<n>\color.dat, six values one a line
// (back colour, second back colour, border colour, text colour, then the
// desk look page's preset and black-or-white choice). Colours are 32-bit
// values with red in the low byte.
#pragma once

#include <cstdint>
#include <string>

namespace Module1
{

struct CouleursBureau {
    int32_t fond = 0xECA900;
    int32_t second = 0xDC9900;
    int32_t bordure = 0xFFD0D0;
    int32_t texte = 0xFFFFFF;
    int16_t preset = -1;
    int16_t noirblanc = 0;
};

// The file of desk `bureau` under the data folder.
std::string cheminCouleursBureau(const std::string& dossierdonnees, int bureau);

// Without the file: the built-in colours. With it: the values in line
// order; a value that cannot be read (a short file) is 0, so a missing
// colour line gives black.
CouleursBureau lirecouleursbureau(const std::string& chemin);

} // namespace Module1
