// The plain text of a keyword's help page, read for the keyword help panel:
// its sub-command index lines ("KEYWORD" TAB "LETTER" or with two TABs, a
// separator, the one-line description), the section of each sub-command
// ("KEYWORD : LETTER") with its numbered parameter lines (TAB n TAB name
// TABs kind), the choices of a choice parameter and the note of a
// sub-command ("NOTE : LETTER").
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Module1
{

// The sub-command letters A..Z that the page lists for `entree`, in
// alphabetical order.
std::vector<std::string> lettrespage(std::string_view page, std::string_view entree);

struct ParametrePage {
    std::string nom;  // "#" left out
    char sorte = ' '; // A..H (' ' for a row with an empty name)
    // Kind G: the items of the choice list and its Tag ("0" named choices,
    // "1" a numeric range, "" none read).
    std::vector<std::string> choix;
    std::string tagchoix;
};

struct SousCommande {
    bool trouvee = false;                  // the page holds the section (else text 130)
    std::vector<ParametrePage> parametres; // at most 16, 1.. without a gap
    std::string resume;                    // what the summary box shows
};

SousCommande lirepage(std::string_view page, std::string_view entree, std::string_view lettre);

// The keyword's general description: the text before its first section
// header, the index lines' "ENTRY" TAB left out and TABs made blanks.
std::string resumegeneral(std::string_view page, std::string_view entree);

// The caption prefix of a row of kind `sorte`.
std::string prefixesorte(char sorte);

} // namespace Module1
