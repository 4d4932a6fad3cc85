// CONDITION B (any of a list of numbers), D (a comparison of numbers
// choosing a text), E (a comparison of texts choosing a number), F (a
// comparison of texts choosing a text), H (two comparisons of numbers
// choosing a text), I (a comparison of texts joined to one of numbers,
// choosing a number), J (the same, choosing a text), K (two comparisons of texts choosing a number) and L
// (two comparisons of texts choosing a text) run from their decoded form:
// texts read in place and compared without regard to case, by the same
// case table as the handler (cp1252), the chosen text written straight into
// its place. Every operand is read as the bytes read it, one after another:
// what the reads leave (the decoder's variables, tabargs, valtexte) is what
// the handler's reads leave. The statements of F, I, K and L with elements
// of text tables among their texts compared run in vexo_conditionselements.cpp,
// which hands the others to their routines here.
#include <string_view>

#include "platform/text/cp1252.h"
#include "script/interpreter/vexo.h"
#include "script/interpreter/vexo_appelsrapides.h"
#include "script/interpreter/vexo_chainesformes.h"
#include "script/interpreter/vexo_conditioncomparaisons.h"
#include "script/interpreter/vexo_conditionselements.h"
#include "script/interpreter/vexo_interne.h"
#include "script/interpreter/vexo_lecture.h"
#include "script/interpreter/vexo_lettres.h"

