// The passes of the loops run from their steps and moves (vexo_corps.h),
// and what their statements leave when the passes stop.
#include "script/interpreter/vexo_lecture.h"

#include "script/interpreter/vexo_appeles.h"
#include "script/interpreter/vexo_appelsrapides.h"
#include "script/interpreter/vexo_appelssi.h"
#include "script/interpreter/vexo_bouclecourte.h"
#include "script/interpreter/vexo_choixcalcules.h"
#include "script/interpreter/vexo_conditioncomparaisons.h"
#include "script/interpreter/vexo_controleselements.h"
#include "script/interpreter/vexo_corps.h"
#include "script/interpreter/vexo_courts.h"
#include "script/interpreter/vexo_horlogeappel.h"
#include "script/interpreter/vexo_lettres.h"
#include "script/interpreter/vexo_lettrespixels.h"
#include "script/interpreter/vexo_nombres.h"
#include "script/interpreter/vexo_rejets.h"

#include <cstddef>
#include <cstring>
#include <emmintrin.h>

// The passes of the loops whose moves hold a pair of letters of pixels
// (vexo_corps.cpp, jumelerpixels) are this file's passes compiled again by
// vexo_corpspixels.cpp, VEXO_PAIRESSEULES 1, with this file's routines
// they call: in a file of their own, their code then moves nothing in that
// of the other loops' passes, as it was without them. The passes of pairs
// in a section of their own, what they call in that file in that of the
// pairs' routines (VEXO_ICI; vexo_corps.h, VEXO_PASSES_PIXELS): after the
// others, they move none of the routines before them.
// The passes of the loops whose IF steps hold tests of elements
// (Mouvement::testelement, testelement2) are made likewise by
// vexo_controleselements.cpp, VEXO_TESTSSEULS 1 as well: the other loops' passes
// keep their code, those moves going to arreter there; theirs, and the
// routines of this file they call, in a section of their own after the
// others (VEXO_PASSES_DEUX).
#ifndef VEXO_PAIRESSEULES
#define VEXO_PAIRESSEULES 0
#endif
#ifndef VEXO_TESTSSEULS
#define VEXO_TESTSSEULS 0
#endif
#define VEXO_PASSES_PAIRES "vexo_passes_paires"
#ifndef VEXO_FILTRESSEULS
#define VEXO_FILTRESSEULS 0
#endif
#ifndef VEXO_LONGUESSEULES
#define VEXO_LONGUESSEULES 0
#endif
#if VEXO_FILTRESSEULS
#define VEXO_ICI gnu::section(VEXO_PASSES_FILTREES)
#elif VEXO_LONGUESSEULES
#define VEXO_ICI gnu::section(VEXO_PASSES_LONGUES)
#elif VEXO_TESTSSEULS
#define VEXO_ICI gnu::section(VEXO_PASSES_DEUX)
#elif VEXO_PAIRESSEULES
#define VEXO_ICI gnu::section(VEXO_PASSES_PIXELS)
#else
#define VEXO_ICI
#endif
#if VEXO_LONGUESSEULES
// (their own copies of the routines of the other passes' sections in theirs)
#undef VEXO_SINON_ELEMENTS
#define VEXO_SINON_ELEMENTS VEXO_PASSES_LONGUES
#undef VEXO_CORPS_DECODAGE
#define VEXO_CORPS_DECODAGE VEXO_PASSES_LONGUES
#endif

// The routines of the CALL A that the passes make in a loop closed by
// ENDLOOP A and into blocks of worked-out values (calculees), in a section
// of their own after all the code (cmake/interprete.ld): they move none of
// the calls' routines.
#define VEXO_PASSES_CALCULEES "enligne_calculees"
// The reads of variables that the passes' short read leaves (placelente),
// of every file that compiles these passes, in a section of their own after
// all the code: they move no routine.
#define VEXO_PASSES_LENTES "passes_lentes"

