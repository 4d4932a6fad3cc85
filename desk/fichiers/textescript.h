// Reading a script's text as the editor shows it: its bookmarks ("!?"
// comments) and its DATA statements.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Module1
{

// A bookmark: every "!?" of the text that has a CR somewhere after it,
// wherever it stands in its line. Its position is the 0-based index of the
// "!"; its title the text between "!?" and that CR, TABs removed.
struct Signet {
    std::size_t position = 0;
    std::string titre;
};
std::vector<Signet> signets(std::string_view texte);
// The titles as the bookmark lists show them: trimmed, first letter upper case.
std::vector<std::string> titressignets(std::string_view texte);

// Where the occurrences of `motcle` followed by "(" stand (0-based), each
// search going on one character after the previous occurrence.
std::vector<std::size_t> occurrences(std::string_view texte, std::string_view motcle);

} // namespace Module1
