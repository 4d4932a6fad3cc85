// The finder's search, without windows: the depth-first walk of a folder
// tree that collects the files whose name holds a fragment and matches a
// pattern, and the small text routines the finder's commands share.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Module1
{

// What one search works on: its inputs, its stop flag and what it found.
struct Recherche {
    // "*." and the extension, or "*.*" for every file.
    std::string motifrecherche = "*.*";
    // Part of the name, compared without regard to case; empty: any name.
    std::string fragmentrecherche;
    // 0 while the walk may run; -1 stops it at its next check.
    int16_t arretrecherche = 0;
    // Full paths (Windows-style) in the order found.
    std::vector<std::string> tabfichiers;
    // Lets the event loop run between folders (none: never).
    std::function<void()> ceder;
};

// The pattern for a filter as the combo box gives it: "*." and the trimmed
// filter, or "*.*" for an empty filter or "*".
std::string motifdefiltre(std::string_view filtre);

// Walks the tree below `chemin` depth first: a folder's matching files in
// the sorted listing's order, then the tree below each of its sub-folders
// in turn. Hidden entries and linked folders are never entered, so that a
// link loop ends and every file is found once. A "\" is added to `chemin`
// when it has none. Stops as soon as the stop flag is -1, keeping what was
// found.
void chercherdossier(Recherche& r, std::string& chemin);

// The file-name part of a path: the text after the last "\" of the trimmed
// path; "" when there is none.
std::string extrairenom(std::string_view texte);

// The tail of `texte` from the last occurrence of the first character of
// the trimmed `caractere`, that character included; "" when it is absent.
std::string extrairefin(std::string_view texte, std::string_view caractere);

} // namespace Module1
