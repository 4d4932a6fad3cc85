// The short programs of the kept formulas. A kept formula's program whose
// steps are numbers, locals V0..V9 and the operators *, + and - only, its
// numbers whole, not negative and below 1e15, makes whole numbers only, as
// long as each value it makes stays below 1e15 in size: a sum or a product
// of whole numbers below 1e15 is exact while it is below 2^53, and a
// rounded one is never below 1e15 when the exact one is past 2^53. Each
// step then gives what the form's program gives, whose rounding of a whole
// number below 1e15 leaves it as it is (a zero's sign dropped): here one
// check of size a step, each step's operation and operand known from its
// code. (A file of its own, its routines in the room after the run loop
// that the section after it leaves, cmake/interprete.ld, where they move no
// other code and no data: in the file of the forms they changed how its
// other routines were compiled and moved every routine after them; laid
// before the interpreter's other routines, they moved those by a page,
// after all the program's code its data, and a search of primes ran 10%
// slower either way. Compiled without jump tables, which would move the
// program's constants.)
#include "script/interpreter/vexo_programmesformules.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "script/interpreter/vexo.h"
#include "script/interpreter/vexo_formeformule.h"

#define VEXO_FORMULES_COURTES [[gnu::section("vexo_apres_boucle")]]

namespace Vexo2
{

using namespace Vexo;

namespace
{

using Pas = FormeFormule::Pas;

struct PasCourt {
    // An operation's right operand: the value under the top (fois, plus,
    // moins), a number (the v ones) or a local (the l ones, a local's step
    // and its operation's in one).
    enum Code : uint8_t { nombre, locale, fois, foisv, foisl, plus, plusv, plusl, moins, moinsv, moinsl };
    Code code;
    int32_t decalage; // locale and the l ones: the local's offset in the script's head
    double v;         // nombre, and the v ones
};
// The most steps of a short program, and the most values it holds at once
// (a program's values are one more than its steps at most).
constexpr int maxicourts = 32;
// The longest text of a slot whose short program is kept here.
constexpr std::size_t maxitexte = 64;
struct ProgrammeCourt {
    bool fait;             // made from the text below
    uint32_t longueur;     // the text's
    int nombre;            // its steps, 0 for none
    char texte[maxitexte]; // the slot's text it was made from
    PasCourt pas[maxicourts];
};
// What the first check of a slot reads: whether it has no short program,
// and the length and first eight bytes of the text it was looked at with.
struct Indice {
    uint32_t longueur;
    bool aucun;
    uint64_t tete;
};
// Both, for the 129 slots, made at the first FONC: on the heap, where they
// move none of the program's other data.
struct Programmes {
    std::array<Indice, 129> indices;
    std::array<ProgrammeCourt, 129> programmes;
};
Programmes* programmes = nullptr;

// A value that the form's rounding leaves as it is: whole and below 1e15
// in size.
[[gnu::always_inline]] inline bool entiercourt(double a)
{
    const double m = std::fabs(a);
    return m < 1e15 && m == static_cast<double>(static_cast<int64_t>(m));
}

// c made from the form's program f: none when a step is of another kind, a
// number is not whole or not below 1e15, or the program is longer than
// maxicourts.
[[gnu::noinline]] VEXO_FORMULES_COURTES void courtde(ProgrammeCourt& c, const FormeFormule& f)
{
    c.nombre = 0;
    if (f.programme.size() > static_cast<std::size_t>(maxicourts))
        return;
    int k = 0;
    for (const Pas& p : f.programme) {
        const bool entierv = p.v >= 0 && entiercourt(p.v);
        PasCourt& q = c.pas[k++];
        q.decalage = 0;
        q.v = p.v;
        switch (p.code) {
        case Pas::nombre:
            if (!entierv)
                return;
            q.code = PasCourt::nombre;
            break;
        case Pas::locale:
            if (p.n < 0 || p.n > 9)
                return;
            q.code = PasCourt::locale;
            q.decalage = 6 + 8 * p.n;
            break;
        case Pas::fois:
            if (p.op != '*' || (p.n != 0 && !entierv))
                return;
            q.code = p.n != 0 ? PasCourt::foisv : PasCourt::fois;
            break;
        case Pas::plus:
            if (p.n != 0 && !entierv)
                return;
            q.code = p.op == '+' ? (p.n != 0 ? PasCourt::plusv : PasCourt::plus)
                                 : (p.n != 0 ? PasCourt::moinsv : PasCourt::moins);
            break;
        default:
            return;
        }
        // An operation on the value under the top whose top is the local
        // just read: the local's operation on the value under it.
        if ((q.code == PasCourt::fois || q.code == PasCourt::plus || q.code == PasCourt::moins) && k >= 2 &&
            c.pas[k - 2].code == PasCourt::locale) {
            PasCourt& l = c.pas[k - 2];
            l.code = static_cast<PasCourt::Code>(q.code + 2);
            --k;
        }
    }
    c.nombre = k;
}

// The local of step p in the head at m as the form's program reads it,
// when it is whole, not negative and below 1e15 (-0 read as 0).
[[gnu::always_inline]] inline bool localecourte(const uint8_t* m, const PasCourt& p, double& x)
{
    double y;
    std::memcpy(&y, m + p.decalage, 8);
    if (!(y >= 0 && y < 1e15 && y == static_cast<double>(static_cast<int64_t>(y))))
        return false;
    x = y + 0.0;
    return true;
}

// c worked out over the locals of the script head at `tete` into v, as
// the form's program works it out; false, nothing written, wherever a
// value is not whole, not below 1e15 in size, or negative where the form's
// program gives up.
[[gnu::always_inline]] inline bool programmecourt(const ProgrammeCourt& c, int32_t tete, double& v)
{
    // (the ten locals lie in the memory: each is read as reel reads it)
    if (!dedans(tete + 6, 80))
        return false;
    const uint8_t* m = memoire.data() + static_cast<uint32_t>(tete);
    double pile[maxicourts + 1];
    double* h = pile; // above the values under the top, a first one never used
    double haut = 0;
    for (int k = 0; k < c.nombre; ++k) {
        const PasCourt& p = c.pas[k];
        switch (p.code) {
        case PasCourt::nombre:
            *h++ = haut;
            haut = p.v;
            continue;
        case PasCourt::locale:
            *h++ = haut;
            if (!localecourte(m, p, haut))
                return false;
            continue;
        case PasCourt::fois:
            haut = *--h * haut;
            break;
        case PasCourt::foisv:
            haut = haut * p.v;
            break;
        case PasCourt::foisl: {
            double x;
            if (!localecourte(m, p, x))
                return false;
            haut = haut * x;
            break;
        }
        case PasCourt::plus:
            haut = *--h + haut;
            break;
        case PasCourt::plusv:
            haut = haut + p.v;
            break;
        case PasCourt::plusl: {
            double x;
            if (!localecourte(m, p, x))
                return false;
            haut = haut + x;
            break;
        }
        case PasCourt::moins:
            haut = *--h - haut;
            break;
        case PasCourt::moinsv:
            haut = haut - p.v;
            break;
        case PasCourt::moinsl: {
            double x;
            if (!localecourte(m, p, x))
                return false;
            haut = haut - x;
            break;
        }
        default:
            __builtin_unreachable();
        }
        if (!(std::fabs(haut) < 1e15))
            return false;
        haut = haut + 0.0; // -0 as 0
        if (p.code <= PasCourt::foisl && haut < 0)
            return false; // (a product's)
    }
    v = haut;
    return true;
}

// The first eight bytes of t, 0 for a text shorter than that.
[[gnu::always_inline]] inline uint64_t tetetexte(const std::string& t)
{
    uint64_t x = 0;
    if (t.size() >= 8)
        std::memcpy(&x, t.data(), 8);
    return x;
}

// evaluercourte past its first check.
[[gnu::noinline]] VEXO_FORMULES_COURTES double evaluercourtelue(std::size_t n, double (*repli)(std::size_t))
{
    if (programmes == nullptr)
        programmes = new Programmes{};
    ProgrammeCourt& c = programmes->programmes[n];
    const std::string& texte = tabformules[0][n];
    const std::size_t l = texte.size();
    Indice& i = programmes->indices[n];
    if (l > maxitexte) {
        i = {static_cast<uint32_t>(l), true, tetetexte(texte)}; // (none)
        return repli(n);
    }
    if (!c.fait || c.longueur != l || !formule::memesoctets(c.texte, texte.data(), l)) [[unlikely]] {
        std::memcpy(c.texte, texte.data(), l);
        c.longueur = static_cast<uint32_t>(l);
        courtde(c, *formegardee(texte));
        c.fait = true;
        i = {static_cast<uint32_t>(l), c.nombre == 0, tetetexte(texte)};
    }
    if (c.nombre == 0)
        return repli(n);
    const int32_t tete = entetescript(scriptexec);
    double x;
    if (scriptexec / 10 < 1 || tete == 0 || !programmecourt(c, tete, x))
        return repli(n);
    return appliquerfiltre(x);
}

} // namespace

// A slot without a short program, its text of the same length and first
// eight bytes as when it was made, goes at once to the form's program (a
// text changed into one that has a short program, its length and first
// eight bytes kept, goes there too until they change).
VEXO_FORMULES_COURTES double evaluercourte(std::size_t n, double (*repli)(std::size_t))
{
    if (programmes == nullptr) [[unlikely]]
        return evaluercourtelue(n, repli);
    const Indice& i = programmes->indices[n];
    const std::string& texte = tabformules[0][n];
    if (i.aucun && i.longueur == texte.size() && i.tete == tetetexte(texte))
        return repli(n);
    return evaluercourtelue(n, repli);
}

} // namespace Vexo2
