// The compiler's working state and the routines that compile the inside of
// one statement. Used by the driver (compilateur.cpp) only; they read the
// statement text of their context through caractereinstr and write at
// `ptrinstr`.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "script/compiler/memoire.h"
#include "script/compiler/syntaxe.h"

namespace Vexo
{

// What the compiler reads of the line and the statement it compiles, and
// where it stands in them: made by the driver for each compile and handed
// to every routine that reads the statement.
struct ContexteCompil {
    std::string_view lignesource; // the current line, spaces trimmed at both ends (in the source)
    std::string instrcompil;      // the statement being compiled
    int32_t longinstr = 0;        // its length
    std::string motcompil;        // the word being built
    int32_t colcompil = 0;        // 0-based column of the next character to read
    int16_t exprouverte = 0;      // 1 while compiling a whole numeric assignment
    int16_t modeargs = 0;         // 1: expressions end with 0xF9; 0: with 0xF4
    // The "," or ")" (or "(") that the last argument was closed by and that
    // was passed over; 0 when the statement's end was reached.
    char terminateur = 0;
};

// The character at `pos` of a text (of its first `longueur`); 0 outside.
inline uint8_t caractere(const std::string& texte, int32_t pos, int32_t longueur)
{
    if (pos < 0 || pos >= longueur || pos >= static_cast<int32_t>(texte.size()))
        return 0;
    return static_cast<uint8_t>(texte[static_cast<size_t>(pos)]);
}
inline uint8_t caractereinstr(const ContexteCompil& c, int32_t pos)
{
    return caractere(c.instrcompil, pos, c.longinstr);
}

// Output at `ptrinstr`; a write past the compile buffer gives status 2
// (the buffer ends a little early so that no write can pass it).
inline void emettre(uint8_t octet)
{
    if (ptrinstr + 1 <= tamponcompil + taillecode - 1)
        memoire[static_cast<size_t>(ptrinstr++)] = octet;
    else if (etatexec == 0)
        etatexec = 2;
}
void emettrecourt(int16_t valeur);
void emettrereel(double valeur);
void emettreoctets(std::string_view octets);
void ecrirecourtcompil(int32_t pos, int32_t valeur);

void sauteblancs(ContexteCompil& c);
// Instruction index: code - 31 for the keywords, 159 + n for the user
// instruction of script (n + 1) * 10.
void compileinstruction(ContexteCompil& c, int index);
void parcourtsignature(ContexteCompil& c, const EntreeSyntaxe* table, int lettre, std::string_view alphabet);
int compilelettre(ContexteCompil& c, std::string_view alphabet);
void compileexpression(ContexteCompil& c, int k);
void compilechaine(ContexteCompil& c, int mode);
void compilevariable(ContexteCompil& c, int x, int y, int z);
void compilegroupe(ContexteCompil& c, int x, int y, int z);

// Passes over the character that follows a sub-command letter: "," or ")"
// (or the end); anything else is a syntax error.
void passerapreslettre(ContexteCompil& c);

// Own-code instructions (SUBROUTINE, CALL, RETURN, IF, TABLE, DATA,
// DATACOLLECT, CHOICE, EXITIF, EXITLOOP, ENDIF, ENDSUB, ELSE). Answers false
// when `code` is not one of them.
bool compilepropre(ContexteCompil& c, Instr code);

// One numeric assignment: the whole of `instrcompil` from `colcompil`.
void compileaffectation(ContexteCompil& c);

// An array element written where a variable is expected, from `debut` (the
// start of its name) to its "]" and the "," or ")" after it ("(" too when
// `parenthese`: the destination of a string operation). `texte`: an element
// of a text array, else of a numeric one.
void compileelement(ContexteCompil& c, int32_t debut, bool texte, bool parenthese);

inline constexpr std::string_view alphabetcomplet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
inline constexpr int32_t longueurmaxlitteral = 254;

} // namespace Vexo
