// Text cut into lines that fit a width in pixels, and one line widened to a
// width by spaces added between its words: the wrap and justification of
// WRITETEXT M and Q, reused by page layout. Widths are those of the target's
// font on its device context (0..24 surfaces, 25 the sheet, 26 the window).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Vexo2
{

// The width in pixels of a text (Windows-1252).
using Mesure = std::function<int(std::string_view)>;
// The measure of a drawing target's font; 0 for every text without a window.
Mesure mesurecible(int cible);

// The lines of the text: cut into paragraphs at CR LF; a paragraph no wider
// than the width is one line; a wider one is cut at each single space (two
// spaces give an empty word) and filled greedily, a word too wide alone
// standing on its own line. With `justifier`, every line but a paragraph's
// last is widened by justifierligne.
std::vector<std::string> couperlignes(const Mesure& mesure, const std::string& texte, int largeur,
                                      bool justifier);
std::vector<std::string> couperlignes(int cible, const std::string& texte, int largeur, bool justifier);

// The text trimmed, then widened by spaces added to the gaps between words,
// one gap after the other from the left (and again from the first), while
// the width plus one space still fits; the first space is always added. A
// text already as wide as the width, or without a space, comes back trimmed.
std::string justifierligne(const Mesure& mesure, const std::string& texte, int largeur);
std::string justifierligne(int cible, const std::string& texte, int largeur);

} // namespace Vexo2
