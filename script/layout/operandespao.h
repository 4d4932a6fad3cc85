// Operand reading of the page-layout instructions: every read answers false
// when the decoding set `etatexec` (the handler then returns at once);
// numbers are truncated toward zero, then limited to their range.
#pragma once

#include <cstdint>
#include <string>

namespace Vexo2::opao
{

// Truncates and limits a decoded number (a value beyond the range, or no
// number at all, takes the nearer end; NaN the low end).
int32_t borne(double v, int32_t bas, int32_t haut);
// n numbers into tabargs, truncated.
bool nombres(int n);
// The truncated tabargs entry i limited to [bas, haut].
int32_t arg(int i, int32_t bas, int32_t haut);
// One number (lireoperande, number mode), truncated and limited.
bool nombre(int32_t& v, int32_t bas, int32_t haut);
// One text, as written or trimmed.
bool texte(std::string& t);
bool textecourt(std::string& t);
// A path: trimmed, then turned from a virtual path into a real one.
bool chemin(std::string& c);
// Results: false when writing set `etatexec`. A text result needs a string
// variable: a text literal there sets `etatexec` to 1.
bool rendre(double v);
bool rendretexte(const std::string& t);
// Page and element number as two truncated numbers, each 1..255, as a key.
bool cle(std::string& c);

} // namespace Vexo2::opao
