// The hand-over of a RETURN A to another script, run from the decoded forms.
#include "script/interpreter/vexo_relais.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "script/interpreter/vexo_appelsrapides.h"
#include "script/interpreter/vexo_courts.h"
#include "script/interpreter/vexo_lecturelegere.h"
#include "script/interpreter/vexo_nombres.h"

namespace Vexo::rapide
{

Relais relais{};

namespace
{

// The live form of the script whose head is `tete`, its number and its
// statement at its first one; nullptr when the bytes must pass that head
// (not a head, no live form or no statement there).
Forme* formerelais(int32_t tete, int16_t& numero, const Enonce*& entree)
{
    const uint8_t* m = mem();
    if (m[tete] != tagentete || m[tete + 1] != tagentete2)
        return nullptr;
    numero = mot16(tete + EnteteScript::numero);
    Forme* g = formevivante(numero);
    if (!g || g->tete != tete)
        return nullptr;
    const uint16_t j = g->indice(tete + tailleentete);
    if (j == aucunenonce)
        return nullptr;
    entree = g->enonces.data() + j;
    return g;
}

// What the hand-overs of RETURN A of the kind retourrelais found last: the
// head and number of the script handed over to, its form and first
// statement, each in the place of its statement's address (a few apart,
// for chains of hand-overs), holding while no form has changed since.
struct Connu {
    const Enonce* e = nullptr;
    uint32_t generation = 0;
    int32_t tete = 0;
    int16_t numero = 0;
    Forme* forme = nullptr;
    const Enonce* entree = nullptr;
};
Connu connus[8];

// The head passed: the script of form g, number `numero`, runs from its
// first statement `entree`.
int passertete(Forme* g, int32_t tete, int16_t numero, const Enonce* entree)
{
    scriptexec = numero;
    baselocales = tete + EnteteScript::locales;
    ptrinstr = tete + tailleentete;
    passageautorise = 0;
    relais = Relais{g, entree, positionretest()};
    return 2;
}

} // namespace

int relayer(const Forme& f, const Enonce& e, Lus& l, int32_t base)
{
    if (interieuredici())
        return -1;
    const int32_t tete = entetescript(static_cast<int32_t>(std::trunc(borner(l.v, 0, 32767))));
    int16_t numero;
    const Enonce* entree;
    Forme* g = formerelais(tete, numero, entree);
    if (!g)
        return -1;
    // Each number into that script's local as it is read, as the bytes
    // write them (a live form's head holds no statement: written without
    // telling the forms), the locals written put back when one cannot be
    // read here.
    const int32_t locales = tete + EnteteScript::locales;
    const Operande* o = f.operandes.data() + e.premier;
    double anciennes[10];
    for (int k = 1; k < e.nops; ++k) {
        const int i = k - 1;
        if (!l.lire(f, o[k], base)) {
            for (int p = 0; p < std::min(i, 10); ++p)
                ecrire8(mem(), locales + 8 * p, anciennes[p]);
            return -1;
        }
        if (i < 10) {
            anciennes[i] = lire8(mem(), locales + 8 * i);
            ecrire8(mem(), locales + 8 * i, l.v);
        }
    }
    l.finir(f, base);
    return passertete(g, tete, numero, entree);
}

int relayerlitteral(const Forme& f, const Enonce& e)
{
    Connu& c = connus[reinterpret_cast<uintptr_t>(&e) / sizeof(Enonce) % std::size(connus)];
    if (c.e != &e || c.generation != generationformes) {
        const double s = f.operandes[e.premier].valeur;
        const int32_t tete = entetescript(static_cast<int32_t>(std::trunc(borner(s, 0, 32767))));
        if (tete == 0 || e.cible == aucunenonce)
            return 0;
        Connu trouve{&e, generationformes, tete};
        trouve.forme = formerelais(tete, trouve.numero, trouve.entree);
        if (!trouve.forme)
            return -1;
        c = trouve;
    }
    if (interieuredici())
        return -1;
    const int32_t tete = c.tete;
    // The numbers' steps, each written into that script's local as it is
    // read (those written put back when an element refuses its index).
    if (!rendrecourtsselongenre(f, f.courts.data() + e.cible, baselocales, tete + EnteteScript::locales))
        return -1;
    return passertete(c.forme, tete, c.numero, c.entree);
}

// CALL C by the fused road: its code decoded once for its statement and
// read by its terms, for the run loop's look-up of the script it calls and
// for the call that follows. (Here, and not in a file of its own, whose
// start routine would move all the program's code; its routines go after
// all the program's other code, as the other routines added to the calls'
// roads (VEXO_APRES_CODE): they move no other routine.)

namespace
{
// A term of a CALL C's code read by the fused road: a literal, a named
// variable (checked) or a local, each with its minus.
struct TermeCode {
    enum : uint8_t { nombre, variable, locale };
    uint8_t sorte = nombre;
    bool moins = false;
    int32_t place = 0;
    double valeur = 0;
};

// A CALL C of the fused road decoded once for its statement, while no form
// changed and the same script runs: its code's terms (premier, plus second
// when `somme`) and what reading the code leaves in adrdest. (A cache line
// each, as the code read below: the data that follows them moves by whole
// lines.)
struct ChiffreFusionne {
    const Enonce* e = nullptr;
    uint32_t generation = 0;
    int16_t script = 0;
    bool fusionne = false; // false: not a statement of the running script's form
    bool somme = false;
    bool expression = false;
    Apres dest = Apres::aucune; // as destapres finds it
    int32_t placedest = 0;
    TermeCode premier, second;
    uint8_t libre[8] = {};
};
static_assert(sizeof(ChiffreFusionne) == 64);
ChiffreFusionne chiffresfusionnes[8];

// The code that ciblefusionnee read for the run loop, for the call that
// follows at once (nothing written between them): its statement, while no
// form changed, taken once.
struct ChiffreLu {
    const Enonce* e = nullptr;
    uint32_t generation = 0;
    int32_t adr = 0; // adrdest after it
    bool expression = false;
    double code = 0;
    double chiffre = 0; // its units digit, as the call writes it into V0
    uint8_t libre[24] = {};
};
static_assert(sizeof(ChiffreLu) == 64);
ChiffreLu chiffrelu;

// The term of the operand or joined step p, when it is a literal, a
// variable or a local (plain: the kinds of Calcul::nombre ... locale, or
// joined: plusnombre ... pluslocale).
[[gnu::always_inline]] inline bool termede(const PasCalcul& p, bool joint, TermeCode& t)
{
    const int k = static_cast<int>(p.sorte) - static_cast<int>(joint ? Calcul::plusnombre : Calcul::nombre);
    if (k < 0 || k > 2)
        return false;
    t.sorte = static_cast<uint8_t>(k);
    t.moins = false;
    t.place = k == 0 ? 0 : joint ? p.index : p.adresse;
    t.valeur = p.valeur;
    return true;
}

// The terms of the code o of a CALL C of f into c, when it is of the
// shapes of the fused road.
[[gnu::always_inline]] inline bool termesducode(const Forme& f, const Operande& o, ChiffreFusionne& c)
{
    if (o.tag == tagnombre || o.tag == tagvariable || o.tag == taglocale) {
        c.premier.sorte = o.tag == tagnombre     ? TermeCode::nombre
                          : o.tag == tagvariable ? TermeCode::variable
                                                 : TermeCode::locale;
        c.premier.moins = o.moins != 0;
        c.premier.place = o.tag == tagnombre ? 0 : o.adresse;
        c.premier.valeur = o.tag == tagnombre ? o.valeur : 0;
        c.dest = o.tag == tagnombre ? Apres::aucune : o.tag == tagvariable ? Apres::connue : Apres::locale;
        c.placedest = c.premier.place;
        return true;
    }
    if (o.tag != tagexpression)
        return false;
    const Expression& x = f.expressions[static_cast<std::size_t>(o.adresse)];
    const PasCalcul* p = f.rapides.data() + o.expression.rapide;
    if (x.comparaison != 0 || x.elements || x.dest == Apres::element || x.nombrerapide != 3 ||
        !termede(p[0], false, c.premier) || !termede(p[1], true, c.second))
        return false;
    c.somme = true;
    c.expression = true;
    c.dest = x.dest;
    c.placedest = x.placedest;
    return true;
}

// c's decoded form of e's code, for the script running now (of form f, or
// none).
[[gnu::noinline, gnu::section(VEXO_APRES_CODE)]] void decoderchiffre(ChiffreFusionne& c, const Enonce& e)
{
    const int numero = scriptexec / 10 - 1;
    const Forme* f = numero >= 0 && numero < static_cast<int>(std::size(formesvivantes))
                         ? formesvivantes[numero]
                         : nullptr;
    c = ChiffreFusionne{};
    c.e = &e;
    c.generation = generationformes;
    c.script = scriptexec;
    c.fusionne = f && &e >= f->enonces.data() && &e < f->enonces.data() + f->enonces.size() &&
                 termesducode(*f, f->operandes[e.premier], c);
}

// The value of the term t: false when its named variable holds no number.
[[gnu::always_inline]] inline bool lireterme(const TermeCode& t, const uint8_t* m, int32_t base, double& v)
{
    switch (t.sorte) {
    case TermeCode::nombre:
        v = t.valeur;
        return true;
    case TermeCode::variable:
        if (!genrenumerique(m[t.place - 2]))
            return false;
        v = valeurvariable(m, t.place);
        break;
    default:
        v = lire8(m, base + t.place);
        break;
    }
    v = t.moins ? -v : v;
    return true;
}

// CALL C of the fused road, its code read (code, adr, expression) and its
// units digit, as appelchiffreleger makes it, of N numbers (0: any count
// up to ten).
template <int N>
[[gnu::always_inline]] inline int appelchiffrede(const Forme& f, const Enonce& e, int32_t tete,
                                                 int16_t script, double code, double chiffre, int32_t adr,
                                                 bool expression)
{
    const Operande* o = f.operandes.data() + e.premier;
    const int32_t base = baselocales;
    const uint8_t* m = mem();
    double dernier = code;
    const int32_t locales = tete + EnteteScript::locales;
    const int n = N > 0 ? N : e.nops;
    double anciennes[N > 0 ? N : 10];
    uint8_t* w = mem();
    anciennes[0] = lire8(w, locales);
    ecrire8(w, locales, chiffre);
#pragma GCC unroll 2
    for (int k = 1; k < n; ++k) {
        if (const int r = lireleger(f, o[k], m, base, adr, dernier, expression); r <= 0) {
            for (int j = 0; j < k; ++j)
                ecrire8(mem(), locales + 8 * j, anciennes[j]);
            return r < 0 ? -1 : appelconnu(f, e, o, tete, script);
        }
        w = mem();
        anciennes[k] = lire8(w, locales + 8 * k);
        ecrire8(w, locales + 8 * k, dernier);
    }
    apresnombres(f, o[n - 1], base, dernier, adr, expression);
    empiler(e.suivant, script, locales);
    ptrinstr = tete + tailleentete;
    return 1;
}
} // namespace

[[gnu::section(VEXO_APRES_CODE)]] bool codefusionnable(const Forme& f, const Operande& code)
{
    ChiffreFusionne c;
    return termesducode(f, code, c);
}

[[gnu::section(VEXO_APRES_CODE)]] int32_t ciblefusionnee(const Enonce& e)
{
    if (e.cible != chiffrefusionne)
        return ciblechiffrelue(e);
    ChiffreFusionne* c = chiffresfusionnes + ((reinterpret_cast<uintptr_t>(&e) >> 3) & 7u);
    if (c->e != &e || c->generation != generationformes || c->script != scriptexec) [[unlikely]]
        decoderchiffre(*c, e);
    chiffrelu.e = nullptr;
    if (!c->fusionne)
        return 0;
    const uint8_t* m = mem();
    const int32_t base = baselocales;
    double code, second;
    if (!lireterme(c->premier, m, base, code))
        return 0;
    if (c->somme) {
        if (!lireterme(c->second, m, base, second))
            return 0;
        code += second;
    }
    const int32_t adr = c->dest == Apres::aucune   ? adrdest
                        : c->dest == Apres::connue ? c->placedest
                                                   : base + c->placedest;
    chiffrelu.e = &e;
    chiffrelu.generation = generationformes;
    chiffrelu.adr = adr;
    chiffrelu.expression = c->expression;
    chiffrelu.code = code;
    return scriptetchiffre(code, chiffrelu.chiffre);
}

// CALL C of the fused road: its code as ciblefusionnee read it for the run
// loop just before, or read here.
[[gnu::noinline, gnu::section(VEXO_APRES_CODE)]] int appelchiffrefusionne(const Forme& f, const Enonce& e,
                                                                          int32_t tete, int16_t script)
{
    double code, chiffre;
    int32_t adr = adrdest;
    bool expression = false;
    if (chiffrelu.e == &e && chiffrelu.generation == generationformes) {
        chiffrelu.e = nullptr;
        code = chiffrelu.code;
        chiffre = chiffrelu.chiffre;
        adr = chiffrelu.adr;
        expression = chiffrelu.expression;
    } else {
        const Operande* o = f.operandes.data() + e.premier;
        if (const int r = lireleger(f, o[0], mem(), baselocales, adr, code, expression); r <= 0)
            return r < 0 ? -1 : appelconnu(f, e, o, tete, script);
        chiffre = chiffreunites(tronquer(code));
    }
    switch (e.nops) {
    case 1:
        return appelchiffrede<1>(f, e, tete, script, code, chiffre, adr, expression);
    case 2:
        return appelchiffrede<2>(f, e, tete, script, code, chiffre, adr, expression);
    default:
        return appelchiffrede<0>(f, e, tete, script, code, chiffre, adr, expression);
    }
}

// CALL C whose code is a term plus the remainder of another by a whole
// literal (chiffrereste), in a section of its own after all the others:
// the fused road's routines keep their places. Its decoded form goes into
// the fused road's places (a statement is of one shape or the other), the
// divisor into ChiffreFusionne::libre.

namespace
{
// The terms of the code o of a CALL C of f into c, when it is of that
// shape: the steps push the first term, then the second, take its
// remainder and add them.
[[gnu::always_inline]] inline bool termesreste(const Forme& f, const Operande& o, ChiffreFusionne& c)
{
    if (o.tag != tagexpression)
        return false;
    const Expression& x = f.expressions[static_cast<std::size_t>(o.adresse)];
    const PasCalcul* p = f.rapides.data() + o.expression.rapide;
    if (x.comparaison != 0 || x.elements || x.dest == Apres::element || x.nombrerapide != 5 ||
        !termede(p[0], false, c.premier) || !termede(p[1], false, c.second) ||
        p[2].sorte != Calcul::restenombre || p[3].sorte != Calcul::plus || p[4].sorte != Calcul::fin)
        return false;
    std::memcpy(c.libre, &p[2].index, sizeof p[2].index);
    // The remainder by that literal d taken by a multiply (finreste):
    // m = ceil(2^(31 + l) / |d|), 2^l the least power of two not under |d|,
    // which gives the quotient of every whole number up to 2^31 exactly (m
    // |d| - 2^(31 + l) is under 2^l).
    const uint32_t ad =
        p[2].index < 0 ? 0u - static_cast<uint32_t>(p[2].index) : static_cast<uint32_t>(p[2].index);
    const int l = ad <= 1 ? 0 : 32 - std::countl_zero(ad - 1);
    const uint32_t m = static_cast<uint32_t>(((uint64_t{1} << (31 + l)) + ad - 1) / ad);
    std::memcpy(c.libre + 4, &m, sizeof m);
    c.somme = true;
    c.expression = true;
    c.dest = x.dest;
    c.placedest = x.placedest;
    return true;
}

[[gnu::noinline, gnu::section(VEXO_APPELS_CALCULES)]] void decoderreste(ChiffreFusionne& c, const Enonce& e)
{
    const int numero = scriptexec / 10 - 1;
    const Forme* f = numero >= 0 && numero < static_cast<int>(std::size(formesvivantes))
                         ? formesvivantes[numero]
                         : nullptr;
    c = ChiffreFusionne{};
    c.e = &e;
    c.generation = generationformes;
    c.script = scriptexec;
    c.fusionne = f && &e >= f->enonces.data() && &e < f->enonces.data() + f->enonces.size() &&
                 termesreste(*f, f->operandes[e.premier], c);
}
} // namespace

[[gnu::section(VEXO_APPELS_CALCULES)]] void marquerchiffrereste(const Forme& f, Enonce& e)
{
    ChiffreFusionne c;
    const Operande* o = f.operandes.data() + e.premier;
    if (!termesreste(f, o[0], c) ||
        !std::all_of(o + 1, o + e.nops, [&](const Operande& n) { return nombrejoint(f, n); }))
        return;
    e.aux = appelleger;
    e.cible = chiffrereste;
}

// The end of lirechiffrereste once its terms are read (code the first,
// second the other): code plus the remainder of second by the literal d,
// restelitteral(second, d, d), by the multiply termesreste worked out for d
// in place of a division (the sign of the remainder second's, as the
// division's), and adr as reading the code leaves it. (Out of
// lirechiffrereste, which has no room in its slot for it.)
namespace
{
[[gnu::noinline, gnu::section("vexo.appels_chiffres_restes")]] bool
finreste(const ChiffreFusionne& c, double second, int32_t base, int32_t& adr, double& code)
{
    int32_t d;
    uint32_t m;
    std::memcpy(&d, c.libre, sizeof d);
    std::memcpy(&m, c.libre + 4, sizeof m);
    int32_t x;
    if (entier32(second, x)) {
        const uint32_t ad = d < 0 ? 0u - static_cast<uint32_t>(d) : static_cast<uint32_t>(d);
        const uint32_t a = x < 0 ? 0u - static_cast<uint32_t>(x) : static_cast<uint32_t>(x);
        const int l = 63 - std::countl_zero((uint64_t{ad - 1} << 1) | 1);
        const uint32_t q = static_cast<uint32_t>((uint64_t{a} * m) >> (31 + l));
        const int32_t r = static_cast<int32_t>(a - q * ad);
        code += static_cast<double>(x < 0 ? -r : r);
    } else {
        code += d;
    }
    if (c.dest != Apres::aucune)
        adr = c.dest == Apres::connue ? c.placedest : base + c.placedest;
    return true;
}
} // namespace

[[gnu::section(VEXO_APPELS_CALCULES)]] bool lirechiffrereste(const Enonce& e, int32_t& adr, double& code)
{
    ChiffreFusionne* c = chiffresfusionnes + ((reinterpret_cast<uintptr_t>(&e) >> 3) & 7u);
    if (c->e != &e || c->generation != generationformes || c->script != scriptexec) [[unlikely]] {
        decoderreste(*c, e);
        // The room the division took before finreste: the routines after
        // this one lie where they lay.
        asm volatile("jmp 1f\n\t.skip 0x58, 0xcc\n1:");
    }
    if (!c->fusionne)
        return false;
    const uint8_t* m = mem();
    const int32_t base = baselocales;
    double second;
    if (!lireterme(c->premier, m, base, code) || !lireterme(c->second, m, base, second))
        return false;
    return finreste(*c, second, base, adr, code);
}

} // namespace Vexo::rapide
