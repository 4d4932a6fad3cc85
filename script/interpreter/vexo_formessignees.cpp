// The kept formulas' own road of MATHTOOLS D and E: a second program of a
// slot's form whose steps take values of either sign where the text takes
// them as they are (operands of a group of * and / alone, where a sign
// before a value reads as the value's own and the operator beside it, from
// the left, takes it whole), and that rounds each value to 15 digits on
// whole numbers instead of writing it and reading it back. The program is
// the form's own (vexo_formeformule.cpp) step for step but for those two
// points. Its routines lie in a section of their own after the run loop's
// code (cmake/interprete.ld), and the file is compiled alone, so that no
// routine of the form moves. A program whose values all stay whole numbers
// under 1e15 while the locals it reads lie within some bounds also runs
// without its rounding, those bounds checked once at its start, and E's
// slots are worked out by one routine: both after all the interpreter's
// code (vexo.formules_entieres). MATHTOOLS D, E's direct routine and FONC
// run the program by a routine of their own that takes a value the steps
// read again from its first reading, after them (vexo.formules_reprises),
// its steps resolved once for their runs, after all the interpreter's code
// (vexo.formules_resolues).
#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>
#include <type_traits>
#if defined(__x86_64__)
#include <emmintrin.h>
#endif

#include "platform/text/cp1252.h"
#include "script/compiler/memoire.h"
#include "script/compiler/variables.h"
#include "script/interpreter/vexo.h"
#include "script/interpreter/vexo_formeformule.h"
#include "script/interpreter/vexo_memoire.h"

#define VEXO_SIGNEES gnu::section("vexo_formes_signees")
// The last programs and forms the slots left: after the others, in the room
// that the section leaves (cmake/interprete.ld).
#define VEXO_RETENUES gnu::section("vexo_formes_retenues")
// The steps on whole numbers: after all the interpreter's code
// (cmake/interprete.ld), so that nothing before them moves.
#define VEXO_ENTIERES gnu::section("vexo.formules_entieres")
// The reading of the steps' signs, after them (cmake/interprete.ld).
#define VEXO_SIGNES gnu::section("vexo.formules_signes")
// MATHTOOLS E's slots worked out with the rounding of the steps in line,
// after all the other code (cmake/interprete.ld), so that nothing moves.
#define VEXO_PLAGE gnu::section("mathtools_plage")
// What MATHTOOLS E checks once of each slot (plageentiere), in a section
// of their own after all the code (cmake/interprete.ld).
#define VEXO_PLAGE_VERIFIEE gnu::section("mathtools_plage_verifiee")
// MATHTOOLS D's, E's and FONC's slots worked out by the steps that take a
// value read again from its first reading, and the marking of those reads,
// after all the other code (cmake/interprete.ld), so that nothing moves.
#define VEXO_REPRISES gnu::section("vexo.formules_reprises")
// (the routines that run those steps after them, at their places past the
// room the steps' routine leaves)
#define VEXO_REPRISES_SUITE gnu::section("vexo.formules_reprises_suite")
// The steps whose values the rounding keeps as they are, fractions of a
// power of two of few digits, tested for that first: after all the other
// code (cmake/interprete.ld), so that nothing moves.
#define VEXO_DYADIQUES gnu::section("vexo.formules_dyadiques")
// (the routines that run those steps after them, at their places past the
// room the steps' routine leaves)
#define VEXO_DYADIQUES_SUITE gnu::section("vexo.formules_dyadiques_suite")
// The rounding's rarer roads and the scales of the binades it reads, in
// the room that the section of the steps that take a value read again
// leaves after its routines (cmake/interprete.ld), so that nothing moves.
#define VEXO_ARRONDIS gnu::section("vexo.formules_reprises_arrondis")
#define VEXO_ECHELLES "vexo.formules_reprises_echelles"
// (and the rounding by that road alone, which no program calls, after them)
#define VEXO_ARRONDIS_ESSAI gnu::section("vexo.formules_reprises_arrondi")

