// The run loop over decoded forms: each statement does what the byte path
// does with its bytes (same reads in the same order, same writes, the same
// decoder variables left behind), without decoding the bytes again.
//
// Before a statement changes anything it checks what may have changed since
// the decoding: a named variable's kind, a text's element binding, a text
// that is also the destination. When a check fails the statement goes to the
// byte path, which runs it from its first byte; nothing has changed then but
// decoder variables that the byte path sets again.
//
// The most frequent statements are run here; the others in vexo_enonces.cpp.
#include "script/interpreter/vexo_lecture.h"

#include "script/interpreter/vexo_appeles.h"
#include "script/interpreter/vexo_appelsrapides.h"
#include "script/interpreter/vexo_appelssi.h"
#include "script/interpreter/vexo_blocappel.h"
#include "script/interpreter/vexo_bouclecourtef.h"
#include "script/interpreter/vexo_boucleseule.h"
#include "script/interpreter/vexo_choixcalcules.h"
#include "script/interpreter/vexo_choixtextes.h"
#include "script/interpreter/vexo_corps.h"
#include "script/interpreter/vexo_courts.h"
#include "script/interpreter/vexo_relais.h"
#include "script/interpreter/vexo_sautsboucles.h"
#include "script/interpreter/vexo_sisimples.h"
#include "script/interpreter/vexo_tenus.h"

#include <cmath>
#include <cstring>

