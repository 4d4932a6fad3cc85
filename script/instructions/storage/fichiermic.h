// The data-table file (".mic"): the whole store, one table or one list of
// one table as text lines, each ended by CR LF. DATATABLES M and N and the
// script database's data-table object fields write and read it through
// this module.
//
//   line 1     kind: 0 every table, 1 one table, 2 a text list, 3 a number list
//   kinds 0, 1 line 2: the table before the first one in the file (0, or t - 1)
//              line 3: the last table in the file (n, or t)
//              then, table by table, its six lists 0..5 as list blocks
//   kinds 2, 3 one list block
//
// A list block is the count u (0 for an absent list) and elements 1..u. A
// text element is " 0 " for the empty text, or its length + 2 on a line and
// the text itself (line breaks, commas and quotes as they are) with its CR
// LF. Integers and numbers are written " v " (a blank or the minus sign
// before, a blank after), numbers rounded to 15 decimal places with at most
// 15 significant digits and "." whatever the locale; readers also take ",".
//
// A file that ends early, or whose count or length is no number, negative
// or larger than the rest of the file could hold, is refused whole: a load
// parses into a new store and only then replaces the old one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "script/instructions/storage/stockage.h"

namespace Vexo::mic
{

inline constexpr int genretoutes = 0, genreune = 1, genretextes = 2, genrenombres = 3;

// The text of a file: the whole store (kind 0), table `numero` alone
// (kind 1), list 0..5 of a table (kind 2 or 3).
std::string formertables(const std::vector<TableDonnees>& magasin);
std::string formertable(const TableDonnees& table, int numero);
std::string formerliste(const TableDonnees& table, int liste);

// A file read whole.
struct Contenu {
    int genre = -1;
    std::vector<TableDonnees> tables; // kind 0: the new store, slot 0 empty; kind 1: the one table
    std::vector<std::string> textes;  // kind 2: slots 0..u, or none
    std::vector<double> nombres;      // kind 3: slots 0..u, or none
};
// False for a damaged file. Kinds other than 0..3 are refused too.
bool lire(std::string_view octets, Contenu& sortie);

// The ".mic" ending: kept when the path has it, put in place of an ending
// of a dot and three or two characters, added otherwise.
std::string avecextension(std::string chemin);

// ---- The store and the files (paths are real, Windows-style paths).
// Saves every table (table 0) or table 1..n; false when the table is past
// the end or the file could not be written (an old file is then kept).
bool sauver(const std::string& chemin, int table);
// Loads a table file: a kind-0 file replaces the whole store; a kind-1 file
// replaces table `table` (1 for 0). False for a missing or damaged file, a
// list file, or a table past the end; the store is then unchanged.
bool charger(const std::string& chemin, int table);
// Saves list 0..5 of table 1..n.
bool sauverliste(const std::string& chemin, int table, int liste);
// Loads a list file of the list's kind into list 0..5 of table 1..n.
bool chargerliste(const std::string& chemin, int table, int liste);

} // namespace Vexo::mic