namespace Vexo2
{

using namespace Vexo;
using namespace formule;

namespace
{

// The most operands of a group and values at once, as the form's program.
constexpr int maxidirect = 32;
constexpr int maxipile = 64;
// The most steps of a program here; a longer one is left to the form's.
constexpr int maxipas = 160;
// The most values read again that one run of the steps keeps.
constexpr int maxireprises = 8;

// One step, as the form's program has them, with `signe`: the value of a
// locale, nommee, fois or fonction step may be negative. An operation's n
// is 0 for the value under the top as its left operand, 1 for the number v
// as its right one, 2 for the local `element` as its right one, read as its
// locale step reads it (`signelocale` that step's `signe`).
struct Pas {
    enum Code : uint8_t { nombre, locale, nommee, fois, plus, operation, positif, fonction };
    Code code;
    char op;
    int16_t n;
    uint32_t element;
    double v;
    mutable uint32_t generation = 0;
    mutable int16_t numero = 0;
    bool signe = false;
    bool signelocale = false;
};

// One step of a program on whole numbers (vexo.formules_entieres): its
// operation, on the value under the top of the stack (the ...pile codes),
// the local `source` (...locale) or the number v (the others) as its
// right operand and the top as its left one; the ...positif codes give up
// on a negative result.
struct PasEntier {
    enum Code : uint8_t {
        nombre,
        locale,
        fois,
        foislocale,
        foispile,
        foispositif,
        foispositiflocale,
        foispositifpile,
        plus,
        pluslocale,
        pluspile,
        moins,
        moinslocale,
        moinspile,
        reste,
        restelocale,
        restepile,
        et,
        etlocale,
        etpile,
        ou,
        oulocale,
        oupile,
        ouex,
        ouexlocale,
        ouexpile,
        quotient,
        quotientlocale,
        quotientpile,
        positif,
        fin // after the last step (Entree::pas[etapes])
    };
    Code code;
    uint8_t source;
    double v;
};

// What a program reads and how a run of it on whole numbers goes
// (vexo.formules_entieres), set whenever the steps are made.
struct Entree {
    // The steps also run without their rounding: every value of them is a
    // whole number under 1e15 in size (which the rounding keeps and doubles
    // hold, with their sums and products, exactly) when each local they
    // read is a whole number within [-borne, borne] (within [0, borne] for
    // a local a step gives up on when negative).
    bool entiers;
    // The value may come out as -0 where programmesigne writes 0 (a
    // product of 0 by a negative value on its way).
    bool normaliser;
    // The locals read (their numbers), each within [bas, haut].
    int lues;
    uint8_t locales[10];
    double bas[10];
    double haut[10];
    // The same bounds as whole numbers: bas, and haut - bas.
    int64_t basentier[10];
    uint64_t etendue[10];
    int etapes;
    PasEntier pas[maxipas + 1];
};

// One step of a program run without its rounding
// (vexo_formessignees_exactes.h): its operation on the value under the top
// (...pile), the number v (...v) or the local at `decalage` in the script's
// head (...l) as its right operand; a read of a local or of the named
// variable of step `indice`; `borne` the size its value stays under (0
// where it has no J: it is rounded at every run).
struct PasExact {
    enum Code : uint8_t {
        nombre,
        locale,
        nommee,
        foispile,
        foisv,
        foisl,
        pluspile,
        plusv,
        plusl,
        moinspile,
        moinsv,
        moinsl,
        parpile, // a quotient: its value rounded as programmedyadiques rounds it
        parv,    // (by a local: a locale step, then parpile)
        absolue, // ABS of a number: its size under its bound, or rounded
        absnue   // ABS of a value its step kept: as it is
    };
    Code code;
    bool negatif;       // its value may be negative (the step's `signe`)
    bool negatiflocale; // and the local read by an ...l step (`signelocale`)
    int8_t reprise;     // as Programme::reprise
    uint16_t indice;
    int8_t exposant;   // the J of its value (exposantlibre: none)
    uint32_t decalage; // and a nommee step's: its variable's record's, once found
    const void* suite; // the address of its code (programmeexact)
    double v;          // a number, or 2^J of a read (its value times it a whole number)
    double borne;
    double echellelocale; // the ...l steps' local's 2^J
    double bornelocale;   // and its bound
};
// One step of a program resolved once for its runs
// (vexo_formessignees_resolues.h): its code chosen by its kind, its
// operator, its right operand (the value under the top, the number v or the
// local at `decalage` in the script's head) and its function; a read of a
// local (at `decalage`) or of the named variable of step `indice` (its
// record's, once found), or of a value read again.
struct PasResolu {
    enum Code : uint8_t {
        nombre,
        locale,
        nommee,
        revue,
        foispile,
        foisv,
        foisl,
        parpile,
        parv,
        parl,
        pluspile,
        plusv,
        plusl,
        moinspile,
        moinsv,
        moinsl,
        operation,
        positif,
        absnue, // ABS of a value its step rounded: no rounding again
        abs,
        cosinus,
        sinus,
        autre // another function, by fonction()
    };
    Code code;
    bool positive;       // its value given up on where negative (the step's `signe` clear)
    bool positivelocale; // and the local an ...l step reads (`signelocale` clear)
    int8_t reprise;      // as Programme::reprise
    uint16_t indice;
    uint32_t decalage;
    const void* suite; // the address of its code (programmeresolu)
    double v;
};
struct Resolues {
    int nombre;
    bool suivies; // the steps' `suite` set, and the one after the last's
    // The names' generation, the table of the variables and the least size
    // of the memory for which the nommee steps' records were found and no
    // function's name was a variable's (none found: `trouvees` clear).
    bool trouvees;
    uint32_t generation;
    int32_t variables;
    std::size_t taille;
    PasResolu pas[maxipas + 1];
};
struct Programme;
struct Exactes {
    bool pret; // the steps below stand for the program's
    int nombre;
    // The J of each read (of the step of that number), raised to the
    // least one that takes a value a run gave up on (8 at most).
    int8_t entrees[maxipas];
    // The runs given up on, four for each, less one for each run to its
    // end (none below 0): past 64, the steps are left to programmedyadiques.
    int echecs;
    bool suivies; // the steps' `suite` set, and the one after the last's
    // The names' generation, the table of the variables and the least size
    // of the memory for which the nommee steps' records were found (none
    // found: `trouvees` clear).
    bool trouvees;
    uint32_t generation;
    int32_t variables;
    std::size_t taille;
    PasExact pas[maxipas + 1];
};

struct Programme {
    std::string texte;
    bool lu = false;
    int nombre = 0; // 0 where the form has no program here
    Pas pas[maxipas];
    // The words of the nommee and fonction steps (their `element`).
    int mots = 0;
    std::string noms[maxipas];
    // (no initial value: the steps' making sets it, so that making a
    // program writes nothing more)
    Entree entree;
    // Where a locale or nommee step reads what an earlier one read (the
    // same local, the same word), as marquerreprises sets it: 0 none; r > 0
    // its value, read and rounded, kept in place r - 1 for a later step;
    // r < 0 its value taken from place -r - 1 (programmesigne<true, true>).
    int8_t reprise[maxipas];
    // Whether that road gains anything over programmesigne<true>: a value
    // read again, ABS, COS, SIN or a power among the steps.
    bool reprises;
    // Whether that road tests each value for one the rounding keeps as it
    // is first (programmedyadiques): set when the steps are made, cleared
    // once the test has failed too often for what it saves (`ecart`, the
    // failures less four for each value kept, over the runs, 0 when the
    // steps are made, down to -128 at most, cleared past 32).
    mutable bool dyadiques;
    mutable int ecart;
    // Whether evaluerreprises takes the program to the roads of the steps
    // that take a value read again: where `reprises` holds, or where a
    // step divides or takes a number that is not whole, so that the values
    // may be fractions though the variables read are whole numbers (the
    // road of `dyadiques` is taken only then by a program that reads no
    // value again: one of whole numbers gains nothing by it).
    bool voie;
    // The addresses of the code of each step and of the end after the last
    // (where suivies holds) in programmereprises (0) and programmedyadiques
    // (1), each set on its road's first run of the steps, cleared whenever
    // they are made.
    mutable const void* suites[2][maxipas + 1];
    mutable bool suivies[2];
    // The steps without their rounding (vexo_formessignees_exactes.h), made
    // at their first run, cleared whenever the steps are made.
    mutable bool exactesfaites = false;
    mutable Exactes exactes;
    // The steps resolved for their runs (vexo_formessignees_resolues.h),
    // made at their first run there, cleared whenever the steps are made
    // (no initial value: the program is made before anything reads them).
    mutable bool resoluesfaites;
    mutable Resolues resolues;
    // What MATHTOOLS E found of the program in its slot (verifiercreneau):
    // the count of stores (Vexo2::epoqueformules) it was found at, all
    // ones before; the slot's target (1 .. 10 for V0 .. V9, 0 none);
    // whether the steps on whole numbers serve (entree.entiers). (A
    // program leaves its slot, or another takes its place, only once the
    // slot's text has changed, which only a store makes of a slot not
    // empty.)
    uint64_t verifiee = ~uint64_t{0};
    int cibleverifiee = 0;
    bool entiereverifiee = false;
    uint32_t mot(const std::string& nom)
    {
        noms[mots] = nom;
        return static_cast<uint32_t>(mots++);
    }
    bool ajouter(const Pas& p)
    {
        if (nombre == maxipas)
            return false;
        pas[nombre++] = p;
        return true;
    }
};

// The powers of ten up to 1e22, which doubles hold exactly.
constexpr std::array<double, 23> dixd = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                         1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

constexpr std::array<unsigned __int128, 23> dixe = [] {
    std::array<unsigned __int128, 23> t{};
    unsigned __int128 p = 1;
    for (std::size_t k = 0; k < 23; ++k, p *= 10)
        t[k] = p;
    return t;
}();

// arrondi15() of m in [1e-8, 1e15) without its text: m * 10^k, for the k
// that puts it in [1e14, 1e15), worked out exactly on whole numbers (the
// 53-bit mantissa times 10^k stays under 2^127), rounded to a whole number
// half to even as the writing of 15 digits rounds it, then divided by 10^k:
// both exact doubles, so the one division rounds as the reading of the
// digits does.
[[gnu::noinline, VEXO_SIGNEES]] double arrondi15court(double m)
{
    uint64_t b;
    std::memcpy(&b, &m, sizeof b);
    const int exposant = static_cast<int>(b >> 52) - 1075; // m = mantisse * 2^exposant
    const uint64_t mantisse = (b & ((uint64_t{1} << 52) - 1)) | (uint64_t{1} << 52);
    const unsigned s = static_cast<unsigned>(-exposant); // 3 .. 79 over the range
    // floor(log10(m)) is e10 or e10 + 1.
    const int e10 = ((exposant + 52) * 1233) >> 12;
    int k = std::min(14 - e10, 22);
    unsigned __int128 q;
    for (;;) {
        q = (static_cast<unsigned __int128>(mantisse) * dixe[static_cast<std::size_t>(k)]) >> s;
        if (q >= 1000000000000000u && k > 0)
            --k;
        else if (q < 100000000000000u && k < 22)
            ++k;
        else
            break;
    }
    const unsigned __int128 produit =
        static_cast<unsigned __int128>(mantisse) * dixe[static_cast<std::size_t>(k)];
    const unsigned __int128 reste = produit - (q << s);
    const unsigned __int128 moitie = static_cast<unsigned __int128>(1) << (s - 1);
    if (reste > moitie || (reste == moitie && (q & 1) != 0))
        ++q;
    return static_cast<double>(static_cast<uint64_t>(q)) / dixd[static_cast<std::size_t>(k)];
}

// x rounded to a whole number half to even (the default rounding; x is
// below 2^63 in size).
[[gnu::always_inline]] inline int64_t auplusproche(double x)
{
#if defined(__x86_64__)
    return _mm_cvtsd_si64(_mm_set_sd(x));
#else
    return std::llrint(x);
#endif
}

// The scale of each binade of the common range [1e-8, 1e15): for m in
// [2^(e - 1023), 2^(e - 1022)), e its biased exponent from 996 (2^-27) to
// 1072 (2^49), `dix` is 10^k for the k that puts the binade's least value
// in [1e14, 1e15) (22 at most: the first binade's values from 1e-8 on then
// lie in it too), so that 10^k puts each of its values in [1e14, 2e15);
// `moins` is 10^(k - 1), for those that 10^k puts at 1e15 or past it (1 in
// the last binade, whose values under 1e15 10^0 keeps under it). Then the
// constants of the rounding. In a section of its own (VEXO_ECHELLES), and
// read from there by echelles(), so that no constant of the program moves
// (none is added to them).
constexpr uint64_t premiereechelle = 996;
constexpr std::size_t binades = 1072 - premiereechelle + 1;
struct Echelles {
    double dix[binades];
    double moins[binades];
    // 1.5 * 2^52: x + 1.5 * 2^52 - 1.5 * 2^52 is x rounded to a whole
    // number half to even, for x below 2^51 in size
    double entier;
    double moitie;
    double bas;
    double haut;
};
[[gnu::section(VEXO_ECHELLES)]] constexpr Echelles echellesbinaires = [] {
    Echelles t{};
    for (std::size_t i = 0; i < binades; ++i) {
        const int n = static_cast<int>(premiereechelle + i) - 1023;
        // floor(log10(2^n)), worked out on whole numbers
        int f = 0;
        if (n >= 0) {
            const uint64_t deux = uint64_t{1} << n;
            for (uint64_t d = 10; d <= deux; d *= 10)
                ++f;
        } else {
            const uint64_t deux = uint64_t{1} << -n;
            for (uint64_t d = 1; d < deux; d *= 10)
                --f;
        }
        const int k = std::min(14 - f, 22);
        t.dix[i] = dixd[static_cast<std::size_t>(k)];
        t.moins[i] = k > 0 ? dixd[static_cast<std::size_t>(k - 1)] : 1.0;
    }
    t.entier = 6755399441055744.0;
    t.moitie = 0.5;
    t.bas = 1e14;
    t.haut = 1e15;
    return t;
}();

// The table, as the compiler cannot see through: its values read from it,
// not made constants of the code.
[[gnu::always_inline]] inline const Echelles& echelles()
{
    const Echelles* t = &echellesbinaires;
    asm("" : "+r"(t));
    return *t;
}

double arrondi15pres(double a, double x, double p);

// a times the scale of the binade at e (echelles().dix) in x, that scale
// in p; the next scale down where the product reaches t.haut in size.
[[gnu::always_inline]] inline void parechelle(double a, uint64_t e, const Echelles& t, double& p, double& x)
{
    p = t.dix[e];
    x = a * p;
    if (std::fabs(x) >= t.haut) [[unlikely]] {
        p = t.moins[e];
        x = a * p;
    }
}

// The value a, of magnitude m in [1e-8, 1e15), rounded to 15 significant
// digits as the text writes it and reads it back, with its sign: a * 10^k
// for the scale of m's binade (echellesbinaires), rounded to the whole
// number q half to even as the writing of 15 digits rounds it, then q
// divided by 10^k: both exact doubles, so the one division rounds as the
// reading of the digits does (their value being q / 10^k exactly). The
// rounded product x stands for the exact one where x lies between 1e14 and
// 1e15 in size, both bounds being doubles, strictly: the exact one does
// too, so 10^k gives it 15 digits before the point; or at 1e14: the exact
// one then lies within 2^-7 of it, and where it lies under it, 10^(k + 1)
// gives its 15 digits, which round to 10^15, the same value 10^(14 - k)
// as 1e14 / 10^k. And where x is no half: every half is a double there
// (their spacing is 1/8 at most), so the exact product lies on the same
// side of each half as x, or x is that half (x - q is exact, the two lying
// within a factor of two of each other, and 0.5 in size for a half). A
// half, or a product past either bound, goes to arrondi15pres.
[[gnu::always_inline]] inline double arrondi15enligne(double a, double m)
{
    uint64_t b;
    std::memcpy(&b, &m, sizeof b);
    const uint64_t e = (b >> 52) - premiereechelle;
    const Echelles& t = echelles();
    double p, x;
    parechelle(a, e, t, p, x);
    const double qd = (x + t.entier) - t.entier;
    const bool moitie = std::fabs(x - qd) >= t.moitie;
    if (!(std::fabs(x) >= t.bas) | moitie) [[unlikely]]
        return arrondi15pres(a, x, p);
    return qd / p;
}

// Whether the processor works a fused product out in one instruction, as
// arrondi15fusion() runs it.
[[gnu::always_inline]] inline bool fusionmateriel()
{
#if defined(__x86_64__)
    return __builtin_cpu_supports("fma") != 0;
#else
    return true;
#endif
}

// a * p + c rounded once (fusionmateriel() must hold).
[[gnu::always_inline]] inline double produitfusionne(double a, double p, const double& c)
{
#if defined(__x86_64__)
    asm("vfmadd213sd %2, %1, %0" : "+x"(a) : "x"(p), "xm"(c));
    return a;
#else
    return std::fma(a, p, c);
#endif
}

// arrondi15enligne(a, m) with the whole number q worked out from the exact
// product a * 10^k by one fused product: a * 10^k + 1.5 * 2^52 lies
// between 2^52 and 2^53 in size (a * 10^k below 2e15 in size), where the
// doubles are the whole numbers, so its one rounding is that of the exact
// product to a whole number, half to even (1.5 * 2^52 is even), as the
// writing of 15 digits rounds it: no half to tell apart from the rounded
// product. That product x still picks the power of ten and the bounds, as
// in arrondi15enligne: x between 1e14 and 1e15 in size, or at 1e14, puts
// the exact one there (at 1e14, q is 1e14 whichever side it lies on).
// Without the fused product (or without `fusion`, for the tests),
// arrondi15pres works q out (its road for a half where x is no half
// rounds x itself). (`materiel`: the caller has found that the processor
// works the fused product out, fusionmateriel(), once for all.)
template <bool fusion = true, bool materiel = false>
[[gnu::always_inline]] inline double arrondi15fusion(double a, double m)
{
    uint64_t b;
    std::memcpy(&b, &m, sizeof b);
    const uint64_t e = (b >> 52) - premiereechelle;
    const Echelles& t = echelles();
    double p, x;
    parechelle(a, e, t, p, x);
    if (!(std::fabs(x) >= t.bas) || !fusion || !(materiel || fusionmateriel())) [[unlikely]]
        return arrondi15pres(a, x, p);
    const double qd = produitfusionne(a, p, t.entier) - t.entier;
    return qd / p;
}

// arrondi15enligne(m, m) out of line (m > 0), its rarer roads with the
// steps that take a value read again (VEXO_ARRONDIS).
[[gnu::noinline, VEXO_SIGNEES]] double arrondi15vite(double m)
{
    return arrondi15enligne(m, m);
}

// arrondi15enligne(a, m)'s value where x = a * p (p the scale of m's
// binade) is a half or lies past 1e14 or 1e15 in size: for a half,
// the side of it that the exact product lies on is the sign of the error of
// the rounded one, which the fused product gives exactly (a tie, where it
// is 0, rounds to even as x does); else arrondi15court's.
[[gnu::noinline, VEXO_ARRONDIS]] double arrondi15pres(double a, double x, double p)
{
    const Echelles& t = echelles();
    const double m = std::fabs(a);
    const double y = std::fabs(x);
    if (y >= t.bas && y < t.haut) {
        double qd = (y + t.entier) - t.entier;
        if (std::fabs(y - qd) >= t.moitie) {
            const double erreur = std::fma(m, p, -y);
            if (erreur > 0)
                qd = y + t.moitie;
            else if (erreur < 0)
                qd = y - t.moitie;
        }
        return std::copysign(qd / p, a);
    }
    return std::copysign(arrondi15court(m), a);
}

// A value as the text writes it and reads it back, out of arrondi15court's
// range (the form's ecrite()).
[[gnu::noinline, VEXO_SIGNEES]] double ecritetexte(double v)
{
    if (v == 0)
        return 0;
    if (std::isinf(v))
        return v;
    const double m = std::fabs(v);
    char buf[48];
    const char* fin = std::to_chars(buf, buf + sizeof buf, m, std::chars_format::scientific, 14).ptr;
    double r = 0;
    if (std::from_chars(buf, fin, r).ec != std::errc())
        r = 0; // as the reading of a text out of range
    return std::copysign(r, v);
}

// arrondir() with arrondi15court in the common range.
[[gnu::always_inline]] inline bool arrondirsigne(double& a)
{
    const double m = std::fabs(a);
    if (m < 1e15 && m == static_cast<double>(static_cast<int64_t>(m))) [[likely]] {
        a = a + 0.0; // -0 as 0, as ecrite() writes it
        return true;
    }
    if (std::isnan(a))
        return false;
    if (m >= 1e-8 && m < 1e15) {
        a = std::copysign(arrondi15vite(m), a);
        return true;
    }
    a = ecritetexte(a);
    return true;
}

// arrondi15enligne(m, m) by the product of m and the power of ten that
// the decimal exponent worked out from the binary one gives, as
// arrondi15court does, with its whole number and division, the half
// found from the rounded product's distance to that whole number
// (exact, the two lying within a factor of two of each other where the
// whole number lies between the bounds: x - q is +-0.5 exactly for a half,
// whose double truncates to +-1, and any other distance to 0).
[[gnu::always_inline]] inline double arrondi15produit(double m)
{
    uint64_t b;
    std::memcpy(&b, &m, sizeof b);
    const int e10 = ((static_cast<int>(b >> 52) - 1023) * 1233) >> 12;
    int k = std::min(14 - e10, 22);
    double x = m * dixd[static_cast<std::size_t>(k)];
    int64_t q = auplusproche(x);
    if (q >= 1000000000000000 && k > 0) {
        --k;
        x = m * dixd[static_cast<std::size_t>(k)];
        q = auplusproche(x);
    }
    const double qd = static_cast<double>(q);
    const bool moitie = static_cast<int64_t>((x - qd) * 2) != 0;
    const bool dehors = static_cast<uint64_t>(q - 100000000000001) > 899999999999998u;
    if (dehors | moitie) [[unlikely]]
        return arrondi15court(m);
    return qd / dixd[static_cast<std::size_t>(k)];
}

// arrondirsigne() with arrondi15produit in line, the common range tested
// first (a NaN fails both of its bounds).
[[gnu::always_inline]] inline bool arrondirenligne(double& a)
{
    const double m = std::fabs(a);
    if (m < 1e15 && m == static_cast<double>(static_cast<int64_t>(m))) [[likely]] {
        a = a + 0.0; // -0 as 0, as ecrite() writes it
        return true;
    }
    if (m >= 1e-8 && m < 1e15) [[likely]] {
        a = std::copysign(arrondi15produit(m), a);
        return true;
    }
    if (std::isnan(a))
        return false;
    a = ecritetexte(a);
    return true;
}

// arrondirenligne() with arrondi15fusion in line, the common range tested
// first and a whole number there left to arrondi15fusion, which keeps it
// as it is (its product by the binade's scale is a whole number below
// 2e15, a double, and so is their quotient): the road of the programs that
// take a value read again, which come to it once the test for fractions of
// a power of two has failed too often, their values seldom whole, so that
// a test for a whole number would mostly delay them. (Out of the common
// range, 0 is the only whole number.)
template <bool fusion = true, bool materiel = false>
[[gnu::always_inline]] inline bool arrondirechelles(double& a)
{
    const double m = std::fabs(a);
    if (m >= 1e-8 && m < 1e15) [[likely]] {
        a = arrondi15fusion<fusion, materiel>(a, m);
        return true;
    }
    if (m == 0) {
        a = 0; // -0 as 0, as ecrite() writes it
        return true;
    }
    if (std::isnan(a))
        return false;
    a = ecritetexte(a);
    return true;
}

// The roads of the steps' rounding, which give the same values:
// arrondirsigne (parappel), arrondirenligne (parproduit), arrondirechelles
// (parechelles). (The slots' routine of MATHTOOLS E, evaluerplageenligne,
// keeps arrondirenligne: its code keeps its room.)
enum Route { parappel, parproduit, parechelles };
template <Route route> [[gnu::always_inline]] inline bool arrondirpas(double& a)
{
    if constexpr (route == parechelles)
        return arrondirechelles(a);
    else if constexpr (route == parproduit)
        return arrondirenligne(a);
    else
        return arrondirsigne(a);
}

// arrondirenligne(), a value that is not a whole number first tested for
// q / 2^j (q odd, j >= 1), which it keeps as it is where q * 5^j is below
// 1e15 (no rounded product, no division). Such a value is q * 5^j / 10^j
// exactly, with as many digits as q * 5^j, which is odd and so ends with
// no 0: where there are 15 digits or fewer, their writing is exact and
// their reading gives the value back. q * 5^j is m * 10^j, which the
// product of doubles gives exactly when it is below 1e15 (a whole number
// below 2^53) and rounds to 1e15 or more otherwise (1e15 is a double):
// bilan goes down by four for each such value (what the test saves), up by
// one for each value rounded otherwise (what it costs).
// (j is worked out first, from m's bits alone: a whole number, j <= 0,
// below 1e15 is kept as it is, and so is such a fraction, without testing
// either for the other first. Neither is 0, whose j, as a subnormal's, is
// past 1000; for infinities and NaN, j <= 0 but m is no less than 1e15.
// A fraction kept has j <= 22, so m >= 2^-22, within the common range.
// Whatever is left is rounded as before (by arrondi15fusion), 0 the only
// whole number left.)
[[gnu::always_inline]] inline bool arrondirdyadique(double& a, int& bilan)
{
    const double m = std::fabs(a);
    uint64_t b;
    std::memcpy(&b, &m, sizeof b);
    constexpr uint64_t cache = uint64_t{1} << 52;
    // m = (mantissa >> z) * 2^-j, the first factor odd
    const int z = std::countr_zero(b | cache);
    const int j = 1075 - static_cast<int>(b >> 52) - z;
    if (j <= 0) {
        if (m < 1e15) [[likely]]
            return true;
    } else if (j <= 22 && m * dixd[static_cast<std::size_t>(j)] < 1e15) {
        bilan -= 4;
        return true;
    }
    if (m == 0) {
        a = 0; // -0 as 0, as ecrite() writes it
        return true;
    }
    if (m >= 1e-8 && m < 1e15) [[likely]] {
        ++bilan;
        a = arrondi15fusion(a, m);
        return true;
    }
    if (std::isnan(a))
        return false;
    a = ecritetexte(a);
    return true;
}

// The rounding of the steps of programmesigne: arrondirdyadique where
// `dyadiques`, else arrondirpas<route>.
template <Route route, bool dyadiques, typename Bilan>
[[gnu::always_inline]] inline bool arrondirvaleur(double& a, [[maybe_unused]] Bilan& bilan)
{
    if constexpr (dyadiques)
        return arrondirdyadique(a, bilan);
    else
        return arrondirpas<route>(a);
}

// Whether the operators of the group [a, b), operands between operators,
// are all * and / (or none).
[[gnu::noinline, VEXO_SIGNEES]] bool foisseuls(const FormeFormule& f, std::size_t a, std::size_t b)
{
    const auto& el = f.elements;
    for (std::size_t i = a; i < b;) {
        const auto& e = el[i];
        if (e.sorte == FormeFormule::operateur) {
            if (e.op != '*' && e.op != '/')
                return false;
            ++i;
        } else if (e.sorte == FormeFormule::groupe) {
            i = e.fin;
        } else if (e.sorte == FormeFormule::mot && i + 1 < b && el[i + 1].sorte == FormeFormule::fonction) {
            i = el[i + 1].fin;
        } else {
            ++i;
        }
    }
    return true;
}

// The class of an operator as classe() gives it.
[[gnu::always_inline]] inline int classesignee(char c)
{
    switch (c) {
    case '^':
        return 1;
    case '#':
        return 2;
    case '&':
        return 3;
    case '!':
        return 4;
    case paragraphe:
        return 5;
    case '*':
    case '/':
        return 6;
    case '\\':
        return 7;
    case '+':
    case '-':
        return 8;
    default:
        return 0;
    }
}

// The function number of a word (the form's fonctionnommee).
[[gnu::noinline, VEXO_SIGNEES]] int fonctionsignee(const std::string& nom)
{
    if (nom.size() != 3)
        return -1;
    for (int n = 0; n < 16; ++n)
        if (nom == fonctions[n])
            return n;
    return -1;
}

// The first name number whose name is the word `mot` (0 none), into the
// step (the form's chercher).
[[gnu::noinline, VEXO_SIGNEES]] void chercher(const Pas& p, const std::string& mot)
{
    int16_t numero = 0;
    for (int n = 1; n <= 255 && !nomsvariables[static_cast<std::size_t>(n)].empty(); ++n) {
        const std::string& nom = nomsvariables[static_cast<std::size_t>(n)];
        if (nom.size() != mot.size())
            continue;
        bool egal = true;
        for (std::size_t k = 0; egal && k < nom.size(); ++k)
            egal = cp1252::upper(nom[k]) == mot[k];
        if (egal) {
            numero = static_cast<int16_t>(n);
            break;
        }
    }
    p.numero = numero;
    p.generation = generationnoms;
}

// The value x of the variable the step names, false where no variable has
// that name, where it is not a plain one or where its record lies out of
// the memory (its kind byte and its value checked within it at once).
[[gnu::always_inline]] inline bool nommeegardee(const Pas& p, const std::string& mot, double& x)
{
    if (p.generation != generationnoms) [[unlikely]]
        chercher(p, mot);
    if (p.numero == 0)
        return false;
    const int32_t rec = tabvariables + (p.numero - 1) * tailledescvariable;
    if (!dedans(rec + 10, 10))
        return false;
    const uint8_t* d = memoire.data() + static_cast<uint32_t>(rec);
    if (d[10] != 0)
        return false;
    std::memcpy(&x, d + 12, 8);
    return true;
}

// nommeegardee() with the memory at `base` of `taille` bytes and the names'
// generation `generation` as read before the steps.
[[gnu::always_inline]] inline bool nommeelue(const Pas& p, const std::string& mot, const uint8_t* base,
                                             std::size_t taille, uint32_t generation, double& x)
{
    if (p.generation != generation) [[unlikely]]
        chercher(p, mot);
    if (p.numero == 0)
        return false;
    const int32_t rec = tabvariables + (p.numero - 1) * tailledescvariable;
    if (static_cast<uint64_t>(static_cast<uint32_t>(rec + 10)) + 10 > taille)
        return false;
    const uint8_t* d = base + static_cast<uint32_t>(rec);
    if (d[10] != 0)
        return false;
    std::memcpy(&x, d + 12, 8);
    return true;
}

[[gnu::always_inline]] inline bool nommeeconnue(const Pas& p, const std::string& mot, uint32_t generation)
{
    if (p.generation != generation) [[unlikely]]
        chercher(p, mot);
    return p.numero != 0;
}

[[gnu::always_inline]] inline bool nommeconnu(const Pas& p, const std::string& mot)
{
    if (p.generation != generationnoms) [[unlikely]]
        chercher(p, mot);
    return p.numero != 0;
}

// The form's compilergroupe and compileroperande, the steps of a group of *
// and / alone marked `signe`, the check that a group's value is not
// negative left out where the group is such an operand.
bool compilersigne(const FormeFormule& f, Programme& prog, std::size_t a, std::size_t b, int& hauteur,
                   int& maxi);

[[gnu::noinline, VEXO_SIGNEES]] bool operandesigne(const FormeFormule& f, Programme& prog, std::size_t& i,
                                                   std::size_t b, int& hauteur, int& maxi, bool signe)
{
    const auto& e = f.elements[i];
    Pas p{};
    switch (e.sorte) {
    case FormeFormule::nombre:
        p.code = Pas::nombre;
        p.v = e.v;
        if (!prog.ajouter(p))
            return false;
        ++i;
        break;
    case FormeFormule::groupe: {
        const std::size_t fin = e.fin;
        if (!e.direct || !compilersigne(f, prog, i + 1, fin, hauteur, maxi))
            return false;
        if (!signe) {
            p.code = Pas::positif;
            if (!prog.ajouter(p))
                return false;
        }
        i = fin;
        return true;
    }
    case FormeFormule::mot: {
        if (i + 1 < b && f.elements[i + 1].sorte == FormeFormule::fonction) {
            const int n = fonctionsignee(e.nom);
            const auto& g = f.elements[i + 1];
            const std::size_t mot = i, fin = g.fin;
            if (n < 0 || !g.direct || !compilersigne(f, prog, i + 2, fin, hauteur, maxi))
                return false;
            p.code = Pas::fonction;
            p.n = static_cast<int16_t>(n);
            p.element = prog.mot(f.elements[mot].nom);
            p.signe = signe;
            if (!prog.ajouter(p))
                return false;
            i = fin;
            return true;
        }
        if (e.n >= 0) {
            p.code = Pas::locale;
            p.n = e.n;
        } else {
            p.code = Pas::nommee;
            p.element = prog.mot(e.nom);
        }
        p.signe = signe;
        if (!prog.ajouter(p))
            return false;
        ++i;
        break;
    }
    default:
        return false;
    }
    maxi = std::max(maxi, ++hauteur);
    return true;
}

[[gnu::noinline, VEXO_SIGNEES]] bool compilersigne(const FormeFormule& f, Programme& prog, std::size_t a,
                                                   std::size_t b, int& hauteur, int& maxi)
{
    char attente[maxidirect];
    int n = 0, operandes = 0, operateurs = 0;
    const bool signe = foisseuls(f, a, b);
    const auto sortir = [&] {
        const char op = attente[--n];
        const int c = classesignee(op);
        Pas p{};
        p.code = c == 8 ? Pas::plus : c == 6 ? Pas::fois : Pas::operation;
        p.op = op;
        p.signe = signe;
        --hauteur;
        Pas& dernier = prog.pas[prog.nombre - 1];
        if (dernier.code == Pas::nombre) {
            // A number as the right operand goes with its operator.
            p.n = 1;
            p.v = dernier.v;
            dernier = p;
            return true;
        }
        if (dernier.code == Pas::locale) {
            // And so does a local.
            p.n = 2;
            p.element = static_cast<uint32_t>(dernier.n);
            p.signelocale = dernier.signe;
            dernier = p;
            return true;
        }
        return prog.ajouter(p);
    };
    for (std::size_t i = a; i < b;) {
        const auto& e = f.elements[i];
        if (e.sorte == FormeFormule::operateur) {
            if (++operateurs > maxidirect - 1)
                return false;
            while (n > 0 && classesignee(attente[n - 1]) <= classesignee(e.op))
                if (!sortir())
                    return false;
            attente[n++] = e.op;
            ++i;
            continue;
        }
        if (++operandes > maxidirect || !operandesigne(f, prog, i, b, hauteur, maxi, signe))
            return false;
    }
    while (n > 0)
        if (!sortir())
            return false;
    return maxi <= maxipile;
}

// The local n (0 .. 9) of the head at m, rounded as arrondirsigne rounds
// it; false where it gives up on it, as a locale step marked `signe` or
// not.
template <Route route = parappel>
[[gnu::always_inline]] inline bool localesignee(const uint8_t* m, uint32_t n, bool signe, double& x)
{
    std::memcpy(&x, m + 6 + 8 * n, 8);
    return arrondirpas<route>(x) && (x >= 0 || signe);
}

// localesignee() with the rounding of arrondirvaleur.
template <Route route, bool dyadiques, typename Bilan>
[[gnu::always_inline]] inline bool localevaleur(const uint8_t* m, uint32_t n, bool signe, double& x,
                                                [[maybe_unused]] Bilan& bilan)
{
    if constexpr (dyadiques) {
        std::memcpy(&x, m + 6 + 8 * n, 8);
        return arrondirdyadique(x, bilan) && (x >= 0 || signe);
    } else {
        return localesignee<route>(m, n, signe, x);
    }
}

// programme() over the steps `prog`, each value rounded by
// arrondirsigne, a negative value given up on only where its step is not
// marked `signe`; the ten locals read straight from the memory, false when
// any of them lies out of it (the form's program then reads them).
// (enligne: each rounding by arrondirenligne, which gives the same values;
// reprises: a value read again taken from its first reading, as
// Programme::reprise marks it, ABS, COS and SIN worked out here, the size
// of a rounded value not rounded again, the square of a whole number
// without pow, each rounding by arrondirechelles: the same values again;
// dyadiques: each rounding by arrondirdyadique (its other values by
// arrondi15fusion), which gives them too, Programme::ecart and dyadiques
// brought up to date after the run)
template <bool enligne = false, bool reprises = false, bool dyadiques = false>
[[gnu::always_inline]] inline bool programmesigne(const Programme& prog, int32_t tete, double& v)
{
    if (!dedans(tete + 6, 80))
        return false;
    const uint8_t* m = memoire.data() + static_cast<uint32_t>(tete);
    double pile[maxipile + 1];
    double* h = pile;
    double haut = 0;
    // (the values read again, reprises)
    [[maybe_unused]] double vus[maxireprises];
    // (the values kept as they are less the others, dyadiques)
    struct Rien {
    };
    [[maybe_unused]] std::conditional_t<dyadiques, int, Rien> bilan{};
    const int nombre = prog.nombre;
    // (the rounding's road: arrondirechelles for reprises)
    constexpr Route route = !enligne ? parappel : reprises ? parechelles : parproduit;
    // The operands of an operation step: a the left, b the right.
    double a, b;
    const auto operandes = [&](const Pas& p) {
        if (p.n == 0) {
            b = haut;
            a = *--h;
            return true;
        }
        a = haut;
        if (p.n == 1) {
            b = p.v;
            return true;
        }
        return localevaleur<route, dyadiques>(m, p.element, p.signelocale, b, bilan);
    };
    for (int k = 0; k < nombre; ++k) {
        const Pas& p = prog.pas[k];
        switch (p.code) {
        case Pas::nombre:
            *h++ = haut;
            haut = p.v;
            break;
        case Pas::locale: {
            double x;
            if constexpr (reprises) {
                // (nothing is written while the steps run: a local read
                // again has the value it had)
                const int r = prog.reprise[k];
                if (r < 0) {
                    x = vus[-r - 1];
                    if (x < 0 && !p.signe)
                        return false;
                } else {
                    if (!localevaleur<route, dyadiques>(m, static_cast<uint32_t>(p.n), p.signe, x, bilan))
                        return false;
                    if (r > 0)
                        vus[r - 1] = x;
                }
            } else {
                if (!localevaleur<route, dyadiques>(m, static_cast<uint32_t>(p.n), p.signe, x, bilan))
                    return false;
            }
            *h++ = haut;
            haut = x;
            break;
        }
        case Pas::nommee: {
            if constexpr (reprises) {
                double x;
                // (the same word names the same variable, unchanged)
                const int r = prog.reprise[k];
                if (r < 0) {
                    x = vus[-r - 1];
                    if (x < 0 && !p.signe)
                        return false;
                } else {
                    if (!nommeegardee(p, prog.noms[p.element], x))
                        return false;
                    if (!arrondirvaleur<route, dyadiques>(x, bilan) || (x < 0 && !p.signe))
                        return false;
                    if (r > 0)
                        vus[r - 1] = x;
                }
                *h++ = haut;
                haut = x;
            } else {
                double x;
                if (!nommeegardee(p, prog.noms[p.element], x))
                    return false;
                if (!arrondirvaleur<route, dyadiques>(x, bilan) || (x < 0 && !p.signe))
                    return false;
                *h++ = haut;
                haut = x;
            }
            break;
        }
        case Pas::fois: {
            if (!operandes(p))
                return false;
            haut = p.op == '*' ? a * b : a / b;
            if (!arrondirvaleur<route, dyadiques>(haut, bilan) || (haut < 0 && !p.signe))
                return false;
            break;
        }
        case Pas::plus: {
            if (!operandes(p))
                return false;
            haut = p.op == '+' ? a + b : a - b;
            if (!arrondirvaleur<route, dyadiques>(haut, bilan))
                return false;
            break;
        }
        case Pas::operation: {
            if (!operandes(p))
                return false;
            if (p.op == '^') {
                if constexpr (reprises) {
                    // (the square of a whole number below 2^26 in size is
                    // a double, which pow gives exactly)
                    if (b == 2 && std::fabs(a) < 67108864.0 &&
                        static_cast<double>(static_cast<int32_t>(a)) == a)
                        haut = a * a;
                    else
                        haut = std::pow(a, b);
                } else {
                    haut = std::pow(a, b);
                }
            } else {
                int32_t ia = 0, ib = 0;
                if (!entier(a, ia) || !entier(b, ib) || !operationdesentiers(p.op, ia, ib, haut))
                    return false;
            }
            if (!arrondirvaleur<route, dyadiques>(haut, bilan) || haut < 0)
                return false;
            break;
        }
        case Pas::positif:
            if (haut < 0)
                return false;
            break;
        case Pas::fonction:
            if (nommeconnu(p, prog.noms[p.element]))
                return false;
            if constexpr (reprises) {
                // (ABS, COS and SIN as fonction works them out; the size of
                // a value its step rounded needs no rounding again: the
                // rounding keeps the sign apart and gives back what it
                // rounds once more)
                if (p.n == 1) {
                    haut = std::fabs(haut);
                    if (k > 0 && prog.pas[k - 1].code != Pas::nombre && prog.pas[k - 1].code != Pas::positif)
                        break;
                } else if (p.n == 5) {
                    haut = std::cos(haut * uniteangle);
                } else if (p.n == 6) {
                    haut = std::sin(haut * uniteangle);
                } else {
                    haut = fonction(p.n, haut);
                }
            } else {
                haut = fonction(p.n, haut);
            }
            if (!arrondirvaleur<route, dyadiques>(haut, bilan) || (haut < 0 && !p.signe))
                return false;
            break;
        default:
            __builtin_unreachable();
        }
    }
    if constexpr (dyadiques) {
        prog.ecart = std::max(prog.ecart + bilan, -128);
        if (prog.ecart > 32)
            prog.dyadiques = false;
    }
    v = haut;
    return true;
}

// The last programs and forms the slots left, each with the text it was
// made from, so that a slot whose texts take turns finds the one of its
// text again instead of making it anew. Each depends on its text alone (the
// words' variables are searched again whenever the names change), so that
// they serve any slot, and any program run after. Made on the first change
// of a slot's text and never destroyed, as the slots' programs. (Its
// pointer defined before the slots' programs lies after them, in the room
// their alignment leaves: no other data moves.)
constexpr std::size_t retenus = 8;
struct FormeRetenue {
    std::string texte;
    FormeFormule forme;
    bool lue = false;
};
struct Retenus {
    std::array<Programme*, retenus> programmes{};
    std::size_t programmesuivant = 0;
    std::array<FormeRetenue, retenus> formes;
    std::size_t formesuivante = 0;
};
Retenus* retenusdescreneaux = nullptr;

// The programs of the slots, each made on its first use, with the text it
// was made from; never destroyed (a destructor would lie among the form's
// routines).
std::array<Programme*, 129> programmes{};

void preparer(Programme& prog);

[[gnu::noinline, VEXO_SIGNEES]] Programme& refaire(std::size_t n, const std::string& formule)
{
    if (programmes[n] == nullptr)
        programmes[n] = new Programme;
    Programme& p = *programmes[n];
    const FormeFormule& f = *formegardee(formule);
    p.texte = formule;
    p.nombre = 0;
    p.mots = 0;
    int hauteur = 0, maxi = 0;
    if (!f.valable || !f.direct || f.programme.empty() ||
        !compilersigne(f, p, 0, f.elements.size(), hauteur, maxi))
        p.nombre = 0;
    preparer(p);
    p.lu = true;
    return p;
}

Programme& retrouver(std::size_t n, const std::string& formule);

} // namespace

[[VEXO_SIGNEES]] double evaluergardeesignee(std::size_t n, int32_t locales)
{
    const std::string& formule = tabformules[0][n];
    Programme* p = programmes[n];
    if (p == nullptr || !p->lu || p->texte.size() != formule.size() ||
        !memesoctets(p->texte.data(), formule.data(), formule.size())) [[unlikely]]
        p = &retrouver(n, formule);
    double v;
    if (p->nombre != 0 && programmesigne(*p, locales - 6, v))
        return appliquerfiltre(v);
    return evaluergardee(n);
}

namespace
{

// A kept form's text and form and a slot's swapped, member by member (a
// form of other members would need them swapped too).
static_assert(sizeof(FormeFormule) == sizeof(std::vector<FormeFormule::Element>) +
                                          sizeof(std::vector<FormeFormule::Pas>) + sizeof(std::size_t));
[[gnu::always_inline]] inline void echanger(FormeRetenue& r, std::string& texte, FormeFormule& forme)
{
    r.texte.swap(texte);
    r.forme.elements.swap(forme.elements);
    r.forme.programme.swap(forme.programme);
    std::swap(r.forme.valable, forme.valable);
    std::swap(r.forme.direct, forme.direct);
}

[[gnu::always_inline]] inline bool memetexte(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && memesoctets(a.data(), b.data(), a.size());
}

// The last programs and forms, made on their first use.
[[gnu::noinline, gnu::cold, VEXO_RETENUES]] Retenus& faireretenus()
{
    retenusdescreneaux = new Retenus;
    return *retenusdescreneaux;
}

[[gnu::always_inline]] inline Retenus& retenusfaits()
{
    return retenusdescreneaux != nullptr ? *retenusdescreneaux : faireretenus();
}

// Slot n's program of the text `formule`: one of the last programs the
// slots left, made from that text, in the place of the slot's own, which
// takes its place among them; or, none being of that text, the slot's own
// kept among them in the place of the oldest, whose room the slot makes
// anew.
[[gnu::noinline, VEXO_RETENUES]] Programme& retrouver(std::size_t n, const std::string& formule)
{
    Retenus& t = retenusfaits();
    Programme*& p = programmes[n];
#pragma GCC unroll 1
    for (Programme*& r : t.programmes) {
        if (r != nullptr && r->lu && memetexte(r->texte, formule)) {
            std::swap(p, r);
            return *p;
        }
    }
    if (p != nullptr && p->lu) {
        std::swap(p, t.programmes[t.programmesuivant]);
        t.programmesuivant = (t.programmesuivant + 1) % retenus;
    }
    return refaire(n, formule);
}

} // namespace

[[gnu::cold, VEXO_RETENUES]] bool reprendreforme(std::string& texte, FormeFormule& forme, bool lue,
                                                 const std::string& voulu)
{
    Retenus& f = retenusfaits();
    FormeRetenue* r = nullptr;
#pragma GCC unroll 1
    for (FormeRetenue& t : f.formes) {
        if (t.lue && memetexte(t.texte, voulu)) {
            r = &t;
            break;
        }
    }
    const bool retrouvee = r != nullptr;
    if (!retrouvee) {
        if (!lue)
            return false;
        r = &f.formes[f.formesuivante];
        f.formesuivante = (f.formesuivante + 1) % retenus;
    }
    // The slot's own form, where it has one, in the place of the one found
    // or of the oldest.
    echanger(*r, texte, forme);
    r->lue = lue;
    return retrouvee;
}

namespace
{

// Under this size every value of the steps on whole numbers lies, so that
// the rounding to 15 digits keeps it, and doubles hold it and its sums and
// products exactly.
constexpr double plafond = 9e14;
constexpr double mot32 = 2147483647.0;

// Whether every value of prog's steps stays under `plafond` in size, and
// every operand of #, &, !, the paragraph sign and \ within 32 bits, when
// each local read lies within [-b, b]; false as well for a step that does
// not run on whole numbers (a name, a function, / and ^, a number that is
// not whole).
[[gnu::noinline, VEXO_ENTIERES]] bool bornesentieres(const Programme& prog, double b)
{
    double pile[maxipile + 1];
    int h = 0;
    double haut = 0;
    const auto litteral = [](double v) {
        return v == std::trunc(v) && std::fabs(v) < plafond && !(v == 0 && std::signbit(v));
    };
    for (int k = 0; k < prog.nombre; ++k) {
        const Pas& p = prog.pas[k];
        double a = 0, d = 0; // the sizes of the operands
        const auto operandes = [&] {
            if (p.n == 0) {
                d = haut;
                a = pile[--h];
                return true;
            }
            a = haut;
            d = p.n == 1 ? std::fabs(p.v) : b;
            return p.n != 1 || litteral(p.v);
        };
        switch (p.code) {
        case Pas::nombre:
            if (!litteral(p.v))
                return false;
            pile[h++] = haut;
            haut = std::fabs(p.v);
            break;
        case Pas::locale:
            pile[h++] = haut;
            haut = b;
            break;
        case Pas::fois:
            if (p.op != '*' || !operandes())
                return false;
            haut = a * d;
            break;
        case Pas::plus:
            if (!operandes())
                return false;
            haut = a + d;
            break;
        case Pas::operation:
            if (p.op == '^' || !operandes() || a > mot32 || d > mot32)
                return false;
            // (a remainder or a quotient is no greater than its left
            // operand, -(-2^31) included; the others take 32 bits)
            haut = p.op == '#' || p.op == '\\' ? a : mot32 + 1;
            break;
        case Pas::positif:
            break;
        default:
            return false;
        }
        if (!(haut < plafond))
            return false;
    }
    return true;
}

// The steps' signs set by what takes each value (in a section after the
// whole-number steps' routines, which it leaves where they lay).
void signesparusage(Programme& prog);

// The reads that the steps make again (in a section after the others).
void marquerreprises(Programme& prog);

// The locals the steps read and the steps on whole numbers, where the
// steps take them (within the widest of some bounds that holds).
[[gnu::noinline, VEXO_ENTIERES]] void preparer(Programme& prog)
{
    signesparusage(prog);
    marquerreprises(prog);
    Entree& e = prog.entree;
    e.entiers = false;
    e.lues = 0;
    if (prog.nombre == 0)
        return;
    double borne = 0;
    for (const double b : {mot32, 268435456.0, 16777216.0, 1048576.0, 65536.0, 4096.0, 256.0, 16.0, 1.0}) {
        if (bornesentieres(prog, b)) {
            e.entiers = true;
            borne = b;
            break;
        }
    }
    if (!e.entiers)
        return;
    unsigned lues = 0, positives = 0;
    e.etapes = prog.nombre;
    for (int k = 0; k < prog.nombre; ++k) {
        const Pas& p = prog.pas[k];
        PasEntier& s = e.pas[k];
        s.source = 0;
        s.v = p.v;
        // The code of the operation's three forms: the number, the local,
        // the value under the top.
        const auto forme = [&](PasEntier::Code c) {
            const int decalage = p.n == 0 ? 2 : p.n == 2 ? 1 : 0;
            return static_cast<PasEntier::Code>(c + decalage);
        };
        unsigned locale = 0;
        bool signe = false;
        if (p.code == Pas::locale) {
            s.source = static_cast<uint8_t>(p.n);
            locale = 1u << p.n;
            signe = p.signe;
        } else if ((p.code == Pas::fois || p.code == Pas::plus || p.code == Pas::operation) && p.n == 2) {
            s.source = static_cast<uint8_t>(p.element);
            locale = 1u << p.element;
            signe = p.signelocale;
        }
        lues |= locale;
        if (!signe)
            positives |= locale;
        switch (p.code) {
        case Pas::nombre:
            s.code = PasEntier::nombre;
            break;
        case Pas::locale:
            s.code = PasEntier::locale;
            break;
        case Pas::fois:
            s.code = forme(p.signe ? PasEntier::fois : PasEntier::foispositif);
            break;
        case Pas::plus:
            s.code = forme(p.op == '+' ? PasEntier::plus : PasEntier::moins);
            break;
        case Pas::operation:
            switch (p.op) {
            case '#':
                s.code = forme(PasEntier::reste);
                break;
            case '&':
                s.code = forme(PasEntier::et);
                break;
            case '!':
                s.code = forme(PasEntier::ou);
                break;
            case paragraphe:
                s.code = forme(PasEntier::ouex);
                break;
            default: // backslash
                s.code = forme(PasEntier::quotient);
                break;
            }
            break;
        default: // positif
            s.code = PasEntier::positif;
            break;
        }
    }
    e.pas[prog.nombre].code = PasEntier::fin;
    // Whether each value may be -0, the locals being read only where they
    // are not: a product may; a sum only of two that may, a difference
    // only where its left operand may; the operations of whole numbers
    // give 0.
    bool zeros[maxipile + 1];
    int z = 0;
    bool zero = false;
    for (int k = 0; k < prog.nombre; ++k) {
        const Pas& p = prog.pas[k];
        bool droite = false;
        const auto operandes = [&] {
            if (p.n == 0) {
                droite = zero;
                zero = zeros[--z];
            }
        };
        switch (p.code) {
        case Pas::nombre:
        case Pas::locale:
            zeros[z++] = zero;
            zero = false;
            break;
        case Pas::fois:
            operandes();
            zero = true;
            break;
        case Pas::plus:
            operandes();
            zero = p.op == '+' ? zero && droite : zero;
            break;
        case Pas::operation:
            operandes();
            zero = false;
            break;
        default: // positif
            break;
        }
    }
    e.normaliser = zero;
    // (a local a step gives up on when negative is read within [0, borne])
#pragma GCC unroll 1
    for (unsigned k = 0; k < 10; ++k) {
        if (((lues >> k) & 1) == 0)
            continue;
        e.locales[e.lues] = static_cast<uint8_t>(k);
        e.bas[e.lues] = ((positives >> k) & 1) != 0 ? 0 : -borne;
        e.haut[e.lues] = borne;
        e.basentier[e.lues] = static_cast<int64_t>(e.bas[e.lues]);
        e.etendue[e.lues] = static_cast<uint64_t>(static_cast<int64_t>(borne) - e.basentier[e.lues]);
        ++e.lues;
    }
}

// An operation of # & ! paragraph sign \ on the 32-bit whole numbers a
// and b, as programmesigne works it out, into v; false where programmesigne
// gives up on it (by 0, or a negative value).
template <char op> [[gnu::always_inline]] inline bool operationentiere(double a, double b, double& v)
{
    const auto ia = static_cast<int32_t>(a), ib = static_cast<int32_t>(b);
    if constexpr (op == '#' || op == '\\') {
        if (ib == 0)
            return false;
        if (ib == -1)
            v = op == '#' ? 0 : 0.0 - static_cast<double>(ia); // (0, not -0, for 0)
        else
            v = op == '#' ? ia % ib : ia / ib;
    } else if constexpr (op == '&') {
        v = ia & ib;
    } else if constexpr (op == '!') {
        v = ia | ib;
    } else {
        v = ia ^ ib;
    }
    return v >= 0;
}

// The operation of code c (the number form of one of the three) on a and
// b, into haut; false where programmesigne gives up on its value.
template <PasEntier::Code c> [[gnu::always_inline]] inline bool operer(double a, double b, double& haut)
{
    if constexpr (c == PasEntier::fois) {
        haut = a * b;
        return true;
    } else if constexpr (c == PasEntier::foispositif) {
        haut = a * b;
        return haut >= 0;
    } else if constexpr (c == PasEntier::plus) {
        haut = a + b;
        return true;
    } else if constexpr (c == PasEntier::moins) {
        haut = a - b;
        return true;
    } else if constexpr (c == PasEntier::reste) {
        return operationentiere<'#'>(a, b, haut);
    } else if constexpr (c == PasEntier::et) {
        return operationentiere<'&'>(a, b, haut);
    } else if constexpr (c == PasEntier::ou) {
        return operationentiere<'!'>(a, b, haut);
    } else if constexpr (c == PasEntier::ouex) {
        return operationentiere<paragraphe>(a, b, haut);
    } else {
        static_assert(c == PasEntier::quotient);
        return operationentiere<'\\'>(a, b, haut);
    }
}

// programmesigne() without its rounding, for a program whose
// entree.entiers holds, the ten locals of the head at m: the locals it
// reads checked once; false where one lies out of its bounds or is no
// whole number (programmesigne then works the program out), or where
// programmesigne gives up (a value negative where its step gives up on
// that, a remainder or quotient by 0). (A value of 0 may come out as -0
// on the way, where programmesigne's rounding writes 0: the sign of a zero
// changes no sum, product or whole operand, and the value's is put right
// at the end.)
template <bool jusquafin = false>
[[gnu::always_inline]] inline bool programmeentier(const Programme& prog, const uint8_t* m, double& v,
                                                   unsigned ecrite, double valeurecrite)
{
    const Entree& e = prog.entree;
    const auto lue = [m](unsigned k) {
        double x;
        std::memcpy(&x, m + 6 + 8 * k, 8);
        return x;
    };
    // (the local just written taken from the value written, not through
    // the memory, which would wait for the writing)
    const auto locale = [&](unsigned k) {
        if (k == ecrite)
            return valeurecrite;
        return lue(k);
    };
    if constexpr (jusquafin) {
        // (each local read in turn, the loop unrolled: a truncation that
        // gives back the bits of the value, 2^63 below 0 for NaN and
        // whatever lies past 2^63, then the value within [bas, haut])
#pragma GCC unroll 10
        for (int j = 0; j < e.lues; ++j) {
            const double x = lue(e.locales[j]);
            const int64_t t = _mm_cvttsd_si64(_mm_set_sd(x));
            if (std::bit_cast<uint64_t>(x) != std::bit_cast<uint64_t>(static_cast<double>(t)) ||
                static_cast<uint64_t>(t) - static_cast<uint64_t>(e.basentier[j]) > e.etendue[j])
                return false;
        }
    } else {
        for (int j = 0; j < e.lues; ++j) {
            // (a whole number has the bits of its whole part: -0 too is left
            // to programmesigne)
            const double x = lue(e.locales[j]);
            if (!(x >= e.bas[j] && x <= e.haut[j]) ||
                std::bit_cast<uint64_t>(x) !=
                    std::bit_cast<uint64_t>(static_cast<double>(static_cast<int64_t>(x))))
                return false;
        }
    }
    double pile[maxipile + 1];
    double* h = pile;
    double haut = 0;
// (the three forms of an operation: its right operand the number, the
// local, or the top with the value under it as its left one)
#define VEXO_TROIS_FORMES(c)                                                                                 \
    case PasEntier::c:                                                                                       \
        if (!operer<PasEntier::c>(haut, s->v, haut))                                                         \
            return false;                                                                                    \
        break;                                                                                               \
    case PasEntier::c##locale:                                                                               \
        if (!operer<PasEntier::c>(haut, locale(s->source), haut))                                            \
            return false;                                                                                    \
        break;                                                                                               \
    case PasEntier::c##pile: {                                                                               \
        const double d = haut;                                                                               \
        if (!operer<PasEntier::c>(*--h, d, haut))                                                            \
            return false;                                                                                    \
        break;                                                                                               \
    }
    // (jusquafin: up to the step fin after the last, no count of the steps
    // kept)
    const PasEntier* const fin = jusquafin ? nullptr : e.pas + e.etapes;
    for (const PasEntier* s = e.pas; jusquafin || s != fin; ++s) {
        switch (s->code) {
        case PasEntier::nombre:
            *h++ = haut;
            haut = s->v;
            break;
        case PasEntier::locale:
            *h++ = haut;
            haut = locale(s->source);
            break;
            VEXO_TROIS_FORMES(fois)
            VEXO_TROIS_FORMES(foispositif)
            VEXO_TROIS_FORMES(plus)
            VEXO_TROIS_FORMES(moins)
            VEXO_TROIS_FORMES(reste)
            VEXO_TROIS_FORMES(et)
            VEXO_TROIS_FORMES(ou)
            VEXO_TROIS_FORMES(ouex)
            VEXO_TROIS_FORMES(quotient)
        case PasEntier::positif:
            if (haut < 0)
                return false;
            break;
        case PasEntier::fin:
            if constexpr (jusquafin) {
                if (e.normaliser)
                    haut += 0.0;
                v = haut;
                return true;
            }
            [[fallthrough]];
        default:
            __builtin_unreachable();
        }
    }
#undef VEXO_TROIS_FORMES
    if (e.normaliser)
        haut += 0.0;
    v = haut;
    return true;
}

// The value of slot n (not empty) for the running script whose numeric
// locals lie at `locales`, by its steps on whole numbers where they hold,
// else by evaluergardeesignee; the local `ecrite` (10 none) holds
// `valeurecrite`, just written.
[[gnu::always_inline]] inline double valeurcreneau(std::size_t n, int32_t locales, unsigned ecrite,
                                                   double valeurecrite)
{
    const std::string& formule = tabformules[0][n];
    const Programme* p = programmes[n];
    if (p != nullptr && p->lu && p->entree.entiers && p->texte.size() == formule.size() &&
        memesoctets(p->texte.data(), formule.data(), formule.size()) && dedans(locales, 80)) [[likely]] {
        double v;
        if (programmeentier(*p, memoire.data() + static_cast<uint32_t>(locales - 6), v, ecrite, valeurecrite))
            [[likely]] {
            // (appliquerfiltre(v) where nothing shapes the value)
            if ((modefiltre | troncature) == 0) [[likely]] {
                valeurbrute = v;
                return v;
            }
            return appliquerfiltre(v);
        }
    }
    return evaluergardeesignee(n, locales);
}

// The local a slot's value goes to (1 .. 10 for V0 .. V9), 0 none, from the
// slot's target text; the one- and two-digit texts MATHTOOLS A writes are
// read straight from their digits.
[[gnu::always_inline]] inline int ciblede(std::size_t n)
{
    const std::string& t = tabformules[1][n];
    if (t.size() == 1 && t[0] >= '0' && t[0] <= '9')
        return t[0] - '0';
    if (t == "10")
        return 10;
    return static_cast<int>(borner(std::trunc(numtext::val(t)), 0, 10));
}

// A value into the running script's local at pos, as poserreel writes it:
// the locals of a head are data, which the report of writes into the code
// area passes by (vexo_formes.cpp), so only a write over the directory is
// reported; whether it was written as data.
[[gnu::always_inline]] inline bool poserlocale(int32_t pos, double v)
{
    if (static_cast<int64_t>(pos) + 8 > repscripts && pos < repscripts + taillerepertoire) {
        poserreel(pos, v);
        return false;
    }
    if (dedans(pos, 8)) {
        std::memcpy(memoire.data() + static_cast<uint32_t>(pos), &v, 8);
        return true;
    }
    return false;
}

} // namespace

