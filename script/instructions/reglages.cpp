// MATHTOOLS' letters that write or read back the settings shaping numeric
// results (bounds, the values that replace, the value before, truncation,
// the angle unit) and V's constants, run from their decoded statements:
// their operands are numbers and numeric places only, so a loop that sets
// and reads them does not leave the run loop for the handler at each one.
// (A file of its own, compiled alone, its routines in the section after
// all the program's other code: the handlers keep their places.)
//
// Each routine does what the handler does once it has read its letter, the
// operands read in its order: numbers as lirenombres or lirenombre leave
// them, each destination written as rendrenombre writes it. The angle unit
// is read where each trigonometric function runs, never when a form is
// built, so T changes it here as the handler does.
#include "script/instructions/reglages.h"

#include <cmath>

#include "script/instructions/instructions.h"
#include "script/interpreter/vexo_lettres.h"

namespace Vexo
{

// Their section, after all the program's other code (that of the DATA
// statements' roads too, which it leaves where they were).
#define REGLAGES_APRES "mathtools_reglages"

namespace
{

const double pi = 4 * std::atan(1.0);

// Whether reading operand k sets every variable of the decoder that reading
// a number sets but what an expression sets of elements (adrtableau,
// indtextetab): a named variable or a local, which also names a place
// (adrdest). Reading the numbers before it then needs only their values
// (OperandesDecodes::valeur, which sets what an expression sets of
// elements).
[[gnu::always_inline]] inline bool lectureentiere(const OperandesDecodes& o, int k)
{
    const uint8_t tag = o.operandeslus()[k].tag;
    return tag == tagvariable || tag == taglocale;
}

// O: the three values, read as lirenombres(3, 0) reads them (tabargs and
// valnum left as it leaves them).
[[gnu::section(REGLAGES_APRES)]] bool lettreO(const OperandesDecodes& o)
{
    const bool valeurs = lectureentiere(o, 2);
    const double bas = valeurs ? o.valeur(0) : o.lire(0);
    const double milieu = valeurs ? o.valeur(1) : o.lire(1);
    const double haut = o.lire(2);
    tabargs[0] = bas;
    tabargs[1] = milieu;
    tabargs[2] = haut;
    valeurbasse = bas;
    valeurmilieu = milieu;
    valeurhaute = haut;
    return true;
}

// P and N: each value into its place as rendrenombre writes it. Their
// places are named variables or locals (no twin of theirs takes elements),
// whose reads set every variable of the decoder (lectureentiere): the
// places before the last are only written, the last one read first.
[[gnu::section(REGLAGES_APRES)]] bool lettreP(const OperandesDecodes& o)
{
    o.poser(0, valeurbasse);
    o.poser(1, valeurmilieu);
    o.rendre(2, valeurhaute);
    return true;
}

[[gnu::section(REGLAGES_APRES)]] bool lettreN(const OperandesDecodes& o)
{
    o.poser(0, limitebasse);
    o.rendre(1, limitehaute);
    return true;
}

[[gnu::section(REGLAGES_APRES)]] bool lettreL(const OperandesDecodes& o)
{
    o.rendre(0, modefiltre);
    return true;
}

[[gnu::section(REGLAGES_APRES)]] bool lettreR(const OperandesDecodes& o)
{
    o.rendre(0, troncature);
    return true;
}

[[gnu::section(REGLAGES_APRES)]] bool lettreS(const OperandesDecodes& o)
{
    o.rendre(0, valeurbrute);
    return true;
}

// T: 1 degrees, anything else radians, the number truncated and limited to
// 0 .. 1 as lirenombre gives it.
[[gnu::section(REGLAGES_APRES)]] bool lettreT(const OperandesDecodes& o)
{
    const double v = o.lire(0, 0, 1, true);
    uniteangle = v == 1 ? pi / 180 : 1;
    return true;
}

[[gnu::section(REGLAGES_APRES)]] bool lettreU(const OperandesDecodes& o)
{
    o.rendre(0, uniteangle != 1 ? 1 : 0);
    return true;
}

[[gnu::section(REGLAGES_APRES)]] bool lettreV(const OperandesDecodes& o)
{
    const double v = o.lire(0, 0, 2, true);
    o.rendre(1, v == 0 ? pi : v == 1 ? pi / 180 : 180 / pi);
    return true;
}

// Their direct routines, as lettredirecte runs them, in the same section.
#define VEXO_REGLAGE_DIRECT(L)                                                                               \
    [[gnu::section(REGLAGES_APRES)]] void direct##L(const Forme& f, const Enonce& e, const Operande* o)      \
    {                                                                                                        \
        lettre##L(OperandesDecodes(f, o, e.nops, e.suivant));                                                \
        ptrinstr = e.suivant;                                                                                \
    }
VEXO_REGLAGE_DIRECT(O)
VEXO_REGLAGE_DIRECT(P)
VEXO_REGLAGE_DIRECT(N)
VEXO_REGLAGE_DIRECT(L)
VEXO_REGLAGE_DIRECT(R)
VEXO_REGLAGE_DIRECT(S)
VEXO_REGLAGE_DIRECT(T)
VEXO_REGLAGE_DIRECT(U)
VEXO_REGLAGE_DIRECT(V)
#undef VEXO_REGLAGE_DIRECT

} // namespace

[[gnu::section(REGLAGES_APRES)]] void installerreglages()
{
    const Instr m = Instr::MATHTOOLS;
    installerlettredirecte(m, {execmathtools, 'L', "d", 1, 1, lettreL}, directL);
    installerlettredirecte(m, {execmathtools, 'N', "dd", 2, 2, lettreN}, directN);
    installerlettredirecte(m, {execmathtools, 'O', "nnn", 3, 3, lettreO}, directO);
    installerlettredirecte(m, {execmathtools, 'P', "ddd", 3, 3, lettreP}, directP);
    installerlettredirecte(m, {execmathtools, 'R', "d", 1, 1, lettreR}, directR);
    installerlettredirecte(m, {execmathtools, 'S', "d", 1, 1, lettreS}, directS);
    installerlettredirecte(m, {execmathtools, 'T', "n", 1, 1, lettreT}, directT);
    installerlettredirecte(m, {execmathtools, 'U', "d", 1, 1, lettreU}, directU);
    installerlettredirecte(m, {execmathtools, 'V', "nd", 2, 2, lettreV}, directV);
}

} // namespace Vexo
