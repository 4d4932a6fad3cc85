// KERVATRANSFER (104): the records of the script database's tables, the
// key cache through which records are found by key, the selection of
// records that searches narrow, and the making of detail tables.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "script/database/catalogue/catalogue.h"

namespace Vexo2
{

// ---- Records by key.
// Reads the record count and every key of a table file into its key cache
// (mode 1 also makes the selection every record); answers the count read
// (0 when the file is missing). A damaged count is read as far as the file
// holds records.
int32_t lirefiches(int16_t mode, int32_t b, int32_t t);
// Position in the key cache of the first record whose key equals `cle` in
// lower case (the cache is read first when empty); -1 when none.
inline constexpr int32_t aucunefiche = -1;
int32_t chercherfiche(int32_t b, int32_t t, const std::string& cle);
// The same from the key's hash (IndexCles::hacher).
int32_t chercherfiche(int32_t b, int32_t t, const std::string& cle, uint32_t h);
// Deletes the object and detail files of the record with that key.
void supprimerobjets(int32_t b, int32_t t, const std::string& cle);

// ---- The selection: key slots and keys; a saved copy; the search work lists.
struct GroupeFiches {
    std::vector<int32_t> fiches;
    std::vector<std::string> valeurs;
    int32_t nombre() const { return static_cast<int32_t>(fiches.size()); }
    void vider()
    {
        fiches.clear();
        valeurs.clear();
    }
};
extern GroupeFiches selection, recherche, sauve;

// ---- The parts of a new object or detail file name.
// The time number: hour x 21600 + minute x 360 + second x 60 + milliseconds,
// in 16-bit arithmetic that wraps.
int16_t nombreheure();
// A random single-precision number below 255 with at most seven
// significant digits and no 0 before the point.
std::string textehasard();

// The name fitted to `maximum` characters: the random part is cut (and a
// point left at its end dropped); empty when even the prefix and the suffix
// alone do not fit.
std::string ajusternom(const std::string& prefixe, const std::string& hasard, const std::string& suffixe,
                       int32_t maximum);

// ---- Detail tables (fields of kind 13).
// The name of a detail table of table t of database b from a time number
// and a random part: positions, kind 13, the time number, then the random
// part cut to fit `maximum` characters; empty when the rest does not fit.
std::string nomdetail(int32_t b, int32_t t, int16_t heure, const std::string& hasard, int32_t maximum);
// A new such name, drawn again while a file of that name exists in
// `dossier`; empty when none fits or none is free.
std::string nomdetail(int32_t b, int32_t t, const std::string& dossier, int32_t maximum);
// Makes an empty detail table: the row file (count 0) and its descriptor
// ("0" and the record length). False, and neither file left, when one of
// them could not be written.
bool creerdetail(const std::string& dossier, const std::string& nom, int16_t longueur);
// Deletes a detail table's two files.
void supprimerdetail(const std::string& dossier, const std::string& nom);

void execkervatransfer();
// KERVATRANSFER A and O also run from their decoded form, their texts read
// in place (a statement of another shape stays the handler's).
void installerlettresdecodees();

} // namespace Vexo2
