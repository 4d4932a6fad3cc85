// Operands and results of the database instructions, over the interpreter's
// handler protocol: each reader answers false when the status stops the
// statement (nothing more may be read or written then).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "script/database/catalogue/catalogue.h"

namespace Vexo2::operandes
{

// A text, trimmed and in lower case (a name or a key).
bool nom(std::string& s);
// Windows-1252 lower case, in place (as cp1252::lower).
void enminuscules(std::string& s);
// A text, trimmed only.
bool texte(std::string& s);
// The same two from a text in hand (an operand read in place).
void nom(std::string_view t, std::string& s);
void texte(std::string_view t, std::string& s);
// A number truncated towards zero and limited to bas .. haut.
bool entier(int32_t& v, int32_t bas, int32_t haut);
// A number as it is.
bool reel(double& v);
// n numbers into tabargs, truncated when asked.
bool reels(int16_t n, bool tronquer);
// tabargs[i] truncated, as a 32-bit integer limited to bas .. haut.
int32_t argument(int i, int32_t bas, int32_t haut);
// A numeric result; false when the status stops the statement.
bool resultat(double v);
// A text result: its destination must be a string variable (a literal sets
// status 1); false when the status stops the statement.
bool resultattexte(const std::string& t);

// A root is chosen and the catalogue holds a database.
inline bool racineprete()
{
    return !racinebases.empty() && nbbases > 0;
}

} // namespace Vexo2::operandes
