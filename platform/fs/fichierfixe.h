// Random-access files of fixed-length slots, and the safe replacement of a
// file or folder by a new one made beside it.
//
// Slot n (counted from 1) of a file of slot length L begins at byte
// (n - 1) x L. A slot holds one value at its start: a 16-bit integer, an
// 8-byte double, or a text as a 16-bit length followed by that many
// Windows-1252 bytes (at most L - 2). Integers are little-endian. A write
// covers only the value's own bytes, so a file ends right after the last
// value written and the gaps a write leaves read as zeros; a read past the
// end of the file gives 0 or the empty text. Every call answers a status
// and never throws.
#pragma once

#include <QByteArray>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace fichierfixe
{

namespace detail
{
extern uint64_t ecritures; // writes through every FichierFixe of the process
}

class FichierFixe
{
public:
    FichierFixe() = default;
    ~FichierFixe();
    FichierFixe(const FichierFixe&) = delete;
    FichierFixe& operator=(const FichierFixe&) = delete;

    // Opens (and creates when missing) the file at a Windows-style path for
    // reading and writing with slots of `longueur` bytes (at least 3).
    bool ouvrir(std::string_view chemin, int32_t longueur);
    bool ouvert() const { return fd_ >= 0; }
    // True when the open file is still the one its path named: not deleted
    // nor replaced (renamed over) meanwhile; its size is read again, as
    // another writer may have changed it (the bytes kept are then dropped).
    bool valide();
    // The device and inode of the open file; false when none is open.
    bool identite(uint64_t& appareil, uint64_t& inode) const;

    // Every write through a FichierFixe of the process is counted: a file
    // that made the last one knows no other FichierFixe wrote since.
    bool seulecrivain() const { return ecrituresvues_ == detail::ecritures; }
    // A file that stays open may keep the bytes it wrote or read last (a few
    // runs of them) and read them back from memory while it is the only
    // writer of the process; its holder drops them (oublier) when something
    // outside may have written to the file. Off by default.
    void garderecrits(bool oui);
    void oublier() { plages_.clear(); }
    // True when the last ouvrir made the file.
    bool cree() const { return cree_; }
    // True when a write since ouvrir (or the last oublierechec) did not put
    // all its bytes in the file.
    bool echoue() const { return echec_; }
    void oublierechec() { echec_ = false; }
    // Cuts (or lengthens with zeros) the file to `taille` bytes.
    bool tronquer(int64_t taille);
    // The undo of a change (an Ajout's): the file cut back to `taille`
    // bytes, then `octets` put back from the start of a slot on (none when
    // empty); the failed writes before are forgotten.
    void remettre(int64_t taille, int64_t slot, std::string_view octets);
    // Forces what was written to the disk.
    bool synchroniser();
    void fermer();
    int32_t longueur() const { return longueur_; }
    int64_t taille() const { return taille_; }
    // Number of slots that begin inside the file.
    int64_t nbslots() const;

    int16_t lirecourt(int64_t slot);
    double lirereel(int64_t slot);
    std::string liretexte(int64_t slot);
    bool ecrirecourt(int64_t slot, int16_t v);
    bool ecrirereel(int64_t slot, double v);
    // A text longer than the slot holds is refused (nothing written).
    bool ecriretexte(int64_t slot, std::string_view texte);

    // The bytes of slots debut .. debut + n - 1, as far as the file holds them.
    bool lireslots(int64_t debut, int64_t n, std::string& octets);
    // Writes bytes from the start of a slot on.
    bool ecrireoctets(int64_t slot, std::string_view octets);
    // The same, keeping none of the bytes beyond the runs that hold them
    // already (laid over those, so that every run stays true; none grows and
    // none is made): for a writer that knows what it wrote without reading
    // it back.
    bool ecrireoctetsseuls(int64_t slot, std::string_view octets)
    {
        return ecrire(position(slot), octets.data(), octets.size(), false);
    }

    // A buffer for the bytes of a Tranche or an Ajout, lent in place and
    // given back when done, so that a file changed again and again allocates
    // none each time; nullptr when both are lent.
    std::string* emprunter();
    void rendre(std::string* tampon);

private:
    bool lire(int64_t pos, void* p, std::size_t n);
    bool ecrire(int64_t pos, const void* p, std::size_t n, bool garder = true);
    // Slots beyond 2^40 bytes are no slots: damaged numbers never reach the
    // disk (the bound is worked out once, as the file opens).
    int64_t position(int64_t slot) const { return slot < 1 || slot > slotmax_ ? -1 : (slot - 1) * longueur_; }

    // The bytes of [pos, pos + n) from the runs kept, when one holds them all.
    bool depuisplages(int64_t pos, void* p, std::size_t n) const;
    void retenir(int64_t pos, const void* p, std::size_t n, int64_t avant);
    // Lays the bytes over the runs that hold some of them, and no more.
    void recouvrir(int64_t pos, const void* p, std::size_t n);

    int fd_ = -1;
    int32_t longueur_ = 0;
    int64_t slotmax_ = 0; // the last slot that begins below 2^40 bytes
    int64_t taille_ = 0;
    bool cree_ = false;
    bool echec_ = false;
    uint64_t ecrituresvues_ = 0;
    bool garde_ = false;
    // The run of the oldest use.
    std::size_t plusvieille() const;
    struct Plage {
        int64_t pos = 0;
        std::string octets;
        uint64_t usage = 0; // when it was used last
    };
    uint64_t usages_ = 0;
    std::vector<Plage> plages_;
    std::string libre_; // the bytes of the last run that went, for the next one
    std::string tampons_[2];
    bool pretes_[2] = {false, false};
};

// A run of consecutive slots changed in memory and written back in one
// write: the file ends up byte for byte as slot-by-slot writes leave it.
class Tranche
{
public:
    Tranche(FichierFixe& f, int64_t debut, int64_t n);
    // The same from the bytes of those slots read already (Ajout::notes).
    Tranche(FichierFixe& f, int64_t debut, int64_t n, std::string_view lus);
    ~Tranche();
    Tranche(const Tranche&) = delete;
    Tranche& operator=(const Tranche&) = delete;
    void ecrirecourt(int64_t slot, int16_t v);
    void ecrirereel(int64_t slot, double v);
    bool ecriretexte(int64_t slot, std::string_view texte);
    bool ecrire();

private:
    // Where n bytes of `slot` go in the run (made long enough), or nullptr
    // for a slot outside it.
    char* place(int64_t slot, std::size_t n);
    void preparer();
    void poser(int64_t slot, const void* p, std::size_t n);
    FichierFixe& f_;
    int64_t debut_, n_;
    std::string propre_; // when the file lends no buffer
    std::string& octets_;
    std::size_t fin_ = 0; // end of the bytes to write back
};

// An append to an open slot file that is undone unless kept: the file's
// length and the bytes of the slots about to be changed in place are noted
// first; when a write fails or `garder` is never called, the file is cut
// back to that length and those bytes are put back.
class Ajout
{
public:
    // Notes the file's length and the bytes of slots debut .. debut + n - 1
    // (none when n is 0).
    Ajout(FichierFixe& f, int64_t debut = 1, int64_t n = 0);
    // The same from those bytes read already: the file's own from the start
    // of slot `debut` on, as far as it holds them (at most a few: they are
    // kept in the Ajout itself).
    Ajout(FichierFixe& f, int64_t debut, std::string_view lus);
    ~Ajout();
    Ajout(const Ajout&) = delete;
    Ajout& operator=(const Ajout&) = delete;
    // True, and the change stays, when every write since the start was whole.
    bool garder();
    // Undoes the change now unless it was kept; answers whether it stays.
    bool annuler();
    // The bytes noted.
    std::string_view notes() const { return octets_; }

private:
    void defaire();
    FichierFixe& f_;
    int64_t taille_, debut_;
    std::string propre_; // when the file lends no buffer, or for a few bytes
    std::string& octets_;
    bool fini_ = false, garde_ = false;
};

// ---- Safe replacement. A new file or folder is made beside the target
// under a work name, then renamed over it; the old one stays as it was
// until the rename. Tests make the steps fail through `essai`.
struct Essai {
    bool echecCreation = false;  // no work file or folder can be made
    bool echecRenommage = false; // no rename succeeds
    bool sansSynchro = false;    // work files are not forced to the disk (fast tests)
    // A disk that fills up: the writes of this layer that make files grow
    // put at most this many more bytes on the disk, then fail as on a full
    // disk (-1: no limit). Writes inside a file's length take no room.
    int64_t disquePleinApres = -1;
    // Renames that succeed before every further one fails (-1: no limit).
    int renommagesPermis = -1;
};
extern Essai essai;

// How many of the `n` bytes that a write adds to the disk find room there
// (under the test knob above; all of them otherwise); counts them.
std::size_t placesurdisque(std::size_t n);

// The work name beside a target (target + ".~neuf").
std::string nomtravail(std::string_view cible);
// False when the test knob forbids making a work file or folder.
bool creationpermise();
// Renames a file over another one, or a folder to a free name.
bool renommersur(std::string_view source, std::string_view cible);

// Several files replaced together, all or none: each new file is made
// whole beside its target first (written, checked, forced to the disk);
// `valider` then renames them over their targets. When one cannot be made
// or put in place, the work files go and every old file stays as it was.
class Lot
{
public:
    Lot() = default;
    ~Lot();
    Lot(const Lot&) = delete;
    Lot& operator=(const Lot&) = delete;

    // Makes the new slot file of `cible` through `remplir`, which writes
    // into the work file opened with the given slot length; a write that
    // fails fails the lot.
    bool remplacer(std::string_view cible, int32_t longueur,
                   const std::function<bool(FichierFixe&)>& remplir);
    // The new file of `cible` holds the given bytes, or a copy of `source`.
    bool ecrire(std::string_view cible, std::string_view octets);
    bool copier(std::string_view source, std::string_view cible);
    // Puts every new file in place; false (nothing changed) when the lot
    // failed or a rename did.
    bool valider();
    // Drops the work files made so far.
    void abandonner();

private:
    bool preparer(std::string_view cible, const std::function<bool(const std::string&)>& faire);
    struct Travail {
        std::string travail, cible;
    };
    std::vector<Travail> travaux_;
    bool echec_ = false;
};

// One file replaced by a lot of its own.
bool remplacer(std::string_view cible, int32_t longueur, const std::function<bool(FichierFixe&)>& remplir);
bool ecriresur(std::string_view cible, std::string_view octets);
bool copiersur(std::string_view source, std::string_view cible);

} // namespace fichierfixe
