// KERVATABLES (123): the detail table of a record, which a field of kind 13
// gives every record: a row file <name>.tbl laid out as a table file (slot
// 1 the row count, then per row its key and one slot per column) and a
// column descriptor <name>.dtl (column count, record length, then per
// column its name, kind and two parameters, one value per line), both in
// the table's object folder, <name> being the text of the record's slot.
//
// Two one-entry caches serve the letters: the columns of one detail table
// and the row keys of one detail table, each keyed by its folder and name.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/fs/fichierfixe.h"
#include "script/database/catalogue/catalogue.h"

namespace Vexo2
{

// ---- Column cache.
extern std::string nomcolonnes; // detail name of the cached columns, "" when none
extern int16_t nbcolonnes;
extern std::vector<EntreeChamp> colonnes;
extern int16_t longueurdetail;
// ---- Row cache.
extern std::string nomlignes;
extern int32_t nblignes;
extern std::vector<std::string> cleslignes;
extern std::vector<int32_t> placeslignes;

// The folder of a table's detail tables (its object folder).
std::string dossierdetails(int32_t b, int32_t t);
// Loads the columns of detail table `nom`; mode 1 keeps a cache that
// already holds it. Answers the column count, or -1 without a descriptor.
int32_t lirecolonnes(int16_t mode, int32_t b, int32_t t, const std::string& nom);
// Index of a cached column by name (trimmed, case-blind), or -1.
int32_t cherchercolonne(const std::string& nom);
// Writes the descriptor from the column cache (leaving out a column named
// "-*vid*-"), then reloads the cache from it. False when it was not written.
bool ecriredtl(int32_t b, int32_t t, const std::string& nom);
// Makes that descriptor into a lot of files replaced together.
bool ecriredtl(fichierfixe::Lot& lot, int32_t b, int32_t t, const std::string& nom);
// Loads the row keys (and the columns) of detail table `nom`; answers the
// row count, 0 when a file is missing.
int32_t lirelignes(int32_t b, int32_t t, const std::string& nom);
// True when the row cache holds detail table `nom` of that table.
bool lignesde(int32_t b, int32_t t, const std::string& nom);
// Key slot of a cached row by key (lower case, as given), or -1.
int32_t chercherligne(const std::string& cle);
// Row file rewrites for a column added last (already in the cache) or for
// column c removed (still in the cache), made into a lot of files replaced
// together. False on failure.
bool ajoutercolonnetbl(fichierfixe::Lot& lot, int16_t genre, int32_t b, int32_t t, const std::string& nom);
bool retirercolonnetbl(fichierfixe::Lot& lot, int32_t c, int32_t b, int32_t t, const std::string& nom);
// Empties both caches.
void viderdetails();

void execkervatables();

} // namespace Vexo2
