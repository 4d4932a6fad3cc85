// The data stores of the scripts and their four instructions: DATATABLES
// (data tables of text and number lists), VARTABLE (ten tables of text
// records, kept by the interpreter as `tablesvar`, and the slot list),
// STACK (three stacks) and MEMORY (ten byte areas read by MEM and COL).
//
// The stores belong to the engine, not to a script: every script of a run,
// called and event scripts included, sees the same ones. They change only
// through their instructions and the events below, one routine each:
//
//   event                          data tables  var. tables   copy      stacks   areas      selection
//                                               + slot list   buffers
//   program start (stockagesdepart) absent      absent        absent    empty    all free   cleared
//   razinterpreteur                 kept        kept          kept      kept     0..4 freed cleared
//   initmoteur                      kept        erased        erased    kept     kept       cleared
//   end of a run in the window      erased (1)  erased        erased    erased(1) all freed cleared
//   MANAGER A 1 / 2 / 3 (5: all)    - / - / er. - / er. / -   kept      er./-/-  kept       kept
//   launcher icon 9 (gardedonnees)  erased      erased        kept      erased   kept       kept
//   MEMORY P (effacerzones)         kept        kept          kept      kept     all freed  cleared
//   (1) unless `gardedonnees` is 1.
//
// Lists are std::vector numbered as the scripts number them, slot 0
// included; an empty vector is an absent list, which is not the same as a
// present list without elements.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "script/interpreter/vexo_piles.h"
#include "script/interpreter/vexo_tablesdonnees.h"

// The decoded letters of numbers of STACK and VARTABLE added last, in a
// section of their own after the program's other code: neither the calls'
// sections nor the handlers move.
#define VEXO_STOCKAGE_APRES [[gnu::section("stockage_apres")]]

namespace Vexo
{

// Installs the four handlers, their reset steps and their freeing by
// MANAGER; later calls do nothing.
void installerinstructionsstockage();

// ---- Handlers (instruction codes in brackets).
void execdatatables(); // 85
void execstack();      // 86
void execmemory();     // 111
void execvartable();   // 149
// STACK G, H, J, K, VARTABLE H, I and DATATABLES K, L offered in their
// decoded form; STACK P, Q and VARTABLE K, L and M run from their decoded
// statement by verified routines of their own.
void installerlettrestablesdonnees();
// DATATABLES K and L of numbers run in place of their direct routines
// (tablescomptes.cpp), which installerlettrestablesdonnees calls last.
void installerlettrescomptestables();
void installerlettrespile();
void installerlettrespileliste();
void installerlettrestablesvar();
void installerlettrestextestablesvar();
// STACK B, C, D and E's decoded letters (stackcapacite.cpp), whose
// installer ends by putting P's and Q's routines of stacktextes.cpp in
// place of the verified ones and J's and K's of stackcomptes.cpp beside
// their direct ones, with L's, R's and S's decoded letters, and VARTABLE B, C, S, T, V and X's
// (vartablecasiers.cpp), whose installer ends by installing T, W, X and
// Y's of vartablereprises.cpp over its T and X.
void installerlettrescapacite();
void installerlettrestextespile();
void installerlettrescomptespile();
// STACK G and H of their commonest shape run in place of the run loop's
// checks before their direct routines (stackempilements.cpp);
// installerlettrescapacite calls it last.
void installerlettresempilements();
void installerlettrescasiers();
void installerlettresreprises();
// VARTABLE M's road of plain numbers and a named text place
// (vartableenregistrements.cpp), put in place of its verified routine,
// which takes the other statements; installerlettresreprises calls it last.
void installerlettresenregistrements();

// The copy buffers of DATATABLES R and S: absent between instructions.
extern std::vector<std::string> tamponcopietextes;
extern std::vector<double> tamponcopienombres;

// ---- The slot list of VARTABLE: empty when absent, otherwise slots 0..n
// where n is the slot count and slot n the spare one.
extern std::vector<std::string> casiersvar;

// ---- Stacks (Pile, piles and capacitepiles: vexo_piles.h).
// False while every slot past the counts of every stack is empty (pushes,
// pops and writes keep them so); true once one may hold something, sorted
// there by X or loaded by W, until A, or C or E from their decoded
// statement, makes the stacks anew, or they are cleared for a new program
// (true when false would do is only slower: the growths that cut nothing
// and the takes from the base that move the start of a list wait for it).
extern bool restespiles;
inline constexpr int16_t capacitemaxpiles = 32767;

// ---- Memory areas. An area is free (no byte) or holds at least one byte;
// the cursor is an offset, kept inside the area.
struct ZoneMemoire {
    std::vector<uint8_t> octets;
    int32_t curseur = 0;
    int16_t seq = 0; // 1: letters D to I work at the cursor
};
extern std::array<ZoneMemoire, 10> zonesmemoire;
// The area MEM and COL read (its number + 1, 0 for none) and their format 0..3.
extern int16_t zonechoisie, formatchoisi;

// MEM(x) and COL(x) of the expressions, on the selected area: the value of
// the selected format at offset x; the value of format x at the cursor,
// which then moves on. 0 when nothing is selected or the value would not
// lie inside the area.
double fonctionmem(double x);
double fonctioncol(double x);

// 1 while the data of a manager program survives from one of its runs to
// the next; the launcher sets it when it runs such a program.
extern int16_t gardedonnees;

// ---- The events of the table above.
void stockagesdepart();      // every store as at program start
void effacerzones();         // frees the ten areas, clears the selection
void effacertablesdonnees(); // the data-table store becomes absent
void effacerpiles();         // capacity 0, no slot, every count 0
void effacercasiers();       // the slot list becomes absent
// The launcher's start chooser: while `gardedonnees` is 1 it sets it back
// to 0 and erases the data tables, variable tables, slot list and stacks.
void liberergardedonnees();

} // namespace Vexo
