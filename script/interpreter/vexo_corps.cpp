// The loops run pass after pass from their steps: which loops, their steps
// worked out when decoding, and the passes.
#include "script/interpreter/vexo_lecture.h"

#include "script/interpreter/vexo_corps.h"

namespace Vexo
{

namespace
{

using namespace rapide;

// The kinds a loop run pass after pass may hold.
bool sortecorps(Sorte s)
{
    switch (s) {
    case Sorte::indentation:
    case Sorte::commentaire:
    case Sorte::endif:
    case Sorte::data:
    case Sorte::saut:
    case Sorte::siunique:
    case Sorte::affectation:
    case Sorte::affectationcalculee:
    case Sorte::affectationelement:
        return true;
    default:
        return false;
    }
}

// The step of statement k in the loop of statements debut .. fin (its
// ENDLOOP), or false when k is not of a shape the passes run or jumps out
// of the loop.
bool etapede(const Forme& f, std::size_t k, std::size_t debut, std::size_t fin, EtapeCorps& p)
{
    const Enonce& e = f.enonces[k];
    p = EtapeCorps{};
    p.enonce = static_cast<uint16_t>(k);
    auto vers = [&](uint16_t cible) {
        p.saut = static_cast<uint16_t>(cible - debut);
        return cible != aucunenonce && cible > k && cible <= fin;
    };
    switch (e.sorte) {
    case Sorte::indentation:
    case Sorte::commentaire:
        p.geste = Geste::passe;
        return true;
    case Sorte::endif:
    case Sorte::data:
        p.geste = Geste::commande;
        return true;
    case Sorte::saut:
        p.geste = Geste::saut;
        return vers(e.cible);
    case Sorte::siunique: {
        const Operande& o = f.operandes[e.premier];
        if (o.tag != tagexpression)
            return false;
        const Expression& x = f.expressions[static_cast<std::size_t>(o.adresse)];
        if (x.effets || x.elements || !formejointe(f, x))
            return false;
        p.geste = Geste::si;
        p.retest = e.lettre <= 'F';
        p.cible = e.pos + 4;
        p.calcul = x.rapide;
        p.nombre = x.nombrerapide;
        return vers(e.cible);
    }
    case Sorte::affectation: {
        const Operande* o = f.operandes.data() + e.premier;
        if (e.nops < 2 || (o[0].tag != tagvariable && o[0].tag != taglocale))
            return false;
        for (int j = 1; j < e.nops; ++j) {
            if (o[j].op >= 15)
                return false;
        }
        p.destlocale = o[0].tag == taglocale;
        p.cible = o[0].adresse;
        p.geste = Geste::affecte;
        p.calcul = e.premier + 1;
        p.nombre = static_cast<uint16_t>(e.nops - 1);
        return true;
    }
    case Sorte::affectationcalculee:
    case Sorte::affectationelement: {
        if (!boucleseule(f, e))
            return false;
        const Expression& x = f.expressions[static_cast<std::size_t>(e.aux)];
        const Operande& d = f.operandes[e.premier];
        p.calcul = x.rapide;
        p.nombre = x.nombrerapide;
        if (e.sorte == Sorte::affectationcalculee) {
            p.geste = Geste::calcule;
            p.destlocale = d.tag == taglocale;
            p.cible = d.adresse;
            p.elements = x.elements;
        } else {
            p.geste = Geste::element;
            p.place = f.expressions[static_cast<std::size_t>(d.adresse)].rapide;
        }
        return true;
    }
    default:
        return false;
    }
}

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
    adrtableau = 0;
    adrdest = derniere;
    adrlocale = locale;
    indtexte = 0;
    numnom = 0;
    if (destlocale) {
        adrvariable = 0;
        nomtableau = false;
        typeoperande = typelocale;
    }
    valnum = filtrer(v);
    drapaffectation = 0;
}

} // namespace

