// Inside KERVATRANSFER: the letters of each family, the resolution of one
// field of one record, and the object files of a record.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "script/database/catalogue/catalogue.h"

namespace Vexo
{
class OperandesDecodes;
}

namespace Vexo2
{

// An object field's value: its kind and the stored base name.
struct Objet {
    int16_t genre;
    std::string nom;
};
// The object fields' values of the record with that key (none when the
// table has no object field or no such record).
std::vector<Objet> objetsdefiche(int32_t b, int32_t t, const std::string& cle);
// Deletes the files that the values name in the table's object folder.
void supprimerobjets(const std::string& dossier, const std::vector<Objet>& objets);

// One field of one record, found by names or by positions.
struct CibleChamp {
    EntreeTable* table = nullptr;
    int32_t champ = 0;
    int64_t slot = 0;                    // the record's slot for the field
    const std::string* chemin = nullptr; // the table's file
    const EntreeChamp& entree() const { return table->champs[static_cast<std::size_t>(champ)]; }
};
enum class Sorte { texte, nombre };
// By names (already read, trimmed; names lower case): the database
// precondition, the look-ups, the field's kind, the record by key.
bool ciblenoms(const std::string& base, const std::string& table, const std::string& champ,
               const std::string& cle, Sorte sorte, CibleChamp& c);
// By the four positions in tabargs (database, table, field, record).
bool cibleindex(Sorte sorte, CibleChamp& c);
// The record at a cache position and its table, by names or by positions.
struct CibleFiche {
    int32_t b = 0, t = 0;
    EntreeTable* table = nullptr;
    int64_t slot = 0;                    // key slot
    const std::string* chemin = nullptr; // the table's file
    bool ajoutee = false;                // the record of the last add (depuisdernierajout)
};

// The record the last KERVATRANSFER A added, as its statement left it: a
// following statement on the same names and key finds it without the
// look-ups while no other handler ran between (Vexo::evenementsexternes
// moved by that statement's own call only) and the key cache still holds
// it at that position.
struct DernierAjout {
    bool valide = false;
    uint64_t evenements = 0;
    int32_t b = 0, t = 0, position = 0;
    std::string base, table, cle;
    // When the add appended the record at the end of its file through the
    // file that stays open (its slots past the key all zeros): that file
    // and its length after the add; nullptr otherwise.
    fichierfixe::FichierFixe* fichier = nullptr;
    int64_t fin = 0;
    // That file again, and the count of Vexo::evenementsexternes when the
    // add, or the write of the fields right after it, used it last
    // (nullptr: none): an add on the same names right after takes the
    // table and its file from here, without looking them up (nothing else
    // ran between, so the file is still the one that stays open).
    fichierfixe::FichierFixe* garde = nullptr;
    uint64_t vu = 0;
    // Vexo2::gardesrendues() when those two were noted: they hold while it
    // has not moved.
    uint64_t rendues = 0;
};
extern DernierAjout dernierajout;
// A new record at the end of its table file, and its fields written right
// after, go by roads of their own (ajoutsdirects, on by default) or by the
// general ones: tests compare both.
extern bool ajoutsdirects;
// The statements that took those roads since the process began (an add,
// a write of the fields), whatever came of them: tests see which road
// each one took.
struct ComptesDirects {
    uint64_t ajouts = 0, ecritures = 0;
};
extern ComptesDirects comptesdirects;
// The record of the last add when `base`, `table` and `cle` name it as the
// add did and it still holds (above); false otherwise.
bool depuisdernierajout(const std::string& base, const std::string& table, const std::string& cle,
                        CibleFiche& c);

// The letters.
void lettresvaleurs(char lettre);   // F G H I J K L M
void lettresfiches(char lettre);    // N O P Q
void lettresselection(char lettre); // R S T U V W X
// O from its decoded form: three texts and the record's text, the numeric place.
bool lettreOdecodee(const Vexo::OperandesDecodes& o);

} // namespace Vexo2
