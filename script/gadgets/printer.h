// PRINTER's word wrap and its list of wrapped lines, which outlive runs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Vexo2
{

// The lines of `texte` for a width in the printer's unit, measured in its
// current font: paragraphs at every CR LF, lines broken at single spaces
// (the space at a break dropped); a word wider than the width stands on a
// line of its own, after an empty line when nothing was gathered before it.
std::vector<std::string> couperlignesimprimante(const std::string& texte, int32_t largeur);

// The list of U (first index 0) and its count.
extern std::vector<std::string> lignesimprimante;
extern int32_t nblignesimprimante;

} // namespace Vexo2

namespace Vexo
{
void execprinter(); // 138
// The handler and the end of a print into a file when a run ends.
void installerprinter();
} // namespace Vexo
