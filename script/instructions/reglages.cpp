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
#include <cstring>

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
VEXO_REGLAGE_DIRECT(L)
VEXO_REGLAGE_DIRECT(R)
VEXO_REGLAGE_DIRECT(S)
VEXO_REGLAGE_DIRECT(T)
VEXO_REGLAGE_DIRECT(U)
VEXO_REGLAGE_DIRECT(V)
#undef VEXO_REGLAGE_DIRECT

// O, P and N's direct routines read and write their plain operands here, as
// OperandesDecodes reads and writes them (a loop that writes and reads back
// the settings runs them at every pass); they lie in the section of the
// formulas' letters, after all the interpreter's code (cmake/interprete.ld).
#define REGLAGES_DIRECTS "mathtools_formules"

[[gnu::always_inline]] inline double lire8(const uint8_t* m, int32_t pos)
{
    double v;
    std::memcpy(&v, m + pos, 8);
    return v;
}

[[gnu::always_inline]] inline bool place(const Operande& o)
{
    return o.tag == tagvariable || o.tag == taglocale;
}

// The value of a number operand that is a literal, a named variable or a
// local (the run loop checked that a variable holds no array nor text),
// with its minus; false for an expression.
[[gnu::always_inline]] inline bool valeurplain(const Operande& o, const uint8_t* m, double& v)
{
    double x;
    switch (o.tag) {
    case tagnombre:
        v = o.valeur;
        return true;
    case tagvariable:
        x = m[o.adresse - 1] == tagnombre ? lire8(m, o.adresse) : 0.0;
        break;
    case taglocale:
        x = lire8(m, baselocales + o.adresse);
        break;
    default:
        return false;
    }
    v = o.moins ? -x : x;
    return true;
}

// A named variable or a local, operand o, read as the run loop reads a
// number (OperandesDecodes::lire): its value, and every variable of the
// decoder that such a read sets.
[[gnu::always_inline]] inline double lireplace(const Operande& o, const uint8_t* m)
{
    adrvariable = 0;
    nomtableau = false;
    indtexte = 0;
    numnom = 0;
    double x;
    if (o.tag == tagvariable) {
        typeoperande = typenombre;
        adrlocale = 0;
        adrdest = adrvariable = o.adresse;
        x = m[o.adresse - 1] == tagnombre ? lire8(m, o.adresse) : 0.0;
    } else {
        typeoperande = typelocale;
        adrdest = adrlocale = baselocales + o.adresse;
        x = lire8(m, adrlocale);
    }
    valnum = o.moins ? -x : x;
    return valnum;
}

// The place o, a named variable or a local, read as above, then given v as
// OperandesDecodes::rendre writes it (adrlocale cleared after a local).
[[gnu::always_inline]] inline void rendreplace(const Operande& o, double v)
{
    lireplace(o, memoire.data());
    posernombre(o, v);
    adrlocale = 0;
}

[[gnu::section(REGLAGES_DIRECTS)]] void directO(const Forme& f, const Enonce& e, const Operande* o)
{
    const uint8_t* m = memoire.data();
    const OperandesDecodes lus(f, o, e.nops, e.suivant);
    if (!place(o[2])) {
        lettreO(lus);
    } else {
        double bas, milieu;
        if (!valeurplain(o[0], m, bas))
            bas = lus.valeur(0);
        if (!valeurplain(o[1], m, milieu))
            milieu = lus.valeur(1);
        const double haut = lireplace(o[2], m);
        tabargs[0] = bas;
        tabargs[1] = milieu;
        tabargs[2] = haut;
        valeurbasse = bas;
        valeurmilieu = milieu;
        valeurhaute = haut;
    }
    ptrinstr = e.suivant;
}

[[gnu::section(REGLAGES_DIRECTS)]] void directP(const Forme& f, const Enonce& e, const Operande* o)
{
    if (place(o[0]) && place(o[1]) && place(o[2])) {
        posernombre(o[0], valeurbasse);
        posernombre(o[1], valeurmilieu);
        rendreplace(o[2], valeurhaute);
    } else {
        lettreP(OperandesDecodes(f, o, e.nops, e.suivant));
    }
    ptrinstr = e.suivant;
}

[[gnu::section(REGLAGES_DIRECTS)]] void directN(const Forme& f, const Enonce& e, const Operande* o)
{
    if (place(o[0]) && place(o[1])) {
        posernombre(o[0], limitebasse);
        rendreplace(o[1], limitehaute);
    } else {
        lettreN(OperandesDecodes(f, o, e.nops, e.suivant));
    }
    ptrinstr = e.suivant;
}

} // namespace

VEXO_INSTALLATION void installerreglages()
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
