// The named variables: `tabvariables` (two banks of 256 `DescVariable`
// records of 30 bytes; bank 2 starts 7,680 bytes in), their names and the
// text slots `vartextes`.
//
// `DescVariable` (record j = 1 .. 256 at (j - 1) * 30 from its bank):
//   +0  byte  name number: the record's own number (0 = free); +0/+1 read as int16
//   +10 byte  kind: 0 number, 5 numeric array, 8 text array, 9 text variable
//   +11 byte  0xF1 for a number; the text slot for a text variable; the
//             text-array flag (1 text, 0 numeric) for an array
//   +12 18 bytes value area: the double of a number; an array's header
//
// `vartextes` slots: 0 receives texts aimed at no text variable; 1 .. 254
// the named text variables; 255 .. 894 the text locals (script s has V0$ ..
// V9$ at s + 245 .. s + 254); 895 .. 1023 the text-array elements.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Hidden symbols: the code of the program that links them reaches them
// directly, not through the global offset table.
#pragma GCC visibility push(hidden)
namespace Vexo
{

namespace DescVariable
{
inline constexpr int32_t taille = 30;
inline constexpr int32_t numero = 0;
inline constexpr int32_t genre = 10;
inline constexpr int32_t marque = 11;
inline constexpr int32_t valeur = 12;
} // namespace DescVariable

inline constexpr int32_t debutbanque2 = 7680;
inline constexpr int nbmaxvariables = 254; // records the compiler may create
inline constexpr int nbvartextes = 1665;
inline constexpr int premiertextelocal = 255;
inline constexpr int premiertextetableau = 895;

enum GenreVariable : uint8_t {
    genrenombre = 0,
    genretableaunombres = 5,
    genretableautextes = 8,
    genretexte = 9,
};

extern std::array<std::string, 256> nomsvariables; // lower-case names by name number
// Changes whenever a name of `nomsvariables` is given or taken (creervariable,
// videvariables, renommervariable): what is found from the names alone may
// be kept while it stays the same.
extern uint32_t generationnoms;
extern std::vector<std::string> vartextes; // 1,665 slots

// Position of record n (1 .. 256) of bank 1.
int32_t adressevariable(int n);

// Name number of the variable called `nom` (any case), or 0.
int cherchervariable(std::string_view nom);

// Creates the variable `nom` of kind `genre` in the first free record and
// answers its number; a text variable gets the text slot above the highest
// one in use. Status 2 and 0 when the table or the text slots are full.
int creervariable(std::string_view nom, uint8_t genre);

// Gives the variable of name number n (1 .. 255) the name `nom` as it is.
void renommervariable(int n, std::string nom);

// Empties the variables: records zeroed, names and text slots emptied.
void videvariables();

} // namespace Vexo
#pragma GCC visibility pop
