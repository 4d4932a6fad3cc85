// The steps of a kept formula resolved once for all their runs: included by
// vexo_formessignees.cpp after programmereprises, whose values these give
// step for step (the same operations on the same operands in the same
// order, the same rounding, arrondirechelles, after each, the same values
// given up on), and which they take the place of for the slots' routines.
//
// What programmereprises works out again at each step is worked out here
// once: each step's code chosen by its kind, its operator, its right
// operand and its function (ABS, COS, SIN or another one), whether its
// value is given up on where negative; the records of the named variables
// found once for the names' generation, the table of the variables and
// the size of the memory, with the check that no function's name is a
// variable's; whether the processor works a fused product out, once a
// run. Each step goes straight to the code of the next (PasResolu::suite).
// Where the steps give up on a value, or cannot be resolved, the run goes
// to programmereprises, which starts again from the first step and gives
// up on it too (the general road then works the formula out, at a cost
// far above that of the steps run twice).
//
// (In a section of its own after the interpreter's other code,
// cmake/interprete.ld, so that nothing before it moves.)

#define VEXO_RESOLUES gnu::section("vexo.formules_resolues")
// (and after them, in the room their section leaves, FONC's road to them
// and their rounding alone, which only the tests call, then the inverses of
// the scales that the rounding reads)
#define VEXO_RESOLUES_APRES "vexo.formules_resolues_apres"
#define VEXO_RESOLUES_INVERSES "vexo.formules_resolues_inverses"

// The quotient q / 10^k as a product: y = RN(10^-k) and z = RN(10^-k - y)
// for the k of each binade's scale (echellesbinaires.dix), RN(q * y +
// RN(q * z)) by one fused product. For a whole number q below 2^53 in size
// and k up to 21, that is RN(q / 10^k), the quotient's own rounding: y + z
// lies within 2^-106 of 10^-k in ratio, RN(q * z) within 2^-106 of q * z,
// so q * y + RN(q * z) lies within 2^-105 of q / 10^k in ratio; and q / 10^k
// lies farther than 2^-102 from each half between two doubles in ratio
// (with q / 10^k = (q / 5^k) 2^-k and 2^E <= q / 5^k < 2^(E + 1), E below
// 53, a half h = (2j + 1) 2^(E - 53) gives 5^k 2^(53 - E) (q / 5^k - h) =
// q 2^(53 - E) - (2j + 1) 5^k, an even whole number less an odd one, no
// 0: so |q / 5^k - h| >= 2^(E - 53) / 5^k, more than 2^-54 / 5^k of q / 5^k
// in ratio, and 5^21 is below 2^49), for the binades' scales and the next
// ones down (`moins`). A value that 10^22 scales keeps the division. In a
// section of its own, after the resolved steps (cmake/interprete.ld), and
// read as echelles() reads its table, so that no constant of the program
// moves.
constexpr uint64_t premierinverse = 4;
struct Inverses {
    // (of echellesbinaires.dix, then of its moins)
    double y[binades];
    double z[binades];
    double ymoins[binades];
    double zmoins[binades];
};
[[gnu::section(VEXO_RESOLUES_INVERSES)]] constexpr Inverses inversesbinaires = [] {
    Inverses t{};
    // (1 - p y is a double, the remainder of a quotient rounded to nearest,
    // and its quotient by p rounds as 10^-k - y does)
    for (std::size_t i = 0; i < binades; ++i) {
        const double p = echellesbinaires.dix[i];
        t.y[i] = 1.0 / p;
        t.z[i] = __builtin_fma(-t.y[i], p, 1.0) / p;
        const double m = echellesbinaires.moins[i];
        t.ymoins[i] = 1.0 / m;
        t.zmoins[i] = __builtin_fma(-t.ymoins[i], m, 1.0) / m;
    }
    return t;
}();
static_assert(echellesbinaires.dix[premierinverse - 1] == 1e22 &&
              echellesbinaires.dix[premierinverse] == 1e21 && echellesbinaires.moins[0] == 1e21);

[[gnu::always_inline]] inline const Inverses& inverses()
{
    const Inverses* t = &inversesbinaires;
    asm("" : "+r"(t));
    return *t;
}