namespace Vexo
{

namespace
{

#define VEXO_CONDITIONJ gnu::section(VEXO_APRES_CONDITION_APPELS)

// The operands of a statement read with the run loop's own inline reads,
// each as OperandesDecodes reads it.
struct Lus {
    const Forme& f;
    const Operande* o;
    explicit Lus(const OperandesDecodes& d) : f(d.formelue()), o(d.operandeslus()) {}
    // Operand k's value (OperandesDecodes::valeur).
    double valeur(int k) const { return rapide::valeurnombre(f, o[k], baselocales); }
    // Operand k read in number mode (OperandesDecodes::lire).
    double lire(int k) const
    {
        rapide::lirenombre(f, o[k]);
        return valnum;
    }
    // The text of a text operand, in place.
    std::string_view texte(int k) const { return rapide::textede(f, rapide::mem(), o[k]); }
    // adrdest as reading the text operand k leaves it.
    void suivretexte(int k) const { adrdest = rapide::adressetexte(o[k], adrdest); }
    // The slot of the text place, operand k: a text local or a named
    // variable of the text kind that no element binding holds.
    bool placetexte(int k, int32_t& slot) const
    {
        const Operande& d = o[k];
        return (d.tag == tagvariable || (d.tag == taglocale && d.n >= 10)) &&
               rapide::slottexte(rapide::mem(), d, slot) && slot >= 0 && slot < nbvartextes;
    }
};

// The comparison of texts s (operand k), index (k + 1) and t (k + 2). When
// `suivre`, each is read as the bytes read it, so that adrdest is left by
// the last one that sets it; otherwise a later read sets it anyway and the
// index is only worked out.
bool comparaisontextes(const Lus& l, int k, bool suivre)
{
    double index;
    if (suivre) {
        l.suivretexte(k);
        index = l.lire(k + 1);
        l.suivretexte(k + 2);
    } else {
        index = l.valeur(k + 1);
    }
    return comparetextes(index, l.texte(k), l.texte(k + 2));
}

// The text of operand `choisi` written into the text place `slot`, the
// last operand: r1 (operand k) and r2 (k + 1) and the place (k + 2) read in
// text mode first (their reads leave the place's old text in valtexte),
// then the place written as the handler writes it.
void rendretexte(const Lus& l, int k, int choisi, int32_t slot)
{
    l.suivretexte(k);
    l.suivretexte(k + 1);
    l.suivretexte(k + 2);
    rapide::apresdernieretexte(rapide::mem(), l.o[k + 2]);
    std::string& place = vartextes[static_cast<std::size_t>(slot)];
    valtexte.assign(place);
    const std::string_view t = l.texte(choisi);
    if (t.data() != place.data())
        place.assign(t);
}

// B: the place read first, then every number to the end of the statement,
// and whether any of them is not zero written into the place.
bool lettreBdecodee(const OperandesDecodes& o)
{
    o.lire(0);
    bool un = false;
    for (int k = 1; k < o.nombre(); ++k) {
        if (std::trunc(o.lire(k)) != 0)
            un = true;
    }
    o.poser(0, un ? 1.0 : 0.0);
    return true;
}

// D: a op b, then r1, r2 and the text place; tabargs left holding a, op
// and b.
[[gnu::always_inline]] inline void choisirD(const Lus& l, int32_t slot)
{
    // A text place that is a local sets no adrdest: b's read may leave it.
    const double a = l.valeur(0), op = l.valeur(1), b = l.o[5].tag == taglocale ? l.lire(2) : l.valeur(2);
    tabargs[0] = a;
    tabargs[1] = op;
    tabargs[2] = b;
    rendretexte(l, 3, compnombres(op, a, b) ? 3 : 4, slot);
}

bool lettreDdecodee(const OperandesDecodes& o)
{
    const Lus l(o);
    int32_t slot;
    if (!l.placetexte(5, slot))
        return false;
    choisirD(l, slot);
    return true;
}

// D of two literal texts into a named text variable (a word chosen by a
// comparison), for lettreDverifiee: the same checks, reads and writes, the
// reads of the two literals and of the place that follows them folded into
// what the place's read leaves (adrdest its own).
[[gnu::noinline, gnu::section(VEXO_APRES_APPELS)]] bool lettreDlitteraux(const Forme& f, const Enonce& e,
                                                                         const Operande* o)
{
    const int32_t base = baselocales;
    double v[3];
    bool expression = false;
#pragma GCC unroll 3
    for (int k = 0; k < 3; ++k) {
        if (o[k].tag == tagexpression && f.expressions[static_cast<std::size_t>(o[k].adresse)].elements)
            return false;
        if (!rapide::valeurverifiee(f, o[k], base, v[k], expression))
            return false;
    }
    const uint8_t* m = rapide::mem();
    const Operande& d = o[5];
    int32_t slot;
    if (!rapide::slottexte(m, d, slot) || slot >= nbvartextes)
        return false;
    ++evenementsexternes;
    if (expression) {
        adrtableau = 0;
        indtextetab = 0;
    }
    tabargs[0] = v[0];
    tabargs[1] = v[1];
    tabargs[2] = v[2];
    const Operande& c = o[compnombres(v[1], v[0], v[2]) ? 3 : 4];
    adrdest = d.adresse;
    rapide::apresdernieretexte(m, d);
    std::string& place = vartextes[static_cast<std::size_t>(slot)];
    valtexte.assign(place);
    place.assign(f.textes.data() + c.texte.debut, c.texte.longueur);
    if (etatexec == 0)
        ptrinstr = e.suivant;
    return true;
}

// D run by the run loop without the walk of its shape: its three numbers
// hold numbers and read no element, its two texts can be read here (a
// literal, or a text that no element binding holds) and its place is a
// plain text; then run as lettredecodee runs it. Any other statement of D
// is left to lettredecodee, nothing changed. (After the calls' section,
// out of the way of the run loop's code.)
[[gnu::noinline, gnu::section(VEXO_APRES_APPELS)]] bool lettreDlus(const Forme& f, const Enonce& e,
                                                                   const Operande* o)
{
    const int32_t base = baselocales;
    double v[3];
    bool expression = false;
#pragma GCC unroll 3
    for (int k = 0; k < 3; ++k) {
        if (o[k].tag == tagexpression && f.expressions[static_cast<std::size_t>(o[k].adresse)].elements)
            return false;
        if (!rapide::valeurverifiee(f, o[k], base, v[k], expression))
            return false;
    }
    const uint8_t* m = rapide::mem();
    int32_t slot;
    if (!rapide::slottexte(m, o[3], slot) || !rapide::slottexte(m, o[4], slot))
        return false;
    const OperandesDecodes lus(f, o, e.nops, e.suivant);
    const Lus l(lus);
    if (!l.placetexte(5, slot))
        return false;
    ++evenementsexternes;
    if (o[5].tag == taglocale) {
        choisirD(l, slot);
    } else {
        // As the three values leave them (an expression's clears both).
        if (expression) {
            adrtableau = 0;
            indtextetab = 0;
        }
        tabargs[0] = v[0];
        tabargs[1] = v[1];
        tabargs[2] = v[2];
        rendretexte(l, 3, compnombres(v[1], v[0], v[2]) ? 3 : 4, slot);
    }
    if (etatexec == 0)
        ptrinstr = e.suivant;
    return true;
}

// Two literal texts into a named text variable have a road of their own.
[[gnu::section(VEXO_APRES_APPELS)]] bool lettreDverifiee(const Forme& f, const Enonce& e, const Operande* o)
{
    if (o[3].tag == tagtexte && o[4].tag == tagtexte && o[5].tag == tagvariable)
        return lettreDlitteraux(f, e, o);
    return lettreDlus(f, e, o);
}

// Its direct routine, which the run loop never calls in place of it.
[[gnu::section(VEXO_APRES_APPELS)]] void lettreDdirecte(const Forme& f, const Enonce& e, const Operande* o)
{
    lettreDverifiee(f, e, o);
}

// The text of the operand k of a letter whose shape gives 'e', in place:
// an element of a text table (its indices checked, lisibles) or another
// text.
std::string_view texteou(const Lus& l, int k)
{
    int32_t slot;
    rapide::slottexteouelement(l.f, l.o[k], slot);
    return rapide::texteslot(l.f, l.o[k], slot);
}

// What reading the operands 0 .. n-1 one after another leaves, beyond what
// the last one's read sets, when elements of text tables are among them:
// adrtableau the table of the last element, unless an expression comes
// after it (the evaluator starts each one from 0); indtextetab cleared by
// the element's text read.
void apreselements(const Lus& l, int n)
{
    int32_t t = adrtableau;
    for (int k = 0; k < n; ++k) {
        if (l.o[k].tag == tagindexee)
            t = rapide::nomelement(l.o[k]);
        else if (l.o[k].tag == tagexpression)
            t = 0;
    }
    adrtableau = t;
    indtextetab = 0;
}

// E with an element of a text table as s or t.
bool lettreEelements(const Lus& l)
{
    const double op = l.valeur(1), k1 = l.valeur(3), k2 = l.valeur(4);
    const std::string_view t = texteou(l, 2);
    const bool vrai = comparetextes(op, texteou(l, 0), t);
    valtexte.assign(t);
    tabargs[0] = k1;
    tabargs[1] = k2;
    apreselements(l, 6);
    rapide::rendre(l.f, l.o[5], vrai ? k1 : k2);
    return true;
}

// E: s op t, then k1, k2 and the numeric place; tabargs[0] and [1] left
// holding k1 and k2, valtexte t.
bool lettreEdecodee(const OperandesDecodes& o)
{
    const Lus l(o);
    if (l.o[0].tag == tagindexee || l.o[2].tag == tagindexee)
        return lettreEelements(l);
    const double op = l.valeur(1), k1 = l.valeur(3), k2 = l.valeur(4);
    const std::string_view t = l.texte(2);
    const bool vrai = comparetextes(op, l.texte(0), t);
    valtexte.assign(t);
    tabargs[0] = k1;
    tabargs[1] = k2;
    rapide::rendre(l.f, l.o[5], vrai ? k1 : k2);
    return true;
}

} // namespace

// F: s op t, then r1, r2 and the text place, which may be any of the
// texts.
bool lettreFtextes(const OperandesDecodes& o)
{
    const Lus l(o);
    int32_t slot;
    if (!l.placetexte(5, slot))
        return false;
    rendretexte(l, 3, comparaisontextes(l, 0, o.locale(5)) ? 3 : 4, slot);
    return true;
}

namespace
{

// H: a op b, join, c op2 d, then r1, r2 and the text place; tabargs left as
// the second comparison's reads leave it.
bool lettreHdecodee(const OperandesDecodes& o)
{
    const Lus l(o);
    int32_t slot;
    if (!l.placetexte(9, slot))
        return false;
    const double a = l.valeur(0), op = l.valeur(1), b = l.valeur(2), join = l.valeur(3);
    // A text place that is a local sets no adrdest: d's read may leave it.
    const double c = l.valeur(4), op2 = l.valeur(5), d = o.locale(9) ? l.lire(6) : l.valeur(6);
    tabargs[0] = c;
    tabargs[1] = op2;
    tabargs[2] = d;
    rendretexte(l, 7, joindre(join, compnombres(op, a, b), compnombres(op2, c, d)) ? 7 : 8, slot);
    return true;
}

} // namespace

// I: s op t, join, a op2 b, then k1, k2 and the numeric place; tabargs left
// as the byte path's reads leave it (k1, k2, then b), valtexte holding t.
bool lettreItextes(const OperandesDecodes& o)
{
    const Lus l(o);
    const double op = l.valeur(1), join = l.valeur(3);
    const double a = l.valeur(4), op2 = l.valeur(5), b = l.valeur(6);
    const double k1 = l.valeur(7), k2 = l.valeur(8);
    const std::string_view t = l.texte(2);
    const bool vrai = joindre(join, comparetextes(op, l.texte(0), t), compnombres(op2, a, b));
    valtexte.assign(t);
    tabargs[0] = k1;
    tabargs[1] = k2;
    tabargs[2] = b;
    rapide::rendre(l.f, l.o[9], vrai ? k1 : k2);
    return true;
}

// K: s op t, join, s2 op2 t2, then k1, k2 and the numeric place; tabargs[0]
// and [1] left holding k1 and k2, valtexte t2.
bool lettreKtextes(const OperandesDecodes& o)
{
    const Lus l(o);
    const double op = l.valeur(1), join = l.valeur(3), op2 = l.valeur(5);
    const double k1 = l.valeur(7), k2 = l.valeur(8);
    const std::string_view t2 = l.texte(6);
    const bool vrai =
        joindre(join, comparetextes(op, l.texte(0), l.texte(2)), comparetextes(op2, l.texte(4), t2));
    valtexte.assign(t2);
    tabargs[0] = k1;
    tabargs[1] = k2;
    rapide::rendre(l.f, l.o[9], vrai ? k1 : k2);
    return true;
}

// L: s op t, join, s2 op2 t2, then r1, r2 and the text place. The place
// may be any of the texts: every comparison is made before it is written.
// The place, a named variable, sets adrdest; a text local sets none, and
// every operand is then read in turn, so that adrdest is left by the last
// one that sets it.
bool lettreLtextes(const OperandesDecodes& o)
{
    const Lus l(o);
    int32_t slot;
    if (!l.placetexte(9, slot))
        return false;
    const bool suivre = o.locale(9);
    const bool r1 = comparaisontextes(l, 0, suivre);
    const double join = suivre ? l.lire(3) : l.valeur(3);
    const bool r2 = comparaisontextes(l, 4, suivre);
    rendretexte(l, 7, joindre(join, r1, r2) ? 7 : 8, slot);
    return true;
}

namespace
{

// J: s op t, join, a op2 b, then r1, r2 and the text place; s and t may be
// elements of text tables. tabargs left holding a, op2 and b, as the second
// comparison's reads leave them. A text local as the place sets no adrdest:
// every operand is then read in turn, so that adrdest is left by the last
// one that sets it. (It and its installation lie at the end of the calls'
// sections, all their callees inlined: the sections after them move by
// whole pages, and no routine of the suite moves.)
[[gnu::noinline, gnu::flatten, VEXO_CONDITIONJ]] bool lettreJdecodee(const OperandesDecodes& o)
{
    const Lus l(o);
    int32_t slot;
    if (!l.placetexte(9, slot))
        return false;
    const bool suivre = o.locale(9);
    const bool elements = l.o[0].tag == tagindexee || l.o[2].tag == tagindexee;
    // s, op and t read as the bytes read them (as comparaisontextes does,
    // elements among them).
    const int32_t base = baselocales;
    if (suivre)
        adrdest = rapide::adressede<true>(l.f, l.o[0], base, adrdest);
    const double op = suivre ? l.lire(1) : l.valeur(1);
    if (suivre)
        adrdest = rapide::adressede<true>(l.f, l.o[2], base, adrdest);
    int32_t s0, s2;
    rapide::slottexteouelement(l.f, l.o[0], s0);
    rapide::slottexteouelement(l.f, l.o[2], s2);
    const std::string_view t = rapide::texteslot(l.f, l.o[2], s2);
    const bool r1 = comparetextes(op, rapide::texteslot(l.f, l.o[0], s0), t);
    const double join = suivre ? l.lire(3) : l.valeur(3);
    const double a = suivre ? l.lire(4) : l.valeur(4);
    const double op2 = suivre ? l.lire(5) : l.valeur(5);
    const double b = suivre ? l.lire(6) : l.valeur(6);
    tabargs[0] = a;
    tabargs[1] = op2;
    tabargs[2] = b;
    if (elements)
        apreselements(l, 10);
    rendretexte(l, 7, joindre(join, r1, compnombres(op2, a, b)) ? 7 : 8, slot);
    return true;
}

// (It then gives F, H, I, K and L, installed before it, their routines without the
// walk of their shapes, and D and H their twins of elements: a call here, in
// the room J's installation leaves, moves no routine.)
[[gnu::noinline, VEXO_CONDITIONJ]] void installerlettreJ()
{
    installerlettredecodee(Instr::CONDITION, {execcondition, 'J', "enennnnttp", 10, 10, lettreJdecodee});
    installerlettresverifiees();
    installerlettreelements(Instr::CONDITION, 'D', lettreDchoisie);
    installerlettreelements(Instr::CONDITION, 'H', lettreHchoisie);
}

} // namespace

bool rapide::slottexteouelement(const Forme& f, const Operande& o, int32_t& slot)
{
    return rapide::slotdu<true>(f, rapide::mem(), o, baselocales, slot);
}

void installerlettresconditiontextes()
{
    installerlettredirecte(Instr::CONDITION, {execcondition, 'B', "dn+", 2, 255, lettreBdecodee},
                           lettredirecte<lettreBdecodee>);
    installerlettredirecte(Instr::CONDITION, {execcondition, 'D', "nnnttp", 6, 6, lettreDdecodee},
                           lettreDdirecte, lettreDverifiee);
    installerlettredecodee(Instr::CONDITION, {execcondition, 'E', "enennd", 6, 6, lettreEdecodee});
    installerlettredecodee(Instr::CONDITION, {execcondition, 'F', "enettp", 6, 6, lettreFdecodee});
    installerlettredecodee(Instr::CONDITION, {execcondition, 'H', "nnnnnnnttp", 10, 10, lettreHdecodee});
    installerlettredecodee(Instr::CONDITION, {execcondition, 'I', "enennnnnnd", 10, 10, lettreIdecodee});
    installerlettredecodee(Instr::CONDITION, {execcondition, 'K', "enenenennd", 10, 10, lettreKdecodee});
    installerlettredecodee(Instr::CONDITION, {execcondition, 'L', "enenenettp", 10, 10, lettreLdecodee});
    installerlettreJ();
}

} // namespace Vexo