namespace Vexo
{

bool lettrerefusee = false;

namespace
{

using namespace rapide;

// destination = operand (op operand)...: the evaluator's direct path. N,
// when not 0, is the count of operands after the destination, known
// beforehand (the loop over them unrolled).
template <int N> [[gnu::always_inline]] inline bool affectationde(const Forme& f, const Enonce& e)
{
    const Operande* o = f.operandes.data() + e.premier;
    uint8_t* m = mem();
    const int32_t base = baselocales;
    const bool destlocale = o[0].tag == taglocale;
    const int32_t cible = destlocale ? base + o[0].adresse : o[0].adresse;
    if (!destlocale && m[cible - 2] != genrenombre)
        return false;
    // A local destination is read as a number first: its address stays in
    // adrdest unless an operand of the expression replaces it.
    int32_t derniere = destlocale ? cible : adrdest;
    int32_t locale = 0;
    double acc = 0;
    const Operande* const fin = o + (N > 0 ? N + 1 : e.nops);
#pragma GCC unroll 4
    for (const Operande* t = o + 1; t < fin; ++t) {
        double v;
        switch (t->op) {
#define VEXO_TERME(n, calcul)                                                                                \
    case 3 * n:                                                                                              \
        v = t->valeur;                                                                                       \
        locale = 0;                                                                                          \
        calcul;                                                                                              \
        break;                                                                                               \
    case 3 * n + 1:                                                                                          \
        if (!genrenumerique(m[t->adresse - 2]))                                                              \
            return false;                                                                                    \
        v = valeurvariable(m, t->adresse);                                                                   \
        derniere = t->adresse;                                                                               \
        locale = 0;                                                                                          \
        calcul;                                                                                              \
        break;                                                                                               \
    case 3 * n + 2:                                                                                          \
        derniere = locale = base + t->adresse;                                                               \
        v = lire8(m, locale);                                                                                \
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
    aprestermes(destlocale, derniere, locale);
    affecter(m, destlocale, cible, acc);
    ptrinstr = e.suivant;
    return true;
}

// The common counts, one to three operands (`x = y`, `x = x + 1`,
// `c = a * b + c`), each with its own copy of the loop.
[[gnu::always_inline]] inline bool affectation(const Forme& f, const Enonce& e)
{
    if (e.nops == 3)
        return affectationde<2>(f, e);
    if (e.nops == 4)
        return affectationde<3>(f, e);
    if (e.nops == 2)
        return affectationde<1>(f, e);
    return affectationde<0>(f, e);
}

// ENDLOOP A and C: the next pass (A counts it) or the loop's end.
[[gnu::always_inline]] inline void finboucle(const Enonce& e)
{
    ptrinstr = e.suivant;
    Boucle* b = interieuredici();
    if (!b)
        return;
    if (b->compte == 0) {
        depilerboucle();
        return;
    }
    if (e.sorte != Sorte::endloopC && e.sorte != Sorte::endloopCcorps)
        b->compte -= 1;
    sauterdebut(*b);
}

// CALL A of numbers: the script and the numbers for its locals.
// The head of script `cible` (0 .. 640) that a CALL A of a literal script
// calls, from its directory entry read directly (entetescript); 0, with
// the status and the operand decoder's variables of the byte path, when it
// cannot be called (and when cible is 0, no status: nothing is called).
inline int32_t teteappelee(const Enonce& e, const Operande* o)
{
    const int32_t cible = e.aux;
    if (cible == 0) {
        apreslitteral(o[0].valeur);
        ptrinstr = e.suivant;
        return 0;
    }
    const uint8_t* m = mem();
    const int entree = cible / 10 - 1;
    int32_t tete = 0;
    if (cible >= 10 && entree < nbscripts) {
        int16_t numero;
        std::memcpy(&numero, m + repscripts + EntreeScript::taille * entree + EntreeScript::numero, 2);
        if (numero != 0)
            std::memcpy(&tete, m + repscripts + EntreeScript::taille * entree + EntreeScript::position, 4);
    }
    if (tete == 0 || profappel >= profondeurmax) {
        etatexec = tete == 0 ? etatfin : etattype;
        apreslitteral(o[0].valeur);
        ptrinstr = e.nops > 1 ? o[1].pos : e.suivant;
        return 0;
    }
    return tete;
}

// CALL A of numbers only: the script and the numbers for its locals.
// `connue`, when not 0, is the head that teteappelee answered for this
// statement while nothing in the directory changed, with the call stack
// below its depth limit.
int32_t appelconstant(const Enonce& e, const Operande* o, int32_t connue = 0)
{
    const int32_t tete = connue != 0 ? connue : teteappelee(e, o);
    if (tete == 0)
        return 0;
    uint8_t* m = mem();
    const int n = std::min<int>(e.nops, 11);
    for (int k = 1; k < n; ++k)
        ecrire8(m, tete + EnteteScript::locales + 8 * (k - 1), o[k].valeur);
    apreslitteral(o[e.nops - 1].valeur);
    empiler(tete, e.suivant);
    return tete;
}

// CALL A of a literal script and numbers of any kind, checked first, each
// written into the called script's locals as it is read; -1 when the
// statement goes to the byte path (connue: as for appelconstant). N, when
// not 0, is the count of operands, known beforehand (the loops unrolled).
template <int N>
[[gnu::always_inline]] inline int32_t appelciblede(const Forme& f, const Enonce& e, const Operande* o,
                                                   int32_t connue)
{
    const int nops = N > 0 ? N : e.nops;
    for (int k = 1; k < nops; ++k) {
        if (!nombrevalide(f, o[k]))
            return -1;
    }
    const int32_t tete = connue != 0 ? connue : teteappelee(e, o);
    if (tete == 0)
        return 0;
    const int32_t base = baselocales;
    const int dernier = nops - 1;
    if (dernier == 0) {
        apreslitteral(o[0].valeur);
    } else {
        int32_t adr = adrdest;
        for (int k = 1; k < dernier; ++k) {
            const double v = valeurnombre(f, o[k], base);
            if (k <= 10)
                ecrire8(mem(), tete + EnteteScript::locales + 8 * (k - 1), v);
            adr = adressesuivie(f, o[k], base, adr);
        }
        adrdest = adr;
        lirenombre(f, o[dernier]);
        if (dernier <= 10)
            ecrire8(mem(), tete + EnteteScript::locales + 8 * (dernier - 1), valnum);
    }
    empiler(tete, e.suivant);
    return tete;
}

// The common counts, one to four numbers for the locals, each with its own
// copy of the loops (out of the run loop, whose registers they would take).
[[gnu::noinline]] int32_t appelcible(const Forme& f, const Enonce& e, const Operande* o, int32_t connue = 0)
{
    if (e.nops == 5)
        return appelciblede<5>(f, e, o, connue);
    if (e.nops == 4)
        return appelciblede<4>(f, e, o, connue);
    if (e.nops == 3)
        return appelciblede<3>(f, e, o, connue);
    if (e.nops == 2)
        return appelciblede<2>(f, e, o, connue);
    return appelciblede<0>(f, e, o, connue);
}

// appelcible, or appelcourts when the statement's numbers have their steps
// and the call its head (defined after the run loop, whose place in the
// code its size would move).
[[gnu::noinline]] int32_t appelciblecourt(const Forme& f, const Enonce& e, const Operande* o, int32_t connue);

// ENDLOOP F of two numbers into a named variable.
[[gnu::always_inline]] inline bool finboucleFconstante(const Enonce& e, const Operande* o)
{
    uint8_t* m = mem();
    const int32_t a = o[2].adresse;
    if (!genrenumerique(m[a - 2]))
        return false;
    const double limite = o[0].valeur, pas = o[1].valeur;
    tabargs[0] = limite;
    tabargs[1] = pas;
    ptrinstr = e.suivant;
    const double v = comptefinboucleF(interieure(), limite, pas);
    // The variable read as a number, then the count written into it.
    apresfinboucleF(a, valeurvariable(m, a));
    m[a - 1] = tagnombre;
    ecrire8(m, a, v);
    return true;
}

// The passes of a loop of one assignment, from the one that the ENDLOOP
// F of numbers `fin` (the run's innermost loop) has just sent the run back
// to, the statement before it; kept out of the inner loop, whose registers
// it would take.
[[gnu::noinline]] Tour passesseules(const Forme& f, const Enonce& fin, uint32_t& n, const Enonce*& ou)
{
    if ((modefiltre | troncature) != 0)
        return Tour::non;
    const Enonce& s = (&fin)[-1];
    const Operande* o = f.operandes.data() + fin.premier;
    Boucle& b = pileboucles[static_cast<std::size_t>(profboucle)];
    if (s.sorte == Sorte::affectationelement)
        return tourner(PasElement(f, s, baselocales), fin, o, b, n, ou);
    return tourner(PasCalcule(f, s, baselocales), fin, o, b, n, ou);
}

// True when the operands o[k .. n-1] can all be read here: done before the
// first expression is worked out, since its functions may act and the
// statement could then no longer go to the byte path.
bool restelisible(const Forme& f, const Operande* o, int k, int n)
{
    for (; k < n; ++k) {
        if (!nombrevalide(f, o[k]))
            return false;
    }
    return true;
}

// How a letter's numbers are truncated, chosen once per statement.
enum class Coupe { non, materiel, logiciel };
template <Coupe C> inline double couper(double v)
{
    if constexpr (C == Coupe::materiel)
        return tronquermateriel(v);
    else if constexpr (C == Coupe::logiciel)
        return tronquerlogiciel(v);
    else
        return v;
}

void laisserrefus(const Forme& f, const Operande& o, double v);

// A handler's letter of numbers: its operands read as lirenombres and
// rendrenombre read them, its work done by the letter's own routine. Each
// read overwrites what the one before left of the decoder's variables but
// the place it names (adrdest): the reads before the last one give their
// value and that place only. Until an expression comes, reads do nothing
// but fill tabargs, so each variable is checked as it is read. N, when not
// 0, is the count of values known beforehand (the loop over them unrolled).
// `Refus`: the letter's routine may refuse the statement (laisserrefus).
template <int N, Coupe C, bool Refus = false>
bool lettreselon(const Forme& f, const Enonce& e, const Operande* o, const LettreNombres& l, int valeurs)
{
    const int n = N > 0 ? N : valeurs;
    const uint8_t* m = mem();
    const int32_t base = baselocales;
    int32_t adr = adrdest;
    double* args = tabargs.data();
    bool verifie = false; // every operand from the first expression on checked
#pragma GCC unroll 4
    for (int k = 0; k < n; ++k) {
        // The kinds tested from the commonest in loops, a variable.
        const Operande& p = o[k];
        double v;
        if (p.tag == tagvariable) {
            if (!verifie && !genrenumerique(m[p.adresse - 2]))
                return false;
            adr = p.adresse;
            v = valeurvariable(m, adr);
            v = p.moins ? -v : v;
        } else if (p.tag == tagnombre) {
            v = p.valeur;
        } else if (p.tag == taglocale) {
            adr = base + p.adresse;
            v = lire8(m, adr);
            v = p.moins ? -v : v;
        } else if (p.tag == tagexpression) {
            if (!verifie && !restelisible(f, o, k, e.nops))
                return false;
            verifie = true;
            v = valeurnombre(f, p, base);
            adr = adressesuivie(f, p, base, adr);
            m = mem();
        } else {
            v = 0;
        }
        args[k] = couper<C>(v);
    }
    const Operande& d = o[n];
    if (!l.resultat) {
        // The last number: a short expression checked and worked out at once.
        int court = 0;
        if (!verifie && d.tag == tagexpression) {
            const Expression& x = f.expressions[static_cast<std::size_t>(d.adresse)];
            double v;
            court = calculcourt<true>(f, x, base, v);
            if (court < 0)
                return false;
            if (court > 0) {
                adrdest = adr;
                apresexpressionlue(f, x, v);
            }
        }
        if (court == 0) {
            if (!verifie && !nombrevalide(f, d))
                return false;
            adrdest = adr;
            lirenombre(f, d);
        }
        valnum = couper<C>(valnum);
        args[n] = valnum;
        ptrinstr = e.suivant;
        l.calcul();
        return true;
    }
    if (!verifie && !nombrevalide(f, d))
        return false;
    adrdest = adr;
    ptrinstr = d.pos;
    const double r = l.calcul();
    if constexpr (Refus) {
        if (lettrerefusee) {
            laisserrefus(f, o[n - 1], args[n - 1]);
            ptrinstr = e.suivant;
            return true;
        }
    }
    rendre(f, d, r);
    ptrinstr = e.suivant;
    return true;
}

bool lettrerefusable(const Forme& f, const Enonce& e, const Operande* o, const LettreNombres& l, int valeurs);

// The letter of e, while its handler is the one that declared it. Three
// values (a pixel's buffer and place) are the common count.
bool lettre(const Forme& f, const Enonce& e, const Operande* o)
{
    const LettreNombres& l = lettresnombres[static_cast<std::size_t>(e.aux)].l;
    if (tabhandlers[e.code] != l.handler)
        return false;
    ++evenementsexternes;
    const int valeurs = l.resultat ? l.entrees : l.entrees - 1;
    if (l.refuse) [[unlikely]]
        return lettrerefusable(f, e, o, l, valeurs);
    if (!l.tronquer)
        return lettreselon<0, Coupe::non>(f, e, o, l, valeurs);
    if (!troncaturemateriel)
        return lettreselon<0, Coupe::logiciel>(f, e, o, l, valeurs);
    if (valeurs == 3)
        return lettreselon<3, Coupe::materiel>(f, e, o, l, valeurs);
    return lettreselon<0, Coupe::materiel>(f, e, o, l, valeurs);
}

// The first statement of a loop or a block that its routine left at once
// (marked premierbloc), when it is a letter: run by the road of its kind
// as decoded, whose index is in that kind's table (out of the run loop,
// where it would move the labels after it).
[[gnu::noinline, gnu::section(VEXO_SAUTS_COMPARES)]] bool lettrepremiere(const Forme& f, const Enonce& e,
                                                                         const Operande* o)
{
    const Sorte s = f.etapesblocs[static_cast<std::size_t>(&e - f.enonces.data())].origine;
    return s == Sorte::lettredecodee ? lettredecodeeici(f, e) : s == Sorte::lettrenombres && lettre(f, e, o);
}

// An expression operand that reads elements, read as lirenombre reads it,
// its value in v; false, having changed nothing, when it cannot be read
// here (kept out of the inner loop, whose registers it would take).
[[gnu::noinline]] bool lireelements(const Forme& f, const Expression& x, double& v)
{
    Traces t;
    // An element of a plain index, then steps joined to their operands
    // (p[i] = 0, t[i] * 2 + 1) or a comparison with a plain operand
    // (t[i] < s): its variables checked as they are read.
    const PasCalcul* c = f.rapides.data() + x.rapide;
    const uint8_t* m = mem();
    const int32_t base = baselocales;
    double j;
    if (const int r = operandejoint<true>(c[0], Calcul::elementnombre, m, base, j); r != 0) {
        if (r < 0)
            return false;
        const int32_t a = placeelement1(m, c[0].adresse, j);
        if (a == 0)
            return false;
        double h = lire8(m, a);
        int k = 1;
        for (int r2; k < x.nombrerapide - 1 && (r2 = pasjoint<true>(c[k], m, base, h)) != 0; ++k) {
            if (r2 < 0)
                return false;
        }
        if (k == x.nombrerapide - 1) {
            v = h;
            t = Traces{a, c[0].adresse};
            apresexpressionlue(f, x, v, &t);
            return true;
        }
        // The element compared with a plain operand (t[i] < s): 1 or 0
        // from the outcome, the codes' outcomes from 0xE0 on four bits a
        // code (1 below, 2 equal, 4 above, 8 unordered; a constant: no
        // read-only data).
        double d;
        if (k == 1 && x.nombrerapide == 4 && c[2].sorte == Calcul::comparaison) {
            if (const int r2 = operandeplain<true>(c[1], m, base, d); r2 != 0) {
                if (r2 < 0)
                    return false;
                const unsigned code = static_cast<unsigned>(c[2].n) - 0xE0u;
                const unsigned issues =
                    code < 13 ? static_cast<unsigned>((0x6'3410'2000'000DULL >> (4 * code)) & 0xF) : 0u;
                const unsigned issue = h < d ? 1u : h > d ? 4u : h == d ? 2u : 8u;
                v = (issues & issue) != 0 ? 1 : 0;
                t = Traces{a, c[0].adresse};
                apresexpressionlue(f, x, v, &t);
                return true;
            }
        }
    }
    const int joint = calculchainesur<true>(f, x, baselocales, v, t);
    if (joint < 0 ||
        (joint == 0 && (!calculvalide(f, x, mem()) || !calculerelements(f, x, baselocales, v, t))))
        return false;
    apresexpressionlue(f, x, v, &t);
    return true;
}

// IF of the kind sicalcule, kept out of the inner loop, whose registers it
// would take: the statement after it (nullptr when the run goes on outside
// the statements), or &e when it goes to the byte path.
[[gnu::noinline]] const Enonce* sicalcule(const Forme& f, const Enonce& e, int32_t* retest)
{
    const Enonce* suivant;
    return sisimple<true>(f, e, retest, suivant) ? suivant : &e;
}

// An expression operand that compares two chains (Expression::cotes), read
// as lirenombre reads it: its value, or lu false, having changed nothing,
// when a named variable holds no number (kept out of the inner loop).
struct Cotes {
    double v;
    bool lu;
};
[[gnu::noinline]] Cotes lirecotes(const Forme& f, const Expression& x)
{
    Cotes c{};
    c.lu = calculcotes(f, x, mem(), baselocales, c.v) > 0;
    if (c.lu)
        apresexpressionlue(f, x, c.v);
    return c;
}

// An expression operand of the kind Expression::reste, read as lirenombre
// reads it: 1 or 0, having left what reading it leaves; -1, having changed
// nothing, when its variable holds no number (kept out of the inner loop,
// in a section of its own).
[[gnu::noinline, gnu::section("caisse_restes")]] int lirereste(const Forme& f, const Expression& x)
{
    const int r = tientreste(f, x, mem(), baselocales);
    if (r >= 0)
        apresplatlue(x, baselocales, r);
    return r;
}

// IF of one number and no statement to test on its walk: the number read,
// then on after the IF or where the walk stops. `retest` is positionretest().
[[gnu::always_inline]] inline bool siunique(const Forme& f, const Enonce& e, const Operande& o,
                                            int32_t* retest)
{
    double v;
    if (o.tag == tagexpression) {
        const Expression& x = f.expressions[static_cast<std::size_t>(o.adresse)];
        if (x.comparaison != 0) {
            // A plain operand compared with a literal: 1 or 0 from the outcome.
            const int r = tientcomparaison(f, x, mem(), baselocales);
            if (r < 0)
                return false;
            v = r;
            apresplatlue(x, baselocales, v);
        } else if (x.cotes && x.nombrerapide == 4) {
            // Two plain operands compared, read straight from their places.
            const int r = tientcotes(f.rapides.data() + x.rapide, x.cotes, mem(), baselocales);
            if (r < 0)
                return false;
            v = r;
            apresplatlue(x, baselocales, v);
        } else if (x.reste != 0) {
            // A plain operand's remainder by a literal compared with a literal.
            const int r = lirereste(f, x);
            if (r < 0)
                return false;
            v = r;
        } else if (x.cotes) {
            const Cotes c = lirecotes(f, x);
            if (!c.lu)
                return false;
            v = c.v;
        } else if (x.elements) {
            if (!lireelements(f, x, v))
                return false;
        } else {
            Traces t;
            const int joint = calculchainesur<true>(f, x, baselocales, v, t);
            if (joint < 0 || (joint == 0 && !calculvalide(f, x, mem())))
                return false;
            if (joint == 0)
                v = calculer(f, x, baselocales);
            apresexpressionlue(f, x, v);
        }
    } else {
        if (!nombrevalide(f, o))
            return false;
        lirenombre(f, o);
        v = valnum;
    }
    if (e.lettre <= 'F' && retest)
        *retest = e.pos + 4;
    ptrinstr = nonnul(v) ? e.suivant : f.sauts[static_cast<std::size_t>(e.aux)].arret;
    return true;
}

// SUBROUTINE of numbers, when one of its own numbers holds the key.
inline bool blocici(const Enonce& e, const Operande* o)
{
    const double v0 = lire8(mem(), baselocales);
    auto tient = [&](const Operande& c) {
        if (!tientcle(c, v0))
            return false;
        apreslitteral(c.valeur);
        ptrinstr = e.suivant;
        return true;
    };
    // The first number on its own (a SUBROUTINE holds at least one, mostly
    // only that one).
    if (tient(o[0]))
        return true;
    for (int j = 1; j < e.nops; ++j) {
        if (tient(o[j]))
            return true;
    }
    return false;
}

// The SUBROUTINE of numbers that holds the key v as the run finds it from
// g's first statement `entree` (that statement, or the one its walk finds
// further on), the number there that holds it, and whether the block
// routine runs the block's first statements (Appele::routine: 2 with the
// call's frame unpushed, sansempiler); s nullptr when none holds it.
struct BlocCle {
    const Enonce* s = nullptr;
    double nombre = 0;
    uint8_t routine = 0;
};
BlocCle trouverbloc(const Forme& g, const Enonce* entree, double v)
{
    BlocCle b;
    const Operande* c = clebloc(g, *entree, v);
    b.s = c ? entree : blocplusloin(g, entree, v, b.nombre);
    if (!b.s)
        return b;
    if (c)
        b.nombre = c->valeur;
    const auto premier = static_cast<std::size_t>(b.s - g.enonces.data()) + 1u;
    if (premier < g.enonces.size() && b.s[1].sorte == Sorte::premierbloc)
        b.routine = sansempiler(g, premier) ? 2 : 1;
    return b;
}

} // namespace

constinit Appeles appelesconnus;

namespace
{

// CALL A of a literal script and numbers that no expression is among, into
// the script that the run loop found for the statement (a), whose locals
// are not the caller's: no number then reads a local that the call writes,
// nor calls anything. Each number is written into its local as it is read;
// a variable found of another kind sends the statement to the byte path
// (false), which reads the same numbers into the same locals before it
// comes to that variable. With `bloc`, the SUBROUTINE at the called
// script's first statement, known to hold the first number (a.bloc), is
// run after the call, and the decoder's variables are left as that
// statement leaves them. N, when not 0, is the count of operands,
// known beforehand (the loop over them unrolled).
template <int N>
[[gnu::always_inline]] inline bool appelnombresde(const Enonce& e, const Operande* o, const Appele& a,
                                                  bool bloc)
{
    uint8_t* m = mem();
    const int32_t base = baselocales;
    const int32_t locales = a.locales;
    int32_t adr = adrdest;
    const int nops = N > 0 ? N : e.nops;
    double v = o[0].valeur;
#pragma GCC unroll 4
    for (int k = 1; k < nops; ++k) {
        const Operande& p = o[k];
        if (p.tag == tagnombre) {
            v = p.valeur;
        } else if (p.tag == tagvariable) {
            if (!genrenumerique(m[p.adresse - 2]))
                return false;
            adr = p.adresse;
            v = valeurvariable(m, adr);
            v = p.moins ? -v : v;
        } else if (p.tag == taglocale) {
            adr = base + p.adresse;
            v = lire8(m, adr);
            v = p.moins ? -v : v;
        } else {
            v = 0;
        }
        if (k <= 10)
            ecrire8(m, locales + 8 * (k - 1), v);
    }
    empiler(e.suivant, a.script, locales);
    if (bloc) {
        // The SUBROUTINE reads its number last: the call's reads leave adrdest
        // only.
        apresbloc(adr, a.cle, a.bloc);
        return true;
    }
    ptrinstr = a.tete + tailleentete;
    // What reading the last number left.
    const Operande& d = o[nops - 1];
    adrdest = adr;
    apreslitteral(v);
    if (nops > 1 && d.tag != tagnombre) {
        if (d.tag == tagvariable) {
            adrvariable = adr;
        } else if (d.tag == taglocale) {
            adrlocale = adr;
            typeoperande = typelocale;
        } else {
            typeoperande = 0;
        }
    }
    return true;
}

// The common counts, one to four numbers for the locals, each with its own
// copy of the loop.
[[gnu::always_inline]] inline bool appelnombres(const Enonce& e, const Operande* o, const Appele& a,
                                                bool bloc)
{
    if (e.nops == 5)
        return appelnombresde<5>(e, o, a, bloc);
    if (e.nops == 4)
        return appelnombresde<4>(e, o, a, bloc);
    if (e.nops == 3)
        return appelnombresde<3>(e, o, a, bloc);
    if (e.nops == 2)
        return appelnombresde<2>(e, o, a, bloc);
    return appelnombresde<0>(e, o, a, bloc);
}

// What the calls found for the statements that `autres` gave up to
// another, each in the place of its address among 64 (statements that
// follow one another over 64 take places of their own), which retenir and
// retenirsi fill: three calls or more that share a place of Appeles and
// take turns (a block calling itself, another calling itself after it, and
// their caller's call) each find theirs there without the walk anew. (Made
// at its first use; its pointer after the other zeroed data, in the page
// of cmake/interprete.ld's .lbss: no other variable moves.)
struct Gardes {
    static constexpr std::size_t places = 64;
    Appele a[places]{};
    static std::size_t place(const Enonce* e) { return (reinterpret_cast<uintptr_t>(e) >> 3) % places; }
};
alignas(8) [[gnu::section(".lbss.appels_gardes")]] Gardes* appelesgardes = nullptr;

// The one in `autres` at e's place among those given up, before retenir or
// retenirsi puts another there. (In a section of their own after the
// interpreter's others, cmake/interprete.ld: the calls' section keeps its
// routines where they lay.)
[[gnu::noinline, gnu::section("vexo.appels_gardes")]] void garderautre(const Appeles& appeles,
                                                                       const Enonce& e)
{
    const Appele& q = appeles.autres[Appeles::place(&e)];
    if (!q.e)
        return;
    if (!appelesgardes) [[unlikely]]
        appelesgardes = new Gardes();
    appelesgardes->a[Gardes::place(q.e)] = q;
}

// Into the place of e's, what retenirsi found for it (a), the one there,
// when another statement's, into `autres`, and the one there among those
// given up.
[[gnu::noinline, gnu::section("vexo.appels_gardes")]] void rangersi(Appeles& appeles, const Enonce& e,
                                                                    const Appele& a)
{
    const std::size_t k = Appeles::place(&e);
    Appele& place = appeles.a[k];
    if (place.e != &e) {
        garderautre(appeles, e);
        appeles.autres[k] = place;
    }
    place = a;
}

// Into a, what retenirsi found for e when it lies among those given up and
// still holds (the same forms, the depth limit not reached, for E and G the
// same running script), taken back into e's place (true).
[[gnu::noinline, gnu::section("vexo.appels_gardes")]] bool
reprendregarde(Appele& a, Appeles& appeles, const Enonce& e, uint32_t generation)
{
    if (!appelesgardes)
        return false;
    const Appele& t = appelesgardes->a[Gardes::place(&e)];
    if (t.e != &e || t.generation != generation || generation != generationformes ||
        profappel >= profondeurmax ||
        ((e.sorte == Sorte::callE || e.sorte == Sorte::callG) && t.script != scriptexec))
        return false;
    a = t;
    rangersi(appeles, e, a);
    return true;
}

// Into a, what the calls of e found when it lies among those given up
// (true). (It writes nothing else: the run loop, which calls
// reprendreautre, keeps what it holds in registers across the call.)
[[gnu::noinline, gnu::section("vexo.appels_gardes")]] bool reprendregardeA(Appele& a, const Enonce* e)
{
    if (!appelesgardes)
        return false;
    const Appele& t = appelesgardes->a[Gardes::place(e)];
    if (t.e != e)
        return false;
    a = t;
    return true;
}

// Into a, what the calls of e found in `autres` when a statement sharing
// its place took that place, or among those given up after others (true):
// two or more such calls taking turns, a block's and its caller's, each
// find theirs.
[[gnu::noinline]] bool reprendreautre(Appele& a, const Appeles& appeles, const Enonce* e)
{
    const Appele& q = appeles.autres[Appeles::place(e)];
    if (q.e != e)
        return reprendregardeA(a, e);
    a = q;
    return true;
}

// Into a, what the calls of e found last, when they did (true).
[[gnu::always_inline]] inline bool reprendre(Appele& a, const Appeles& appeles, const Enonce* e)
{
    const Appele& p = appeles.de(e);
    if (p.e != e)
        return reprendreautre(a, appeles, e);
    a = p;
    return true;
}

// What a call (e, its operands o) that has just gone into the script whose
// head is `tete` finds for the calls of e to come; false when that
// script's first statement is not in its live form.
[[gnu::noinline]] bool retenir(Appele& a, Appeles& appeles, const Enonce& e, const Operande* o, int32_t tete,
                               uint32_t generation)
{
    Appele& place = appeles.de(&e);
    Appele& autre = appeles.autres[Appeles::place(&e)];
    if (autre.e == &e && autre.generation == generation && autre.tete == tete) {
        // Found when it last held the place: back into it, the statement
        // that took it waiting in its turn.
        a = autre;
        autre = place;
        place = a;
        return true;
    }
    Forme* g = formesvivantes[e.aux / 10 - 1];
    const uint16_t j = g && g->tete == tete ? g->indice(ptrinstr) : aucunenonce;
    if (j == aucunenonce)
        return false;
    const Enonce* entree = g->enonces.data() + j;
    a = Appele{.e = &e,
               .forme = g,
               .entree = entree,
               .retest = positionretest(),
               .bloc = nullptr,
               .cle = 0,
               .generation = generation,
               .tete = tete,
               .locales = tete + EnteteScript::locales,
               .script = scriptexec,
               .nombres = 1,
               .routine = 0};
    for (int k = 1; k < e.nops; ++k)
        a.nombres = a.nombres && o[k].tag != tagexpression;
    if (a.nombres && e.nops > 1 && (o[1].tag == tagvariable || o[1].tag == taglocale) &&
        entree->sorte == Sorte::subroutineconstante)
        a.nombres = 2;
    if (e.nops > 1 && o[1].tag == tagnombre && entree->sorte == Sorte::subroutineconstante) {
        // That SUBROUTINE, or the one its walk finds further on.
        if (const BlocCle b = trouverbloc(*g, entree, o[1].valeur); b.s) {
            a.bloc = b.s;
            a.cle = b.nombre;
            a.routine = b.routine;
        }
    }
    if (place.e != &e) {
        garderautre(appeles, e);
        autre = place;
    }
    place = a;
    return true;
}

// The routines of the calls into a script that opens with comments, in a
// section of their own after the calls' others (cmake/interprete.ld): the
// routines of the calls' sections stay where they lay.
#define VEXO_COMMENTAIRES_ENTETE "vexo.commentaires_entete"

// The comments (and indentations) that a script may open with, before its
// first SUBROUTINE: statements that leave nothing but ptrinstr.
[[gnu::always_inline]] inline bool passee(Sorte s)
{
    return s == Sorte::commentaire || s == Sorte::indentation;
}

// For retenirsi, into a (a.entree the first statement of the called
// script's form, a comment), when the call's key is a literal (the block
// that F and G name, D's and E's first number for the locals): the road
// through the k comments there and the SUBROUTINE of numbers
// after them to the block that holds the key, the walk the run makes from
// there (trouverbloc), when that block's first statement is not its ENDSUB
// and the block routine takes it or its step's origine is its own kind
// (marquerentete): a.nombres 3 + k, a.bloc, a.cle and a.routine (1 when
// the block routine does not take the first statement), the call made
// without its block and blocapresentete after it. Else nothing done.
[[gnu::noinline, gnu::section(VEXO_COMMENTAIRES_ENTETE)]] void retenirentete(Appele& a, const Enonce& e,
                                                                             const Operande* o)
{
    const Forme& g = *a.forme;
    const bool teste = e.sorte == Sorte::callF || e.sorte == Sorte::callG;
    const int entetes = entetesappel(e.sorte);
    if (a.entree != g.enonces.data() || (!teste && (e.nops <= entetes || o[entetes].tag != tagnombre)))
        return;
    const Enonce* s = a.entree;
    while (passee(s->sorte)) // (the closing statement ends them)
        ++s;
    const auto k = static_cast<std::size_t>(s - a.entree);
    if (s->sorte != Sorte::subroutineconstante || k > 250)
        return;
    const BlocCle b = trouverbloc(g, s, teste ? static_cast<double>(e.cible >> 1) : o[entetes].valeur);
    if (!b.s)
        return;
    const Enonce* const premier = b.s + 1;
    const auto i = static_cast<std::size_t>(premier - g.enonces.data());
    if (premier->sorte == Sorte::endsub ||
        (b.routine == 0 && (i >= g.etapesblocs.size() || g.etapesblocs[i].origine != premier->sorte)))
        return;
    a.nombres = static_cast<uint8_t>(3 + k);
    a.bloc = b.s;
    a.cle = b.nombre;
    a.routine = b.routine != 0 ? b.routine : 1;
}

// What a CALL D, E, F or G of the shape appelleger whose script is known
// (Enonce::cible: a literal, or the running script) finds for its calls to
// come, before it is made, as retenir finds it for a CALL A: the head of
// the script it would call, its live form and first statement, and the
// block that holds the call's key when it is a literal (D and E: their
// first number for the locals, F and G: the block they name), with
// nombres 2 when the key is read at the call (blocdecle), 3 + k through
// the k comments the script opens with (retenirentete), and 1 else. For E
// and G, a.script is the running script's number too. False when the
// script cannot be called so (its number, its head, its form, the depth
// limit): the call then goes its own road.
// (In the section of the calls' roads, VEXO_APRES_CODE: it moves
// no other routine.)
[[gnu::noinline, gnu::section(VEXO_APRES_CODE)]] bool retenirsi(Appele& a, Appeles& appeles, const Enonce& e,
                                                                const Operande* o, uint32_t generation)
{
    if (reprendregarde(a, appeles, e, generation))
        return true;
    const bool propre = e.sorte == Sorte::callE || e.sorte == Sorte::callG;
    const int32_t cible =
        propre ? std::clamp<int32_t>(scriptexec, 0, 640)
               : static_cast<int32_t>(borner(tronquer(o[e.sorte == Sorte::callD ? 3 : 1].valeur), 0, 640));
    if (cible / 10 == 0 || profappel >= profondeurmax || generation != generationformes)
        return false;
    const int32_t tete = entetescript(cible);
    Forme* g = tete != 0 ? formede(tete) : nullptr;
    const uint16_t j = g && generation == generationformes ? g->indice(tete + tailleentete) : aucunenonce;
    if (j == aucunenonce)
        return false;
    const int16_t script = mot16(tete + EnteteScript::numero);
    if (propre && script != scriptexec)
        return false;
    const Enonce* entree = g->enonces.data() + j;
    a = Appele{.e = &e,
               .forme = g,
               .entree = entree,
               .retest = script >= 0 && script < 660 ? &posretest[script / 10] : nullptr,
               .bloc = nullptr,
               .cle = 0,
               .generation = generation,
               .tete = tete,
               .locales = tete + EnteteScript::locales,
               .script = script,
               .nombres = 1,
               .routine = 0};
    if (passee(entree->sorte))
        retenirentete(a, e, o);
    const bool teste = e.sorte == Sorte::callF || e.sorte == Sorte::callG;
    const int entetes = entetesappel(e.sorte);
    if (entree->sorte == Sorte::subroutineconstante) {
        if (teste || (e.nops > entetes && o[entetes].tag == tagnombre)) {
            // That SUBROUTINE, or the one its walk finds further on.
            const double cle = teste ? static_cast<double>(e.cible >> 1) : o[entetes].valeur;
            if (const BlocCle b = trouverbloc(*g, entree, cle); b.s) {
                a.bloc = b.s;
                a.cle = b.nombre;
                a.routine = b.routine;
            }
        } else {
            a.nombres = 2;
        }
    }
    Appele& place = appeles.de(&e);
    if (place.e != &e) {
        garderautre(appeles, e);
        appeles.autres[Appeles::place(&e)] = place;
    }
    place = a;
    return true;
}

// What blocdecle found for a key (its bits) from a first statement while no
// form changed, in a place as blocplusloin's: whole numbers one after
// another, those of states taking turns, each in one of their own.
struct Clebloc {
    const Enonce* entree = nullptr;
    uint32_t generation = 0;
    uint64_t cle = 0;
    const Enonce* s = nullptr;
    double nombre = 0;
    uint8_t routine = 0;
};
Clebloc clesblocs[8];

// Into k, what the run finds for the key v (bits) from a's first statement.
[[gnu::noinline]] void trouverclebloc(Clebloc& k, const Appele& a, double v, uint64_t bits)
{
    const BlocCle b = trouverbloc(*a.forme, a.entree, v);
    k = Clebloc{.entree = a.entree,
                .generation = generationformes,
                .cle = bits,
                .s = b.s,
                .nombre = b.nombre,
                .routine = b.routine};
}

// After appelnombres (without its block) for a call whose first number is
// a variable or a local (Appele::nombres 2), the called script's first
// statement, a SUBROUTINE of numbers, run with the call: the SUBROUTINE
// that holds the key in V0 as the run finds it from there (blocici, then
// sousroutine's walk) and the decoder's variables as it leaves them, a.cle
// the number that holds it and a.routine whether blocappelde runs its first
// statements. nullptr, nothing done, when no block of numbers holds the key
// before a block of worked-out numbers or the end: the walk is the run's.
[[gnu::noinline]] const Enonce* blocdecle(Appele& a)
{
    const double v = lire8(mem(), baselocales);
    uint64_t bits;
    std::memcpy(&bits, &v, 8);
    Clebloc& k = clesblocs[std::fabs(v) < 1e9 ? static_cast<std::size_t>(static_cast<int64_t>(v)) & 7u
                                              : static_cast<std::size_t>(bits >> 61)];
    if (k.entree != a.entree || k.generation != generationformes || k.cle != bits) [[unlikely]]
        trouverclebloc(k, a, v, bits);
    if (k.s) {
        a.cle = k.nombre;
        a.routine = k.routine;
        // (The call's reads leave adrdest, the SUBROUTINE's the rest.)
        apreslitteral(k.nombre);
        ptrinstr = k.s->suivant;
    }
    return k.s;
}

// After the call of a CALL D, E, F or G through the comments its script
// opens with (Appele::nombres 3 + k, retenirentete), made without its
// block, the watch not due after the n-th statement: the run's walk
// through the k comments and the SUBROUTINE of numbers after them to the
// block a.bloc, made with the call when the watch falls on none of the
// k + 2 statements after the n-th (the comments, the SUBROUTINE, the
// block's first statement): the block, which the run loop enters as one
// whose first statement the block routine takes (blocappelde<false>
// counts the comments, blocentete k, and goes on at once at a first
// statement it does not take), a.entree that SUBROUTINE (the last command
// statement run). Else nullptr, nothing done, a.entree the script's first
// statement. (What the run loop found for the call is kept across calls:
// each call sets a.entree.)
[[gnu::noinline, gnu::section(VEXO_COMMENTAIRES_ENTETE)]] const Enonce* blocapresentete(Appele& a, uint32_t n)
{
    const auto k = static_cast<uint32_t>(a.nombres - 3);
    const Enonce* const premier = a.forme->enonces.data();
    if (!avantveille(n, k + 2)) {
        a.entree = premier;
        return nullptr;
    }
    a.entree = premier + k;
    // (The call's reads leave adrdest, the SUBROUTINE's the rest.)
    apreslitteral(a.cle);
    ptrinstr = a.bloc->suivant;
    blocentete = k;
    return a.bloc;
}

// How the inner loop stopped: on a statement it leaves to the outer loop,
// after a statement whose next one the outer loop looks for (a jump out of
// what was worked out, the watch or the escape flag to come), or on a
// statement that goes to the byte path.
enum class Arret : uint8_t { autre, fait, octets };

// The kinds of statements the inner loop runs: those that VEXO_SORTES gives
// a label of their own.
constexpr std::array<bool, 256> sortesinternes = [] {
    std::array<bool, 256> t{};
#define VEXO_SORTE_INTERNE(sorte, etiquette)                                                                 \
    t[static_cast<uint8_t>(Sorte::sorte)] = std::string_view(#etiquette) != "autre";
    VEXO_SORTES(VEXO_SORTE_INTERNE)
#undef VEXO_SORTE_INTERNE
    return t;
}();

// The script of CALL C's code c less its units digit: of a literal code,
// or of one read as the shape appelleger reads it (ciblefusionnee,
// ciblechiffrelue); else 0.
[[gnu::noinline]] int32_t ciblechiffre(const Enonce& e, const Operande* o)
{
    if (o[0].tag == tagnombre)
        return scriptdechiffres(tronquer(o[0].valeur));
    return e.aux == appelleger ? ciblefusionnee(e) : 0;
}

// The script that a CALL A, C, D or F of a literal script, or a CALL B, E
// or G (the running script), whose numbers call no function that acts,
// calls as appel works it out; 0 for another call.
[[gnu::always_inline]] inline int32_t ciblecalculee(const Enonce& e, const Operande* o)
{
    if (e.effets)
        return 0;
    double s;
    switch (e.sorte) {
    case Sorte::callB:
    case Sorte::callE:
    case Sorte::callG:
        return std::clamp<int32_t>(scriptexec, 0, 640);
    case Sorte::callA:
    case Sorte::callD:
    case Sorte::callF: {
        const Operande& c = o[e.sorte == Sorte::callD ? 3 : e.sorte == Sorte::callF ? 1 : 0];
        if (c.tag != tagnombre)
            return 0;
        s = c.valeur;
        break;
    }
    case Sorte::callC:
        return ciblechiffre(e, o);
    default:
        return 0;
    }
    return static_cast<int32_t>(borner(tronquer(s), 0, 640));
}

// The statement of f at pos, or nullptr.
[[gnu::always_inline]] inline const Enonce* enonceen(const Forme& f, int32_t pos)
{
    const uint16_t j = f.indice(pos);
    return j == aucunenonce ? nullptr : f.enonces.data() + j;
}

// How passesappel stopped: on its ENDLOOP, whose check failed
// (Appels::refus); before the statement `suivant`, the last command run
// `commande` (Appels::avant); after an ENDLOOP `commande` that sent the
// run elsewhere than its loop's CALL (Appels::reprise); after the
// block routine stopped short in the CALL's block (Appels::court: its answer
// `bloc`, the statements counted then in `compte`).
struct Appels {
    enum : uint8_t { refus, avant, reprise, court };
    const Enonce* suivant;
    const Enonce* commande;
    Suite bloc;
    uint32_t compte;
};

// appelcomparejoint of CALL D and E, out of appelersi: its numbers' reads
// are long, and the code it would add there moved the calls' section's
// other routines. (Their comparison, comparejointstenus, is read in
// appelersi itself: out of it, a comparison that did not hold cost a
// second call, its prologue and its arguments, some 30 instructions of the
// 220 of such a call.) (Not templates: the compiler puts each instance of a
// template in a section of its own, whatever VEXO_APRES_CODE asks.)
[[gnu::noinline, gnu::section(VEXO_APRES_CODE)]] int appelcomparejointD(const Forme& f, const Enonce& e,
                                                                        const Operande* o,
                                                                        const Conditionlue& c,
                                                                        const Destination& a, bool bloc)
{
    return appelcomparejoint<4>(f, e, o, c, a, bloc);
}
[[gnu::noinline, gnu::section(VEXO_APRES_CODE)]] int appelcomparejointE(const Forme& f, const Enonce& e,
                                                                        const Operande* o,
                                                                        const Conditionlue& c,
                                                                        const Destination& a, bool bloc)
{
    return appelcomparejoint<3>(f, e, o, c, a, bloc);
}

// And testesplatstenus of CALL F and G whose numbers tested hold chains of
// joined steps (testesjoints), for the same reason. (Two numbers tested,
// the common count, appelersi runs itself; the unrolled copy for them here
// is kept for where it puts the section's later routines: without it,
// rendreautres and calculerautre moved, and RETURN A's worked-out numbers
// ran 10% slower.)
[[gnu::noinline, gnu::section(VEXO_APRES_CODE)]] int testesjointsF(const Forme& f, const Enonce& e,
                                                                   const Operande* o, Conditionlue& c)
{
    return e.nops == 5 ? testesplatstenus<3, 5, true>(f, e, o, c) : testesplatstenus<3, 0, true>(f, e, o, c);
}
[[gnu::noinline, gnu::section(VEXO_APRES_CODE)]] int testesjointsG(const Forme& f, const Enonce& e,
                                                                   const Operande* o, Conditionlue& c)
{
    return e.nops == 4 ? testesplatstenus<2, 4, true>(f, e, o, c) : testesplatstenus<2, 0, true>(f, e, o, c);
}

// What appellesi, the run loop's road of CALL D, E, F and G of the shape
// appelleger whose script is known, did: the call made (1, through `bloc`
// when not null: the SUBROUTINE that holds its key, run with the call), its
// condition not held (0), the statement to the byte path (-1), or left to
// the call's own road (2, nothing done).
struct Appelsi {
    const Enonce* bloc;
    int fait;
};

// What was found for a CALL D, E, F or G of the shape appelleger whose
// script is known: from the run loop's a when it is that statement's, else
// from appelesconnus, else found anew into a (retenirsi); nullptr when the
// call cannot be made so.
[[gnu::always_inline]] inline const Appele* trouvesi(const Enonce& e, Appele& a, const Operande* o,
                                                     uint32_t generation)
{
    const Appele* p = &a;
    if (&e != a.e) {
        p = &appelesconnus.de(&e);
        if (p->e != &e)
            p = &appelesconnus.autres[Appeles::place(&e)];
    }
    bool connu = p->e == &e && p->generation == generationformes && profappel < profondeurmax;
    if (connu && (e.sorte == Sorte::callE || e.sorte == Sorte::callG) && p->script != scriptexec)
        connu = false;
    if (!connu) {
        if (!retenirsi(a, appelesconnus, e, o, generation))
            return nullptr;
        p = &a;
    }
    return p;
}

// That road: CALL A's, the call made by its routine of that shape, while
// what was found for the statement holds (a: for E and G, while the same
// script runs); n the count of statements at the call. (Out of the run
// loop, whose code it would move; in the section of the calls' roads.)
[[gnu::noinline, gnu::section(VEXO_APRES_CODE)]] Appelsi appelersi(const Forme& f, const Enonce& e, Appele& a,
                                                                   uint32_t generation, uint32_t n)
{
    const Operande* o = f.operandes.data() + e.premier;
    // The condition first, its numbers read once; then what was found for
    // the statement, taken into a only when the call is made. (A call whose
    // condition does not hold still needs its script: without it, the
    // call's own road, the condition read anew.) Through the block that
    // holds its key, a literal or read from V0 as the call left it, unless
    // the watch comes between them.
#define VEXO_TROUVESI                                                                                        \
    if (r < 0)                                                                                               \
        return {nullptr, -1};                                                                                \
    p = trouvesi(e, a, o, generation);                                                                       \
    if (!p)                                                                                                  \
        return {nullptr, 2};                                                                                 \
    if (r == 0)                                                                                              \
        return {nullptr, 0};                                                                                 \
    bloc = p->nombres < 2 && !veilledue(n + 1) ? p->bloc : nullptr;                                          \
    const Destination d{p->tete, p->locales, p->script, p->bloc, p->cle};                                    \
    const bool b = bloc != nullptr
    const Appele* p;
    const Enonce* bloc;
    int r;
    // (The common counts, one or two numbers for the locals, or tested,
    // each with its own copy of the loops.)
    if (e.sorte == Sorte::callD && (e.cible & comparesplates) != 0) {
        Conditionlue c;
        r = comparesplatstenus<4>(f, e, o, c);
        VEXO_TROUVESI;
        if (e.nops == 6)
            appelcompareplat<4, 6>(f, e, o, c, d, b);
        else if (e.nops == 5)
            appelcompareplat<4, 5>(f, e, o, c, d, b);
        else
            appelcompareplat<4, 0>(f, e, o, c, d, b);
    } else if (e.sorte == Sorte::callF && (e.court & testesplats) != 0) {
        Conditionlue c;
        r = e.nops == 5   ? testesplatstenus<3, 5>(f, e, o, c)
            : e.nops == 4 ? testesplatstenus<3, 4>(f, e, o, c)
                          : testesplatstenus<3, 0>(f, e, o, c);
        VEXO_TROUVESI;
        appelsiplat<3>(f, e, o, c, d, b);
    } else if (e.sorte == Sorte::callE && (e.cible & comparesplates) != 0) {
        Conditionlue c;
        r = comparesplatstenus<3>(f, e, o, c);
        VEXO_TROUVESI;
        if (e.nops == 5)
            appelcompareplat<3, 5>(f, e, o, c, d, b);
        else if (e.nops == 4)
            appelcompareplat<3, 4>(f, e, o, c, d, b);
        else
            appelcompareplat<3, 0>(f, e, o, c, d, b);
    } else if (e.sorte == Sorte::callG && (e.court & testesplats) != 0) {
        Conditionlue c;
        r = e.nops == 4   ? testesplatstenus<2, 4>(f, e, o, c)
            : e.nops == 3 ? testesplatstenus<2, 3>(f, e, o, c)
                          : testesplatstenus<2, 0>(f, e, o, c);
        VEXO_TROUVESI;
        appelsiplat<2>(f, e, o, c, d, b);
    } else if ((e.sorte == Sorte::callF || e.sorte == Sorte::callG) && (e.court & testesjoints) != 0) {
        Conditionlue c;
        if (e.sorte == Sorte::callF)
            r = e.nops == 5 ? testesplatstenus<3, 5, true>(f, e, o, c) : testesjointsF(f, e, o, c);
        else
            r = e.nops == 4 ? testesplatstenus<2, 4, true>(f, e, o, c) : testesjointsG(f, e, o, c);
        VEXO_TROUVESI;
        if (e.sorte == Sorte::callF)
            appelsiplat<3>(f, e, o, c, d, b);
        else
            appelsiplat<2>(f, e, o, c, d, b);
    } else if ((e.sorte == Sorte::callD || e.sorte == Sorte::callE) && (e.court & comparesjoints) != 0) {
        Conditionlue c;
        const bool quatre = e.sorte == Sorte::callD;
        r = quatre ? comparejointstenus<4>(f, e, o, c) : comparejointstenus<3>(f, e, o, c);
        VEXO_TROUVESI;
        r = quatre ? appelcomparejointD(f, e, o, c, d, b) : appelcomparejointE(f, e, o, c, d, b);
        if (r < 0)
            return {nullptr, -1};
    } else {
        // Numbers of other shapes, by the call's own routine.
        p = trouvesi(e, a, o, generation);
        if (!p)
            return {nullptr, 2};
        bloc = p->nombres < 2 && !veilledue(n + 1) ? p->bloc : nullptr;
        r = appelcourant(f, e, p->tete, p->script);
        if (r <= 0)
            return {nullptr, r};
        if (bloc) {
            apreslitteral(p->cle);
            ptrinstr = bloc->suivant;
        }
    }
#undef VEXO_TROUVESI
    if (p != &a)
        a = *p;
    if (a.nombres == 2 && !veilledue(n + 1))
        bloc = blocdecle(a);
    else if (a.nombres > 2)
        bloc = blocapresentete(a, n);
    return {bloc, 1};
}

// The passes of a loop of a CALL A whose numbers have their steps into a
// block that blocappelde runs and an assignment, from its ENDLOOP F `fin`
// (Sorte::endloopFappel), n counting it, `a` what the run loop found for a
// CALL last, `place` true when the run loop can make one more call: each
// statement run as the run loop runs it, while each takes that road
// (defined after the run loop, whose place in the code its size would
// move).
[[gnu::noinline]] uint8_t passesappel(Forme& f, const Enonce& fin, uint32_t& n, const Appele& a,
                                      uint32_t generation, bool place, Appels& t);

// The inner loop: the statements that never call out of the engine but
// through the functions of their expressions, one after the other, each
// jumping straight to the next one's code, with only what they need kept in
// registers. Calls go into the called script's form, and their returns
// back, while the forms are there. It stops with f and i on the statement
// concerned and n counting the statements done; codeencours and
// corpsencours are those of the last command statement done.
[[gnu::noinline]] Arret interne(Forme*& forme, uint16_t& i, uint32_t& pas, uint32_t generation)
{
    static const void* const sortes[] = {
#define VEXO_SORTE_ETIQUETTE(sorte, etiquette) &&etiquette,
        VEXO_SORTES(VEXO_SORTE_ETIQUETTE)
#undef VEXO_SORTE_ETIQUETTE
    };
    Forme* f = forme;
    const Enonce* enonces = f->enonces.data();
    const Operande* operandes = f->operandes.data();
    const Enonce* e = enonces + i;
    const Enonce* commande = nullptr;
    const Enonce* suivant;
    Fait fini;
    uint32_t n = pas;
    Arret arret = Arret::autre;
    // How the passes of a loop run here stopped, and on which statement;
    // the ENDLOOP of the passes that stopped last before a statement, which
    // the run loop runs: back at it, the passes start there.
    Tour tour;
    const Enonce* ou;
    const Enonce* arretees = nullptr;
    int32_t* retest = positionretest();
    // The statement found last at a loop's start, and its form (kept
    // across calls and returns: a hit needs both).
    int32_t reprise = -1;
    const Enonce* enoncereprise = nullptr;
    const Forme* formereprise = nullptr;
    // The calls made here, to come back to: the caller's form, the statement
    // after the call, and its re-test position.
    struct Appelant {
        Forme* forme;
        const Enonce* apres;
        int32_t* retest;
    };
    // As deep as the call stack goes.
    constexpr int appelsmax = profondeurmax;
    Appelant appelants[appelsmax];
    Appelant* haut = appelants; // above the last call made here
    // The last call statement that went into a form here (the others in
    // appelesconnus).
    Appele appele;
    appele.e = nullptr;
    // Where a returning statement ends (the run stays there at depth 0).
    int32_t finretour;
    // The script that a CALL A of a literal script or a CALL B called last,
    // as it was found: its head, number, form, first statement and re-test
    // position, while no form has changed.
    struct Calcule {
        int32_t cible = -1;
        uint32_t generation = 0;
        int32_t tete = 0;
        int16_t script = 0;
        Forme* forme = nullptr;
        const Enonce* entree = nullptr;
        int32_t* retest = nullptr;
    } calcule;
    // The ENDLOOP D that went back to its loop's start last, and how many
    // times in a row.
    const Enonce* findernier = nullptr;
    int retours = 0;
    // How the passes of a loop of a CALL and an assignment stopped.
    Appels appels;
    // The block that a call goes through with the call (its SUBROUTINE run),
    // and whether its frame is left unpushed for blocappelde<true>.
    const Enonce* bloc;
    bool attente;
    // After a statement: the next one, unless the watch is due or the next
    // statement is not known here (the outer loop then makes the checks).
#define VEXO_SUIVANT                                                                                         \
    if (!suivant || veilledue(n + 1)) [[unlikely]]                                                           \
        goto fait;                                                                                           \
    ++n;                                                                                                     \
    e = suivant;                                                                                             \
    goto* sortes[static_cast<uint8_t>(e->sorte)]
    // Into the form of a called script at its statement `entree`, the caller
    // kept to come back to the statement after the call.
#define VEXO_ENTRER(forme, retestappele, entree)                                                             \
    *haut++ = Appelant{f, e + 1, retest};                                                                    \
    f = (forme);                                                                                             \
    enonces = f->enonces.data();                                                                             \
    operandes = f->operandes.data();                                                                         \
    retest = (retestappele);                                                                                 \
    suivant = (entree)
    // A statement whose functions may have called out: the escape flag and
    // the code are looked at as well.
#define VEXO_SUIVANT_APRES_APPEL                                                                             \
    if (escprg == 1 || generation != generationformes) [[unlikely]]                                          \
        goto fait;                                                                                           \
    VEXO_SUIVANT
    goto* sortes[static_cast<uint8_t>(e->sorte)];
passe:
    ptrinstr = e->suivant;
    suivant = e + 1;
    VEXO_SUIVANT;
affecte:
    if (!affectation(*f, *e))
        goto octets;
    suivant = e + 1;
    VEXO_SUIVANT;
chainee:
    if (!operationchaine(*f, *e))
        goto octets;
    suivant = e + 1;
    VEXO_SUIVANT;
calculee:
    fini = affectationcalculee(*f, *e);
    goto assignee;
elementaire:
    fini = affectationelement(*f, *e);
assignee:
    if (fini == Fait::non)
        goto octets;
    suivant = e + 1;
    if (fini == Fait::oui) {
        VEXO_SUIVANT;
    }
    VEXO_SUIVANT_APRES_APPEL;
suite:
    commande = e;
    ptrinstr = e->suivant;
    suivant = e + 1;
    VEXO_SUIVANT;
teste:
    commande = e;
    if (!siunique(*f, *e, operandes[e->premier], retest))
        goto octets;
    suivant = ptrinstr == e->suivant ? e + 1 : e->cible == aucunenonce ? nullptr : enonces + e->cible;
    VEXO_SUIVANT;
sautee:
    commande = e;
    ptrinstr = e->aux;
    suivant = e->cible == aucunenonce ? nullptr : enonces + e->cible;
    VEXO_SUIVANT;
sitous:
    // IF of several numbers, or whose walk tests other statements.
    commande = e;
    if (!si(*f, *e))
        goto octets;
    suivant = ptrinstr == e->suivant ? e + 1 : enonceen(*f, ptrinstr);
    VEXO_SUIVANT_APRES_APPEL;
simple:
    // IF of plain numbers, and the same in the statements its walk tests.
    commande = e;
    if (!sisimple(*f, *e, retest, suivant))
        goto octets;
    VEXO_SUIVANT;
calculesi:
    // The same of plain or short worked-out numbers.
    commande = e;
    suivant = sicalcule(*f, *e, retest);
    if (suivant == e)
        goto octets;
    VEXO_SUIVANT;
marquee:
    commande = e;
    if (!marque(*f, *e))
        goto octets;
    suivant = e + 1;
    VEXO_SUIVANT_APRES_APPEL;
sortie:
    // EXITLOOP: on after its ENDLOOP, the loop closed.
    commande = e;
    ptrinstr = e->aux;
    if (Boucle* b = interieuredici()) {
        b->compte = 0;
        depilerboucle();
    }
    suivant = enonceen(*f, ptrinstr);
    VEXO_SUIVANT;
lettree:
    // A handler's letter of numbers, whose routine calls nothing back, or
    // one run from its decoded form, which may call out or stop the run.
    commande = e;
    codeencours = e->code;
    corpsencours = e->pos + 4;
    if (!(e->sorte == Sorte::lettredecodee   ? lettredecodeeici(*f, *e)
          : e->sorte == Sorte::lettrenombres ? lettre(*f, *e, operandes + e->premier)
                                             : lettrepremiere(*f, *e, operandes + e->premier)))
        goto octets;
    if (etatexec != 0) [[unlikely]]
        goto fait;
    suivant = e + 1;
    VEXO_SUIVANT_APRES_APPEL;
choisie:
    // CHOICE A and B: a text chosen by its position, the position of a
    // text; C of a mode plain or worked out, from literals; nothing called
    // out. An A may run the L after it, unless the watch falls between
    // them (ptrinstr then left after the L): both counted, on after the L.
    commande = e;
    codeencours = e->code;
    corpsencours = e->pos + 4;
    if (!(e->sorte == Sorte::choixcalcule ? choixcalcule(*f, *e) : choixtexte(*f, *e, veilledue(n + 1))))
        goto octets;
    if (ptrinstr != e->suivant) {
        // The L after it ran too, counted.
        ++n;
        ++e;
    }
    suivant = e + 1;
    VEXO_SUIVANT;
bouclee:
    // LOOP C, E, F, ENDLOOP B and E: numbers only, nothing called out; on
    // where they leave the run.
    commande = e;
    if (!lettreboucle(*f, *e, operandes + e->premier))
        goto octets;
    suivant = ptrinstr == e->suivant ? e + 1 : enonceen(*f, ptrinstr);
    VEXO_SUIVANT;
ouverte:
    // LOOP A, D, G: a loop opened (status 6 beyond 30).
    commande = e;
    if (!boucle(*f, *e, operandes + e->premier))
        goto octets;
    if (etatexec != 0) [[unlikely]]
        goto fait;
    if (e->aux != 0 && passescourtes(*f, *e, n)) {
        // All its passes run: on after its ENDLOOP, the last command run.
        e += 2;
        commande = e;
        suivant = e + 1;
        VEXO_SUIVANT;
    }
    if (e->cible != aucunenonce && pileboucles[static_cast<std::size_t>(profboucle)].compte >= 3) {
        // A loop of passes enough that the passes run (its ENDLOOP A or B at
        // cible): into them at once, at its first statement.
        if (escprg == 1 || generation != generationformes) [[unlikely]]
            goto fait;
        e = enonces + e->cible;
        goto corps;
    }
    suivant = e + 1;
    VEXO_SUIVANT_APRES_APPEL;
boucleA:
    // The next pass or the loop's end; nothing else can stop the run.
    commande = e;
    finboucle(*e);
    goto repris;
boucleD:
    commande = e;
    if (!finboucleD(*f, *e))
        goto octets;
    goto reprisapresappel;
boucleDcorps:
    // ENDLOOP D of a loop that the passes may run: they are entered at its
    // second loop-back in a row.
    commande = e;
    if (!finboucleD(*f, *e))
        goto octets;
    if (ptrinstr == enonces[e->cible].pos) {
        if (e != findernier) {
            findernier = e;
            retours = 0;
        }
        if (++retours >= 2)
            goto corps;
    }
    goto repris;
boucleFcalculee:
    // ENDLOOP F of expressions.
    commande = e;
    if (!finboucleF(*f, *e, operandes + e->premier))
        goto octets;
reprisapresappel:
    // After an ENDLOOP whose numbers' functions may have called out.
    if (escprg == 1 || generation != generationformes) [[unlikely]]
        goto fait;
    goto repris;
boucleF:
    commande = e;
    if (!finboucleFconstante(*e, operandes + e->premier))
        goto octets;
repris:
    if (ptrinstr != reprise || formereprise != f) {
        const uint16_t j = f->indice(ptrinstr);
        reprise = ptrinstr;
        formereprise = f;
        enoncereprise = j == aucunenonce ? nullptr : enonces + j;
    }
    suivant = enoncereprise;
    VEXO_SUIVANT;
boucleFseule:
    commande = e;
    if (!finboucleFconstante(*e, operandes + e->premier))
        goto octets;
    if (ptrinstr == e[-1].pos) {
        // Back to the assignment before the ENDLOOP, the loop's only statement.
        tour = passesseules(*f, *e, n, ou);
        goto tourne;
    }
    goto repris;
boucleFcorps:
    commande = e;
    if (!finboucleFconstante(*e, operandes + e->premier))
        goto octets;
    if (ptrinstr == enonces[e->cible].pos &&
        assezdepasses(operandes[e->premier].valeur, operandes[e->premier + 1].valeur))
        goto corps;
    goto repris;
boucleFcalculeecorps:
    // ENDLOOP F of worked-out numbers (in tabargs once read), back to its
    // loop's start with passes enough to come: into the passes.
    if (e == arretees && entrerparlafin(*f, *e, n))
        goto corpsfin;
    commande = e;
    if (!finboucleF(*f, *e, operandes + e->premier))
        goto octets;
    if (ptrinstr == enonces[e->cible].pos && assezdepasses(tabargs[0], tabargs[1]))
        goto corps;
    goto repris;
boucleAcorps:
    // ENDLOOP A with passes enough to come, or ENDLOOP C (whose count says
    // nothing of them), back to its loop's start: into the passes.
    commande = e;
    finboucle(*e);
    if (ptrinstr == enonces[e->cible].pos &&
        (pileboucles[static_cast<std::size_t>(profboucle)].compte >= 4 || e->sorte == Sorte::endloopCcorps))
        goto corps;
    goto repris;
boucleBcorps:
    // ENDLOOP B with passes enough to come (a few cost less one statement
    // after the other), or E (whose count says nothing of them), back to its
    // loop's start: into the passes.
    commande = e;
    if (!handlerdeboucle(*e) || !lettredeboucle(*f, *e))
        goto octets;
    if (ptrinstr == e->suivant) {
        suivant = e + 1;
        VEXO_SUIVANT;
    }
    if (ptrinstr == enonces[e->cible].pos &&
        (e->lettre == 'E' || pileboucles[static_cast<std::size_t>(profboucle)].compte >= 4))
        goto corps;
    goto repris;
corps : {
    // Back to the loop's first statement.
    const Enonce* derniere;
    tour = passescorps(*f, *e, n, ou, derniere);
    if (derniere)
        commande = derniere;
    goto tourne;
}
corpsfin : {
    // Back at the ENDLOOP of the passes that stopped last: they start at it.
    const Enonce* derniere;
    --n; // (the ENDLOOP, counted by the passes)
    tour = passescorps(*f, *e, n, ou, derniere, f->corps[static_cast<std::size_t>(e->aux)].fin);
    if (derniere)
        commande = derniere;
}
tourne:
    // After the passes: on after the statement they stopped on, or at it.
    switch (tour) {
    case Tour::non:
        break;
    case Tour::veille:
        e = ou;
        goto fait;
    case Tour::enonce:
        // (an ENDLOOP whose own check failed then runs on its own)
        arretees = ou == e ? nullptr : e;
        e = ou;
        goto* sortes[static_cast<uint8_t>(e->sorte)];
    case Tour::fin:
        e = ou;
        break;
    }
    goto repris;
blocconstant:
    commande = e;
    if (!blocici(*e, operandes + e->premier))
        goto bloc;
    suivant = e + 1;
    VEXO_SUIVANT;
bloc:
    // SUBROUTINE: the block that holds the key, or the end of the run.
    commande = e;
    if (!sousroutine(*f, static_cast<uint16_t>(e - enonces)))
        goto octets;
    if (drapretour != 0 || generation != generationformes) [[unlikely]]
        goto fait;
    suivant = ptrinstr == e->suivant ? e + 1 : enonceen(*f, ptrinstr); // a block further on
    VEXO_SUIVANT_APRES_APPEL;
appelle : {
    commande = e;
    bool connu = e == appele.e && appele.generation == generationformes && profappel < profondeurmax;
    if (!connu && e != appele.e && reprendre(appele, appelesconnus, e))
        connu = appele.generation == generationformes && profappel < profondeurmax;
    bloc = nullptr;
    attente = false;
    if (connu && appele.nombres && haut != appelants + appelsmax && appele.locales != baselocales) {
        // The block that holds the first number, a literal or one read from
        // a variable or a local, is run with the call unless the watch
        // comes between them.
        bloc = !veilledue(n + 1) ? appele.bloc : nullptr;
        if (!appelnombres(*e, operandes + e->premier, appele, bloc != nullptr))
            goto octets;
        if (!bloc && appele.nombres == 2 && !veilledue(n + 1))
            bloc = blocdecle(appele);
    } else if (connu && appele.bloc && e->sorte == Sorte::callAcible && e->cible != aucunenonce &&
               haut != appelants + appelsmax && !veilledue(n + 1) && etatexec == 0 && escprg != 1 &&
               generation == generationformes) {
        // Numbers that have their steps, then the block that holds the key.
        attente = appele.routine == 2 && !veilledue(n + 2);
        if (!appelcourtslus(*f, *e, appele.locales))
            goto octets;
        if (attente)
            attendrebloccourt(*e, appele.locales, appele.script);
        else
            entrerbloccourt(*e, appele.locales, appele.script, appele.cle, appele.bloc->suivant);
        bloc = appele.bloc;
    } else {
        const int32_t connue = connu ? appele.tete : 0;
        const int32_t tete = e->sorte == Sorte::callAconstant
                                 ? appelconstant(*e, operandes + e->premier, connue)
                                 : appelciblecourt(*f, *e, operandes + e->premier, connue);
        if (tete < 0)
            goto octets;
        if (etatexec != 0 || generation != generationformes || escprg == 1) [[unlikely]]
            goto fait;
        if (tete == 0) { // nothing called
            suivant = e + 1;
            VEXO_SUIVANT;
        }
        if (haut == appelants + appelsmax)
            goto fait;
        // Into the called script's form, at its first statement.
        if (!connu && !retenir(appele, appelesconnus, *e, operandes + e->premier, tete, generation))
            goto fait;
        // Through the block there that holds the call's first number, a
        // literal no function has written over since, unless the watch
        // comes between them.
        if (appele.bloc && !e->effets && !veilledue(n + 1)) {
            bloc = appele.bloc;
            apreslitteral(appele.cle);
            ptrinstr = bloc->suivant;
        }
    }
}
appelentre:
    // The call made into appele's script, through `bloc` when not null (its
    // frame unpushed with `attente`).
    if (bloc && appele.routine && !veilledue(n + 2)) {
        // The block's first statements run from here, the SUBROUTINE and
        // the first one counted; when they end at its RETURN A or ENDSUB,
        // not watched, its frame is popped here, the called form never
        // entered. Else in that form as if entered at the block.
        uint32_t compte = n + 2;
        const Suite r =
            (attente ? blocappelde<true> : blocappelde<false>)(*appele.forme, bloc[1], compte, appele.retest,
                                                               appele.entree, appele.cle);
        if (r.suivant && r.suivant->sorte == Sorte::endsub && !veilledue(compte + 1)) [[likely]] {
            n = compte + 1;
            commande = r.suivant;
            if (r.commande)
                depiler();
            else // (the frame not pushed)
                ptrinstr = e->suivant;
            suivant = ptrinstr == e[1].pos ? e + 1 : enonceen(*f, ptrinstr);
            VEXO_SUIVANT;
        }
        VEXO_ENTRER(appele.forme, appele.retest, appele.entree);
        n = compte;
        e = bloc + 1;
        commande = appele.entree;
        if (r.suivant == e)
            goto* sortes[static_cast<uint8_t>(f->etapesblocs[static_cast<std::size_t>(e - enonces)].origine)];
        commande = r.commande;
        suivant = r.suivant;
        VEXO_SUIVANT;
    }
    VEXO_ENTRER(appele.forme, appele.retest, appele.entree);
    if (bloc) {
        // (The walk to a block further on is the first SUBROUTINE's.)
        ++n;
        e = appele.entree;
        commande = e;
        suivant = bloc + 1;
    }
    VEXO_SUIVANT;
appellesi:
    [[gnu::cold]];
    {
        // CALL D, E, F and G of the shape appelleger whose script is known
        // (Enonce::cible): CALL A's road, the call made by appelersi, while what
        // was found for the statement holds.
        if (e->aux != appelleger || e->cible == aucunenonce || haut == appelants + appelsmax)
            goto appellecalcule;
        commande = e;
        const Appelsi appelsi = appelersi(*f, *e, appele, generation, n);
        if (appelsi.fait <= 0) {
            if (appelsi.fait < 0)
                goto octets;
            suivant = e + 1; // its condition did not hold
            VEXO_SUIVANT;
        }
        if (appelsi.fait == 2)
            goto appellecalcule;
        bloc = appelsi.bloc;
        attente = false;
        goto appelentre;
    }
appellecalcule : {
    // CALL A and B of expressions, or of a script worked out: into the
    // called script's form, at its first statement.
    commande = e;
    // (CALL B, and CALL E of the shape appelcomparecourt, into the running
    // script found last: no target to work out.)
    if (e->aux >= appelpropre &&
        (e->sorte == Sorte::callB || (e->aux == appelcomparecourt && e->sorte == Sorte::callE)) &&
        scriptexec == calcule.cible && calcule.generation == generationformes &&
        haut != appelants + appelsmax && profappel < profondeurmax)
        goto propre;
    if (const int32_t cible = ciblecalculee(*e, operandes + e->premier);
        cible > 0 && haut != appelants + appelsmax && profappel < profondeurmax) {
        // Into a script whose head and form are known from its last call.
        if (cible != calcule.cible || calcule.generation != generationformes) {
            const int32_t tete = cible / 10 == 0 ? 0 : entetescript(cible);
            Forme* g = tete != 0 ? formede(tete) : nullptr;
            const Enonce* entree = g ? enonceen(*g, tete + tailleentete) : nullptr;
            if (!entree || generation != generationformes)
                goto general;
            const int16_t script = mot16(tete + EnteteScript::numero);
            calcule = Calcule{cible,
                              generationformes,
                              tete,
                              script,
                              g,
                              entree,
                              script >= 0 && script < 660 ? &posretest[script / 10] : nullptr};
        }
        if (e->aux >= appelpropre && (e->sorte == Sorte::callB || e->aux == appelcomparecourt))
            goto propre;
        const int appele = e->aux == appelleger
                               ? appelcourant(*f, *e, calcule.tete, calcule.script)
                               : appelconnu(*f, *e, operandes + e->premier, calcule.tete, calcule.script);
        if (appele < 0)
            goto octets;
        if (appele == 0) { // its comparison did not hold
            suivant = e + 1;
            VEXO_SUIVANT;
        }
        VEXO_ENTRER(calcule.forme, calcule.retest, calcule.entree);
        // Through the SUBROUTINE of numbers at its start that holds the key,
        // unless the watch comes between them.
        if (calcule.entree->sorte == Sorte::subroutineconstante && !veilledue(n + 1)) {
            if (const Enonce* s = entrerbloc(*calcule.forme, calcule.entree)) {
                ++n;
                e = calcule.entree;
                commande = e;
                suivant = s + 1;
            }
        }
        VEXO_SUIVANT;
    }
general:
    const int32_t avant = profappel;
    if (!appel(*f, *e, operandes + e->premier))
        goto octets;
    if (etatexec != 0 || escprg == 1 || generation != generationformes) [[unlikely]]
        goto fait;
    if (profappel == avant) { // nothing called
        suivant = e + 1;
        VEXO_SUIVANT;
    }
    Forme* g = formede(baselocales - EnteteScript::locales);
    const uint16_t j = g && generation == generationformes ? g->indice(ptrinstr) : aucunenonce;
    if (j == aucunenonce || haut == appelants + appelsmax)
        goto fait;
    VEXO_ENTRER(g, positionretest(), enonces + j);
    VEXO_SUIVANT;
}
propre : {
    // CALL B into the running script, or D and E whose numbers have their
    // steps, whose head and form are known from the last call, and through
    // the SUBROUTINE of numbers at its start when it holds the key, unless
    // the watch comes between them.
    const Enonce* bloc =
        calcule.entree->sorte == Sorte::subroutineconstante && !veilledue(n + 1) ? calcule.entree : nullptr;
    const int appele =
        e->sorte == Sorte::callB ? appelsurplace(*f, *e, calcule.tete, calcule.script, *calcule.forme, bloc)
        : e->sorte == Sorte::callE
            ? appelcompareparetapes<3>(*f, *e, calcule.tete, calcule.script, *calcule.forme, bloc)
            : appelcompareparetapes<4>(*f, *e, calcule.tete, calcule.script, *calcule.forme, bloc);
    if (appele < 0)
        goto octets;
    if (appele == 0) { // its comparison did not hold
        suivant = e + 1;
        VEXO_SUIVANT;
    }
    VEXO_ENTRER(calcule.forme, calcule.retest, calcule.entree);
    if (appele >= 2) { // after the SUBROUTINE appele - 2 statements after bloc
        ++n;
        e = bloc;
        commande = bloc;
        suivant = bloc + (appele - 1);
    }
    VEXO_SUIVANT;
}
bloccourt : {
    // A block's first statements, run at once (else as decoded).
    const Suite r = blocappel(*f, *e, n, retest, commande);
    if (r.suivant == e) [[unlikely]]
        goto* sortes[static_cast<uint8_t>(f->etapesblocs[static_cast<std::size_t>(e - enonces)].origine)];
    commande = r.commande;
    suivant = r.suivant;
    VEXO_SUIVANT;
}
retoursi : {
    // RETURN C, D: back when its numbers say so, else on.
    commande = e;
    bool rendre;
    if (!(e->aux == retourcompare ? retourcomparant(*f, *e, rendre)
          : e->aux != 0           ? retoursisimple(*f, *e, rendre)
                                  : retoursi(*f, *e, rendre)))
        goto octets;
    if (escprg == 1 || generation != generationformes) [[unlikely]] {
        if (rendre)
            retourner(e->suivant);
        goto fait;
    }
    if (!rendre) {
        suivant = e + 1;
        VEXO_SUIVANT;
    }
    finretour = e->suivant;
    goto retourne;
}
rendu : {
    // RETURN A: back to the caller, its numbers in the caller's locals, or
    // on in the script it hands the run over to.
    commande = e;
    // A hand-over counts the RETURN, then the head passed: the watch due
    // between them is left to the bytes.
    if (e->aux != retoursansrelais && veilledue(n + 1)) [[unlikely]]
        goto octets;
    const int rendu = retourparetapes(*f, *e);
    if (rendu < 0)
        goto octets;
    if (rendu == 0)
        goto fait;
    if (rendu > 1) {
        // Handed over: into that script's form at its first statement, the
        // head counted as one statement, the call's frame kept.
        ++n;
        f = relais.forme;
        enonces = f->enonces.data();
        operandes = f->operandes.data();
        retest = relais.retest;
        reprise = -1;
        suivant = relais.entree;
        VEXO_SUIVANT;
    }
    finretour = e->suivant;
    goto retourne;
}
retour:
    // ENDSUB, RETURN B: back into the form of a call made here, after the
    // call when the return goes there.
    commande = e;
    if (haut != appelants)
        goto depile;
    finretour = e->pos + 5;
retourne : {
    if (haut == appelants) {
        retourner(finretour);
        goto fait;
    }
depile:
    // The frame of that call is the last one.
    depiler();
    const Appelant& a = *--haut;
    f = a.forme;
    enonces = f->enonces.data();
    operandes = f->operandes.data();
    retest = a.retest;
    if (ptrinstr == a.apres->pos) {
        suivant = a.apres;
    } else {
        const uint16_t j = f->indice(ptrinstr);
        suivant = j == aucunenonce ? nullptr : enonces + j;
    }
    VEXO_SUIVANT;
}
boucleFappel:
    // ENDLOOP F of a loop of a CALL and an assignment: its passes run in
    // passesappel while they go its way. (Marked cold, for the other
    // statements' code to keep its place.)
    [[gnu::cold]];
    commande = e;
    switch (passesappel(*f, *e, n, appele, generation, haut != appelants + appelsmax, appels)) {
    case Appels::refus:
        goto octets;
    case Appels::avant:
        commande = appels.commande;
        suivant = appels.suivant;
        VEXO_SUIVANT;
    case Appels::reprise:
        goto repris;
    default:
        // As the CALL road after the block routine stopped short.
        e -= 2;
        VEXO_ENTRER(appele.forme, appele.retest, appele.entree);
        n = appels.compte;
        e = appele.bloc + 1;
        commande = appele.entree;
        if (appels.bloc.suivant == e)
            goto* sortes[static_cast<uint8_t>(f->etapesblocs[static_cast<std::size_t>(e - enonces)].origine)];
        commande = appels.bloc.commande;
        suivant = appels.bloc.suivant;
        VEXO_SUIVANT;
    }
#undef VEXO_ENTRER
#undef VEXO_SUIVANT_APRES_APPEL
#undef VEXO_SUIVANT
fait:
    arret = Arret::fait;
    goto autre;
octets:
    arret = Arret::octets;
autre:
    if (commande) {
        codeencours = commande->code;
        corpsencours = commande->pos + 4;
    }
    forme = f;
    // By address: after a RETURN that blocappel ran, e is the copy of the
    // statement kept in its step (and the caller then looks the statement
    // up again from ptrinstr).
    i = static_cast<uint16_t>((reinterpret_cast<uintptr_t>(e) - reinterpret_cast<uintptr_t>(enonces)) /
                              sizeof(Enonce));
    pas = n;
    return arret;
}

// What a letter of numbers whose routine refused its statement leaves (no
// destination read): o, its last number, read as lirenombre reads it, its
// value v as kept in tabargs, adrdest already the place after it (an
// expression worked out once only).
[[gnu::noinline]] void laisserrefus(const Forme& f, const Operande& o, double v)
{
    lettrerefusee = false;
    adrvariable = 0;
    nomtableau = false;
    indtexte = 0;
    numnom = 0;
    typeoperande = typenombre;
    switch (o.tag) {
    case tagexpression:
        apresexpressionlue(f, f.expressions[static_cast<std::size_t>(o.adresse)], v);
        break;
    case tagvariable:
        adrlocale = 0;
        adrvariable = o.adresse;
        break;
    case taglocale:
        adrlocale = adrdest;
        typeoperande = typelocale;
        break;
    case tagnombre:
        adrlocale = 0;
        break;
    default:
        adrlocale = 0;
        typeoperande = 0;
        break;
    }
    valnum = v;
}

// The letter of e whose routine may refuse its statement, as lettre runs
// the others.
[[gnu::noinline]] bool lettrerefusable(const Forme& f, const Enonce& e, const Operande* o,
                                       const LettreNombres& l, int valeurs)
{
    if (!l.tronquer)
        return lettreselon<0, Coupe::non, true>(f, e, o, l, valeurs);
    if (!troncaturemateriel)
        return lettreselon<0, Coupe::logiciel, true>(f, e, o, l, valeurs);
    return lettreselon<0, Coupe::materiel, true>(f, e, o, l, valeurs);
}

// Its passes from the CALL on, the call's frame left unpushed for
// blocappelde<true> (`attente`, Appele::routine 2) or pushed. (Each a
// routine of its own, whose registers the other's code does not take.)
template <bool attente>
[[gnu::noinline]] uint8_t passesde(const Forme& f, const Enonce& fin, uint32_t& n, const Appele& a,
                                   uint32_t generation, Appels& t)
{
    const Enonce* const e = &fin - 2;
    const Enonce* const affectee = &fin - 1;
    const Operande* const o = f.operandes.data() + fin.premier;
    // With the frame unpushed, made at the first pass only: the checks
    // that the named variables the call's numbers read hold numbers (no
    // pass writes into a named variable anything but a number, which
    // leaves its kind), `lus` the numbers' steps past them; the frame
    // written (each pass leaves it as it found it, pushed and popped or
    // never pushed, and would write the same).
    const PasCourt* lus = nullptr;
    for (;;) {
        // On at the CALL (the watch after none of the ENDLOOP, the CALL
        // and its SUBROUTINE, nor the block's first statement: the three
        // statements after the n-th).
        static_assert(periodeveille > 3);
        if (((n + 3) & (periodeveille - 1)) < 3 || a.generation != generationformes ||
            profappel >= profondeurmax || etatexec != 0 || escprg == 1 || generation != generationformes)
            return Appels::avant;
        if constexpr (attente) {
            // (appelcourtslus)
            const bool premiere = lus == nullptr;
            if (premiere && !(lus = apresverifications(mem(), f.courts.data() + e->cible)))
                return Appels::avant;
            const int32_t base = baselocales;
            double v;
            Traces lues;
            const PasCourt* const dernier = lirecourts<false>(f, lus, base, a.locales, v, lues);
            adrdest = adressecourts(*dernier, base);
            if (dernier->expression) {
                indtextetab = 0;
                adrtableau = 0;
            }
            ++n;
            if (premiere)
                attendrebloccourt(*e, a.locales, a.script);
        } else {
            if (!appelcourtslus(f, *e, a.locales))
                return Appels::avant;
            ++n;
            entrerbloccourt(*e, a.locales, a.script, a.cle, a.bloc->suivant);
        }
        uint32_t compte = n + 2;
        const Suite r = blocappelde<attente>(*a.forme, a.bloc[1], compte, a.retest, a.entree, a.cle);
        if (!r.suivant || r.suivant->sorte != Sorte::endsub || veilledue(compte + 1)) [[unlikely]] {
            t.bloc = r;
            t.compte = compte;
            return Appels::court;
        }
        n = compte + 1;
        if (r.commande)
            depiler();
        else // (the frame not pushed)
            ptrinstr = e->suivant;
        // The assignment, then the ENDLOOP; a pass that stops before one
        // leaves in t where the run goes on (else t keeps the ENDLOOP and
        // the CALL that passesappel gave it).
        const Enonce* suite;
        if (ptrinstr != affectee->pos) {
            suite = enonceen(f, ptrinstr);
        } else if (veilledue(n + 1) || !affectation(f, *affectee)) {
            suite = affectee;
        } else if (++n, veilledue(n + 1) || !finboucleFconstante(fin, o)) {
            suite = &fin;
        } else {
            ++n;
            if (ptrinstr != e->pos)
                return Appels::reprise;
            continue;
        }
        t.commande = r.suivant;
        t.suivant = suite;
        return Appels::avant;
    }
}

uint8_t passesappel(Forme& f, const Enonce& fin, uint32_t& n, const Appele& a, uint32_t generation,
                    bool place, Appels& t)
{
    const Enonce* const e = &fin - 2;
    if (!finboucleFconstante(fin, f.operandes.data() + fin.premier))
        return Appels::refus;
    t.commande = &fin;
    t.suivant = e;
    if (ptrinstr != e->pos) {
        // Back to a loop that starts before the CALL: the ENDLOOP made the
        // plain one it was decoded as (as below).
        if (ptrinstr != fin.suivant)
            f.enonces[static_cast<std::size_t>(&fin - f.enonces.data())].sorte = Sorte::endloopFconstant;
        return Appels::reprise;
    }
    // The run loop's CALL road of numbers that have their steps into a
    // block that the block routine runs (e is callAcible of steps: the
    // ENDLOOP's kind says so).
    if (!place || !a.e)
        return Appels::avant;
    if (e != a.e || a.nombres != 0 || !a.bloc || a.routine == 0) {
        // A call that goes another way while its forms stay, or that is
        // not the last one the run loop made at its ENDLOOP (its block
        // made calls of its own): the ENDLOOP made the plain one it was
        // decoded as, for as long as its form lives (which costs such a
        // loop nothing more at each pass).
        if (e != a.e || a.generation == generationformes)
            f.enonces[static_cast<std::size_t>(&fin - f.enonces.data())].sorte = Sorte::endloopFconstant;
        return Appels::avant;
    }
    if (a.routine != 2)
        return passesde<false>(f, fin, n, a, generation, t);
    // The caller's live form for each RETURN A run with the frame unpushed
    // (the running script's: the forms stay while the passes go on).
    rapide::attente.appelant = formevivante(scriptexec);
    const uint8_t r = passesde<true>(f, fin, n, a, generation, t);
    rapide::attente.appelant = nullptr;
    return r;
}

int32_t appelciblecourt(const Forme& f, const Enonce& e, const Operande* o, int32_t connue)
{
    if (connue != 0 && e.cible != aucunenonce)
        return appelcourts(f, e, connue);
    return appelcible(f, e, o, connue);
}

} // namespace

namespace rapide
{

bool formejointe(const Forme& f, const Expression& x)
{
    if (x.nombrerapide < 2 || x.nombrerapide > 4)
        return false;
    const PasCalcul* c = f.rapides.data() + x.rapide;
    if (c[0].sorte != Calcul::nombre && c[0].sorte != Calcul::variable && c[0].sorte != Calcul::locale)
        return false;
    for (int k = 1; k < x.nombrerapide - 1; ++k) {
        const Calcul s = c[k].sorte;
        if (!(s >= Calcul::plusnombre && s <= Calcul::diviselocale) &&
            !(s >= Calcul::restenombre && s <= Calcul::supegalnombre))
            return false;
    }
    return c[x.nombrerapide - 1].sorte == Calcul::fin;
}

namespace
{
// The element of one plain index or of two that the steps c name (their
// count before Calcul::fin in `pris`), or false.
bool elementplain(const PasCalcul* c, int& pris)
{
    auto dans = [](Calcul s, Calcul premier) {
        const int k = static_cast<int>(s) - static_cast<int>(premier);
        return k >= 0 && k <= 2;
    };
    if (dans(c[0].sorte, Calcul::elementnombre)) {
        pris = 1;
        return true;
    }
    pris = 2;
    return dans(c[0].sorte, Calcul::nombre) && dans(c[1].sorte, Calcul::element2nombre);
}
} // namespace

bool formeoperandeelement(const Forme& f, const Expression& x)
{
    const int n = x.nombrerapide;
    if (n != 4 && n != 5)
        return false;
    const PasCalcul* c = f.rapides.data() + x.rapide;
    const Calcul op = c[n - 2].sorte;
    int pris;
    return (c[0].sorte == Calcul::nombre || c[0].sorte == Calcul::variable || c[0].sorte == Calcul::locale) &&
           elementplain(c + 1, pris) && pris == n - 3 &&
           (op == Calcul::plus || op == Calcul::moins || op == Calcul::fois || op == Calcul::divise) &&
           c[n - 1].sorte == Calcul::fin;
}

bool formeelementseul(const Forme& f, const Expression& x)
{
    int pris;
    return (x.nombrerapide == 2 || x.nombrerapide == 3) && elementplain(f.rapides.data() + x.rapide, pris) &&
           pris == x.nombrerapide - 1;
}

} // namespace rapide

bool boucleseule(const Forme& f, const Enonce& s)
{
    using namespace rapide;
    if (s.sorte != Sorte::affectationcalculee && s.sorte != Sorte::affectationelement)
        return false;
    const Expression& x = f.expressions[static_cast<std::size_t>(s.aux)];
    if (x.effets)
        return false;
    // Longer chains without elements, the passes of several statements run
    // by their moves.
    if (s.sorte == Sorte::affectationcalculee)
        return formejointe(f, x) || (x.elements && (x.chaine || formeoperandeelement(f, x)));
    const Expression& xd = f.expressions[static_cast<std::size_t>(f.operandes[s.premier].adresse)];
    return !xd.effets && (formeelementseul(f, xd) || xd.chaine) && x.chaine;
}

// The outer loop over the statements of the forms. A statement of a kind
// that the inner loop runs (sortesinternes) goes to interne, which runs it
// and those after it until one of another kind, a call out, the watch or
// the byte path stops it; this loop runs the kinds left (handlers, IF of
// several numbers, CALL of expressions ...). After a statement that went on
// to the next one in its form, the loop goes on at once; after a jump, a
// call out or the watch, it looks for the statement at ptrinstr in this form
// or another (and checks the locals when they moved); it hands a statement
// to the byte path by answering true with ptrinstr on it.
bool executerforme(uint32_t& pas)
{
    if (!decodageactif())
        return true;
    Forme* f = formeen(ptrinstr);
    if (!f || !localessures())
        return true;
    Forme* precedente = f;
    uint32_t generation = generationformes;
    // Locals known to lie in a head of the store, written here directly.
    int32_t sures[2] = {baselocales, baselocales};
    uint32_t n = pas;
    uint16_t i = f->indice(ptrinstr);
    // The statements of f, kept here: a write into the engine memory would
    // otherwise make the loop read them from f again.
    const Enonce* enonces;
    auto changer = [&](Forme* g) {
        f = g;
        enonces = g->enonces.data();
    };
    changer(f);
    for (;;) {
        bool regarde;
        if (sortesinternes[static_cast<uint8_t>(enonces[i].sorte)]) {
            Forme* avant = f;
            const Arret arret = interne(f, i, n, generation);
            if (f != avant) {
                // Into a script called there, or back from one: the locals
                // lie in its head.
                Forme* g = f;
                f = avant;
                precedente = avant;
                changer(g);
                sures[1] = sures[0];
                sures[0] = baselocales;
            }
            if (arret == Arret::octets) {
                ptrinstr = enonces[i].pos;
                pas = n;
                return true;
            }
            if (arret == Arret::fait) {
                // The checks after a command statement.
                if (ptrinstr == 0 || drapfin == 1) [[unlikely]] {
                    drapfin = 1;
                    pas = n;
                    return false;
                }
                if (etatexec != 0 || drapretour != 0) [[unlikely]] {
                    pas = n;
                    return false;
                }
                goto apresappel;
            }
        }
        {
            // A handler's statement, or one for the bytes (the inner loop
            // runs every other kind).
            const Enonce& e = enonces[i];
            if (e.sorte != Sorte::commande)
                goto octets;
            codeencours = e.code;
            corpsencours = e.pos + 4;
            ptrinstr = e.pos + 4;
            ++evenementsexternes;
            tabhandlers[e.code]();
            // After a command statement.
            if (ptrinstr == 0 || drapfin == 1) [[unlikely]] {
                drapfin = 1;
                pas = n;
                return false;
            }
            if (etatexec != 0 || drapretour != 0 || !apresenonce(n, regarde)) [[unlikely]] {
                pas = n;
                return false;
            }
            goto chercher;
        octets:
            ptrinstr = e.pos;
            pas = n;
            return true;
        }
    apresappel:
        // After an assignment whose functions changed the code: the checks,
        // then the statement looked for again.
        if (!apresenonce(n, regarde)) {
            pas = n;
            return false;
        }
    chercher:
        // A call out, the watch or a move to another script: the statement
        // ptrinstr is on, in this form or another, and the locals checked.
        if (generation != generationformes) {
            generation = generationformes;
            Forme* g = formeen(ptrinstr);
            sures[0] = sures[1] = 0;
            if (!g) {
                pas = n;
                return true;
            }
            changer(g);
            precedente = g;
        }
        {
            uint16_t j = f->indice(ptrinstr);
            if (j == aucunenonce) {
                Forme* autre = precedente;
                if (autre->indice(ptrinstr) == aucunenonce) {
                    autre = formede(entetescript(scriptexec));
                    if (!autre || autre->indice(ptrinstr) == aucunenonce)
                        autre = formeen(ptrinstr);
                    if (!autre) {
                        pas = n;
                        return true;
                    }
                }
                precedente = f;
                changer(autre);
                j = f->indice(ptrinstr);
                if (generation != generationformes) { // a form was built over an older one
                    generation = generationformes;
                    precedente = f;
                }
            }
            i = j;
        }
        if (baselocales != sures[0]) {
            if (baselocales != sures[1] && !localessures()) {
                pas = n;
                return true;
            }
            sures[1] = sures[0];
            sures[0] = baselocales;
        }
    }
}

} // namespace Vexo
