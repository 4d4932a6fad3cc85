// The table file <root><database>\<table>.tab: slots of the table's record
// length; slot 1 holds the record count (Int16); record i (from 0) has its
// key at slot 2 + i x (nbchamps + 1) and field j at the key slot + 1 + j. A
// field of kind 1 or of kind 5 and above is a text slot, kinds 2 to 4 a
// double. Object fields (5 .. 13) hold the base name of their file in the
// table's object folder.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fs/fichierfixe.h"
#include "script/database/catalogue/catalogue.h"

namespace Vexo2
{

// True for the kinds kept in a text slot.
inline bool genretexte(int16_t genre)
{
    return genre == 1 || genre >= 5;
}
// Key slot of record i of a file whose records have `nbchamps` fields.
inline int64_t slotcle(int64_t i, int64_t nbchamps)
{
    return 2 + i * (nbchamps + 1);
}
// A text as a slot of `longueur` bytes keeps it: at most longueur - 2
// characters, a cut text trimmed again.
std::string couperpourslot(const std::string& texte, int32_t longueur);
// The same in place: a text that fits is left as it is, uncopied.
void couperdansslot(std::string& texte, int32_t longueur);
// Copies one slot from a file to another, as text or as a double.
void copierslot(fichierfixe::FichierFixe& de, int64_t r, fichierfixe::FichierFixe& vers, int64_t w,
                bool texte);
// Values of slot n inside the bytes of a file read from slot 1 on (0 or the
// empty text where the bytes end).
std::string textedeslot(std::string_view octets, int64_t slot, int32_t longueur);
double reeldeslot(std::string_view octets, int64_t slot, int32_t longueur);
// Number of records of a file that a rewrite copies: the count, as far as
// the file holds records (a damaged count never grows the file).
int32_t recordsacopier(fichierfixe::FichierFixe& f, int32_t compte, int32_t nbchamps);

// Copies (or drops) the value slots of one record from slot r of a file to
// slot w of another; answers the number of slots it wrote.
using CopieValeurs =
    std::function<int64_t(fichierfixe::FichierFixe&, int64_t, fichierfixe::FichierFixe&, int64_t)>;
// Makes a slot file anew record by record (the count, each key, then the
// values through `copier`; records of `lus` values) as a work file of the
// lot, which puts it in place with the other files of the change. A
// missing file is no failure (nothing is made); a file of its count alone
// stays as it is, as it would be made again byte for byte.
bool reecrireslots(fichierfixe::Lot& lot, const std::string& chemin, int32_t longueur, int32_t lus,
                   const CopieValeurs& copier);

// True when a stored value can name a file of the object folder: a plain
// name, no folder part.
bool nomobjetsur(const std::string& nom);
// Deletes the files that an object field's stored value names in the
// folder (kind 13: its .tbl, then its .dtl). Nothing for an unsafe name.
void supprimerfichiersobjet(const std::string& dossier, int16_t genre, const std::string& valeur);

// Rewrite of the table file with one more last slot per record (an empty
// text, or 0.0 for kinds 2 to 4), or without field c's slot (the values of
// an object field come in `objets`: their files go once the change is in
// place, through supprimerfichiersobjet). The new file is made into the lot
// beside the old one; false when that failed. A missing table file is no
// failure: nothing is done.
bool ajoutercolonne(fichierfixe::Lot& lot, int16_t genre, int32_t b, int32_t t);
bool supprimercolonne(fichierfixe::Lot& lot, int32_t c, int32_t b, int32_t t,
                      std::vector<std::string>& objets);

} // namespace Vexo2