[[VEXO_ENTIERES]] double evaluercreneau(std::size_t n, int32_t locales)
{
    return valeurcreneau(n, locales, 10, 0);
}

[[VEXO_ENTIERES]] double evaluerplage(int premier, int dernier, int32_t locales)
{
    double valeur = 0;
    unsigned ecrite = 10;
    for (int i = premier; i <= dernier; ++i) {
        const auto n = static_cast<std::size_t>(i);
        if (tabformules[0][n].empty())
            continue;
        valeur = valeurcreneau(n, locales, ecrite, valeur);
        const int t = ciblede(n);
        ecrite = 10;
        if (t != 0 && poserlocale(locales + 8 * (t - 1), valeur))
            ecrite = static_cast<unsigned>(t - 1);
    }
    return valeur;
}

// (In the page of zeroed data after .bss, with MATHTOOLS D's short
// programs: no other data moves.)
[[gnu::section(".lbss.formules_epoque")]] uint64_t epoqueformules = 0;

// (A call out of line: in the byte road's MATHTOOLS, in .text, the routine
// keeps within the room it had before the next.)
[[gnu::noinline, VEXO_PLAGE_VERIFIEE]] void formulestockee() noexcept
{
    ++epoqueformules;
}

namespace
{

// Whether the running script's ten locals at `locales` lie in the memory,
// off the directory: each written there as data (poserlocale).
[[gnu::always_inline]] inline bool localeslibres(int32_t locales)
{
    return dedans(locales, 80) &&
           !(static_cast<int64_t>(locales) + 80 > repscripts && locales < repscripts + taillerepertoire);
}

// Slot n's program looked at for MATHTOOLS E (the slot not empty): where
// it was made from the slot's text, marked with the count of stores, with
// the slot's target and whether its steps run on whole numbers. A program
// made from another text (or none) is left unmarked: evaluergardeesignee
// makes the slot's.
[[gnu::noinline, VEXO_PLAGE_VERIFIEE]] void verifiercreneau(std::size_t n)
{
    Programme* p = programmes[n];
    if (p == nullptr || !p->lu || !memetexte(p->texte, tabformules[0][n]))
        return;
    p->verifiee = epoqueformules;
    p->cibleverifiee = ciblede(n);
    p->entiereverifiee = p->entree.entiers;
}

// valeurcreneau() with the rounding of the steps in line, past the steps on
// whole numbers (plageentiere tries them first): a slot whose
// program was made from its text (`verifie`: as verifiercreneau found it)
// by its program's steps (programmesigne, as evaluergardeesignee runs them)
// or evaluergardee where they give up; a slot whose program was made from
// another text, or that has none yet, by evaluergardeesignee, which makes
// it.
[[gnu::always_inline]] inline double valeurcreneauenligne(std::size_t n, int32_t locales, bool verifie)
{
    const std::string& formule = tabformules[0][n];
    const Programme* p = programmes[n];
    if (!verifie && (p == nullptr || !p->lu || p->texte.size() != formule.size() ||
                     !memesoctets(p->texte.data(), formule.data(), formule.size()))) [[unlikely]]
        return evaluergardeesignee(n, locales);
    double v;
    if (p->nombre == 0 || !programmesigne<true>(*p, locales - 6, v))
        return evaluergardee(n);
    // (appliquerfiltre(v) where nothing shapes the value)
    if ((modefiltre | troncature) == 0) [[likely]] {
        valeurbrute = v;
        return v;
    }
    return appliquerfiltre(v);
}

// (Out of line: the slots on whole numbers keep their values in registers
// in plageentiere.)
[[gnu::noinline, VEXO_PLAGE]] double creneauenligne(std::size_t n, int32_t locales, bool verifie)
{
    return valeurcreneauenligne(n, locales, verifie);
}

} // namespace

