// The passes of a loop whose statements are one IF that only reads (plain
// numbers, elements of one or two indices, comparisons with literals),
// its branch, then assignments of plain numbers into named variables and
// locals, closed by an ENDLOOP A: the passes the IF sends past its branch
// run here, move after move as passesdeboucle runs the same moves, with
// nothing else at each pass than what they change (no array of each
// step's count and value kept but for the pass that ran last). A pass
// whose IF holds stops before its branch's first statement, which the run
// loop runs, as the passes stop before a statement they do not run; what
// the passes leave, laisser leaves, as theirs (vexo_passes.cpp). (In a
// file of its own, which leaves vexo_passes.cpp's routines as they were
// laid, its code in a section of its own that the link script lays after
// the interpreter's others: nothing else moves.)
#include "script/interpreter/vexo_lecture.h"

#include "script/interpreter/vexo_bouclecourte.h"
#include "script/interpreter/vexo_boucleseule.h"
#include "script/interpreter/vexo_corps.h"
#include "script/interpreter/vexo_nombres.h"
#include "script/interpreter/vexo_passeslargesmarque.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#define VEXO_PASSES_LARGES "vexo.passes_largeur"

namespace Vexo::rapide
{

// The passes of the other loops (vexo_passes.cpp; of pairs of letters of
// pixels, vexo_corpspixels.cpp).
template <bool paires>
Tour passesdeboucle(const Forme& f, const Enonce& fin, uint32_t& compte, const Enonce*& ou,
                    const Enonce*& commande, uint32_t depuis);
extern template Tour passesdeboucle<false>(const Forme&, const Enonce&, uint32_t&, const Enonce*&,
                                           const Enonce*&, uint32_t);
extern template Tour passesdeboucle<true>(const Forme&, const Enonce&, uint32_t&, const Enonce*&,
                                          const Enonce*&, uint32_t);

namespace
{

// The steps whose leavings write none but the variables that an IF's
// expression leaves, ptrinstr and the last command statement (those of
// vexo_passes.cpp that run here).
constexpr uint32_t recouverts =
    1u << static_cast<unsigned>(Geste::passe) | 1u << static_cast<unsigned>(Geste::commande) |
    1u << static_cast<unsigned>(Geste::si) | 1u << static_cast<unsigned>(Geste::finA);

// An IF of one expression that ran last, the passes stopped before its
// branch's first statement: what laissersi leaves (vexo_passes.cpp).
[[gnu::noinline, gnu::section(VEXO_PASSES_LARGES)]] const Enonce*
laissersilarge(const Forme& f, const EtapeCorps* etapes, int nombre, const uint32_t* vu, uint32_t n0, int si,
               double v)
{
    const Enonce& e = f.enonces[etapes[si].enonce];
    const Expression& x = f.expressions[static_cast<std::size_t>(f.operandes[e.premier].adresse)];
    if (vu[si] == n0 || x.dest == Apres::aucune)
        return nullptr;
    for (int j = 0; j < nombre; ++j) {
        if (vu[j] != n0 && ((1u << static_cast<unsigned>(etapes[j].geste)) & recouverts) == 0)
            return nullptr;
    }
    apresexpressionlue(f, x, v, nullptr);
    ptrinstr = nonnul(v) ? e.suivant : f.sauts[static_cast<std::size_t>(e.aux)].arret;
    return &e;
}

// The last move of such an IF.
[[gnu::always_inline]] inline bool silarge(Mouvement s)
{
    return s == Mouvement::si || s == Mouvement::siretest || s == Mouvement::siun ||
           s == Mouvement::siunretest || s == Mouvement::sitenu || s == Mouvement::sitenuretest;
}

// Whether a joined move reads the named variable at its index.
[[gnu::always_inline]] inline bool jointvariable(Mouvement s)
{
    return s == Mouvement::plusvariable || s == Mouvement::moinsvariable || s == Mouvement::foisvariable ||
           s == Mouvement::divisevariable;
}

// What laisser leaves of the steps run here (the IF, the statements after
// its branch, the ENDLOOP A; no other step runs here), as laisser leaves
// them, without its other cases (their routines, which only
// passesdeboucle calls, stay in its code).
[[gnu::always_inline]] inline const Enonce*
laisserlarge(const Forme& f, const Enonce& fin, const EtapeCorps* etapes, int nombre, const uint32_t* vu,
             uint32_t n0, const double* r, const Traces* t, const bool* tenus, bool termine, int32_t reprise,
             int si, int& dernier, const double (*jointes)[4])
{
    const int32_t base = baselocales;
    int ordre[etapesmax];
    if (si >= 0) [[unlikely]] {
        if (const Enonce* e = laissersilarge(f, etapes, nombre, vu, n0, si, r[si])) {
            dernier = si;
            return e;
        }
    }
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
        case Geste::si: {
            const Expression& x = f.expressions[static_cast<std::size_t>(f.operandes[e.premier].adresse)];
            apresexpressionlue(f, x, r[j], nullptr);
            ptrinstr = nonnul(r[j]) ? e.suivant : f.sauts[static_cast<std::size_t>(e.aux)].arret;
            commande = &e;
            break;
        }
        case Geste::sinombres:
            laissernombres(f, e, base, r[j]);
            ptrinstr = tenus[j] ? e.suivant : f.sauts[static_cast<std::size_t>(e.aux)].arret;
            commande = &e;
            break;
        case Geste::affecte:
            laisseraffectation(f.operandes.data() + e.premier, e.nops - 1, base, r[j]);
            ptrinstr = e.suivant;
            break;
        case Geste::calcule:
            laissercalculee(f, e, base, r[j], t[j]);
            break;
        case Geste::finA:
            ptrinstr = termine ? fin.suivant : reprise;
            commande = &fin;
            break;
        case Geste::arret: // (an IF whose last number reads elements)
            commande = laisserapart(f, e, base, r[j], jointes[j]);
            break;
        default:
            break;
        }
    }
    dernier = nb > 0 ? ordre[nb - 1] : -1;
    return commande;
}

} // namespace