// arrondirechelles<true, true>(a)'s value out of line (NaN for NaN, which
// it gives up on): the rarer roads of arrondirresolu. (The value by value,
// so that the steps keep theirs in a register.)
[[gnu::noinline, gnu::section(VEXO_RESOLUES_APRES)]] double arrondihorsinverses(double a)
{
    arrondirechelles<true, true>(a);
    return a;
}

// arrondirechelles<true, true>(a), the common range told by the bits of
// the value's size (doubles of no sign ordered as their bits, NaN past
// them all) and its binade read from them, the whole number of its 15
// digits divided by the binade's scale by the product above: the same
// value by fewer steps. (A value out of the common range, one that the
// scale puts under 1e14 and one that 10^22 scales go to
// arrondihorsinverses.)
[[gnu::always_inline]] inline bool arrondirresolu(double& a)
{
    uint64_t b;
    std::memcpy(&b, &a, sizeof b);
    const uint64_t taille = b << 1; // (the size's bits, one place up)
    constexpr uint64_t bas = std::bit_cast<uint64_t>(1e-8) << 1;
    constexpr uint64_t haut = std::bit_cast<uint64_t>(1e15) << 1;
    if (taille - bas >= haut - bas) [[unlikely]]
        return !std::isnan(a = arrondihorsinverses(a));
    const uint64_t e = (taille >> 53) - premiereechelle;
    const Echelles& t = echelles();
    const Inverses& v = inverses();
    double p = t.dix[e], y = v.y[e], z = v.z[e];
    double x = std::fabs(a * p);
    if (x >= t.haut) [[unlikely]] {
        p = t.moins[e];
        y = v.ymoins[e];
        z = v.zmoins[e];
        x = std::fabs(a * p);
    } else if (e < premierinverse) [[unlikely]] {
        return !std::isnan(a = arrondihorsinverses(a));
    }
    if (!(x >= t.bas)) [[unlikely]]
        return !std::isnan(a = arrondihorsinverses(a));
    const double q = produitfusionne(a, p, t.entier) - t.entier;
    a = produitfusionne(q, y, q * z);
    return true;
}

// The value of a^b rounded as the steps round pow(a, b), for b = 2 or 3,
// where it does not depend on which of the doubles about a^b pow gives. Its
// library bounds pow's error by 0.54 of an ulp of a^b: pow gives a double
// within an ulp of a^b. With s = a * a, or s = RN(h a + RN(l a)) where h =
// RN(a a) and l = a a - h (a fused product, exact), h a + l a being a^3 and
// the one rounding of l a moving it by 2^-106 of it at most, s lies within
// half an ulp of a^b and that much; so a double within an ulp of a^b is s,
// the double before it or the one after it (where s is a power of two, the
// doubles below it half an ulp apart, a^b at s or past it lies within an
// ulp of none below the one before s, and a^b below s lies within a
// quarter of an ulp of s, its own ulp half of s's). The rounding to 15
// digits keeps the order of the values (their digits rounded to nearest,
// then the digits' double): where the double before s and the one after it
// round alike, all three do. False, for pow, where they do not, where b is
// another number and where s lies out of the common range (so that none of
// these products falls into subnormals); a negative value as the steps
// give it, which they give up on.
[[gnu::always_inline]] inline bool puissancearrondie(double a, double b, double& v)
{
#if defined(__x86_64__)
    const int32_t e = _mm_cvttsd_si32(_mm_set_sd(b));
#else
    const int32_t e = b >= 2 && b <= 3 ? static_cast<int32_t>(b) : 0;
#endif
    if ((e != 2 && e != 3) || static_cast<double>(e) != b)
        return false;
    double s = a * a;
    if (e == 3)
        s = produitfusionne(s, a, produitfusionne(a, a, -s) * a);
    uint64_t bits;
    std::memcpy(&bits, &s, sizeof bits);
    constexpr uint64_t bas = std::bit_cast<uint64_t>(1e-8) << 1;
    constexpr uint64_t haut = std::bit_cast<uint64_t>(1e15) << 1;
    if ((bits << 1) - bas >= haut - bas)
        return false;
    const uint64_t avant = bits - 1, apres = bits + 1;
    double x, y;
    std::memcpy(&x, &avant, sizeof x);
    std::memcpy(&y, &apres, sizeof y);
    if (!arrondirresolu(x) || !arrondirresolu(y) || x != y)
        return false;
    v = x;
    return true;
}

