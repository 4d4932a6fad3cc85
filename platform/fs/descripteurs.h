#pragma once
// Open files of the system by their descriptors: one that closes itself,
// whole writes and the copy of what is left of one file into another.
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
// through a buffer; false on an error of either.
bool recopierReste(int de, int vers);

} // namespace fichiers
