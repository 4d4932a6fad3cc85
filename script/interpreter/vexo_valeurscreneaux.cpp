// MATHTOOLS D of a literal slot by the slot's short program. A kept
// formula's program whose steps are numbers, locals V0..V9, the operators
// *, + and - and those of whole numbers (#, \, &, ! and the paragraph
// sign), its numbers whole, not negative and below 1e15, makes whole
// numbers only as long as each value it makes stays below 1e15 in size:
// a sum or a product of such numbers is exact while it is below 2^53 (and
// a rounded one is never below 1e15 when the exact one is past 2^53), and
// the operators of whole numbers, of operands whole, not negative and
// below 2^31, give what the form's program gives from them (whole, not
// negative, below 2^31). Each step then gives what the form's program
// gives, whose rounding of a whole number below 1e15 leaves it as it is (a
// zero's sign dropped). A slot with such a program is worked out here
// without the checks of the steps of either sign; the others, and any
// value that leaves those bounds, by evaluerreprises, as before.
//
// The running script's head is found from its directory entry, whose place
// is kept while the running script, the directory's place and the number
// of scripts stay the same; the entry itself is read again each time.
//
// (A file of its own, its routines in a section after all the other
// interpreter's code and its zeroed data after all the other data,
// cmake/interprete.ld, where they move no other routine and no other
// variable; compiled without jump tables, which would move the program's
// constants.)
#include "script/interpreter/vexo_valeurscreneaux.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <emmintrin.h>
#include <string>

#include "script/interpreter/vexo.h"
#include "script/interpreter/vexo_formeformule.h"

#define VEXO_CRENEAUX_COURTS [[gnu::section("vexo.creneaux_courts")]]

