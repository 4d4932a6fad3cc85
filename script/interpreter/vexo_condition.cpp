// CONDITION: fold a list of numbers into a truth value, or choose one of two
// numbers or texts by one comparison or two joined with AND / OR.
#include "script/interpreter/vexo.h"
#include "script/interpreter/vexo_conditioncomparaisons.h"
#include "script/interpreter/vexo_interne.h"
#include "script/interpreter/vexo_lecture.h"
#include "script/interpreter/vexo_lettres.h"
#include "script/interpreter/vexo_nombres.h"
#include "script/interpreter/vexo_reserve.h"

namespace Vexo
{

namespace
{

bool lirenombre1(double& v)
{
    lireoperande(modenombre);
    v = valnum;
    return etatexec == 0;
}

// The texts that a statement keeps while it reads the next ones: the first
// text of a comparison, the text chosen. Reused from one run to the next.
std::string premiertexte, textechoisi;

// One comparison of the given kind: numbers a op b, or texts s sop t (the
// first kept, the second compared where the read left it).
bool lirecomparaison(bool texte, bool& resultat)
{
    if (texte) {
        double op;
        lireoperande(modetexte);
        if (etatexec != 0)
            return false;
        Reserve<std::string> s(premiertexte);
        s.valeur.assign(valtexte);
        if (!lirenombre1(op))
            return false;
        lireoperande(modetexte);
        if (etatexec != 0)
            return false;
        resultat = comparetextes(op, s.valeur, valtexte);
        return true;
    }
    lirenombres(3, 0);
    if (etatexec != 0)
        return false;
    resultat = compnombres(tabargs[1], tabargs[0], tabargs[2]);
    return true;
}

// Writes the chosen number (k1 when vrai) or text (r1) into the destination.
void rendrechoix(bool vrai, bool texte)
{
    if (!texte) {
        lirenombres(2, 0);
        if (etatexec != 0)
            return;
        rendrenombre(vrai ? tabargs[0] : tabargs[1]);
        return;
    }
    Reserve<std::string> choisi(textechoisi);
    for (const bool premier : {true, false}) {
        lireoperande(modetexte);
        if (etatexec != 0)
            return;
        if (premier == vrai)
            choisi.valeur.assign(valtexte);
    }
    lireoperande(modetexte);
    if (etatexec != 0)
        return;
    if (typeoperande == typelitteral && indtexte == 0) {
        etatexec = etaterreur;
        return;
    }
    if (indtexte >= 0 && indtexte < nbvartextes)
        vartextes[static_cast<std::size_t>(indtexte)].assign(choisi.valeur);
}

void plier(bool tous)
{
    lireoperande(modenombre);
    if (etatexec != 0)
        return;
    int32_t local = adrlocale, variable = adrvariable;
    bool tableau = nomtableau;
    bool r;
    if (!testtousouun(tous ? 1 : 0, r))
        return;
    double v = r ? 1.0 : 0.0;
    if (local != 0) {
        poserreel(local, v);
    } else if (variable != 0) {
        poseroctet(variable - 1, tagnombre);
        poserreel(variable, v);
    } else if (tableau) {
        etatexec = etattype;
    }
}

// C and G from their decoded form: plain numbers and a numeric place. Every
// operand is read, as the bytes read them, the destination last; tabargs
// left as the byte path's reads leave it (the two numbers to choose from,
// then the last compared).
void noterchoix(double k1, double k2, double dernier)
{
    tabargs[0] = k1;
    tabargs[1] = k2;
    tabargs[2] = dernier;
}

bool lettreCdecodee(const OperandesDecodes& o)
{
    const double a = o.valeur(0), op = o.valeur(1), b = o.valeur(2);
    const double k1 = o.valeur(3), k2 = o.valeur(4);
    noterchoix(k1, k2, b);
    o.rendre(5, compnombres(op, a, b) ? k1 : k2);
    return true;
}

bool lettreGdecodee(const OperandesDecodes& o)
{
    const double a = o.valeur(0), op = o.valeur(1), b = o.valeur(2);
    const double join = o.valeur(3);
    const double c = o.valeur(4), op2 = o.valeur(5), d = o.valeur(6);
    const double k1 = o.valeur(7), k2 = o.valeur(8);
    noterchoix(k1, k2, d);
    o.rendre(9, joindre(join, compnombres(op, a, b), compnombres(op2, c, d)) ? k1 : k2);
    return true;
}

// A from its decoded form: the place read first, then every number to the
// end of the statement (whose reads leave the decoder's variables), and the
// truth of them all written into the place.
bool lettreAdecodee(const OperandesDecodes& o)
{
    o.lire(0);
    bool tous = true;
    for (int k = 1; k < o.nombre(); ++k) {
        if (std::trunc(o.lire(k)) == 0)
            tous = false;
    }
    o.poser(0, tous ? 1.0 : 0.0);
    return true;
}

// The run loop's own forms of the three: each operand checked as it is
// read, the same values and the same leavings as the decoded forms above.

// The N numbers before the place o[N] into v, once every operand is checked;
// then what valeur leaves of them, and the statement counted.
template <int N>
[[gnu::always_inline]] inline bool nombresverifies(const Forme& f, const Operande* o, double* v)
{
    const int32_t base = baselocales;
    bool expression = false;
#pragma GCC unroll 10
    for (int k = 0; k < N; ++k) {
        if (!rapide::valeurverifiee(f, o[k], base, v[k], expression))
            return false;
    }
    if (!rapide::nombrevalide(f, o[N]))
        return false;
    if (expression) {
        adrtableau = 0;
        indtextetab = 0;
    }
    ++evenementsexternes;
    return true;
}

bool lettreCverifiee(const Forme& f, const Enonce& e, const Operande* o)
{
    double v[5];
    if (!nombresverifies<5>(f, o, v))
        return false;
    noterchoix(v[3], v[4], v[2]);
    rapide::rendre(f, o[5], compnombres(v[1], v[0], v[2]) ? v[3] : v[4]);
    ptrinstr = e.suivant;
    return true;
}

bool lettreGverifiee(const Forme& f, const Enonce& e, const Operande* o)
{
    double v[9];
    if (!nombresverifies<9>(f, o, v))
        return false;
    noterchoix(v[7], v[8], v[6]);
    const bool vrai = joindre(v[3], compnombres(v[1], v[0], v[2]), compnombres(v[5], v[4], v[6]));
    rapide::rendre(f, o[9], vrai ? v[7] : v[8]);
    ptrinstr = e.suivant;
    return true;
}

// A: the reads before the last one leave nothing that the last one does not
// set again but adrdest, which is followed through them; the numbers
// between are taken by value.
bool lettreAverifiee(const Forme& f, const Enonce& e, const Operande* o)
{
    const int n = e.nops;
    const int32_t base = baselocales;
    if (!rapide::nombrevalide(f, o[0]) || !rapide::nombrevalide(f, o[n - 1]))
        return false;
    bool expression = false, tous = true;
    int32_t adr = rapide::adressesuivie(f, o[0], base, adrdest);
    for (int k = 1; k < n - 1; ++k) {
        double v;
        if (!rapide::valeurverifiee(f, o[k], base, v, expression))
            return false;
        if (!rapide::nonnul(v))
            tous = false;
        adr = rapide::adressesuivie(f, o[k], base, adr);
    }
    if (expression) {
        adrtableau = 0;
        indtextetab = 0;
    }
    ++evenementsexternes;
    adrdest = adr;
    rapide::lirenombre(f, o[n - 1]);
    if (!rapide::nonnul(valnum))
        tous = false;
    posernombre(o[0], tous ? 1.0 : 0.0);
    ptrinstr = e.suivant;
    return true;
}

// The same of the statements whose numbers read array elements or whose
// place is one (installerlettreelements): an element whose indices its
// array refuses (or that the evaluator would read otherwise) sends the
// statement to the byte path, nothing written.

// What reading the numbers leaves that the place's reading does not set
// again: whether an expression was read, and the array the last one read
// an element of (adrtableau), which the evaluator sets for each.
struct Suivis {
    bool expression = false;
    int32_t tableau = 0;
    void laisser() const
    {
        if (expression) {
            adrtableau = tableau;
            indtextetab = 0;
        }
    }
};

// valeurverifiee of a number that may read elements (t: where the last
// one lies).
[[gnu::always_inline]] inline bool lireverifie(const Forme& f, const Operande& o, int32_t base, double& v,
                                               Suivis& s, Traces& t)
{
    if (o.tag == tagexpression) {
        const Expression& x = f.expressions[static_cast<std::size_t>(o.adresse)];
        if (x.elements) [[unlikely]] {
            if (!rapide::valeurexpression(f, x, base, v, t))
                return false;
            s.expression = true;
            s.tableau = t.tableau;
            return true;
        }
        s.tableau = 0;
    }
    return rapide::valeurverifiee(f, o, base, v, s.expression);
}

// The place of a letter, a named variable, a local or an array element
// (the decoder's elementnu): checked as rendrenombre reads it, the
// element found (its value and place in `ancienne` and t).
struct Place {
    Traces t;
    double ancienne = 0;
};
[[gnu::always_inline]] inline bool placeverifiee(const Forme& f, const Operande& o, int32_t base, Place& p)
{
    if (o.tag != tagexpression) [[likely]]
        return rapide::nombrevalide(f, o);
    return rapide::valeurexpression(f, f.expressions[static_cast<std::size_t>(o.adresse)], base, p.ancienne,
                                    p.t);
}
// The place read in number mode as its check found it: what lirenombre
// leaves.
[[gnu::always_inline]] inline void lireplace(const Forme& f, const Operande& o, const Place& p)
{
    if (o.tag != tagexpression) [[likely]]
        rapide::lirenombre(f, o);
    else
        rapide::apresexpressionlue(f, f.expressions[static_cast<std::size_t>(o.adresse)], p.ancienne, &p.t);
}
// rendrenombre into the checked place: an element is written where its
// reading left adrlocale.
[[gnu::always_inline]] inline void rendreplace(const Forme& f, const Operande& o, const Place& p, double v)
{
    if (o.tag != tagexpression) [[likely]] {
        rapide::rendre(f, o, v);
        return;
    }
    lireplace(f, o, p);
    rapide::ecrire8(rapide::mem(), p.t.adresse, v);
    adrlocale = 0;
}

// nombresverifies of numbers that may read elements, the place's element
// found in p.
template <int N>
[[gnu::always_inline]] inline bool nombreselements(const Forme& f, const Operande* o, double* v, Place& p)
{
    const int32_t base = baselocales;
    Suivis s;
    for (int k = 0; k < N; ++k) {
        Traces t;
        if (!lireverifie(f, o[k], base, v[k], s, t))
            return false;
    }
    if (!placeverifiee(f, o[N], base, p))
        return false;
    s.laisser();
    ++evenementsexternes;
    return true;
}

bool lettreCelements(const Forme& f, const Enonce& e, const Operande* o)
{
    double v[5];
    Place p;
    if (!nombreselements<5>(f, o, v, p))
        return false;
    noterchoix(v[3], v[4], v[2]);
    rendreplace(f, o[5], p, compnombres(v[1], v[0], v[2]) ? v[3] : v[4]);
    ptrinstr = e.suivant;
    return true;
}

bool lettreGelements(const Forme& f, const Enonce& e, const Operande* o)
{
    double v[9];
    Place p;
    if (!nombreselements<9>(f, o, v, p))
        return false;
    noterchoix(v[7], v[8], v[6]);
    const bool vrai = joindre(v[3], compnombres(v[1], v[0], v[2]), compnombres(v[5], v[4], v[6]));
    rendreplace(f, o[9], p, vrai ? v[7] : v[8]);
    ptrinstr = e.suivant;
    return true;
}

// A as lettreAverifiee runs it; the place, read first, is written last (an
// element where its reading found it, adrlocale left as the last number's
// reading leaves it).
bool lettreAelements(const Forme& f, const Enonce& e, const Operande* o)
{
    const int n = e.nops;
    const int32_t base = baselocales;
    Place place, derniere;
    if (!placeverifiee(f, o[0], base, place))
        return false;
    Suivis s;
    s.expression = o[0].tag == tagexpression;
    s.tableau = place.t.tableau;
    bool tous = true;
    int32_t adr = rapide::adressesuivie(f, o[0], base, adrdest, &place.t);
    for (int k = 1; k < n - 1; ++k) {
        double v;
        Traces t;
        if (!lireverifie(f, o[k], base, v, s, t))
            return false;
        if (!rapide::nonnul(v))
            tous = false;
        adr = rapide::adressesuivie(f, o[k], base, adr, &t);
    }
    const Operande& d = o[n - 1];
    if (d.tag == tagexpression && f.expressions[static_cast<std::size_t>(d.adresse)].elements) [[unlikely]] {
        if (!placeverifiee(f, d, base, derniere))
            return false;
    } else if (!rapide::nombrevalide(f, d)) {
        return false;
    }
    s.laisser();
    ++evenementsexternes;
    adrdest = adr;
    if (d.tag == tagexpression && f.expressions[static_cast<std::size_t>(d.adresse)].elements) [[unlikely]]
        lireplace(f, d, derniere);
    else
        rapide::lirenombre(f, d);
    if (!rapide::nonnul(valnum))
        tous = false;
    if (o[0].tag == tagexpression) [[unlikely]]
        rapide::ecrire8(rapide::mem(), place.t.adresse, tous ? 1.0 : 0.0);
    else
        posernombre(o[0], tous ? 1.0 : 0.0);
    ptrinstr = e.suivant;
    return true;
}

} // namespace

// The checked routines under the names the marked ones hand their other
// statements to (vexo_conditionsmarquees.cpp), the routines themselves
// kept where they lay among this file's.
#define VEXO_VERIFIEE(L)                                                                                     \
    bool conditionverifiee##L(const Forme& f, const Enonce& e, const Operande* o) __attribute__((            \
        alias("_ZN4Vexo12_GLOBAL__N_115lettre" #L "verifieeERKNS_5FormeERKNS_6EnonceEPKNS_8OperandeE")));
VEXO_VERIFIEE(A)
VEXO_VERIFIEE(C)
VEXO_VERIFIEE(G)
#undef VEXO_VERIFIEE

void installerlettrescondition()
{
    installerlettredirecte(Instr::CONDITION, {execcondition, 'A', "dn+", 2, 255, lettreAdecodee},
                           lettredirecte<lettreAdecodee>, lettreAverifiee);
    installerlettredirecte(Instr::CONDITION, {execcondition, 'C', "nnnnnd", 6, 6, lettreCdecodee},
                           lettredirecte<lettreCdecodee>, lettreCverifiee);
    installerlettredirecte(Instr::CONDITION, {execcondition, 'G', "nnnnnnnnnd", 10, 10, lettreGdecodee},
                           lettredirecte<lettreGdecodee>, lettreGverifiee);
    installerlettreelements(Instr::CONDITION, 'A', lettreAelements);
    installerlettreelements(Instr::CONDITION, 'C', lettreCelements);
    installerlettreelements(Instr::CONDITION, 'G', lettreGelements);
    installerconditionsmarquees();
}

void execcondition()
{
    uint8_t l = lirelettre();
    bool r1, r2;
    double join;
    switch (l) {
    case 'A':
    case 'B':
        plier(l == 'A');
        return;
    case 'C':
    case 'D':
        if (!lirecomparaison(false, r1))
            return;
        rendrechoix(r1, l == 'D');
        return;
    case 'E':
    case 'F':
        if (!lirecomparaison(true, r1))
            return;
        rendrechoix(r1, l == 'F');
        return;
    case 'G':
    case 'H':
    case 'I':
    case 'J':
    case 'K':
    case 'L': {
        bool texte1 = l >= 'I';
        bool texte2 = l >= 'K';
        if (!lirecomparaison(texte1, r1) || !lirenombre1(join) || !lirecomparaison(texte2, r2))
            return;
        rendrechoix(joindre(join, r1, r2), l == 'H' || l == 'J' || l == 'L');
        return;
    }
    default:
        passerenonce();
        return;
    }
}

} // namespace Vexo
