// CLOCK K run from its decoded statement: the block that its clock's tag
// names called as the general CALL road calls its script, the run loop
// going on in the called script's form (the byte path goes out of the run
// loop for the handler and back at every call).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "script/interpreter/vexo_forme.h"

// K's road lies in a section of its own, after all the program's code
// (cmake/interprete.ld): it moves no routine of the run loop's roads.
#define VEXO_HORLOGE_APPEL [[gnu::noinline, gnu::section("horloge_lettre")]]

#pragma GCC visibility push(hidden)
namespace Vexo
{

// What K calls for a clock's tag: its script and block as the call takes
// them (each truncated, then as a signed 16-bit number, 0 when it does not
// fit 32 bits), and whether it calls at all (not for script 0). Read from
// the tag's bytes and kept with them (a tag of up to `octetsmax` bytes; a
// longer one is read at every call). With it, the head of the script
// `scriptvu` that K's decoded statement last looked up, while no form has
// changed since `generation` (as the run loop keeps the heads of the
// scripts it calls).
struct AppelHorloge {
    static constexpr std::size_t octetsmax = 9; // "640:65535"
    char octets[octetsmax] = {};
    uint8_t taille = 0xFF; // of the tag read; above octetsmax: none read
    bool appelle = false;
    int16_t script = 0, bloc = 0;
    int16_t scriptvu = 0; // 0: no head looked up
    // In halves, which keep the calls' 2-byte alignment and CLOCK's data
    // its size (clock.cpp).
    uint16_t tete[2] = {}, generation[2] = {};
};

// What K calls for the clock n (0 .. 8, its number read as its handler
// reads it, truncated and limited), from the clock's tag as its handler
// takes it then: `cible` reads the tag into appels[n] when its bytes are
// not those kept there, and answers 0 when it calls nothing (the run goes
// on after the statement); else the script (never 0) in the high 16 bits,
// the block (for V0) in the low ones. Installed by CLOCK's handler's file;
// until then K stays the handler's.
struct CibleHorloge {
    int32_t (*cible)(int n);
    AppelHorloge* appels;          // per clock
    const std::string* etiquettes; // clock 0's tag
    std::size_t pas;               // bytes from a clock's tag to the next one's
};
void installerciblehorloge(const CibleHorloge* cible);

namespace rapide
{
// The statements CLOCK K of f whose one number is a literal, a named
// variable or a local (with a minus or not; Enonce::aux the clock that a
// literal names), left to the handler by the
// decoding (Sorte::commande), made of CALL C's kind, their number as
// operand, Enonce::effets set: the run loop hands them to the general
// call (appel), never to a road of a call it worked out, and appel's road
// of CALL C (appelchiffre) to appelhorloge, the statement's code not
// CALL's. Made once every other marking of f is done, which took
// them for the handler's statements. With them, of the same kind (Enonce::nops
// 3, what tells them from K's): the statements CLOCK J of such a number then two
// numeric places, each a named variable or a local (no minus), left to the
// handler, and CLOCK G of three such numbers, decoded as a letter of numbers
// (which keep their letter's number, Enonce::aux, that the passes read).
// The run loop hands them to appel as K's: J then runs as its handler runs
// it, G as its letter does (its tag of whole numbers written without
// numtext), both at the next statement; a named variable that holds no
// number sends the statement to the handler.
void marquerhorloges(Forme& f);
// The decoded K as its handler runs it: its number read, the clock's tag
// read, the run after the statement; then, when the tag names a script, the
// call made as the handler makes it (its script's head checked, the
// status set when it cannot be called; V0 the tag's block; a frame
// returning after the statement). False, having changed nothing but the
// decoder's variables, when its number cannot be read here (a named
// variable that holds no number).
bool appelhorloge(const Forme& f, const Enonce& e, const Operande* o);
// It, as the general call reaches it, J's and G's roads beside it: through
// a pointer, which adds no call to the graph of calls of vexo_enonces.cpp
// (by which the compiler lays out its routines: a call to it from CALL C's
// road moved two of them).
extern bool (*const routehorloge)(const Forme& f, const Enonce& e, const Operande* o);
// What K calls for clock n (0 .. 8) as the table holds it while the
// clock's tag keeps the bytes it was read from; nullptr when they changed
// (K's handler reads the tag again) or when no table is installed. (For
// the passes' K, vexo_passes.cpp: in their section.)
const AppelHorloge* appelhorlogetenu(int n);
// Whether e is a K that marquerhorloges makes such a call, or has made
// one: the passes, marked before it, take it for one.
bool horlogemarquee(const Enonce& e);
} // namespace rapide

} // namespace Vexo
#pragma GCC visibility pop