// valeurcreneauenligne() of each slot in turn, its value written into its
// target by poserlocale (plageentiere takes the slots on whole numbers).
[[VEXO_PLAGE]] double evaluerplageenligne(int premier, int dernier, int32_t locales)
{
    const uint64_t marque = epoqueformules;
    double valeur = 0;
    for (int i = premier; i <= dernier; ++i) {
        const auto n = static_cast<std::size_t>(i);
        if (tabformules[0][n].empty())
            continue;
        const Programme* p = programmes[n];
        valeur = creneauenligne(n, locales, p != nullptr && p->verifiee == marque);
        const int t = ciblede(n);
        if (t != 0)
            poserlocale(locales + 8 * (t - 1), valeur);
    }
    return valeur;
}

namespace
{

// evaluerplageenligne() with what it checks of each slot at each E checked
// once for as long as no formula is stored (epoqueformules,
// verifiercreneau): the slot's program made from its text, whether it runs
// on whole numbers, and the slot's target; and the locals' place in the
// memory once for the range. A slot marked so goes by the steps on whole
// numbers where they hold, its value written into its target as data, else
// by its program's steps (creneauenligne); a slot whose program is made
// from another text, or that has none yet, by evaluerplageenligne alone.
[[gnu::noinline, VEXO_PLAGE]] double plageentiere(int premier, int dernier, int32_t locales)
{
    const uint64_t marque = epoqueformules;
    bool libres = localeslibres(locales);
    double valeur = 0;
    unsigned ecrite = 10;
    for (int i = premier; i <= dernier; ++i) {
        const auto n = static_cast<std::size_t>(i);
        if (tabformules[0][n].empty())
            continue;
        const Programme* p = programmes[n];
        if (p == nullptr || p->verifiee != marque) [[unlikely]] {
            verifiercreneau(n);
            p = programmes[n];
        }
        if (p == nullptr || p->verifiee != marque) [[unlikely]] {
            // (its value and its target local as evaluerplageenligne gives
            // them)
            valeur = evaluerplageenligne(i, i, locales);
            ecrite = 10;
            libres = localeslibres(locales);
            continue;
        }
        double v;
        if (libres && p->entiereverifiee &&
            programmeentier<true>(*p, memoire.data() + static_cast<uint32_t>(locales - 6), v, ecrite, valeur))
            [[likely]] {
            // (appliquerfiltre(v) where nothing shapes the value)
            if ((modefiltre | troncature) == 0) [[likely]]
                valeurbrute = v;
            else
                v = appliquerfiltre(v);
            valeur = v;
            const int t = p->cibleverifiee;
            ecrite = 10;
            if (t != 0) {
                std::memcpy(memoire.data() + static_cast<uint32_t>(locales + 8 * (t - 1)), &v, 8);
                ecrite = static_cast<unsigned>(t - 1);
            }
            continue;
        }
        // (as evaluerplageenligne works it out; what the formula's words
        // did to the memory looked at again)
        valeur = creneauenligne(n, locales, true);
        if (const int t = p->cibleverifiee; t != 0)
            poserlocale(locales + 8 * (t - 1), valeur);
        ecrite = 10;
        libres = localeslibres(locales);
    }
    return valeur;
}

} // namespace