namespace Vexo2
{

using namespace Vexo;

namespace
{

using Pas = FormeFormule::Pas;

struct PasCourt {
    // An operation's right operand: the value under the top (fois, plus,
    // moins, entiere), a number (the v ones) or a local (the l ones, a
    // local's step and its operation's in one). The entiere ones are those
    // of whole numbers, their operator in `op`; fin ends the program.
    enum Code : uint8_t {
        nombre,
        locale,
        fois,
        foisv,
        foisl,
        plus,
        plusv,
        plusl,
        moins,
        moinsv,
        moinsl,
        entiere,
        entierev,
        entierel,
        fin
    };
    // The operators of whole numbers, in the order of their code.
    enum Operateur : uint8_t { reste, quotient, et, ou, oux };
    Code code;
    Operateur op;     // the entiere ones
    int32_t decalage; // locale and the l ones: the local's offset in the script's head
    double v;         // nombre, and the v ones
    // Where the code of the step and of its operator lie in creneaucourtlu
    // (its labels: the steps go from one to the next without a table).
    const void* suite;
    const void* operation;
};
// The most steps of a short program, its end included, and the most values
// it holds at once (a program's values are one more than its steps at
// most).
constexpr int maxicourts = 33;
// The longest text of a slot whose short program is kept here.
constexpr std::size_t maxitexte = 64;
// The largest operand of the operators of whole numbers taken here.
constexpr int64_t maxientier = 2147483647;
// The size below which every value of a short program lies.
constexpr int64_t borne = 1000000000000000;
struct ProgrammeCourt {
    bool fait;             // made from the text below
    uint32_t longueur;     // the text's
    int nombre;            // its steps, 0 for none
    char texte[maxitexte]; // the slot's text it was made from
    PasCourt pas[maxicourts];
};
// The 129 slots' short programs, made at the first statement, and what the
// first check of a slot reads (sanscourt): on the heap, where they move
// none of the program's other data.
struct Creneaux {
    std::array<uint64_t, 129> sans;
    std::array<ProgrammeCourt, 129> programmes;
};
// (After all the program's other zeroed data, in .lbss, which the link lays
// after .bss, as this file's others: no other variable moves.)
[[gnu::section(".lbss.valeurs_creneaux")]] Creneaux* creneaux = nullptr;

// What sanscourt holds for a text of length l without a short program.
[[gnu::always_inline]] inline uint64_t sans(std::size_t l)
{
    return 2 * static_cast<uint64_t>(l) + 1;
}

// A value that the form's rounding leaves as it is: whole and below 1e15
// in size.
[[gnu::always_inline]] inline bool entiercourt(double a)
{
    const double m = std::fabs(a);
    return m < 1e15 && m == static_cast<double>(static_cast<int64_t>(m));
}

// The operator of whole numbers op (-1 for one the short programs do not
// take).
[[gnu::always_inline]] inline int operateurentier(char op)
{
    switch (op) {
    case '#':
        return PasCourt::reste;
    case '\\':
        return PasCourt::quotient;
    case '&':
        return PasCourt::et;
    case '!':
        return PasCourt::ou;
    case formule::paragraphe:
        return PasCourt::oux;
    default:
        return -1;
    }
}

// c made from the form's program f, its steps' code at `etiquettes` (by
// their Code) and their operators' at `operations` (by their Operateur):
// none when a step is of another kind, a number is not whole or not below
// 1e15 (2^31 as an operand of an operator of whole numbers), or the program
// is longer than maxicourts less its end.
[[gnu::noinline, gnu::cold]] VEXO_CRENEAUX_COURTS void courtde(ProgrammeCourt& c, const FormeFormule& f,
                                                               const void* const* etiquettes,
                                                               const void* const* operations)
{
    c.nombre = 0;
    if (f.programme.empty() || f.programme.size() > static_cast<std::size_t>(maxicourts - 1))
        return;
    int k = 0;
    for (const Pas& p : f.programme) {
        const bool entierv = p.v >= 0 && entiercourt(p.v);
        PasCourt& q = c.pas[k++];
        q.op = PasCourt::reste;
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
        case Pas::operation: {
            const int o = operateurentier(p.op);
            if (o < 0 || (p.n != 0 && !(entierv && p.v <= static_cast<double>(maxientier))))
                return;
            q.code = p.n != 0 ? PasCourt::entierev : PasCourt::entiere;
            q.op = static_cast<PasCourt::Operateur>(o);
            break;
        }
        default:
            return;
        }
        // An operation on the value under the top whose top is the local
        // just read: the local's operation on the value under it.
        if ((q.code == PasCourt::fois || q.code == PasCourt::plus || q.code == PasCourt::moins ||
             q.code == PasCourt::entiere) &&
            k >= 2 && c.pas[k - 2].code == PasCourt::locale) {
            PasCourt& l = c.pas[k - 2];
            l.code = static_cast<PasCourt::Code>(q.code + 2);
            l.op = q.op;
            --k;
        }
    }
    c.pas[k++] = PasCourt{PasCourt::fin, PasCourt::reste, 0, 0, nullptr, nullptr};
    for (int j = 0; j < k; ++j) {
        c.pas[j].suite = etiquettes[c.pas[j].code];
        c.pas[j].operation = operations[c.pas[j].op];
    }
    c.nombre = k;
}

// The local of step p in the head at m as the form's program reads it,
// when it is whole, not negative and below 1e15 (-0 read as 0), as a
// whole number.
[[gnu::always_inline]] inline bool localecourte(const uint8_t* m, const PasCourt& p, int64_t& x)
{
    double y;
    std::memcpy(&y, m + p.decalage, 8);
    // (NaN and sizes past 2^63 give the smallest whole number)
    const int64_t i = _mm_cvttsd_si64(_mm_set_sd(y));
    if (static_cast<uint64_t>(i) >= static_cast<uint64_t>(borne) || static_cast<double>(i) != y)
        return false;
    x = i;
    return true;
}

} // namespace

// (the 0x20 bytes of this section that cmake/interprete.ld pads to a page)
static_assert(sizeof(Creneaux*) + sizeof(const uint64_t*) + sizeof(EntreeGardee) == 0x20);
[[gnu::section(".lbss.valeurs_creneaux")]] const uint64_t* sanscourt = nullptr;
[[gnu::section(".lbss.valeurs_creneaux")]] EntreeGardee entreegardee{};

