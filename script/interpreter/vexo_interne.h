// Internals shared by the interpreter's own files; not for handlers.
#pragma once

#include <cmath>
#include <cstdint>

#include "script/interpreter/vexo.h"

namespace Vexo
{

inline constexpr int profondeurmax = 30;

// Call stack: return position, calling script, calling locals.
struct Appel {
    int32_t retour;
    int16_t script;
    int32_t locales;
};
extern std::array<Appel, profondeurmax + 1> pileappels;

// Loop stack: count, restart, owner, resume and bookmarks 0..34.
struct Boucle {
    double compte;
    int32_t reprise;
    int16_t proprietaire;
    int32_t retour;
    std::array<int32_t, 35> signets;
};
extern std::array<Boucle, profondeurmax + 1> pileboucles;

// RETURN A hands the run over to this head; the run loop lets the run pass
// into that script (and only that one).
extern int32_t passageautorise;
// The operand decoded last was a whole array (no index).
extern bool nomtableau;

void lancerinitmoteurs();

// Position of the letter of the command statement being run; its end follows.
extern int32_t corpsencours;
inline int32_t finenoncecourant()
{
    return corpsencours + lirelongueur(corpsencours - 2);
}

// Truncation towards zero that never traps.
inline double tronquer(double v)
{
    return std::trunc(v);
}

// The all-or-any test: flag 1 every number, 0 at least one; numbers are read
// to the end of the statement (at least one). Answers false on a status.
bool testtousouun(int flag, bool& resultat);

// Returns the innermost loop's owner or -1, and pops / jumps back.
void sauterdebut(Boucle& b);
void depilerboucle();
void regleFinScript(); // end-of-script rule at a head

// Statement walk helpers: position of the letter of a command statement.
inline Instr codeenonce(int32_t p)
{
    return static_cast<Instr>(octet(p + 1));
}
inline uint8_t lettreenonce(int32_t p)
{
    return octet(p + 4);
}

// Handlers of this core.
void execsubroutine();
void execloop();
void execexitloop();
void execendloop();
void execcallhandler();
void execreturn();
void execendsub();
void execinstrutil();
void execif();
void execelseif();
void execelse();
void execexitif();
void execend();
void execmarker();
void execcondition();

} // namespace Vexo