[[gnu::noinline, VEXO_PLAGE]] bool arrondirpasenligne(double& v)
{
    return arrondirenligne(v);
}

[[gnu::noinline, VEXO_ARRONDIS_ESSAI]] bool arrondirpasechelles(double& v)
{
    return arrondirechelles(v);
}

[[gnu::noinline, VEXO_ARRONDIS_ESSAI]] bool arrondirpassansfusion(double& v)
{
    return arrondirechelles<false>(v);
}

namespace
{

// The steps with the rounding in line, a value read again taken from its
// first reading (programmesigne<true, true>), for the roads below.
#define VEXO_SUITES_NOM programmereprises
#define VEXO_SUITES_SECTION VEXO_REPRISES
#define VEXO_SUITES_DYADIQUES 0
#include "script/interpreter/vexo_formessignees_suites.h"
#undef VEXO_SUITES_NOM
#undef VEXO_SUITES_SECTION
#undef VEXO_SUITES_DYADIQUES

bool programmedyadiques(const Programme& prog, int32_t tete, double& v);
bool programmeexact(const Programme& prog, int32_t tete, double& v);
bool programmeresolu(const Programme& prog, int32_t tete, double& v);

// valeurcreneauenligne() by programmereprises, through programmeresolu
// (dyadiques: by programmedyadiques where the program's `dyadiques` is
// set).
template <bool dyadiques = false>
[[gnu::always_inline]] inline double valeurcreneaureprises(std::size_t n, int32_t locales, unsigned ecrite,
                                                           double valeurecrite)
{
    const Programme* p = programmes[n];
    if constexpr (dyadiques) {
        // (the slot's program found made from its text once for as long as
        // no formula is stored, as MATHTOOLS E finds it)
        if (p == nullptr || p->verifiee != epoqueformules) [[unlikely]] {
            verifiercreneau(n);
            p = programmes[n];
            if (p == nullptr || p->verifiee != epoqueformules)
                return evaluergardeesignee(n, locales);
        }
    } else {
        const std::string& formule = tabformules[0][n];
        if (p == nullptr || !p->lu || p->texte.size() != formule.size() ||
            !memesoctets(p->texte.data(), formule.data(), formule.size())) [[unlikely]]
            return evaluergardeesignee(n, locales);
    }
    double v;
    // (a program on whole numbers is left to the road without dyadiques)
    if (!dyadiques && p->entree.entiers && dedans(locales, 80) &&
        programmeentier(*p, memoire.data() + static_cast<uint32_t>(locales - 6), v, ecrite, valeurecrite)) {
    } else if (p->nombre == 0 || !(dyadiques && p->dyadiques ? ((!p->exactesfaites || p->exactes.pret) &&
                                                                programmeexact(*p, locales - 6, v)) ||
                                                                   programmedyadiques(*p, locales - 6, v)
                                                             : programmeresolu(*p, locales - 6, v))) {
        return evaluergardee(n);
    }
    if ((modefiltre | troncature) == 0) [[likely]] {
        valeurbrute = v;
        return v;
    }
    return appliquerfiltre(v);
}

// A slot whose program gains nothing by that road (or has none yet) is
// left to evaluercreneau's. (A program's reprises is set whenever its steps
// are made, before anything reads it.)
[[gnu::always_inline]] inline bool parreprises(std::size_t n)
{
    const Programme* p = programmes[n];
    return p != nullptr && p->reprises;
}

[[gnu::noinline, VEXO_REPRISES_SUITE]] double creneaureprises(std::size_t n, int32_t locales)
{
    return valeurcreneaureprises(n, locales, 10, 0);
}

double creneaudyadiques(std::size_t n, int32_t locales);
double plagedyadiques(int premier, int dernier, int32_t locales);

} // namespace

