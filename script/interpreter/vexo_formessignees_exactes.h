// The steps of a kept formula run without their rounding where every value
// they make is one the rounding keeps as it is: included by
// vexo_formessignees.cpp after programmedyadiques, whose values these give.
//
// A program of numbers, reads (locals and named variables), sums,
// differences and products (a quotient by a power of two is already the
// product by its inverse) whose numbers are fractions q / 2^j: each read
// is taken where it is a whole multiple of 2^-J (J the program's `entree`)
// under 1e15 / 10^J in size; each value is then a whole multiple of 2^-J'
// for the J' its step gets from its operands' (the greater one for a sum,
// their sum for a product), and is kept as it is by the rounding where it
// lies under 1e15 / 10^J' in size: q / 2^j (j <= J') is q * 5^j / 10^j,
// whose q * 5^j = v * 10^j is below 1e15, so 15 digits or fewer that the
// writing keeps and the reading gives back. Where that bound holds, the
// double worked out is the exact value too (below 2^53 times 2^-J'), and a
// rounded one past the bound is past it as well (the bound a double, the
// rounding monotonic): one test a step. The sign of a zero alone may
// differ (a product of 0 by a negative value), which the end drops as the
// rounding does, and so does a quotient's divisor worked out or read
// (+0.0 added to it; a number is taken as the steps take it). A
// step whose value the steps give up on where negative gives up here too.
//
// A quotient's value, a value worked out from a number that is no such
// fraction, or one whose J passes 22 has no J (its bound 0), and nor has
// any value worked out from it: each is rounded as programmedyadiques
// rounds it (arrondirlibre), which gives the same value from the same
// operands, while the values that have a J stay as above (none of them is
// worked out from one that has none). ABS gives its operand's J and bound.
// Any other failure leaves the run to programmedyadiques, which starts
// again from the first step.
//
// (In a section of its own after the interpreter's other code,
// cmake/interprete.ld, so that nothing before it moves.)

#define VEXO_EXACTES gnu::section("vexo.formules_exactes")

// The greatest J of a read.
constexpr int maxientree = 8;

// The J of a value that has none (past 22, so that the J of every value
// worked out from it passes 22 too).
constexpr int exposantlibre = 99;

// 2^j, j from 0 to 22.
[[gnu::always_inline]] inline double deuxpuissance(int j)
{
    return static_cast<double>(uint64_t{1} << j);
}

// The least bound of a value's size: 1e15 / 10^j less an ulp, so that a
// value under it times 10^j is under 1e15 (the quotient is within half an
// ulp of the exact one).
[[gnu::always_inline]] inline double borneexacte(int j)
{
    const double b = 1e15 / dixd[static_cast<std::size_t>(j)];
    uint64_t u;
    std::memcpy(&u, &b, sizeof u);
    --u;
    double r;
    std::memcpy(&r, &u, sizeof r);
    return r;
}

// The J of a number v: the least j for which v * 2^j is a whole number
// under 2^52 in size, -1 where it is none for j up to 22 (or v is no
// finite number).
[[gnu::always_inline]] inline int exposantexact(double v)
{
    for (int j = 0; j <= 22; ++j) {
        const double t = v * deuxpuissance(j);
        if (std::fabs(t) < 4503599627370496.0 && t == static_cast<double>(static_cast<int64_t>(t)))
            return j;
    }
    return -1;
}

