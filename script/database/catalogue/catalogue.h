// The script database's catalogue: every database found under the database
// root with its tables and fields, and per table the run-time state (the
// cache of record keys and the file kept open between statements).
//
// On disk, under the root `racinebases` (ending with "\"), a database D is
// the descriptor D.bnx beside the folder D; a table T of it is the slot
// file D\T.tab beside its object folder D\T (object files and detail
// tables). Positions of databases, tables and fields count from 0; the
// look-ups answer `introuvable` (32000) when nothing is found.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/fs/fichierfixe.h"

namespace Vexo2
{

inline constexpr int16_t introuvable = 32000;
inline constexpr int16_t pasdefichier = 32000;        // `numfichier` of a table with no open file
inline constexpr const char* marquetable = "-*sup*-"; // a table being deleted
inline constexpr const char* marquechamp = "-*vid*-"; // a field or column being removed

// Field kinds: 1 text; 2, 3, 4 numbers (param1 the upper, param2 the lower
// bound, in force only when both are non-zero); 5 .. 12 object files; 13 a
// detail table per record.
struct EntreeChamp {
    std::string nom;
    int16_t genre = 0;
    double param1 = 0;
    double param2 = 0;
};

// The keys of a table's cache by their Windows-1252 lower case: each to its
// first position, in an open-addressing table (a power of two of cases, at
// most half full) holding each position with its key's hash.
class IndexCles
{
public:
    void vider();
    // Position of the first key of `cles` equal to `cle` in lower case, or -1.
    int32_t chercher(const std::vector<std::string>& cles, std::string_view cle) const;
    // Adds `cle`, the key at `position` of `cles`, unless an equal key is there.
    void ajouter(const std::vector<std::string>& cles, std::string_view cle, int32_t position);
    // Asks the processor for the case where `cle` would be looked up first,
    // ahead of the look-up, so that other work hides its wait for memory.
    void prevoir(std::string_view cle) const;
    // The same three from the key's hash (hacher), taken once for them all.
    static uint32_t hacher(std::string_view cle);
    int32_t chercher(const std::vector<std::string>& cles, std::string_view cle, uint32_t h) const;
    void ajouter(const std::vector<std::string>& cles, std::string_view cle, int32_t position, uint32_t h);
    void prevoir(uint32_t h) const;

private:
    // The case holding `cle`, or the empty case where it goes.
    std::size_t place(const std::vector<std::string>& cles, std::string_view cle, uint32_t h) const;
    std::vector<uint64_t> cases_; // 0 empty; else the hash << 32 | position + 1
    std::size_t nombre_ = 0;
};

struct EntreeTable {
    std::string nom;
    int16_t nbchamps = 0;
    std::vector<EntreeChamp> champs;
    int16_t longueur = 0; // slot length of the table file
    // Key cache: the trimmed key and the key slot of every record in file
    // order; nbfiches 0 = not read. `index` maps each lower-case key to its
    // first position and is rebuilt on demand when `indexajour` is false.
    int32_t nbfiches = 0;
    std::vector<std::string> cles;
    std::vector<int32_t> emplacements;
    IndexCles index;
    bool indexajour = false;
    // Kept open between statements (1), and the number of its open file.
    int16_t ouverte = 0;
    int16_t numfichier = pasdefichier;
    // The path of its file as last named (chemintabde).
    std::string chemin;
};

struct EntreeBase {
    std::string nom;
    std::string date;
    int16_t nbtables = 0;
    std::vector<EntreeTable> tables;
};

extern std::string racinebases;
extern int32_t nbbases;
extern std::vector<EntreeBase> catbases;

// ---- Texts of the operands and names.
// Spaces removed at both ends and Windows-1252 lower case.
std::string nettoyer(std::string_view s);
// True when both texts, trimmed and in lower case, are equal.
bool memenom(std::string_view a, std::string_view b);
// A name that a descriptor can hold and read back whole: not empty, no
// comma or line break, no leading double quote, not a removal mark.
bool nomdescriptible(std::string_view nom);
// Also usable as one folder or file name: none of \ / : * ? " < > |,
// neither "." nor "..".
bool nomdefichier(std::string_view nom);

// ---- Look-ups: a position, or `introuvable`.
int16_t chercherbase(std::string_view base);
int16_t cherchertable(std::string_view base, std::string_view table);
int16_t chercherchamp(std::string_view base, std::string_view table, std::string_view champ);
// The same inside a database (and a table) already found; `introuvable`
// when the position given is one too.
int16_t tabledans(int16_t b, std::string_view table);
int16_t champdans(int16_t b, int16_t t, std::string_view champ);
// The table at checked positions, or nullptr.
EntreeTable* tableen(int32_t b, int32_t t);

// ---- Paths, from the root and the names as given.
std::string cheminbnx(std::string_view base);
std::string chemindossierbase(std::string_view base);
std::string chemintab(std::string_view base, std::string_view table);
std::string chemindossiertable(std::string_view base, std::string_view table);
// chemintab for a table of the catalogue, kept in it: the same names come
// back statement after statement. The text holds until the next call for
// that table.
const std::string& chemintabde(EntreeTable& t, std::string_view base, std::string_view table);

// ---- Key cache.
void viderfiches(EntreeTable& t);
// Appends one record to a loaded cache (keeping it equal to a re-read).
void ajouterfiche(EntreeTable& t, const std::string& cle, int32_t emplacement);
// Position of the first cached key equal to `cle` in lower case, or -1.
int32_t positioncle(EntreeTable& t, std::string_view cle);
// The same two from the key's hash (IndexCles::hacher).
void ajouterfiche(EntreeTable& t, const std::string& cle, int32_t emplacement, uint32_t h);
int32_t positioncle(EntreeTable& t, std::string_view cle, uint32_t h);

// ---- Open files. A table kept open (`ouverte` 1) keeps its file under
// `numfichier` from its first access until fermertables or KERVATRANSFER Y.
// One access to a table's file, by that rule: a table not kept open has its
// file for this access only (the file that stays open for the database,
// fichiergarde).
class AccesTable
{
public:
    AccesTable(EntreeTable& table, const std::string& chemin);
    ~AccesTable();
    AccesTable(const AccesTable&) = delete;
    AccesTable& operator=(const AccesTable&) = delete;
    fichierfixe::FichierFixe& fichier() { return *f_; }
    fichierfixe::FichierFixe* operator->() { return f_; }

private:
    EntreeTable& table_;
    fichierfixe::FichierFixe* f_;
    fichierfixe::FichierFixe local_;
    std::shared_ptr<fichierfixe::FichierFixe> garde_;
};
// The table files of the open databases stay open from one statement to
// the next, whether their table is kept open or not (which decides only the
// file's number): the file open on a path, opened (and made when missing)
// on first use and again when it was deleted or replaced meanwhile; nullptr
// when it cannot be opened. Every write still goes straight to the file.
std::shared_ptr<fichierfixe::FichierFixe> fichiergarde(const std::string& chemin, int32_t longueur);
// Closes those files (the databases are read again or left).
void liberergardes();
// Moves each time one of those files may have been freed (closed, or left
// when its path was opened again): a pointer to one, kept past the
// statement that got it, holds while this has not moved.
uint64_t gardesrendues();
// The open file under a number, or nullptr.
fichierfixe::FichierFixe* fichierouvert(int16_t numero);
// Closes the file under a number and frees it.
void fermerfichier(int16_t numero);
// Closes every kept-open table's file; the tables stay kept open. Before
// files of the databases are deleted, renamed or rewritten (`avantchangement`),
// the files that stay open (fichiergarde) are looked at again on their next
// use.
void fermertables(bool avantchangement = true);

// ---- The whole database state.
// Closes the files and empties the root and the catalogue.
void viderbases();

} // namespace Vexo2