// prog.resolues made from its steps. (Its choices by tests of the step's
// kind one after the other, which the compiler makes no table of jumps of
// among the program's constants: a table would move the ones after them.)
[[gnu::noinline, gnu::cold, VEXO_RESOLUES]] void resoudre(const Programme& prog)
{
    Resolues& x = prog.resolues;
    prog.resoluesfaites = true;
    x.suivies = false;
    x.trouvees = false;
    x.nombre = prog.nombre;
    for (int k = 0; k < prog.nombre; ++k) {
        const Pas& p = prog.pas[k];
        PasResolu& q = x.pas[k];
        q.indice = static_cast<uint16_t>(k);
        q.reprise = prog.reprise[k];
        q.positive = !p.signe;
        q.positivelocale = !p.signelocale;
        q.v = p.v;
        // (a local's place in the head, read by a locale step or as the
        // right operand of an operation)
        q.decalage = 6 + 8 * (p.code == Pas::locale ? static_cast<uint32_t>(p.n) : p.element);
        const Pas::Code c = p.code;
        if (c == Pas::fois || c == Pas::plus) {
            const int forme = c == Pas::fois ? (p.op == '*' ? PasResolu::foispile : PasResolu::parpile)
                                             : (p.op == '+' ? PasResolu::pluspile : PasResolu::moinspile);
            q.code = static_cast<PasResolu::Code>(forme + p.n);
        } else if (c == Pas::locale || c == Pas::nommee) {
            q.code = q.reprise < 0      ? PasResolu::revue
                     : c == Pas::locale ? PasResolu::locale
                                        : PasResolu::nommee;
        } else if (c != Pas::fonction) {
            q.code = c == Pas::nombre      ? PasResolu::nombre
                     : c == Pas::operation ? PasResolu::operation
                                           : PasResolu::positif;
        } else if (p.n == 1) {
            q.code = k > 0 && prog.pas[k - 1].code != Pas::nombre && prog.pas[k - 1].code != Pas::positif
                         ? PasResolu::absnue
                         : PasResolu::abs;
        } else {
            q.code = p.n == 5 ? PasResolu::cosinus : p.n == 6 ? PasResolu::sinus : PasResolu::autre;
        }
    }
}

// The records of the nommee steps found as nommeelue finds them, and the
// fonction steps' names found as no variable's as nommeeconnue finds them,
// for the names' generation, the table of the variables and the memory of
// now: false where one of them is not so.
[[gnu::noinline, gnu::cold, VEXO_RESOLUES]] bool trouverresolues(const Programme& prog)
{
    Resolues& x = prog.resolues;
    x.trouvees = false;
    std::size_t taille = 0;
    for (int k = 0; k < x.nombre; ++k) {
        PasResolu& q = x.pas[k];
        const Pas& p = prog.pas[k];
        const bool fonction = q.code >= PasResolu::absnue;
        if (q.code != PasResolu::nommee && !fonction)
            continue;
        if (p.generation != generationnoms)
            chercher(p, prog.noms[p.element]);
        if (fonction) {
            if (p.numero != 0)
                return false;
            continue;
        }
        if (p.numero == 0)
            return false;
        const int32_t rec = tabvariables + (p.numero - 1) * tailledescvariable;
        const uint64_t fin = static_cast<uint64_t>(static_cast<uint32_t>(rec + 10)) + 10;
        if (fin > memoire.size())
            return false;
        q.decalage = static_cast<uint32_t>(rec);
        taille = std::max(taille, static_cast<std::size_t>(fin));
    }
    x.generation = generationnoms;
    x.variables = tabvariables;
    x.taille = taille;
    x.trouvees = true;
    return true;
}

