// The compiler's working state and the routines that compile the inside of
// one statement. Used by the driver (compilateur.cpp) only; they read the
// statement text through caractereinstr and write at `ptrinstr`.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "script/compiler/syntaxe.h"

namespace Vexo
{

extern std::string lignesource; // the current line, spaces trimmed at both ends
extern std::string instrcompil; // the statement being compiled
extern int32_t longinstr;       // its length
extern std::string motcompil;   // the word being built
extern int32_t colcompil;       // 0-based column of the next character to read
extern int16_t exprouverte;     // 1 while compiling a whole numeric assignment
extern int16_t modeargs;        // 1: expressions end with 0xF9; 0: with 0xF4
// The "," or ")" (or "(") that the last argument was closed by and that was
// passed over; 0 when the statement's end was reached.
extern char terminateur;

uint8_t caractereinstr(int32_t pos);
uint8_t caracteremot(int32_t pos);
uint8_t caractereligne(int32_t pos);

// Output at `ptrinstr`; a write past the compile buffer gives status 2.
void emettre(uint8_t octet);
void emettrecourt(int16_t valeur);
void emettrereel(double valeur);
void emettreoctets(std::string_view octets);
void ecrirecourtcompil(int32_t pos, int32_t valeur);

void sauteblancs();
// Instruction index: code - 31 for the keywords, 159 + n for the user
// instruction of script (n + 1) * 10.
void compileinstruction(int index);
void parcourtsignature(const EntreeSyntaxe* table, int lettre, std::string_view alphabet);
int compilelettre(std::string_view alphabet);
void compileexpression(int k);
void compilechaine(int mode);
void compilevariable(int x, int y, int z);
void compilegroupe(int x, int y, int z);

// Passes over the character that follows a sub-command letter: "," or ")"
// (or the end); anything else is a syntax error.
void passerapreslettre();

// Own-code instructions (SUBROUTINE, CALL, RETURN, IF, TABLE, DATA,
// DATACOLLECT, CHOICE, EXITIF, EXITLOOP, ENDIF, ENDSUB, ELSE). Answers false
// when `code` is not one of them.
bool compilepropre(Instr code);

// One numeric assignment: the whole of `instrcompil` from `colcompil`.
void compileaffectation();

// An array element written where a variable is expected, from `debut` (the
// start of its name) to its "]" and the "," or ")" after it ("(" too when
// `parenthese`: the destination of a string operation). `texte`: an element
// of a text array, else of a numeric one.
void compileelement(int32_t debut, bool texte, bool parenthese);

inline constexpr std::string_view alphabetcomplet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
inline constexpr int32_t longueurmaxlitteral = 254;

} // namespace Vexo