// prog.exactes made from its steps with the J of its reads in `entrees`:
// `pret` clear where a step is of another kind or a value's J passes 22.
[[gnu::always_inline]] inline void faireexactes(const Programme& prog)
{
    Exactes& x = prog.exactes;
    x.pret = false;
    x.suivies = false;
    x.trouvees = false;
    int pile[maxipile + 1];
    // (the J of each value kept for a later read, as it was first read)
    int places[maxireprises + 1] = {};
    int h = 0;
    x.nombre = 0;
    for (int k = 0; k < prog.nombre; ++k) {
        const Pas& p = prog.pas[k];
        PasExact& q = x.pas[x.nombre++];
        q.reprise = prog.reprise[k];
        q.negatif = p.signe;
        q.negatiflocale = false;
        q.indice = static_cast<uint16_t>(k);
        q.v = p.v;
        q.decalage = 0;
        q.exposant = 0;
        int j = 0;
        switch (p.code) {
        case Pas::nombre:
            j = exposantexact(p.v);
            if (h > maxipile)
                return;
            q.code = PasExact::nombre;
            pile[h++] = j < 0 ? exposantlibre : j;
            continue;
        case Pas::locale:
        case Pas::nommee:
            if (p.code == Pas::locale && (p.n < 0 || p.n > 9))
                return;
            q.code = p.code == Pas::locale ? PasExact::locale : PasExact::nommee;
            q.decalage = p.code == Pas::locale ? 6 + 8 * static_cast<uint32_t>(p.n) : 0;
            if (q.reprise < 0) {
                j = places[-q.reprise];
            } else {
                j = x.entrees[k];
                if (q.reprise > 0)
                    places[q.reprise] = j;
            }
            if (h > maxipile)
                return;
            pile[h++] = j;
            q.exposant = static_cast<int8_t>(j);
            q.v = deuxpuissance(j);
            q.borne = borneexacte(j);
            continue;
        case Pas::fonction:
            // (ABS: the size of a value its step kept, as programmedyadiques
            // takes it, under the same bound; of a number, tested)
            if (p.n != 1 || h < 1)
                return;
            q.code = k > 0 && prog.pas[k - 1].code != Pas::nombre ? PasExact::absnue : PasExact::absolue;
            q.negatif = true;
            j = pile[h - 1];
            q.exposant = static_cast<int8_t>(j);
            q.borne = j <= 22 ? borneexacte(j) : 0;
            continue;
        case Pas::fois:
        case Pas::plus: {
            const bool quotient = p.code == Pas::fois && p.op != '*';
            const bool produit = p.code == Pas::fois;
            const bool somme = p.code == Pas::plus && p.op == '+';
            if (quotient && p.n == 2) {
                // (a quotient by a local: the local read as a locale step,
                // then the quotient of the two values on top)
                if (p.element > 9 || x.nombre >= maxipas || h < 1 || h > maxipile)
                    return;
                j = x.entrees[k];
                q.code = PasExact::locale;
                q.reprise = 0;
                q.negatif = p.signelocale;
                q.decalage = 6 + 8 * p.element;
                q.exposant = static_cast<int8_t>(j);
                q.v = deuxpuissance(j);
                q.borne = borneexacte(j);
                PasExact& r = x.pas[x.nombre++];
                r = q;
                r.code = PasExact::parpile;
                r.negatif = p.signe;
                r.decalage = 0;
                r.exposant = exposantlibre;
                r.borne = 0;
                pile[h - 1] = exposantlibre;
                continue;
            }
            int droite;
            if (p.n == 1) {
                droite = exposantexact(p.v);
                if (droite < 0)
                    droite = exposantlibre;
            } else if (p.n == 2) {
                if (p.element > 9)
                    return;
                droite = x.entrees[k];
                q.decalage = 6 + 8 * p.element;
                q.negatiflocale = p.signelocale;
                q.echellelocale = deuxpuissance(droite);
                q.bornelocale = borneexacte(droite);
            } else {
                if (h < 2)
                    return;
                droite = pile[--h];
            }
            if (h < 1)
                return;
            const int gauche = pile[h - 1];
            j = quotient ? exposantlibre : produit ? gauche + droite : std::max(gauche, droite);
            if (j > 22)
                j = exposantlibre;
            pile[h - 1] = j;
            q.code = static_cast<PasExact::Code>((quotient  ? PasExact::parpile
                                                  : produit ? PasExact::foispile
                                                  : somme   ? PasExact::pluspile
                                                            : PasExact::moinspile) +
                                                 (p.n == 1   ? 1
                                                  : p.n == 2 ? 2
                                                             : 0));
            q.exposant = static_cast<int8_t>(j);
            q.borne = j <= 22 ? borneexacte(j) : 0;
            // (a sum's value taken whatever its sign)
            q.negatif = produit ? p.signe : true;
            continue;
        }
        default:
            return;
        }
    }
    // (a lone number is no rounded value: left to the steps)
    x.pret = h == 1 && prog.nombre > 1;
}

// faireexactes (pas), or trouverexactes (below): one routine for both, so
// that the program's tables of unwind records take one more, not two.
bool refaireexactes(const Programme& prog, bool pas);

// prog.exactes made at its first run, its reads whole numbers.
[[gnu::always_inline]] inline void preparerexactes(const Programme& prog)
{
    prog.exactesfaites = true;
    prog.exactes.echecs = 0;
    for (int k = 0; k < prog.nombre; ++k)
        prog.exactes.entrees[k] = 0;
    refaireexactes(prog, true);
}

