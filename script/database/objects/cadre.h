// The frame that every KERVAOBJECT letter runs: the four names, the checks
// and look-ups, the table folder, the record's field slot and its base
// name, the object file's path, the status.
#pragma once

#include <cstdint>
#include <string>

#include "script/database/catalogue/catalogue.h"

namespace Vexo2::objets
{

// Database, table, field and record key, trimmed and in lower case.
struct Noms {
    std::string base, table, champ, cle;
};
// Reads the four names; false when the status stops the statement.
bool lirenoms(Noms& n);

// What a letter does with the field's slot.
enum class Groupe {
    sauver,   // an empty slot gets a new name, written before any object file
    charger,  // the slot is only read
    supprimer // a named slot is emptied
};

// How the frame runs for a letter.
struct Regle {
    int16_t genre; // the field kind the letter serves
    Groupe groupe;
    bool dossierdabord;         // the table folder is made before the table is looked up
    std::string suffixe = {};   // sound and video: the source's extension, ending a new name
    std::string extension = {}; // appended to the stored name to make the object file
};

// One record's object field once found.
struct Cible {
    Noms noms;
    EntreeTable* table = nullptr;
    int32_t fiche = 0, champ = 0;
    int64_t slot = 0;
    std::string nom; // the base name in use: stored, or new for a save; empty: no value
    std::string extension;
    // When a save wrote a new name into the slot: the table file's length
    // and the slot's bytes before (-1: nothing written).
    int64_t tailleavant = -1;
    std::string slotavant;
    const EntreeChamp& entree() const { return table->champs[static_cast<std::size_t>(champ)]; }
    std::string dossier() const;
    std::string chemin() const { return dossier() + "\\" + nom + extension; }
};

// The frame's checks, look-ups and slot work. False (status 0) when a name
// is empty, no root or database is there, the table, the field or the
// record is not found, the field is of another kind, the slot holds a name
// that is not a plain file name, or the slot could not be written (a save
// then writes no object file, a delete deletes none).
bool trouver(const Noms& n, const Regle& r, Cible& c);

// The status into the statement's last operand.
void statut(bool fait);
// The status of a save; when it failed, the name the frame wrote into an
// empty slot goes, and the table file is as it was before the statement.
void statut(Cible& c, bool fait);

// The whole of a delete letter; `sansvaleur` is its status for a record
// whose slot is empty.
void supprimer(int16_t genre, const char* extension, bool dossierdabord, bool sansvaleur);

// A whole object file replaced safely by these bytes (a work file renamed
// over it); the old file stays whole when that fails.
bool ecrireobjet(const std::string& chemin, const std::string& octets);

} // namespace Vexo2::objets