void construirecorps(Forme& f)
{
    for (std::size_t i = 1; i < f.enonces.size(); ++i) {
        Enonce& fin = f.enonces[i];
        if ((fin.sorte != Sorte::endloopFconstant && fin.sorte != Sorte::endloopFseule) ||
            f.operandes[fin.premier + 1].valeur == 0)
            continue;
        // The statements back to the LOOP that opens the loop; a loop of one
        // assignment that boucleseule takes keeps its own passes.
        std::size_t debut = i;
        while (debut > 0 && i - debut < etapesmax - 1 && sortecorps(f.enonces[debut - 1].sorte))
            --debut;
        if (debut == 0 || static_cast<Instr>(f.enonces[debut - 1].code) != Instr::LOOP ||
            f.enonces[debut - 1].sorte < Sorte::commande ||
            (fin.sorte == Sorte::endloopFseule && i - debut == 1))
            continue;
        const auto premiere = static_cast<uint32_t>(f.etapes.size());
        bool ok = true;
        for (std::size_t k = debut; k < i && ok; ++k) {
            EtapeCorps p;
            ok = etapede(f, k, debut, i, p);
            f.etapes.push_back(p);
        }
        if (!ok) {
            f.etapes.resize(premiere);
            continue;
        }
        EtapeCorps p{};
        p.geste = Geste::fin;
        p.enonce = static_cast<uint16_t>(i);
        f.etapes.push_back(p);
        fin.aux = static_cast<int32_t>(f.corps.size());
        f.corps.push_back(
            Corps{premiere, static_cast<uint16_t>(i - debut + 1), static_cast<uint16_t>(debut)});
        fin.sorte = Sorte::endloopFcorps;
    }
    f.etapes.shrink_to_fit();
    f.corps.shrink_to_fit();
}

namespace rapide
{

namespace
{

// How a pass stopped: back at the loop's first statement, the loop ended,
// before a statement whose check failed, or before the watch.
enum class Issue : uint8_t { encore, fin, enonce, veille };

// destination = plain operands, N of them (0: p.nombre) after it: its
// value in acc.
template <int N>
[[gnu::always_inline]] inline bool affecterplain(const EtapeCorps& p, uint8_t* m, int32_t base,
                                                 const Operande* operandes, double& acc)
{
    const int32_t c = p.destlocale ? base + p.cible : p.cible;
    if (!p.destlocale && m[c - 2] != genrenombre)
        return false;
    const Operande* q = operandes + p.calcul;
    const int nb = N > 0 ? N : p.nombre;
    acc = 0;
#pragma GCC unroll 3
    for (int j = 0; j < nb; ++j) {
        double v;
        switch (q[j].op) {
#define VEXO_TERME(k, calcul)                                                                                \
    case 3 * k:                                                                                              \
        v = q[j].valeur;                                                                                     \
        calcul;                                                                                              \
        break;                                                                                               \
    case 3 * k + 1:                                                                                          \
        if (!genrenumerique(m[q[j].adresse - 2]))                                                            \
            return false;                                                                                    \
        v = valeurvariable(m, q[j].adresse);                                                                 \
        calcul;                                                                                              \
        break;                                                                                               \
    case 3 * k + 2:                                                                                          \
        v = lire8(m, base + q[j].adresse);                                                                   \
        calcul;                                                                                              \
        break;
            VEXO_TERME(0, acc = v)
            VEXO_TERME(1, acc += v)
            VEXO_TERME(2, acc -= v)
            VEXO_TERME(3, acc *= v)
            VEXO_TERME(4, acc /= v)
#undef VEXO_TERME
        default:
            return false;
        }
    }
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
    std::sort(ordre, ordre + nb, [&](int x, int y) { return vu[x] - n0 < vu[y] - n0; });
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
    const Operande* const o = operandes + fin.premier;
    const int32_t a = o[2].adresse;
    const double limite = o[0].valeur, pas = o[1].valeur;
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
            default:
                __builtin_unreachable();
            }
        }
    };
    Issue issue;
    do {
        // A pass runs each step once at most: the watch is looked for only
        // in a pass that may reach it.
        while ((n & 0xFFFF) + static_cast<uint32_t>(nombre) < 0xFFFF) {
            issue = passe.template operator()<false>();
            if (issue != Issue::encore)
                goto fini;
        }
        issue = passe.template operator()<true>();
    } while (issue == Issue::encore);
fini:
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