namespace
{

// What was not marked, or what the passes here do not start with: the
// passes of the other loops.
[[gnu::noinline, gnu::cold, gnu::section(VEXO_PASSES_LARGES)]] Tour
passesgenerales(const Forme& f, const Enonce& fin, uint32_t& compte, const Enonce*& ou,
                const Enonce*& commande, uint32_t depuis)
{
    return passesdeboucle<false>(f, fin, compte, ou, commande, depuis);
}

// One of the IF's numbers as its moves work it out: its operand (a
// literal, a named variable or a local), kept for what the IF leaves
// (deposer) when depot >= 0, an element of the array at `tableau` whose
// index is that operand (element 1) or whose two indices are it and a
// second operand (element 2), compared with a literal (comparaison: the
// move, or 0), kept again (depot2), then tested (premiertest, cumul: the
// move, or 0 for the IF's last move).
struct NombreLarge {
    Mouvement source, source2, comparaison, test;
    int8_t depot, depot2;
    uint8_t element;
    int32_t a, b, tableau;
    double litteral, litteral2, borne;
};
// An assignment after the branch: its operand, joined to another by an
// operator (op: the joined move, or 0), into a named variable or a local
// (versvariable, verslocale); or a statement that only goes on (compte).
struct AffectationLarge {
    Mouvement source, op, vers;
    uint8_t etape;
    int32_t a, b, dest;
    double litteral, litteral2;
};
inline constexpr int largesmax = 6;
// The places of the elements that the steps run here read: none (what
// laisser reads of them, for steps that read none).
const Traces aucunes[etapesmax] = {};
// The pass as the moves of such a loop run it.
struct PasseLarge {
    NombreLarge nombres[largesmax];
    AffectationLarge suite[largesmax];
    int nnombres = 0, nsuite = 0;
    Mouvement si = Mouvement::si;
    uint8_t etapesi = 0, etapebranche = 0, etapefin = 0;
    int32_t retest = 0;
    bool tous = true;
};

// The pass of the marked loop from its moves (false: of a shape not held
// here, the general passes then).
[[gnu::noinline, gnu::section(VEXO_PASSES_LARGES)]] bool passelarge(const MouvementCorps* debut,
                                                                    PasseLarge& p)
{
    const MouvementCorps* g = debut;
    if (g->sorte == Mouvement::mode) {
        p.tous = g->valeur != 0;
        ++g;
    }
    const auto operande = [](Mouvement s) {
        return s == Mouvement::nombre || s == Mouvement::variable || s == Mouvement::locale;
    };
    const auto compare = [](Mouvement s) { return s >= Mouvement::egal && s <= Mouvement::supegal; };
    while (!silarge(g->sorte)) {
        if (p.nnombres == largesmax || !operande(g->sorte))
            return false;
        NombreLarge& n = p.nombres[p.nnombres++];
        n = NombreLarge{};
        n.source = g->sorte;
        n.a = g->adresse;
        n.litteral = g->valeur;
        n.depot = n.depot2 = -1;
        n.comparaison = n.test = Mouvement::nombre;
        ++g;
        if (g->sorte == Mouvement::deposer) {
            n.depot = static_cast<int8_t>(g->index);
            ++g;
        }
        if (g->sorte == Mouvement::elementvaleur) {
            n.element = 1;
            n.tableau = g->adresse;
            ++g;
        } else if (g->sorte == Mouvement::element2valeurnombre ||
                   g->sorte == Mouvement::element2valeurvariable ||
                   g->sorte == Mouvement::element2valeurlocale) {
            n.element = 2;
            n.tableau = g->adresse;
            n.source2 = g->sorte == Mouvement::element2valeurnombre     ? Mouvement::nombre
                        : g->sorte == Mouvement::element2valeurvariable ? Mouvement::variable
                                                                        : Mouvement::locale;
            n.b = g->index;
            n.litteral2 = g->valeur;
            ++g;
        }
        if (compare(g->sorte)) {
            n.comparaison = g->sorte;
            n.borne = g->valeur;
            ++g;
        }
        if (g->sorte == Mouvement::deposer) {
            n.depot2 = static_cast<int8_t>(g->index);
            ++g;
        }
        if (g->sorte == Mouvement::premiertest || g->sorte == Mouvement::cumul) {
            n.test = g->sorte;
            ++g;
        } else if (!silarge(g->sorte)) {
            return false;
        }
    }
    p.si = g->sorte;
    p.etapesi = g->etape;
    p.retest = g->adresse;
    p.etapebranche = g[1].etape;
    for (g = debut + g->saut; g->sorte != Mouvement::finA; ++g) {
        if (p.nsuite == largesmax)
            return false;
        AffectationLarge& a = p.suite[p.nsuite++];
        a = AffectationLarge{};
        a.etape = g->etape;
        if (g->sorte == Mouvement::compte) {
            a.vers = Mouvement::compte;
            continue;
        }
        if (!operande(g->sorte))
            return false;
        a.source = g->sorte;
        a.a = g->adresse;
        a.litteral = g->valeur;
        a.op = Mouvement::nombre;
        ++g;
        if (g->sorte >= Mouvement::plusnombre && g->sorte <= Mouvement::diviselocale) {
            a.op = g->sorte;
            a.b = g->index;
            a.litteral2 = g->valeur;
            ++g;
        }
        if ((g->sorte != Mouvement::versvariable && g->sorte != Mouvement::verslocale) || g->etape != a.etape)
            return false;
        a.vers = g->sorte;
        a.dest = g->adresse;
    }
    p.etapefin = g->etape;
    return true;
}

// An element of two indices as placeelement2tete finds it, the array's
// head read once: nothing run here makes, frees or moves an array.
struct Tableau2 {
    int32_t nom = 0; // 0: none read yet
    bool tete = false;
    int16_t b0 = 0, b1 = 0, b2 = 0;
    uint32_t debut = 0;
};
[[gnu::always_inline]] inline int32_t place2(const uint8_t* m, int32_t nom, double x, double y, Tableau2& t)
{
    if (nom != t.nom) [[unlikely]] {
        t.nom = nom;
        t.tete = false;
        if (m[nom - 2] == genretableaunombres && m[nom] == 2) {
            int32_t donnees;
            std::memcpy(&donnees, m + nom + 8, 4);
            t.debut = static_cast<uint32_t>(donnees) - static_cast<uint32_t>(zonetableaux);
            if (t.debut <= tailletableaux - 6) {
                const uint8_t* const tete = m + donnees;
                std::memcpy(&t.b0, tete, 2);
                std::memcpy(&t.b1, tete + 2, 2);
                std::memcpy(&t.b2, tete + 4, 2);
                t.tete = (t.b0 | t.b1) >= 0;
            }
        }
    }
    if (!t.tete) [[unlikely]]
        return placeelement2tete(m, nom, x, y);
    const uint64_t i = static_cast<uint64_t>(_mm_cvttsd_si64(_mm_set_sd(x)));
    const uint64_t j = static_cast<uint64_t>(_mm_cvttsd_si64(_mm_set_sd(y)));
    if (i > static_cast<uint64_t>(t.b0) || j > static_cast<uint64_t>(t.b1))
        return 0;
    const int64_t element =
        (static_cast<int64_t>(i) * (t.b1 + 1) + static_cast<int64_t>(j)) * (static_cast<int32_t>(t.b2) + 1);
    const int64_t place = static_cast<int64_t>(t.debut) + 6 + 8 * element;
    if (place < 0 || place + 8 > tailletableaux)
        return 0;
    return zonetableaux + static_cast<int32_t>(place);
}

// The loop whose passes ran here last, with the passes run here and the
// stops before its branch since it came: a loop whose IF holds on many
// passes costs the run loop's road at each stop more than the passes here
// save (its passes then the other loops'; the run the same either way).
struct Recent {
    const Enonce* fin = nullptr;
    uint32_t passes = 0, arrets = 0;
};
Recent recent;

[[gnu::noinline, gnu::section(VEXO_PASSES_LARGES), gnu::optimize("no-tree-slp-vectorize")]] Tour
passeslarges(const Forme& f, const Enonce& fin, uint32_t& compte, const Enonce*& ou, const Enonce*& commande,
             uint32_t depuis)
{
    if (recent.fin != &fin) [[unlikely]]
        recent = Recent{&fin, 0, 0};
    if (depuis != 0 || (modefiltre | troncature) != 0 || recent.arrets * 4 > recent.passes + 64) [[unlikely]]
        return passesgenerales(f, fin, compte, ou, commande, depuis);
    const Corps& corps = f.corps[static_cast<std::size_t>(fin.aux)];
    const EtapeCorps* const etapes = f.etapes.data() + corps.premiere;
    const int nombre = corps.nombre;
    PasseLarge p;
    if (!passelarge(f.mouvements.data() + corps.mouvements, p)) [[unlikely]]
        return passesgenerales(f, fin, compte, ou, commande, depuis);
    uint8_t* const m = mem();
    const int32_t base = baselocales;
    // The statements after the branch write into named variables of
    // numbers and read numbers (no other statement changes them while the
    // passes run here): else the passes of the other loops.
    for (int k = 0; k < p.nsuite; ++k) {
        const AffectationLarge& a = p.suite[k];
        if (a.vers == Mouvement::compte)
            continue;
        if ((a.source == Mouvement::variable && !genrenumerique(m[a.a - 2])) ||
            (jointvariable(a.op) && !genrenumerique(m[a.b - 2])) ||
            (a.vers == Mouvement::versvariable && m[a.dest - 2] != genrenombre)) [[unlikely]]
            return passesgenerales(f, fin, compte, ou, commande, depuis);
    }
    commande = nullptr;
    Boucle& b = pileboucles[static_cast<std::size_t>(profboucle)];
    int32_t poubelle;
    int32_t* const cibleretest = positionretest() ? positionretest() : &poubelle;
    const uint32_t n0 = compte;
    uint32_t n = n0;
    uint32_t vu[etapesmax];
    double r[etapesmax];
    bool tenus[etapesmax];
    // The numbers of an IF whose last number reads elements, kept for
    // what it leaves (laisserappel).
    double jointes[etapesmax][4];
    std::fill_n(vu, nombre, n0);
    const uint32_t veille = dernieravantveille(n);
    const bool retest =
        p.si == Mouvement::siretest || p.si == Mouvement::siunretest || p.si == Mouvement::sitenuretest;
    const bool un = p.si == Mouvement::si || p.si == Mouvement::siretest || p.si == Mouvement::siun ||
                    p.si == Mouvement::siunretest;
    Tour tour;
    int etape = 0;
    Tableau1 connu;
    Tableau2 connu2;
    const auto lire = [&](Mouvement s, int32_t a, double litteral, double& v) {
        if (s == Mouvement::nombre) {
            v = litteral;
        } else if (s == Mouvement::variable) {
            if (!genrenumerique(m[a - 2]))
                return false;
            v = valeurvariable(m, a);
        } else {
            v = lire8(m, base + a);
        }
        return true;
    };
#define VEXO_LARGE_COMPTE(e)                                                                                 \
    vu[e] = ++n;                                                                                             \
    if (n == veille) [[unlikely]]                                                                            \
        goto veiller;
    if (n == veille)
        goto veiller;
    for (;;) {
        // The IF's numbers.
        double h = 0;
        bool tenu = false;
        for (int k = 0; k < p.nnombres; ++k) {
            const NombreLarge& c = p.nombres[k];
            if (!lire(c.source, c.a, c.litteral, h))
                goto echec;
            if (c.depot >= 0)
                jointes[p.etapesi][c.depot] = h;
            if (c.element != 0) {
                int32_t x;
                if (c.element == 1) {
                    if (c.tableau == connu.nom) [[likely]]
                        x = h > -1.0 && h < connu.fin ? connu.premier + connu.pas * static_cast<int32_t>(h)
                                                      : 0;
                    else
                        x = placeretenue(m, c.tableau, h, connu);
                } else {
                    double y;
                    if (!lire(c.source2, c.b, c.litteral2, y))
                        goto echec;
                    x = place2(m, c.tableau, h, y, connu2);
                }
                if (x == 0)
                    goto echec;
                h = lire8(m, x);
            }
            switch (c.comparaison) {
#define VEXO_LARGE_COMPARE(nom, test)                                                                        \
    case Mouvement::nom:                                                                                     \
        h = h test c.borne ? 1 : 0;                                                                          \
        break;
                VEXO_COMPARAISONS(VEXO_LARGE_COMPARE)
#undef VEXO_LARGE_COMPARE
            default:
                break;
            }
            if (c.depot2 >= 0)
                jointes[p.etapesi][c.depot2] = h;
            if (c.test == Mouvement::premiertest)
                tenu = nonnul(h);
            else if (c.test == Mouvement::cumul)
                tenu = p.tous ? tenu && nonnul(h) : tenu || nonnul(h);
        }
        if (retest)
            *cibleretest = p.retest;
        if (un)
            tenu = nonnul(h);
        r[p.etapesi] = h;
        tenus[p.etapesi] = tenu;
        VEXO_LARGE_COMPTE(p.etapesi)
        if (tenu) {
            // The IF held: the passes stop before its branch's first
            // statement.
            ++recent.arrets;
            etape = p.etapebranche;
            goto arret;
        }
        // The statements after the branch.
        for (int k = 0; k < p.nsuite; ++k) {
            const AffectationLarge& a = p.suite[k];
            if (a.vers != Mouvement::compte) {
                double v = 0;
                lire(a.source, a.a, a.litteral, v);
                switch (a.op) {
#define VEXO_LARGE_JOINT(nom, calcul)                                                                        \
    case Mouvement::nom##nombre:                                                                             \
        v calcul a.litteral2;                                                                                \
        break;                                                                                               \
    case Mouvement::nom##variable:                                                                           \
        v calcul valeurvariable(m, a.b);                                                                     \
        break;                                                                                               \
    case Mouvement::nom##locale:                                                                             \
        v calcul lire8(m, base + a.b);                                                                       \
        break;
                    VEXO_OPERATEURS(VEXO_LARGE_JOINT)
#undef VEXO_LARGE_JOINT
                default:
                    break;
                }
                if (a.vers == Mouvement::versvariable) {
                    m[a.dest - 1] = tagnombre;
                    ecrire8(m, a.dest, v);
                } else {
                    ecrire8(m, base + a.dest, v);
                }
                r[a.etape] = v;
            }
            VEXO_LARGE_COMPTE(a.etape)
        }
        // The ENDLOOP A.
        ++recent.passes;
        vu[p.etapefin] = ++n;
        if (b.compte == 0) {
            depilerboucle();
            tour = Tour::fin;
            goto fini;
        }
        b.compte -= 1;
        if (n == veille) {
            b.retour = b.reprise;
            goto veiller;
        }
    }
#undef VEXO_LARGE_COMPTE
echec:
    etape = p.etapesi;
arret:
    lettrerefusee = false;
    ++n;
    tour = Tour::enonce;
    goto fini;
veiller:
    tour = Tour::veille;
fini:
    int dernier;
    const int si =
        tour == Tour::enonce && etape > 0 && etapes[etape - 1].geste == Geste::si && vu[etape - 1] == n - 1
            ? etape - 1
            : -1;
    commande = laisserlarge(f, fin, etapes, nombre, vu, n0, r, aucunes, tenus, tour == Tour::fin, b.reprise,
                            si, dernier, jointes);
    compte = n;
    switch (tour) {
    case Tour::veille:
        ou = dernier >= 0 ? &f.enonces[etapes[dernier].enonce] : &fin;
        break;
    case Tour::enonce:
        ou = &f.enonces[etapes[etape].enonce];
        break;
    default:
        ou = &fin;
        break;
    }
    return tour;
}

} // namespace

