// What the run loop found for the call statements it ran (vexo_rapide.cpp),
// which the passes read for the calls they make themselves.
#pragma once

#include "script/interpreter/vexo_forme.h"

#pragma GCC visibility push(hidden)
namespace Vexo
{

// A call statement that the inner loop took into a form, with the head it
// calls, that form, its first statement and its retest position: the same
// while no form has changed (nor then the directory, whose writes drop
// every form). With the number in that head, whether the call's numbers
// are all of those appelnombres reads (nombres, 2 when the call's first
// number is then a variable or a local and the first statement a SUBROUTINE
// of numbers), and the SUBROUTINE of numbers that holds the call's first
// number, a literal: the first statement, or the one the walk from it finds
// further on (with nombres 2, cle and routine are those of the block that
// blocdecle found last).
struct Appele {
    const Enonce* e;
    Forme* forme;
    const Enonce* entree;
    int32_t* retest;
    const Enonce* bloc;
    double cle;
    uint32_t generation;
    int32_t tete;
    int32_t locales; // its locals
    int16_t script;
    uint8_t nombres;
    // bloc's first statement is run by blocappel (not 0), by blocappelde<true>
    // with the call's frame unpushed (2, sansempiler).
    uint8_t routine;
};

// The call statements that the inner loop took into a form, each in the
// place of its address (statements that follow one another take places of
// their own), so that calls taking turns, those of a script and those of
// the scripts it calls, keep what was found for each. A place holds for
// its statement while no form has changed since it was filled: a form's
// statements are only freed once it has been dropped. The one that a
// statement sharing its place took it from waits in `autres`, which
// reprendre and retenir look in (so that two such statements taking turns,
// a block's call and its caller's, keep theirs).
struct Appeles {
    static constexpr std::size_t places = 8;
    Appele a[places]{};
    Appele autres[places]{};
    [[gnu::always_inline]] Appele& de(const Enonce* e) { return a[place(e)]; }
    [[gnu::always_inline]] const Appele& de(const Enonce* e) const { return a[place(e)]; }
    static std::size_t place(const Enonce* e)
    {
        static_assert(sizeof(Enonce) == 24 && sizeof(Appele) == 64);
        return (reinterpret_cast<uintptr_t>(e) >> 3) % places;
    }
};

extern Appeles appelesconnus;

} // namespace Vexo
#pragma GCC visibility pop
