// The class library's files: a class `<Nom>.dat` (the 27 declaration rows
// of one script and its text) and its description `<Nom>.txt`, and the
// choice of the script column that takes a class in.
//
// Class file, Windows-1252, lines ended by CR LF:
//   27 records       row r = 0..26: a length line L, then the row as stored
//                    ("#" when it is blank, L = 1)
//   text             a length line N = length + 2, then the script's text
//                    (keywords spelled out) and CR LF
// Description file: a length line N = length + 2, the text and CR LF.
// A length line is the number with a blank before and after it.
#pragma once

#include "common/liredeclarations.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace Module1
{

struct Classe {
    std::array<std::string, nblignescmdutil> declarations; // row 0 the instruction name
    std::string texte;
};

std::string ecrireclasse(const Classe& classe);
// Each row trimmed, "#" read as empty. None when the file ends before the
// text's length line.
std::optional<Classe> lireclasse(std::string_view octets);

std::string ecriredescriptionclasse(std::string_view texte);
std::string liredescriptionclasse(std::string_view octets);

// Where a class goes when it is taken into the program: the column c that
// receives it (the script chosen, 1 when none), n the program's scripts.
// `premier` on the first attempt: column 1 is then taken as declaring no
// name and replaced only by a class of no name.
enum class IssueClasse {
    Stockee,  // its rows copied into column c
    Presente, // another column (`colonne`) already declares it: nothing copied
    Ailleurs, // c declares another name; `colonne` the one that declares it, 0 none
};
struct ChargementClasse {
    IssueClasse issue = IssueClasse::Ailleurs;
    int colonne = 0;
};
ChargementClasse chargerclasse(const Classe& classe, TableDeclarations& table, int c, int n, bool premier);

} // namespace Module1