[[gnu::noinline, gnu::cold, gnu::section(VEXO_PASSES_LARGES)]] void marquerlarges(Forme& f)
{
    for (std::size_t c = 0; c < f.corps.size(); ++c) {
        const Corps& corps = f.corps[c];
        const EtapeCorps* const etapes = f.etapes.data() + corps.premiere;
        Enonce& fin = f.enonces[etapes[corps.nombre - 1u].enonce];
        const std::size_t apres = c + 1 < f.corps.size() ? f.corps[c + 1].mouvements : f.mouvements.size();
        const MouvementCorps* const v = f.mouvements.data() + corps.mouvements;
        const std::size_t nombre = apres - corps.mouvements;
        if (fin.sorte == Sorte::refaitcorps || fin.court != 0 || corps.fin + 1u != nombre ||
            v[corps.fin].sorte != Mouvement::finA)
            continue;
        // The IF's moves from the pass's first one, all of its statement,
        // then those after its branch (which holds a statement).
        std::size_t k = 0;
        while (k < corps.fin && !silarge(v[k].sorte))
            ++k;
        bool ok = k < corps.fin;
        for (std::size_t j = 0; j < k && ok; ++j)
            ok = v[j].etape == v[k].etape;
        const std::size_t suite = v[k].saut;
        PasseLarge p;
        if (!ok || suite <= k + 1 || suite > corps.fin || v[k + 1].etape == v[k].etape || !passelarge(v, p))
            continue;
        // (an IF of one expression, of numbers, or of numbers whose last
        // one reads elements, which the passes run as a statement they
        // stop before; no ELSEIF tested on its walk)
        const EtapeCorps& si = etapes[v[k].etape];
        const Enonce& s = f.enonces[si.enonce];
        if ((si.geste != Geste::si && si.geste != Geste::sinombres && si.geste != Geste::arret) ||
            (si.geste == Geste::si && si.elements) || (si.geste == Geste::arret && s.sorte != Sorte::si) ||
            (si.geste != Geste::si && f.sauts[static_cast<std::size_t>(s.aux)].nombre != 0))
            continue;
        for (std::size_t j = suite; j < corps.fin && ok; ++j) {
            const EtapeCorps& q = etapes[v[j].etape];
            ok = v[j].etape > v[k].etape &&
                 (q.geste == Geste::affecte || (q.geste == Geste::calcule && !q.elements) ||
                  q.geste == Geste::passe || q.geste == Geste::commande);
        }
        if (ok)
            fin.court = passeslargesmarque;
    }
}

// The loops marked here by their passes, those of pairs by theirs.
[[gnu::noinline, gnu::section(VEXO_PASSES_LARGES)]] Tour passesmarquees(const Forme& f, const Enonce& fin,
                                                                        uint32_t& compte, const Enonce*& ou,
                                                                        const Enonce*& commande,
                                                                        uint32_t depuis)
{
    if ((fin.court & pairespixels) != 0)
        return passesdeboucle<true>(f, fin, compte, ou, commande, depuis);
    return passeslarges(f, fin, compte, ou, commande, depuis);
}

} // namespace Vexo::rapide