// (A slot whose program reads no value again but may make fractions goes
// by the road of the steps that test for fractions of a power of two first
// while its `dyadiques` holds, as one that does: reading nothing again,
// that road runs its steps as evaluercreneau's does, its rounding in line.)
[[VEXO_REPRISES_SUITE]] double evaluerreprises(std::size_t n, int32_t locales)
{
    const Programme* p = programmes[n];
    if (p == nullptr || !p->voie)
        return evaluercreneau(n, locales);
    if (p->dyadiques && !p->entree.entiers)
        return creneaudyadiques(n, locales);
    if (!p->reprises)
        return evaluercreneau(n, locales);
    return creneaureprises(n, locales);
}

namespace
{

[[gnu::noinline, VEXO_REPRISES_SUITE]] double plagereprises(int premier, int dernier, int32_t locales)
{
    double valeur = 0;
    unsigned ecrite = 10;
    for (int i = premier; i <= dernier; ++i) {
        const auto n = static_cast<std::size_t>(i);
        if (tabformules[0][n].empty())
            continue;
        if (!parreprises(n)) {
            // (its value and its target local as plageentiere gives
            // them)
            valeur = plageentiere(i, i, locales);
            ecrite = 10;
            continue;
        }
        valeur = valeurcreneaureprises(n, locales, ecrite, valeur);
        const int t = ciblede(n);
        ecrite = 10;
        if (t != 0 && poserlocale(locales + 8 * (t - 1), valeur))
            ecrite = static_cast<unsigned>(t - 1);
    }
    return valeur;
}

} // namespace

