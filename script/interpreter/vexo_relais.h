// RETURN A whose first number names another script in the store: the run
// handed over to that script, at its head, from the decoded forms.
#pragma once

#include <cstdint>

#include "script/interpreter/vexo_forme.h"

// Hidden symbols: the code of the program that links them reaches them
// directly, not through the global offset table.
#pragma GCC visibility push(hidden)
namespace Vexo::rapide
{

struct Lus;

// Enonce::aux of a RETURN A whose first number, a literal, names a script
// that the run is handed over to when it lies in the store. (Enonce::cible:
// its numbers' steps, compilercourts, or aucunenonce.)
inline constexpr int32_t retourrelais = 2;

// Where the run handed over: the script's live form, its first statement
// and its re-test position.
struct [[gnu::visibility("hidden")]] Relais
{
    Forme* forme;
    const Enonce* entree;
    int32_t* retest;
};
extern Relais relais;

// The hand-over of a RETURN A, as the bytes make it: each further number
// written into that script's local of its place as it is read, then the
// head passed (the script and its locals made the running ones), the
// call's frame kept. Below depth 0, the watch not due after the statement
// (the run loop checks it first). 2 with `relais` set, or -1, having
// changed nothing but decoder variables, for the byte path: a loop of the
// returning script open (which the end-of-script rule would resume or
// close at the head), no live form there, a number not read here.
//
// relayer: f's statement e, its first number read into l (the locals at
// base), that number naming a script in the store.
int relayer(const Forme& f, const Enonce& e, Lus& l, int32_t base);
// relayerlitteral: e of the kind retourrelais, also 0 when that script is
// not in the store or e has no steps (the statement is then a plain return,
// or its numbers read one after another: nothing done).
int relayerlitteral(const Forme& f, const Enonce& e);

} // namespace Vexo::rapide
#pragma GCC visibility pop
