// The engine memory: one flat, byte-addressed area that holds the program
// store, the compile buffers, the named variables and the arrays.
//
// A position is a 32-bit index into it. Position 0 is never handed out (the
// run loop treats an instruction pointer of 0 as the end of a run), areas
// never move, and multi-byte values are little-endian and unaligned.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <utility>
#include <vector>

// Hidden symbols: the code of the program that links them reaches them
// directly, not through the global offset table.
#pragma GCC visibility push(hidden)
namespace Vexo
{

inline constexpr int32_t taillecode = 0x50000;    // tamponcompil, zonescripts, tamponcopie
inline constexpr int32_t taillerepertoire = 384;  // repscripts: 64 entries of 6 bytes
inline constexpr int32_t taillevariables = 15400; // tabvariables
inline constexpr int32_t tailletableaux = 65535;  // zonetableaux (65,534 usable)

// Gives zeroed blocks and leaves the elements that a resize adds as they
// are: a large block comes from fresh pages, which the system maps only
// when first written, so the areas cost memory as far as programs use them.
// A resize without a value may only grow a block fresh from allocate.
template <class T> struct AllocateurZero {
    using value_type = T;
    AllocateurZero() = default;
    template <class U> AllocateurZero(const AllocateurZero<U>&) noexcept {}
    T* allocate(std::size_t n)
    {
        if (void* p = std::calloc(n, sizeof(T)))
            return static_cast<T*>(p);
        throw std::bad_alloc();
    }
    void deallocate(T* p, std::size_t) noexcept { std::free(p); }
    template <class U> void construct(U* p) noexcept { ::new (static_cast<void*>(p)) U; }
    template <class U, class... A> void construct(U* p, A&&... a)
    {
        ::new (static_cast<void*>(p)) U(std::forward<A>(a)...);
    }
    template <class U> bool operator==(const AllocateurZero<U>&) const noexcept { return true; }
};

using Memoire = std::vector<uint8_t, AllocateurZero<uint8_t>>;
extern Memoire memoire;

// Start positions of the fixed areas, set once by initzones().
extern int32_t tamponcompil;
extern int32_t zonescripts;
extern int32_t repscripts;
extern int32_t tamponcopie;
extern int32_t tabvariables;
extern int32_t zonetableaux;

// The end of the part of `tamponcompil` that may hold other bytes than 0:
// the compiler clears only that much before a compile. Raised by the
// compiler, by script installation and by the writers below; code that
// writes into the buffer by other means and wants it cleared raises it.
extern int32_t fintamponcompil;
inline void marquertamponcompil(int32_t pos, int32_t nombre)
{
    if (pos < tamponcompil + taillecode && pos + nombre > fintamponcompil)
        fintamponcompil = std::min(pos + nombre, tamponcompil + taillecode);
}

// Shared interpreter state that the compiler writes as well.
extern int32_t ptrinstr; // next pseudocode byte; the compiler's output position
extern int16_t
    etatexec; // status: 0 fine, 1 run-time, 2 full, 3 syntax, 4 unknown name, 5 ended, 6 type, 10 expression

// Creates the engine memory and records the area positions; later calls
// change nothing. Every routine below calls it when needed.
void initzones();

// Appends a zero-filled area of `taille` bytes (for instance the MEMORY
// instruction's areas) and returns its position; existing positions stay valid.
int32_t reserverzone(int32_t taille);

// Byte access. Positions outside the memory read as 0 and are not written.
uint8_t lireoctet(int32_t pos);
int16_t lirecourt(int32_t pos);
int32_t lirelong(int32_t pos);
double lirereel(int32_t pos);

// The writers take any number: a fraction is rounded to the nearest whole
// number, halves to even; a value outside the width is not written and the
// call answers false (the caller's step fails and is skipped).
bool ecrireoctet(int32_t pos, double valeur);
bool ecrirecourt(int32_t pos, double valeur);
bool ecrirelong(int32_t pos, double valeur);
bool ecrirereel(int32_t pos, double valeur);

// Copies as if the source were first put aside (ranges may overlap).
void copierbloc(int32_t source, int32_t destination, int32_t nombre);
void effacerbloc(int32_t pos, int32_t nombre);

// True when [pos, pos + nombre) lies inside the memory.
bool dansmemoire(int32_t pos, int32_t nombre);

// Every write through the routines above that touches the code area or the
// directory (`zonescripts`, `repscripts`) is reported here with its position
// and byte count, so that what the interpreter derived from compiled scripts
// is dropped. Code that writes into those areas by other means must call
// signalerecriture itself.
extern void (*ecriturecode)(int32_t pos, int32_t nombre);
inline void signalerecriture(int32_t pos, int32_t nombre)
{
    if (ecriturecode && static_cast<int64_t>(pos) + nombre > zonescripts &&
        pos < repscripts + taillerepertoire)
        ecriturecode(pos, nombre);
}

} // namespace Vexo
#pragma GCC visibility pop
