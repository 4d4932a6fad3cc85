// The loop letters run from their decoded statements by the inner loop of
// the run itself (Sorte::lettreboucle): LOOP C (the count into its place),
// F (a bookmark), and LOOP E, ENDLOOP B and E, which may jump. Each does
// what execloop and execendloop do after their letter, its numbers checked
// beforehand, and leaves ptrinstr where the run goes on. The direct routines installed for
// them (installerlettredirecte) do the same as lettredeboucle.
#pragma once

#include "script/interpreter/vexo_lecture.h"

#include "script/interpreter/vexo_lettres.h"

namespace Vexo::rapide
{

// Decrement-and-jump or close, as ENDLOOP A does; true when it jumped.
[[gnu::always_inline]] inline bool passeroufermer(Boucle& b, bool decompter)
{
    if (b.compte != 0) {
        if (decompter)
            b.compte -= 1;
        sauterdebut(b);
        return true;
    }
    depilerboucle();
    return false;
}

void comptedirect(const Forme& f, const Enonce& e, const Operande* o);
void signetdirect(const Forme& f, const Enonce& e, const Operande* o);

// interieure and interieuredici, inline in the run loop.
[[gnu::always_inline]] inline Boucle* interieureici()
{
    return profboucle > 0 ? &pileboucles[static_cast<std::size_t>(profboucle)] : nullptr;
}
[[gnu::always_inline]] inline Boucle* boucledici()
{
    Boucle* b = interieureici();
    return (b && b->proprietaire == scriptexec) ? b : nullptr;
}

// The count of the loop b (0 without one) into the place o names, as
// rendrenombre writes it (rendre; a named variable or a local here).
[[gnu::always_inline]] inline void comptedans(const Forme& f, const Operande& o, const Boucle* b)
{
    const double v = b ? b->compte : 0;
    if (o.tag != tagvariable && o.tag != taglocale) {
        rendre(f, o, v);
        return;
    }
    lirenombre(f, o);
    uint8_t* m = mem();
    if (o.tag == taglocale) {
        ecrire8(m, adrlocale, v);
        adrlocale = 0;
    } else {
        m[o.adresse - 1] = tagnombre;
        ecrire8(m, o.adresse, v);
    }
}

// The value of the expression number o, after the checks that
// nombrevalide makes, made as it is worked out when it is a short chain of
// joined steps (calculjointsur): 1 then, the value in v; -1, nothing
// changed, when a named variable holds no number; 0, nothing changed, for
// another shape (checked then read as it comes).
[[gnu::always_inline]] inline int expressionverifiee(const Forme& f, const Operande& o, double& v)
{
    return calculjointsur<true>(f, f.expressions[static_cast<std::size_t>(o.adresse)], baselocales, v);
}
// lirenombre of the number o; `v`, when given, its value that
// expressionverifiee found, with nothing changed since: what reading it leaves
// (t: where the elements it read lie, when it reads any).
[[gnu::always_inline]] inline void nombrelu(const Forme& f, const Operande& o, const double* v,
                                            const Traces* t = nullptr)
{
    if (v && o.tag == tagexpression)
        apresexpressionlue(f, f.expressions[static_cast<std::size_t>(o.adresse)], *v, t);
    else
        lirenombre(f, o);
}

// LOOP E: its flag, mode and bookmark truncated (as lirenombres(3, 1) reads
// them), then the numbers it tests to the end of the statement. Every
// number but the last is read for its value and the place it names alone:
// what else reading it leaves, the last one's reading replaces. `dernier`,
// when given, is the last number's value, worked out beforehand with
// nothing changed since (expressionverifiee; `traces`: where the elements
// it read lie, sautelementsde).
[[gnu::always_inline]] inline void sautde(const Forme& f, const Enonce& e, const Operande* o,
                                          const double* dernier, const Traces* traces = nullptr)
{
    const int32_t base = baselocales;
    int32_t adr = adrdest;
    // (a literal, the commonest, names no place)
    auto valeur = [&](const Operande& p) {
        if (p.tag == tagnombre)
            return p.valeur;
        const double x = valeurnombre(f, p, base);
        adr = adressesuivie(f, p, base, adr);
        return x;
    };
    for (int k = 0; k < 3; ++k)
        tabargs[static_cast<std::size_t>(k)] = tronquer(valeur(o[k]));
    bool tous = true, un = false;
    const int n = e.nops - 1;
    for (int k = 3; k < n; ++k) {
        const bool nonnul = tronquer(valeur(o[k])) != 0;
        tous = tous && nonnul;
        un = un || nonnul;
    }
    adrdest = adr;
    nombrelu(f, o[n], dernier, traces);
    const bool nonnul = tronquer(valnum) != 0;
    tous = tous && nonnul;
    un = un || nonnul;
    ptrinstr = e.suivant;
    Boucle* b = interieure();
    if (!b)
        return;
    if (b->compte == 0) {
        depilerboucle();
        return;
    }
    const bool test = borner(tabargs[0], 0, 1) == 1 ? tous : un;
    const int mode = static_cast<int>(borner(tabargs[1], 0, 3));
    if ((mode == 1 || mode == 2) != test) {
        b->retour = e.suivant;
        return;
    }
    const auto signet = static_cast<std::size_t>(borner(tabargs[2], 0, 32));
    if (signet == 0)
        b->retour = b->reprise;
    else if (b->signets[signet] != 0)
        b->retour = b->signets[signet];
    ptrinstr = b->retour;
}
inline void sautdirect(const Forme& f, const Enonce& e, const Operande* o)
{
    sautde(f, e, o, nullptr);
}

// ENDLOOP B: the count into its place, then as ENDLOOP A; E: the count from
// its number, then as ENDLOOP C.
[[gnu::always_inline]] inline void finBdirect(const Forme& f, const Enonce& e, const Operande* o)
{
    Boucle* b = boucledici();
    comptedans(f, o[0], b);
    ptrinstr = e.suivant;
    if (b)
        passeroufermer(*b, true);
}

inline void finEde(const Forme& f, const Enonce& e, const Operande* o, const double* compte)
{
    nombrelu(f, o[0], compte);
    ptrinstr = e.suivant;
    if (Boucle* b = interieuredici()) {
        b->compte = std::fabs(tronquer(valnum));
        passeroufermer(*b, false);
    }
}
inline void finEdirect(const Forme& f, const Enonce& e, const Operande* o)
{
    finEde(f, e, o, nullptr);
}

// LOOP F: the bookmark from its number (`v` as nombrelu takes it).
inline void signetde(const Forme& f, const Enonce& e, const Operande* o, const double* v)
{
    nombrelu(f, o[0], v);
    const auto signet = static_cast<std::size_t>(borner(tronquer(valnum), 0, 32));
    Boucle* b = interieure();
    if (signet != 0 && b)
        posersignet(*b, signet, e.suivant);
    ptrinstr = e.suivant;
}

// LOOP C (L 'C') and ENDLOOP B ('B'): the place checked as nombrevalide
// checks it, the statement counted (evenementsexternes), then the count
// into the place, which nothing reads first (and for ENDLOOP B, as ENDLOOP
// A); false, nothing changed, for the byte path.
template <char L>
[[gnu::always_inline]] inline bool compteici(const Forme& f, const Enonce& e, const Operande* o)
{
    if (!nombrevalide(f, o[0]))
        return false;
    ++evenementsexternes;
    if constexpr (L == 'B') {
        finBdirect(f, e, o);
    } else {
        comptedans(f, o[0], interieureici());
        ptrinstr = e.suivant;
    }
    return true;
}

// A loop letter of the run loop's own (LOOP C, E, F, ENDLOOP B, E) whose
// handler is the one installed, as compteici (vexo_boucles.cpp). The last
// number, an expression when those before it are plain (reading them
// changes nothing it reads; the decoder leaves the letters whose numbers
// call functions that act to the byte path anyway), is checked as it is
// worked out (expressionverifiee) and its value handed on.
bool lettredeboucle(const Forme& f, const Enonce& e);

// The section of the loop letters' short roads, after all the interpreter's
// other code (cmake/interprete.ld).
#define VEXO_BOUCLES_RAPIDES "vexo.boucles_rapides"

// lettredeboucle, a LOOP E of a literal flag, mode and bookmark and one
// number that is a short chain of joined steps (`x >= 20000`, `MOD(k, 3)`)
// read on a road of its own: its number checked as it is worked out, then
// the jump as sautde makes it; any other letter or shape by lettredeboucle.
bool lettredebouclevite(const Forme& f, const Enonce& e);

// Enonce::court of a LOOP E of a literal flag, mode and bookmark whose one
// number compares a plain operand with a literal (`x >= 20000`,
// Expression::comparaison), set when decoding (marquersautscompares):
// lettredebouclevite hands it to sautcompare, which reads that comparison
// straight from its operand, then jumps as sautde.
inline constexpr uint8_t sautcomparaison = 1;
// Set with it when truncating the flag, the mode and the bookmark leaves
// each as it is and the bookmark is below 1 (sautaudebut): the jump goes
// to the loop's start, and sautsitenu says it jumps when the comparison
// holds (modes 1 and 2), sautcompare reading neither the mode nor the
// bookmark.
inline constexpr uint8_t sautaudebut = 2;
inline constexpr uint8_t sautsitenu = 4;
// Set with sautcomparaison on a LOOP E whose last number alone reads
// elements (decoded so by boucleEelements): sautcompare hands it to
// sautelementsde, which works that number out first, its elements checked as
// it reads them, and leaves the statement to the byte path, having changed
// nothing, when one is refused.
inline constexpr uint8_t sautelements = 8;
// The section of sautelementsde, after all the interpreter's code
// (cmake/interprete.ld).
#define VEXO_SAUTS_ELEMENTS "vexo.sauts_elements"
bool sautelementsde(const Forme& f, const Enonce& e);
// The section of sautcompare, after all the interpreter's code
// (cmake/interprete.ld): it moves none of its routines.
#define VEXO_SAUTS_COMPARES "vexo.sauts_compares"
bool sautcompare(const Forme& f, const Enonce& e);

// A statement of the kind lettredecodee: a letter with a direct routine
// (the loop letters are of the kind lettreboucle) run by it once its
// numbers are checked, any other by lettredecodee.
[[gnu::always_inline]] inline bool lettredecodeeici(const Forme& f, const Enonce& e)
{
    const LettreDecodeeCode& c = lettresdecodees[static_cast<std::size_t>(e.aux)];
    if (!c.direct)
        return lettredecodee(f, e);
    if (tabhandlers[e.code] != c.l.handler)
        return false;
    const Operande* o = f.operandes.data() + e.premier;
    // An operand the direct routine cannot take (a text variable) leaves the
    // statement to the decoded road when the letter has one.
    if (c.verifiee)
        return c.verifiee(f, e, o) || (c.l.executer != nullptr && lettredecodee(f, e));
    for (int k = 0; k < e.nops; ++k) {
        if (!nombrevalide(f, o[k]))
            return c.l.executer != nullptr && lettredecodee(f, e);
    }
    ++evenementsexternes;
    c.direct(f, e, o);
    return true;
}

// True when the handler of the loop letter e is still the one that
// installed it (installerlettresboucles): execloop or execendloop.
[[gnu::always_inline]] inline bool handlerdeboucle(const Enonce& e)
{
    return tabhandlers[e.code] == (e.code == octetinstr(Instr::LOOP) ? execloop : execendloop);
}

// LOOP C, E, F, ENDLOOP B or E of the kind lettreboucle whose handler is the
// one installed: the two that write a count (the commonest) written out in
// the run loop, the others by lettredebouclevite. (Each letter written out there
// costs every statement kind a little of its registers.)
[[gnu::always_inline]] inline bool lettreboucle(const Forme& f, const Enonce& e, const Operande* o)
{
    if (!handlerdeboucle(e))
        return false;
    if (e.lettre == 'B')
        return compteici<'B'>(f, e, o);
    return e.lettre == 'C' ? compteici<'C'>(f, e, o) : lettredebouclevite(f, e);
}

} // namespace Vexo::rapide