// The read of step q gave up on its value y, under its bound in size but
// no whole multiple of its 2^-J: that J raised to y's where it is 8 at
// most, the steps made again.
[[gnu::always_inline]] inline void eleverexactes(const Programme& prog, const PasExact& q, double y)
{
    const int j = exposantexact(y);
    int8_t& e = prog.exactes.entrees[q.indice];
    if (j > e && j <= maxientree) {
        e = static_cast<int8_t>(j);
        refaireexactes(prog, true);
    }
}

// Whether x, under its bound in size, is a whole multiple of 1 / echelle.
[[gnu::always_inline]] inline bool multipleexact(double x, double echelle)
{
    const double t = x * echelle;
    return t == static_cast<double>(static_cast<int64_t>(t));
}

// The records of the nommee steps found as nommeelue finds them, and the
// names of the ABS steps found as no variable's as nommeeconnue finds
// them, for the names' generation, the table of the variables and the
// memory of now: false where a name has no variable, its record lies out
// of the memory or a function's name is a variable's.
[[gnu::always_inline]] inline bool trouverexactes(const Programme& prog)
{
    Exactes& x = prog.exactes;
    x.trouvees = false;
    std::size_t taille = 0;
    for (int k = 0; k < x.nombre; ++k) {
        PasExact& q = x.pas[k];
        const bool fonction = q.code == PasExact::absolue || q.code == PasExact::absnue;
        if ((q.code != PasExact::nommee || q.reprise < 0) && !fonction)
            continue;
        const Pas& p = prog.pas[q.indice];
        if (p.generation != generationnoms)
            chercher(p, prog.noms[p.element]);
        // (a function's name that is a variable's: left to the steps,
        // which give up on it)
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

// (After all the code, cmake/interprete.ld: it runs when the steps are
// made or their names found again, and programmeexact keeps its page.)
[[gnu::noinline, gnu::section("formules_exactes_faites")]] bool refaireexactes(const Programme& prog,
                                                                               bool pas)
{
    if (pas) {
        faireexactes(prog);
        return false;
    }
    return trouverexactes(prog);
}

// v rounded as programmedyadiques rounds a value its step worked out
// (arrondirdyadique; NaN as it is). (After all the code,
// cmake/interprete.ld: programmeexact keeps its page.)
[[gnu::noinline, gnu::section("formules_exactes_arrondies")]] double arrondirlibre(double v)
{
    int bilan = 0;
    arrondirdyadique(v, bilan);
    return v;
}

// The value of prog's steps over the head at `tete` as programmedyadiques
// gives it, where they run without their rounding or round where they
// must; false where they cannot (nothing then written). Each step goes
// straight to the code of the next (PasExact::suite).
[[gnu::noinline, VEXO_EXACTES]] bool programmeexact(const Programme& prog, int32_t tete, double& v)
{
    if (!prog.exactesfaites) [[unlikely]]
        preparerexactes(prog);
    Exactes& x = prog.exactes;
    if (!x.pret)
        return false;
    if (!x.suivies) [[unlikely]] {
        const void* const etiquettes[] = {&&nombre,   &&locale, &&nommee,  &&foispile,  &&foisv,  &&foisl,
                                          &&pluspile, &&plusv,  &&plusl,   &&moinspile, &&moinsv, &&moinsl,
                                          &&parpile,  &&parv,   &&absolue, &&absnue};
        for (int k = 0; k < x.nombre; ++k)
            x.pas[k].suite = etiquettes[x.pas[k].code];
        x.pas[x.nombre].suite = &&fin;
        x.suivies = true;
    }
    if (!dedans(tete + 6, 80))
        return false;
    // (nothing the steps do moves the memory or renames the variables)
    if (!x.trouvees || x.generation != generationnoms || x.variables != tabvariables ||
        x.taille > memoire.size()) [[unlikely]] {
        if (!refaireexactes(prog, false))
            return false;
    }
    const uint8_t* const base = memoire.data();
    const uint8_t* m = base + static_cast<uint32_t>(tete);
    double pile[maxipile + 1];
    double* h = pile;
    double haut = 0;
    double vus[maxireprises];
    const PasExact* q = x.pas;
    double d;
#define VEXO_EXACTE_LIGNE(l) #l
#define VEXO_EXACTE_MARQUE(l) VEXO_EXACTE_LIGNE(l)
#define VEXO_EXACTE_SUITE                                                                                    \
    do {                                                                                                     \
        ++q;                                                                                                 \
        asm volatile("# " VEXO_EXACTE_MARQUE(__LINE__));                                                     \
        goto * q->suite;                                                                                     \
    } while (false)
// (the value worked out, under its step's bound in size; one that has no
// J rounded, its sign tested there as after the bound)
#define VEXO_EXACTE_BORNE                                                                                    \
    if (!(std::fabs(haut) < q->borne)) [[unlikely]]                                                          \
    goto arrondir
    goto * q->suite;
nombre:
    *h++ = haut;
    haut = q->v;
    VEXO_EXACTE_SUITE;
locale:
    *h++ = haut;
    if (q->reprise < 0)
        goto revue;
    std::memcpy(&haut, m + q->decalage, 8);
    goto lue;
nommee:
    *h++ = haut;
    if (q->reprise < 0)
        goto revue;
    if (base[q->decalage + 10] != 0)
        goto echec;
    std::memcpy(&haut, base + q->decalage + 12, 8);
lue:
    if (!(std::fabs(haut) < q->borne))
        goto echec;
    if (!multipleexact(haut, q->v)) [[unlikely]] {
        eleverexactes(prog, *q, haut);
        goto echec;
    }
    if (haut < 0 && !q->negatif)
        goto echec;
    if (q->reprise > 0)
        vus[q->reprise - 1] = haut;
    VEXO_EXACTE_SUITE;
revue:
    haut = vus[-q->reprise - 1];
    if (haut < 0 && !q->negatif)
        goto echec;
    VEXO_EXACTE_SUITE;
lirelocale:
    std::memcpy(&d, m + q->decalage, 8);
    if (!(std::fabs(d) < q->bornelocale))
        goto echec;
    if (!multipleexact(d, q->echellelocale)) [[unlikely]] {
        eleverexactes(prog, *q, d);
        goto echec;
    }
    if (d < 0 && !q->negatiflocale)
        goto echec;
    if (q->code == PasExact::foisl)
        goto foisd;
    if (q->code == PasExact::plusl)
        goto plusd;
    goto moinsd;
foispile:
    d = haut;
    haut = *--h;
    goto foisd;
foisv:
    d = q->v;
foisd:
    haut = haut * d;
    VEXO_EXACTE_BORNE;
    if (haut < 0 && !q->negatif)
        goto echec; // (a product's)
    VEXO_EXACTE_SUITE;
parpile:
    d = haut + 0.0; // (-0 as the rounding has it)
    haut = *--h;
    goto pard;
parv:
    d = q->v;
pard:
    haut = haut / d;
    VEXO_EXACTE_BORNE;
    if (haut < 0 && !q->negatif)
        goto echec;
    VEXO_EXACTE_SUITE;
absolue:
    haut = std::fabs(haut);
    VEXO_EXACTE_BORNE;
    VEXO_EXACTE_SUITE;
absnue:
    haut = std::fabs(haut);
    VEXO_EXACTE_SUITE;
foisl:
plusl:
moinsl:
    goto lirelocale;
pluspile:
    haut = *--h + haut;
    VEXO_EXACTE_BORNE;
    VEXO_EXACTE_SUITE;
plusv:
    d = q->v;
plusd:
    haut = haut + d;
    VEXO_EXACTE_BORNE;
    VEXO_EXACTE_SUITE;
moinspile:
    haut = *--h - haut;
    VEXO_EXACTE_BORNE;
    VEXO_EXACTE_SUITE;
moinsv:
    d = q->v;
moinsd:
    haut = haut - d;
    VEXO_EXACTE_BORNE;
    VEXO_EXACTE_SUITE;
arrondir:
    if (q->exposant <= 22)
        goto echec;
    haut = arrondirlibre(haut);
    if (std::isnan(haut) || (haut < 0 && !q->negatif))
        goto echec;
    VEXO_EXACTE_SUITE;
#undef VEXO_EXACTE_BORNE
#undef VEXO_EXACTE_SUITE
#undef VEXO_EXACTE_MARQUE
#undef VEXO_EXACTE_LIGNE
fin:
    if (x.echecs > 0)
        --x.echecs;
    v = haut + 0.0; // -0 as 0
    return true;
echec:
    x.echecs += 4;
    if (x.echecs > 64)
        x.pret = false;
    return false;
}