// The value of prog's steps over the head at `tete` as programmereprises
// gives it, by that routine where the steps give up on a value.
[[gnu::noinline, VEXO_RESOLUES]] bool programmeresolu(const Programme& prog, int32_t tete, double& v)
{
    if (!prog.resoluesfaites) [[unlikely]]
        resoudre(prog);
    Resolues& x = prog.resolues;
    if (!fusionmateriel()) [[unlikely]]
        return programmereprises(prog, tete, v);
    if (!x.suivies) [[unlikely]] {
        const void* const etiquettes[] = {&&nombre, &&locale,    &&nommee,  &&revue,  &&foispile,  &&foisv,
                                          &&foisl,  &&parpile,   &&parv,    &&parl,   &&pluspile,  &&plusv,
                                          &&plusl,  &&moinspile, &&moinsv,  &&moinsl, &&operation, &&positif,
                                          &&absnue, &&abs,       &&cosinus, &&sinus,  &&autre};
        for (int k = 0; k < x.nombre; ++k)
            x.pas[k].suite = etiquettes[x.pas[k].code];
        x.pas[x.nombre].suite = &&fin;
        x.suivies = true;
    }
    if (!dedans(tete + 6, 80))
        return false; // (as programmereprises)
    // (nothing the steps call moves the memory or renames the variables)
    if (!x.trouvees || x.generation != generationnoms || x.variables != tabvariables ||
        x.taille > memoire.size()) [[unlikely]] {
        if (!trouverresolues(prog))
            return programmereprises(prog, tete, v);
    }
    const uint8_t* const base = memoire.data();
    const uint8_t* const m = base + static_cast<uint32_t>(tete);
    double pile[maxipile + 1];
    double* h = pile;
    double haut = 0;
    double vus[maxireprises];
    const PasResolu* q = x.pas;
    double d;
#define VEXO_RESOLU_LIGNE(l) #l
#define VEXO_RESOLU_MARQUE(l) VEXO_RESOLU_LIGNE(l)
// (each step's own jump to the next, a mark of its own line before it)
#define VEXO_RESOLU_SUITE                                                                                    \
    do {                                                                                                     \
        ++q;                                                                                                 \
        asm volatile("# " VEXO_RESOLU_MARQUE(__LINE__));                                                     \
        goto * q->suite;                                                                                     \
    } while (false)
// (the value worked out, rounded)
#define VEXO_RESOLU_ARRONDI                                                                                  \
    if (!arrondirresolu(haut))                                                                               \
    goto echec
// (and given up on where negative, for a step whose value must not be)
#define VEXO_RESOLU_SIGNE                                                                                    \
    VEXO_RESOLU_ARRONDI;                                                                                     \
    if (q->positive && haut < 0)                                                                             \
    goto echec
// (the local of an ...l step, rounded, into d)
#define VEXO_RESOLU_LOCALE                                                                                   \
    std::memcpy(&d, m + q->decalage, 8);                                                                     \
    if (!arrondirresolu(d) || (q->positivelocale && d < 0))                                                  \
    goto echec
    goto * q->suite;
nombre:
    *h++ = haut;
    haut = q->v;
    VEXO_RESOLU_SUITE;
locale:
    *h++ = haut;
    std::memcpy(&haut, m + q->decalage, 8);
    VEXO_RESOLU_SIGNE;
    if (q->reprise > 0)
        vus[q->reprise - 1] = haut;
    VEXO_RESOLU_SUITE;
nommee:
    *h++ = haut;
    if (base[q->decalage + 10] != 0)
        goto echec;
    std::memcpy(&haut, base + q->decalage + 12, 8);
    VEXO_RESOLU_SIGNE;
    if (q->reprise > 0)
        vus[q->reprise - 1] = haut;
    VEXO_RESOLU_SUITE;
revue:
    *h++ = haut;
    haut = vus[-q->reprise - 1];
    if (q->positive && haut < 0)
        goto echec;
    VEXO_RESOLU_SUITE;
foispile:
    d = haut;
    haut = *--h;
    haut = haut * d;
    VEXO_RESOLU_SIGNE;
    VEXO_RESOLU_SUITE;
foisv:
    haut = haut * q->v;
    VEXO_RESOLU_SIGNE;
    VEXO_RESOLU_SUITE;
foisl:
    VEXO_RESOLU_LOCALE;
    haut = haut * d;
    VEXO_RESOLU_SIGNE;
    VEXO_RESOLU_SUITE;
parpile:
    d = haut;
    haut = *--h;
    haut = haut / d;
    VEXO_RESOLU_SIGNE;
    VEXO_RESOLU_SUITE;
parv:
    haut = haut / q->v;
    VEXO_RESOLU_SIGNE;
    VEXO_RESOLU_SUITE;
parl:
    VEXO_RESOLU_LOCALE;
    haut = haut / d;
    VEXO_RESOLU_SIGNE;
    VEXO_RESOLU_SUITE;
pluspile:
    d = haut;
    haut = *--h;
    haut = haut + d;
    VEXO_RESOLU_ARRONDI;
    VEXO_RESOLU_SUITE;
plusv:
    haut = haut + q->v;
    VEXO_RESOLU_ARRONDI;
    VEXO_RESOLU_SUITE;
plusl:
    VEXO_RESOLU_LOCALE;
    haut = haut + d;
    VEXO_RESOLU_ARRONDI;
    VEXO_RESOLU_SUITE;
moinspile:
    d = haut;
    haut = *--h;
    haut = haut - d;
    VEXO_RESOLU_ARRONDI;
    VEXO_RESOLU_SUITE;
moinsv:
    haut = haut - q->v;
    VEXO_RESOLU_ARRONDI;
    VEXO_RESOLU_SUITE;
moinsl:
    VEXO_RESOLU_LOCALE;
    haut = haut - d;
    VEXO_RESOLU_ARRONDI;
    VEXO_RESOLU_SUITE;
operation : {
    // (as programmereprises works it out, the rarer steps)
    const Pas& p = prog.pas[q->indice];
    double a, b;
    if (p.n == 0) {
        b = haut;
        a = *--h;
    } else if (p.n == 1) {
        a = haut;
        b = p.v;
    } else {
        a = haut;
        VEXO_RESOLU_LOCALE;
        b = d;
    }
    if (p.op == '^') {
        if (!puissancearrondie(a, b, haut)) {
            // (the square of a whole number below 2^26 in size is a
            // double, which pow gives exactly)
            if (b == 2 && std::fabs(a) < 67108864.0 && static_cast<double>(static_cast<int32_t>(a)) == a)
                haut = a * a;
            else
                haut = std::pow(a, b);
            VEXO_RESOLU_ARRONDI;
        }
    } else {
        int32_t ia = 0, ib = 0;
        if (!entier(a, ia) || !entier(b, ib) || !operationdesentiers(p.op, ia, ib, haut))
            goto echec;
        VEXO_RESOLU_ARRONDI;
    }
    if (haut < 0)
        goto echec;
    VEXO_RESOLU_SUITE;
}
positif:
    if (haut < 0)
        goto echec;
    VEXO_RESOLU_SUITE;
absnue:
    haut = std::fabs(haut);
    VEXO_RESOLU_SUITE;
abs:
    haut = std::fabs(haut);
    VEXO_RESOLU_SIGNE;
    VEXO_RESOLU_SUITE;
cosinus:
    haut = std::cos(haut * uniteangle);
    VEXO_RESOLU_SIGNE;
    VEXO_RESOLU_SUITE;
sinus:
    haut = std::sin(haut * uniteangle);
    VEXO_RESOLU_SIGNE;
    VEXO_RESOLU_SUITE;
autre:
    haut = fonction(prog.pas[q->indice].n, haut);
    VEXO_RESOLU_SIGNE;
    VEXO_RESOLU_SUITE;
#undef VEXO_RESOLU_LOCALE
#undef VEXO_RESOLU_SIGNE
#undef VEXO_RESOLU_ARRONDI
#undef VEXO_RESOLU_SUITE
#undef VEXO_RESOLU_MARQUE
#undef VEXO_RESOLU_LIGNE
fin:
    v = haut;
    return true;
echec:
    return programmereprises(prog, tete, v);
}

} // namespace

[[gnu::noinline, gnu::section(VEXO_RESOLUES_APRES)]] bool arrondirpasresolu(double& v)
{
    return arrondirresolu(v);
}

[[gnu::noinline, gnu::section(VEXO_RESOLUES_APRES)]] bool puissancepasresolue(double a, double b, double& v)
{
    return puissancearrondie(a, b, v);
}

namespace
{
