// How numbers meet text, one way everywhere: "." is the decimal point whatever
// the locale, at most 15 significant digits are written, and halves round to
// even when a double becomes an integer.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace numtext
{

// Reads a number the way Val does: blanks (spaces, tabs, line feeds) are
// skipped anywhere, "." is the only decimal point, "&H" and "&O" prefixes
// read hexadecimal and octal, an exponent "E"/"D" with optional sign is
// accepted, and reading stops at the first character that cannot continue
// the number. Nothing readable gives 0. `consumed`, when given, receives the
// count of bytes used.
double val(std::string_view text, std::size_t* consumed = nullptr);

// Writes a number as CStr does, without leading blank: at most 15 significant
// digits, "." as decimal point, no trailing zeros, "-" for negatives,
// exponent form ("1E+15", "1.5E-07") outside the plain range.
std::string text(double value);
// The same written into `out` (32 bytes at least), for a caller that keeps
// its own text; answers its length.
std::size_t text(double value, char* out);

// Str: as text(), with a leading blank for zero and positive numbers.
std::string str(double value);

// The same two for a single-precision value: at most 7 significant digits,
// the exponent form from 1E+07 up ("1234567", "1.234568E+07", "100.1").
std::string textSingle(float value);
std::string strSingle(float value);

// Rounds halves to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
double roundHalfEven(double value);

// The value of a hexadecimal digit, either case ("a" and "A" are 10); -1 for
// any other character.
int chiffreHexa(char c);

// Converts to a 16- or 32-bit integer with halves to even; false when the
// value does not fit (overflow), leaving `out` unchanged.
bool toInt16(double value, int16_t& out);
bool toInt32(double value, int32_t& out);

} // namespace numtext
