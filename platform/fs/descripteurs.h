#pragma once
// Open files of the system by their descriptors: one that closes itself,
// whole writes, the copy of what is left of one file into another, and
// files made without a name, named once they are complete.
#include <sys/types.h>

#include <utility>

namespace fichiers
{

// A descriptor that closes itself.
struct Descripteur {
    int fd = -1;
    explicit Descripteur(int f) : fd(f) {}
    ~Descripteur();
    Descripteur(const Descripteur&) = delete;
    Descripteur& operator=(const Descripteur&) = delete;
    // Closes now; false when the last writes failed to land.
    bool fermer();
};

// The n bytes written whole (a write cut short goes on); false on an error.
bool toutEcrire(int fd, const char* octets, ssize_t n);

// What is left of `de`, from where it stands to its end, written to `vers`
// through a buffer; false on an error of either. `attendu`, the bytes `de`
// holds from there when known, ends the copy at a read that falls short
// where they end, without a last read to see the end.
bool recopierReste(int de, int vers, off_t attendu = -1);

// The bytes of `de` into `vers`: the `taille` its folder gives copied by
// the kernel where the two file systems allow it, then, through a buffer,
// whatever is left to its end (all of it for a file whose size says 0). A
// file that the buffer holds whole goes through it at once: the kernel's
// copy costs more steps than it saves there.
bool recopierTout(int de, int vers, off_t taille);

// A new file without a name in a folder (`chemin` of the folder `dossier`,
// as openat takes them), open for writing with `mode` (less the umask);
// nothing else can open it until `nommer` gives it a name, and it goes
// away if it never gets one. -1 where that cannot be done (a file system
// that makes no such file, /proc not there to name it by), for the caller
// to take its road by a temporary name. Tests put their own in its place.
extern int (*ouvrirSansNom)(int dossier, const char* chemin, mode_t mode);

// The file `fd` from ouvrirSansNom named `nom` of the folder `dossier`;
// false (errno EEXIST) when something already has that name, which stays
// as it is.
bool nommer(int fd, int dossier, const char* nom);

} // namespace fichiers
