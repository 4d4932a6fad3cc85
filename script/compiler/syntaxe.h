// Syntax tables: for every instruction that compiles from a table, the
// sub-command letters it accepts and the arguments of each letter.
//
// A table (`tabsyntaxe`) is a run of entries {letter code, signature} closed
// by the code 0; the code 1 matches any letter. The first entry whose code is
// the letter (or 1) wins.
//
// A signature (`signaturearguments`) is read one hexadecimal digit at a time:
//   0 (also 6 .. F and the end)  end of the arguments
//   1 x y z   x numbers, then y texts, then z numeric variables
//   2 k       k numbers in a row (numeric expressions)
//   3 k       with k = 1: one text (a string variable when it holds "$")
//   4 x y z   one variable of kind z (0 numeric); y != 0: it must exist
//             (else status 4); x != 0: the blanks that follow are passed over
//   5         numbers, at least one, until the one closed by ")"
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "start/motscles.h"

namespace Vexo
{

struct EntreeSyntaxe {
    int16_t lettre;        // 'A' .. 'Z', 1 = any letter, 0 = end of the table
    const char* signature; // nullptr on the end entry
};

// A syntax table: its entries and the letters the compiler accepts (a
// letter without an entry compiles alone).
struct TableSyntaxe {
    const EntreeSyntaxe* entrees; // closed by {0, nullptr}
    const char* alphabet;
};

// The tables, by the names the instruction list gives them (start/motscles.h).
// `fonction` and `propre` are empty: those codes have no table.
namespace syntaxes
{
#define TARVO_INSTR_SYNTAXE(code, mot, syntaxe) extern const TableSyntaxe syntaxe;
TARVO_INSTRUCTIONS(TARVO_INSTR_SYNTAXE)
#undef TARVO_INSTR_SYNTAXE
} // namespace syntaxes

using Module1::Instr;

// The table of instruction `code`, or nullptr when it has none (the
// instructions compiled by code of their own, the functions, user codes).
const TableSyntaxe* tabsyntaxe(Instr code);

// The entry that a letter selects in a table, or nullptr.
const EntreeSyntaxe* entreesyntaxe(const EntreeSyntaxe* table, int lettre);

// The string operations' table, handed to the signature walker for every
// operation letter but I, J and X.
extern const EntreeSyntaxe tabopchaines[];

// Formula operators (entries 1 .. 10) and functions (1 .. 16); entry 0 empty.
extern const std::array<std::string, 11> listeoperateurs;
extern const std::array<std::string, 17> listefonctions;

// Weekday names (0 = Sunday) and month names (0 = January), copied from the
// text table by initsyntaxe().
extern std::array<std::string, 7> nomsjours;
extern std::array<std::string, 12> nomsmois;

// Start-up: creates the engine areas and the empty program store (once) and
// copies the calendar names. The tables themselves are constant data.
void initsyntaxe();

} // namespace Vexo
