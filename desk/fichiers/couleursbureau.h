// The colour set of a desk: tarvo\<n>\color.dat, six values one a line
// (back colour, second back colour, border colour, text colour, then the
// desk look page's preset and black-or-white choice). Colours are 32-bit
// values with red in the low byte. With the writer and the border rule of
// a look.
#pragma once

#include <cstdint>
#include <initializer_list>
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

// Six lines, each number with a blank before it (its minus sign in its
// place) and one after it, CR LF; a safe replacement.
bool ecrirecouleursbureau(const std::string& chemin, const CouleursBureau& c);

// The numbers of a settings file, one a line as above.
std::string lignesnombres(std::initializer_list<int32_t> nombres);

// A colour 80 per cent of the way from a to b, component by component
// (halves to even).
int32_t melangercouleurs(int32_t a, int32_t b);
// The border of a look: white text (option 0) or black text (1) mixed
// into the back colour.
int32_t bordurelook(int32_t fond, int optiontexte);

} // namespace Module1
