// The order of names as people read them.
#pragma once

#include <string>
#include <string_view>

namespace cp1252
{

// The order in which names are shown to people: compared in upper case,
// byte by byte, except that a run of digits counts by its value ("Projet2"
// before "Projet10"); of two runs of one value the one with fewer leading
// zeros comes first. Negative, zero or positive as `a` comes before, with,
// or after `b`. With `minuscules` the letters are compared in lower case
// (as sorted list boxes compare, "[" before the letters), else in upper
// case (as folder listings do, "_" after the letters).
int compareNatural(std::string_view a, std::string_view b, bool minuscules = false);

// A name's place in that order, made once so that a sort of many names
// compares bytes: the key of `s` is added at the end of `cle`, and two
// keys compare byte by byte (as std::string_view compares them) as
// compareNatural compares their names.
void ajouterCleNaturelle(std::string& cle, std::string_view s, bool minuscules = false);

} // namespace cp1252
