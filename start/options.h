// The start options of a desk: conf\tarvo.dat (desk 1, every desk without its
// own file, and the start) and tarvo\<desk>\def.dat (desks 2 to 12).
#pragma once

#include <cstdint>
#include <string>

namespace Module1
{

// Flags are -1 (on) and 0 (off) in memory, 1 and 0 in the file.
struct OptionsDemarrage {
    int16_t verroumotdepasse = 0;
    int16_t demarrerbureau = 0;
    int16_t modeclient = 0;
    int16_t programmesintegres = 0;
    int16_t sitetelechargement = 0;
    int16_t logicielsmanager = 0;
    int16_t menudemarrer = 0;
    int16_t logicielsbarretaches = 0;
    int16_t siteshtml = 0;
    int16_t bureaudemarrage = 0;
    std::string motdepasse; // stored form of the desk password; "" none
};

extern OptionsDemarrage optionsdemarrage;

// Reads an options file of eleven lines into `options`: lines 1 to 9 are
// flags (1 on, anything else off), line 10 the start desk (the low 16 bits of
// a 32-bit whole number), line 11 the password line up to its first comma,
// trimmed, "?" meaning none. Blanks around numbers are ignored. A missing file
// changes nothing and answers false; the lines that a short file lacks keep
// their values.
bool lireoptions(const std::string& chemin, OptionsDemarrage& options);

} // namespace Module1
