// The instructions that work on the interpreter's own state: VARIABLE,
// TABLE, ALIAS, EVENT, CLOCK, CHOICE, SCRIPT, SCRIPTTOOL, MANAGER and
// MATHTOOLS, with the state that lives for one run of the run-time window.
//
// The caller (the engine's start-up, a test) installs them once with
// installerinstructionspropres(); static libraries drop objects nobody
// references, so nothing registers itself.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "script/instructions/fichiers_etat.h" // Module1::progcourant
#include "script/interpreter/vexo.h"

namespace Vexo
{

// Installs the ten handlers and their reset steps; later calls do nothing.
void installerinstructionspropres();

// ---- Handlers: exec<keyword> runs the instruction of that keyword.
void execvariable();
void installerlettresvariable(); // its letters run from their decoded form
void exectable();
void execalias();
void execevent();
void execclock();
void execchoice();
// CHOICE's handler, and its numeric letters in their decoded form.
void installerchoice();
// CHOICE D to G's twins among array elements (choixrapports.cpp), installed
// after all the other letters.
void installerchoixrapports();
void execscript();
void execscripttool();
void execmanager();
void execmathtools();

// ---- VARIABLE save areas (emptied by initmoteur). The tables of texts
// below are made on first use: a text's constructor writes it, so a table
// made at load lies on pages of its own from the start, used or not.
extern std::array<double, 641> sauvelocales;
extern std::array<double, 11> sauvecommune;
std::array<std::string, 641>& sauvetextes();
extern std::array<std::string, 11> sauvetextecommune;
// Empties the texts of the per-script save area when it was made.
void viderSauvetextes();

// ---- TABLE: numeric arrays given storage since the engine was initialised.
extern int16_t nbtableaux;

// ---- EVENT rules: column script / 10, row the rule number (made on first
// use, as the save area's texts).
std::array<std::array<std::string, 33>, 65>& tabevenements();
// Empties every rule of every script when the rules were made.
void viderEvenements();
// Splits a rule at its "|" (a final one added when missing) and answers the
// field count; an empty text gives 0 fields.
int decouperevenement(const std::string& texte, std::vector<std::string>& champs);

// ---- SCRIPT / SCRIPTTOOL: extension of kind-2 code files, with its ".".
extern std::string extensioncode;
// Path of code file n of a kind in the running program's data folder
// ("<program>-ddn\www\code<n><extension>"), making the two folders when
// `creer`. Empty when no program is set.
std::string fichiercode(int genre, int n, bool creer);

// ---- MANAGER: six numeric and six text arrays (erased at the end of a run)
// and 33 + 33 registers that outlive runs.
struct TableauNombres {
    bool existe = false;
    std::vector<double> valeurs;
};
struct TableauTextes {
    bool existe = false;
    std::vector<std::string> valeurs;
};
extern std::array<TableauNombres, 6> tableauxnum;
extern std::array<TableauTextes, 6> tableauxtextes;
extern std::array<double, 33> registresnum;
extern std::array<std::string, 33> registrestextes;
extern int16_t drapmanager;
// Erases the twelve arrays (also the launcher bar's reset of the run-time stores).
void effacertableauxmanager();
// The stores of other instruction families that MANAGER A frees: 1 the
// stacks, 3 the data tables, 4 the database catalogue and the open detail
// table. Those families register their freeing routine here.
void ajouterliberationmanager(int magasin, Crochet c);

} // namespace Vexo
