// The passes of the loops run from their steps and moves (vexo_corps.h),
// and what their statements leave when the passes stop.
#include "script/interpreter/vexo_lecture.h"

#include "script/interpreter/vexo_corps.h"

namespace Vexo
{

namespace rapide
{

namespace
{

// How a pass stopped: back at the loop's first statement, the loop ended,
// before a statement whose check failed, or before the watch.
enum class Issue : uint8_t { encore, fin, enonce, veille };

// What the assignment of plain operands o[1 .. n] into o[0] leaves in the
// decoder's variables, its value being v (affectationde).
void laisseraffectation(const Operande* o, int n, int32_t base, double v)
{
    const bool destlocale = o[0].tag == taglocale;
    int32_t derniere = destlocale ? base + o[0].adresse : adrdest;
    int32_t locale = 0;
    for (int j = 1; j <= n; ++j) {
        switch (o[j].op % 3) {
        case 0:
            locale = 0;
            break;
        case 1:
            derniere = o[j].adresse;
            locale = 0;
            break;
        default:
            derniere = locale = base + o[j].adresse;
            break;
        }
    }
    aprestermes(destlocale, derniere, locale);
    valnum = filtrer(v);
    drapaffectation = 0;
}

// destination = plain operands, N of them (0: p.nombre) after it: its
// value in acc.
template <int N>
[[gnu::always_inline]] inline bool affecterplain(const EtapeCorps& p, uint8_t* m, int32_t base,
                                                 const Operande* operandes, double& acc)
{
    const int32_t c = p.destlocale ? base + p.cible : p.cible;
    if (!p.destlocale && m[c - 2] != genrenombre)
        return false;
    int32_t derniere = 0, locale = 0;
    if (!valeurplaine<N>(operandes + p.calcul, p.nombre, m, base, acc, derniere, locale))
        return false;
    if (!p.destlocale)
        m[c - 1] = tagnombre;
    ecrire8(m, c, acc);
    return true;
}

// What the steps that ran leave (vu[j] != n0: step j ran, last when its
// count was vu[j]), in the order they last ran; the last command statement
// among them, or nullptr; the step that ran last in `dernier` (-1: none).
// The loop's ENDLOOP goes on after it when `termine`, else at `reprise`.
const Enonce* laisser(const Forme& f, const Enonce& fin, const EtapeCorps* etapes, int nombre,
                      const uint32_t* vu, uint32_t n0, const double* r, const Traces* t, bool termine,
                      int32_t reprise, int& dernier)
{
    const int32_t base = baselocales;
    int ordre[etapesmax];
    int nb = 0;
    for (int j = 0; j < nombre; ++j) {
        if (vu[j] != n0)
            ordre[nb++] = j;
    }
    for (int k = 1; k < nb; ++k) {
        const int j = ordre[k];
        int l = k;
        for (; l > 0 && vu[ordre[l - 1]] - n0 > vu[j] - n0; --l)
            ordre[l] = ordre[l - 1];
        ordre[l] = j;
    }
    const Enonce* commande = nullptr;
    for (int k = 0; k < nb; ++k) {
        const int j = ordre[k];
        const EtapeCorps& p = etapes[j];
        const Enonce& e = f.enonces[p.enonce];
        switch (p.geste) {
        case Geste::passe:
            ptrinstr = e.suivant;
            break;
        case Geste::commande:
            ptrinstr = e.suivant;
            commande = &e;
            break;
        case Geste::saut:
            ptrinstr = e.aux;
            commande = &e;
            break;
        case Geste::si: {
            const Expression& x = f.expressions[static_cast<std::size_t>(f.operandes[e.premier].adresse)];
            apresexpressionlue(f, x, r[j]);
            ptrinstr = nonnul(r[j]) ? e.suivant : f.sauts[static_cast<std::size_t>(e.aux)].arret;
            commande = &e;
            break;
        }
        case Geste::affecte:
            laisseraffectation(f.operandes.data() + e.premier, e.nops - 1, base, r[j]);
            ptrinstr = e.suivant;
            break;
        case Geste::calcule:
            aprescalculee(f, f.operandes[e.premier], f.expressions[static_cast<std::size_t>(e.aux)], base,
                          r[j], t[j]);
            valnum = filtrer(r[j]);
            drapaffectation = 0;
            ptrinstr = e.suivant;
            break;
        case Geste::element:
            apreselement(f.expressions[static_cast<std::size_t>(f.operandes[e.premier].adresse)],
                         f.expressions[static_cast<std::size_t>(e.aux)], base, r[j], t[j], Traces{});
            valnum = filtrer(r[j]);
            drapaffectation = 0;
            ptrinstr = e.suivant;
            break;
        case Geste::fin:
            apresfinboucleF(f.operandes[fin.premier + 2].adresse, r[j]);
            ptrinstr = termine ? fin.suivant : reprise;
            commande = &fin;
            break;
        case Geste::finA:
            ptrinstr = termine ? fin.suivant : reprise;
            commande = &fin;
            break;
        }
    }
    dernier = nb > 0 ? ordre[nb - 1] : -1;
    return commande;
}

} // namespace

Tour passescorps(const Forme& f, const Enonce& fin, uint32_t& compte, const Enonce*& ou,
                 const Enonce*& commande)
{
    commande = nullptr;
    if ((modefiltre | troncature) != 0)
        return Tour::non;
    const Corps& corps = f.corps[static_cast<std::size_t>(fin.aux)];
    const EtapeCorps* const etapes = f.etapes.data() + corps.premiere;
    const int nombre = corps.nombre;
    const PasCalcul* const rapides = f.rapides.data();
    const Operande* const operandes = f.operandes.data();
    // ENDLOOP F: its variable, limit and step; ENDLOOP A has none.
    const bool parcompte = fin.sorte == Sorte::endloopAcorps;
    const Operande* const o = parcompte ? nullptr : operandes + fin.premier;
    const int32_t a = parcompte ? 0 : o[2].adresse;
    const double limite = parcompte ? 0 : o[0].valeur, pas = parcompte ? 0 : o[1].valeur;
    Boucle& b = pileboucles[static_cast<std::size_t>(profboucle)];
    uint8_t* const m = mem();
    const int32_t base = baselocales;
    int32_t* const retest = positionretest();
    // When each step last ran (n0: not in these passes), with the value it left.
    const uint32_t n0 = compte;
    uint32_t n = n0;
    uint32_t vu[etapesmax];
    double r[etapesmax];
    Traces t[etapesmax];
    std::fill_n(vu, nombre, n0);
    int s = 0; // the step to run
    // One pass, from the loop's first statement to its ENDLOOP; with
    // `veiller`, the watch is looked for before each step.
    auto passe = [&]<bool veiller>() __attribute__((always_inline))->Issue
    {
        for (;;) {
            const EtapeCorps& p = etapes[s];
            if (veiller && ((n + 1) & 0xFFFF) == 0) [[unlikely]]
                return Issue::veille;
            ++n;
            switch (p.geste) {
            case Geste::passe:
            case Geste::commande:
                vu[s++] = n;
                continue;
            case Geste::saut:
                vu[s] = n;
                s = p.saut;
                continue;
            case Geste::si: {
                double v;
                if (calculjointde<true>(rapides + p.calcul, p.nombre, base, v) <= 0)
                    return Issue::enonce;
                if (p.retest && retest)
                    *retest = p.cible;
                r[s] = v;
                vu[s] = n;
                s = nonnul(v) ? s + 1 : p.saut;
                continue;
            }
            case Geste::affecte: {
                double v;
                if (!(p.nombre == 2   ? affecterplain<2>(p, m, base, operandes, v)
                      : p.nombre == 1 ? affecterplain<1>(p, m, base, operandes, v)
                                      : affecterplain<0>(p, m, base, operandes, v)))
                    return Issue::enonce;
                r[s] = v;
                vu[s++] = n;
                continue;
            }
            case Geste::calcule: {
                const int32_t c = p.destlocale ? base + p.cible : p.cible;
                if (!p.destlocale && m[c - 2] != genrenombre)
                    return Issue::enonce;
                double v;
                Traces u;
                if (p.elements ? !operandeelementde<true>(rapides + p.calcul, base, v, u)
                               : calculjointde<true>(rapides + p.calcul, p.nombre, base, v) <= 0)
                    return Issue::enonce;
                if (!p.destlocale)
                    m[c - 1] = tagnombre;
                ecrire8(m, c, v);
                r[s] = v;
                t[s] = u;
                vu[s++] = n;
                continue;
            }
            case Geste::element: {
                double ancienne, v;
                Traces u;
                if (!elementjoint<true>(rapides[p.place], m, base, ancienne, u) ||
                    calculjointde<true>(rapides + p.calcul, p.nombre, base, v) <= 0)
                    return Issue::enonce;
                ecrire8(m, u.adresse, v);
                r[s] = v;
                t[s] = u;
                vu[s++] = n;
                continue;
            }
            case Geste::fin: {
                if (!genrenumerique(m[a - 2]))
                    return Issue::enonce;
                double v = b.compte + pas;
                r[s] = valeurvariable(m, a);
                vu[s] = n;
                if ((pas > 0 && v > limite) || (pas < 0 && v < limite)) {
                    depilerboucle();
                    v -= pas;
                    m[a - 1] = tagnombre;
                    ecrire8(m, a, v);
                    return Issue::fin;
                }
                b.compte = v;
                m[a - 1] = tagnombre;
                ecrire8(m, a, v);
                s = 0;
                return Issue::encore;
            }
            case Geste::finA:
                vu[s] = n;
                if (b.compte == 0) {
                    depilerboucle();
                    return Issue::fin;
                }
                b.compte -= 1;
                s = 0;
                return Issue::encore;
            default:
                __builtin_unreachable();
            }
        }
    };
    // Passes from the loop's first statement, by its moves, while they
    // cannot reach the watch: encore when the next one may.
    const MouvementCorps* const mouvements =
        corps.mouvements == aucunmouvement ? nullptr : f.mouvements.data() + corps.mouvements;
    uint32_t* const vus = vu;
    double* const valeurs = r;
    Traces* const traces = t;
    auto vite = [&]() __attribute__((noinline))->Issue
    {
        static const void* const sortes[] = {
            &&nombre,       &&variable,     &&locale,        &&plusnombre,      &&plusvariable,
            &&pluslocale,   &&moinsnombre,  &&moinsvariable, &&moinslocale,     &&foisnombre,
            &&foisvariable, &&foislocale,   &&divisenombre,  &&divisevariable,  &&diviselocale,
            &&reste,        &&egal,         &&different,     &&inferieur,       &&superieur,
            &&infegal,      &&supegal,      &&elementnombre, &&elementvariable, &&elementlocale,
            &&plus,         &&moins,        &&fois,          &&divise,          &&si,
            &&siretest,     &&versvariable, &&verslocale,    &&verselement,     &&compte,
            &&sauter,       &&fin,          &&finA,
        };
        static_assert(std::size(sortes) == static_cast<std::size_t>(Mouvement::finA) + 1);
        // All kept in registers: a write into the memory could otherwise be
        // taken to change them.
        const MouvementCorps* const debut = mouvements;
        uint8_t* const m = mem();
        const int32_t base = baselocales;
        const int32_t a = parcompte ? 0 : o[2].adresse;
        const double limite = parcompte ? 0 : o[0].valeur, pas = parcompte ? 0 : o[1].valeur;
        // No script's re-test position: one that nothing reads.
        int32_t poubelle;
        int32_t* const cibleretest = positionretest() ? positionretest() : &poubelle;
        const bool monte = pas > 0; // never 0 in an ENDLOOP F whose passes are run here
        Boucle& b = pileboucles[static_cast<std::size_t>(profboucle)];
        uint32_t* const vu = vus;
        double* const r = valeurs;
        Traces* const t = traces;
        const auto dernier = static_cast<uint32_t>(0xFFFF - nombre);
        uint32_t k = n;
        auto issue = [&](Issue i) {
            n = k;
            return i;
        };
        const MouvementCorps* g = debut;
        double h = 0; // the value
        double d = 0; // the element read beside it
        double i;     // an element's index
        Traces trace; // where that element lies
        int32_t x;
#define VEXO_ALLER goto* sortes[static_cast<uint8_t>(g->sorte)]
#define VEXO_SUITE                                                                                           \
    ++g;                                                                                                     \
    VEXO_ALLER
#define VEXO_LU(lu)                                                                                          \
    if (!genrenumerique(m[lu - 2]))                                                                          \
        goto echec;
        VEXO_ALLER;
    nombre:
        h = g->valeur;
        VEXO_SUITE;
    variable:
        VEXO_LU(g->adresse)
        h = valeurvariable(m, g->adresse);
        VEXO_SUITE;
    locale:
        h = lire8(m, base + g->adresse);
        VEXO_SUITE;
#define VEXO_JOINT(nom, calcul)                                                                              \
    nom##nombre : h calcul g->valeur;                                                                        \
    VEXO_SUITE;                                                                                              \
    nom##variable : VEXO_LU(g->index) h calcul valeurvariable(m, g->index);                                  \
    VEXO_SUITE;                                                                                              \
    nom##locale : h calcul lire8(m, base + g->index);                                                        \
    VEXO_SUITE;
        VEXO_JOINT(plus, +=)
        VEXO_JOINT(moins, -=)
        VEXO_JOINT(fois, *=)
        VEXO_JOINT(divise, /=)
#undef VEXO_JOINT
    reste : {
        int32_t e;
        h = entier32(h, e) ? static_cast<double>(e % g->index) : g->valeur;
        VEXO_SUITE;
    }
    egal:
        h = h == g->valeur ? 1 : 0;
        VEXO_SUITE;
    different:
        h = h != g->valeur ? 1 : 0;
        VEXO_SUITE;
    inferieur:
        h = h < g->valeur ? 1 : 0;
        VEXO_SUITE;
    superieur:
        h = h > g->valeur ? 1 : 0;
        VEXO_SUITE;
    infegal:
        h = h <= g->valeur ? 1 : 0;
        VEXO_SUITE;
    supegal:
        h = h >= g->valeur ? 1 : 0;
        VEXO_SUITE;
    elementnombre:
        i = g->valeur;
        goto element;
    elementvariable:
        VEXO_LU(g->index)
        i = valeurvariable(m, g->index);
        goto element;
    elementlocale:
        i = lire8(m, base + g->index);
    element:
        x = placeelement1(m, g->adresse, i);
        if (x == 0)
            goto echec;
        d = lire8(m, x);
        trace = Traces{x, g->adresse};
        VEXO_SUITE;
    plus:
        h = h + d;
        VEXO_SUITE;
    moins:
        h = h - d;
        VEXO_SUITE;
    fois:
        h = h * d;
        VEXO_SUITE;
    divise:
        h = h / d;
        VEXO_SUITE;
    siretest:
        *cibleretest = g->adresse;
    si:
        r[g->etape] = h;
        vu[g->etape] = ++k;
        g = nonnul(h) ? g + 1 : debut + g->saut;
        VEXO_ALLER;
    versvariable:
        if (m[g->adresse - 2] != genrenombre)
            goto echec;
        m[g->adresse - 1] = tagnombre;
        ecrire8(m, g->adresse, h);
        r[g->etape] = h;
        t[g->etape] = trace;
        vu[g->etape] = ++k;
        VEXO_SUITE;
    verslocale:
        ecrire8(m, base + g->adresse, h);
        r[g->etape] = h;
        t[g->etape] = trace;
        vu[g->etape] = ++k;
        VEXO_SUITE;
    verselement:
        // The value read no element: trace is still the destination's.
        ecrire8(m, trace.adresse, h);
        r[g->etape] = h;
        t[g->etape] = trace;
        vu[g->etape] = ++k;
        VEXO_SUITE;
    compte:
        vu[g->etape] = ++k;
        VEXO_SUITE;
    sauter:
        vu[g->etape] = ++k;
        g = debut + g->saut;
        VEXO_ALLER;
    fin : {
        VEXO_LU(a)
        double v = b.compte + pas;
        r[g->etape] = valeurvariable(m, a);
        vu[g->etape] = ++k;
        if (monte ? v > limite : v < limite) {
            depilerboucle();
            v -= pas;
            m[a - 1] = tagnombre;
            ecrire8(m, a, v);
            return issue(Issue::fin);
        }
        b.compte = v;
        m[a - 1] = tagnombre;
        ecrire8(m, a, v);
        if ((k & 0xFFFF) >= dernier)
            return issue(Issue::encore);
        g = debut;
        VEXO_ALLER;
    }
    finA:
        vu[g->etape] = ++k;
        if (b.compte == 0) {
            depilerboucle();
            return issue(Issue::fin);
        }
        b.compte -= 1;
        if ((k & 0xFFFF) >= dernier)
            return issue(Issue::encore);
        g = debut;
        VEXO_ALLER;
    echec:
        // The statement's check failed: counted, then run on its own.
        s = g->etape;
        ++k;
        return issue(Issue::enonce);
#undef VEXO_LU
#undef VEXO_SUITE
#undef VEXO_ALLER
    };
    Issue issue;
    do {
        // A pass runs each step once at most: the watch is looked for only
        // in a pass that may reach it.
        if ((n & 0xFFFF) + static_cast<uint32_t>(nombre) >= 0xFFFF)
            issue = passe.template operator()<true>();
        else
            issue = mouvements ? vite() : passe.template operator()<false>();
    } while (issue == Issue::encore);
    int dernier;
    commande = laisser(f, fin, etapes, nombre, vu, n0, r, t, issue == Issue::fin, b.reprise, dernier);
    compte = n;
    switch (issue) {
    case Issue::veille:
        ou = dernier >= 0 ? &f.enonces[etapes[dernier].enonce] : &fin;
        return Tour::veille;
    case Issue::enonce:
        ou = &f.enonces[etapes[s].enonce];
        return Tour::enonce;
    default:
        ou = &fin;
        return Tour::fin;
    }
}

} // namespace rapide

} // namespace Vexo