// The slot's short program made when its text has changed, then worked out
// over the locals of the script head at `locales` - 6 as the form's
// program works it out, step by step from the code of one to the next;
// evaluerreprises wherever a value is not whole, not below 1e15 in size,
// negative where the form's program gives up, or out of what an operator
// of whole numbers takes here (values whole, not negative, below 2^31, a
// divisor not 0), nothing written. (noipa: no copy of it with labels of
// its own.)
[[gnu::noipa]] VEXO_CRENEAUX_COURTS double creneaucourtlu(std::size_t n, int32_t locales)
{
    if (creneaux == nullptr) [[unlikely]] {
        creneaux = new Creneaux{};
        sanscourt = creneaux->sans.data();
    }
    ProgrammeCourt& c = creneaux->programmes[n];
    const std::string& texte = tabformules[0][n];
    const std::size_t l = texte.size();
    if (l > maxitexte) {
        creneaux->sans[n] = sans(l); // (none)
        return evaluerreprises(n, locales);
    }
    if (!c.fait || c.longueur != l || !formule::memesoctets(c.texte, texte.data(), l)) [[unlikely]] {
        const void* const etiquettes[] = {&&nombre, &&locale,  &&fois,     &&foisv,    &&foisl,
                                          &&plus,   &&plusv,   &&plusl,    &&moins,    &&moinsv,
                                          &&moinsl, &&entiere, &&entierev, &&entierel, &&fin};
        const void* const operations[] = {&&reste, &&quotient, &&et, &&ou, &&oux};
        std::memcpy(c.texte, texte.data(), l);
        c.longueur = static_cast<uint32_t>(l);
        courtde(c, *formegardee(texte), etiquettes, operations);
        c.fait = true;
        creneaux->sans[n] = c.nombre == 0 ? sans(l) : 0;
    }
    // (the ten locals lie in the memory: each is read as reel reads it)
    if (c.nombre == 0 || !dedans(locales, 80))
        return evaluerreprises(n, locales);
    {
        // (every value whole, below 1e15 in size: held as whole numbers, on
        // which each step gives what the form's program gives on doubles)
        const uint8_t* const m = memoire.data() + static_cast<uint32_t>(locales - 6);
        int64_t pile[maxicourts + 1];
        int64_t* h = pile; // above the values under the top, a first one never used
        int64_t haut = 0;
        int64_t x, a = 0, b = 0;
        const PasCourt* p = c.pas;
        goto * p->suite;
    nombre:
        *h++ = haut;
        haut = static_cast<int64_t>(p->v);
        goto*(++p)->suite;
    locale:
        *h++ = haut;
        if (!localecourte(m, *p, haut))
            goto rendu;
        goto*(++p)->suite;
    fois:
        a = *--h;
        b = haut;
        goto produit;
    foisv:
        a = haut;
        b = static_cast<int64_t>(p->v);
        goto produit;
    foisl:
        if (!localecourte(m, *p, b))
            goto rendu;
        a = haut;
    produit:
        // (a product of 1e15 or more, exact or rounded, is given up on)
        if (__builtin_mul_overflow(a, b, &haut) || haut >= borne || haut < 0)
            goto rendu;
        goto*(++p)->suite;
    plus:
        x = *--h;
        haut = x + haut;
        goto somme;
    plusv:
        haut = haut + static_cast<int64_t>(p->v);
        goto somme;
    plusl:
        if (!localecourte(m, *p, x))
            goto rendu;
        haut = haut + x;
        goto somme;
    moins:
        x = *--h;
        haut = x - haut;
        goto somme;
    moinsv:
        haut = haut - static_cast<int64_t>(p->v);
        goto somme;
    moinsl:
        if (!localecourte(m, *p, x))
            goto rendu;
        haut = haut - x;
    somme:
        if (haut >= borne || haut <= -borne)
            goto rendu;
        goto*(++p)->suite;
        // The operators of whole numbers on a and b, taken where both are
        // not negative and below 2^31.
    entiere:
        a = *--h;
        b = haut;
        goto entiers;
    entierev:
        a = haut;
        b = static_cast<int64_t>(p->v);
        goto entiers;
    entierel:
        if (!localecourte(m, *p, b))
            goto rendu;
        a = haut;
    entiers:
        if (static_cast<uint64_t>(a | b) > static_cast<uint64_t>(maxientier))
            goto rendu;
        goto * p->operation;
    reste:
        if (b == 0)
            goto rendu;
        haut = a % b;
        goto*(++p)->suite;
    quotient:
        if (b == 0)
            goto rendu;
        haut = a / b;
        goto*(++p)->suite;
    et:
        haut = a & b;
        goto*(++p)->suite;
    ou:
        haut = a | b;
        goto*(++p)->suite;
    oux:
        haut = a ^ b;
        goto*(++p)->suite;
    fin:
        const auto v = static_cast<double>(haut);
        // (appliquerfiltre(v) where nothing shapes the value)
        if ((modefiltre | troncature) == 0) [[likely]] {
            valeurbrute = v;
            return v;
        }
        return appliquerfiltre(v);
    }
rendu:
    return evaluerreprises(n, locales);
}

[[gnu::noinline]] VEXO_CRENEAUX_COURTS int32_t tetelue()
{
    EntreeGardee& g = entreegardee;
    g.script = scriptexec + 65536;
    g.repertoire = repscripts;
    g.scripts = nbscripts;
    g.entree = -1;
    // (the entry that entetescript reads for scriptexec / 10 * 10)
    const int32_t numero = scriptexec / 10 * 10;
    if (numero >= 10 && numero <= 649 && numero / 10 - 1 < nbscripts)
        g.entree = repscripts + EntreeScript::taille * (numero / 10 - 1);
    return entetescript(numero);
}

} // namespace Vexo2
