// One ePub page (XHTML, HTML or XML) saved as an RTF page, with bounds on
// what a page may cost: the rich-text reader's time grows with the square
// of the nesting depth, so mark-up nested deeper than `profondeurmax`
// loses its deeper tags (their text is kept) before it is read, and a page
// file larger than `taillemaxpage` is not read at all.
#pragma once

#include <QString>

#include <string_view>

namespace tools::livres::epub
{

inline constexpr int profondeurmax = 512;
inline constexpr long long taillemaxpage = 16 * 1024 * 1024;

enum class Rendu {
    Ecrite,     // the RTF page is written
    Illisible,  // the source could not be read, or the page not written
    TropGrande, // the source is larger than taillemaxpage: nothing written
};

// The page decoded by its declared character set (UTF-8 when none), read as
// HTML without running or fetching anything, and written to `cible`.
Rendu rendrepage(std::string_view source, std::string_view cible);

// The mark-up with every tag deeper than `profondeur` elements taken out,
// their text left in place; comments, declarations and shallower tags as
// they stand. Elements that HTML closes by themselves (a new <p> after a
// <p>, <li> after <li>, void elements such as <br>) do not count deeper.
QString aplatir(const QString& html, int profondeur);

} // namespace tools::livres::epub
