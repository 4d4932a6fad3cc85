// The database descriptor D.bnx beside the database folder: a text file, one
// value per line (CR LF), Windows-1252:
//   name, creation date, table count,
//   per table: name, record length, field count,
//     per field: name, kind, first parameter, second parameter.
// Integers are plain digits; parameters are written with at most 15
// significant digits after rounding to 15 decimal places ("0.5", "-0.25",
// "3"). A table named "-*sup*-" or a field named "-*vid*-" is neither
// written nor counted. The database's name is its file name, never line 1.
#pragma once

#include <cstdint>
#include <string>

#include "platform/fs/fichierfixe.h"
#include "script/database/catalogue/catalogue.h"

namespace Vexo2
{

// Rebuilds the whole catalogue from the descriptors under the root.
void chargerbases();
// Re-reads one database's tables and fields from its descriptor (closing
// the files of its kept-open tables first).
void relirebnx(int32_t b);
// Writes one database's descriptor from the catalogue (mode 1 after a table
// was marked, 3 after a field was marked; the text follows the same rules
// in every mode), then re-reads it. False when the file could not be
// written: the old descriptor then stays as it was.
bool ecrirebnx(int16_t mode, int32_t b);
// Makes one database's new descriptor from the catalogue into a lot of
// files replaced together; false when it could not be made.
bool ecrirebnx(fichierfixe::Lot& lot, int32_t b);
// The text of a descriptor, and of a new database's (name, date, "0").
std::string textebnx(const EntreeBase& base);
// Writes a new, empty database's descriptor under the name, dated today.
bool ecrirebnxneuf(const std::string& nom);
// Today's date as the descriptors keep it: mm-dd-yyyy.
std::string datedujour();

// Reads a descriptor's text into an entry (tables and fields only unless
// `avecdate`); a damaged text is read as far as it is valid.
void lirebnx(const std::string& texte, EntreeBase& base, bool avecdate);

} // namespace Vexo2
