// A loop of one assignment closed by ENDLOOP F of numbers (`t[i] = i * 3 - 1`,
// `s = s + t[i]`, `g[i, j] = i * j`), run pass after pass by the loop over decoded forms
// (vexo_rapide.cpp) when the moves of its statements (vexo_corps.h) cannot be made. Each pass makes the
// checks and the writes into the memory that the two statements make one after the other, in the same order;
// the decoder's variables that they leave, which neither reads, are written once, when the passes stop, as
// the last statements run would have left them. The passes stop before a statement whose check fails (it is
// then run on its own and goes to the byte path), where the watch is due,
// and at the loop's end.
#pragma once

#include "script/interpreter/vexo_affectations.h"

namespace Vexo::rapide
{

// What ENDLOOP F of numbers leaves in the decoder's variables once its
// limit and step are in tabargs: its variable `a` read as a number, whose
// value was `ancienne`.
[[gnu::always_inline]] inline void apresfinboucleF(int32_t a, double ancienne)
{
    adrlocale = 0;
    adrdest = adrvariable = a;
    nomtableau = false;
    indtexte = 0;
    numnom = 0;
    typeoperande = typenombre;
    valnum = ancienne;
}

// The shapes that the passes run, besides the chains of steps that
// calculchaine works out (Expression::chaine): an expression that
// calculjointsur works out, a sum over an array (operandeelement), an
// element of plain indices (elementseul).
bool formejointe(const Forme& f, const Expression& x);
bool formeoperandeelement(const Forme& f, const Expression& x);
bool formeelementseul(const Forme& f, const Expression& x);

// What `destination = expression` (affectationcalculee) and `element =
// expression` (affectationelement) leave once their value r is written, t
// being where the elements read lie (an element destination's place; tv,
// where the value's elements lie).
inline void laissercalculee(const Forme& f, const Enonce& e, int32_t base, double r, const Traces& t)
{
    aprescalculee(f, f.operandes[e.premier], f.expressions[static_cast<std::size_t>(e.aux)], base, r, t);
    valnum = filtrer(r);
    drapaffectation = 0;
    ptrinstr = e.suivant;
}
inline void laisserelement(const Forme& f, const Enonce& e, int32_t base, double r, const Traces& t,
                           const Traces& tv)
{
    apreselement(f.expressions[static_cast<std::size_t>(f.operandes[e.premier].adresse)],
                 f.expressions[static_cast<std::size_t>(e.aux)], base, r, t, tv);
    valnum = filtrer(r);
    drapaffectation = 0;
    ptrinstr = e.suivant;
}

// destination = a chain of steps or a sum over an array, with no function
// (affectationcalculee): `fait` checks, works out and writes the
// value, or answers false having changed nothing; `laisser` leaves the
// decoder's variables of the last value written.
struct [[gnu::visibility("hidden")]] PasCalcule
{
    PasCalcule(const Forme& f, const Enonce& e, int32_t base)
        : f(f), e(e), dest(f.operandes[e.premier]), x(f.expressions[static_cast<std::size_t>(e.aux)]),
          base(base)
    {
    }
    const Forme& f;
    const Enonce& e;
    const Operande& dest;
    const Expression& x;
    const int32_t base;
    // What each pass reads, taken once.
    const PasCalcul* const c = f.rapides.data() + x.rapide;
    const int nombre = x.nombrerapide;
    const bool chaine = x.chaine;
    const bool elements = x.elements;
    const bool destlocale = dest.tag == taglocale;
    const int32_t cible = destlocale ? base + dest.adresse : dest.adresse;
    double r = 0;
    Traces t;