// A range none of whose slots takes this road goes to evaluerplageenligne
// whole, as before (a jump, with no frame of its own).
[[VEXO_REPRISES_SUITE]] double evaluerplagereprises(int premier, int dernier, int32_t locales)
{
    for (int r = premier; r <= dernier; ++r)
        if (parreprises(static_cast<std::size_t>(r)))
            return programmes[static_cast<std::size_t>(r)]->dyadiques
                       ? plagedyadiques(premier, dernier, locales)
                       : plagereprises(premier, dernier, locales);
    return plageentiere(premier, dernier, locales);
}

namespace
{

// Whether v is +-2^k for some k >= 1 (2^-k a double, normal).
[[gnu::always_inline]] inline bool puissancededeux(double v)
{
    uint64_t b;
    std::memcpy(&b, &v, sizeof b);
    const uint64_t exposant = (b >> 52) & 0x7ff;
    return (b & ((uint64_t{1} << 52) - 1)) == 0 && exposant >= 1024 && exposant < 2046;
}

// The steps' signs set by what takes each value: a value that the text
// hands to *, /, + or - (either side), to a function as its argument, or
// that ends the formula, reads there as it is whatever its sign. A sign
// before it is read as its own where it follows the operator or starts the
// text; after + or -, the signs meet and fold into one before any class is
// worked out; after a backslash it stays between that operator and the
// value's magnitude, which the operators of * and / take whole, the sign
// coming back before the product. Those operators give a value of the same
// size whatever the signs of their operands, and the rounding to 15 digits
// keeps the sign apart, so the value comes out as the text's with the sign
// of the product. A value that ^, #, &, !, the paragraph sign or the
// backslash takes is given up on when negative, as before (the text may
// read it otherwise there). Each locale, nommee, fois and fonction step is
// `signe` unless what takes its value is one of those operators; a local
// as the right operand of one of them likewise; a positif step stays only
// before one of them, the others go. Made once, when the steps are made:
// programmesigne reads them so, and the steps on whole numbers are made
// from them.
[[gnu::noinline, VEXO_SIGNES]] void signesparusage(Programme& prog)
{
    // (the step that takes each step's value: -1 none, the formula's end)
    int16_t preneur[maxipas];
    int16_t pile[maxipile + 1];
    int h = 0;
    const int nombre = prog.nombre;
    for (int k = 0; k < nombre; ++k) {
        const Pas& p = prog.pas[k];
        preneur[k] = -1;
        switch (p.code) {
        case Pas::nombre:
        case Pas::locale:
        case Pas::nommee:
            break;
        case Pas::fois:
        case Pas::plus:
        case Pas::operation:
            if (h < 1 || (p.n == 0 && h < 2))
                return; // (no program reads so: left as made)
            preneur[pile[--h]] = static_cast<int16_t>(k);
            if (p.n == 0)
                preneur[pile[--h]] = static_cast<int16_t>(k);
            break;
        default: // fonction, positif: their one operand
            if (h < 1)
                return;
            preneur[pile[--h]] = static_cast<int16_t>(k);
            break;
        }
        if (h > maxipile)
            return;
        pile[h++] = static_cast<int16_t>(k);
    }
    if (h != 1)
        return;
    // Whether the value of step k must not be negative: what takes it is an
    // operation of ^ or whole numbers, through positif steps.
    const auto positive = [&](int k) {
        int c = preneur[k];
        while (c >= 0 && prog.pas[c].code == Pas::positif)
            c = preneur[c];
        return c >= 0 && prog.pas[c].code == Pas::operation;
    };
    int o = 0;
    for (int k = 0; k < nombre; ++k) {
        Pas& p = prog.pas[k];
        // (a quotient by a number that is a power of two, 2 or more in
        // size, as the product by its inverse, which a double holds
        // exactly: the same value before its one rounding, so the same bits
        // for every dividend, and a product takes the processor a fraction
        // of a quotient's time)
        if (p.op == '/' && p.n == 1 && puissancededeux(p.v)) {
            p.op = '*';
            p.v = 1 / p.v;
        }
        switch (p.code) {
        case Pas::locale:
        case Pas::nommee:
        case Pas::fois:
        case Pas::fonction:
            p.signe = !positive(k);
            break;
        case Pas::positif:
            if (!positive(k))
                continue;
            break;
        default:
            break;
        }
        if ((p.code == Pas::fois || p.code == Pas::plus || p.code == Pas::operation) && p.n == 2)
            p.signelocale = p.code != Pas::operation;
        prog.pas[o++] = p;
    }
    prog.nombre = o;
}

// The locale and nommee steps that read what an earlier step read: the
// same local, or a word of the same name (whose variable the steps find
// alike), each first read kept, up to maxireprises of them; and whether
// the road of those steps gains anything (Programme::reprises).
[[gnu::noinline, gnu::cold, VEXO_REPRISES]] void marquerreprises(Programme& prog)
{
    int places = 0;
    prog.reprises = false;
    prog.dyadiques = true;
    prog.ecart = 0;
    prog.suivies[0] = prog.suivies[1] = false;
    prog.exactesfaites = false;
    prog.resoluesfaites = false;
    // (whether a step divides or takes a number that is not whole: the
    // number of a step is 0 but for a nombre step and an operation whose
    // right operand it is)
    bool fractions = false;
    for (int k = 0; k < prog.nombre; ++k) {
        const Pas& p = prog.pas[k];
        prog.reprise[k] = 0;
        if ((p.code == Pas::fois && p.op == '/') || p.v != static_cast<double>(static_cast<int64_t>(p.v)))
            fractions = true;
        if ((p.code == Pas::fonction && (p.n == 1 || p.n == 5 || p.n == 6)) ||
            (p.code == Pas::operation && p.op == '^'))
            prog.reprises = true;
    }
    for (int k = 0; k < prog.nombre; ++k) {
        const Pas& p = prog.pas[k];
        if ((p.code != Pas::locale && p.code != Pas::nommee) || prog.reprise[k] != 0)
            continue;
        const auto meme = [&](const Pas& q) {
            if (q.code != p.code)
                return false;
            return p.code == Pas::locale ? q.n == p.n : prog.noms[q.element] == prog.noms[p.element];
        };
        int8_t place = 0;
        for (int j = k + 1; j < prog.nombre; ++j) {
            if (prog.reprise[j] != 0 || !meme(prog.pas[j]))
                continue;
            if (place == 0) {
                if (places == maxireprises) {
                    prog.voie = true; // (reprises holds)
                    return;
                }
                place = static_cast<int8_t>(++places);
                prog.reprise[k] = place;
                prog.reprises = true;
            }
            prog.reprise[j] = static_cast<int8_t>(-place);
        }
    }
    prog.voie = prog.reprises || fractions;
}

// programmesigne<true, true> with each value tested first for one the
// rounding keeps as it is (arrondirdyadique).
#define VEXO_SUITES_NOM programmedyadiques
#define VEXO_SUITES_SECTION VEXO_DYADIQUES
#define VEXO_SUITES_DYADIQUES 1
#include "script/interpreter/vexo_formessignees_suites.h"
#undef VEXO_SUITES_NOM
#undef VEXO_SUITES_SECTION
#undef VEXO_SUITES_DYADIQUES

#include "script/interpreter/vexo_formessignees_exactes.h"
#include "script/interpreter/vexo_formessignees_resolues.h"

} // namespace

