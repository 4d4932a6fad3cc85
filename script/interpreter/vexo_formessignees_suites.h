// The steps of a kept formula run one after the other, each going straight
// to the code of the next (Programme::suites), a value read again taken
// from its first reading: the body of programmereprises and of
// programmedyadiques, included by vexo_formessignees.cpp once for each with
// VEXO_SUITES_NOM (the routine's name), VEXO_SUITES_SECTION (its section)
// and VEXO_SUITES_DYADIQUES (1 where each value is tested first for one the
// rounding keeps as it is, else 0) defined. (A routine whose steps jump by the
// addresses of its labels is never inlined: each road has one of its own.)
// What it gives is what programmesigne<true, true, VEXO_SUITES_DYADIQUES>
// gives, step by step.

[[gnu::noinline, VEXO_SUITES_SECTION]] bool VEXO_SUITES_NOM(const Programme& prog, int32_t tete, double& v)
{
    constexpr bool dyadiques = VEXO_SUITES_DYADIQUES != 0;
    constexpr Route route = parechelles;
    if (!dedans(tete + 6, 80))
        return false;
    // (nothing the steps call moves the memory or renames the variables:
    // where it lies and the names' generation read once)
    const uint8_t* const base = memoire.data();
    const std::size_t taille = memoire.size();
    const uint32_t generation = generationnoms;
    const uint8_t* m = base + static_cast<uint32_t>(tete);
    const void** const suites = prog.suites[dyadiques];
    if (!prog.suivies[dyadiques]) [[unlikely]] {
        // (a fois or plus step by its right operand, as `n` gives it, and
        // its operator)
        const void* const etiquettes[] = {&&nombre, &&locale,    &&nommee,  nullptr,
                                          nullptr,  &&operation, &&positif, &&fonction};
        const void* const produits[] = {&&foispile, &&foisv, &&foisl, &&parpile, &&parv, &&parl};
        const void* const sommes[] = {&&pluspile, &&plusv, &&plusl, &&moinspile, &&moinsv, &&moinsl};
        for (int j = 0; j < prog.nombre; ++j) {
            const Pas& q = prog.pas[j];
            suites[j] = q.code == Pas::fois   ? produits[q.n + 3 * (q.op != '*')]
                        : q.code == Pas::plus ? sommes[q.n + 3 * (q.op != '+')]
                                              : etiquettes[q.code];
        }
        suites[prog.nombre] = &&fin;
        prog.suivies[dyadiques] = true;
    }
    double pile[maxipile + 1];
    double* h = pile;
    double haut = 0;
    // (the values read again)
    double vus[maxireprises];
    struct Rien {
    };
    [[maybe_unused]] std::conditional_t<dyadiques, int, Rien> bilan{};
    // (a local as the right operand of an operation step read by
    // lirelocale, which puts it above the left one and goes on to
    // `retour`, the step's code for the value below as its right operand:
    // the operands' values live in one step alone)
    const void* retour;
    std::ptrdiff_t k = 0;
    const Pas* p = prog.pas;
    // (the place of a value read, as Programme::reprise gives it)
    int r;
    goto* suites[0];
// (each step's own jump to the next, which the compiler would otherwise
// merge into one that all take: a mark of its own line before it)
#define VEXO_SUITE_LIGNE(l) #l
#define VEXO_SUITE_MARQUE(l) VEXO_SUITE_LIGNE(l)
#define VEXO_SUITE                                                                                           \
    do {                                                                                                     \
        ++k;                                                                                                 \
        ++p;                                                                                                 \
        asm volatile("# " VEXO_SUITE_MARQUE(__LINE__));                                                      \
        goto* suites[k];                                                                                     \
    } while (false)
nombre:
    *h++ = haut;
    haut = p->v;
    VEXO_SUITE;
locale:
    // (nothing is written while the steps run: a local read again has the
    // value it had)
    r = prog.reprise[k];
    if (r < 0)
        goto revue;
    *h++ = haut;
    std::memcpy(&haut, m + 6 + 8 * static_cast<uint32_t>(p->n), 8);
    goto lue;
nommee:
    // (the same word names the same variable, unchanged)
    r = prog.reprise[k];
    if (r < 0)
        goto revue;
    *h++ = haut;
    if (!nommeelue(*p, prog.noms[p->element], base, taille, generation, haut))
        return false;
    goto lue;
revue:
    *h++ = haut;
    haut = vus[-r - 1];
    if (haut < 0 && !p->signe)
        return false;
    VEXO_SUITE;
lue:
    // (the value read, rounded, given up on where negative but for a step
    // marked `signe`, kept where it is read again)
    if (!arrondirvaleur<route, dyadiques>(haut, bilan) || (haut < 0 && !p->signe))
        return false;
    if (r > 0)
        vus[r - 1] = haut;
    VEXO_SUITE;
lirelocale:
    *h++ = haut;
    if (!localevaleur<route, dyadiques>(m, p->element, p->signelocale, haut, bilan))
        return false;
    goto* retour;
foispile : {
    const double g = *--h;
    haut = g * haut;
    goto signee;
}
foisv:
    haut = haut * p->v;
    goto signee;
foisl:
    retour = &&foispile;
    goto lirelocale;
parpile : {
    const double g = *--h;
    haut = g / haut;
    goto signee;
}
parv:
    haut = haut / p->v;
    goto signee;
parl:
    retour = &&parpile;
    goto lirelocale;
pluspile : {
    const double g = *--h;
    haut = g + haut;
    goto arrondie;
}
plusv:
    haut = haut + p->v;
    goto arrondie;
plusl:
    retour = &&pluspile;
    goto lirelocale;
moinspile : {
    const double g = *--h;
    haut = g - haut;
    goto arrondie;
}
moinsv:
    haut = haut - p->v;
    goto arrondie;
moinsl:
    retour = &&moinspile;
    goto lirelocale;
arrondie:
    // (the value worked out, rounded)
    if (!arrondirvaleur<route, dyadiques>(haut, bilan))
        return false;
    VEXO_SUITE;
operation : {
    double a, b;
    if (p->n == 0) {
        b = haut;
        a = *--h;
    } else if (p->n == 1) {
        a = haut;
        b = p->v;
    } else {
        retour = &&operationpile;
        goto lirelocale;
    }
    goto operee;
operationpile:
    b = haut;
    a = *--h;
operee:
    if (p->op == '^') {
        // (the square of a whole number below 2^26 in size is a double,
        // which pow gives exactly)
        if (b == 2 && std::fabs(a) < 67108864.0 && static_cast<double>(static_cast<int32_t>(a)) == a)
            haut = a * a;
        else
            haut = std::pow(a, b);
    } else {
        int32_t ia = 0, ib = 0;
        if (!entier(a, ia) || !entier(b, ib) || !operationdesentiers(p->op, ia, ib, haut))
            return false;
    }
    if (!arrondirvaleur<route, dyadiques>(haut, bilan) || haut < 0)
        return false;
    VEXO_SUITE;
}
positif:
    if (haut < 0)
        return false;
    VEXO_SUITE;
fonction:
    if (nommeeconnue(*p, prog.noms[p->element], generation))
        return false;
    // (ABS, COS and SIN as fonction works them out; the size of a value its
    // step rounded needs no rounding again: the rounding keeps the sign apart
    // and gives back what it rounds once more)
    if (p->n == 1) {
        haut = std::fabs(haut);
        if (k > 0 && p[-1].code != Pas::nombre && p[-1].code != Pas::positif)
            VEXO_SUITE;
    } else if (p->n == 5) {
        haut = std::cos(haut * uniteangle);
    } else if (p->n == 6) {
        haut = std::sin(haut * uniteangle);
    } else {
        haut = fonction(p->n, haut);
    }
signee:
    // (the value worked out, rounded, given up on where negative but for a
    // step marked `signe`)
    if (!arrondirvaleur<route, dyadiques>(haut, bilan) || (haut < 0 && !p->signe))
        return false;
    VEXO_SUITE;
#undef VEXO_SUITE
#undef VEXO_SUITE_MARQUE
#undef VEXO_SUITE_LIGNE
fin:
#if VEXO_SUITES_DYADIQUES
    prog.ecart = std::max(prog.ecart + bilan, -128);
    if (prog.ecart > 32)
        prog.dyadiques = false;
#endif
    v = haut;
    return true;
}
