// The statement under the caret of a script editor and the help page of its
// sub-command in the keyword tree "<data>\keywords\<category>\<KEYWORD>\".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Module1
{

// The statement on the line that holds the caret `curseur` (0 = before the
// first character): where it starts and how long it is, the line's blanks,
// TABs, CR and LF left out at both ends.
struct Selection {
    std::size_t debut = 0, longueur = 0;
};
// With `tabdebut` a TAB before the caret also starts the line (what
// Apply replaces keeps the indentation in front of it).
Selection instructionsouscurseur(std::string_view texte, std::size_t curseur, bool tabdebut = false);

// A statement taken apart: its keyword (the text before the first "(",
// trimmed) and its sub-command letter (the character after it). `erreur`
// is 132 when the statement does not end in ")" or has no "(".
struct Instruction {
    int erreur = 0;
    std::string motcle;
    std::string lettre;
};
Instruction decouperinstruction(std::string_view instruction);

// The arguments of a statement: from the third character after its "(" (the
// letter and its ","), split at every ",", the last one up to the final ")".
std::vector<std::string> argumentsinstruction(std::string_view instruction);

// Whether Apply refuses the value of a field of kind `sorte` (A..H); for a
// choice, `nombrechoix` is the entry count of its list.
bool valeurrefusee(char sorte, std::string_view valeur, int nombrechoix);

// After a SCRIPT statement starting at `debut`: the lines "#", " " and "#"
// that open its block, unless the next line already starts with "#".
std::string ajouterblocscript(std::string texte, std::size_t debut);

// The page of a sub-command: the first of `categories` (then the keyword
// folder itself) that holds "<motcle>.rtf" is the keyword's place; its
// folder must hold "<lettre>.rtf". "" when it does not (text 129).
std::string pagelettre(const std::string& dossiermotscles, const std::vector<std::string>& categories,
                       const std::string& motcle, const std::string& lettre);

} // namespace Module1