namespace Vexo
{

namespace rapide
{

namespace
{

// The steps these passes keep a few values of on their stack: those of
// every loop the decoder makes, or of the loops of etapescourtes steps at
// most, which the others' passes run (passescorps); and the bits of the
// steps of letters of pixels found right, one a step.
constexpr int etapespasses = VEXO_LONGUESSEULES ? etapesmax : etapescourtes;
using Sures = std::conditional_t<(etapespasses > 32), uint64_t, uint32_t>;
static_assert(etapespasses <= 64);

// The walk of an IF found none of its tests held.
constexpr uint8_t sanssortie = 255;

// The kind and the number mark of the named variable whose value area is
// at p (at p - 2 and p - 1), read as one word; motnombre, those of a
// variable of the plain kind that holds a number. (The passes write the
// mark with its kind as that word, marquernombre: a read of the word just
// after a write of the mark alone would wait for that write to reach the
// memory.)
[[gnu::always_inline]] inline uint16_t motvariable(const uint8_t* p)
{
    uint16_t w;
    std::memcpy(&w, p - 2, 2);
    return w;
}
constexpr uint16_t motnombre = genrenombre | tagnombre << 8;
[[gnu::always_inline]] inline void marquernombre(uint8_t* m, int32_t a)
{
    auto w = static_cast<uint16_t>(m[a - 2] | tagnombre << 8);
    // (the word hidden from the compiler, which would write the mark alone
    // where it knows the kind)
    asm("" : "+r"(w));
    std::memcpy(m + a - 2, &w, 2);
}
// (a kind that the check of every variable read, VEXO_LU, takes)
static_assert(genresnumeriques[genrenombre]);

// Where the passes read the value of a named variable at p whose word is
// not motnombre, as VEXO_LU then valeurvariable read it (placelente, in
// %rdi): p when its kind is numeric and it holds a number, a zero when it
// holds none, nullptr when its kind is not numeric. Written by hand, out
// of the passes' code and touching no register but %rdi and the flags, so
// that the passes save none around the call and their reads stay short.
// (The call pushes its return below the stack pointer: the passes, which
// call routines, keep nothing there. Every file that compiles these passes
// has its own copy, a symbol local to that file.)
static_assert(genretableaunombres == 5 && genretableautextes == 8 && genretexte == 9 && tagnombre == 0xf1);
static_assert([] {
    for (uint32_t g = 0; g < 256; ++g)
        if ((g == 5 || g == 8 || g == 9) == genresnumeriques[g])
            return false;
    return true;
}());
asm(".pushsection " VEXO_PASSES_LENTES ",\"ax\",@progbits\n\t"
    ".p2align 4\n"
    "vexo_placelente:\n\t"
    "cmpb $5, -2(%rdi)\n\t"
    "je 2f\n\t"
    "cmpb $8, -2(%rdi)\n\t"
    "je 2f\n\t"
    "cmpb $9, -2(%rdi)\n\t"
    "je 2f\n\t"
    "cmpb $0xf1, -1(%rdi)\n\t"
    "je 1f\n\t"
    "lea 3f(%rip), %rdi\n"
    "1:\n\t"
    "ret\n"
    "2:\n\t"
    "xor %edi, %edi\n\t"
    "ret\n\t"
    ".p2align 3\n"
    "3:\n\t"
    ".quad 0\n\t"
    ".popsection");
[[gnu::always_inline]] inline const uint8_t* placelente(const uint8_t* p)
{
    // (what it reads, its kind and mark, told to the compiler)
    asm("call vexo_placelente" : "+D"(p) : "m"(*reinterpret_cast<const uint8_t(*)[2]>(p - 2)) : "cc");
    return p;
}

// What a handler's letter of numbers e leaves in the decoder's variables,
// v being the value that its last read gave (its last number's, or its
// destination's before the result went into it), as lettreselon leaves
// them: the place each number before the last names, then the last one
// read as lirenombre reads it.
[[VEXO_ICI]] void laisserlettre(const Forme& f, const Enonce& e, int32_t base, double v)
{
    const LettreNombres& l = lettresnombres[static_cast<std::size_t>(e.aux)].l;
    const Operande* o = f.operandes.data() + e.premier;
    const int n = l.resultat ? l.entrees : l.entrees - 1;
    int32_t adr = adrdest;
    for (int k = 0; k < n; ++k) {
        if (o[k].tag == tagexpression) {
            adrtableau = 0;
            indtextetab = 0;
        }
        adr = adressesuivie(f, o[k], base, adr);
    }
    adrdest = adr;
    const Operande& d = o[n];
    adrvariable = 0;
    nomtableau = false;
    indtexte = 0;
    numnom = 0;
    typeoperande = typenombre;
    switch (d.tag) {
    case tagexpression:
        apresexpressionlue(f, f.expressions[static_cast<std::size_t>(d.adresse)], v);
        break;
    case tagvariable:
        adrlocale = 0;
        adrdest = adrvariable = d.adresse;
        break;
    case taglocale:
        // (rendre leaves no local behind once the result is in it)
        adrdest = base + d.adresse;
        adrlocale = l.resultat ? 0 : adrdest;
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
    valnum = l.resultat || !l.tronquer ? v : tronquer(v);
}

// What lirenombre leaves of a literal, a named variable or a local o (true;
// else false, having left nothing), its value being v: without reading it
// again.
[[gnu::always_inline]] inline bool nombrelu(const Operande& o, double v)
{
    if (o.tag != tagnombre && o.tag != tagvariable && o.tag != taglocale)
        return false;
    adrvariable = o.tag == tagvariable ? o.adresse : 0;
    if (o.tag != tagnombre)
        adrdest = o.tag == tagvariable ? o.adresse : baselocales + o.adresse;
    adrlocale = o.tag == taglocale ? baselocales + o.adresse : 0;
    nomtableau = false;
    indtexte = 0;
    numnom = 0;
    typeoperande = o.tag == taglocale ? typelocale : typenombre;
    valnum = v;
    return true;
}

// What a loop letter that read its number o as v leaves (lirenombre; t:
// where the elements it read lie, when it reads any).
[[VEXO_ICI]] void laissernombre(const Forme& f, const Operande& o, double v, const Traces* t = nullptr)
{
    if (o.tag == tagexpression) {
        apresexpressionlue(f, f.expressions[static_cast<std::size_t>(o.adresse)], v, t);
        return;
    }
    lirenombre(f, o);
    valnum = v;
}

// What LOOP E leaves, v the value of its last number (sautde): the place
// each number before the last names, then the last one read (t: where the
// elements it read lie, rapide::sautelements).
[[VEXO_ICI]] void laissersaut(const Forme& f, const Enonce& e, int32_t base, double v, const Traces* t)
{
    const Operande* o = f.operandes.data() + e.premier;
    const int n = e.nops - 1;
    int32_t adr = adrdest;
    for (int k = 0; k < n; ++k) {
        if (o[k].tag == tagexpression) {
            adrtableau = 0;
            indtextetab = 0;
        }
        adr = adressesuivie(f, o[k], base, adr);
    }
    adrdest = adr;
    laissernombre(f, o[n], v, t);
}

// What LOOP C and ENDLOOP B leave once the count is in their place o, whose
// value was v (comptedans).
[[VEXO_ICI]] void laissercompte(const Forme& f, const Operande& o, double v)
{
    if (!nombrelu(o, v)) {
        lirenombre(f, o);
        valnum = v;
    }
    if (o.tag == taglocale)
        adrlocale = 0;
}

// What the block b (a BlocEnLigne or a BlocSi) of assignments, plain or of
// worked-out values, that the passes ran leaves, v its last run's value:
// the SUBROUTINE reading its key (apresbloc, adr the call's last place),
// each assignment; answered, its ENDSUB.
template <typename Bloc>
[[gnu::always_inline]] inline const Enonce* laisserblocplat(int32_t adr, const Bloc& b, double v)
{
    apresbloc(adr, b.cle, b.bloc);
    const Forme& g = *b.forme;
    const Enonce* s = b.bloc + 1;
    for (int j = 0; j < b.affectations; ++j, ++s) {
        if (sortedorigine(g, *s) == Sorte::affectationcalculee)
            laissercalculee(g, *s, b.locales, v, Traces{});
        else
            laisseraffectation(g.operandes.data() + s->premier, s->nops - 1, b.locales, v);
    }
    return s;
}

#if !VEXO_PAIRESSEULES
// What the return s of a block that the passes made (of the shapes
// blocpourpasses takes), its locals at base, leaves when its last read gave
// v: as retournulun, retourdeuxlocalesde and rendreplatde leave it.
[[gnu::cold, gnu::section(VEXO_PASSES_APPELS)]] void laisserretour(const Forme& g, const Enonce& s,
                                                                   int32_t base, double v)
{
    const Operande* o = g.operandes.data() + s.premier;
    int32_t adr = adrdest;
    if (s.aux == retournulseul || s.aux == retoursansrelais) {
        // (the place its operand names, then what reading it leaves; RETURN
        // A's number after its script's literal)
        const Operande& p = o[s.aux == retoursansrelais ? 1 : 0];
        if (p.tag == tagvariable)
            adr = p.adresse;
        else if (p.tag == taglocale)
            adr = base + p.adresse;
        apresplat(p, base, v);
    } else if (s.aux == retourcodeplat) {
        // (the places its two numbers name, then what reading the last leaves)
        for (int k = 1; k <= 2; ++k) {
            if (o[k].tag == tagvariable)
                adr = o[k].adresse;
            else if (o[k].tag == taglocale)
                adr = base + o[k].adresse;
        }
        apresplat(o[2], base, v);
    } else {
        const PasCalcul* b = g.rapides.data() + o[2].expression.rapide;
        const Traces t;
        apresexpression(g.expressions[static_cast<std::size_t>(o[2].adresse)], base, v, &t);
        indtextetab = 0;
        adrvariable = 0;
        nomtableau = false;
        typeoperande = typeexpression;
        adr = base + b[0].adresse;
    }
    adrdest = adr;
    ptrinstr = s.suivant;
}

// The routine r, reached through a register: the compiler then sees no
// call of it from the routine that takes it, and emits the routines of
// this file in the order it did before r was called there.
template <typename R> [[gnu::always_inline]] inline R* cache(R* r)
{
    asm("" : "+r"(r));
    return r;
}

// laisserappelA of a block of worked-out values (calculees; no return
// among its statements), b what was found for it.
const Enonce* laissercalculees(const Forme& f, const Enonce& e, int32_t base, double v, const BlocEnLigne& b);

// The blocks of worked-out values that hold CONDITION C of plain numbers,
// or more statements than blocenlignemax (choixplats: below, after the
// calls' routines): what is found for the call e, its kinds, its run and
// what it leaves, as those of the blocks of worked-out values.
int prendrechoix(const Forme& f, const Enonce& e, double* plan);
double appelerchoix(const Forme& f, const Enonce& e, uint32_t n, double* plan);
const Enonce* laisserchoix(const Forme& f, const Enonce& e, int32_t base, double v, const BlocEnLigne& b);

// What the CALL A e that appelerenligne made (`plan`: BlocEnLigne) leaves,
// with its block's statements, the last assignment's value v: its numbers read
// from the caller's locals at base, its SUBROUTINE reading its key
// (apresbloc), each statement run, then its ENDSUB, or the return it went
// back at; the run back after the call; that ENDSUB or return is the last
// command statement. (Out of the passes' code, after the calls' section.
// Not marked cold: the passes' code would then put its call apart, and
// change.)
[[gnu::noinline, gnu::section(VEXO_PASSES_APPELS)]] const Enonce*
laisserappelA(const Forme& f, const Enonce& e, int32_t base, double v, const double* plan)
{
    BlocEnLigne b;
    std::memcpy(&b, plan, sizeof b);
    if ((b.lecture & calculees) != 0) [[unlikely]]
        return cache(laissercalculees)(f, e, base, v, b);
    const Operande* o = f.operandes.data() + e.premier;
    int32_t adr = adrdest;
    if ((b.lecture & lusparpas) != 0) {
        // (numbers read by their steps: what their last step leaves,
        // appelcourtslus)
        const PasCourt* p = f.courts.data() + e.cible;
        while (static_cast<Court>(p->sorte) != Court::fin)
            ++p;
        adr = adressecourts(*p, base);
        if (p->expression) {
            indtextetab = 0;
            adrtableau = 0;
        }
    } else {
        for (int k = 1; k < e.nops; ++k) {
            if (o[k].tag == tagvariable)
                adr = o[k].adresse;
            else if (o[k].tag == taglocale)
                adr = base + o[k].adresse;
        }
    }
    apresbloc(adr, b.cle, b.bloc);
    const Forme& g = *b.forme;
    const Enonce* s = b.bloc + 1;
    // (the raw value and the flag as the block's last assignment run wrote
    // them, when it writes them as it runs: brutesecrites)
    const double brute = valeurbrute;
    const int16_t drapeau = drapaffectation;
    for (int j = 0; j < b.affectations; ++j, ++s) {
        if ((b.retours >> j & 1u) == 0) {
            laisseraffectation(g.operandes.data() + s->premier, s->nops - 1, b.locales, v);
            continue;
        }
        // (the value of the last one run, blocderetours; a return before
        // the last statement run: what the statements after it leave writes
        // over its value)
        laisserretour(g, *s, b.locales, b.cle);
        if (j == b.sortie)
            break;
    }
    if ((b.lecture & brutesecrites) != 0) {
        valeurbrute = brute;
        drapaffectation = drapeau;
    }
    ptrinstr = e.suivant;
    return s;
}

[[gnu::noinline, gnu::section(VEXO_PASSES_CALCULEES)]] const Enonce*
laissercalculees(const Forme& f, const Enonce& e, int32_t base, double v, const BlocEnLigne& b)
{
    if ((b.lecture & choixplats) != 0) [[unlikely]]
        return cache(laisserchoix)(f, e, base, v, b);
    const Operande* o = f.operandes.data() + e.premier;
    int32_t adr = adrdest;
    if ((b.lecture & lusparpas) != 0) {
        const PasCourt* p = f.courts.data() + e.cible;
        while (static_cast<Court>(p->sorte) != Court::fin)
            ++p;
        adr = adressecourts(*p, base);
        if (p->expression) {
            indtextetab = 0;
            adrtableau = 0;
        }
    } else {
        for (int k = 1; k < e.nops; ++k) {
            if (o[k].tag == tagvariable)
                adr = o[k].adresse;
            else if (o[k].tag == taglocale)
                adr = base + o[k].adresse;
        }
    }
    const Enonce* const s = laisserblocplat(adr, b, v);
    ptrinstr = e.suivant;
    return s;
}
#endif

// What a step of a call that the passes made leaves: laisserappelA's of a
// CALL A, laisserappelsi's of a conditional call (after the calls' section),
// laisserrefait's of the IF G that closes a loop of passes.
const Enonce* laisserappel(const Forme& f, const Enonce& e, int32_t base, double v, const double* plan);

// What the numbers of the ENDLOOP D e of a loop inside the loop leave, h
// its last number's value. (Whole, laissernombres in line with it: no copy
// of it comes among the passes' routines.)
[[gnu::noinline, gnu::cold, gnu::flatten, gnu::section(VEXO_CORPS_DECODAGE)]] void
laisserfinDdans(const Forme& f, const Enonce& e, double h)
{
    laissernombres(f, e, baselocales, h);
}

// What the LOOP and ENDLOOP of a loop inside the loop leave (Geste::ouvre,
// findedans, finDdans; v: of the ENDLOOP, 1 when that loop closed there,
// else it went back; h: of an ENDLOOP D, its last number's value, kept by
// its Mouvement::deposer): its statement, the last command run. (Out of
// line: the leavings of the other steps keep their code.)
[[gnu::noinline, gnu::cold, gnu::section(VEXO_CORPS_DECODAGE)]] const Enonce*
laisserdedans(const Forme& f, const Enonce& e, const EtapeCorps& p, double v, double h)
{
    if (p.geste == Geste::finDdans)
        laisserfinDdans(f, e, h);
    if (p.geste == Geste::ouvre) {
        if (p.calcul != 0) // (LOOP A: its literal read)
            laissernombre(f, f.operandes[e.premier], f.operandes[e.premier].valeur);
        ptrinstr = e.suivant;
    } else {
        ptrinstr = v != 0 ? e.suivant : p.cible;
    }
    return &e;
}

// The steps whose leavings write none but the variables that an IF's
// expression leaves, ptrinstr and the last command statement.
constexpr uint32_t recouverts =
    1u << static_cast<unsigned>(Geste::passe) | 1u << static_cast<unsigned>(Geste::commande) |
    1u << static_cast<unsigned>(Geste::saut) | 1u << static_cast<unsigned>(Geste::sortie) |
    1u << static_cast<unsigned>(Geste::si) | 1u << static_cast<unsigned>(Geste::fin) |
    1u << static_cast<unsigned>(Geste::finF) | 1u << static_cast<unsigned>(Geste::finA) |
    1u << static_cast<unsigned>(Geste::finC) | 1u << static_cast<unsigned>(Geste::findedans);

// An IF that ran last and whose expression names a place (the common stop
// before a statement of its branch) writes over all that an IF, an ENDLOOP
// of the shapes it ends or a plain command leaves: when no other step ran
// (as laisser finds them), what it leaves is all, and this answers its
// statement; else nullptr, having left nothing. The IF is step si, which
// left v.
[[gnu::noinline, VEXO_ICI]] const Enonce* laissersi(const Forme& f, const EtapeCorps* etapes, int nombre,
                                                    const uint32_t* vu, uint32_t n0, int si, double v,
                                                    const Traces* t)
{
    const Enonce& e = f.enonces[etapes[si].enonce];
    const Expression& x = f.expressions[static_cast<std::size_t>(f.operandes[e.premier].adresse)];
    if (vu[si] == n0 || x.dest == Apres::aucune)
        return nullptr;
    for (int j = 0; j < nombre; ++j) {
        if (vu[j] != n0 && ((1u << static_cast<unsigned>(etapes[j].geste)) & recouverts) == 0)
            return nullptr;
    }
    apresexpressionlue(f, x, v, etapes[si].elements ? &t[si] : nullptr);
    ptrinstr = nonnul(v) ? e.suivant : f.sauts[static_cast<std::size_t>(e.aux)].arret;
    return &e;
}

// What an IF with ELSEIFs that ran leaves: its numbers, then those of the
// ELSEIFs tested (sortie as sicandidat and sinonrien keep it), v the last
// one's value; t, when not nullptr, where the last element that its one
// number reads lies (vexo_corps.cpp, sinonaelements). (Out of the passes'
// routine: its code there kept as it was.)
[[gnu::noinline, gnu::section(VEXO_SINON_ELEMENTS)]] void
laissersinon(const Forme& f, const Enonce& e, int32_t base, double v, const Traces* t, uint8_t sortie)
{
    const Saut& s = f.sauts[static_cast<std::size_t>(e.aux)];
    const uint32_t testes = sortie == sanssortie ? s.nombre : sortie;
    const Operande& o = f.operandes[e.premier];
    int32_t adr;
    if (t != nullptr) {
        indtextetab = 0;
        adr = adressesuivie(f, o, base, adrdest, t);
        adrtableau = t->tableau;
    } else {
        adr = adressesnombres(f, e, base, adrdest);
    }
    const Enonce* dernier = &e;
    for (uint32_t c = 0; c < testes; ++c) {
        dernier = &f.enonces[f.candidats[s.premier + c] & 0xFFFF];
        adr = adressesnombres(f, *dernier, base, adr);
    }
    if (t != nullptr && dernier == &e)
        apreslecture(f, o, base, v, t);
    else
        apreslecture(f, f.operandes[dernier->premier + dernier->nops - 1u], base, v);
    adrdest = adr;
    ptrinstr = sortie == 0 ? e.suivant : sortie == sanssortie ? s.arret : dernier->suivant;
}

// What the steps that ran leave (vu[j] != n0: step j ran, last when its
// count was vu[j]), in the order they last ran; the last command statement
// among them, or nullptr; the step that ran last in `dernier` (-1: none).
// The loop's ENDLOOP goes on after it when `termine`, else at `reprise`.
// si, when not -1, is an IF step that ran last (laissersi).
[[gnu::always_inline]] inline const Enonce* laisser(const Forme& f, const Enonce& fin,
                                                    const EtapeCorps* etapes, int nombre, const uint32_t* vu,
                                                    uint32_t n0, const double* r, const Traces* t,
                                                    const Traces* tv, const bool* tenus,
                                                    const uint8_t* sorties, bool termine, int32_t reprise,
                                                    int si, int& dernier, const double (*jointes)[4])
{
    const int32_t base = baselocales;
    int ordre[etapespasses];
    if (si >= 0) [[unlikely]] {
        if (const Enonce* e = laissersi(f, etapes, nombre, vu, n0, si, r[si], t)) {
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
        case Geste::saut:
        case Geste::sortie:
            ptrinstr = e.aux;
            commande = &e;
            break;
        case Geste::si: {
            const Expression& x = f.expressions[static_cast<std::size_t>(f.operandes[e.premier].adresse)];
            apresexpressionlue(f, x, r[j], p.elements ? &t[j] : nullptr);
            ptrinstr = nonnul(r[j]) ? e.suivant : f.sauts[static_cast<std::size_t>(e.aux)].arret;
            commande = &e;
            break;
        }
        case Geste::sinombres: {
            const Saut& s = f.sauts[static_cast<std::size_t>(e.aux)];
            if (s.nombre == 0) {
                laissernombres(f, e, base, r[j]);
                ptrinstr = tenus[j] ? e.suivant : s.arret;
            } else {
                laissersinon(f, e, base, r[j], p.elements ? &t[j] : nullptr, sorties[j]);
            }
            commande = &e;
            break;
        }
        case Geste::finD:
            laissernombres(f, fin, base, r[j]);
            ptrinstr = termine ? fin.suivant : reprise;
            commande = &fin;
            break;
        case Geste::affecte:
            laisseraffectation(f.operandes.data() + e.premier, e.nops - 1, base, r[j]);
            ptrinstr = e.suivant;
            break;
        case Geste::calcule:
            laissercalculee(f, e, base, r[j], t[j]);
            break;
        case Geste::element:
            laisserelement(f, e, base, r[j], t[j], p.elements ? tv[j] : Traces{});
            break;
        case Geste::fin:
            apresfinboucleF(f.operandes[fin.premier + 2].adresse, r[j]);
            ptrinstr = termine ? fin.suivant : reprise;
            commande = &fin;
            break;
        case Geste::finF: {
            // Its limit and step read (tabargs written by its move), then its
            // variable.
            const Operande* o = f.operandes.data() + fin.premier;
            if (o[0].tag == tagexpression || o[1].tag == tagexpression) {
                adrtableau = 0;
                indtextetab = 0;
            }
            if (o[2].tag == taglocale) // (rendre leaves no local behind)
                laissercompte(f, o[2], r[j]);
            else
                apresfinboucleF(o[2].adresse, r[j]);
            ptrinstr = termine ? fin.suivant : reprise;
            commande = &fin;
            break;
        }
        case Geste::finA:
        case Geste::finC:
            ptrinstr = termine ? fin.suivant : reprise;
            commande = &fin;
            break;
        case Geste::arret: // (run by the passes only as a CALL they made)
            commande = laisserappel(f, e, base, r[j], jointes[j]);
            break;
        case Geste::comptage:
            laissercompte(f, f.operandes[e.premier], r[j]);
            ptrinstr = e.suivant;
            commande = &e;
            break;
        case Geste::signet:
            laissernombre(f, f.operandes[e.premier], r[j]);
            ptrinstr = e.suivant;
            commande = &e;
            break;
        case Geste::finB:
            laissercompte(f, f.operandes[fin.premier], r[j]);
            ptrinstr = termine ? fin.suivant : reprise;
            commande = &fin;
            break;
        case Geste::finE:
            laissernombre(f, f.operandes[fin.premier], r[j]);
            ptrinstr = termine ? fin.suivant : reprise;
            commande = &fin;
            break;
        case Geste::bond:
            laissersaut(f, e, base, r[j], p.elements ? &tv[j] : nullptr);
            ptrinstr = t[j].adresse; // (where it led)
            commande = &e;
            break;
        case Geste::lettre:
            laisserlettre(f, e, base, r[j]);
            ptrinstr = e.suivant;
            commande = &e;
            break;
        default:
            commande = laisserdedans(f, e, p, r[j], jointes[j][0]);
            break;
        }
    }
    dernier = nb > 0 ? ordre[nb - 1] : -1;
    return commande;
}

// Where the elements each step read lie, one per step, not set on entry.
union TracesEtapes {
    TracesEtapes() {}
    Traces t[etapespasses];
};

// Where a step of a letter of pixels reads its numbers, and its layer.
struct PixelSur {
    const uint8_t* nombres[4]; // where each number lies; the value: null
    CouchePixels couche;       // its layer as found, or none
    double ajout;              // added to the last number (-0: nothing)
    double reserve;            // (64 bytes: found by a shift of its step)
};

#if VEXO_LONGUESSEULES
// The passes of the loops of more steps: where their steps of letters of
// pixels read their numbers (as pixelsurs in the others'), zeroed as the
// program loads, without a guard, after all its other zeroed data, which it
// moves none of (cmake/interprete.ld).
constexpr std::size_t pixelsurslonguestaille = sizeof(PixelSur) * etapespasses;
[[gnu::section(".lbss.passes_longues")]] alignas(32) unsigned char pixelsurslongues[pixelsurslonguestaille];
#endif

// The check of the letter of pixels whose move is at g (its check and its
// numbers after it, `entrees` of them: vexo_corps.cpp, mouvementspixels), as
// the byte path makes it: its destination's kind (`destination`), the
// letter's handler and truncation, each named variable's kind; then where
// its numbers lie and its layer into ps (saut 0: the literal valeur; 1: the
// named variable at adresse; 2: the value; 3: the local at offset adresse;
// 4 and 5: that variable or local plus valeur; 6: the number worked out
// before the letter into jointes[j]; a variable that holds no number reads
// 0), no layer when its routine is not the one declared. -1
// when a check fails; 1 when the step is found right: its routine the one
// declared, each named variable read holding a number. Until a routine runs
// again, nothing else that the passes run installs letters or handlers,
// gives a variable another kind or takes its number away, nor binds, frees
// or resizes a layer: such a step reads its numbers where they lay and its
// pixels in the layer as it found it, without those checks (a free layer
// finds no pixel: the routine then runs).
[[gnu::always_inline]] inline int pixelpret(const MouvementCorps* g, int entrees, bool destination,
                                            const uint8_t* m, int32_t base, const double* jointes,
                                            PixelSur& ps)
{
    static const double zero = 0;
    if (destination && !genrenumerique(m[g->adresse - 2]))
        return -1;
    const LettreNombres& l = lettresnombres[static_cast<std::size_t>(g->index)].l;
    if (tabhandlers[g[1].saut] != l.handler || l.tronquer != (g[1].adresse != 0))
        return -1;
    bool nombres = true;
    ps.ajout = -0.0; // (x + -0 is x, whatever x)
    for (int j = 0; j < entrees; ++j) {
        const MouvementCorps& s = g[2 + j];
        const uint8_t*& n = ps.nombres[static_cast<std::size_t>(j)];
        switch (s.saut) {
        case 0:
            n = reinterpret_cast<const uint8_t*>(&s.valeur);
            break;
        case 1:
        case 4:
            if (!genrenumerique(m[s.adresse - 2]))
                return -1;
            nombres = nombres && m[s.adresse - 1] == tagnombre;
            n = m[s.adresse - 1] == tagnombre ? m + s.adresse : reinterpret_cast<const uint8_t*>(&zero);
            break;
        case 2:
            n = nullptr;
            break;
        case 6:
            n = reinterpret_cast<const uint8_t*>(jointes + j);
            break;
        default:
            n = m + base + s.adresse;
            break;
        }
        if (s.saut == 4 || s.saut == 5)
            ps.ajout = s.valeur;
    }
    const LettrePixels& e = lettrespixels[g->saut];
    const bool direct = l.calcul == e.calcul;
    ps.couche = direct ? *e.couche : CouchePixels{};
    return direct && nombres ? 1 : 0;
}

} // namespace

#if VEXO_FILTRESSEULS
// The assignments' filter (appliquerfiltre) as it stands when the passes
// start, the raw value left to laisser.
struct FiltrePasses {
    int16_t mode, coupe;
    double bas, haut, sous, entre, sur;
    static FiltrePasses lu()
    {
        return FiltrePasses{modefiltre,  troncature,   limitebasse, limitehaute,
                            valeurbasse, valeurmilieu, valeurhaute};
    }
    [[gnu::always_inline]] double operator()(double v) const
    {
        if (mode == 1) {
            if (v < bas)
                v = bas;
            else if (v > haut)
                v = haut;
        } else if (mode != 0) {
            if (v < bas)
                v = sous;
            else if (v > haut)
                v = sur;
            else
                v = entre;
        }
        if (coupe != 0)
            v = std::trunc(v);
        return v;
    }
};

#endif
// The passes of a loop (passescorps); `paires`: of a loop whose moves hold
// a pair of letters of pixels (vexo_corps.cpp, jumelerpixels), the write
// made at the place the read found. (Not vectorised: the two halves of a
// place, kept in two vector lanes, would be packed again before every move.)
template <bool paires>
[[gnu::optimize("no-tree-slp-vectorize")]] Tour passesdeboucle(const Forme& f, const Enonce& fin,
                                                               uint32_t& compte, const Enonce*& ou,
                                                               const Enonce*& commande, uint32_t depuis)
{
#if !VEXO_PAIRESSEULES && !VEXO_TESTSSEULS && !VEXO_FILTRESSEULS
    // The routines after these passes in the suite (cmake/interprete.ld)
    // kept at the offsets in their pages where they were tuned: the passes'
    // code, made shorter by their reads of variables (VEXO_VALEUR), kept as
    // long as it was by a room jumped over once a run of passes.
    asm volatile("jmp 1f\n\t.skip 0x165, 0xcc\n1:");
#endif
    commande = nullptr;
#if VEXO_FILTRESSEULS
    // (the loop's moves that write through the filter: filtrerboucles)
    if (static_cast<std::size_t>(fin.aux) >= f.corpsfiltres.size())
        return Tour::non;
    const Corps& filtree = f.corpsfiltres[static_cast<std::size_t>(fin.aux)];
    if (filtree.nombre == 0)
        return Tour::non;
#else
    if ((modefiltre | troncature) != 0)
        return Tour::non;
#endif
#if !VEXO_TESTSSEULS
#define testelement arreter
#define testelement2 arreter
#endif
#if VEXO_PAIRESSEULES && !VEXO_TESTSSEULS && !VEXO_LONGUESSEULES
    // (each label as its distance from the first: a table of addresses
    // asked the loader for more relocations, whose table then moved all the
    // program's code by a page)
    static const int32_t sortes[] = {
#define VEXO_MOUVEMENT_ETIQUETTE(nom) static_cast<int32_t>((char*)&&nom - (char*)&&fonction1),
        VEXO_MOUVEMENTS(VEXO_MOUVEMENT_ETIQUETTE)
#undef VEXO_MOUVEMENT_ETIQUETTE
    };
#define VEXO_SORTE(s) ((char*)&&fonction1 + sortes[static_cast<uint8_t>(s)])
#else
    static const void* const sortes[] = {
#define VEXO_MOUVEMENT_ETIQUETTE(nom) &&nom,
        VEXO_MOUVEMENTS(VEXO_MOUVEMENT_ETIQUETTE)
#undef VEXO_MOUVEMENT_ETIQUETTE
    };
#define VEXO_SORTE(s) sortes[static_cast<uint8_t>(s)]
#endif
#undef testelement
#undef testelement2
#if VEXO_FILTRESSEULS
    const Corps& corps = filtree;
    // (what the filter is, which nothing these passes run changes; the
    // raw value kept as the value of the step, which laisser filters again)
    const FiltrePasses filtre = FiltrePasses::lu();
#define VEXO_FILTRE(v) filtre(v)
#else
#define VEXO_FILTRE(v) (v)
    const Corps& corps = f.corps[static_cast<std::size_t>(fin.aux)];
#endif
    const EtapeCorps* const etapes = f.etapes.data() + corps.premiere;
    const int nombre = corps.nombre;
#if VEXO_FILTRESSEULS
    const MouvementCorps* const debut = f.mouvementsfiltres.data() + corps.mouvements;
#else
    const MouvementCorps* const debut = f.mouvements.data() + corps.mouvements;
#endif
    // ENDLOOP F: its variable (a named one, or a local of ENDLOOP F of
    // worked-out numbers: its place then in the locals, the same for all the
    // passes), limit and step (never 0 here); ENDLOOP A, C and D have none.
    const bool parF = fin.sorte == Sorte::endloopFcorps || fin.sorte == Sorte::endloopFcalculecorps;
    const Operande* const o = parF ? f.operandes.data() + fin.premier : nullptr;
    const bool varlocale = parF && o[2].tag == taglocale;
    const int32_t a = parF ? (varlocale ? baselocales + o[2].adresse : o[2].adresse) : 0;
    const double limite = parF ? o[0].valeur : 0, pas = parF ? o[1].valeur : 0;
    const bool monte = pas > 0;
    Boucle& b = pileboucles[static_cast<std::size_t>(profboucle)];
    uint8_t* const m = mem();
    const int32_t base = baselocales;
    // No script's re-test position: one that nothing reads.
    int32_t poubelle;
    int32_t* const cibleretest = positionretest() ? positionretest() : &poubelle;
    // When each step last ran (n0: not in these passes), with the value it left.
    const uint32_t n0 = compte;
    uint32_t n = n0;
    uint32_t vu[etapespasses];
    double r[etapespasses];
    // (left unset: each is written by the step that reads elements before
    // laisser reads it; of a LOOP E, its adresse is where it led)
    TracesEtapes traces, tracesvaleurs;
    Traces* const t = traces.t;
    Traces* const tv = tracesvaleurs.t; // an element destination's value that reads elements: where they lie
    bool tenus[etapespasses];           // what the tests of an IF of several numbers found
    // Where the walk of an IF that tests ELSEIF went on: 0 after the IF, k
    // after its k-th ELSEIF, sanssortie where the walk stops.
    uint8_t sorties[etapespasses];
    // (all of them: a fill of a known length is a few wide stores)
    std::fill_n(vu, etapespasses, n0);
    // The count after which the watch falls: the statements stop there.
    const uint32_t veille = dernieravantveille(n);
    const uint32_t generation = generationformes;
    const MouvementCorps* g = debut + depuis;
    double h = 0;       // the value
    double d = 0;       // the element read beside it
    double i;           // an element's index
    double premier = 0; // the first index of an element of two
    // Where that element lies, and its array's name (apart, so that each
    // stays in a register of its own).
    int32_t lieu = 0, tableau = 0;
    double k = 0;     // a value kept aside
    double k2 = 0;    // one kept under it
    double fa, fb;    // a function's numbers
    Traces td;        // an element destination kept aside
    double borne = 0; // the limit of an ENDLOOP F of worked-out numbers
    // Every number tested must hold (else one; so as the passes start, for
    // the IFs whose moves say nothing of it: sansmodes).
    bool tous = true;
    bool tenu = false; // the test of the numbers so far
    int32_t x;
    Tour tour;
    int etape = 0; // the statement whose check failed
    // The steps of letters of pixels found right since a letter's routine
    // last ran, and where each step of those letters reads its numbers
    // (pixelpret).
    Sures sures = 0;
    // (one set for all passes: passes run during others only from a letter's
    // routine, after which no step is taken as found right)
#if VEXO_LONGUESSEULES
    PixelSur* const pixelsurs = reinterpret_cast<PixelSur*>(pixelsurslongues);
#else
    static PixelSur pixelsurs[etapespasses];
#endif
    // The numbers of the letters of pixels worked out before them, each
    // where its letter reads it.
    double jointes[etapespasses][4];
#define VEXO_ALLER goto* VEXO_SORTE(g->sorte)
#define VEXO_SUITE                                                                                           \
    ++g;                                                                                                     \
    VEXO_ALLER
#define VEXO_LU(lu)                                                                                          \
    if (!genrenumerique(m[lu - 2]))                                                                          \
        goto echec;
    // The value of the named variable at lu into v, as VEXO_LU then
    // valeurvariable read it: a number of the plain kind read at once, a
    // variable of any other kind or mark read where placelente says.
#define VEXO_VALEUR(lu, v)                                                                                   \
    {                                                                                                        \
        const uint8_t* p_ = m + (lu);                                                                        \
        if (motvariable(p_) != motnombre) [[unlikely]] {                                                     \
            p_ = placelente(p_);                                                                             \
            if (p_ == nullptr)                                                                               \
                goto echec;                                                                                  \
        }                                                                                                    \
        v = lire8(p_, 0);                                                                                    \
    }
    // The place x of the element of one index i of the array named at
    // g->adresse, as placeelement1 finds it; the array kept for the next one.
    Tableau1 connu;
#if VEXO_TESTSSEULS
    Tableaux2 connu2; // the arrays of two indices of the IF tests (testelement2)
#endif
#define VEXO_PLACE1(i)                                                                                       \
    if (g->adresse == connu.nom) [[likely]] {                                                                \
        x = (i) > -1.0 && (i) < connu.fin ? connu.premier + connu.pas * static_cast<int32_t>(i) : 0;         \
    } else {                                                                                                 \
        x = placeretenue(m, g->adresse, i, connu);                                                           \
    }
    // An element written at w: the array kept forgotten when w reaches its bounds.
#define VEXO_ECRIT(w)                                                                                        \
    if (static_cast<uint32_t>((w)-connu.premier + 13) < 13u) [[unlikely]]                                    \
        connu.nom = 0;
    // A statement counted; the watch before the next one.
#define VEXO_COMPTE                                                                                          \
    vu[g->etape] = ++n;                                                                                      \
    if (n == veille) [[unlikely]]                                                                            \
        goto veiller;
    if (n == veille)
        goto veiller;
    VEXO_ALLER;
    // The functions, one call for all three moves, and a third value kept
    // (placed first: of the places tried, the one that slowed the other
    // moves' loops least).
fonction1:
    fa = h;
    fb = 0;
    goto fonction;
fonction2nombre:
    fa = h;
    fb = g->valeur;
    goto fonction;
avecfonction:
    fa = k;
    fb = h;
fonction:
    h = fonctiondecodee(g->index, fa, fb);
    VEXO_SUITE;
garderdeux:
    k2 = k;
    k = h;
    VEXO_SUITE;
relever:
    k = k2;
    VEXO_SUITE;
nombre:
    h = g->valeur;
    VEXO_SUITE;
variable:
    VEXO_VALEUR(g->adresse, h)
    VEXO_SUITE;
locale:
    h = lire8(m, base + g->adresse);
    VEXO_SUITE;
#define VEXO_JOINT(nom, calcul)                                                                              \
    nom##nombre : h calcul g->valeur;                                                                        \
    VEXO_SUITE;                                                                                              \
    nom##variable:                                                                                           \
    {                                                                                                        \
        double v_;                                                                                           \
        VEXO_VALEUR(g->index, v_)                                                                            \
        h calcul v_;                                                                                         \
    }                                                                                                        \
    VEXO_SUITE;                                                                                              \
    nom##locale : h calcul lire8(m, base + g->index);                                                        \
    VEXO_SUITE;
    VEXO_OPERATEURS(VEXO_JOINT)
#undef VEXO_JOINT
reste:
    h = restelitteral(h, g->index, g->valeur);
    VEXO_SUITE;
#define VEXO_COMPARE(nom, test)                                                                              \
    nom:                                                                                                     \
    h = h test g->valeur ? 1 : 0;                                                                            \
    VEXO_SUITE;
    VEXO_COMPARAISONS(VEXO_COMPARE)
#undef VEXO_COMPARE
elementnombre:
    i = g->valeur;
    goto element;
elementvariable:
    VEXO_VALEUR(g->index, i)
    goto element;
elementlocale:
    i = lire8(m, base + g->index);
element:
    VEXO_PLACE1(i)
lu:
    if (x == 0)
        goto echec;
    d = lire8(m, x);
    lieu = x;
    tableau = g->adresse;
    VEXO_SUITE;
indicenombre:
    premier = g->valeur;
    VEXO_SUITE;
indicevariable:
    VEXO_VALEUR(g->index, premier)
    VEXO_SUITE;
indicelocale:
    premier = lire8(m, base + g->index);
    VEXO_SUITE;
element2nombre:
    i = g->valeur;
    goto element2;
element2variable:
    VEXO_VALEUR(g->index, i)
    goto element2;
element2locale:
    i = lire8(m, base + g->index);
element2:
    x = placeelement2tete(m, g->adresse, premier, i);
    goto lu;
#define VEXO_AUPRES(nom, calcul)                                                                             \
    nom:                                                                                                     \
    h calcul d;                                                                                              \
    VEXO_SUITE;
    VEXO_OPERATEURS(VEXO_AUPRES)
#undef VEXO_AUPRES
siretest:
    *cibleretest = g->adresse;
si:
    r[g->etape] = h;
    VEXO_COMPTE
    g = nonnul(h) ? g + 1 : debut + g->saut;
    VEXO_ALLER;
mode:
    tous = g->valeur != 0;
    VEXO_SUITE;
drapeau:
    tous = borner(std::trunc(h), 0, 1) == 1;
    VEXO_SUITE;
premiertest:
    tenu = nonnul(h);
    VEXO_SUITE;
cumul:
    tenu = tous ? tenu && nonnul(h) : tenu || nonnul(h);
    VEXO_SUITE;
sisinonretest:
    *cibleretest = g->adresse;
sisinon:
    r[g->etape] = h;
    if (!tenu) {
        VEXO_SUITE;
    }
    sorties[g->etape] = 0;
    VEXO_COMPTE
    g = debut + g->saut;
    VEXO_ALLER;
sicandidat:
    r[g->etape] = h;
    if (!tenu) {
        VEXO_SUITE;
    }
    sorties[g->etape] = static_cast<uint8_t>(g->adresse);
    VEXO_COMPTE
    g = debut + g->saut;
    VEXO_ALLER;
sinonrien:
    sorties[g->etape] = sanssortie;
    VEXO_COMPTE
    g = debut + g->saut;
    VEXO_ALLER;
siunretest:
    *cibleretest = g->adresse;
siun:
    tenu = nonnul(h);
    goto sitenu;
sitenuretest:
    *cibleretest = g->adresse;
sitenu:
    r[g->etape] = h;
    tenus[g->etape] = tenu;
    VEXO_COMPTE
    g = tenu ? g + 1 : debut + g->saut;
    VEXO_ALLER;
versvariable : {
    // (its place read once: the write of the mark may alias the move)
    const int32_t a_ = g->adresse;
    if (m[a_ - 2] != genrenombre)
        goto echec;
    std::memcpy(m + a_ - 2, &motnombre, 2);
    ecrire8(m, a_, VEXO_FILTRE(h));
}
    r[g->etape] = h;
    VEXO_COMPTE
    VEXO_SUITE;
verslocale:
    ecrire8(m, base + g->adresse, VEXO_FILTRE(h));
    r[g->etape] = h;
    VEXO_COMPTE
    VEXO_SUITE;
verselement:
    // The value read no element: lieu is still the destination's.
    ecrire8(m, lieu, VEXO_FILTRE(h));
    VEXO_ECRIT(lieu)
    r[g->etape] = h;
    t[g->etape] = Traces{lieu, tableau};
    VEXO_COMPTE
    VEXO_SUITE;
compte:
    vu[g->etape] = ++n;
    if (n == veille) [[unlikely]]
        goto veillercompte;
    VEXO_SUITE;
veillercompte:
    // (after an indentation without a step of its own, Corps: counted the
    // one before, for passesindentees to go on after it)
    n -= g->adresse != 0 ? 1u : 0u;
    goto veiller;
sauter:
    VEXO_COMPTE
    g = debut + g->saut;
    VEXO_ALLER;
sortir:
    // EXITLOOP: the loop closed, the run on after its ENDLOOP (the watch,
    // when due, comes with the statement after it).
    vu[g->etape] = ++n;
    b.compte = 0;
    depilerboucle();
    tour = Tour::fin;
    goto fini;
fin : {
#if VEXO_FILTRESSEULS
    VEXO_LU(a)
    r[g->etape] = valeurvariable(m, a);
#else
    VEXO_VALEUR(a, r[g->etape])
#endif
    double v = b.compte + pas;
    vu[g->etape] = ++n;
    if (monte ? v > limite : v < limite) {
        depilerboucle();
        v -= pas;
        marquernombre(m, a);
        ecrire8(m, a, v);
        tour = Tour::fin;
        goto fini;
    }
    b.compte = v;
    marquernombre(m, a);
    ecrire8(m, a, v);
    goto encore;
}
finD:
    // The loop goes on while its test holds (and its count is not 0).
    r[g->etape] = h;
    vu[g->etape] = ++n;
    if (b.compte != 0 && !tenu)
        b.compte = 0;
    if (b.compte == 0) {
        depilerboucle();
        tour = Tour::fin;
        goto fini;
    }
    goto encore;
finA:
    vu[g->etape] = ++n;
    if (b.compte == 0) {
        depilerboucle();
        tour = Tour::fin;
        goto fini;
    }
    b.compte -= 1;
    goto encore;
finC:
    vu[g->etape] = ++n;
    if (b.compte == 0) {
        depilerboucle();
        tour = Tour::fin;
        goto fini;
    }
encore:
    // The next pass, from the loop's first statement (where a LOOP E that
    // finds no bookmark leads once the loop went back: Mouvement::reprendre).
    if (n == veille) {
        b.retour = b.reprise;
        goto veiller;
    }
    g = debut;
    VEXO_ALLER;
    // The loop letters: their handler still the loop's, their place of a
    // number; counted as the run loop counts them (evenementsexternes).
compteversvariable:
    if (tabhandlers[g->saut] != execloop)
        goto echec;
    VEXO_LU(g->adresse)
    ++evenementsexternes;
    r[g->etape] = valeurvariable(m, g->adresse);
    marquernombre(m, g->adresse);
    ecrire8(m, g->adresse, b.compte);
    VEXO_COMPTE
    VEXO_SUITE;
compteverslocale:
    if (tabhandlers[g->saut] != execloop)
        goto echec;
    ++evenementsexternes;
    r[g->etape] = lire8(m, base + g->adresse);
    ecrire8(m, base + g->adresse, b.compte);
    VEXO_COMPTE
    VEXO_SUITE;
signet : {
    if (tabhandlers[g->saut] != execloop)
        goto echec;
    ++evenementsexternes;
    r[g->etape] = h;
    const auto s = static_cast<std::size_t>(borner(tronquer(h), 0, 32));
    if (s != 0)
        posersignet(b, s, g->adresse);
    VEXO_COMPTE
    VEXO_SUITE;
}
finBvariable:
    if (tabhandlers[g->saut] != execendloop)
        goto echec;
    VEXO_LU(g->adresse)
    ++evenementsexternes;
    r[g->etape] = valeurvariable(m, g->adresse);
    marquernombre(m, g->adresse);
    ecrire8(m, g->adresse, b.compte);
    goto finA;
finBlocale:
    if (tabhandlers[g->saut] != execendloop)
        goto echec;
    ++evenementsexternes;
    r[g->etape] = lire8(m, base + g->adresse);
    ecrire8(m, base + g->adresse, b.compte);
    goto finA;
finE:
    if (tabhandlers[g->saut] != execendloop)
        goto echec;
    ++evenementsexternes;
    r[g->etape] = h;
    b.compte = std::fabs(tronquer(h));
    goto finC;
reprendre:
    b.retour = b.reprise;
    VEXO_SUITE;
deposer:
    jointes[g->etape][g->index] = h;
    VEXO_SUITE;
verifierboucle:
    if (tabhandlers[g->saut] != execloop)
        goto echec;
    VEXO_SUITE;
bond : {
    // LOOP E (sautde): the loop closed when its count is 0, the passes then
    // ended; else on after it, or at the bookmark its test leads to. A
    // bookmark the moves do not know ends the passes, the run on there.
    ++evenementsexternes;
    r[g->etape] = h;
    int32_t vers = g->adresse;
    if (b.compte == 0) {
        depilerboucle();
        t[g->etape].adresse = vers;
        vu[g->etape] = ++n;
        goto veiller;
    }
    const int mode = static_cast<int>(borner(tabargs[1], 0, 3));
    if ((mode == 1 || mode == 2) == tenu) {
        const auto s = static_cast<std::size_t>(borner(tabargs[2], 0, 32));
        if (s == 0)
            b.retour = b.reprise;
        else if (b.signets[s] != 0)
            b.retour = b.signets[s];
        vers = b.retour;
    } else {
        b.retour = vers;
    }
    t[g->etape].adresse = vers;
    VEXO_COMPTE
    if (vers == g->adresse) {
        VEXO_SUITE;
    }
    if (vers == b.reprise) {
        g = debut;
        VEXO_ALLER;
    }
    if (vers != g->index)
        goto veiller;
    g = debut + g->saut;
    VEXO_ALLER;
}
prendre:
    h = d;
    VEXO_SUITE;
garder:
    k = h;
    VEXO_SUITE;
oppose:
    h = -h;
    VEXO_SUITE;
elementvaleur:
    VEXO_PLACE1(h)
    goto luvaleur;
element2valeurnombre:
    i = g->valeur;
    goto element2valeur;
element2valeurvariable:
    VEXO_VALEUR(g->index, i)
    goto element2valeur;
element2valeurlocale:
    i = lire8(m, base + g->index);
element2valeur:
    x = placeelement2tete(m, g->adresse, h, i);
luvaleur:
    if (x == 0)
        goto echec;
    h = lire8(m, x);
    lieu = x;
    tableau = g->adresse;
    VEXO_SUITE;
valeurelementnombre:
    i = g->valeur;
    goto valeurelement;
valeurelementvariable:
    VEXO_VALEUR(g->index, i)
    goto valeurelement;
valeurelementlocale:
    i = lire8(m, base + g->index);
valeurelement:
    VEXO_PLACE1(i)
    goto luvaleur;
elementpile:
    x = placeelement2(m, g->adresse, k, h);
    goto luvaleur;
#define VEXO_AVEC(nom, calcul)                                                                               \
    avec##nom : k calcul h;                                                                                  \
    h = k;                                                                                                   \
    VEXO_SUITE;
    VEXO_OPERATEURS(VEXO_AVEC)
#undef VEXO_AVEC
#define VEXO_ENTRE(nom, test)                                                                                \
    entre##nom : h = k test h ? 1 : 0;                                                                       \
    VEXO_SUITE;
    VEXO_COMPARAISONS(VEXO_ENTRE)
#undef VEXO_ENTRE
destination:
    td = Traces{lieu, tableau};
    VEXO_SUITE;
tracer:
    t[g->etape] = Traces{lieu, tableau};
    VEXO_SUITE;
bondelements:
    tv[g->etape] = Traces{lieu, tableau};
    goto bond;
versdestination:
    ecrire8(m, td.adresse, VEXO_FILTRE(h));
    VEXO_ECRIT(td.adresse)
    r[g->etape] = h;
    t[g->etape] = td;
    tv[g->etape] = Traces{lieu, tableau};
    VEXO_COMPTE
    VEXO_SUITE;
limite:
    borne = h;
    VEXO_SUITE;
finFnombre:
    borne = h;
    h = g->valeur;
    goto finF;
finF : {
    // Its step never 0 here: the statement alone then.
    if (h == 0)
        goto echec;
    if (varlocale) [[unlikely]] {
        r[g->etape] = lire8(m, a);
    } else {
        VEXO_LU(a)
        r[g->etape] = valeurvariable(m, a);
        marquernombre(m, a);
    }
    double v = b.compte + h;
    vu[g->etape] = ++n;
    tabargs[0] = borne;
    tabargs[1] = h;
    if ((h > 0 && v > borne) || (h < 0 && v < borne)) {
        depilerboucle();
        ecrire8(m, a, v - h);
        tour = Tour::fin;
        goto fini;
    }
    b.compte = v;
    ecrire8(m, a, v);
    goto encore;
}
argumentvariable:
    VEXO_LU(g->adresse)
    h = valeurvariable(m, g->adresse);
argument:
    tabargs[static_cast<std::size_t>(g->index)] = h;
    VEXO_SUITE;
argumentvariablecoupe:
    VEXO_LU(g->adresse)
    h = valeurvariable(m, g->adresse);
argumentcoupe:
    tabargs[static_cast<std::size_t>(g->index)] = tronquermateriel(h);
    VEXO_SUITE;
argumentvariablelogiciel:
    VEXO_LU(g->adresse)
    h = valeurvariable(m, g->adresse);
argumentlogiciel:
    tabargs[static_cast<std::size_t>(g->index)] = tronquerlogiciel(h);
    VEXO_SUITE;
argumentnombre:
    tabargs[static_cast<std::size_t>(g->index)] = g->valeur;
    VEXO_SUITE;
verifier : {
    // Before its numbers are read: its handler still the one that declared
    // it, of the truncation its moves hand the numbers with; the statement
    // then the command being run.
    const LettreNombres& l = lettresnombres[static_cast<std::size_t>(g->index)].l;
    if (tabhandlers[g->saut] != l.handler || l.tronquer != ((g->adresse & 1) != 0))
        goto echec;
    codeencours = static_cast<int16_t>(g->saut);
    corpsencours = static_cast<int32_t>(g->valeur);
    // (a MEMORY letter's first two or three numbers, literals: those of
    // the argumentnombre moves after it, handed at once, the moves skipped)
    if (g->adresse > 1) {
        const int c = g->adresse >> 1;
        tabargs[0] = g[1].valeur;
        tabargs[1] = g[2].valeur;
        if (c == 3)
            tabargs[2] = g[3].valeur;
        g += c;
    }
    VEXO_SUITE;
}
// The letter's own routine, as the run loop calls it (ptrinstr on its
// destination, or after the statement); then the result into its place.
// A status, the escape flag or a form dropped end the passes after it.
#define VEXO_APPELER(ecrire)                                                                                 \
    {                                                                                                        \
        ++evenementsexternes;                                                                                \
        sures = 0;                                                                                           \
        ptrinstr = static_cast<int32_t>(g->valeur);                                                          \
        const double v = lettresnombres[static_cast<std::size_t>(g->index)].l.calcul();                      \
        ecrire;                                                                                              \
        vu[g->etape] = ++n;                                                                                  \
        if (etatexec != 0 || escprg == 1 || generation != generationformes) [[unlikely]]                     \
            goto veiller;                                                                                    \
        if (n == veille) [[unlikely]]                                                                        \
            goto veiller;                                                                                    \
        VEXO_SUITE;                                                                                          \
    }
lettre:
    // No destination: what the last number read leaves.
    r[g->etape] = h;
    VEXO_APPELER((void)v)
    // (a routine that refused its statement wrote nothing: the passes stop
    // before it, and it runs on its own. r then holds its destination's
    // value of this pass while laisser leaves its pass before, but r gives
    // only valnum, which its own run sets again)
#define VEXO_REFUS                                                                                           \
    if (lettrerefusee) [[unlikely]]                                                                          \
        goto echec;
lettrevariable:
    VEXO_LU(g->adresse)
    r[g->etape] = valeurvariable(m, g->adresse);
    VEXO_APPELER(VEXO_REFUS marquernombre(m, g->adresse); ecrire8(m, g->adresse, v))
lettrelocale:
    r[g->etape] = lire8(m, base + g->adresse);
    VEXO_APPELER(VEXO_REFUS ecrire8(m, base + g->adresse, v))
#undef VEXO_REFUS
#undef VEXO_APPELER
    // A letter of pixels (vexo_corps.cpp, mouvementspixels): the letter's
    // check and where its numbers lie (pixelpret) unless found right since
    // a letter's routine last ran, its numbers into tabargs, then the pixel
    // its routine would read or write, when found (and, written, of a colour
    // it writes by shifts); else the letter's own move after its numbers,
    // which calls the routine.
#define VEXO_PIXEL(entrees, destination)                                                                     \
    PixelSur& ps = pixelsurs[g->etape];                                                                      \
    codeencours = static_cast<int16_t>(g[1].saut);                                                           \
    corpsencours = static_cast<int32_t>(g[1].valeur);                                                        \
    if (((sures >> g->etape) & 1u) == 0) {                                                                   \
        const int pret = pixelpret(g, entrees, destination, m, base, jointes[g->etape], ps);                 \
        if (pret < 0)                                                                                        \
            goto echec;                                                                                      \
        sures |= static_cast<Sures>(pret) << g->etape;                                                       \
    }                                                                                                        \
    double a0 = lire8(ps.nombres[0], 0), a1 = lire8(ps.nombres[1], 0), a2 = lire8(ps.nombres[2], 0);         \
    double a3 = 0;                                                                                           \
    if (entrees == 4) {                                                                                      \
        /* (the last one, never a literal, the only one that may be the value or have something added) */    \
        a3 = (ps.nombres[3] ? lire8(ps.nombres[3], 0) : h) + ps.ajout;                                       \
    }                                                                                                        \
    const double lu = a3; /* the last number read, as read */                                                \
    if (g[1].adresse != 0) [[likely]] {                                                                      \
        a0 = tronquermateriel(a0), a1 = tronquermateriel(a1), a2 = tronquermateriel(a2);                     \
        if (entrees == 4)                                                                                    \
            a3 = tronquermateriel(a3);                                                                       \
    }                                                                                                        \
    tabargs[0] = a0, tabargs[1] = a1, tabargs[2] = a2;                                                       \
    if (entrees == 4)                                                                                        \
        tabargs[3] = a3;                                                                                     \
    uint8_t* p;                                                                                              \
    const bool trouve = pixellie(ps.couche, a0, a1, a2, p);
    // No pixel found (or, written, not of a colour written by shifts): the
    // letter's own move, which calls its routine.
#define VEXO_PIXELMANQUE(entrees, ecrit)                                                                     \
    if (!trouve || !(ecrit)) [[unlikely]] {                                                                  \
        if (entrees == 4)                                                                                    \
            h = lu;                                                                                          \
        g += 2 + (entrees);                                                                                  \
        VEXO_ALLER;                                                                                          \
    }                                                                                                        \
    if constexpr (!paires)                                                                                   \
        ++evenementsexternes;
    // (paires) The pixel read, its colour into its destination at w, then the letter
    // that writes paired with it (vexo_corps.cpp, jumelerpixels; its moves
    // right after this letter's six) when found right since a routine last
    // ran, on the same layer, and the watch not falling between the two:
    // the colour read plus its literal written at once at p, with what its
    // move would leave (pixelpose: the same numbers, all but the colour, are
    // in tabargs already; the two letters' events counted at once); else its
    // own move.
#define VEXO_PIXELLU(w)                                                                                      \
    const int32_t couleur = couleurpixel(p);                                                                 \
    ecrire8(m, w, couleur);                                                                                  \
    vu[g->etape] = ++n;                                                                                      \
    if (g[1].index != 0) {                                                                                   \
        const MouvementCorps* const gi = g + 6;                                                              \
        const PixelSur& pi = pixelsurs[gi->etape];                                                           \
        const int32_t k = couleur + tronque32(pi.ajout);                                                     \
        if (((sures >> gi->etape) & 1u) != 0 && k >= 0 && n != veille &&                                     \
            pi.couche.octets == ps.couche.octets && pi.couche.largeur == ps.couche.largeur &&                \
            pi.couche.hauteur == ps.couche.hauteur) {                                                        \
            evenementsexternes += 2;                                                                         \
            codeencours = static_cast<int16_t>(gi[1].saut);                                                  \
            corpsencours = static_cast<int32_t>(gi[1].valeur);                                               \
            const double lu = static_cast<double>(couleur) + pi.ajout;                                       \
            tabargs[3] = lu;                                                                                 \
            p[0] = static_cast<uint8_t>(k >> 16), p[1] = static_cast<uint8_t>(k >> 8);                       \
            p[2] = static_cast<uint8_t>(k);                                                                  \
            r[gi->etape] = lu;                                                                               \
            vu[gi->etape] = ++n;                                                                             \
            if (n == veille) [[unlikely]]                                                                    \
                goto veiller;                                                                                \
            g = gi + 6;                                                                                      \
            VEXO_SUITE;                                                                                      \
        }                                                                                                    \
    }                                                                                                        \
    ++evenementsexternes;                                                                                    \
    if (n == veille) [[unlikely]]                                                                            \
        goto veiller;                                                                                        \
    g += 5;                                                                                                  \
    VEXO_SUITE;
pixelvariable : {
    VEXO_PIXEL(3, true)
    VEXO_PIXELMANQUE(3, true)
    r[g->etape] = valeurvariable(m, g->adresse);
    marquernombre(m, g->adresse);
    if constexpr (paires) {
        VEXO_PIXELLU(g->adresse)
    } else {
        ecrire8(m, g->adresse, couleurpixel(p));
        VEXO_COMPTE
        g += 5;
        VEXO_SUITE;
    }
}
pixellocale : {
    VEXO_PIXEL(3, false)
    VEXO_PIXELMANQUE(3, true)
    r[g->etape] = lire8(m, base + g->adresse);
    if constexpr (paires) {
        VEXO_PIXELLU(base + g->adresse)
    } else {
        ecrire8(m, base + g->adresse, couleurpixel(p));
        VEXO_COMPTE
        g += 5;
        VEXO_SUITE;
    }
}
pixelpose : {
    VEXO_PIXEL(4, false)
    VEXO_PIXELMANQUE(4, posercouleur(p, a3))
    if constexpr (paires)
        ++evenementsexternes;
    r[g->etape] = lu;
    VEXO_COMPTE
    g += 6;
    VEXO_SUITE;
}
#undef VEXO_PIXELLU
#undef VEXO_PIXELMANQUE
#undef VEXO_PIXEL
#undef VEXO_NOMBREPIXEL
bornes:
    tabargs[0] = limite;
    tabargs[1] = pas;
    VEXO_SUITE;
arreter:
echec:
    // The statement's check failed, or the passes do not run it (or its
    // letter's routine refused it, having written nothing): counted, then
    // run on its own.
    lettrerefusee = false;
    etape = g->etape;
    ++n;
    tour = Tour::enonce;
    goto fini;
veiller:
    tour = Tour::veille;
#undef VEXO_FILTRE
#undef VEXO_ECRIT
#undef VEXO_PLACE1
#undef VEXO_COMPTE
#undef VEXO_VALEUR
#undef VEXO_LU
#undef VEXO_SUITE
#undef VEXO_ALLER
fini:
    int dernier;
    // Stopped before a statement, the IF step just before it when that IF
    // is the step that ran last (its count the one before the statement's).
    const int si =
        tour == Tour::enonce && etape > 0 && etapes[etape - 1].geste == Geste::si && vu[etape - 1] == n - 1
            ? etape - 1
            : -1;
    commande = laisser(f, fin, etapes, nombre, vu, n0, r, t, tv, tenus, sorties, tour == Tour::fin, b.reprise,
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
appeler:
    // A CALL A of plain numbers: made, with its block, as steps of the pass
    // (appelerenligne), or the passes stop before it. (After the routine's
    // end and marked cold, for the other moves' code to keep its place:
    // among them it moved the tests of IF of several numbers, sections 6%
    // and bareme 7% slower; what the call needs handed through memory, for
    // the moves' registers to stay as they are.)
    [[gnu::cold]];
    // (bytes jumped over, which keep the routine's end where it lay before
    // its IFs' modes were set once as the passes start: the code after it
    // in its place)
    asm volatile("jmp 1f\n\t.skip 0x40, 0xcc\n1:");
    appelpasses =
        AppelPasses{&f, &f.enonces[etapes[g->etape].enonce], n, vu[g->etape] != n0, jointes[g->etape]};
    {
        const double v = appelerenligne();
        if (appelpasses.compte == n)
            goto echec;
        r[g->etape] = v;
        n = appelpasses.compte;
        vu[g->etape] = n;
    }
    ++g;
    goto* VEXO_SORTE(g->sorte);
    // A loop inside the loop (Geste::ouvre): its LOOP D or A, opened as
    // empilerboucle opens it (beyond the depth, run on its own, which sets
    // the status), its ENDLOOP C or A and EXITLOOP as finboucle and the run
    // loop's EXITLOOP close it, the loop theirs the running script's one
    // (else run on their own).
ouvrir:
    if (profboucle >= profondeurmax)
        goto echec;
    {
        Boucle& dedans = pileboucles[static_cast<std::size_t>(++profboucle)];
        dedans.compte = g->valeur;
        dedans.reprise = g->adresse;
        dedans.proprietaire = scriptexec;
        dedans.retour = g->adresse;
        if (dedans.signetsposes) [[unlikely]]
            effacersignets(dedans);
        dedans.signets[0] = g->adresse;
    }
    vu[g->etape] = ++n;
    if (n == veille) [[unlikely]]
        goto veiller;
    ++g;
    goto* VEXO_SORTE(g->sorte);
bouclerC : {
    Boucle& dedans = pileboucles[static_cast<std::size_t>(profboucle)];
    if (profboucle <= 0 || dedans.proprietaire != scriptexec)
        goto echec;
    // (an ENDLOOP D: the loop's count 0 when its tests failed)
    if (g->index == bouclerDdedans && !tenu)
        dedans.compte = 0;
    vu[g->etape] = ++n;
    if (dedans.compte == 0) {
        depilerboucle();
        r[g->etape] = 1;
        if (n == veille) [[unlikely]]
            goto veiller;
        ++g;
        goto* VEXO_SORTE(g->sorte);
    }
    if (g->index == 1)
        dedans.compte -= 1;
    dedans.retour = dedans.reprise;
    r[g->etape] = 0;
    if (n == veille) [[unlikely]]
        goto veiller;
    g = debut + g->saut;
    goto* VEXO_SORTE(g->sorte);
}
quitter : {
    Boucle& dedans = pileboucles[static_cast<std::size_t>(profboucle)];
    if (profboucle <= 0 || dedans.proprietaire != scriptexec)
        goto echec;
    dedans.compte = 0;
    depilerboucle();
    vu[g->etape] = ++n;
    if (n == veille) [[unlikely]]
        goto veiller;
    g = debut + g->saut;
    goto* VEXO_SORTE(g->sorte);
}
#if VEXO_TESTSSEULS
    // A number of an IF that compares an element with a literal
    // (vexo_controleselements.h): its index read, its element found (of two
    // indices, from the head held in connu2), compared, then what its moves
    // would leave.
testelement:
    if ((g->saut & testlocale) != 0) {
        i = lire8(m, base + g->index);
    } else {
        if (!genrenumerique(m[g->index - 2]))
            goto echec;
        i = valeurvariable(m, g->index);
    }
    if ((g->saut & testindice) != 0)
        jointes[g->etape][3] = i;
    if (g->adresse == connu.nom) [[likely]] {
        x = i > -1.0 && i < connu.fin ? connu.premier + connu.pas * static_cast<int32_t>(i) : 0;
    } else {
        x = placeretenue(m, g->adresse, i, connu);
    }
    goto testlu;
testelement2:
    if ((g->saut & testlocale) != 0) {
        i = lire8(m, base + g->index);
    } else {
        if (!genrenumerique(m[g->index - 2]))
            goto echec;
        i = valeurvariable(m, g->index);
    }
    x = placetenue2(m, g->adresse, h, i, connu2.t[g->saut >> testrang & 1]);
testlu : {
    if (x == 0)
        goto echec;
    lieu = x;
    tableau = g->adresse;
    const bool vrai = testvrai(lire8(m, x), g->valeur, g->saut);
    h = static_cast<double>(vrai);
    jointes[g->etape][g->saut >> testrang & 3] = h;
    if ((g->saut & testpremier) != 0)
        tenu = vrai;
    else
        tenu = tous ? tenu && vrai : tenu || vrai;
    ++g;
    goto* VEXO_SORTE(g->sorte);
}
#endif
#undef VEXO_SORTE
}

#if !VEXO_PAIRESSEULES
// (made by vexo_corpspixels.cpp)
extern template Tour passesdeboucle<true>(const Forme&, const Enonce&, uint32_t&, const Enonce*&,
                                          const Enonce*&, uint32_t);
// (made by vexo_controleselements.cpp: these passes compiled again)
template <bool paires>
Tour passesdetests(const Forme&, const Enonce&, uint32_t&, const Enonce*&, const Enonce*&, uint32_t);
extern template Tour passesdetests<false>(const Forme&, const Enonce&, uint32_t&, const Enonce*&,
                                          const Enonce*&, uint32_t);
// (made by vexo_passesfiltrees.cpp: these passes compiled again, the
// loop's assignments written through the filter)
template <bool paires>
Tour passesfiltrees(const Forme&, const Enonce&, uint32_t&, const Enonce*&, const Enonce*&, uint32_t);
extern template Tour passesfiltrees<false>(const Forme&, const Enonce&, uint32_t&, const Enonce*&,
                                           const Enonce*&, uint32_t);
// (made by vexo_passeslongues.cpp: these passes compiled again for the loops
// of more than etapescourtes steps)
template <bool paires>
Tour passeslongues(const Forme&, const Enonce&, uint32_t&, const Enonce*&, const Enonce*&, uint32_t);
extern template Tour passeslongues<false>(const Forme&, const Enonce&, uint32_t&, const Enonce*&,
                                          const Enonce*&, uint32_t);

// laisserappel for the passes of the loops of tests of elements, which
// stop before statements as the others do (vexo_controleselements.cpp).
[[gnu::section(VEXO_PASSES_DEUX)]] const Enonce* laisserappeltests(const Forme& f, const Enonce& e,
                                                                   int32_t base, double v, const double* plan)
{
    return laisserappel(f, e, base, v, plan);
}

// The CALLs A of plain numbers that the passes make themselves
// (Mouvement::appeler): the call and its block's assignments run as steps
// of the pass, as the run loop runs them (vexo_rapide.cpp: appelnombresde,
// affectationde), the decoder's variables left to the passes
// (laisserappel). (In a section of their own after the calls' one,
// VEXO_PASSES_APPELS: they move no other routine.)

// The first step's type of the steps of a RETURN A of one plain number
// (vexo_courts.h), the name that the routine below which tells the returns
// they make takes.
constexpr uint8_t etapesretourplat = retourplat;
// The terms of the assignments of a block that a plan holds (PlanA).
inline constexpr int termesplanmax = 16;

namespace
{

// The named variables that the CALL's numbers o[1 .. nops - 1] and the
// block's assignments read hold numbers, and the ones those write are
// numeric variables: the checks of the run loop's road, made before
// anything is written (no assignment changes a variable's kind).
// (With `retours`, those of a block that holds returns, whose named
// variables hold numbers.)
template <bool retours>
[[gnu::section(VEXO_PASSES_APPELS)]] bool genresdebloc(const uint8_t* m, const Operande* o, int nops,
                                                       const BlocEnLigne& b)
{
    for (int k = 1; k < nops; ++k) {
        if (o[k].tag == tagvariable && !genrenumerique(m[o[k].adresse - 2]))
            return false;
    }
    const Forme& g = *b.forme;
    const Enonce* s = b.bloc + 1;
    for (int j = 0; j < b.affectations; ++j, ++s) {
        const Operande* q = g.operandes.data() + s->premier;
        if (retours && (b.retours >> j & 1u) != 0) {
            // (RETURN G of two locals reads no named variable)
            for (int t = 0; s->aux != retourdeuxlocales && t < s->nops; ++t) {
                if (q[t].tag == tagvariable && !genrenumerique(m[q[t].adresse - 2]))
                    return false;
            }
            continue;
        }
        if (q[0].tag != taglocale && m[q[0].adresse - 2] != genrenombre)
            return false;
        for (int t = 1; t < s->nops; ++t) {
            if (q[t].op % 3 == 1 && !genrenumerique(m[q[t].adresse - 2]))
                return false;
        }
    }
    return true;
}

// genresdebloc of the call e of form f into the block b (its numbers'
// variables checked by their steps when it has them).
[[gnu::noinline, gnu::section(VEXO_PASSES_APPELS)]] bool genresdappel(const uint8_t* m, const Forme& f,
                                                                      const Enonce& e, const BlocEnLigne& b)
{
    const Operande* o = f.operandes.data() + e.premier;
    const int nops = (b.lecture & lusparpas) != 0 ? 1 : e.nops;
    return b.retours != 0 ? genresdebloc<true>(m, o, nops, b) : genresdebloc<false>(m, o, nops, b);
}

// An assignment of plain operands (affectationde) into a named variable or
// a local, the statement s of form g: its kind as decoded when the block
// routine took it.
[[gnu::always_inline]] inline bool affectationplate(const Forme& g, const Enonce& s)
{
    if (sortedorigine(g, s) != Sorte::affectation || s.nops < 2)
        return false;
    const Operande* o = g.operandes.data() + s.premier;
    if (o[0].tag != tagvariable && o[0].tag != taglocale)
        return false;
    for (int j = 1; j < s.nops; ++j) {
        if (o[j].op >= 15)
            return false;
    }
    return true;
}

// A return on a condition of the shapes that have routines of their own
// (RETURN C of one plain operand, G of two locals compared with literals,
// D of a literal code and two plain operands), the statement s of form g.
// (RETURN D writes tabargs: the passes make it only in loops whose ENDLOOP
// writes its limit and step back at each pass, appelparpasse.)
[[gnu::section(VEXO_PASSES_APPELS)]] bool retourplat(const Forme& g, const Enonce& s)
{
    return sortedorigine(g, s) == Sorte::retoursi &&
           (s.aux == retournulseul || s.aux == retourdeuxlocales || s.aux == retourcodeplat);
}

// A RETURN A that hands nothing over, of one number that is a literal, a
// local or a named variable (its minus with it), the statement s of form g:
// it always goes back, its number into the caller's V0 (rendreplatde).
[[gnu::section(VEXO_PASSES_APPELS)]] bool renduplat(const Forme& g, const Enonce& s)
{
    return sortedorigine(g, s) == Sorte::retourA && s.aux == retoursansrelais && s.cible != aucunenonce &&
           g.courts[s.cible].type == etapesretourplat;
}

// What the passes find of the conditional calls into a script that opens
// with comments, in a section of their own after all the code
// (cmake/interprete.ld): it moves no other routine.
#define VEXO_PASSES_OUVERTURES "enligne_ouvertures"

// The comments (and indentations) that the form g opens with: the
// statements that the run loop counts, ptrinstr alone moved, between a
// conditional call into it and its first SUBROUTINE, when it takes the call
// into a block through them (Appele::nombres 3 + k, retenirentete: only a
// CALL D, E, F or G, k those of the form). The passes make such a block as
// one entered at once, its count k statements more (PlanSi::commentaires).
[[gnu::noinline, gnu::cold, gnu::section(VEXO_PASSES_OUVERTURES)]] uint32_t ouvertures(const Forme& g)
{
    uint32_t k = 0;
    for (const Enonce& s : g.enonces) {
        if (s.sorte != Sorte::commentaire && s.sorte != Sorte::indentation)
            break;
        ++k;
    }
    return k;
}

// What the passes run of the call e's block, into b: its form nullptr
// when they stop before the call; false when the run loop has found
// nothing for it yet.
[[gnu::section(VEXO_PASSES_APPELS)]] bool blocpourpasses(const Enonce& e, BlocEnLigne& b)
{
    const Appele* p = &appelesconnus.de(&e);
    if (p->e != &e) {
        p = &appelesconnus.autres[Appeles::place(&e)];
        if (p->e != &e)
            return false;
    }
    if (p->generation != generationformes)
        return false;
    b.forme = nullptr;
    // (numbers among which an expression is: those of a CALL A that have
    // their steps, read by them as the run loop's road reads them; a
    // conditional call into its block through the comments its script opens
    // with, nombres 3 + k, as one entered at once: ouvertures)
    const bool courts = p->nombres == 0 && e.sorte == Sorte::callAcible && e.cible != aucunenonce;
    if ((p->nombres == 2 || (p->nombres == 0 && !courts)) || !p->bloc)
        return true;
    const Forme& g = *p->forme;
    const Enonce* const dernier = g.enonces.data() + g.enonces.size();
    const Enonce* s = p->bloc + 1;
    int affectations = 0;
    unsigned retours = 0;
    uint8_t lecture = courts ? lusparpas : 0;
    // (a RETURN A ends what its runs reach, whatever follows it)
    bool rendu = false;
    for (; s < dernier && affectations < blocenlignemax; ++s, ++affectations) {
        if (retourplat(g, *s)) {
            retours |= 1u << affectations;
            if (s->aux == retourcodeplat)
                lecture |= retourscodes;
        } else if (renduplat(g, *s)) {
            retours |= 1u << affectations++;
            rendu = true;
            break;
        } else if (!affectationplate(g, *s)) {
            break;
        }
    }
    if (!rendu && (s == dernier || s->sorte != Sorte::endsub))
        return true;
    // (a RETURN A the block's one return, after no more terms than a plan
    // holds: run from its plan, appelerrendu; else the passes do not make
    // the block)
    if (rendu) {
        int termes = 0;
        for (const Enonce* a = p->bloc + 1; a < s; ++a)
            termes += a->nops - 1;
        if (retours != 1u << (affectations - 1) || termes > termesplanmax)
            return true;
        lecture |= renduA;
    }
    b.forme = &g;
    b.bloc = p->bloc;
    b.cle = p->cle;
    b.locales = p->locales;
    b.affectations = static_cast<int8_t>(affectations);
    b.retours = static_cast<uint8_t>(retours);
    b.sortie = static_cast<uint8_t>(affectations);
    b.lecture = lecture;
    return true;
}

// What blocpourpasses found for the calls that the passes came to, kept
// over their runs (which start again after each stop) while no form
// changes: a call refused for its block stops them at once, its moves
// made those of a statement they do not run (refuserappel). (Not a call
// for which the run loop has found nothing yet: it finds it when the
// passes stop before it.)
struct Trouve {
    const Enonce* appel;
    uint32_t generation;
    BlocEnLigne b;
};
constexpr std::size_t trouvesmax = 8;
// (On the heap, made once and kept: among the engine's variables, it moved
// those after it, and a call of a block from a block ran half as fast
// again, its instructions the same.)
Trouve* trouves = nullptr;

// What was found for the call e, else found now; nullptr when nothing is
// found yet (the block's form nullptr: the passes stop before it).
// (Marked cold, as the other routines of this section that the passes'
// runs do not take at every call: for their size. Past the page that
// holds the end of the program's code, this section moves every data
// section by 4 KB, filetextes 8.6% and decoupage 5% slower on the same
// instructions.)
[[gnu::noinline, gnu::cold, gnu::section(VEXO_PASSES_APPELS)]] const BlocEnLigne* trouverbloc(const Enonce& e)
{
    if (!trouves) [[unlikely]]
        trouves = new Trouve[trouvesmax]();
    Trouve& t = trouves[(reinterpret_cast<uintptr_t>(&e) >> 3) % trouvesmax];
    if (t.appel != &e || t.generation != generationformes) {
        t.appel = nullptr;
        if (!blocpourpasses(e, t.b))
            return nullptr;
        t.appel = &e;
        t.generation = generationformes;
    }
    return &t.b;
}

// The call e of form f refused for its block: its moves made again those
// of a statement the passes stop before (Mouvement::arreter), so that
// their later runs stop there at once, as they stop before any statement
// they do not run, without asking again. (A block that a form built later
// makes one of plain assignments is then run by the run loop, as before.)
// A loop whose passes make the call at each pass (the move's index not 0,
// marquerappels) is given back to the run loop instead: its ENDLOOP made
// the one of literal numbers it was decoded as, which runs its passes one
// statement after the other, as if the passes had never taken it (after a
// CALL A whose numbers have their steps and an assignment, the one whose
// passes of those two the run loop runs, as marquerblocs makes it).
[[gnu::noinline, gnu::section(VEXO_PASSES_APPELS)]] void refuserappel(const Forme& f, const Enonce& e)
{
    // (the forms of the store are not const: the passes only read theirs)
    Forme& g = const_cast<Forme&>(f);
    for (std::size_t c = 0; c < g.corps.size(); ++c) {
        const Corps& corps = g.corps[c];
        const std::size_t fin = c + 1 < g.corps.size() ? g.corps[c + 1].mouvements : g.mouvements.size();
        for (std::size_t k = corps.mouvements; k < fin; ++k) {
            MouvementCorps& m = g.mouvements[k];
            if (m.sorte != Mouvement::appeler || &g.enonces[g.etapes[corps.premiere + m.etape].enonce] != &e)
                continue;
            m.sorte = Mouvement::arreter;
            const std::size_t i = g.etapes[corps.premiere + corps.nombre - 1].enonce;
            if (Enonce& finale = g.enonces[i]; (m.index & 1) != 0 && finale.sorte == Sorte::endloopFcorps) {
                const Enonce& appel = g.enonces[i - 2];
                finale.sorte = g.enonces[i - 1].sorte == Sorte::affectation &&
                                       appel.sorte == Sorte::callAcible && appel.cible != aucunenonce
                                   ? Sorte::endloopFappel
                                   : Sorte::endloopFconstant;
            } else if ((m.index & 1) != 0 && finale.sorte == Sorte::endloopAcorps) {
                finale.sorte = Sorte::endloopA;
            }
        }
    }
}

// Nothing found for the call e of form f when the passes came to it: a
// call made at each pass for which nothing is found again when they come
// back to it (the run loop, which ran it since, goes another way: a script
// not there, a block it runs otherwise) is refused, its loop given back to
// the run loop, as the passes would stop before it at each pass.
uint8_t chaquepasse(const Forme& f, const Enonce& e);
[[gnu::noinline, gnu::cold, gnu::section(VEXO_PASSES_APPELS)]] void manquant(const Forme& f, const Enonce& e)
{
    static const Enonce* dernier = nullptr;
    static uint32_t generation = 0;
    if (dernier == &e && generation == generationformes && (chaquepasse(f, e) & 1) != 0)
        refuserappel(f, e);
    dernier = &e;
    generation = generationformes;
}

// Whether the passes make the call e of form f at each pass of its loop
// (bit 1), whether no other step of the loop writes the raw value of an
// assignment (bit 2), whether one writes it at each pass (bit 4): the index
// of its move (marquerappels), 0 when none.
[[gnu::noinline, gnu::cold, gnu::section(VEXO_PASSES_APPELS)]] uint8_t chaquepasse(const Forme& f,
                                                                                   const Enonce& e)
{
    for (std::size_t c = 0; c < f.corps.size(); ++c) {
        const Corps& corps = f.corps[c];
        const std::size_t fin = c + 1 < f.corps.size() ? f.corps[c + 1].mouvements : f.mouvements.size();
        for (std::size_t k = corps.mouvements; k < fin; ++k) {
            const MouvementCorps& m = f.mouvements[k];
            if (m.sorte == Mouvement::appeler && m.index != 0 &&
                &f.enonces[f.etapes[corps.premiere + m.etape].enonce] == &e)
                return static_cast<uint8_t>(m.index);
        }
    }
    return 0;
}

// Whether the plain operands x and y hold the comparison of bits
// `comparaison` (Expression::comparaison).
[[gnu::always_inline]] inline bool compare(unsigned comparaison, double x, double y)
{
    const unsigned issue = x < y ? 1u : x > y ? 4u : x == y ? 2u : 8u;
    return (comparaison & issue) != 0;
}

// The return s of a block that the passes make (retourplat), its locals at
// base, as its routine runs it (retournulun, retourdeuxlocalesde; its named
// variables checked before): whether it goes back into `rendre`, and the
// value that its last read gave. (A RETURN A, the last statement of its
// block, is run by the block's plan: rendreplanifie.)
[[gnu::always_inline]] inline double rendreplat(const Forme& g, const Enonce& s, const uint8_t* m,
                                                int32_t base, bool& rendre)
{
    const Operande* o = g.operandes.data() + s.premier;
    int32_t adr = 0;
    double y = 0;
    if (s.aux == retournulseul) {
        lireplat(o[0], m, base, y, adr);
        rendre = y == 0;
        return y;
    }
    if (s.aux == retourcodeplat) {
        // (retourcodeconnu: its code known, its numbers into tabargs)
        double x = 0;
        lireplat(o[1], m, base, x, adr);
        lireplat(o[2], m, base, y, adr);
        tabargs[0] = o[0].valeur;
        tabargs[1] = x;
        tabargs[2] = y;
        rendre = compare(static_cast<unsigned>(s.court), x, y);
        return y;
    }
    const PasCalcul* a = g.rapides.data() + o[1].expression.rapide;
    const PasCalcul* b = g.rapides.data() + o[2].expression.rapide;
    const int ra = compare(g.expressions[static_cast<std::size_t>(o[1].adresse)].comparaison,
                           lire8(m, base + a[0].adresse), a[1].valeur);
    const int rb = compare(g.expressions[static_cast<std::size_t>(o[2].adresse)].comparaison,
                           lire8(m, base + b[0].adresse), b[1].valeur);
    rendre = s.court ? ra + rb == 2 : ra + rb != 0;
    return rb;
}

// Where the block b's last run went back and the value of its last
// return's last read, into its call's place `plan` (BlocEnLigne::sortie,
// cle), written with the rest of b as the whole that its next run reads
// at once (appelerenligneA): a read of the whole that follows writes of a
// few of its bytes waits for them to reach the cache.
// (Its second half, the key and what follows it, made in a register and
// written at once: made in memory, its read there would wait as long.)
static_assert(offsetof(BlocEnLigne, cle) == 16 && offsetof(BlocEnLigne, locales) == 24 &&
              offsetof(BlocEnLigne, sortie) == 30 && sizeof(BlocEnLigne) == 32);
[[gnu::always_inline]] inline void rendreplan(double* plan, const BlocEnLigne& b, uint8_t sortie, double cle)
{
    using Moitie = long long __attribute__((vector_size(16)));
    unsigned long long haut, bas;
    std::memcpy(&haut, reinterpret_cast<const char*>(&b) + offsetof(BlocEnLigne, locales), sizeof haut);
    std::memcpy(&bas, &cle, sizeof bas);
    haut = (haut & ~(0xFFull << 48)) | static_cast<unsigned long long>(sortie) << 48;
    const Moitie m = {static_cast<long long>(bas), static_cast<long long>(haut)};
    std::memcpy(reinterpret_cast<char*>(plan) + offsetof(BlocEnLigne, cle), &m, sizeof m);
}

// The statements of a block that holds returns (BlocEnLigne::retours), its
// numbers in its locals and the call's frame written, run up to its ENDSUB
// or the first return that goes back: the statement count after them in
// appelpasses.compte (the CALL, its SUBROUTINE, the statements run, the
// ENDSUB when it is reached), where it went back into `plan`
// (BlocEnLigne::sortie) and the value of the last return's last read in
// the place of the SUBROUTINE's key (BlocEnLigne::cle: what the key leaves,
// every statement after it writes over); the last assignment's value
// answered (what the raw value keeps: a return does not write it).
[[gnu::always_inline]] inline double blocderetours(uint8_t* m, const BlocEnLigne& b, uint32_t n, double* plan)
{
    const Forme& g = *b.forme;
    const Enonce* s = b.bloc + 1;
    double valeur = 0, rendu = 0;
    int j = 0;
    for (; j < b.affectations; ++j, ++s) {
        if ((b.retours >> j & 1u) == 0) {
            valeur = affecterplat(m, g.operandes.data() + s->premier, s->nops, b.locales);
            if ((b.lecture & brutesecrites) != 0) {
                valeurbrute = valeur;
                drapaffectation = 0;
            }
            continue;
        }
        bool rendre;
        rendu = rendreplat(g, *s, m, b.locales, rendre);
        if (rendre)
            break;
    }
    const auto sortie = static_cast<uint8_t>(j);
    char* const p = reinterpret_cast<char*>(plan);
    std::memcpy(p + offsetof(BlocEnLigne, sortie), &sortie, 1);
    std::memcpy(p + offsetof(BlocEnLigne, cle), &rendu, sizeof rendu);
    appelpasses.compte = n + 3u + static_cast<uint32_t>(j);
    return valeur;
}

// Whether the block b may go back before its first assignment: its first
// statement a return, not all of them returns.
[[gnu::always_inline]] inline bool rendavant(const BlocEnLigne& b)
{
    return (b.retours & 1u) != 0 && b.retours != (1u << b.affectations) - 1u;
}

// The checks of the call e of form f into the block b (appelerenligne),
// the statement count at it n, then its numbers into the called script's
// locals and its frame: false, nothing written, when the passes stop
// before it.
template <bool retours>
[[gnu::always_inline]] inline bool entrer(const Forme& f, const Enonce& e, uint32_t n, const BlocEnLigne& b,
                                          uint8_t* m)
{
    const uint32_t enonces = 3u + static_cast<uint32_t>(b.affectations);
    if (profappel >= profondeurmax || b.locales == baselocales || !avantveille(n, enonces + 1))
        return false;
    const Operande* const o = f.operandes.data() + e.premier;
    const int32_t base = baselocales, locales = b.locales;
    // (numbers that have their steps: the steps check their named
    // variables, appelcourtslus)
    const bool courts = (b.lecture & lusparpas) != 0;
    const PasCourt* p = courts ? apresverifications(m, f.courts.data() + e.cible) : nullptr;
    if (courts && !p)
        return false;
    if ((b.lecture & genressurs) == 0 && !genresdappel(m, f, e, b))
        return false;
    if (courts) [[unlikely]] {
        // Each read by its steps into its local.
        double v;
        lirecourts<false>(f, p, base, locales, v, sanstraces);
        pileappels[static_cast<std::size_t>(profappel) + 1] = Appel{e.suivant, scriptexec, base};
        return true;
    }
    // The numbers into the called script's locals, each as it is read.
    for (int k = 1; k < e.nops; ++k) {
        const Operande& p = o[k];
        double v = 0;
        if (p.tag == tagnombre) {
            v = p.valeur;
        } else if (p.tag == tagvariable) {
            v = valeurvariable(m, p.adresse);
            v = p.moins ? -v : v;
        } else if (p.tag == taglocale) {
            v = lire8(m, base + p.adresse);
            v = p.moins ? -v : v;
        }
        if (k <= 10)
            ecrire8(m, locales + 8 * (k - 1), v);
    }
    // The call's frame, written where the call pushes it; its ENDSUB (or a
    // return) pops it, giving the caller's script and locals back.
    pileappels[static_cast<std::size_t>(profappel) + 1] = Appel{e.suivant, scriptexec, base};
    return true;
}

// A CALL A of plain numbers into a block of plain assignments that ends
// with a RETURN A of one plain number (renduplat), worked out once into
// the places its runs read and write, while the forms, the block found for
// the call, the caller's locals and the engine's memory stay the same
// (appel, bloc, generation, base, memoire): its numbers into the called
// script's locals (those past the tenth written nowhere), literals,
// locals and named variables apart; each assignment's terms then its
// destination; the return's number into the caller's V0. (Numbers that
// have their steps, lusparpas, are read by them; the kinds checked at each
// run when the form holds a letter, genressurs not set.)
//
// A term: the place its value is read at (a literal's in the term itself),
// whether it is a named variable's (read as 0 when it holds no number), and
// the operator in front of it (Operande::op / 3). A number for a local:
// its place or value, its minus as the sign bit it flips, its local's
// place.
struct TermePlan {
    const uint8_t* source;
    double valeur;
    bool variable;
    uint8_t operateur;
};
struct NombrePlan {
    const uint8_t* source;
    uint64_t signe;
    uint8_t* local;
};
struct PlanA {
    const Enonce* appel;
    const Enonce* bloc;
    const uint8_t* memoire;
    uint32_t generation;
    int32_t base;
    int32_t retour;                               // where the run goes back after the call
    int32_t locales;                              // the called script's
    uint8_t affectations;                         // before the RETURN A
    uint8_t veille;                               // the statements the watch is checked over (entrer)
    uint8_t litteraux, localesnombres, variables; // the numbers of each kind
    uint8_t termes[blocenlignemax];               // each assignment's
    bool destvariables[blocenlignemax];           // its destination a named variable
    uint8_t* destinations[blocenlignemax];        // its place
    NombrePlan nombres[10];                       // literals, then locals, then named variables
    double valeurs[10];                           // the literals'
    TermePlan terme[termesplanmax];
    NombrePlan rendu;    // its `local` the caller's V0 (a named variable's: signe has bit 0)
    double valeurrendue; // a literal's
};
constexpr std::size_t plansAmax = 8;
// (on the heap, made once and kept, as trouves)
PlanA* plansA = nullptr;

// The plan of the call e into the block b kept for it, or nullptr.
[[gnu::always_inline]] inline const PlanA* planA(const Enonce& e, const BlocEnLigne& b)
{
    if (!plansA) [[unlikely]]
        return nullptr;
    const PlanA& d = plansA[(reinterpret_cast<uintptr_t>(&e) >> 3) % plansAmax];
    return d.appel == &e && d.bloc == b.bloc && d.generation == generationformes && d.base == baselocales &&
                   d.memoire == mem()
               ? &d
               : nullptr;
}

// The value of a named variable, whose value area is at p, its mark before
// it: 0 when it holds no number.
[[gnu::always_inline]] inline uint64_t bitsvariable(const uint8_t* p)
{
    uint64_t x;
    std::memcpy(&x, p, sizeof x);
    return p[-1] == tagnombre ? x : 0;
}

// The plan of the call e of form f into the block b (of assignments and a
// last RETURN A), made into its place. (Run once for a call, in a section
// of its own after the conditional calls' one: its size moves none of the
// passes' routines.)
[[gnu::noinline, gnu::cold, gnu::section("vexo_plans")]] const PlanA*
planifier(const Forme& f, const Enonce& e, const BlocEnLigne& b)
{
    if (!plansA)
        plansA = new PlanA[plansAmax]();
    PlanA& d = plansA[(reinterpret_cast<uintptr_t>(&e) >> 3) % plansAmax];
    uint8_t* const m = mem();
    d.appel = &e;
    d.bloc = b.bloc;
    d.memoire = m;
    d.generation = generationformes;
    d.base = baselocales;
    d.retour = e.suivant;
    d.locales = b.locales;
    d.veille = static_cast<uint8_t>(4 + b.affectations);
    d.affectations = static_cast<uint8_t>(b.affectations - 1);
    const Forme& g = *b.forme;
    const Enonce* s = b.bloc + 1;
    constexpr uint64_t moins = uint64_t{1} << 63;
    // The numbers of each kind in turn (each written into its own local,
    // none read where another is written: their order is the call's own).
    const Operande* o = f.operandes.data() + e.premier;
    const int nombres = (b.lecture & lusparpas) != 0 ? 0 : std::min(e.nops - 1, 10);
    int k = 0;
    d.litteraux = d.localesnombres = d.variables = 0;
    for (int genre = 0; genre < 3; ++genre) {
        for (int j = 0; j < nombres; ++j) {
            const Operande& p = o[j + 1];
            const int sien = p.tag == tagvariable ? 2 : p.tag == taglocale ? 1 : 0;
            if (sien != genre)
                continue;
            NombrePlan& n = d.nombres[k];
            n.local = m + b.locales + 8 * j;
            n.signe = genre != 0 && p.moins ? moins : 0;
            n.source = genre == 2 ? m + p.adresse : m + baselocales + p.adresse;
            if (genre == 0) {
                d.valeurs[k] = p.tag == tagnombre ? p.valeur : 0;
                n.source = reinterpret_cast<const uint8_t*>(&d.valeurs[k]);
            }
            ++k;
            ++(genre == 0 ? d.litteraux : genre == 1 ? d.localesnombres : d.variables);
        }
    }
    int t = 0;
    for (int j = 0; j < d.affectations; ++j, ++s) {
        const Operande* q = g.operandes.data() + s->premier;
        d.termes[j] = static_cast<uint8_t>(s->nops - 1);
        d.destvariables[j] = q[0].tag != taglocale;
        d.destinations[j] = m + (q[0].tag == taglocale ? b.locales + q[0].adresse : q[0].adresse);
        for (int l = 1; l < s->nops; ++l, ++t) {
            const Operande& p = q[l];
            const int genre = p.op % 3;
            TermePlan& c = d.terme[t];
            c.valeur = genre == 0 ? p.valeur : 0;
            c.source = genre == 0   ? reinterpret_cast<const uint8_t*>(&c.valeur)
                       : genre == 1 ? m + p.adresse
                                    : m + b.locales + p.adresse;
            c.variable = genre == 1;
            c.operateur = static_cast<uint8_t>(p.op / 3);
        }
    }
    {
        // (as lireplat reads it)
        const Operande& p = g.operandes[s->premier + 1];
        NombrePlan& r = d.rendu;
        r.local = m + baselocales;
        r.signe = p.tag != tagnombre && p.moins ? moins : 0;
        r.signe |= p.tag == tagvariable ? 1 : 0;
        d.valeurrendue = p.tag == tagnombre ? p.valeur : 0;
        r.source = p.tag == tagvariable ? m + p.adresse
                   : p.tag == taglocale ? m + b.locales + p.adresse
                                        : reinterpret_cast<const uint8_t*>(&d.valeurrendue);
    }
    return &d;
}

// appelerretours of the plan d (the count of statements at the call n):
// the numbers, the frame, the assignments and the RETURN A written as
// entrer and blocderetours write them.
[[gnu::noinline, gnu::section(VEXO_PASSES_APPELS)]] double rendreplanifie(const Forme& f, const Enonce& e,
                                                                          const PlanA& d, uint32_t n,
                                                                          double* plan, const BlocEnLigne& b)
{
    if (profappel >= profondeurmax || !avantveille(n, d.veille))
        return 0;
    const int32_t base = baselocales;
    if ((b.lecture & (genressurs | lusparpas)) != genressurs) [[unlikely]] {
        // (numbers that have their steps: their checks, then the kinds, then
        // the steps write them, appelcourtslus; entrer)
        uint8_t* const m = mem();
        const bool courts = (b.lecture & lusparpas) != 0;
        const PasCourt* c = courts ? apresverifications(m, f.courts.data() + e.cible) : nullptr;
        if ((courts && !c) || ((b.lecture & genressurs) == 0 && !genresdappel(m, f, e, b)))
            return 0;
        if (courts) {
            double v;
            lirecourts<false>(f, c, base, d.locales, v, sanstraces);
        }
    }
    const NombrePlan* p = d.nombres;
    for (const NombrePlan* fin = p + d.litteraux; p < fin; ++p)
        std::memcpy(p->local, p->source, 8);
    for (const NombrePlan* fin = p + d.localesnombres; p < fin; ++p) {
        uint64_t x;
        std::memcpy(&x, p->source, sizeof x);
        x ^= p->signe;
        std::memcpy(p->local, &x, sizeof x);
    }
    for (const NombrePlan* fin = p + d.variables; p < fin; ++p) {
        const uint64_t x = bitsvariable(p->source) ^ p->signe;
        std::memcpy(p->local, &x, sizeof x);
    }
    pileappels[static_cast<std::size_t>(profappel) + 1] = Appel{d.retour, scriptexec, base};
    const TermePlan* t = d.terme;
    double valeur = 0;
    const bool brutes = (b.lecture & brutesecrites) != 0;
    for (int j = 0; j < d.affectations; ++j) {
        double acc = 0;
        for (const TermePlan* fin = t + d.termes[j]; t < fin; ++t) {
            uint64_t x;
            if (t->variable) [[unlikely]]
                x = bitsvariable(t->source);
            else
                std::memcpy(&x, t->source, sizeof x);
            double v;
            std::memcpy(&v, &x, sizeof v);
            operer(t->operateur, acc, v);
        }
        uint8_t* const a = d.destinations[j];
        if (d.destvariables[j])
            a[-1] = tagnombre;
        std::memcpy(a, &acc, sizeof acc);
        valeur = acc;
        if (brutes) {
            valeurbrute = valeur;
            drapaffectation = 0;
        }
    }
    const NombrePlan& r = d.rendu;
    uint64_t x;
    if ((r.signe & 1) != 0)
        x = bitsvariable(r.source) ^ (r.signe & ~uint64_t{1});
    else {
        std::memcpy(&x, r.source, sizeof x);
        x ^= r.signe;
    }
    std::memcpy(r.local, &x, sizeof x);
    double rendu;
    std::memcpy(&rendu, &x, sizeof rendu);
    rendreplan(plan, b, d.affectations, rendu);
    appelpasses.compte = n + 3u + d.affectations;
    return valeur;
}

// appelerenligne of a block that holds returns (the watch checked over
// all its statements, as if none went back). (Not marked cold: the passes
// make such calls at each pass, and code made small for a cold routine
// divides where it would multiply.)
[[gnu::noinline, gnu::section(VEXO_PASSES_APPELS)]] double
appelerretours(const Forme& f, const Enonce& e, uint32_t n, double* plan, const BlocEnLigne& b)
{
    uint8_t* const m = mem();
    if (!entrer<true>(f, e, n, b, m))
        return 0;
    return blocderetours(m, b, n, plan);
}

// A block that holds returns of the shapes blocpourpasses takes
// (retourplat) beside its plain assignments, worked out once into the
// places its runs read and write, kept as PlanA is: the call's numbers, its
// assignments' terms and destinations, and each return's reads. A return's
// operand: its place (a literal's in the plan), its minus as the sign bit
// it flips, bit 0 set for a named variable's (read as 0 when it holds no
// number). RETURN G of two locals: the locals' places, the literals they
// are compared with and the comparisons' bits; RETURN D: its code, its two
// numbers and its comparison; RETURN C: its one number (as y).
struct RetourPlan {
    const uint8_t* x;
    const uint8_t* y;
    uint64_t signex, signey;
    double vx, vy;  // a literal's value, or what G compares a local with
    double code;    // RETURN D's
    uint8_t sorte;  // its aux (retournulseul, retourcodeplat, retourdeuxlocales)
    uint8_t cx, cy; // the comparisons' bits (D: cy)
    bool tous;      // G: both comparisons needed (Enonce::court)
};
// A number of the call read by its steps (lusparpas) of the shapes the
// plan reads itself: a literal, a named variable or a local of the caller,
// MOD of it by a whole literal or not, written into the called script's
// local at `local` from the first (Court::nombre, variable, locale, their
// restenombre, ecrire; ecrirenombre; localeecrire).
struct NombreLu {
    Court sorte; // nombre, variable or locale
    bool reste;
    int32_t source;   // the variable's value area, the local's 8 n
    int32_t diviseur; // MOD's
    int32_t local;
    double valeur; // a literal's; MOD's value when the number is not whole
};
struct PlanR {
    const Enonce* appel;
    const Enonce* bloc;
    const uint8_t* memoire;
    uint32_t generation;
    int32_t base;
    bool planifie;                                // false: more terms than a plan holds
    uint8_t affectations;                         // the block's statements
    uint8_t retours;                              // bit j: statement j a return
    uint8_t veille;                               // the statements the watch is checked over
    uint8_t litteraux, localesnombres, variables; // the numbers of each kind
    int32_t retour;                               // where the run goes back after the call
    const PasCourt* courts;                       // the numbers' steps past their checks (lusparpas)
    int8_t lus;                                   // of those steps' numbers, the ones in `lu`; -1: others
    NombreLu lu[10];
    uint8_t termes[blocenlignemax];
    bool destvariables[blocenlignemax];
    uint8_t* destinations[blocenlignemax];
    RetourPlan retoursplan[blocenlignemax];
    NombrePlan nombres[10];
    double valeurs[10];
    TermePlan terme[termesplanmax];
};
// appelerretours of a block of assignments and a last RETURN A (renduA):
// by its plan.
[[gnu::noinline, gnu::section(VEXO_PASSES_APPELS)]] double
appelerrendu(const Forme& f, const Enonce& e, uint32_t n, double* plan, const BlocEnLigne& b)
{
    const PlanA* d = planA(e, b);
    if (!d) [[unlikely]]
        d = planifier(f, e, b);
    return rendreplanifie(f, e, *d, n, plan, b);
}

// A CALL A whose block is made of CALL E and G that the passes decide
// (below, after the conditional calls' routines): taken into the step's
// place plan, and run.
bool imbriquer(const Forme& f, const Enonce& e, double* plan);
double appelerimbriques(const Forme& f, const Enonce& e, uint32_t n, const double* plan);
const Enonce* laisserimbriques(const Forme& f, const Enonce& e, int32_t base, const double* plan);

} // namespace

AppelPasses appelpasses;

namespace
{

constexpr std::size_t plansRmax = 8;
// What the conditional calls into blocks that hold returns keep beside
// their plans (prendresiretours, after all the code; defined here, it lies
// after the variables below and moves none of them).
struct RetoursSi;
RetoursSi* retourssi = nullptr;
// (on the heap, made once and kept, as plansA)
PlanR* plansR = nullptr;

// The value an operand of a return's plan reads at p (its sign and named
// variable's bit in `signe`).
[[gnu::always_inline]] inline double lireretour(const uint8_t* p, uint64_t signe)
{
    uint64_t x;
    if ((signe & 1) != 0)
        x = bitsvariable(p);
    else
        std::memcpy(&x, p, sizeof x);
    x ^= signe & ~uint64_t{1};
    double v;
    std::memcpy(&v, &x, sizeof v);
    return v;
}

// The place and sign of a plain operand p read as lireplat reads it, the
// block's locals at `locales` (a literal's value into `valeur`).
[[gnu::always_inline]] inline void planretour(const Operande& p, uint8_t* m, int32_t locales,
                                              const uint8_t*& source, uint64_t& signe, double& valeur)
{
    constexpr uint64_t moins = uint64_t{1} << 63;
    valeur = p.tag == tagnombre ? p.valeur : 0;
    signe = p.tag != tagnombre && p.moins ? moins : 0;
    if (p.tag == tagvariable) {
        signe |= 1;
        source = m + p.adresse;
    } else if (p.tag == taglocale) {
        source = m + locales + p.adresse;
    } else {
        source = reinterpret_cast<const uint8_t*>(&valeur);
    }
}

// The plan of the call e of form f into the block b that holds returns,
// made into its place. (Run once for a call: in the room left after the
// run loop's routines of calls, as its size moves none of them.)
[[gnu::noinline, gnu::cold, gnu::section("vexo_plans_retours")]] const PlanR*
planifierretours(const Forme& f, const Enonce& e, const BlocEnLigne& b)
{
    if (!plansR)
        plansR = new PlanR[plansRmax]();
    PlanR& d = plansR[(reinterpret_cast<uintptr_t>(&e) >> 3) % plansRmax];
    uint8_t* const m = mem();
    d.appel = &e;
    d.bloc = b.bloc;
    d.memoire = m;
    d.generation = generationformes;
    d.base = baselocales;
    d.retour = e.suivant;
    d.affectations = static_cast<uint8_t>(b.affectations);
    d.retours = b.retours;
    d.veille = static_cast<uint8_t>(4 + b.affectations);
    const Forme& g = *b.forme;
    int termes = 0;
    for (int j = 0; j < b.affectations; ++j) {
        if ((b.retours >> j & 1u) == 0)
            termes += b.bloc[1 + j].nops - 1;
    }
    d.planifie = termes <= termesplanmax;
    if (!d.planifie)
        return &d;
    constexpr uint64_t moins = uint64_t{1} << 63;
    d.courts = nullptr;
    if ((b.lecture & lusparpas) != 0) {
        const PasCourt* c = f.courts.data() + e.cible;
        while (static_cast<Court>(c->sorte) == Court::verifier)
            ++c;
        d.courts = c;
        // The numbers' steps read by the plan when they are all of its shapes.
        int k = 0;
        for (; static_cast<Court>(c->sorte) != Court::fin; ++k) {
            const auto sorte = static_cast<Court>(c->sorte);
            if (k == 10)
                break;
            NombreLu& l = d.lu[k];
            l.reste = false;
            l.source = l.diviseur = 0;
            l.valeur = 0;
            if (sorte == Court::ecrirenombre || sorte == Court::localeecrire) {
                l.sorte = sorte == Court::ecrirenombre ? Court::nombre : Court::locale;
                l.valeur = sorte == Court::ecrirenombre ? c->valeur : 0;
                l.source = sorte == Court::localeecrire ? c->index : 0;
                l.local = sorte == Court::localeecrire ? c->lu.locale : c->index;
                ++c;
                continue;
            }
            if (sorte != Court::nombre && sorte != Court::variable && sorte != Court::locale)
                break;
            l.sorte = sorte;
            if (sorte == Court::nombre)
                l.valeur = c->valeur;
            else
                l.source = c->index;
            ++c;
            if (static_cast<Court>(c->sorte) == Court::restenombre) {
                l.reste = true;
                l.diviseur = c->index;
                l.valeur = c->valeur;
                ++c;
            }
            if (static_cast<Court>(c->sorte) != Court::ecrire)
                break;
            l.local = c->index;
            ++c;
        }
        d.lus = static_cast<Court>(c->sorte) == Court::fin ? static_cast<int8_t>(k) : -1;
    }
    // The numbers of each kind in turn, as planifier orders them.
    const Operande* o = f.operandes.data() + e.premier;
    const int nombres = (b.lecture & lusparpas) != 0 ? 0 : std::min(e.nops - 1, 10);
    int k = 0;
    d.litteraux = d.localesnombres = d.variables = 0;
    for (int genre = 0; genre < 3; ++genre) {
        for (int j = 0; j < nombres; ++j) {
            const Operande& p = o[j + 1];
            const int sien = p.tag == tagvariable ? 2 : p.tag == taglocale ? 1 : 0;
            if (sien != genre)
                continue;
            NombrePlan& n = d.nombres[k];
            n.local = m + b.locales + 8 * j;
            n.signe = genre != 0 && p.moins ? moins : 0;
            n.source = genre == 2 ? m + p.adresse : m + baselocales + p.adresse;
            if (genre == 0) {
                d.valeurs[k] = p.tag == tagnombre ? p.valeur : 0;
                n.source = reinterpret_cast<const uint8_t*>(&d.valeurs[k]);
            }
            ++k;
            ++(genre == 0 ? d.litteraux : genre == 1 ? d.localesnombres : d.variables);
        }
    }
    int t = 0;
    const Enonce* s = b.bloc + 1;
    for (int j = 0; j < b.affectations; ++j, ++s) {
        const Operande* q = g.operandes.data() + s->premier;
        if ((b.retours >> j & 1u) != 0) {
            RetourPlan& r = d.retoursplan[j];
            r.sorte = s->aux;
            r.signex = r.signey = 0;
            r.vx = r.vy = r.code = 0;
            r.cx = r.cy = 0;
            r.tous = s->court != 0;
            if (s->aux == retournulseul) {
                planretour(q[0], m, b.locales, r.y, r.signey, r.vy);
                r.x = r.y;
            } else if (s->aux == retourcodeplat) {
                planretour(q[1], m, b.locales, r.x, r.signex, r.vx);
                planretour(q[2], m, b.locales, r.y, r.signey, r.vy);
                r.code = q[0].valeur;
                r.cy = static_cast<uint8_t>(s->court);
            } else {
                const PasCalcul* a = g.rapides.data() + q[1].expression.rapide;
                const PasCalcul* c = g.rapides.data() + q[2].expression.rapide;
                r.x = m + b.locales + a[0].adresse;
                r.y = m + b.locales + c[0].adresse;
                r.vx = a[1].valeur;
                r.vy = c[1].valeur;
                r.cx = g.expressions[static_cast<std::size_t>(q[1].adresse)].comparaison;
                r.cy = g.expressions[static_cast<std::size_t>(q[2].adresse)].comparaison;
            }
            continue;
        }
        d.termes[j] = static_cast<uint8_t>(s->nops - 1);
        d.destvariables[j] = q[0].tag != taglocale;
        d.destinations[j] = m + (q[0].tag == taglocale ? b.locales + q[0].adresse : q[0].adresse);
        for (int l = 1; l < s->nops; ++l, ++t) {
            const Operande& p = q[l];
            const int genre = p.op % 3;
            TermePlan& c = d.terme[t];
            c.valeur = genre == 0 ? p.valeur : 0;
            c.source = genre == 0   ? reinterpret_cast<const uint8_t*>(&c.valeur)
                       : genre == 1 ? m + p.adresse
                                    : m + b.locales + p.adresse;
            c.variable = genre == 1;
            c.operateur = static_cast<uint8_t>(p.op / 3);
        }
    }
    return &d;
}

// appelerretours of a block that holds returns by its plan (the count of
// statements at the call n): what entrer and blocderetours write, in their
// order; a block whose plan it could not make by appelerretours.
[[gnu::noinline, gnu::section("vexo_enligne_retours")]] double
appelerretoursplan(const Forme& f, const Enonce& e, uint32_t n, double* plan, const BlocEnLigne& b)
{
    const PlanR* d = plansR ? &plansR[(reinterpret_cast<uintptr_t>(&e) >> 3) % plansRmax] : nullptr;
    if (!d || d->appel != &e || d->bloc != b.bloc || d->generation != generationformes ||
        d->base != baselocales || d->memoire != mem()) [[unlikely]]
        d = planifierretours(f, e, b);
    if (!d->planifie) [[unlikely]]
        return appelerretours(f, e, n, plan, b);
    if (profappel >= profondeurmax || b.locales == baselocales || !avantveille(n, d->veille))
        return 0;
    const int32_t base = baselocales;
    if ((b.lecture & lusparpas) != 0) {
        // (numbers that have their steps: their checks, then the kinds, then
        // the steps write them, appelcourtslus; entrer. With the kinds
        // checked for these passes, genressurs, their checks passed when
        // these passes took the call, and no step changes a kind since.)
        const PasCourt* c = d->courts;
        if ((b.lecture & genressurs) == 0) [[unlikely]] {
            uint8_t* const m = mem();
            c = apresverifications(m, f.courts.data() + e.cible);
            if (!c || !genresdappel(m, f, e, b))
                return 0;
        }
        if (d->lus >= 0) {
            // (as their steps read and write them, in their order)
            uint8_t* const m = mem();
            for (const NombreLu *l = d->lu, *fin = l + d->lus; l < fin; ++l) {
                double h = l->sorte == Court::nombre     ? l->valeur
                           : l->sorte == Court::variable ? valeurvariable(m, l->source)
                                                         : lire8(m, base + l->source);
                if (l->reste)
                    h = restelitteral(h, l->diviseur, l->valeur);
                ecrire8(m, b.locales + l->local, h);
            }
        } else {
            double v;
            lirecourts<false>(f, c, base, b.locales, v, sanstraces);
        }
    } else {
        if ((b.lecture & genressurs) == 0 && !genresdappel(mem(), f, e, b)) [[unlikely]]
            return 0;
        const NombrePlan* p = d->nombres;
        for (const NombrePlan* fin = p + d->litteraux; p < fin; ++p)
            std::memcpy(p->local, p->source, 8);
        for (const NombrePlan* fin = p + d->localesnombres; p < fin; ++p) {
            uint64_t x;
            std::memcpy(&x, p->source, sizeof x);
            x ^= p->signe;
            std::memcpy(p->local, &x, sizeof x);
        }
        for (const NombrePlan* fin = p + d->variables; p < fin; ++p) {
            const uint64_t x = bitsvariable(p->source) ^ p->signe;
            std::memcpy(p->local, &x, sizeof x);
        }
    }
    pileappels[static_cast<std::size_t>(profappel) + 1] = Appel{d->retour, scriptexec, base};
    const TermePlan* t = d->terme;
    double valeur = 0, rendu = 0;
    const bool brutes = (b.lecture & brutesecrites) != 0;
    // Whether the return r goes back, rendu what its last read gave.
    const auto rend = [&rendu](const RetourPlan& r) {
        if (r.sorte == retourdeuxlocales) {
            const int ra = compare(r.cx, lirelieu(r.x), r.vx);
            const int rb = compare(r.cy, lirelieu(r.y), r.vy);
            rendu = rb;
            return r.tous ? ra + rb == 2 : ra + rb != 0;
        }
        if (r.sorte == retourcodeplat) {
            const double x = lireretour(r.x, r.signex), y = lireretour(r.y, r.signey);
            tabargs[0] = r.code;
            tabargs[1] = x;
            tabargs[2] = y;
            rendu = y;
            return compare(r.cy, x, y);
        }
        rendu = lireretour(r.y, r.signey);
        return rendu == 0;
    };
    // (a first statement that is a return read before the loop over the
    // others, as the blocks that the passes make mostly start)
    int j = 0;
    if ((d->retours & 1u) != 0) {
        if (rend(d->retoursplan[0]))
            goto fin;
        j = 1;
    }
    for (; j < d->affectations; ++j) {
        if ((d->retours >> j & 1u) != 0) {
            if (rend(d->retoursplan[j]))
                break;
            continue;
        }
        double acc = 0;
        for (const TermePlan* fin = t + d->termes[j]; t < fin; ++t) {
            uint64_t x;
            if (t->variable) [[unlikely]]
                x = bitsvariable(t->source);
            else
                std::memcpy(&x, t->source, sizeof x);
            double v;
            std::memcpy(&v, &x, sizeof v);
            operer(t->operateur, acc, v);
        }
        uint8_t* const a = d->destinations[j];
        if (d->destvariables[j])
            a[-1] = tagnombre;
        std::memcpy(a, &acc, sizeof acc);
        valeur = acc;
        if (brutes) {
            valeurbrute = valeur;
            drapaffectation = 0;
        }
    }
fin:
    const auto sortie = static_cast<uint8_t>(j);
    char* const q = reinterpret_cast<char*>(plan);
    std::memcpy(q + offsetof(BlocEnLigne, sortie), &sortie, 1);
    std::memcpy(q + offsetof(BlocEnLigne, cle), &rendu, sizeof rendu);
    appelpasses.compte = n + 3u + static_cast<uint32_t>(j);
    return valeur;
}

} // namespace

// The CALL A e of form f whose block is one of worked-out values
// (calculees): what was found for it into its step's place `plan`, its
// kinds checked once for the passes that run when the form holds no
// letter; 1 when it is such a block, the passes making it; 0 when it is
// none (the passes do not make it); -1 when a kind stops them before it.
int prendrecalculees(const Forme& f, const Enonce& e, double* plan);
// The call that `plan` holds made so, the statement count at it n, as
// appelerenligne makes it.
double appelercalculees(const Forme& f, const Enonce& e, uint32_t n, double* plan);

// (noipa: what the passes' code would learn of it moves their registers)
[[gnu::noipa, gnu::section(VEXO_PASSES_APPELS)]] double appelerenligneA()
{
    const Forme& f = *appelpasses.f;
    const Enonce& e = *appelpasses.e;
    const uint32_t n = appelpasses.compte;
    const bool pris = appelpasses.pris;
    double* const plan = appelpasses.plan;
    // What was found for the call, taken into its step's place the first
    // time these passes come to it (the forms stay the same while they run).
    BlocEnLigne b;
    if (pris) {
        std::memcpy(&b, plan, sizeof b);
    } else {
        const BlocEnLigne* t = trouverbloc(e);
        if (!t) {
            manquant(f, e);
            return 0;
        }
        if (!t->forme && cache(imbriquer)(f, e, plan)) [[unlikely]]
            return cache(appelerimbriques)(f, e, n, plan);
        // (a block of worked-out values, which the road below does not run)
        if (!t->forme) [[unlikely]] {
            if (const int c = cache(prendrecalculees)(f, e, plan); c != 0)
                return c > 0 ? cache(appelercalculees)(f, e, n, plan) : 0;
        }
        // (a block they do not run, a call into the running script, a
        // RETURN D in a loop whose ENDLOOP does not write tabargs back; a
        // block that may go back before its first assignment, made at each
        // pass in a loop whose other steps write the raw value, or under an
        // IF in a loop whose other steps write it but none at each pass:
        // the passes do not know which of them wrote it last. In a loop
        // whose other steps do not write it, what the block leaves of its
        // last assignment run is written as it runs, appelparpasse, as it
        // is for a call under an IF when no other step writes it, its last
        // run may go back before any assignment. A block that goes back
        // after an assignment at each run, or that assigns nothing, leaves
        // the last one it ran, or nothing, in the steps' order.)
        const uint8_t chaque = t->forme && t->retours != 0 ? chaquepasse(f, e) : 0;
        if (!t->forme || t->locales == baselocales ||
            ((t->lecture & retourscodes) != 0 && (chaque & 1) == 0) || ((chaque & 3) == 1 && rendavant(*t)) ||
            (chaque == 0 && t->retours != 0 && rendavant(*t))) {
            refuserappel(f, e);
            return 0;
        }
        b = *t;
        if ((chaque & 2) != 0)
            b.lecture |= brutesecrites;
        // The kinds the call's numbers and its block read and write checked
        // once for these passes when the form holds no letter (whose routine
        // may change them; no other step does).
        if (std::none_of(f.etapes.begin(), f.etapes.end(),
                         [](const EtapeCorps& p) { return p.geste == Geste::lettre; })) {
            if (((b.lecture & lusparpas) != 0 && !apresverifications(mem(), f.courts.data() + e.cible)) ||
                !genresdappel(mem(), f, e, b))
                return 0;
            b.lecture |= genressurs;
        }
        std::memcpy(plan, &b, sizeof b);
    }
    if (b.retours != 0) [[unlikely]] {
        // (a block of conditional calls, appelerimbriques: its own bit
        // read with renduA's)
        const unsigned l = b.lecture & (renduA | imbriques);
        if (l == 0)
            return appelerretoursplan(f, e, n, plan, b);
        return l == renduA ? appelerrendu(f, e, n, plan, b) : cache(appelerimbriques)(f, e, n, plan);
    }
    if ((b.lecture & calculees) != 0) [[unlikely]]
        return cache(appelercalculees)(f, e, n, plan);
    uint8_t* const m = mem();
    if (!entrer<false>(f, e, n, b, m))
        return 0;
    const Forme& g = *b.forme;
    const Enonce* s = b.bloc + 1;
    double valeur = 0;
    for (int j = 0; j < b.affectations; ++j, ++s)
        valeur = affecterplat(m, g.operandes.data() + s->premier, s->nops, b.locales);
    appelpasses.compte = n + 3u + static_cast<uint32_t>(b.affectations);
    return valeur;
}

namespace
{

// An assignment of a worked-out value into a named variable or a local
// whose expression reads no element and calls no function that acts or
// reads more than its numbers (formeparties), the statement s of form g:
// the run loop's road (affectationcalculee) works it out, writes it and
// goes on, its kinds checked before (calculvalide).
[[gnu::noinline, gnu::section(VEXO_PASSES_CALCULEES)]] bool affectationcalculeeplate(const Forme& g,
                                                                                     const Enonce& s)
{
    if (sortedorigine(g, s) != Sorte::affectationcalculee || s.court != 0)
        return false;
    const Operande& d = g.operandes[s.premier];
    const Expression& x = g.expressions[static_cast<std::size_t>(s.aux)];
    return (d.tag == tagvariable || d.tag == taglocale) && x.parties && !x.elements && !x.effets;
}

// The assignments after the SUBROUTINE s of form g up to its ENDSUB, plain
// or of worked-out values (affectationcalculeeplate), blocenlignemax at
// most: their number; -1 when another statement comes before the ENDSUB.
// `calcul`: whether one of them is of a worked-out value.
[[gnu::always_inline]] inline int affectationsjusquafin(const Forme& g, const Enonce* s, bool& calcul)
{
    const Enonce* const dernier = g.enonces.data() + g.enonces.size();
    const Enonce* t = s + 1;
    int affectations = 0;
    calcul = false;
    for (; t < dernier && affectations < blocenlignemax; ++t, ++affectations) {
        if (affectationcalculeeplate(g, *t))
            calcul = true;
        else if (!affectationplate(g, *t))
            break;
    }
    return t < dernier && t->sorte == Sorte::endsub ? affectations : -1;
}

// blocpourpasses of a block of plain assignments and assignments of
// worked-out values (affectationcalculeeplate, one at least) up to its
// ENDSUB, no return among them: its form nullptr when the passes do not
// make it so; false when the run loop has found nothing for the call yet.
[[gnu::noinline, gnu::section(VEXO_PASSES_CALCULEES)]] bool blocpourcalculees(const Enonce& e, BlocEnLigne& b)
{
    const Appele* p = &appelesconnus.de(&e);
    if (p->e != &e) {
        p = &appelesconnus.autres[Appeles::place(&e)];
        if (p->e != &e)
            return false;
    }
    if (p->generation != generationformes)
        return false;
    b.forme = nullptr;
    const bool courts = p->nombres == 0 && e.sorte == Sorte::callAcible && e.cible != aucunenonce;
    if ((p->nombres == 2 || (p->nombres == 0 && !courts)) || !p->bloc)
        return true;
    const Forme& g = *p->forme;
    bool calcul = false;
    const int affectations = affectationsjusquafin(g, p->bloc, calcul);
    if (!calcul || affectations < 0)
        return true;
    b.forme = &g;
    b.bloc = p->bloc;
    b.cle = p->cle;
    b.locales = p->locales;
    b.affectations = static_cast<int8_t>(affectations);
    b.retours = 0;
    b.sortie = static_cast<uint8_t>(affectations);
    b.lecture = static_cast<uint8_t>((courts ? lusparpas : 0) | calculees);
    return true;
}

// The named variables that the CALL's numbers o[1 .. nops - 1] and the
// statements of the block b of worked-out values read hold numbers (of
// those values, calculvalide: what the run loop's road checks), the ones
// they write are numeric variables (genresdebloc).
[[gnu::noinline, gnu::section(VEXO_PASSES_CALCULEES)]] bool
genresdecalculees(const uint8_t* m, const Forme& f, const Enonce& e, const BlocEnLigne& b)
{
    const Operande* o = f.operandes.data() + e.premier;
    const int nops = (b.lecture & lusparpas) != 0 ? 1 : e.nops;
    for (int k = 1; k < nops; ++k) {
        if (o[k].tag == tagvariable && !genrenumerique(m[o[k].adresse - 2]))
            return false;
    }
    const Forme& g = *b.forme;
    const Enonce* s = b.bloc + 1;
    for (int j = 0; j < b.affectations; ++j, ++s) {
        const Operande* q = g.operandes.data() + s->premier;
        if (q[0].tag != taglocale && m[q[0].adresse - 2] != genrenombre)
            return false;
        if (sortedorigine(g, *s) == Sorte::affectationcalculee) {
            if (!calculvalide(g, g.expressions[static_cast<std::size_t>(s->aux)], m))
                return false;
            continue;
        }
        for (int t = 1; t < s->nops; ++t) {
            if (q[t].op % 3 == 1 && !genrenumerique(m[q[t].adresse - 2]))
                return false;
        }
    }
    return true;
}

} // namespace

[[gnu::noinline, gnu::section(VEXO_PASSES_CALCULEES), gnu::optimize("Os")]] int
prendrecalculees(const Forme& f, const Enonce& e, double* plan)
{
    // (found again each time the passes come to the call, which they do
    // once a run; a call into the running script refused, as the road of
    // plain assignments refuses it; a block of CONDITION C or of more
    // statements, prendrechoix. Made small: its section holds no more room.)
    BlocEnLigne b;
    if (!blocpourcalculees(e, b))
        return 0;
    if (!b.forme) [[unlikely]]
        return cache(prendrechoix)(f, e, plan);
    if (b.locales == baselocales)
        return 0;
    bool lettres = false;
    for (const EtapeCorps& p : f.etapes)
        lettres = lettres || p.geste == Geste::lettre;
    if (!lettres) {
        if (((b.lecture & lusparpas) != 0 && !apresverifications(mem(), f.courts.data() + e.cible)) ||
            !genresdecalculees(mem(), f, e, b))
            return -1;
        b.lecture |= genressurs;
    }
    std::memcpy(plan, &b, sizeof b);
    return 1;
}

// The assignments of the block b of worked-out values run in m as the run
// loop runs them (the value of one worked out the evaluator's, which the
// run loop's shorter roads of the same steps give too), the last one's
// value answered (0 for none).
// (courts: the worked-out values by calculercourt, as the road of a
// decided call works them out; b a BlocEnLigne or a BlocSi.)
template <bool courts = false, typename Bloc>
[[gnu::always_inline]] inline double affectationscalculees(uint8_t* m, const Bloc& b)
{
    const Forme& g = *b.forme;
    const Enonce* s = b.bloc + 1;
    double valeur = 0;
    for (int j = 0; j < b.affectations; ++j, ++s) {
        const Operande* q = g.operandes.data() + s->premier;
        if (sortedorigine(g, *s) != Sorte::affectationcalculee) {
            valeur = affecterplat(m, q, s->nops, b.locales);
            continue;
        }
        const Expression& x = g.expressions[static_cast<std::size_t>(s->aux)];
        if constexpr (courts)
            valeur = calculercourt(g, x, b.locales);
        else
            valeur = calculer(g, x, b.locales);
        if (q[0].tag == taglocale) {
            ecrire8(m, b.locales + q[0].adresse, valeur);
        } else {
            m[q[0].adresse - 1] = tagnombre;
            ecrire8(m, q[0].adresse, valeur);
        }
    }
    return valeur;
}

// The statements of the block b of worked-out values, its numbers in its
// locals and the call's frame written, each run as the run loop runs it
// (the value of one worked out the evaluator's, which the run loop's
// shorter roads of the same steps give too): the statement count after
// them (the CALL, its SUBROUTINE, the statements, the ENDSUB) in
// appelpasses.compte, the last one's value answered.
[[gnu::noinline, gnu::section(VEXO_PASSES_CALCULEES)]] double
appelercalculees(const Forme& f, const Enonce& e, uint32_t n, double* plan)
{
    BlocEnLigne b;
    std::memcpy(&b, plan, sizeof b);
    if ((b.lecture & choixplats) != 0) [[unlikely]]
        return cache(appelerchoix)(f, e, n, plan);
    uint8_t* const m = mem();
    // (the kinds checked here, before entrer's checks, which write nothing
    // either)
    if ((b.lecture & genressurs) == 0 && !genresdecalculees(m, f, e, b))
        return 0;
    BlocEnLigne c = b;
    c.lecture |= genressurs;
    if (!entrer<false>(f, e, n, c, m))
        return 0;
    const double valeur = affectationscalculees(m, b);
    appelpasses.compte = n + 3u + static_cast<uint32_t>(b.affectations);
    return valeur;
}

// The blocks of worked-out values whose statements are also CONDITION C of
// plain numbers (`CONDITION(C, V2, 1, 2, 1, 0, V5)`), or more than
// blocenlignemax of them, up to blocchoixmax, the last an assignment, in a
// script that opens with their SUBROUTINE or with comments before it: the
// CALL A into such a block made by the passes as into a block of worked-out
// values (calculees), the comments counted as the run counts them, each
// CONDITION run as its marked routine runs it (vexo_conditionsmarquees.cpp:
// lettreCmarquee). (In a section of their own before the line of 64 KB,
// cmake/interprete.ld, in the page of room left there: they move none of
// the calls' routines.)
#define VEXO_PASSES_CHOIX "vexo.appels_choix"
// (What is found and checked once for the passes that run, after all the
// code, in the room of the page before the read-only data.)
#define VEXO_PASSES_CHOIX_TROUVES "enligne_choix_trouves"
inline constexpr int blocchoixmax = etapesmax;
// The comments before the SUBROUTINE that the call goes through at most
// (BlocEnLigne::sortie of such a block: the run counts them with its
// statements, BlocEnLigne::affectations when it enters, below 128).
inline constexpr int commentaireschoixmax = 64;

namespace
{

// A CONDITION C of the block's form g run by its marked routine: five
// numbers that are literals, locals or named variables (a minus with
// them), into a named variable or a local.
[[gnu::section(VEXO_PASSES_CHOIX), gnu::optimize("Os", "no-jump-tables")]] bool choixplat(const Forme& g,
                                                                                          const Enonce& s)
{
    if (s.sorte != Sorte::lettredecodee || s.code != octetinstr(Instr::CONDITION) || s.lettre != 'C' ||
        s.nops != 6 || s.aux != Vexo::lettredecodee(s.code, 'C') ||
        lettresdecodees[static_cast<std::size_t>(s.aux)].verifiee != conditionmarqueeC)
        return false;
    const Operande* o = g.operandes.data() + s.premier;
    for (int k = 0; k < 5; ++k) {
        if (o[k].tag != tagnombre && o[k].tag != taglocale && o[k].tag != tagvariable)
            return false;
    }
    return o[5].tag == tagvariable || o[5].tag == taglocale;
}

// A number of such a CONDITION, the block's locals at base.
[[gnu::always_inline]] inline double nombrechoix(const Operande& o, const uint8_t* m, int32_t base)
{
    if (o.tag == tagnombre)
        return o.valeur;
    const double v = o.tag == taglocale ? lire8(m, base + o.adresse) : valeurvariable(m, o.adresse);
    return o.moins ? -v : v;
}

// What such a CONDITION leaves in the decoder's variables, its place d
// (rendremarquee's; its valnum, the place's old value, is written over by
// the assignment that ends the block).
[[gnu::always_inline]] inline void laisserunchoix(const Operande& d, int32_t base)
{
    adrvariable = 0;
    nomtableau = false;
    indtexte = 0;
    numnom = 0;
    adrlocale = 0;
    if (d.tag == taglocale) {
        adrdest = base + d.adresse;
        typeoperande = typelocale;
        return;
    }
    adrdest = adrvariable = d.adresse;
    typeoperande = typenombre;
}

[[gnu::noinline, gnu::flatten, gnu::section(VEXO_PASSES_CHOIX), gnu::optimize("Os", "no-jump-tables")]] bool
blocpourchoix(const Forme& f, const Enonce& e, BlocEnLigne& b)
{
    const Appele* p = &appelesconnus.de(&e);
    if (p->e != &e) {
        p = &appelesconnus.autres[Appeles::place(&e)];
        if (p->e != &e)
            return false;
    }
    if (p->generation != generationformes)
        return false;
    b.forme = nullptr;
    const bool courts = p->nombres == 0 && e.sorte == Sorte::callAcible && e.cible != aucunenonce;
    if (p->nombres == 2 || (p->nombres == 0 && !courts))
        return true;
    const Forme& g = *p->forme;
    const Enonce* bloc = p->bloc;
    double cle = p->cle;
    int commentaires = 0;
    if (!bloc) {
        // Through the comments (and indentations) the called script opens
        // with, which leave nothing but ptrinstr, to the block that its
        // first SUBROUTINE's walk finds for the call's literal key.
        const Operande* o = f.operandes.data() + e.premier;
        if ((p->nombres != 1 && !courts) || p->entree != g.enonces.data() || e.nops < 2 ||
            o[1].tag != tagnombre)
            return true;
        const Enonce* s = p->entree;
        while (s->sorte == Sorte::commentaire || s->sorte == Sorte::indentation)
            ++s;
        commentaires = static_cast<int>(s - p->entree);
        if (commentaires == 0 || commentaires > commentaireschoixmax ||
            s->sorte != Sorte::subroutineconstante)
            return true;
        // (the SUBROUTINE's first number that holds it, clebloc's, else
        // the walk's)
        const Operande* c = g.operandes.data() + s->premier;
        int j = 0;
        while (j < s->nops && !tientcle(c[j], o[1].valeur))
            ++j;
        bloc = j < s->nops ? s : blocplusloin(g, s, o[1].valeur, cle);
        if (!bloc)
            return true;
        if (j < s->nops)
            cle = c[j].valeur;
    }
    const Enonce* const dernier = g.enonces.data() + g.enonces.size();
    const Enonce* t = bloc + 1;
    int enonces = 0;
    // (whether the last statement taken is an assignment)
    bool choix = false, affecte = false;
    for (; t < dernier && enonces < blocchoixmax; ++t, ++enonces) {
        const bool a = affectationcalculeeplate(g, *t) || affectationplate(g, *t);
        if (!a && !choixplat(g, *t))
            break;
        choix = choix || !a;
        affecte = a;
    }
    // (the road of worked-out values takes the others)
    if (t == dernier || t->sorte != Sorte::endsub || !affecte || (!choix && enonces <= blocenlignemax))
        return true;
    b.forme = &g;
    b.bloc = bloc;
    b.cle = cle;
    b.locales = p->locales;
    b.affectations = static_cast<int8_t>(enonces);
    b.retours = 0;
    b.sortie = static_cast<uint8_t>(commentaires);
    b.lecture = static_cast<uint8_t>((courts ? lusparpas : 0) | calculees | choixplats);
    return true;
}

// genresdecalculees of such a block: of a CONDITION, the named variables
// it reads hold numbers and its place is a numeric one, its handler the
// one whose marked routine it was found for (lettreCmarquee's checks).
[[gnu::noinline, gnu::flatten, gnu::section(VEXO_PASSES_CHOIX_TROUVES),
  gnu::optimize("Os", "no-jump-tables")]] bool
genresdechoix(const uint8_t* m, const Forme& f, const Enonce& e, const BlocEnLigne& b)
{
    const Operande* o = f.operandes.data() + e.premier;
    const int nops = (b.lecture & lusparpas) != 0 ? 1 : e.nops;
    for (int k = 1; k < nops; ++k) {
        if (o[k].tag == tagvariable && !genrenumerique(m[o[k].adresse - 2]))
            return false;
    }
    const Forme& g = *b.forme;
    const Enonce* s = b.bloc + 1;
    for (int j = 0; j < b.affectations; ++j, ++s) {
        const Operande* q = g.operandes.data() + s->premier;
        const Sorte origine = sortedorigine(g, *s);
        if (origine == Sorte::lettredecodee) {
            if (tabhandlers[s->code] != lettresdecodees[static_cast<std::size_t>(s->aux)].l.handler)
                return false;
            for (int t = 0; t < 6; ++t) {
                if (q[t].tag == tagvariable && !genrenumerique(m[q[t].adresse - 2]))
                    return false;
            }
            continue;
        }
        if (q[0].tag != taglocale && m[q[0].adresse - 2] != genrenombre)
            return false;
        if (origine == Sorte::affectationcalculee) {
            if (!calculvalide(g, g.expressions[static_cast<std::size_t>(s->aux)], m))
                return false;
            continue;
        }
        for (int t = 1; t < s->nops; ++t) {
            if (q[t].op % 3 == 1 && !genrenumerique(m[q[t].adresse - 2]))
                return false;
        }
    }
    return true;
}

// prendrecalculees of such a block: what is found for the call into plan,
// its kinds checked once for the passes when the form holds no letter; 1
// when the passes make it so, 0 when they do not, -1 when a kind stops them
// before it.
[[gnu::noinline, gnu::section(VEXO_PASSES_CHOIX_TROUVES), gnu::optimize("Os", "no-jump-tables")]] int
prendrechoix(const Forme& f, const Enonce& e, double* plan)
{
    BlocEnLigne b;
    if (!blocpourchoix(f, e, b) || !b.forme || b.locales == baselocales)
        return 0;
    bool lettres = false;
    for (const EtapeCorps& p : f.etapes)
        lettres = lettres || p.geste == Geste::lettre;
    if (!lettres) {
        if (((b.lecture & lusparpas) != 0 && !apresverifications(mem(), f.courts.data() + e.cible)) ||
            !genresdechoix(mem(), f, e, b))
            return -1;
        b.lecture |= genressurs;
    }
    std::memcpy(plan, &b, sizeof b);
    return 1;
}

// appelercalculees of such a block: each CONDITION's numbers read, tabargs
// written (the two to choose from, the last compared), the statement
// counted in evenementsexternes and the one chosen written into its place,
// as lettreCmarquee does; the last assignment's value answered.
[[gnu::noinline, gnu::section(VEXO_PASSES_CHOIX), gnu::optimize("Os", "no-jump-tables")]] double
appelerchoix(const Forme& f, const Enonce& e, uint32_t n, double* plan)
{
    BlocEnLigne b;
    std::memcpy(&b, plan, sizeof b);
    uint8_t* const m = mem();
    if ((b.lecture & genressurs) == 0 && !genresdechoix(m, f, e, b))
        return 0;
    BlocEnLigne c = b;
    c.lecture |= genressurs;
    c.affectations = static_cast<int8_t>(b.affectations + b.sortie);
    if (!entrer<false>(f, e, n, c, m))
        return 0;
    const Forme& g = *b.forme;
    const Enonce* s = b.bloc + 1;
    double valeur = 0;
    for (int j = 0; j < b.affectations; ++j, ++s) {
        const Operande* q = g.operandes.data() + s->premier;
        const Sorte origine = sortedorigine(g, *s);
        double r;
        if (origine == Sorte::affectation) {
            valeur = affecterplat(m, q, s->nops, b.locales);
            continue;
        }
        if (origine == Sorte::affectationcalculee) {
            r = valeur = calculer(g, g.expressions[static_cast<std::size_t>(s->aux)], b.locales);
        } else {
            double v[5];
            for (int k = 0; k < 5; ++k)
                v[k] = nombrechoix(q[k], m, b.locales);
            tabargs[0] = v[3];
            tabargs[1] = v[4];
            tabargs[2] = v[2];
            ++evenementsexternes;
            r = compnombres(v[1], v[0], v[2]) ? v[3] : v[4];
            q += 5;
        }
        if (q[0].tag == taglocale) {
            ecrire8(m, b.locales + q[0].adresse, r);
        } else {
            m[q[0].adresse - 1] = tagnombre;
            ecrire8(m, q[0].adresse, r);
        }
    }
    appelpasses.compte = n + 3u + static_cast<uint32_t>(b.affectations) + b.sortie;
    return valeur;
}

// laissercalculees of such a block: each statement's leavings in turn, a
// CONDITION's laisserunchoix.
[[gnu::noinline, gnu::flatten, gnu::section(VEXO_PASSES_CHOIX),
  gnu::optimize("Os", "no-jump-tables")]] const Enonce*
laisserchoix(const Forme& f, const Enonce& e, int32_t base, double v, const BlocEnLigne& b)
{
    const Operande* o = f.operandes.data() + e.premier;
    int32_t adr = adrdest;
    if ((b.lecture & lusparpas) != 0) {
        const PasCourt* p = f.courts.data() + e.cible;
        while (static_cast<Court>(p->sorte) != Court::fin)
            ++p;
        adr = adressecourts(*p, base);
        if (p->expression) {
            indtextetab = 0;
            adrtableau = 0;
        }
    } else {
        for (int k = 1; k < e.nops; ++k) {
            if (o[k].tag == tagvariable)
                adr = o[k].adresse;
            else if (o[k].tag == taglocale)
                adr = base + o[k].adresse;
        }
    }
    apresbloc(adr, b.cle, b.bloc);
    const Forme& g = *b.forme;
    const Enonce* s = b.bloc + 1;
    for (int j = 0; j < b.affectations; ++j, ++s) {
        const Sorte origine = sortedorigine(g, *s);
        if (origine == Sorte::affectationcalculee)
            laissercalculee(g, *s, b.locales, v, Traces{});
        else if (origine == Sorte::affectation)
            laisseraffectation(g.operandes.data() + s->premier, s->nops - 1, b.locales, v);
        else
            laisserunchoix(g.operandes[s->premier + 5], b.locales);
    }
    ptrinstr = e.suivant;
    return s;
}

// (The routines of those calls in a section after that of the passes'
// CALL A: they move none of its routines.)
#define VEXO_PASSES_APPELSSI "vexo_enligne_si"

// The CALLs D, E, F and G of the plain shapes (appelsipasses) that the
// passes decide themselves (Mouvement::appeler, as CALL A), E and G into
// the running script's blocks with the caller's locals: their condition
// worked out as the run loop's road works it out (vexo_appelssi.h), then,
// when it does not hold, the passes go on after the statement; when it
// holds, the call made with its block as appelerenligne makes it. A call
// whose block they do not run gives its loops back to the run loop
// (rendreboucles). What the statement leaves is left by laisserappelsi,
// from what its place holds.

// What the passes keep in such a call's place (its step's numbers kept for
// letters of pixels, 32 bytes): what was found for the call, and whether
// its last run in these passes held.
struct BlocSi {
    const Forme* forme;  // the called block's form
    const Enonce* bloc;  // its SUBROUTINE
    double cle;          // that SUBROUTINE's number that holds the call's key
    int32_t locales;     // the called script's locals
    int8_t affectations; // the block's statements before its ENDSUB
    uint8_t tenu;        // the last run made the call
    uint8_t sures;       // the kinds its assignments read and write checked for these passes
                         // (blocsicalcule: of a block of worked-out values, prendresicalcule)
    uint8_t decide;      // its steps worked out for these passes (PlanSi), in plansi[decide - 1]; 0: none
};
static_assert(sizeof(BlocSi) <= 4 * sizeof(double));
inline constexpr uint8_t blocsicalcule = 2;
// (of a block that holds returns, prendresiretours: its tenu then 1 + the
// statement its last run went back at, its cle that run's last return's
// last read)
inline constexpr uint8_t blocsiretours = 3;

// The place a number o of those shapes names after it was read, adr before
// it (lireleger, lireplat), `expression` set when it is one.
[[gnu::always_inline]] inline int32_t placelue(const Forme& f, const Operande& o, int32_t base, int32_t adr,
                                               bool& expression)
{
    switch (o.tag) {
    case tagvariable:
        return o.adresse;
    case taglocale:
        return base + o.adresse;
    case tagexpression: {
        expression = true;
        const Expression& x = f.expressions[static_cast<std::size_t>(o.adresse)];
        if (x.comparaison != 0) {
            const PasCalcul* c = f.rapides.data() + o.expression.rapide;
            return c->sorte == Calcul::nombre   ? adr
                   : c->sorte == Calcul::locale ? base + c->adresse
                                                : c->adresse;
        }
        return destapres(x, base, adr, nullptr);
    }
    default:
        return adr;
    }
}

// adrdest after the numbers of such a call, adr before them, and whether an
// expression was among them, as the call's road leaves them when its
// condition holds or not: those of D and E up to the comparison, then the
// place the last one after it that names one names; those tested of F and
// G.
[[gnu::section(VEXO_PASSES_APPELSSI), gnu::optimize("no-jump-tables", "no-tree-switch-conversion")]] int32_t
placeappelsi(const Forme& f, const Enonce& e, const Operande* o, int32_t base, int32_t adr, bool& expression)
{
    expression = false;
    // (entetesappel's, written out: its table among the constants moved those after it)
    const int entetes = e.sorte == Sorte::callD ? 4 : e.sorte == Sorte::callG ? 2 : 3;
    if (e.sorte == Sorte::callF || e.sorte == Sorte::callG) {
        for (int k = entetes; k < e.nops; ++k)
            adr = placelue(f, o[k], base, adr, expression);
        return adr;
    }
    auto place = [&](int p) {
        return o[p - 1].tag == taglocale ? base + o[p - 1].adresse : o[p - 1].adresse;
    };
    if ((e.cible & comparesplates) != 0) {
        const int p = e.court & ~platsverifies;
        return p != 0 ? place(p) : adr;
    }
    adr = placelue(f, o[1], base, adr, expression);
    adr = placelue(f, o[2], base, adr, expression);
    const int p = e.court & placesuite;
    return p != 0 ? place(p) : adr;
}

// What such a call does at each run, decided once for the passes that
// come to it (decidersi): the places its numbers and its block's
// assignments read and write found, the kinds of the named variables they
// read checked once when the form holds no letter (nothing else the passes
// run changes them), so that each run reads, works out and writes only, as
// the run loop's road (vexo_appelssi.h) does.

// A step joined to a number (calculjointde): value op= operand, MOD by a
// whole literal, a comparison with a literal.
struct PasSi {
    uint8_t sorte; // pasjointplus .. pasjointdivise, pasjointreste, pasjointcompare
    uint8_t de;    // its operand: 0 the literal valeur, 1 the named variable at lieu, 2 the number at lieu
                   // (pasjointcompare: the literal, or the second of two plain operands compared)
    uint8_t bits;  // pasjointcompare: the outcomes for which it holds (Expression::comparaison's)
    int32_t lieu;  // the operand's place (a local's: its script's locals added); reste: the divisor
    double valeur; // the literal; reste: what MOD answers out of range
};
enum : uint8_t { pasjointplus, pasjointmoins, pasjointfois, pasjointdivise, pasjointreste, pasjointcompare };
// A number the condition reads or the call hands: a plain operand (its
// minus), then up to two joined steps (lireleger's shapes: a comparison of
// a plain operand with a literal, a chain of calculjointde).
struct LuSi {
    uint8_t forme; // lusilitteral .. lusiautre: the common shapes, read without the tests of the others
    uint8_t de;    // as PasSi::de
    uint8_t moins; // the operand negated
    uint8_t pas;   // the steps after it
    int32_t lieu;
    double valeur;
    PasSi suite[2];
};
enum : uint8_t {
    lusilitteral,
    lusivariable,
    lusilocale,
    lusirestevariable,
    lusirestelocale,
    lusicomparevariable,
    lusicomparelocale,
    lusirestecomparevariable,
    lusirestecomparelocale,
    lusiautre
};
// An assignment of the block (affecterplat): destination = a, a op b (op 1
// to 4: + - * /), else its terms run by affecterplat (op 5).
struct AffecteSi {
    uint8_t ecrit; // 1: the named variable at dest, 2: the local at dest
    uint8_t op;
    uint8_t dea, deb; // as PasSi::de
    int32_t dest;
    int32_t lieua, lieub;
    double a, b;
    const Operande* termes; // op 5: its operands, nops of them
    int32_t nops;
};

inline constexpr int lusimax = 10;
inline constexpr int verifiesmax = 16;
struct PlanSi {
    // (what they were decided for: the call, its block, the caller's
    // locals, the engine's memory and forms)
    const Enonce* appel;
    const Enonce* bloc;
    const uint8_t* memoire;
    uint32_t generation;
    int32_t base;
    int32_t locales; // the called script's
    int32_t suivant; // the statement after the call
    uint8_t compare; // D (else F)
    uint8_t lus;     // the numbers of the condition in lu: D x and y, F those tested
    uint8_t nombres; // D: the numbers handed, in nombre
    uint8_t affectations;
    uint8_t bits;     // D: the outcomes of x against y for which it calls
    uint8_t tous;     // F: every number tested must hold (else one)
    uint8_t verifies; // the named variables they read (when the form holds a letter: checked at each run)
    uint8_t lettres;  // the form holds a letter
    double tetes[4];  // its numbers before those of the condition, as tabargs takes them
    LuSi dernier;     // D: its last number (what it answers when it does not call)
    double v0;        // F: what goes into V0
    int32_t verifie[verifiesmax];
    LuSi lu[lusimax];
    LuSi nombre[lusimax];
    AffecteSi affecte[blocenlignemax];
    // Where its run writes tabargs[2] and (D, E) tabargs[3]: there, or, of
    // G and E, which hand no such number, into hors.
    double* troisieme;
    double* quatrieme;
    double hors;
    // The routine that makes it when its condition is of the common shapes
    // (sidecidevite; set by choisirvite when the passes decide it), else
    // null (sidecide).
    double (*vite)(uint32_t, double*, const PlanSi&);
    // Of a call into a block of worked-out values (vite: sidecidecalculees),
    // the routine that makes the call without its block, as of a block of
    // no assignment (prendresicalcule).
    double (*sansbloc)(uint32_t, double*, const PlanSi&);
    // The comments its script opens with, which the call runs before its
    // block; the statements the watch is checked over when it holds (the
    // CALL, those comments, the SUBROUTINE, the block's assignments, its
    // ENDSUB, the statement after it), and those it runs then (the same
    // but the last).
    uint8_t commentaires;
    uint16_t veille, tenus;
};
using Decide = double(uint32_t, double*, const PlanSi&);

// Into the plan d that decidersi decides of a call into the block b, that
// block, its locals, its assignments and the statements its run counts, the comments b's form
// opens with among them (ouvertures). (A call of the nested blocks that
// the passes make, appelerimbriques, counts none: its script is that of
// the CALL A of their block, which the run loop entered at once.)
[[gnu::noinline, gnu::cold, gnu::section(VEXO_PASSES_OUVERTURES)]] void ouvrirplan(PlanSi& d, const BlocSi& b)
{
    d.affectations = static_cast<uint8_t>(b.affectations);
    d.locales = b.locales;
    d.bloc = b.bloc;
    d.commentaires = static_cast<uint8_t>(ouvertures(*b.forme));
    d.tenus = static_cast<uint16_t>(3u + d.affectations + d.commentaires);
    d.veille = static_cast<uint16_t>(d.tenus + 1u);
}
// What the passes keep for the CALLs A into blocks of such calls
// (appelerimbriques; as plansi, below).
struct Imbrique;
Imbrique* imbriquesplans = nullptr;
// (On the heap, made once and kept, as trouves; a call's by its
// statement's place in its form, so that no two calls of a loop, of at
// most etapesmax steps, share one.)
PlanSi* plansi = nullptr;
inline constexpr std::size_t plansimax = etapesmax;

[[gnu::always_inline]] inline double operandesi(uint8_t de, int32_t lieu, double valeur, const uint8_t* m)
{
    return de == 0 ? valeur : de == 1 ? valeurvariable(m, lieu) : lire8(m, lieu);
}

[[gnu::always_inline]] inline double passi(const PasSi& p, double h, const uint8_t* m)
{
    if (p.sorte == pasjointreste)
        return restelitteral(h, p.lieu, p.valeur);
    // (a comparison's operand: a literal, or of two plain operands
    // compared, the second one)
    const double v = operandesi(p.de, p.lieu, p.valeur, m);
    if (p.sorte == pasjointcompare) {
        const unsigned issue = h < v ? 1u : h > v ? 4u : h == v ? 2u : 8u;
        return (p.bits & issue) != 0 ? 1 : 0;
    }
    return p.sorte == pasjointplus    ? h + v
           : p.sorte == pasjointmoins ? h - v
           : p.sorte == pasjointfois  ? h * v
                                      : h / v;
}

// A number of the other shapes: its operand, then its steps.
[[gnu::noinline, gnu::section(VEXO_PASSES_APPELSSI)]] double lusichaine(const LuSi& l, const uint8_t* m)
{
    double h = operandesi(l.de, l.lieu, l.valeur, m);
    h = l.moins ? -h : h;
    if (l.pas > 0) {
        h = passi(l.suite[0], h, m);
        if (l.pas > 1)
            h = passi(l.suite[1], h, m);
    }
    return h;
}

[[gnu::always_inline]] inline double lusi(const LuSi& l, const uint8_t* m)
{
    const PasSi& p = l.suite[0];
    switch (l.forme) {
    case lusivariable:
        return valeurvariable(m, l.lieu);
    case lusilocale:
        return lire8(m, l.lieu);
    case lusirestevariable:
        return restelitteral(valeurvariable(m, l.lieu), p.lieu, p.valeur);
    case lusirestelocale:
        return restelitteral(lire8(m, l.lieu), p.lieu, p.valeur);
    case lusicomparevariable:
    case lusicomparelocale: {
        const double h = l.forme == lusicomparevariable ? valeurvariable(m, l.lieu) : lire8(m, l.lieu);
        const double y = p.valeur;
        const unsigned issue = h < y ? 1u : h > y ? 4u : h == y ? 2u : 8u;
        return (p.bits & issue) != 0 ? 1 : 0;
    }
    case lusilitteral:
        return l.valeur;
    default:
        return lusichaine(l, m);
    }
}

// A number that F and G test: as lusi, and without lusichaine a remainder
// by a whole literal compared with a literal (`MOD(i, 3) = 0`) of a local
// or a named variable that holds a whole number of 32 bits, as lusichaine's
// steps work it out (which read any other number of that shape).
[[gnu::always_inline]] inline double lusiteste(const LuSi& l, const uint8_t* m)
{
    const PasSi& p = l.suite[0];
    switch (l.forme) {
    case lusivariable:
        return valeurvariable(m, l.lieu);
    case lusilocale:
        return lire8(m, l.lieu);
    case lusirestevariable:
        return restelitteral(valeurvariable(m, l.lieu), p.lieu, p.valeur);
    case lusirestelocale:
        return restelitteral(lire8(m, l.lieu), p.lieu, p.valeur);
    case lusicomparevariable:
    case lusicomparelocale: {
        const double h = l.forme == lusicomparevariable ? valeurvariable(m, l.lieu) : lire8(m, l.lieu);
        const double y = p.valeur;
        const unsigned issue = h < y ? 1u : h > y ? 4u : h == y ? 2u : 8u;
        return (p.bits & issue) != 0 ? 1 : 0;
    }
    case lusirestecomparevariable:
    case lusirestecomparelocale: {
        const double h = lire8(m, l.lieu);
        const int32_t i = _mm_cvttsd_si32(_mm_set_sd(h));
        if ((l.forme == lusirestecomparevariable && m[l.lieu - 1] != tagnombre) ||
            static_cast<double>(i) != h) [[unlikely]]
            return lusichaine(l, m);
        const double r = static_cast<double>(i % p.lieu);
        const PasSi& q = l.suite[1];
        const double y = q.valeur;
        const unsigned issue = r < y ? 1u : r > y ? 4u : r == y ? 2u : 8u;
        return (q.bits & issue) != 0 ? 1 : 0;
    }
    case lusilitteral:
        return l.valeur;
    default:
        return lusichaine(l, m);
    }
}

// Whether a number is of lusilitteral, lusivariable or lusilocale's
// shape; one of them, read as lusi reads it.
[[gnu::always_inline]] inline bool formeplate(const LuSi& l)
{
    return l.forme == lusilitteral || l.forme == lusivariable || l.forme == lusilocale;
}
[[gnu::always_inline]] inline double lusiplat(const LuSi& l, const uint8_t* m)
{
    return l.forme == lusilitteral   ? l.valeur
           : l.forme == lusivariable ? valeurvariable(m, l.lieu)
                                     : lire8(m, l.lieu);
}

// What a call decided (d) that holds does before the statement it hands,
// as sidecide makes it, of a call whose numbers are literals, named
// variables or locals and of a block whose assignments are of a term or
// two (no op 5): its numbers (y, what F and G tested last), its frame, its
// block's assignments; the value its run answers.
[[gnu::always_inline]] inline double tenirsi(uint8_t* m, const PlanSi& d, double y)
{
    double v = y;
    // The numbers into the called script's locals (F: the block into
    // V0), its frame, then its block's assignments.
    if (d.compare) {
        v = d.tetes[3];
#pragma GCC unroll 1
        for (int k = 0; k < d.nombres; ++k) {
            v = lusiplat(d.nombre[k], m);
            ecrire8(m, d.locales + 8 * k, v);
        }
    } else {
        ecrire8(m, d.locales, d.v0);
    }
    pileappels[static_cast<std::size_t>(profappel) + 1] = Appel{d.suivant, scriptexec, d.base};
#pragma GCC unroll 1
    for (int j = 0; j < d.affectations; ++j) {
        const AffecteSi& a = d.affecte[j];
        double h = operandesi(a.dea, a.lieua, a.a, m);
        if (a.op != 0) {
            const double w = operandesi(a.deb, a.lieub, a.b, m);
            h = a.op == 1 ? h + w : a.op == 2 ? h - w : a.op == 3 ? h * w : h / w;
        }
        if (a.ecrit == 1)
            m[a.dest - 1] = tagnombre;
        ecrire8(m, a.dest, h);
        v = h;
    }
    // What the last assignment leaves that the statement leaves only
    // when it calls, written now (the passes' laisser writes it again,
    // after what the steps that ran before it leave: laisserappelsi).
    if (d.affectations > 0) {
        valeurbrute = v;
        drapaffectation = 0;
    }
    return v;
}

// What the statement hands, as its road writes it, and whether it called
// (r), into the step's place plan. (G hands no tabargs[2], E no
// tabargs[3]: theirs into the plan's hors)
[[gnu::always_inline]] inline void laissersi(const PlanSi& d, double* plan, double x, double y, bool r)
{
    tabargs[0] = d.tetes[0];
    tabargs[1] = d.compare ? x : d.tetes[1];
    *d.troisieme = d.compare ? y : d.tetes[2];
    if (d.compare)
        *d.quatrieme = d.tetes[3];
    const auto tenu = static_cast<uint8_t>(r);
    std::memcpy(reinterpret_cast<char*>(plan) + offsetof(BlocSi, tenu), &tenu, 1);
}

// The call decided (d), the statement count at it n, its step's place plan:
// as the run loop's road makes it (appelsiplat, appelcomparejoint ...),
// with its block as appelerenligne makes it; the value its run answers, the
// statement count after it in appelpasses.compte (n: the passes stop
// before it, nothing written). (A routine that calls none, whose registers
// need no saving.)
[[gnu::noinline, gnu::section(VEXO_PASSES_APPELSSI),
  gnu::optimize("no-jump-tables", "no-tree-switch-conversion", "no-store-merging")]] double
sidecide(uint32_t n, double* plan, const PlanSi& d)
{
    uint8_t* const m = mem();
    double x = 0, y = 0;
    bool r;
    if (d.compare) {
        x = lusi(d.lu[0], m);
        y = lusi(d.lu[1], m);
        const unsigned issue = x < y ? 1u : x > y ? 4u : x == y ? 2u : 8u;
        r = (d.bits & issue) != 0;
    } else {
        bool chacun = true, un = false;
#pragma GCC unroll 1
        for (int k = 0; k < d.lus; ++k) {
            y = lusiteste(d.lu[k], m);
            const bool t = nonnul(y);
            chacun = chacun && t;
            un = un || t;
        }
        r = d.tous ? chacun : un;
    }
    double v = y;
    if (!r) {
        if (!avantveille(n, 2))
            return 0;
        if (d.compare)
            v = lusi(d.dernier, m);
    } else {
        if (!avantveille(n, d.veille))
            return 0;
        // The numbers into the called script's locals (F: the block into
        // V0), its frame, then its block's assignments.
        if (d.compare) {
            v = d.tetes[3];
#pragma GCC unroll 1
            for (int k = 0; k < d.nombres; ++k) {
                v = lusi(d.nombre[k], m);
                ecrire8(m, d.locales + 8 * k, v);
            }
        } else {
            ecrire8(m, d.locales, d.v0);
        }
        pileappels[static_cast<std::size_t>(profappel) + 1] = Appel{d.suivant, scriptexec, d.base};
#pragma GCC unroll 1
        for (int j = 0; j < d.affectations; ++j) {
            const AffecteSi& a = d.affecte[j];
            if (a.op == 5) [[unlikely]] {
                v = affecterplat(m, a.termes, a.nops, d.locales);
                continue;
            }
            double h = operandesi(a.dea, a.lieua, a.a, m);
            if (a.op != 0) {
                const double w = operandesi(a.deb, a.lieub, a.b, m);
                h = a.op == 1 ? h + w : a.op == 2 ? h - w : a.op == 3 ? h * w : h / w;
            }
            if (a.ecrit == 1)
                m[a.dest - 1] = tagnombre;
            ecrire8(m, a.dest, h);
            v = h;
        }
        // What the last assignment leaves that the statement leaves only
        // when it calls, written now (the passes' laisser writes it again,
        // after what the steps that ran before it leave: laisserappelsi).
        if (d.affectations > 0) {
            valeurbrute = v;
            drapaffectation = 0;
        }
    }
    // What the statement hands, as its road writes it.
    // (G hands no tabargs[2], E no tabargs[3]: theirs into the plan's
    // hors)
    tabargs[0] = d.tetes[0];
    tabargs[1] = d.compare ? x : d.tetes[1];
    *d.troisieme = d.compare ? y : d.tetes[2];
    if (d.compare)
        *d.quatrieme = d.tetes[3];
    const auto tenu = static_cast<uint8_t>(r);
    std::memcpy(reinterpret_cast<char*>(plan) + offsetof(BlocSi, tenu), &tenu, 1);
    appelpasses.compte = n + (r ? d.tenus : 1u);
    return v;
}

// The section of sidecidevite's routines: at the end of CALL A's passes'
// one (cmake/interprete.ld), in the room left before the conditional
// calls' section, whose routines lie where they lay.
#define VEXO_PASSES_VITE "vexo_enligne_vite"

// How sidecidevite reads a number of a condition: the literal, else the
// 8 bytes at its place, the number mark checked of a named variable, then
// its MOD by a whole literal and its comparison with a literal;
// lectureautre: of another shape.
enum : uint8_t { vitelitteral = 1, vitevariable = 2, vitereste = 4, vitecompare = 8, lectureautre = 0x80 };

// The number l read as s says into h, and whether an IF takes it as true
// into t, as lusi and lusiteste read it: false when it is not read so (a
// named variable that holds no number, a remainder of a number that is not
// a whole one of 32 bits).
template <uint8_t s>
[[gnu::always_inline]] inline bool lusivite(const LuSi& l, const uint8_t* m, double& h, bool& t)
{
    if constexpr ((s & vitelitteral) != 0) {
        h = l.valeur;
        t = nonnul(h);
        return true;
    }
    h = lire8(m, l.lieu);
    if constexpr ((s & vitevariable) != 0) {
        if (m[l.lieu - 1] != tagnombre)
            return false;
    }
    const PasSi* p = l.suite;
    if constexpr ((s & vitereste) != 0) {
        const int32_t i = _mm_cvttsd_si32(_mm_set_sd(h));
        if (static_cast<double>(i) != h)
            return false;
        h = static_cast<double>(i % p->lieu);
        ++p;
    }
    if constexpr ((s & vitecompare) != 0) {
        const double y = p->valeur;
        const unsigned issue = h < y ? 1u : h > y ? 4u : h == y ? 2u : 8u;
        t = (p->bits & issue) != 0;
        h = t ? 1 : 0;
    } else {
        t = nonnul(h);
    }
    return true;
}

// sidecide of a call that holds, its condition read (x and y, as sidecide
// reads them), the watch not due over the call's first two statements.
[[gnu::noinline, gnu::section(VEXO_PASSES_VITE),
  gnu::optimize("no-jump-tables", "no-tree-switch-conversion", "no-store-merging")]] double
sidecidetenu(uint32_t n, double* plan, const PlanSi& d, double x, double y);

// sidecide of a call whose condition is of one of the shapes below (D and
// E: x and y read as s0 and s1; F and G: the two numbers tested), read
// without lusi's switch (a number not read so: sidecide), as tenirsi
// takes them.
template <bool compare, uint8_t s0, uint8_t s1>
[[gnu::always_inline]] inline double sidecidevite(uint32_t n, double* plan, const PlanSi& d)
{
    const uint8_t* const m = mem();
    if (!avantveille(n, 2))
        return 0;
    double x, y, v;
    bool a, b;
    if (!lusivite<s0>(d.lu[0], m, x, a) || !lusivite<s1>(d.lu[1], m, y, b)) [[unlikely]]
        return sidecide(n, plan, d);
    if constexpr (compare) {
        const unsigned issue = x < y ? 1u : x > y ? 4u : x == y ? 2u : 8u;
        if ((d.bits & issue) != 0)
            return sidecidetenu(n, plan, d, x, y);
        v = lusiplat(d.dernier, m);
        *d.quatrieme = d.tetes[3];
    } else {
        if (d.tous ? a && b : a || b)
            return sidecidetenu(n, plan, d, x, y);
        v = y;
    }
    tabargs[0] = d.tetes[0];
    tabargs[1] = compare ? x : d.tetes[1];
    *d.troisieme = compare ? y : d.tetes[2];
    reinterpret_cast<char*>(plan)[offsetof(BlocSi, tenu)] = 0;
    appelpasses.compte = n + 1;
    return v;
}

// What sidecidevite calls and its shapes' routines, in the section of CALL
// A's passes, after the routines that were there: the routines of the
// conditional calls' section lie where they lay.
double sidecidetenu(uint32_t n, double* plan, const PlanSi& d, double x, double y)
{
    if (!avantveille(n, d.veille))
        return 0;
    const double v = tenirsi(mem(), d, y);
    laissersi(d, plan, x, y, true);
    appelpasses.compte = n + d.tenus;
    return v;
}

// (D and E: MOD of a named variable or of a local by a literal, or a
// named variable, against a literal; F and G: a remainder of a named
// variable or of a local compared with a literal, then the same kind's
// comparison with a literal; of named variables, a comparison with a
// literal then a remainder or a plain variable)
[[gnu::noinline, gnu::section(VEXO_PASSES_VITE),
  gnu::optimize("no-jump-tables", "no-tree-switch-conversion")]] double
sidecidereste(uint32_t n, double* plan, const PlanSi& d)
{
    return sidecidevite<true, vitevariable | vitereste, vitelitteral>(n, plan, d);
}
[[gnu::noinline, gnu::section(VEXO_PASSES_VITE),
  gnu::optimize("no-jump-tables", "no-tree-switch-conversion", "align-functions=16")]] double
sidecidereste8(uint32_t n, double* plan, const PlanSi& d)
{
    return sidecidevite<true, vitereste, vitelitteral>(n, plan, d);
}
[[gnu::noinline, gnu::section(VEXO_PASSES_VITE),
  gnu::optimize("no-jump-tables", "no-tree-switch-conversion")]] double
sidecidevariable(uint32_t n, double* plan, const PlanSi& d)
{
    return sidecidevite<true, vitevariable, vitelitteral>(n, plan, d);
}
[[gnu::noinline, gnu::section(VEXO_PASSES_VITE),
  gnu::optimize("no-jump-tables", "no-tree-switch-conversion")]] double
sidecidetests(uint32_t n, double* plan, const PlanSi& d)
{
    return sidecidevite<false, vitevariable | vitereste | vitecompare, vitevariable | vitecompare>(n, plan,
                                                                                                   d);
}
[[gnu::noinline, gnu::section(VEXO_PASSES_VITE),
  gnu::optimize("no-jump-tables", "no-tree-switch-conversion", "align-functions=16")]] double
sidecidetests8(uint32_t n, double* plan, const PlanSi& d)
{
    return sidecidevite<false, vitereste | vitecompare, vitecompare>(n, plan, d);
}
[[gnu::noinline, gnu::section(VEXO_PASSES_VITE),
  gnu::optimize("no-jump-tables", "no-tree-switch-conversion")]] double
sidecidecomparereste(uint32_t n, double* plan, const PlanSi& d)
{
    return sidecidevite<false, vitevariable | vitecompare, vitevariable | vitereste>(n, plan, d);
}
[[gnu::noinline, gnu::section(VEXO_PASSES_VITE),
  gnu::optimize("no-jump-tables", "no-tree-switch-conversion")]] double
sidecidecomparevariable(uint32_t n, double* plan, const PlanSi& d)
{
    return sidecidevite<false, vitevariable | vitecompare, vitevariable>(n, plan, d);
}

// The operand of kind `de` (0 a literal, 1 a named variable, 2 a local at
// base) into de, lieu and valeur, the variable into d's list: 1; -1 when
// the list is full; 0 when (the form holding no letter) the variable holds
// no number.
[[gnu::cold, gnu::section(VEXO_PASSES_APPELSSI), gnu::optimize("no-store-merging")]] int
operandedecide(PlanSi& d, const uint8_t* m, int32_t base, int genre, int32_t adresse, double litteral,
               uint8_t& de, int32_t& lieu, double& valeur)
{
    de = static_cast<uint8_t>(genre);
    lieu = genre == 1 ? adresse : base + adresse;
    valeur = litteral;
    if (genre != 1)
        return 1;
    if (d.verifies >= verifiesmax)
        return -1;
    d.verifie[d.verifies++] = adresse;
    return d.lettres || genrenumerique(m[adresse - 2]) ? 1 : 0;
}

// A comparison of two plain operands (Expression::cotes of steps c: the
// two operands, the comparison, Calcul::fin) into l, as lusien below:
// its first operand, then a step that compares it with the second one.
[[gnu::noinline, gnu::cold, gnu::section(VEXO_COTES_DECODAGE)]] int
lucotes(const PasCalcul* c, uint8_t cotes, const uint8_t* m, int32_t base, int premier, PlanSi& d, LuSi& l)
{
    const int second = c[1].sorte == Calcul::variable ? 1 : c[1].sorte == Calcul::locale ? 2 : 0;
    l.pas = 1;
    PasSi& p = l.suite[0];
    p = PasSi{pasjointcompare, 0, cotes, 0, 0};
    const int r = operandedecide(d, m, base, premier, c[0].adresse, c[0].valeur, l.de, l.lieu, l.valeur);
    return r <= 0 ? r : operandedecide(d, m, base, second, c[1].adresse, c[1].valeur, p.de, p.lieu, p.valeur);
}

// A number o of a conditional call (lireleger's shapes) into l; `plat`:
// a literal, a named variable or a local only. 1 when decided; 0 when a
// named variable holds no number (the run loop's road then stops); -1
// when of another shape.
[[gnu::cold, gnu::section(VEXO_PASSES_APPELSSI),
  gnu::optimize("no-jump-tables", "no-tree-switch-conversion", "no-store-merging")]] int
lusien(const Forme& f, const Operande& o, const uint8_t* m, int32_t base, bool plat, PlanSi& d, LuSi& l)
{
    l = LuSi{};
    if (o.tag != tagexpression) {
        if (o.tag != tagnombre && o.tag != tagvariable && o.tag != taglocale)
            return -1;
        l.moins = o.tag == tagnombre ? 0 : o.moins;
        const int genre = o.tag == tagnombre ? 0 : o.tag == tagvariable ? 1 : 2;
        return operandedecide(d, m, base, genre, genre == 0 ? 0 : o.adresse, genre == 0 ? o.valeur : 0, l.de,
                              l.lieu, l.valeur);
    }
    if (plat)
        return -1;
    const Expression& x = f.expressions[static_cast<std::size_t>(o.adresse)];
    const PasCalcul* c = f.rapides.data() + o.expression.rapide;
    const int premier = c[0].sorte == Calcul::variable ? 1 : c[0].sorte == Calcul::locale ? 2 : 0;
    if (x.comparaison != 0) {
        // (tientcomparaison: a local, a named variable, else a literal)
        l.pas = 1;
        l.suite[0] = PasSi{pasjointcompare, 0, x.comparaison, 0, c[1].valeur};
        return operandedecide(d, m, base, premier, c[0].adresse, c[0].valeur, l.de, l.lieu, l.valeur);
    }
    if (x.cotes != 0 && x.nombrerapide == 4)
        return cache(lucotes)(c, x.cotes, m, base, premier, d, l);
    // (calculjointde: a plain operand, then up to two joined steps)
    if (x.nombrerapide > 4 || x.nombrerapide < 2 ||
        (c[0].sorte != Calcul::nombre && c[0].sorte != Calcul::variable && c[0].sorte != Calcul::locale))
        return -1;
    int r = operandedecide(d, m, base, premier, c[0].adresse, c[0].valeur, l.de, l.lieu, l.valeur);
    l.pas = static_cast<uint8_t>(x.nombrerapide - 2);
    for (int j = 0; j < l.pas && r > 0; ++j) {
        const PasCalcul& s = c[j + 1];
        PasSi& p = l.suite[j];
        p = PasSi{};
        if (s.sorte >= Calcul::plusnombre && s.sorte <= Calcul::diviselocale) {
            const int k = static_cast<int>(s.sorte) - static_cast<int>(Calcul::plusnombre);
            static_assert(static_cast<int>(Calcul::diviselocale) - static_cast<int>(Calcul::plusnombre) ==
                          11);
            p.sorte = static_cast<uint8_t>(pasjointplus + k / 3);
            r = operandedecide(d, m, base, k % 3, s.index, s.valeur, p.de, p.lieu, p.valeur);
        } else if (s.sorte == Calcul::restenombre) {
            p.sorte = pasjointreste;
            p.lieu = s.index;
            p.valeur = s.valeur;
        } else {
            p.sorte = pasjointcompare;
            p.valeur = s.valeur;
#define VEXO_COMPARESI(nom, issues)                                                                          \
    if (s.sorte == Calcul::nom##nombre)                                                                      \
        p.bits = issues;
            VEXO_COMPARESI(egal, 2)
            VEXO_COMPARESI(different, 1 | 4 | 8)
            VEXO_COMPARESI(inferieur, 1)
            VEXO_COMPARESI(superieur, 4)
            VEXO_COMPARESI(infegal, 1 | 2)
            VEXO_COMPARESI(supegal, 4 | 2)
#undef VEXO_COMPARESI
            if (p.bits == 0)
                return -1;
        }
    }
    return r;
}

[[gnu::cold, gnu::section(VEXO_PASSES_APPELSSI),
  gnu::optimize("no-jump-tables", "no-tree-switch-conversion", "no-store-merging")]] int
nombresi(const Forme& f, const Operande& o, const uint8_t* m, int32_t base, bool plat, PlanSi& d, LuSi& l)
{
    const int r = lusien(f, o, m, base, plat, d, l);
    const PasSi& p = l.suite[0];
    l.forme = lusiautre;
    if (!l.moins && l.pas == 2 && l.de != 0 && p.sorte == pasjointreste &&
        l.suite[1].sorte == pasjointcompare) {
        l.forme = l.de == 1 ? lusirestecomparevariable : lusirestecomparelocale;
        return r;
    }
    if (l.moins || l.pas > 1)
        return r;
    if (l.pas == 0)
        l.forme = l.de == 0 ? lusilitteral : l.de == 1 ? lusivariable : lusilocale;
    else if (l.de != 0 && p.sorte == pasjointreste)
        l.forme = l.de == 1 ? lusirestevariable : lusirestelocale;
    else if (l.de != 0 && p.sorte == pasjointcompare && p.de == 0)
        l.forme = l.de == 1 ? lusicomparevariable : lusicomparelocale;
    return r;
}

// A term t of an assignment of a block whose locals are at locales.
[[gnu::cold, gnu::section(VEXO_PASSES_APPELSSI), gnu::optimize("no-store-merging")]] void
termesi(const Operande& t, int32_t locales, uint8_t& de, int32_t& lieu, double& v)
{
    de = static_cast<uint8_t>(t.op % 3);
    lieu = de == 1 ? t.adresse : de == 2 ? locales + t.adresse : 0;
    v = de == 0 ? t.valeur : 0;
}

[[gnu::cold, gnu::section(VEXO_PASSES_VITE),
  gnu::optimize("no-jump-tables", "no-tree-switch-conversion")]] uint8_t
lecturevite(const LuSi& l)
{
    switch (l.forme) {
    case lusilitteral:
        return vitelitteral;
    case lusivariable:
        return vitevariable;
    case lusilocale:
        return 0;
    case lusirestevariable:
        return vitevariable | vitereste;
    case lusirestelocale:
        return vitereste;
    case lusicomparevariable:
        return vitevariable | vitecompare;
    case lusicomparelocale:
        return vitecompare;
    case lusirestecomparevariable:
        return vitevariable | vitereste | vitecompare;
    case lusirestecomparelocale:
        return vitereste | vitecompare;
    default:
        return lectureautre;
    }
}

// The routines of sidecidevite's shapes (with it, after the passes' other
// routines in CALL A's section).
Decide sidecidereste, sidecidereste8, sidecidevariable, sidecidetests, sidecidetests8, sidecidecomparereste,
    sidecidecomparevariable;

// d's routine of sidecidevite (d.vite), when its condition has one of
// their shapes, its numbers are literals, named variables or locals and
// its block's assignments of a term or two; else none (sidecide).
[[gnu::noinline, gnu::cold, gnu::section(VEXO_PASSES_VITE)]] void choisirvite(PlanSi& d)
{
    constexpr uint8_t v = vitevariable, rs = vitereste, c = vitecompare, l = vitelitteral;
    d.vite = nullptr;
    for (int j = 0; j < d.affectations; ++j) {
        if (d.affecte[j].op == 5)
            return;
    }
    if (d.compare) {
        for (int k = 0; k < d.nombres; ++k) {
            if (!formeplate(d.nombre[k]))
                return;
        }
        const uint8_t x = lecturevite(d.lu[0]);
        if (lecturevite(d.lu[1]) == l && formeplate(d.dernier))
            d.vite = x == (v | rs) ? &sidecidereste
                     : x == rs     ? &sidecidereste8
                     : x == v      ? &sidecidevariable
                                   : nullptr;
    } else if (d.lus == 2) {
        const uint8_t a = lecturevite(d.lu[0]), b = lecturevite(d.lu[1]);
        d.vite = a == (v | rs | c) && b == (v | c) ? &sidecidetests
                 : a == (rs | c) && b == c         ? &sidecidetests8
                 : a == (v | c) && b == (v | rs)   ? &sidecidecomparereste
                 : a == (v | c) && b == v          ? &sidecidecomparevariable
                                                   : nullptr;
    }
}

// The call e of form f (appelsipasses: D or F) into the block b decided
// into d, for the passes that come to it with the caller's locals at base:
// 1 when decided; 0 when a named variable it reads holds no number (the
// passes then stop before it); -1 when it is of shapes they do not take.
[[gnu::noinline, gnu::cold, gnu::section(VEXO_PASSES_APPELSSI),
  gnu::optimize("no-jump-tables", "no-tree-switch-conversion", "no-store-merging")]] int
decidersi(const Forme& f, const Enonce& e, const BlocSi& b, int32_t base, PlanSi& d)
{
    const uint8_t* m = mem();
    const Operande* o = f.operandes.data() + e.premier;
    d.appel = nullptr;
    d.lus = 0;
    d.nombres = 0;
    d.verifies = 0;
    d.lettres = std::any_of(f.etapes.begin(), f.etapes.end(),
                            [](const EtapeCorps& p) { return p.geste == Geste::lettre; });
    d.compare = e.sorte == Sorte::callD || e.sorte == Sorte::callE;
    // (entetesappel's, written out, as placeappelsi's)
    const int entetes = e.sorte == Sorte::callD ? 4 : e.sorte == Sorte::callG ? 2 : 3;
    d.troisieme = entetes > 2 ? &tabargs[2] : &d.hors;
    d.quatrieme = entetes > 3 ? &tabargs[3] : &d.hors;
    for (int k = 0; k < 4; ++k)
        d.tetes[k] = k < entetes ? o[k].valeur : 0;
    int r = 1;
    if (d.compare) {
        // (comparesplates: x and y literals, named variables or locals;
        // else, comparesjoints of suiteplate, each a number of the joined
        // reader)
        const bool plates = (e.cible & comparesplates) != 0;
        // (comparerselon's codes as the outcomes for which they hold)
        const int code = e.cible & 7;
        d.bits = code == 0   ? 2
                 : code == 1 ? 1 | 4 | 8
                 : code == 2 ? 1
                 : code == 3 ? 1 | 2
                 : code == 4 ? 4
                             : 4 | 2;
        d.lus = 2;
        if (e.nops - entetes > lusimax)
            return -1;
        for (int j = 1; j < e.nops && r > 0; ++j) {
            // (D's script)
            if (j == 3 && entetes == 4)
                continue;
            r = nombresi(f, o[j], m, base, plates || j >= entetes, d,
                         j < 3 ? d.lu[j - 1] : d.nombre[d.nombres++]);
        }
    } else {
        if (e.nops - entetes > lusimax)
            return -1;
        for (int j = entetes; j < e.nops && r > 0; ++j)
            r = nombresi(f, o[j], m, base, false, d, d.lu[d.lus++]);
        d.tous = (e.cible & 1) != 0;
        d.v0 = static_cast<double>(e.cible >> 1);
    }
    if (r <= 0)
        return r;
    if (d.compare) {
        // (E without numbers answers its y, which no plan keeps: the key
        // it calls by read at the call, such a call is not decided)
        if (entetes == 3 && d.nombres == 0)
            return -1;
        d.dernier = LuSi{};
        d.dernier.valeur = d.tetes[3];
        if (d.nombres > 0)
            d.dernier = d.nombre[d.nombres - 1];
    }
    const Forme& g = *b.forme;
    const Enonce* s = b.bloc + 1;
    for (int j = 0; j < b.affectations; ++j, ++s) {
        const Operande* q = g.operandes.data() + s->premier;
        AffecteSi& a = d.affecte[j];
        a = AffecteSi{};
        a.termes = q;
        a.nops = s->nops;
        if (s->nops < 2 || s->nops > 3 || q[1].op / 3 != 0 || (s->nops == 3 && q[2].op / 3 == 0)) {
            a.op = 5;
            continue;
        }
        termesi(q[1], b.locales, a.dea, a.lieua, a.a);
        if (s->nops == 3) {
            a.op = static_cast<uint8_t>(q[2].op / 3);
            termesi(q[2], b.locales, a.deb, a.lieub, a.b);
        }
        a.ecrit = q[0].tag == taglocale ? 2 : 1;
        a.dest = q[0].tag == taglocale ? b.locales + q[0].adresse : q[0].adresse;
    }
    d.suivant = e.suivant;
    d.appel = &e;
    d.memoire = m;
    d.generation = generationformes;
    d.base = base;
    ouvrirplan(d, b);
    return 1;
}

} // namespace

// The ENDLOOP fin of the loop whose steps start at etapes made that of
// numbers again (rendreboucles); of an ENDLOOP A, its LOOP A no more one
// whose passes start at once. (After all the code, with the routines of
// prendresicalcule.)
void rendreboucle(Forme& f, const EtapeCorps* etapes, Enonce& fin);
// prendresi of a call into a block some of whose assignments are of
// worked-out values.
double prendresicalcule();
// prendresi of a call into a block that holds returns on a condition
// (prendresiretours), and of one taken so or as prendresicalcule takes it.
double prendresiretours();

// The loops whose passes hold the call e of form f, whose block they do
// not run, given back to the run loop: their ENDLOOP made that of numbers
// again, which runs its passes one statement after the other (a call held
// would stop the passes before it each time). (A block that a form built
// later makes one they run is then run by the run loop, as before.)
[[gnu::noinline, gnu::section(VEXO_PASSES_APPELSSI),
  gnu::optimize("no-jump-tables", "no-tree-switch-conversion", "no-store-merging")]] void
rendreboucles(const Forme& f, const Enonce& e)
{
    // (the forms of the store are not const: the passes only read theirs)
    Forme& g = const_cast<Forme&>(f);
    const auto j = static_cast<uint16_t>(&e - f.enonces.data());
    for (const Corps& c : g.corps) {
        const EtapeCorps* etapes = g.etapes.data() + c.premiere;
        Enonce& fin = g.enonces[etapes[c.nombre - 1].enonce];
        if ((fin.sorte == Sorte::endloopFcorps || fin.sorte == Sorte::endloopAcorps) &&
            std::any_of(etapes, etapes + c.nombre, [j](const EtapeCorps& p) { return p.enonce == j; }))
            rendreboucle(g, etapes, fin);
    }
}

// The call of the passes' step (appelpasses) taken, or the first time
// these passes come to it, found (what was found for it into its step's
// place): nothing found (the run loop finds it when the passes stop before
// the call) stops them; a block they do not run, or a call of shapes they
// do not take, gives the loop back to the run loop. The kinds its block's
// assignments read and write are checked once for these passes when the
// form holds no letter (whose routine may change them), else at each run,
// as those of the named variables its numbers read.
[[gnu::noinline, gnu::cold, gnu::section(VEXO_PASSES_APPELSSI),
  gnu::optimize("no-jump-tables", "no-tree-switch-conversion", "no-store-merging")]] double
prendresi()
{
    const Forme& f = *appelpasses.f;
    const Enonce& e = *appelpasses.e;
    double* const plan = appelpasses.plan;
    BlocSi b;
    if (appelpasses.pris) {
        std::memcpy(&b, plan, sizeof b);
        if (b.sures >= blocsicalcule)
            return cache(prendresiretours)();
    } else {
        if (profappel >= profondeurmax)
            return 0;
        const BlocEnLigne* t = trouverbloc(e);
        if (!t)
            return 0;
        // (a block of worked-out values, or that holds returns)
        if (!t->forme || t->retours != 0)
            return cache(prendresiretours)();
        b = BlocSi{t->forme, t->bloc, t->cle, t->locales, static_cast<int8_t>(t->affectations), 0, 0, 0};
        // (E and G call the running script, whose locals are the caller's,
        // D and F another one)
        const bool propre = e.sorte == Sorte::callE || e.sorte == Sorte::callG;
        if (!b.forme || (b.locales == baselocales) != propre) {
            rendreboucles(f, e);
            return 0;
        }
    }
    const std::size_t k = static_cast<std::size_t>(&e - f.enonces.data()) % plansimax;
    if (!plansi) [[unlikely]]
        plansi = new PlanSi[plansimax]();
    PlanSi& d = plansi[k];
    if (d.appel != &e || d.bloc != b.bloc || d.memoire != mem() || d.generation != generationformes ||
        d.base != baselocales) {
        const int r = decidersi(f, e, b, baselocales, d);
        if (r < 0)
            rendreboucles(f, e);
        if (r <= 0)
            return 0;
        choisirvite(d);
    }
    const uint8_t* m = mem();
    const BlocEnLigne l{b.forme, b.bloc, b.cle, b.locales, b.affectations, 0, 0, 0};
    if (!appelpasses.pris) {
        b.sures = !d.lettres && genresdebloc<false>(m, f.operandes.data() + e.premier, 1, l) ? 1 : 0;
        b.decide = static_cast<uint8_t>(k + 1);
        std::memcpy(plan, &b, sizeof b);
    }
    // (at each run when the form holds a letter, else once for these
    // passes: what came before them may have changed a kind)
    if (d.lettres || !appelpasses.pris) {
        for (int j = 0; j < d.verifies; ++j) {
            if (!genrenumerique(m[d.verifie[j] - 2]))
                return 0;
        }
    }
    if (!b.sures && !genresdebloc<false>(m, f.operandes.data() + e.premier, 1, l))
        return 0;
    return sidecide(appelpasses.compte, plan, d);
}

// The conditional calls that the passes decide into a block of plain
// assignments and assignments of worked-out values (affectationcalculeeplate,
// one at least), up to its ENDSUB: found as the passes' CALL A finds such a
// block (blocpourcalculees), decided as the others (decidersi), each
// assignment of a worked-out value run as the run loop runs it. (In a
// section of their own after all the code: they move none of the other
// calls' routines.)
#define VEXO_PASSES_SICALCULEES "enligne_sicalculees"

namespace
{

// sidecide of such a call: the call made without its block (d.sansbloc,
// the statement count at it n, its step's place plan: BlocSi), then, when
// it held, the block's assignments run as the run loop runs them, the last
// one's value answered (the count after them in appelpasses.compte; n, the
// passes stopping before the call, when the watch falls within it).
[[gnu::noinline, gnu::section(VEXO_PASSES_SICALCULEES), gnu::optimize("no-jump-tables")]] double
sidecidecalculees(uint32_t n, double* plan, const PlanSi& d)
{
    BlocSi b;
    std::memcpy(&b, plan, sizeof b);
    if (!avantveille(n, 4u + static_cast<uint32_t>(b.affectations) + d.commentaires))
        return 0;
    double v = d.sansbloc(n, plan, d);
    std::memcpy(&b, plan, sizeof b);
    if (!b.tenu || appelpasses.compte == n)
        return v;
    if (b.affectations > 0) {
        v = affectationscalculees<true>(mem(), b);
        valeurbrute = v;
        drapaffectation = 0;
    }
    appelpasses.compte += static_cast<uint32_t>(b.affectations);
    return v;
}

} // namespace

[[gnu::noinline, gnu::cold, gnu::section(VEXO_PASSES_SICALCULEES),
  gnu::optimize("no-jump-tables", "no-tree-switch-conversion", "no-store-merging")]] double
prendresicalcule()
{
    const Forme& f = *appelpasses.f;
    const Enonce& e = *appelpasses.e;
    double* const plan = appelpasses.plan;
    BlocSi b;
    if (appelpasses.pris) {
        std::memcpy(&b, plan, sizeof b);
    } else {
        if (profappel >= profondeurmax)
            return 0;
        // (nothing found yet: the run loop finds it when the passes stop
        // before the call; E and G call the running script, whose locals
        // are the caller's, D and F another one)
        BlocEnLigne c;
        if (!blocpourcalculees(e, c))
            return 0;
        const bool propre = e.sorte == Sorte::callE || e.sorte == Sorte::callG;
        if (!c.forme || (c.locales == baselocales) != propre) {
            rendreboucles(f, e);
            return 0;
        }
        b = BlocSi{c.forme, c.bloc, c.cle, c.locales, c.affectations, 0, 0, 0};
    }
    const std::size_t k = static_cast<std::size_t>(&e - f.enonces.data()) % plansimax;
    if (!plansi) [[unlikely]]
        plansi = new PlanSi[plansimax]();
    PlanSi& d = plansi[k];
    if (d.appel != &e || d.bloc != b.bloc || d.memoire != mem() || d.generation != generationformes ||
        d.base != baselocales || d.vite != &sidecidecalculees) {
        // (decided as a call into a block of no assignment, which it then
        // runs itself)
        BlocSi sans = b;
        sans.affectations = 0;
        const int r = decidersi(f, e, sans, baselocales, d);
        // (a form that holds a letter, whose routine may change the kinds
        // checked once here: the run loop's)
        if (r < 0 || (r > 0 && d.lettres))
            rendreboucles(f, e);
        if (r <= 0 || d.lettres) {
            d.appel = nullptr;
            return 0;
        }
        choisirvite(d);
        d.sansbloc = d.vite ? d.vite : &sidecide;
        d.vite = &sidecidecalculees;
    }
    if (!appelpasses.pris) {
        // The kinds the condition, the call's numbers and the block read
        // and write, checked once for these passes (no other step changes
        // them).
        const uint8_t* m = mem();
        for (int j = 0; j < d.verifies; ++j) {
            if (!genrenumerique(m[d.verifie[j] - 2]))
                return 0;
        }
        const BlocEnLigne l{b.forme, b.bloc, b.cle, b.locales, b.affectations, 0, 0, calculees};
        if (!genresdecalculees(m, f, e, l))
            return 0;
        b.sures = blocsicalcule;
        b.decide = static_cast<uint8_t>(k + 1);
        std::memcpy(plan, &b, sizeof b);
    }
    return sidecidecalculees(appelpasses.compte, plan, d);
}

[[gnu::noinline, gnu::cold, gnu::section(VEXO_PASSES_SICALCULEES)]] void
rendreboucle(Forme& f, const EtapeCorps* etapes, Enonce& fin)
{
    if (fin.sorte == Sorte::endloopFcorps) {
        fin.sorte = Sorte::endloopFconstant;
        return;
    }
    fin.sorte = Sorte::endloopA;
    const auto i = static_cast<uint16_t>(&fin - f.enonces.data());
    if (etapes[0].enonce > 0) {
        Enonce& ouverture = f.enonces[etapes[0].enonce - 1u];
        if (ouverture.sorte == Sorte::loopA && ouverture.cible == i)
            ouverture.cible = aucunenonce;
    }
}

namespace
{

// What a call e that the passes decide leaves when its last run held
// (plan: BlocSi), v the value it answered, its numbers leaving adrdest at
// adr (`expression`: one of them is): its block's SUBROUTINE reading its
// key, each assignment run, plain or of a worked-out value, the raw value
// and the flag as the last one wrote them (the steps before it in the
// passes' order left theirs: laisser; of a block of none, as they left
// them), the run back after the call. Its ENDSUB, the last command
// statement.
[[gnu::noinline, gnu::cold, gnu::flatten, gnu::section(VEXO_PASSES_SICALCULEES)]] const Enonce*
laisserblocsi(const Enonce& e, double v, const double* plan, int32_t adr, bool expression)
{
    BlocSi b;
    std::memcpy(&b, plan, sizeof b);
    if (expression) {
        indtextetab = 0;
        adrtableau = 0;
    }
    const Enonce* const s = laisserblocplat(adr, b, v);
    if (b.affectations > 0) {
        valeurbrute = v;
        drapaffectation = 0;
    }
    ptrinstr = e.suivant;
    return s;
}

} // namespace

namespace
{

// A CALL A of plain numbers into another script's block made of CALL E and
// G of the shapes the passes decide (appelsipasses), each into a block of
// plain assignments of that script: the call's numbers into its locals and
// its frame, then each inner call as sidecide makes it, its frame one
// deeper and the running script the block's, as the run loop's road makes
// them (appelersi), then the block's ENDSUB. (Its run takes the 512
// bytes that were kept before appelersienligne, which lies where it lay;
// what takes and leaves such a call is after the passes' other sections,
// imbriquer.)
inline constexpr int imbriquesmax = 4;
// What the passes keep for such a call, decided when they take it: its
// inner calls, each one's place (BlocSi: whether its last run held) and
// plan, and what each one's last run answered.
struct Imbrique {
    const Enonce* appel;
    uint32_t generation;
    int16_t script; // the block's script, the running one while it runs
    int8_t appels;  // the inner calls
    uint32_t
        enonces; // the statements counted at most: the CALL, its SUBROUTINE, each inner call held, its ENDSUB
    const Enonce* interieur[imbriquesmax];
    double place[imbriquesmax][4];
    double valeur[imbriquesmax];
    PlanSi d[imbriquesmax];
};
inline constexpr std::size_t imbriquesplaces = etapesmax;

[[gnu::used, gnu::noinline, gnu::section(VEXO_PASSES_APPELSSI),
  gnu::optimize("no-jump-tables", "no-tree-switch-conversion")]] double
appelerimbriques(const Forme& f, const Enonce& e, uint32_t n, const double* plan)
{
    uint8_t place;
    std::memcpy(&place, reinterpret_cast<const char*>(plan) + offsetof(BlocEnLigne, sortie), 1);
    Imbrique& k = imbriquesplans[place];
    if (k.appel != &e || profappel + 1 >= profondeurmax || !avantveille(n, k.enonces + 1)) [[unlikely]]
        return 0;
    uint8_t* const m = mem();
    const Operande* const o = f.operandes.data() + e.premier;
    const int32_t base = baselocales, locales = k.d[0].locales;
    // The numbers into the called script's locals, each as it is read.
    for (int j = 1; j < e.nops && j <= 10; ++j) {
        const Operande& q = o[j];
        double v = 0;
        if (q.tag == tagnombre) {
            v = q.valeur;
        } else if (q.tag == tagvariable) {
            v = valeurvariable(m, q.adresse);
            v = q.moins ? -v : v;
        } else if (q.tag == taglocale) {
            v = lire8(m, base + q.adresse);
            v = q.moins ? -v : v;
        }
        ecrire8(m, locales + 8 * (j - 1), v);
    }
    // Its frame; each inner call's one deeper, the block's script running.
    pileappels[static_cast<std::size_t>(profappel) + 1] = Appel{e.suivant, scriptexec, base};
    const int16_t appelant = scriptexec;
    ++profappel;
    scriptexec = k.script;
    uint32_t c = n + 2;
    double v = 0;
    for (int j = 0; j < k.appels; ++j) {
        v = sidecide(c, k.place[j], k.d[j]);
        k.valeur[j] = v;
        c = appelpasses.compte;
    }
    --profappel;
    scriptexec = appelant;
    appelpasses.compte = c + 1;
    return v;
}

} // namespace

// (noipa, as appelerenligne, which hands it the call)
[[gnu::noipa, gnu::section(VEXO_PASSES_APPELSSI),
  gnu::optimize("no-jump-tables", "no-tree-switch-conversion")]] double
appelersienligne()
{
    // (taken before and decided, its kinds sure: its steps alone)
    const double* const plan = appelpasses.plan;
    uint8_t decide, sures;
    std::memcpy(&decide, reinterpret_cast<const char*>(plan) + offsetof(BlocSi, decide), 1);
    std::memcpy(&sures, reinterpret_cast<const char*>(plan) + offsetof(BlocSi, sures), 1);
    if (appelpasses.pris && decide != 0 && sures != 0) [[likely]] {
        const PlanSi& d = plansi[decide - 1];
        const Enonce* bloc;
        std::memcpy(&bloc, reinterpret_cast<const char*>(plan) + offsetof(BlocSi, bloc), sizeof bloc);
        // (another call's steps since: decided again)
        if (d.appel == appelpasses.e && d.bloc == bloc) [[likely]]
            return d.vite ? d.vite(appelpasses.compte, appelpasses.plan, d)
                          : sidecide(appelpasses.compte, appelpasses.plan, d);
    }
    return prendresi();
}

// Room kept where the calls' general routine lay (9 KB, which the decided
// calls' routines above replace), so that appelerenligne and the routines
// after it, in this section and the next ones, lie where they lay: moved
// by 2 KB, CALL A's passes ran 2 to 9% slower on the same instructions.
// Its size is that routine's less the code that now comes before
// appelerenligne in this section and the growth of the section of CALL A's
// passes before it (nm -n: appelerenligne on the same address as before
// them: laisserappelsi, made for its size, left the room that this fills),
// less the 32 bytes that appelersienligne's choice of sidecidevite's
// routines took and the 16 that appelerenligne's test of CLOCK K took
// (appelerenligne then 16 bytes before, the routines after it where they
// lay); never run.
[[gnu::used, gnu::noinline, gnu::section(VEXO_PASSES_APPELSSI)]] void bourragesi()
{
    asm volatile(".skip 144, 0xcc");
}

namespace
{

// What a call into a block that holds returns leaves (laisserretourssi,
// with prendresiretours after all the code).
const Enonce* laisserretourssi(const Enonce& e, double v, const double* plan, int32_t adr, bool expression);

// What such a call left (plan: BlocSi), v the value its last run answered:
// not held, its numbers read, the run after it, the statement the last
// command run; held, its numbers, its block's SUBROUTINE reading its key,
// each assignment, then its ENDSUB, the last command statement, the run
// back after the call. (Once at each stop of the passes: made for its
// size, as cold.)
[[gnu::noinline, gnu::cold, gnu::section(VEXO_PASSES_APPELSSI),
  gnu::optimize("no-jump-tables", "no-tree-switch-conversion")]] const Enonce*
laisserappelsi(const Forme& f, const Enonce& e, int32_t base, double v, const double* plan)
{
    BlocSi b;
    std::memcpy(&b, plan, sizeof b);
    const Operande* o = f.operandes.data() + e.premier;
    bool expression;
    const int32_t adr = placeappelsi(f, e, o, base, adrdest, expression);
    if (!b.tenu) {
        apresnombres(f, o[e.nops - 1], base, v, adr, expression);
        ptrinstr = e.suivant;
        return &e;
    }
    if (b.sures == blocsiretours)
        return laisserretourssi(e, v, plan, adr, expression);
    // (bytes jumped over, which keep the routines after it where they lay
    // when it left the block itself, less the test above)
    asm volatile("jmp 1f\n\t.skip 0x1b5, 0xcc\n1:");
    return laisserblocsi(e, v, plan, adr, expression);
}

// What takes and leaves a CALL A into a block of CALL E and G
// (appelerimbriques), run once at each stop of the passes: in a section of
// their own after the passes' others, made for their size.
#define VEXO_PASSES_IMBRIQUES "vexo_enligne_imbriques"

// What the run loop found for the call e (appelesconnus), or nullptr.
[[gnu::always_inline]] inline const Appele* appeleconnu(const Enonce& e)
{
    const Appele* p = &appelesconnus.de(&e);
    if (p->e != &e) {
        p = &appelesconnus.autres[Appeles::place(&e)];
        if (p->e != &e)
            return nullptr;
    }
    return p->generation == generationformes ? p : nullptr;
}

// The call e of form f decided into its place among imbriquesplans: a
// CALL A of plain numbers into another script's block of at most
// imbriquesmax CALL E and G that the passes decide, each into a block of
// plain assignments of that script, then its ENDSUB; the kinds that its
// numbers and the inner calls read and write checked once for these
// passes. False, nothing taken, for any other.
[[gnu::noinline, gnu::section(VEXO_PASSES_IMBRIQUES), gnu::optimize("Os")]] bool
imbriquerde(const Forme& f, const Enonce& e, double* plan)
{
    const Appele* p = appeleconnu(e);
    // (a block of the caller's script, numbers that are expressions; a
    // loop whose other steps write the raw value or stop the passes, or
    // that holds a letter, whose routine may change the kinds checked here
    // once)
    if (!p || p->nombres != 1 || !p->bloc || p->locales == baselocales || (chaquepasse(f, e) & 2) == 0)
        return false;
    for (const EtapeCorps& q : f.etapes) {
        if (q.geste == Geste::lettre)
            return false;
    }
    const Forme& g = *p->forme;
    const Enonce* const dernier = g.enonces.data() + g.enonces.size();
    const Enonce* s = p->bloc + 1;
    if (s == dernier || (s->sorte != Sorte::callE && s->sorte != Sorte::callG))
        return false;
    if (!imbriquesplans) [[unlikely]]
        imbriquesplans = new Imbrique[imbriquesplaces]();
    const std::size_t place = static_cast<std::size_t>(&e - f.enonces.data()) % imbriquesplaces;
    Imbrique& k = imbriquesplans[place];
    // (a place another call of this form holds: what these passes leave
    // of it may be read from it still)
    if (k.appel != &e && k.appel >= f.enonces.data() && k.appel < f.enonces.data() + f.enonces.size() &&
        k.generation == generationformes)
        return false;
    k.appel = nullptr;
    const uint8_t* m = mem();
    const auto script = static_cast<int16_t>(mot16(p->tete + EnteteScript::numero));
    int n = 0;
    uint32_t enonces = 3;
    for (; s < dernier && (s->sorte == Sorte::callE || s->sorte == Sorte::callG) && appelsipasses(*s);
         ++s, ++n) {
        if (n == imbriquesmax)
            return false;
        const Appele* q = appeleconnu(*s);
        const BlocEnLigne* t = q && q->script == script ? trouverbloc(*s) : nullptr;
        if (!t || !t->forme || t->retours != 0 || t->locales != p->locales)
            return false;
        const BlocSi b{t->forme, t->bloc, t->cle, t->locales, t->affectations, 0, 1, 0};
        PlanSi& d = k.d[n];
        if (decidersi(g, *s, b, p->locales, d) <= 0)
            return false;
        for (int j = 0; j < d.verifies; ++j) {
            if (!genrenumerique(m[d.verifie[j] - 2]))
                return false;
        }
        // (its named variables tested, checked by decidersi, checked again)
        if (!genresdappel(m, g, *s,
                          BlocEnLigne{t->forme, t->bloc, t->cle, t->locales, t->affectations, 0, 0, 0}))
            return false;
        std::memcpy(k.place[n], &b, sizeof b);
        k.interieur[n] = s;
        k.valeur[n] = 0;
        enonces += 3u + static_cast<uint32_t>(t->affectations);
    }
    if (n == 0 || s == dernier || s->sorte != Sorte::endsub)
        return false;
    const BlocEnLigne appel{
        &g, p->bloc, p->cle, p->locales, static_cast<int8_t>(n), 1, static_cast<uint8_t>(place), imbriques};
    if (!genresdappel(m, f, e, BlocEnLigne{&g, p->bloc, p->cle, p->locales, 0, 0, 0, 0}))
        return false;
    k.appel = &e;
    k.generation = generationformes;
    k.script = script;
    k.appels = static_cast<int8_t>(n);
    k.enonces = enonces;
    std::memcpy(plan, &appel, sizeof appel);
    return true;
}

// The call e of form f into a block of conditional calls taken into its
// step's place plan (imbriquerde): true when taken. What trouverbloc found
// for e, whose place the inner calls' may take, kept for
// appelerenligneA, which reads it after this.
[[gnu::noinline, gnu::section(VEXO_PASSES_IMBRIQUES), gnu::optimize("Os")]] bool
imbriquer(const Forme& f, const Enonce& e, double* plan)
{
    Trouve& t = trouves[(reinterpret_cast<uintptr_t>(&e) >> 3) % trouvesmax];
    const Trouve garde = t;
    const bool pris = imbriquerde(f, e, plan);
    t = garde;
    return pris;
}

// What such a call left (plan: BlocEnLigne): its numbers read from the
// caller's locals at base, its SUBROUTINE reading its key, what each inner
// call left, then its ENDSUB, the last command statement, the run back
// after the call.
[[gnu::noinline, gnu::section(VEXO_PASSES_IMBRIQUES), gnu::optimize("Os")]] const Enonce*
laisserimbriques(const Forme& f, const Enonce& e, int32_t base, const double* plan)
{
    BlocEnLigne b;
    std::memcpy(&b, plan, sizeof b);
    const Imbrique& k = imbriquesplans[b.sortie];
    const Operande* o = f.operandes.data() + e.premier;
    int32_t adr = adrdest;
    for (int j = 1; j < e.nops; ++j) {
        if (o[j].tag == tagvariable)
            adr = o[j].adresse;
        else if (o[j].tag == taglocale)
            adr = base + o[j].adresse;
    }
    apresbloc(adr, b.cle, b.bloc);
    for (int j = 0; j < k.appels; ++j)
        laisserappelsi(*b.forme, *k.interieur[j], b.locales, k.valeur[j], k.place[j]);
    ptrinstr = e.suivant;
    return b.bloc + 1 + k.appels;
}

} // namespace

// CLOCK K of one plain number in a loop closed by ENDLOOP A (decoded as a
// call, vexo_horlogeappel.h: marquerhorloges), made by the passes at each
// pass as a CALL A into the block its clock's tag names: the clock read
// from the number, its tag's script and block from the clock's table, the
// block that holds that key found as the run finds it from the script's
// first statement, kept per clock while no form changes and the tag
// names the same script and block. A block of plain assignments and of
// worked-out values (those of a CALL A's blocks, no return among them) up
// to its ENDSUB, indentations and comments among them and comments before
// the script's first SUBROUTINE (each counted as the run counts it): other
// blocks, a key no block holds, a tag that calls nothing or a call into
// the running script give the loop back to the run loop (refuserappel)
// when the passes make K at each pass; under an IF, other blocks stop
// them before the statement, whose move stays a call for the clocks whose
// blocks they make. A tag read again, a head not looked up yet, the
// depth, the watch or a kind stop the passes before the statement, which
// the run loop runs. (In a section of their own, the last of the
// interpreter's before .text, cmake/interprete.ld: they move no other
// routine; what the call leaves in the room after the tabbed loops'
// routines, minuteries: J's road after them keeps its place.)
#define VEXO_PASSES_HORLOGES "vexo.horloges_passes"

namespace
{

// What was found for the block of a clock's call: the head and key it was
// found for (tete 0: none), the forms' generation then, the block (its
// form nullptr when the passes do not make it, its SUBROUTINE then the K
// under an IF last found to stop before it), the passes whose kinds were
// checked for it (tour).
struct BlocHorloge {
    uint32_t generation = 0;
    int32_t tete = 0;
    int16_t script = 0, cle = 0;
    uint32_t tour = 0;
    BlocEnLigne b{};
};
// What was found for each clock's block; the passes that come to a K
// (bumped at the first K of each), and whether their form holds a letter
// (whose routine may change a kind: the kinds then checked at each pass).
// (Zeroed data after the interpreter's others, in the page of
// cmake/interprete.ld that holds them, of the size it gives them: they
// move none of theirs.)
struct Horloges {
    BlocHorloge blocs[9];
    uint32_t tour;
    bool lettres;
};
static_assert(sizeof(Horloges) == 0x1b8 && alignof(Horloges) == 8);
alignas(8) [[gnu::section(".lbss.horloges")]] Horloges trouveshorloges{};

// The loop of the K e of form f given back to the run loop (refuserappel,
// from a routine of its own: the passes' calls of it stay those of cold
// roads).
[[gnu::noinline, gnu::cold, gnu::section(VEXO_PASSES_HORLOGES)]] void rendrehorloge(const Forme& f,
                                                                                    const Enonce& e)
{
    refuserappel(f, e);
}

// The comments before a script's first SUBROUTINE that a K's block is
// found past, and the statements of its block, at most.
constexpr int commentairesmax = 8, enonceshorlogemax = 2 * blocenlignemax;

// Whether the statement s of form g is an indentation or a comment, which
// the run counts and passes.
[[gnu::always_inline]] inline bool passee(const Forme& g, const Enonce& s)
{
    const Sorte o = sortedorigine(g, s);
    return o == Sorte::indentation || o == Sorte::commentaire;
}

// The statements after the SUBROUTINE s of form g up to its ENDSUB, plain
// assignments or of worked-out values (affectationplate,
// affectationcalculeeplate), indentations and comments, up to
// enonceshorlogemax of them, blocenlignemax of them assignments: their
// number; -1 when another statement comes before the ENDSUB.
[[gnu::noinline, gnu::section(VEXO_PASSES_HORLOGES), gnu::optimize("Os")]] int enonceshorloge(const Forme& g,
                                                                                              const Enonce* s)
{
    const Enonce* const dernier = g.enonces.data() + g.enonces.size();
    const Enonce* t = s + 1;
    int enonces = 0, affectations = 0;
    for (; t < dernier && t->sorte != Sorte::endsub && enonces < enonceshorlogemax; ++t, ++enonces) {
        if (passee(g, *t))
            continue;
        if ((!affectationcalculeeplate(g, *t) && !affectationplate(g, *t)) || ++affectations > blocenlignemax)
            return -1;
    }
    return t < dernier && t->sorte == Sorte::endsub ? enonces : -1;
}

// genresdecalculees of the block b of such statements that a K calls.
[[gnu::noinline, gnu::section(VEXO_PASSES_HORLOGES)]] bool genreshorloge(const uint8_t* m,
                                                                         const BlocEnLigne& b)
{
    const Forme& g = *b.forme;
    const Enonce* s = b.bloc + 1;
    for (int j = 0; j < b.affectations; ++j, ++s) {
        if (passee(g, *s))
            continue;
        const Operande* q = g.operandes.data() + s->premier;
        if (q[0].tag != taglocale && m[q[0].adresse - 2] != genrenombre)
            return false;
        if (sortedorigine(g, *s) == Sorte::affectationcalculee) {
            if (!calculvalide(g, g.expressions[static_cast<std::size_t>(s->aux)], m))
                return false;
            continue;
        }
        for (int t = 1; t < s->nops; ++t) {
            if (q[t].op % 3 == 1 && !genrenumerique(m[q[t].adresse - 2]))
                return false;
        }
    }
    return true;
}

// affectationscalculees of such a block: its assignments run, the last
// one's value answered (0 for none).
[[gnu::always_inline]] inline double affectationshorloge(uint8_t* m, const BlocEnLigne& b)
{
    const Forme& g = *b.forme;
    const Enonce* s = b.bloc + 1;
    double valeur = 0;
    for (int j = 0; j < b.affectations; ++j, ++s) {
        const Sorte o = sortedorigine(g, *s);
        const Operande* q = g.operandes.data() + s->premier;
        if (o != Sorte::affectationcalculee) {
            if (o != Sorte::indentation && o != Sorte::commentaire)
                valeur = affecterplat(m, q, s->nops, b.locales);
            continue;
        }
        valeur = calculer(g, g.expressions[static_cast<std::size_t>(s->aux)], b.locales);
        if (q[0].tag == taglocale) {
            ecrire8(m, b.locales + q[0].adresse, valeur);
        } else {
            m[q[0].adresse - 1] = tagnombre;
            ecrire8(m, q[0].adresse, valeur);
        }
    }
    return valeur;
}

// The block that the call of the script whose head is tete with the key
// cle goes into, into h; false when the script's form or first statement
// is not there (not built yet: the run loop's call builds it).
[[gnu::noinline, gnu::section(VEXO_PASSES_HORLOGES)]] bool trouverhorloge(BlocHorloge& h, int32_t tete,
                                                                          int16_t script, int16_t cle)
{
    h = BlocHorloge{};
    const int numero = mot16(tete + EnteteScript::numero);
    Forme* g = numero >= 10 && numero <= dernierscript ? formesvivantes[numero / 10 - 1] : nullptr;
    const uint16_t j = g && g->tete == tete ? g->indice(tete + tailleentete) : aucunenonce;
    if (j == aucunenonce)
        return false;
    h.generation = generationformes;
    h.tete = tete;
    h.script = script;
    h.cle = cle;
    h.b.forme = nullptr;
    // (past the comments before it, which the run runs on its way)
    const Enonce* const dernier = g->enonces.data() + g->enonces.size();
    const Enonce* entree = g->enonces.data() + j;
    int commentaires = 0;
    for (; entree < dernier && entree->sorte == Sorte::commentaire && commentaires < commentairesmax;
         ++entree)
        ++commentaires;
    if (entree == dernier || entree->sorte != Sorte::subroutineconstante)
        return true;
    // The SUBROUTINE that holds the key, as entrerbloc finds it.
    double nombre = 0;
    const Operande* c = clebloc(*g, *entree, cle);
    const Enonce* s = c ? entree : blocplusloin(*g, entree, cle, nombre);
    if (!s)
        return true;
    if (c)
        nombre = c->valeur;
    const int enonces = enonceshorloge(*g, s);
    if (enonces < 0)
        return true;
    h.b.forme = g;
    h.b.bloc = s;
    h.b.cle = nombre;
    h.b.locales = tete + EnteteScript::locales;
    h.b.affectations = static_cast<int8_t>(enonces);
    // (no return in such a block: its place holds the comments before the
    // first SUBROUTINE, which the call counts)
    h.b.retours = static_cast<uint8_t>(commentaires);
    h.b.sortie = static_cast<uint8_t>(enonces);
    h.b.lecture = calculees;
    return true;
}

} // namespace

// The K that appelpasses holds made, its block's statements run as the
// run loop runs them, the block run last into its step's place (plan); as
// appelerenligne makes a call.
[[gnu::noinline, gnu::section(VEXO_PASSES_HORLOGES)]] double appelerhorloge()
{
    const Forme& f = *appelpasses.f;
    const Enonce& e = *appelpasses.e;
    const uint32_t n = appelpasses.compte;
    uint8_t* const m = mem();
    if (!appelpasses.pris) {
        ++trouveshorloges.tour;
        trouveshorloges.lettres = std::any_of(f.etapes.begin(), f.etapes.end(),
                                              [](const EtapeCorps& p) { return p.geste == Geste::lettre; });
    }
    // The number read as appelhorloge reads it.
    const Operande& c = f.operandes[e.premier];
    const int32_t base = baselocales;
    double v;
    if (c.tag == tagnombre) {
        v = c.valeur;
    } else {
        if (c.tag == tagvariable) {
            if (!genrenumerique(m[c.adresse - 2]))
                return 0;
            v = valeurvariable(m, c.adresse);
        } else {
            v = lire8(m, base + c.adresse);
        }
        v = c.moins ? -v : v;
    }
    int k = e.aux;
    if (c.tag != tagnombre) {
        const int32_t i = _mm_cvttsd_si32(_mm_set_sd(v));
        k = static_cast<double>(i) == v ? std::clamp(i, 0, 8) : static_cast<int>(borner(tronquer(v), 0, 8));
    }
    const AppelHorloge* a = appelhorlogetenu(k);
    if (!a)
        return 0;
    if (!a->appelle || a->script == 0) {
        rendrehorloge(f, e);
        return 0;
    }
    int32_t tete;
    uint32_t generation;
    std::memcpy(&tete, a->tete, 4);
    std::memcpy(&generation, a->generation, 4);
    if (a->scriptvu != a->script || generation != generationformes)
        return 0;
    BlocHorloge& h = trouveshorloges.blocs[k];
    if (h.tete != tete || h.generation != generationformes || h.script != a->script || h.cle != a->bloc)
        [[unlikely]] {
        if (!trouverhorloge(h, tete, a->script, a->bloc))
            return 0;
    }
    const BlocEnLigne& b = h.b;
    if (!b.forme) {
        // (a block they do not make: the loop given back when they make K
        // at each pass, else the passes stopped before it; asked once for
        // each statement, kept in the block's place)
        if (b.bloc != &e) {
            if ((chaquepasse(f, e) & 1) != 0) {
                rendrehorloge(f, e);
                return 0;
            }
            h.b.bloc = &e;
        }
        return 0;
    }
    if (b.locales == base) {
        rendrehorloge(f, e);
        return 0;
    }
    // (K, the comments before the SUBROUTINE, it, the block's statements,
    // the ENDSUB)
    const uint32_t enonces = 3u + static_cast<uint32_t>(b.affectations) + b.retours;
    if (profappel >= profondeurmax || !avantveille(n, enonces + 1))
        return 0;
    if (h.tour != trouveshorloges.tour || trouveshorloges.lettres) {
        if (!genreshorloge(m, b))
            return 0;
        h.tour = trouveshorloges.tour;
    }
    // V0 the tag's block, the call's frame where the call pushes it.
    ecrire8(m, b.locales, static_cast<double>(a->bloc));
    pileappels[static_cast<std::size_t>(profappel) + 1] = Appel{e.suivant, scriptexec, base};
    const double valeur = affectationshorloge(m, b);
    std::memcpy(appelpasses.plan, &b, sizeof b);
    appelpasses.compte = n + enonces;
    return valeur;
}

namespace
{

// What the K e that appelerhorloge made leaves, its block (`plan`) run
// last, the last assignment's value v: its number read from the caller's
// locals at base, the SUBROUTINE reading its key, each statement, the
// ENDSUB (the last command statement, answered), the run back after K.
[[gnu::noinline, gnu::section("minuteries")]] const Enonce*
laisserhorloge(const Forme& f, const Enonce& e, int32_t base, double v, const double* plan)
{
    BlocEnLigne b;
    std::memcpy(&b, plan, sizeof b);
    const Operande& c = f.operandes[e.premier];
    const int32_t adr = c.tag == tagvariable ? c.adresse : c.tag == taglocale ? base + c.adresse : adrdest;
    apresbloc(adr, b.cle, b.bloc);
    const Forme& g = *b.forme;
    const Enonce* s = b.bloc + 1;
    for (int j = 0; j < b.affectations; ++j, ++s) {
        if (passee(g, *s))
            continue;
        if (sortedorigine(g, *s) == Sorte::affectationcalculee)
            laissercalculee(g, *s, b.locales, v, Traces{});
        else
            laisseraffectation(g.operandes.data() + s->premier, s->nops - 1, b.locales, v);
    }
    ptrinstr = e.suivant;
    return s;
}

} // namespace

// (the string operation L that the passes make as a call: below)
double appeleravant();
const Enonce* laisseravant(const Forme& f, const Enonce& e, int32_t base, double v, const double* plan);

// The call that the passes hand to appelerenligne (Mouvement::appeler),
// and what its step leaves: a CALL A's by its routines, a conditional
// call's by those above. (In the section of the conditional calls: the
// CALL A's routines lie where they lay.)
[[gnu::noipa, gnu::section(VEXO_PASSES_APPELSSI)]] double appelerenligne()
{
    const Sorte s = appelpasses.e->sorte;
    if (s == Sorte::recherche)
        return appelpasses.e->lettre < 'H' ? marquerenligne() : marquesousconditions();
    // (MEMORY's text letters, CHOICE A and C of literals, MATHTOOLS D and E
    // of literal slots, the commonest calls of the loops that make any:
    // formuleenligne)
    if (s == Sorte::lettredecodee)
        return formuleenligne();
    if (s == Sorte::callAconstant || s == Sorte::callAcible)
        return appelerenligneA();
    // (CLOCK K, decoded as CALL C's kind, which no other call the passes
    // make is of)
    if (s == Sorte::callC) [[unlikely]]
        return appelerhorloge();
    // (an assignment of a loop that holds MATHTOOLS K, the kinds before
    // it those of no call: formuleenligne)
    if (s <= Sorte::affectationcalculee) [[unlikely]]
        return formuleenligne();
    return appeleravant();
}

namespace
{

[[gnu::noinline, gnu::section(VEXO_PASSES_APPELSSI),
  gnu::optimize("align-jumps=1", "align-functions=16")]] const Enonce*
laisserappel(const Forme& f, const Enonce& e, int32_t base, double v, const double* plan)
{
    // (the IF G that closes a loop from its IF, its step left as that of a
    // statement the passes stop before: laisserrefait; and the IF whose
    // last number reads elements, whose step is one too; MATHTOOLS D and E
    // of literal slots: laisserapart. Its jumps not aligned, on 16 bytes,
    // as it was laid: it keeps the room it had before the next routine)
    if (e.code == octetinstr(Instr::IF) || e.sorte == Sorte::lettredecodee) [[unlikely]]
        return laisserapart(f, e, base, v, plan);
    if (e.sorte == Sorte::recherche)
        return laissermarque(f, e, base, v, plan);
    // (CLOCK K, decoded as CALL C's kind: appelerhorloge)
    if (e.sorte == Sorte::callC) [[unlikely]]
        return laisserhorloge(f, e, base, v, plan);
    if (e.sorte != Sorte::callAconstant && e.sorte != Sorte::callAcible)
        return laisseravant(f, e, base, v, plan);
    // (a block of conditional calls, appelerimbriques)
    uint8_t lecture;
    std::memcpy(&lecture, reinterpret_cast<const char*>(plan) + offsetof(BlocEnLigne, lecture), 1);
    return (lecture & imbriques) != 0 ? laisserimbriques(f, e, base, plan)
                                      : laisserappelA(f, e, base, v, plan);
}

} // namespace

// The string operation L that the passes make as a call
// (vexo_textespasses.cpp), and what it leaves, before the conditional calls
// that appelerenligne and laisserappel hand on here (in the section of that file, after all the code: the
// calls' routines keep their places and sizes).
[[gnu::noinline, gnu::section("textes_passes")]] double appeleravant()
{
    const Enonce& e = *appelpasses.e;
    if (e.sorte == Sorte::chaine)
        return e.lettre == 'L' ? longueurenligne() : chaineenligne();
    return appelersienligne();
}
[[gnu::noinline, gnu::cold, gnu::section("textes_passes")]] const Enonce*
laisseravant(const Forme& f, const Enonce& e, int32_t base, double v, const double* plan)
{
    if (e.sorte == Sorte::chaine)
        return laisserlongueur(f, e, v);
    return laisserappelsi(f, e, base, v, plan);
}

} // namespace rapide

[[gnu::noinline, gnu::section(VEXO_PASSES_APPELSSI),
  gnu::optimize("no-jump-tables", "no-tree-switch-conversion")]] bool
appelsipasses(const Enonce& e)
{
    if (e.aux != rapide::appelleger || e.cible == aucunenonce)
        return false;
    // (E and G call the running script, whose locals are the caller's: the
    // passes run their blocks with the caller's locals, prendresi)
    switch (e.sorte) {
    case Sorte::callD:
    case Sorte::callE:
        return (e.cible & rapide::comparesplates) != 0 ||
               (e.court & (rapide::comparesjoints | rapide::suiteplate)) ==
                   (rapide::comparesjoints | rapide::suiteplate);
    case Sorte::callF:
    case Sorte::callG:
        return (e.court & (rapide::testesplats | rapide::testesjoints | rapide::testescotes)) != 0;
    default:
        return false;
    }
}

// The kind of the ENDLOOP of the loop whose steps are etapes .. nombre:
// the last step once the loop's steps are made, else the statement after
// them.
[[gnu::always_inline]] inline Sorte sortefinboucle(const Forme& f, const EtapeCorps* etapes,
                                                   std::size_t nombre)
{
    const EtapeCorps& d = etapes[nombre - 1];
    const bool fini = d.geste == Geste::fin || d.geste == Geste::finA || d.geste == Geste::finC ||
                      d.geste == Geste::finD || d.geste == Geste::finF || d.geste == Geste::finB ||
                      d.geste == Geste::finE;
    return f.enonces[fini ? d.enonce : d.enonce + 1u].sorte;
}

// Whether the CALL A e hands numbers the passes read as they make it:
// literal ones, those its steps read, or operands none of which is an
// expression.
[[gnu::always_inline]] inline bool appelAlu(const Forme& f, const Enonce& e)
{
    const Operande* o = f.operandes.data() + e.premier;
    return e.sorte == Sorte::callAconstant || (e.sorte == Sorte::callAcible && e.cible != aucunenonce) ||
           (e.sorte == Sorte::callAcible &&
            std::none_of(o + 1, o + e.nops, [](const Operande& p) { return p.tag == tagexpression; }));
}

// Whether an assignment among the steps of a loop lies in a branch: else
// each one runs at each pass, so that what a conditional call's block that
// held leaves of its last assignment and what one of the loop leaves are
// left in the order they last ran (laisser).
[[gnu::always_inline]] inline bool affectationsenbranche(const EtapeCorps* etapes, std::size_t nombre)
{
    std::size_t branche = 0; // the steps before it lie in a branch
    for (std::size_t k = 0; k < nombre; ++k) {
        const Geste g = etapes[k].geste;
        if (k < branche && (g == Geste::affecte || g == Geste::calcule || g == Geste::element))
            return true;
        if (g == Geste::si || g == Geste::sinombres || g == Geste::saut || g == Geste::bond)
            branche = std::max<std::size_t>(branche, etapes[k].saut);
    }
    return false;
}

[[gnu::noinline, gnu::section(VEXO_PASSES_APPELSSI),
  gnu::optimize("no-jump-tables", "no-tree-switch-conversion")]] bool
appeldecide(const Forme& f, const EtapeCorps* etapes, std::size_t nombre, std::size_t k)
{
    // (bytes jumped over, which keep the routines after it where they lay
    // when it tested more)
    asm volatile("jmp 1f\n\t.skip 0xc0, 0xcc\n1:");
    const Sorte fin = sortefinboucle(f, etapes, nombre);
    return appelsipasses(f.enonces[etapes[k].enonce]) &&
           (fin == Sorte::endloopFconstant || fin == Sorte::endloopFseule || fin == Sorte::endloopFcorps ||
            fin == Sorte::endloopA || fin == Sorte::endloopAcorps) &&
           !affectationsenbranche(etapes, nombre);
}

[[gnu::noinline, gnu::section(VEXO_PASSES_APPELSSI),
  gnu::optimize("no-jump-tables", "no-tree-switch-conversion")]] bool
bornesdues(const Forme& f, const EtapeCorps* etapes, std::size_t nombre)
{
    for (std::size_t k = 0; k < nombre; ++k) {
        // (a LOOP E writes its numbers there; a search that the passes make
        // writes none)
        if (etapes[k].geste == Geste::bond)
            return true;
        if (etapes[k].geste == Geste::arret && f.enonces[etapes[k].enonce].sorte != Sorte::recherche &&
            (appeldecide(f, etapes, nombre, k) || appelparpasse(f, etapes, nombre, k)))
            return true;
    }
    return false;
}

// Whether the step k is in a branch: that of a step before it that may
// jump over it.
[[gnu::always_inline]] inline bool dansunebranche(const EtapeCorps* etapes, std::size_t k)
{
    for (std::size_t j = 0; j < k; ++j) {
        const Geste g = etapes[j].geste;
        if ((g == Geste::si || g == Geste::sinombres || g == Geste::saut || g == Geste::bond) &&
            etapes[j].saut > k)
            return true;
    }
    return false;
}

[[gnu::noinline, gnu::section(VEXO_PASSES_APPELSSI),
  gnu::optimize("no-jump-tables", "no-tree-switch-conversion")]] bool
appelparpasse(const Forme& f, const EtapeCorps* etapes, std::size_t nombre, std::size_t k)
{
    if (etapes[k].geste != Geste::arret)
        return false;
    const Enonce& e = f.enonces[etapes[k].enonce];
    if (!appelAlu(f, e) && !rapide::parpasse(f, e) && !rapide::formuleparpasse(f, e))
        return false;
    if (dansunebranche(etapes, k))
        return false;
    // Its ENDLOOP, of literal numbers into a named variable. (A loop of a
    // CALL A and an assignment whose block the passes do not make goes back
    // to the run loop's own passes of those two, passesappel:
    // refuserappel.)
    const Sorte fin = sortefinboucle(f, etapes, nombre);
    return rapide::finparpasse(f, etapes, nombre, e, fin);
}

[[gnu::noinline, gnu::section(VEXO_PASSES_CALCULEES)]] bool
appelAparpasse(const Forme& f, const EtapeCorps* etapes, std::size_t nombre, std::size_t k)
{
    // (or a CHOICE C that they make at each pass, marquerchoixpasses, in a
    // loop whose passes stop before no other statement)
    if (appelparpasse(f, etapes, nombre, k) ||
        (rapide::choixdanslespasses(f, etapes, nombre, k) &&
         rapide::seulsarretschoix(f, etapes, nombre, k)) ||
        pileparpasse(f, etapes, nombre, k))
        return true;
    if (etapes[k].geste != Geste::arret ||
        (!appelAlu(f, f.enonces[etapes[k].enonce]) && !rapide::horlogemarquee(f.enonces[etapes[k].enonce])) ||
        dansunebranche(etapes, k))
        return false;
    const Sorte fin = sortefinboucle(f, etapes, nombre);
    return fin == Sorte::endloopA || fin == Sorte::endloopAcorps;
}

// appelAparpasse of the step k of the loop of f whose steps are etapes ..
// nombre (marquerappels), run once its moves are made: of a CALL A in a loop
// of a LOOP A and an ENDLOOP A (which lets its passes start at once, at its
// first statement), the LOOP A made one whose passes start at the ENDLOOP,
// its first pass run by the run loop: the passes make the call from what
// the run loop found for it.
[[gnu::noinline, gnu::section(VEXO_PASSES_CALCULEES)]] bool marquerappelA(Forme& f, const EtapeCorps* etapes,
                                                                          std::size_t nombre, std::size_t k)
{
    if (!appelAparpasse(f, etapes, nombre, k))
        return false;
    const EtapeCorps& d = etapes[nombre - 1];
    if (d.geste == Geste::finA && etapes[0].enonce > 0) {
        Enonce& ouverture = f.enonces[etapes[0].enonce - 1u];
        if (ouverture.sorte == Sorte::loopA && ouverture.cible == d.enonce)
            ouverture.cible = aucunenonce;
    }
    return true;
}

// Whether the steps k and j of a loop are both searches that the passes
// make at each pass: each writes the raw value of its section's
// assignments as it runs and leaves it as it found it, so that the other
// one's writes stay in the order they ran.
[[gnu::noinline, gnu::cold, gnu::section(VEXO_PASSES_APPELS)]] bool
cherchentensemble(const Forme& f, const EtapeCorps* etapes, std::size_t nombre, std::size_t k, std::size_t j)
{
    return f.enonces[etapes[k].enonce].sorte == Sorte::recherche &&
           f.enonces[etapes[j].enonce].sorte == Sorte::recherche && appelparpasse(f, etapes, nombre, k) &&
           appelparpasse(f, etapes, nombre, j);
}

// (Run when decoding, a run-time window's start among others: in a section
// of its own, its room kept among the passes' routines, cmake/interprete.ld.)
[[gnu::noinline, gnu::section("passes_decodage")]] void marquerappels(Forme& f)
{
    // (bytes jumped over, which keep the start's routines after it where
    // they lay when its calls' tests took more)
    asm volatile("jmp 1f\n\t.skip 0x16, 0xcc\n1:");
    sansmodes(f);
    // (the MARKER L that construireboucles made jumps for construirecorps,
    // searches again)
    rapide::marquersautsL(f, false);
    // (each loop's moves run up to the next loop's first one: their steps
    // are counted from the loop's first step)
    for (std::size_t c = 0; c < f.corps.size(); ++c) {
        const Corps& corps = f.corps[c];
        const std::size_t fin = c + 1 < f.corps.size() ? f.corps[c + 1].mouvements : f.mouvements.size();
        for (std::size_t k = corps.mouvements; k < fin; ++k) {
            MouvementCorps& g = f.mouvements[k];
            if (g.sorte != Mouvement::arreter)
                continue;
            const Enonce& e = f.enonces[f.etapes[corps.premiere + g.etape].enonce];
            // (a MARKER search as a call: one that the passes do not make at
            // each pass, appelparpasse, is refused the first time they come
            // to it, as a call's block they do not run)
            if (e.sorte == Sorte::callAconstant || e.sorte == Sorte::callAcible ||
                e.sorte == Sorte::recherche || rapide::horlogemarquee(e) ||
                appeldecide(f, f.etapes.data() + corps.premiere, corps.nombre, g.etape)) {
                // (index: bit 1 at each pass, bit 2 when no other step of
                // the loop writes the raw value of an assignment or stops
                // the passes, bit 4 when an assignment of the loop not in a
                // branch writes it at each pass)
                const EtapeCorps* etapes = f.etapes.data() + corps.premiere;
                g.sorte = Mouvement::appeler;
                g.index =
                    (marquerappelA(f, etapes, corps.nombre, g.etape) ? 1 : 0) |
                    (std::none_of(etapes, etapes + corps.nombre,
                                  [&](const EtapeCorps& p) {
                                      // (but the steps the passes never run)
                                      if (rapide::apresunL(f, etapes, corps.nombre,
                                                           static_cast<std::size_t>(&p - etapes)))
                                          return false;
                                      return p.geste == Geste::affecte || p.geste == Geste::calcule ||
                                             p.geste == Geste::element || p.geste == Geste::lettre ||
                                             (p.geste == Geste::arret && &p != etapes + g.etape &&
                                              !cherchentensemble(f, etapes, corps.nombre, g.etape,
                                                                 static_cast<std::size_t>(&p - etapes)));
                                  })
                         ? 2
                         : 0);
                for (std::size_t j = 0; j < corps.nombre; ++j) {
                    const Geste p = etapes[j].geste;
                    if ((p == Geste::affecte || p == Geste::calcule || p == Geste::element) &&
                        !dansunebranche(etapes, j))
                        g.index |= 4;
                }
            }
        }
    }
}

namespace
{

// Whether the step k is one of STACK's letters that pileparpasse takes, in
// no branch (its loop aside).
[[gnu::section("sauts_decodage")]] bool pileseule(const Forme& f, const EtapeCorps* etapes, std::size_t k)
{
    const Enonce& e = f.enonces[etapes[k].enonce];
    if (etapes[k].geste != Geste::arret || e.sorte != Sorte::lettredecodee ||
        static_cast<Instr>(e.code) != Instr::STACK)
        return false;
    const int nombres = e.lettre == 'G'                      ? 2
                        : e.lettre == 'H'                    ? 1
                        : e.lettre == 'I' || e.lettre == 'B' ? 0
                                                             : -1;
    const bool resultat = e.lettre != 'G';
    if (nombres < 0 || e.nops != nombres + (resultat ? 1 : 0))
        return false;
    const LettreDecodeeCode& c = lettresdecodees[static_cast<std::size_t>(e.aux)];
    if (!c.direct || c.elements)
        return false;
    const Operande* o = f.operandes.data() + e.premier;
    for (int j = 0; j < nombres; ++j) {
        if (o[j].tag != tagnombre && o[j].tag != tagvariable && o[j].tag != taglocale)
            return false;
    }
    // (G and H of a literal mode that leaves the top of the list, the shape
    // their checked routines run: another would stop the passes each time)
    if (nombres > 0 && (o[0].tag != tagnombre || borner(std::trunc(o[0].valeur), 0, 1) == 1))
        return false;
    if (resultat && ((o[nombres].tag != tagvariable && o[nombres].tag != taglocale) || o[nombres].moins))
        return false;
    return !dansunebranche(etapes, k);
}

} // namespace

[[gnu::noinline, gnu::section("sauts_decodage")]] bool pileparpasse(const Forme& f, const EtapeCorps* etapes,
                                                                    std::size_t nombre, std::size_t k)
{
    if (!pileseule(f, etapes, k))
        return false;
    const Sorte fin = sortefinboucle(f, etapes, nombre);
    if (fin != Sorte::endloopFconstant && fin != Sorte::endloopFcorps && fin != Sorte::endloopA &&
        fin != Sorte::endloopAcorps)
        return false;
    // (and a statement whose value the moves work out, or a test: the
    // passes gain on those; a call costs them what the run loop's road
    // costs, and their start more, so that a loop of such letters and plain
    // assignments stays the run loop's)
    bool calculs = false;
    for (std::size_t j = 0; j < nombre; ++j) {
        const Geste g = etapes[j].geste;
        if (g == Geste::arret && !pileseule(f, etapes, j))
            return false;
        calculs =
            calculs || g == Geste::calcule || g == Geste::element || g == Geste::si || g == Geste::sinombres;
    }
    return calculs;
}

[[gnu::noinline, gnu::section("sauts_decodage")]] void marquerpiles(Forme& f)
{
    // (each loop's moves run up to the next loop's first one)
    for (std::size_t c = 0; c < f.corps.size(); ++c) {
        const Corps& corps = f.corps[c];
        const EtapeCorps* const etapes = f.etapes.data() + corps.premiere;
        const std::size_t fin = c + 1 < f.corps.size() ? f.corps[c + 1].mouvements : f.mouvements.size();
        for (std::size_t k = corps.mouvements; k < fin; ++k) {
            MouvementCorps& g = f.mouvements[k];
            if (g.sorte == Mouvement::arreter && pileparpasse(f, etapes, corps.nombre, g.etape)) {
                g.sorte = Mouvement::appeler;
                g.index = 1;
            }
        }
    }
}

namespace rapide
{

// The passes of a loop some of whose indentations have no step of their
// own (corpsindente), as passescorps runs them, then the run on after the
// indentation that the watch fell on (the passes counted the one before
// it) or on the statement itself that they stopped before.
[[gnu::noinline, gnu::cold, gnu::section("tabulations")]] Tour
passesindentees(const Forme& f, const Enonce& fin, uint32_t& compte, const Enonce*& ou,
                const Enonce*& commande, uint32_t depuis)
{
    const Tour tour =
        f.corps[static_cast<std::size_t>(fin.aux)].nombre > etapescourtes
            ? ((fin.court & (testsdeux | corpsarretes)) != 0
                   ? Tour::non
                   : passeslongues<false>(f, fin, compte, ou, commande, depuis))
        : (modefiltre | troncature) != 0 ? passesfiltrees<false>(f, fin, compte, ou, commande, depuis)
        : (fin.court & testsdeux) != 0   ? passesdetests<false>(f, fin, compte, ou, commande, depuis)
                                         : passesdeboucle<false>(f, fin, compte, ou, commande, depuis);
    if (tour == Tour::veille && !veilledue(compte + 1)) {
        ++compte;
        ptrinstr = enoncesuivant(ptrinstr);
    } else if (tour == Tour::enonce && ou[-1].sorte == Sorte::indentation) {
        ptrinstr = ou->pos;
    }
    return tour;
}

// The loops whose ENDLOOP says their moves hold a pair of letters of pixels
// (Enonce::court) run by the passes of pairs, a rejection loop's LOOP E
// (marked so too) by its own passes; the others by passes whose code stays
// as it was without those pairs. (With the rejection loops' passes: the
// room it had at the end of the calls' section holds no more than it was.)
[[gnu::section(VEXO_REJETS), gnu::optimize("align-functions=16")]] Tour
passescorps(const Forme& f, const Enonce& fin, uint32_t& compte, const Enonce*& ou, const Enonce*& commande,
            uint32_t depuis)
{
    commande = nullptr;
    if ((fin.court & (pairespixels | corpsindente)) != 0) [[unlikely]]
        return (fin.court & corpsindente) != 0 ? passesindentees(f, fin, compte, ou, commande, depuis)
               : fin.code == octetinstr(Instr::LOOP)
                   ? passesrejet(f, fin, compte, ou, commande)
                   : passesdeboucle<true>(f, fin, compte, ou, commande, depuis);
    // (a loop of more steps by passes of its own, but of tests of elements or
    // of statements the passes stop before, which the run loop runs)
    if (f.corps[static_cast<std::size_t>(fin.aux)].nombre > etapescourtes) [[unlikely]]
        return (fin.court & (testsdeux | corpsarretes)) != 0
                   ? Tour::non
                   : passeslongues<false>(f, fin, compte, ou, commande, depuis);
    if ((modefiltre | troncature) != 0) [[unlikely]]
        return passesfiltrees<false>(f, fin, compte, ou, commande, depuis);
    if ((fin.court & testsdeux) != 0) [[unlikely]]
        return passesdetests<false>(f, fin, compte, ou, commande, depuis);
    return passesdeboucle<false>(f, fin, compte, ou, commande, depuis);
}

// What the searches that the passes make (vexo_corpsreperes.h) ask of
// the calls' routines: the search e of form f refused (refus) or nothing
// found for it (manque), then the index of its move (chaquepasse).
[[gnu::noinline, gnu::cold, gnu::section(VEXO_PASSES_APPELSSI)]] uint8_t
pourmarque(const Forme& f, const Enonce& e, Demande d)
{
    if (d == Demande::refus)
        refuserappel(f, e);
    else if (d == Demande::manque)
        manquant(f, e);
    return chaquepasse(f, e);
}

// The conditional calls that the passes decide into a block of plain
// assignments, assignments of worked-out values and returns on a condition
// (retourplat: RETURN C of one plain operand, D of a literal code and two
// plain operands, G of two locals compared with literals; one at least),
// in any number and order up to its ENDSUB: decided as a call into a block
// of no assignment (decidersi), then, when it held, the block's statements
// run as the run loop runs them up to the first return that goes back, or
// to its ENDSUB. (In a section of their own after all the code: they move
// none of the other calls' routines.)
#define VEXO_PASSES_SIRETOURS "enligne_siretours"

namespace
{

// What the run of such a call needs of its block, kept beside its plan
// (plansi, the same place): its form, its first statement, its locals, its
// statements, those of them that are returns (bit j: statement j) and
// assignments of worked-out values.
struct RetoursSi {
    const Enonce* appel;
    const Forme* forme;
    const Enonce* premier;
    int32_t locales;
    uint8_t enonces;
    uint8_t retours;
    uint8_t calculs;
};

// An assignment of plain operands, and one of a worked-out value, of the
// shapes that a block of the passes' calls takes (affectationplate's and
// affectationcalculeeplate's, written again here: used from here, those
// moved the routines of CALL A's section).
[[gnu::always_inline]] inline bool affectationplatesi(const Forme& g, const Enonce& s, Sorte origine)
{
    if (origine != Sorte::affectation || s.nops < 2)
        return false;
    const Operande* o = &g.operandes[s.premier];
    if (o[0].tag != tagvariable && o[0].tag != taglocale)
        return false;
    for (int j = 1; j < s.nops; ++j) {
        if (o[j].op >= 15)
            return false;
    }
    return true;
}
[[gnu::always_inline]] inline bool calculeeplate(const Forme& g, const Enonce& s)
{
    if (sortedorigine(g, s) != Sorte::affectationcalculee || s.court != 0)
        return false;
    const Operande& d = g.operandes[s.premier];
    const Expression& x = g.expressions[static_cast<std::size_t>(s.aux)];
    return (d.tag == tagvariable || d.tag == taglocale) && x.parties && !x.elements && !x.effets;
}

// The statements of the block b (its SUBROUTINE b.bloc) of those shapes
// into r: false when another statement comes before its ENDSUB, or when
// none of them is a return. (noipa: so made, the section's routines end
// before the page that .rodata starts, which they would push by 4 KB.)
[[gnu::noipa, gnu::cold, gnu::section(VEXO_PASSES_SIRETOURS)]] bool
blocderetourssi(const Forme& g, const Enonce* bloc, RetoursSi& r)
{
    const Enonce* const dernier = g.enonces.data() + g.enonces.size();
    const Enonce* s = bloc + 1;
    unsigned retours = 0, calculs = 0;
    int j = 0;
    for (; s < dernier && j < blocenlignemax; ++s, ++j) {
        // (retourplat's shapes)
        if (sortedorigine(g, *s) == Sorte::retoursi &&
            (s->aux == retournulseul || s->aux == retourdeuxlocales || s->aux == retourcodeplat))
            retours |= 1u << j;
        else if (calculeeplate(g, *s))
            calculs |= 1u << j;
        else if (!affectationplatesi(g, *s, sortedorigine(g, *s)))
            break;
    }
    if (s == dernier || s->sorte != Sorte::endsub || retours == 0)
        return false;
    r.forme = &g;
    r.premier = bloc + 1;
    r.enonces = static_cast<uint8_t>(j);
    r.retours = static_cast<uint8_t>(retours);
    r.calculs = static_cast<uint8_t>(calculs);
    return true;
}

// The named variables that the statements of such a block read hold
// numbers (of its worked-out values, calculvalide), those its assignments
// write are numeric variables: the run loop's checks (genresdecalculees,
// genresdebloc).
[[gnu::noinline, gnu::cold, gnu::section(VEXO_PASSES_SIRETOURS)]] bool genresderetourssi(const uint8_t* m,
                                                                                         const RetoursSi& r)
{
    const Forme& g = *r.forme;
    const Enonce* s = r.premier;
    for (int j = 0; j < r.enonces; ++j, ++s) {
        const Operande* q = g.operandes.data() + s->premier;
        if ((r.retours >> j & 1u) != 0) {
            // (RETURN G of two locals reads no named variable)
            for (int t = 0; s->aux != retourdeuxlocales && t < s->nops; ++t) {
                if (q[t].tag == tagvariable && !genrenumerique(m[q[t].adresse - 2]))
                    return false;
            }
            continue;
        }
        if (q[0].tag != taglocale && m[q[0].adresse - 2] != genrenombre)
            return false;
        if ((r.calculs >> j & 1u) != 0) {
            if (!calculvalide(g, g.expressions[static_cast<std::size_t>(s->aux)], m))
                return false;
            continue;
        }
        for (int t = 1; t < s->nops; ++t) {
            if (q[t].op % 3 == 1 && !genrenumerique(m[q[t].adresse - 2]))
                return false;
        }
    }
    return true;
}

// sidecide of such a call: the call made without its block (d.sansbloc,
// the statement count at it n, its step's place plan: BlocSi), then, when
// it held, the block's statements run as the run loop runs them up to the
// first return that goes back (the watch checked over all of them, as if
// none did), the raw value written by the last assignment run; the value
// of that assignment answered, where the run went back and the last
// return's last read into the plan (BlocSi::tenu, cle), the count after
// the statements run in appelpasses.compte.
[[gnu::noinline, gnu::section(VEXO_PASSES_SIRETOURS), gnu::optimize("Os", "no-jump-tables")]] double
sidecideretours(uint32_t n, double* plan, const PlanSi& d)
{
    const RetoursSi& r = retourssi[&d - plansi];
    if (r.appel != d.appel || !avantveille(n, 4u + r.enonces + d.commentaires)) [[unlikely]]
        return 0;
    double v = d.sansbloc(n, plan, d);
    char* const p = reinterpret_cast<char*>(plan);
    uint8_t tenu;
    std::memcpy(&tenu, p + offsetof(BlocSi, tenu), 1);
    if (!tenu || appelpasses.compte == n)
        return v;
    uint8_t* const m = mem();
    const Forme& g = *r.forme;
    const Enonce* s = r.premier;
    double rendu = 0;
    bool affecte = false;
    int j = 0;
    for (; j < r.enonces; ++j, ++s) {
        const Operande* q = g.operandes.data() + s->premier;
        if ((r.retours >> j & 1u) != 0) {
            bool rendre;
            rendu = rendreplat(g, *s, m, r.locales, rendre);
            if (rendre)
                break;
            continue;
        }
        affecte = true;
        if ((r.calculs >> j & 1u) == 0) {
            v = affecterplat(m, q, s->nops, r.locales);
            continue;
        }
        v = calculercourt(g, g.expressions[static_cast<std::size_t>(s->aux)], r.locales);
        if (q[0].tag == taglocale) {
            ecrire8(m, r.locales + q[0].adresse, v);
        } else {
            m[q[0].adresse - 1] = tagnombre;
            ecrire8(m, q[0].adresse, v);
        }
    }
    if (affecte) {
        valeurbrute = v;
        drapaffectation = 0;
    }
    tenu = static_cast<uint8_t>(1 + j);
    std::memcpy(p + offsetof(BlocSi, tenu), &tenu, 1);
    std::memcpy(p + offsetof(BlocSi, cle), &rendu, sizeof rendu);
    appelpasses.compte += static_cast<uint32_t>(j);
    return v;
}

// What the return s of such a block (RETURN C, D or G) leaves, its locals
// at base, when its last read gave v: as laisserretour leaves that of CALL
// A's blocks (written again: called from here too, that routine would no
// longer be laid within laisserappelA, which moved the routines of that
// section).
[[gnu::always_inline]] inline void laisserretourdebloc(const Forme& g, const Enonce& s, int32_t base,
                                                       double v)
{
    const Operande* o = g.operandes.data() + s.premier;
    int32_t adr = adrdest;
    if (s.aux != retourdeuxlocales) {
        // (the places its numbers name, C's one, D's two after its code,
        // then what reading the last leaves)
        const int dernier = s.aux == retournulseul ? 0 : 2;
        for (int k = dernier == 0 ? 0 : 1; k <= dernier; ++k) {
            if (o[k].tag == tagvariable)
                adr = o[k].adresse;
            else if (o[k].tag == taglocale)
                adr = base + o[k].adresse;
        }
        apresplat(o[dernier], base, v);
    } else {
        const PasCalcul* b = g.rapides.data() + o[2].expression.rapide;
        const Traces t;
        apresexpression(g.expressions[static_cast<std::size_t>(o[2].adresse)], base, v, &t);
        indtextetab = 0;
        adrvariable = 0;
        nomtableau = false;
        typeoperande = typeexpression;
        adr = base + b[0].adresse;
    }
    adrdest = adr;
    ptrinstr = s.suivant;
}

// What an assignment s of a worked-out value of such a block leaves, its
// locals at base, when it wrote v: as laissercalculee leaves it (written
// again: called from here too, that routine was laid out of line among the
// passes' routines, which it moved).
[[gnu::always_inline]] inline void laissercalculeesi(const Forme& g, const Enonce& s, int32_t base, double v)
{
    const Traces t;
    aprescalculee(g, g.operandes[s.premier], g.expressions[static_cast<std::size_t>(s.aux)], base, v, t);
    valnum = filtrer(v);
    drapaffectation = 0;
    ptrinstr = s.suivant;
}

// What such a call leaves when its last run held (plan: BlocSi), v the
// value it answered, its numbers leaving adrdest at adr (`expression`: one
// of them is): its block's SUBROUTINE reading its key (what it leaves,
// the statements after it write over), each statement run, the raw value
// and the flag as the last assignment run wrote them (none run: as the
// steps before it in the passes' order left them), the run back after the
// call; the return it went back at, or its ENDSUB, the last command
// statement.
[[gnu::noinline, gnu::cold, gnu::section(VEXO_PASSES_SIRETOURS)]] const Enonce*
laisserretourssi(const Enonce& e, double v, const double* plan, int32_t adr, bool expression)
{
    BlocSi b;
    std::memcpy(&b, plan, sizeof b);
    if (expression) {
        indtextetab = 0;
        adrtableau = 0;
    }
    apresbloc(adr, b.cle, b.bloc);
    const Forme& g = *b.forme;
    const Enonce* s = b.bloc + 1;
    const int sortie = b.tenu - 1;
    bool affecte = false;
    for (int j = 0; j < b.affectations; ++j, ++s) {
        const Sorte t = sortedorigine(g, *s);
        if (t == Sorte::retoursi) {
            // (the value of the last one run; a return before the last
            // statement run: what the statements after it leave writes
            // over its value)
            laisserretourdebloc(g, *s, b.locales, b.cle);
            if (j == sortie)
                break;
            continue;
        }
        affecte = true;
        if (t == Sorte::affectationcalculee)
            laissercalculeesi(g, *s, b.locales, v);
        else
            laisseraffectation(g.operandes.data() + s->premier, s->nops - 1, b.locales, v);
    }
    if (affecte) {
        valeurbrute = v;
        drapaffectation = 0;
    }
    ptrinstr = e.suivant;
    return s;
}

} // namespace

[[gnu::noinline, gnu::cold, gnu::section(VEXO_PASSES_SIRETOURS),
  gnu::optimize("no-jump-tables", "no-tree-switch-conversion", "no-store-merging")]] double
prendresiretours()
{
    const Forme& f = *appelpasses.f;
    const Enonce& e = *appelpasses.e;
    double* const plan = appelpasses.plan;
    BlocSi b;
    if (!retourssi) [[unlikely]]
        retourssi = new RetoursSi[plansimax]();
    RetoursSi c{};
    if (appelpasses.pris) {
        std::memcpy(&b, plan, sizeof b);
        if (b.sures == blocsicalcule)
            return cache(prendresicalcule)();
        if (!blocderetourssi(*b.forme, b.bloc, c))
            return 0;
    } else {
        // (nothing found yet: the run loop finds it when the passes stop
        // before the call; E and G call the running script, whose locals
        // are the caller's, D and F another one)
        const Appele* a = &appelesconnus.de(&e);
        if (a->e != &e)
            a = &appelesconnus.autres[Appeles::place(&e)];
        if (a->e != &e || a->generation != generationformes)
            return 0;
        // (another block: as prendresicalcule takes it, which gives the
        // loops of one it does not take back to the run loop)
        if (a->nombres == 2 || a->nombres == 0 || !a->bloc || !blocderetourssi(*a->forme, a->bloc, c))
            return cache(prendresicalcule)();
        const bool propre = e.sorte == Sorte::callE || e.sorte == Sorte::callG;
        if ((a->locales == baselocales) != propre) {
            cache(rendreboucles)(f, e);
            return 0;
        }
        b = BlocSi{a->forme, a->bloc, a->cle, a->locales, static_cast<int8_t>(c.enonces), 0, 0, 0};
    }
    c.locales = b.locales;
    c.appel = &e;
    const std::size_t k = static_cast<std::size_t>(&e - f.enonces.data()) % plansimax;
    if (!plansi) [[unlikely]]
        plansi = new PlanSi[plansimax]();
    PlanSi& d = plansi[k];
    if (d.appel != &e || d.bloc != b.bloc || d.memoire != mem() || d.generation != generationformes ||
        d.base != baselocales || d.vite != &sidecideretours) {
        // (decided as a call into a block of no assignment, whose
        // statements it then runs itself)
        BlocSi sans = b;
        sans.affectations = 0;
        const int r = cache(decidersi)(f, e, sans, baselocales, d);
        // (a form that holds a letter, whose routine may change the kinds
        // checked once here: the run loop's)
        if (r < 0 || (r > 0 && d.lettres))
            cache(rendreboucles)(f, e);
        if (r <= 0 || d.lettres) {
            d.appel = nullptr;
            return 0;
        }
        cache(choisirvite)(d);
        d.sansbloc = d.vite ? d.vite : cache(&sidecide);
        d.vite = &sidecideretours;
    }
    retourssi[k] = c;
    if (!appelpasses.pris) {
        // The kinds the condition, the call's numbers and the block read
        // and write, checked once for these passes (no other step changes
        // them).
        const uint8_t* m = mem();
        for (int j = 0; j < d.verifies; ++j) {
            if (!genrenumerique(m[d.verifie[j] - 2]))
                return 0;
        }
        if (!genresderetourssi(m, c))
            return 0;
        b.sures = blocsiretours;
        b.decide = static_cast<uint8_t>(k + 1);
        std::memcpy(plan, &b, sizeof b);
    }
    return sidecideretours(appelpasses.compte, plan, d);
}

} // namespace rapide
#else
} // namespace rapide
#endif

} // namespace Vexo