// FONC's slots: a program of locals alone (no named variable, no
// function) that evaluerreprises leaves to evaluercreneau (no value read
// again, no quotient, no number that is not whole: whole numbers in,
// mostly) by its resolved steps all the same, its steps on whole numbers
// first where they hold, as MATHTOOLS D's slots that read a value again
// go: where the locals are fractions, they round each value in line. (A
// program that reads a named variable or calls a function stays on
// evaluercreneau's road: the resolved steps of one of a named variable
// gave up at every run where that road did not.)
[[gnu::noinline, gnu::section(VEXO_RESOLUES_APRES)]] double evaluerfonc(std::size_t n, int32_t locales)
{
    const Programme* p = programmes[n];
    if (p != nullptr && !p->voie && p->mots == 0)
        return creneaureprises(n, locales);
    return evaluerreprises(n, locales);
}

namespace
{

// creneaureprises() and plagereprises() whose slots go by
// programmedyadiques where their program's `dyadiques` is set (evaluerreprises
// and evaluerplagereprises take these where it is set for the first slot).
[[gnu::noinline, VEXO_DYADIQUES_SUITE]] double creneaudyadiques(std::size_t n, int32_t locales)
{
    return valeurcreneaureprises<true>(n, locales, 10, 0);
}

// (at the offset in its section where it was tuned, whatever the size of
// creneaudyadiques before it)
[[gnu::noinline, gnu::aligned(0x100), VEXO_DYADIQUES_SUITE]] double plagedyadiques(int premier, int dernier,
                                                                                   int32_t locales)
{
    double valeur = 0;
    unsigned ecrite = 10;
    for (int i = premier; i <= dernier; ++i) {
        const auto n = static_cast<std::size_t>(i);
        if (tabformules[0][n].empty())
            continue;
        if (!parreprises(n)) {
            // (its value and its target local as plageentiere gives
            // them)
            valeur = plageentiere(i, i, locales);
            ecrite = 10;
            continue;
        }
        if (programmes[n]->entree.entiers || !programmes[n]->dyadiques) {
            // (its value and its target local as plagereprises gives
            // them)
            valeur = plagereprises(i, i, locales);
            ecrite = 10;
            continue;
        }
        valeur = valeurcreneaureprises<true>(n, locales, ecrite, valeur);
        const int t = ciblede(n);
        ecrite = 10;
        if (t != 0 && poserlocale(locales + 8 * (t - 1), valeur))
            ecrite = static_cast<unsigned>(t - 1);
    }
    return valeur;
}

} // namespace

[[gnu::noinline, VEXO_DYADIQUES_SUITE]] bool arrondirpasdyadique(double& v, bool& garde)
{
    int bilan = 0;
    const bool lu = arrondirdyadique(v, bilan);
    garde = bilan < 0;
    return lu;
}

// (after programmeexact in its section, which nothing follows)
[[gnu::cold, VEXO_EXACTES]] int echecsexacts(std::size_t n)
{
    const Programme* p = n < programmes.size() ? programmes[n] : nullptr;
    if (p == nullptr || !p->exactesfaites || !p->exactes.pret)
        return -1;
    return p->exactes.echecs;
}

} // namespace Vexo2

// The formula texts that operation G works out (vexo_chaines.cpp:
// valeurformule) whose form's program gives up (a negative value on its
// way): the same second program, made once for each such text from its
// form and kept, with the text it was made from and the place of the text
// it was read from, among the last ones, read over the running script's
// locals. Its routines lie in a section of their own (cmake/interprete.ld),
// so that nothing else moves.
#define VEXO_TEXTES gnu::section("formules_textes_signees")

namespace Vexo2
{

namespace
{

// The programs of the last texts, replaced oldest first, and the places of
// the texts they were made from (operation G's kept texts, which a text
// read anew takes the place of: each program is checked against its text).
// Made at the first text. (After all the program's other zeroed data, in
// .lbss: no other variable moves.)
struct ProgrammesTextes {
    static constexpr unsigned taille = 8;
    std::array<const std::string*, taille> lieux{};
    std::array<Programme*, taille> programmes{};
    unsigned prochain = 0;
    // A bit for each place among them (marque), so that a text of none of
    // them, the common case, is known as such at once.
    uint64_t marques = 0;
};

[[gnu::always_inline]] inline uint64_t marque(const std::string* lieu)
{
    return uint64_t{1} << ((reinterpret_cast<uintptr_t>(lieu) * 0x9E3779B97F4A7C15u) >> 58);
}
[[gnu::section(".lbss.programmes_textes")]] ProgrammesTextes* programmestextes = nullptr;

// The program of the text `lu` of form f, made in the place of the oldest.
[[gnu::noinline, VEXO_TEXTES]] const Programme& fairetexte(const FormeFormule& f, const std::string& lu)
{
    if (programmestextes == nullptr)
        programmestextes = new ProgrammesTextes;
    ProgrammesTextes& c = *programmestextes;
    const unsigned k = c.prochain;
    c.prochain = (c.prochain + 1) % ProgrammesTextes::taille;
    Programme*& p = c.programmes[k];
    if (p == nullptr)
        p = new Programme;
    c.lieux[k] = &lu;
    c.marques = 0;
    for (const std::string* l : c.lieux)
        c.marques |= l != nullptr ? marque(l) : 0;
    p->texte = lu;
    p->nombre = 0;
    p->mots = 0;
    int hauteur = 0, maxi = 0;
    if (!f.valable || !f.direct || f.programme.empty() ||
        !compilersigne(f, *p, 0, f.elements.size(), hauteur, maxi))
        p->nombre = 0;
    preparer(*p);
    p->lu = true;
    return *p;
}

// The program kept for the text `lu` read from that place; null for none.
[[gnu::always_inline]] inline const Programme* programmetexte(const std::string& lu)
{
    ProgrammesTextes* c = programmestextes;
    if (c != nullptr && (c->marques & marque(&lu)) != 0) {
#pragma GCC unroll 1
        for (unsigned k = 0; k < ProgrammesTextes::taille; ++k) {
            if (c->lieux[k] == &lu) {
                const Programme* p = c->programmes[k];
                return memetexte(p->texte, lu) ? p : nullptr;
            }
        }
    }
    return nullptr;
}

} // namespace

namespace
{

// The text's value by the program p kept for it, or made now where p is
// null (its form's program having given up on it); evaluerforme where it
// gives up too.
[[gnu::noinline, VEXO_TEXTES]] bool evaluersigne(const Programme* p, const FormeFormule& f,
                                                 const std::string& lu, double& resultat)
{
    const int32_t tete = entetescript(scriptexec);
    if (scriptexec / 10 >= 1 && tete != 0) {
        if (p == nullptr)
            p = &fairetexte(f, lu);
        double v;
        if (p->nombre != 0 && programmesigne(*p, tete, v)) {
            resultat = appliquerfiltre(v);
            return true;
        }
    }
    return evaluerforme(f, true, resultat);
}

} // namespace

[[gnu::noinline, VEXO_TEXTES]] bool evaluertexte(const FormeFormule& f, const std::string& lu,
                                                 double& resultat)
{
    if (f.programme.empty())
        return evaluerforme(f, true, resultat);
    if (const Programme* p = programmetexte(lu))
        return evaluersigne(p, f, lu, resultat);
    const int32_t tete = entetescript(scriptexec);
    double v;
    if (scriptexec / 10 < 1 || tete == 0)
        return evaluerforme(f, true, resultat);
    if (calculerprogramme(f, true, tete, v)) {
        resultat = appliquerfiltre(v);
        return true;
    }
    return evaluersigne(nullptr, f, lu, resultat);
}

} // namespace Vexo2
