// The design section of a program file: the designed window's kind, its
// settings, its menu bar, the record of every element on the sheet and
// the surface, and the current element of every type and container.
// Windows-1252 text, CR LF line ends; a record is preceded by its length
// in characters, so that the length, not the line end, bounds it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace designer
{

class Concepteur;

// A number line: " 12 \r\n", "-3 \r\n".
std::string lignenombre(long long n);

// The section of the design as it stands.
std::string stockeitf(Concepteur& d);

// Reads a section from `texte` at `position` (moved past what was read)
// into the design, which the caller has reset. At the first malformed line
// (the text ends inside the section, a count or a length that is not a
// whole number, a negative length, more than 32767 slots, a length that
// runs past the end) the design is reset, window kind included, and the
// answer is false.
bool chargeitf(Concepteur& d, std::string_view texte, std::size_t& position);

// The same as the program file keeps them: lines without their CR LF.
// Reading resets the design first (plain style 0).
std::vector<std::string> lignesitf(Concepteur& d);
bool chargerlignes(Concepteur& d, const std::vector<std::string>& lignes);

// The design back to its starting values: settings, elements, current
// elements and menu bar; with `genre` 0 the window kind too (3).
void razfenetre(Concepteur& d, int genre);

} // namespace designer
