// The body of the routine of the loops of storage letters, compiled twice
// in vexo_bouclesdonnees.cpp: VEXO_DONNEES_ROUTINE its name,
// VEXO_DONNEES_PILES 0 for the loops of DATATABLES K and L, 1 for the
// loops that hold STACK J
// and K or are LOOP Ds (their J and K of the commonest shape read here as
// their verified routines read them), VEXO_DONNEES_SECTION and
// VEXO_DONNEES_SECTION_SORTES the sections of its code and of the table of
// its jumps. (A file of its own, as GCC lays no template in the section its
// attributes name.)
[[gnu::noinline, gnu::section(VEXO_DONNEES_SECTION), gnu::aligned(128)]] Suite
VEXO_DONNEES_ROUTINE(const Forme& f, const Enonce& premier, uint32_t& n, const Enonce* commande)
{
    const Enonce* const enonces = f.enonces.data();
    const EtapeBloc& etape = f.etapesblocs[static_cast<std::size_t>(&premier - enonces)];
    const Enonce* const fin = enonces + etape.apres;
    uint8_t* const m = mem();
    const int32_t base = baselocales;
    int32_t* const retest = positionretest();
    const Enonce* e = &premier;
    // The statements run before e.
    uint32_t compte = n - 1;
    // The list of the last K or L of a literal table and list (no
    // statement run here makes or resizes tables or lists).
    stockage::ListeRetenue retenue;
    // Each statement goes on to the next by a jump of its own, to the label
    // of its kind (the table holds each label's place from `arret`, laid
    // after the routine in its section).
#define VEXO_DONNEES_PLACE(etiquette)                                                                        \
    static_cast<int32_t>(static_cast<char*>(&&etiquette) - static_cast<char*>(&&arret))
#if VEXO_DONNEES_PILES
#define VEXO_DONNEES_FIND VEXO_DONNEES_PLACE(boucled)
#else
#define VEXO_DONNEES_FIND 0
#endif
#define VEXO_DONNEES_SORTE(sorte, etiquette)                                                                 \
    Sorte::sorte == Sorte::affectation ? VEXO_DONNEES_PLACE(plaine)                                          \
    : Sorte::sorte == Sorte::affectationcalculee || Sorte::sorte == Sorte::affectationelement                \
        ? VEXO_DONNEES_PLACE(calculee)                                                                       \
    : Sorte::sorte == Sorte::siunique                                          ? VEXO_DONNEES_PLACE(compare) \
    : Sorte::sorte == Sorte::sisimple                                          ? VEXO_DONNEES_PLACE(simple)  \
    : Sorte::sorte == Sorte::sicalcule                                         ? VEXO_DONNEES_PLACE(simple)  \
    : Sorte::sorte == Sorte::endif                                             ? VEXO_DONNEES_PLACE(finsi)   \
    : Sorte::sorte == Sorte::saut                                              ? VEXO_DONNEES_PLACE(saute)   \
    : Sorte::sorte == Sorte::lettredecodee                                     ? VEXO_DONNEES_PLACE(lettre)  \
    : Sorte::sorte == Sorte::endloopA                                          ? VEXO_DONNEES_PLACE(boucle)  \
    : Sorte::sorte == Sorte::endloopD                                          ? VEXO_DONNEES_FIND           \
    : Sorte::sorte == Sorte::commentaire || Sorte::sorte == Sorte::indentation ? VEXO_DONNEES_PLACE(passe)   \
                                                                               : 0,
    [[gnu::section(VEXO_DONNEES_SECTION_SORTES)]] static const int32_t sortes[] = {
        VEXO_SORTES(VEXO_DONNEES_SORTE)};
#undef VEXO_DONNEES_SORTE
#undef VEXO_DONNEES_FIND
#undef VEXO_DONNEES_PLACE
#define VEXO_DONNEES_ALLER(s) goto*(static_cast<char*>(&&arret) + sortes[static_cast<uint8_t>(s)])
    // The next statement, unless the watch falls on it.
#define VEXO_DONNEES_SUIVANT                                                                                 \
    ++compte;                                                                                                \
    if (!e || veilledue(compte + 1)) [[unlikely]]                                                            \
        goto arret;                                                                                          \
    VEXO_DONNEES_ALLER(e->sorte)
#if VEXO_DONNEES_PILES
    // (The passes of a LOOP D of a K and of a LOOP A of a J run straight
    // on, up to the one before the last, which runs here: called at the
    // entry, where the call keeps the routine's section within the pages it
    // had.)
    compte = passesdirectes(f, premier, compte);
#endif
    VEXO_DONNEES_ALLER(etape.origine);
plaine:
    if (!(e->nops == 3 ? affectationplaine<2>(f, *e, m, base) : affectationplaine<0>(f, *e, m, base)))
        goto arret;
    ++e;
    VEXO_DONNEES_SUIVANT;
calculee : {
    if (calculeecourte(f, *e, m, base)) [[likely]] {
        ++e;
        VEXO_DONNEES_SUIVANT;
    }
    const Fait r = calculeedonnees(f, *e);
    if (r == Fait::non)
        goto arret;
    ++e;
    if (r != Fait::oui) [[unlikely]] {
        // (Its functions may have called out: on out of the run loop, which
        // looks at the escape flag and the forms.)
        n = compte + 1;
        return {commande, nullptr};
    }
    VEXO_DONNEES_SUIVANT;
}
compare : {
    // One comparison of a plain operand with a literal or of two plain
    // operands, a short chain or a plain number, as the run loop's siunique
    // reads it.
    const Operande& o = f.operandes[e->premier];
    double v;
    if (o.tag == tagexpression) {
        const Expression& x = f.expressions[static_cast<std::size_t>(o.adresse)];
        if (x.comparaison != 0 || x.cotes) {
            const int r = x.comparaison != 0    ? tientcomparaison(f, x, m, base)
                          : x.nombrerapide == 4 ? tientcotes(f.rapides.data() + x.rapide, x.cotes, m, base)
                                                : -1;
            if (r < 0)
                goto arret;
            v = r;
        } else if (!chainecourte(x) || (x.nombrerapide <= 4 ? calculjointde<true>(f.rapides.data() + x.rapide,
                                                                                  x.nombrerapide, base, v)
                                                            : chainelongue(f, x, base, v)) <= 0) {
            goto arret;
        }
        apresplatlue(x, base, v);
    } else {
        bool calculee = false;
        if (!stockage::nombrejoint(f, o, m, base, v, calculee))
            goto arret;
        stockage::apreslu(f, o, base, v);
    }
    commande = e;
    if (e->lettre <= 'F' && retest)
        *retest = e->pos + 4;
    ptrinstr = nonnul(v) ? e->suivant : f.sauts[static_cast<std::size_t>(e->aux)].arret;
    e = ptrinstr == e->suivant ? e + 1 : e->cible == aucunenonce ? nullptr : enonces + e->cible;
    VEXO_DONNEES_SUIVANT;
}
simple : {
    const Enonce* suivant;
    if (!siplatdonnees(f, *e, retest, suivant))
        goto arret;
    commande = e;
    e = suivant;
    VEXO_DONNEES_SUIVANT;
}
finsi:
    commande = e;
    ptrinstr = e->suivant;
    ++e;
    VEXO_DONNEES_SUIVANT;
saute:
    commande = e;
    ptrinstr = e->aux;
    e = e->cible == aucunenonce ? nullptr : enonces + e->cible;
    VEXO_DONNEES_SUIVANT;
passe:
    ptrinstr = e->suivant;
    ++e;
    VEXO_DONNEES_SUIVANT;
lettre : {
    // DATATABLES K and L of numbers, while the handler is the one that
    // installed their verified routine: of the commonest shape here, of
    // any other by that routine; any statement it refuses, the run loop's.
    const LettreDecodeeCode& c = lettresdecodees[static_cast<std::size_t>(e->aux)];
#if VEXO_DONNEES_PILES
    {
        // STACK J and K of numbers likewise, of the commonest shape read
        // here (e may be the first statement, of the kind
        // Sorte::premierbloc).
        if (e->code == octetinstr(Instr::STACK)) {
            if ((e->lettre != 'J' && e->lettre != 'K') || !c.verifiee || tabhandlers[e->code] != c.l.handler)
                [[unlikely]]
                goto arret;
            commande = e;
            const Operande* const o = f.operandes.data() + e->premier;
            if (pilesnombres::enplace(*e, o) && (e->lettre == 'J' ? pilesnombres::lirenombre(f, *e, o)
                                                                  : pilesnombres::ecrirenombre(f, *e, o)))
                [[likely]] {
                ++e;
                VEXO_DONNEES_SUIVANT;
            }
            codeencours = e->code;
            corpsencours = e->pos + 4;
            if (!c.verifiee(f, *e, o))
                goto arret;
            ++e;
            if (etatexec != 0 || escprg == 1) [[unlikely]] {
                n = compte + 1;
                return {commande, nullptr};
            }
            VEXO_DONNEES_SUIVANT;
        }
    }
#endif
    if (e->code != octetinstr(Instr::DATATABLES) || (e->lettre != 'K' && e->lettre != 'L') || !c.verifiee ||
        tabhandlers[e->code] != c.l.handler) [[unlikely]]
        goto arret;
    commande = e;
    const Operande* const o = f.operandes.data() + e->premier;
    // (Of the shapes their marking found, their reading without the tests
    // of it.)
    using stockage::indiceplus, stockage::indicevariable;
    if (e->lettre == 'L' ? (e->court == 0 ? stockage::lirelitterale(f, *e, o, m, base, &retenue)
                            : e->court == indiceplus
                                ? stockage::lirelitterale<indiceplus>(f, *e, o, m, base, &retenue)
                                : stockage::lirelitterale<indicevariable>(f, *e, o, m, base, &retenue))
                         : e->lettre == 'K' &&
                               (e->court == 0 ? stockage::ecrirelitterale(f, *e, o, m, base, &retenue)
                                : e->court == indiceplus
                                    ? stockage::ecrirelitterale<indiceplus>(f, *e, o, m, base, &retenue)
                                    : stockage::ecrirelitterale<indicevariable>(f, *e, o, m, base, &retenue)))
        [[likely]] {
        ++e;
        VEXO_DONNEES_SUIVANT;
    }
    // (The statement under way, as the run loop notes it for the letter's
    // other routines; the run loop notes it again from `commande` before
    // anything else reads it, which the commonest shape's reading leaves
    // unread.)
    codeencours = e->code;
    corpsencours = e->pos + 4;
    if (!c.verifiee(f, *e, o))
        goto arret;
    ++e;
    if (etatexec != 0 || escprg == 1) [[unlikely]] {
        // (As the run loop, which looks at them after a letter: on out of
        // it.)
        n = compte + 1;
        return {commande, nullptr};
    }
    VEXO_DONNEES_SUIVANT;
}
boucle:
    // The ENDLOOP A of the loop: the next pass from its first statement,
    // or on after it once the loop is closed.
    if (e != fin)
        goto arret;
    commande = e;
    finboucleA(*e);
    ++compte;
    if (ptrinstr != premier.pos) {
        e = ptrinstr == e->suivant ? e + 1 : nullptr;
        n = compte;
        return {commande, e};
    }
    e = &premier;
    if (veilledue(compte + 1)) [[unlikely]]
        goto arret;
    VEXO_DONNEES_ALLER(etape.origine);
#if VEXO_DONNEES_PILES
boucled:
    // The ENDLOOP D of the loop, as the run loop runs it (its numbers read
    // straight from their places, nothing called out): likewise.
    if (e != fin)
        goto arret;
    commande = e;
    if (e->aux == finDcompare) {
        // Its one comparison of a plain operand with a literal, as
        // finboucleD tests it, then what it leaves of the decoder's
        // variables; the next pass while it holds.
        const Operande& p = f.operandes[e->premier + 1];
        const Expression& x = f.expressions[static_cast<std::size_t>(p.adresse)];
        const PasCalcul* c = f.rapides.data() + x.rapide;
        const int r = tientcomparaison(c, x.comparaison, m, base);
        if (r < 0)
            goto arret;
        int32_t adr = adrdest;
        if (c->sorte != Calcul::nombre)
            adr = c->sorte == Calcul::locale ? base + c->adresse : c->adresse;
        apresnombres(f, p, base, r, adr, true);
        ptrinstr = e->suivant;
        if (Boucle* b = interieure()) {
            if (b->compte == 0) {
                depilerboucle();
            } else if (r == 0) {
                b->compte = 0;
                depilerboucle();
            } else {
                sauterdebut(*b);
            }
        }
    } else if (!finboucleD(f, *e)) {
        goto arret;
    }
    ++compte;
    if (ptrinstr != premier.pos) {
        e = ptrinstr == e->suivant ? e + 1 : nullptr;
        n = compte;
        return {commande, e};
    }
    e = &premier;
    if (veilledue(compte + 1)) [[unlikely]]
        goto arret;
    VEXO_DONNEES_ALLER(etape.origine);
#endif
#undef VEXO_DONNEES_SUIVANT
#undef VEXO_DONNEES_ALLER
arret:
    // Before e, which the run loop runs (nullptr: on at ptrinstr); nothing
    // run, n stays as it was. Back before the first statement, the run
    // loop's road goes on at ptrinstr: the first statement answered would
    // read as nothing run, its watch skipped.
    if (compte + 1 == n)
        return {commande, e};
    n = compte;
    return {commande, e == &premier ? nullptr : e};
}