    [[gnu::always_inline]] bool faire()
    {
        uint8_t* m = mem();
        if (!destlocale && m[cible - 2] != genrenombre)
            return false;
        double v;
        Traces u;
        if (chaine        ? calculchainede<true>(c, nombre, !elements, base, v, u) <= 0
            : nombre == 4 ? !operandeelementde<true, 1>(c, nombre, base, v, u)
                          : !operandeelementde<true, 2>(c, nombre, base, v, u))
            return false;
        if (!destlocale)
            m[cible - 1] = tagnombre;
        ecrire8(m, cible, v);
        r = v;
        t = u;
        return true;
    }
    void laisser() const
    {
        laissercalculee(f, e, base, r, t);
    }
};

// element = a chain of steps, the element of plain indices or at the end of
// a chain, with no function (affectationelement).
struct [[gnu::visibility("hidden")]] PasElement
{
    PasElement(const Forme& f, const Enonce& e, int32_t base)
        : f(f), e(e), xd(f.expressions[static_cast<std::size_t>(f.operandes[e.premier].adresse)]),
          x(f.expressions[static_cast<std::size_t>(e.aux)]), base(base)
    {
    }
    const Forme& f;
    const Enonce& e;
    const Expression& xd;
    const Expression& x;
    const int32_t base;
    // What each pass reads, taken once.
    const PasCalcul* const element = f.rapides.data() + xd.rapide;
    const int nombreelement = xd.nombrerapide;
    // The destination's plain indices (1, 2), or 0 for a chain.
    const int plaine = formeelementseul(f, xd) ? nombreelement - 1 : 0;
    const PasCalcul* const c = f.rapides.data() + x.rapide;
    const int nombre = x.nombrerapide;
    double r = 0;
    Traces td, tv;

    [[gnu::always_inline]] bool faire()
    {
        double ancienne, v;
        Traces u, w;
        int pris;
        const uint8_t* m = mem();
        if (!(plaine == 1   ? elementjoint<true, 1>(element, m, base, ancienne, u, pris)
              : plaine == 2 ? elementjoint<true, 2>(element, m, base, ancienne, u, pris)
                            : calculchaine<true>(element, nombreelement, base, ancienne, u) > 0) ||
            calculchainede<true>(c, nombre, !x.elements, base, v, w) <= 0)
            return false;
        ecrire8(mem(), u.adresse, v);
        r = v;
        td = u;
        tv = w;
        return true;
    }
    void laisser() const
    {
        laisserelement(f, e, base, r, td, tv);
    }
};

// How the passes stopped: not run (the statement before the ENDLOOP is not
// one of those shapes, or the assignment filter is set), on the watch after
// the statement `ou`, before the statement `ou` to run on its own, or after
// the ENDLOOP `ou` ended the loop.
enum class Tour : uint8_t { non, veille, enonce, fin };

// The passes from the assignment `s` on, after the ENDLOOP `fin` (of
// operands o) has just sent the run back to it in the loop b; `compte`
// counts the statements run as the loop over decoded forms counts them.
template <class Pas>
[[gnu::noinline]] Tour tourner(Pas s, const Enonce& fin, const Operande* o, Boucle& b, uint32_t& compte,
                               const Enonce*& ou)
{
    uint32_t n = compte;
    const int32_t a = o[2].adresse;
    const double limite = o[0].valeur, pas = o[1].valeur;
    double ancienne = 0; // the variable's value before the last ENDLOOP run here
    bool passe = false;  // a pass was run here, whose variables are still to be left
    auto arret = [&](Tour t, const Enonce& e) {
        compte = n;
        ou = &e;
        return t;
    };
    for (;;) {
        // The assignment, after the watch when it is due: the variables of
        // the last pass, as its ENDLOOP left them.
        const bool veille = veilledue(n + 1);
        if (veille || (++n, !s.faire())) [[unlikely]] {
            if (passe) {
                s.laisser();
                apresfinboucleF(a, ancienne);
                ptrinstr = b.reprise;
            }
            return veille ? arret(Tour::veille, fin) : arret(Tour::enonce, s.e);
        }
        // The ENDLOOP, after the watch when it is due: the variables of the
        // assignment just run.
        uint8_t* m = mem();
        if (veilledue(n + 1)) [[unlikely]] {
            if (passe)
                apresfinboucleF(a, ancienne);
            s.laisser();
            return arret(Tour::veille, s.e);
        }
        ++n;
        if (!genrenumerique(m[a - 2])) [[unlikely]] {
            if (passe)
                apresfinboucleF(a, ancienne);
            s.laisser();
            return arret(Tour::enonce, fin);
        }
        passe = true;
        double v = b.compte + pas;
        ancienne = valeurvariable(m, a);
        if ((pas > 0 && v > limite) || (pas < 0 && v < limite)) {
            depilerboucle();
            v -= pas;
            m[a - 1] = tagnombre;
            ecrire8(m, a, v);
            s.laisser();
            apresfinboucleF(a, ancienne);
            ptrinstr = fin.suivant;
            return arret(Tour::fin, fin);
        }
        b.compte = v;
        sauterdebut(b);
        m[a - 1] = tagnombre;
        ecrire8(m, a, v);
    }
}

} // namespace Vexo::rapide
