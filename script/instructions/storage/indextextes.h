// VARTABLE E and P's search of a record equal to a text (case ignored as
// cp1252::lower has it) through an index of a table's records by the hash of
// their folded text, built once a table has been searched enough to pay for
// it. The answer is the plain scan's.
//
// The index holds while the table's generation (generationstablesvar, vexo.h)
// is the one it was built or brought up to date at and no string operation
// ran since it was built (epoquechaines: Y and Z write records). Once a
// first index is built, the roads that write a table's records tell it:
// VARTABLE K, L and C from their decoded statements bring it up to date,
// VARTABLE's other writing letters, all of VARTABLE's statements on the
// bytes' road and KERVAOBJECT's move the generations on (their installed
// routines are wrapped, their own code left as it is). A road that only empties tables needs not tell
// it: a table is filled again by one of the roads above, and an index that
// does not count the table's records is dropped. Code that writes records by
// any other road calls tableschangees.
#pragma once

#include <cstdint>
#include <string_view>

namespace Vexo::stockage
{

// The first record of table t from `debut` on equal to `motif`; -1 for none.
int32_t chercheregal(int t, int32_t debut, std::string_view motif);

// The indices of the ten tables, made at the first search by equality:
// until then the writers have none to keep.
extern void* indextextes;

// Table t's generation.
uint64_t generationtable(int t);

void ecritdansindex(int t, int32_t k, uint64_t g);
void redimensionnedansindex(int t, int32_t avant, uint64_t g);

// Record k of table t written, the table's generation g before.
inline void enregistrementecrit(int t, int32_t k, uint64_t g)
{
    if (indextextes != nullptr)
        ecritdansindex(t, k, g);
}

// Table t resized keeping its records, from `avant` records to the present
// count, its generation g before.
inline void tableredimensionnee(int t, int32_t avant, uint64_t g)
{
    if (indextextes != nullptr)
        redimensionnedansindex(t, avant, g);
}

// Every table may have changed: no index stands.
void tableschangees();

// VARTABLE E and P's decoded statements searched through the index (the
// store's installation, once VARTABLE's letters are installed).
void installerindextextes();

} // namespace Vexo::stockage
