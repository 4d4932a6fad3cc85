// CONDITION F, I, K and L of statements with an element of a text table
// among the texts they compare (one or two indices): every operand read as
// the bytes read it, one after another, so that what the reads leave
// (tabargs, valtexte, adrdest, adrtableau, indtextetab) is what the
// handler's reads leave; the chosen text or number written into its place.
// The elements' indices were checked before (a refused one leaves the
// statement to the bytes). Their other statements go to the routines of
// plain texts (vexo_conditionstextes.cpp). F, H, I, K and L of plain
// numbers are also run here without the walk of their shapes. The routines
// lie in a section of their own after all the interpreter's code
// (cmake/interprete.ld), their callees inlined but those, and the file is
// compiled alone: no routine of the interpreter moves.
#include <bit>
#include <cstdint>
#include <string_view>

#include "script/interpreter/vexo.h"
#include "script/interpreter/vexo_conditioncomparaisons.h"
#include "script/interpreter/vexo_conditionselements.h"
#include "script/interpreter/vexo_interne.h"
#include "script/interpreter/vexo_lecture.h"
#include "script/interpreter/vexo_lettres.h"
#include "script/interpreter/vexo_nombres.h"

#define VEXO_CONDITIONS_ELEMENTS gnu::section("vexo.conditions_elements")
// CONDITION D and H whose numbers read elements, below.
#define VEXO_CONDITIONS_CHOISIES gnu::section("vexo.conditions_choisies")

namespace Vexo
{

namespace
{

// The slot of a text operand as slottexteouelement finds it: without its
// call but for an element (a literal's none, a text variable's or a text
// local's as slottexte finds it, which slotdu takes for them).
[[gnu::always_inline]] inline bool slotlu(const Forme& f, const Operande& o, int32_t& slot)
{
    if (o.tag == tagindexee)
        return rapide::slottexteouelement(f, o, slot);
    return rapide::slottexte(rapide::mem(), o, slot);
}

// The operands of a statement: plain numbers and texts read with the run
// loop's own inline reads, expressions and reads in number mode by the
// decoded road's (out of line: their evaluator is not copied here).
struct Lus {
    const OperandesDecodes& d;
    const Forme& f;
    const Operande* o;
    explicit Lus(const OperandesDecodes& lus) : d(lus), f(lus.formelue()), o(lus.operandeslus()) {}
    // Operand k's value (OperandesDecodes::valeur).
    double valeur(int k) const
    {
        if (o[k].tag == tagexpression)
            return d.valeur(k);
        return rapide::valeurnombre(f, o[k], baselocales);
    }
    // Operand k read in number mode.
    double lire(int k) const { return d.lire(k); }
    // The text of operand k, a literal, a text variable, a text local or an
    // element of a text table, in place.
    std::string_view texte(int k) const
    {
        int32_t slot;
        rapide::slottexteouelement(f, o[k], slot);
        return rapide::texteslot(f, o[k], slot);
    }
    // The slot of the text place, operand k: a text local or a named
    // variable of the text kind that no element binding holds.
    bool placetexte(int k, int32_t& slot) const
    {
        const Operande& p = o[k];
        return (p.tag == tagvariable || (p.tag == taglocale && p.n >= 10)) &&
               rapide::slottexte(rapide::mem(), p, slot) && slot >= 0 && slot < nbvartextes;
    }
};

// The value of a number operand that is a literal, a numeric variable or a
// local (with a minus or not), read as valeurnombre reads it; false for any
// other (an expression, a variable of another kind), nothing read.
[[gnu::always_inline]] inline bool plain(const Operande& o, int32_t base, double& v)
{
    // (a literal first: the commonest, without the walk of the others)
    if (o.tag == tagnombre) [[likely]] {
        v = o.valeur;
        return true;
    }
    const uint8_t* m = rapide::mem();
    switch (o.tag) {
    case tagvariable:
        if (!rapide::genrenumerique(m[o.adresse - 2]))
            return false;
        v = rapide::valeurvariable(m, o.adresse);
        break;
    case taglocale:
        v = rapide::lire8(m, base + o.adresse);
        break;
    default:
        return false;
    }
    v = o.moins ? -v : v;
    return true;
}

// comparetextes of K and L below: = and <> (index 1 and 0, the commonest)
// made here, byte by byte through the table of small letters as
// equalsNoCase makes them, without its call; the others out of line (the
// routines keep within their section's pages).
bool comparaisonautre(double index, std::string_view s, std::string_view t);
[[gnu::always_inline]] inline bool comparelus(double index, std::string_view s, std::string_view t)
{
    // (1 and 0, either of its signs, told by their bits: tests of whole
    // numbers, not those of doubles and their NaN)
    const uint64_t b = std::bit_cast<uint64_t>(index);
    const bool egal = b == std::bit_cast<uint64_t>(1.0);
    if (!egal && (b << 1) != 0)
        return comparaisonautre(index, s, t);
    // (equal bytes are equal small letters: the table only for the others)
    bool egaux = s.size() == t.size();
    for (std::size_t k = 0; egaux && k < s.size(); ++k)
        egaux = s[k] == t[k] || cp1252::lower(s[k]) == cp1252::lower(t[k]);
    return egaux == egal;
}

// The comparison of texts s (operand k), index (k + 1) and t (k + 2). When
// `suivre`, each is read as the bytes read it, so that adrdest is left by
// the last one that sets it (after an element, the place of its index's
// last operand that names one, else its table's name).
[[gnu::always_inline]] inline bool comparaison(const Lus& l, int k, bool suivre)
{
    const int32_t base = baselocales;
    if (suivre)
        adrdest = rapide::adressede<true>(l.f, l.o[k], base, adrdest);
    const double op = suivre ? l.lire(k + 1) : l.valeur(k + 1);
    if (suivre)
        adrdest = rapide::adressede<true>(l.f, l.o[k + 2], base, adrdest);
    const std::string_view t = l.texte(k + 2);
    return comparetextes(op, l.texte(k), t);
}

// What reading the operands 0 .. n-1 one after another leaves, beyond what
// the last one's read sets: adrtableau the table of the last element,
// unless an expression comes after it (the evaluator starts each one from
// 0); indtextetab cleared by the element's text read.
[[gnu::always_inline]] inline void apreselements(const Lus& l, int n)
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

// The text of operand `choisi` written into the text place `slot`, the
// last operand: r1 (operand k), r2 (k + 1) and the place (k + 2) read in
// text mode first (their reads leave the place's old text in valtexte),
// then the place written as the handler writes it.
// (`lisibles`: r1 and r2 found readable by slottexte, their text then read
// in place without looking for an element)
[[gnu::always_inline]] inline void rendretexte(const Lus& l, int k, int choisi, int32_t slot,
                                               bool lisibles = false)
{
    for (int j = k; j < k + 3; ++j)
        adrdest = rapide::adressetexte(l.o[j], adrdest);
    rapide::apresdernieretexte(rapide::mem(), l.o[k + 2]);
    std::string& place = vartextes[static_cast<std::size_t>(slot)];
    valtexte.assign(place);
    const std::string_view t = lisibles ? rapide::textede(l.f, rapide::mem(), l.o[choisi]) : l.texte(choisi);
    if (t.data() != place.data())
        place.assign(t);
}

// F: s op t, then r1, r2 and the text place. A text local as the place sets
// no adrdest: every operand is then read in turn.
[[gnu::always_inline]] inline bool elementsF(const OperandesDecodes& o)
{
    const Lus l(o);
    int32_t slot;
    if (!l.placetexte(5, slot))
        return false;
    const bool vrai = comparaison(l, 0, o.locale(5));
    apreselements(l, 6);
    rendretexte(l, 3, vrai ? 3 : 4, slot);
    return true;
}

// L: s op t, join, s2 op2 t2, then r1, r2 and the text place, which may be
// any of the texts: both comparisons are made before it is written.
[[gnu::always_inline]] inline bool elementsL(const OperandesDecodes& o)
{
    const Lus l(o);
    int32_t slot;
    if (!l.placetexte(9, slot))
        return false;
    const bool suivre = o.locale(9);
    const bool r1 = comparaison(l, 0, suivre);
    const double join = suivre ? l.lire(3) : l.valeur(3);
    const bool r2 = comparaison(l, 4, suivre);
    apreselements(l, 10);
    rendretexte(l, 7, joindre(join, r1, r2) ? 7 : 8, slot);
    return true;
}

// I: s op t, join, a op2 b, then k1, k2 and the numeric place; tabargs left
// as the byte path's reads leave it (k1, k2, then b), valtexte holding t.
[[gnu::always_inline]] inline bool elementsI(const OperandesDecodes& o)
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
    apreselements(l, 10);
    o.rendre(9, vrai ? k1 : k2);
    return true;
}

// K: s op t, join, s2 op2 t2, then k1, k2 and the numeric place; tabargs[0]
// and [1] left holding k1 and k2, valtexte t2.
[[gnu::always_inline]] inline bool elementsK(const OperandesDecodes& o)
{
    const Lus l(o);
    const double op = l.valeur(1), join = l.valeur(3), op2 = l.valeur(5);
    const double k1 = l.valeur(7), k2 = l.valeur(8);
    const bool r1 = comparetextes(op, l.texte(0), l.texte(2));
    const std::string_view t2 = l.texte(6);
    const bool vrai = joindre(join, r1, comparetextes(op2, l.texte(4), t2));
    valtexte.assign(t2);
    tabargs[0] = k1;
    tabargs[1] = k2;
    apreselements(l, 10);
    o.rendre(9, vrai ? k1 : k2);
    return true;
}

} // namespace

// Any statement of F, I, K or L: one of elements of text tables among the
// texts compared runs here, another goes to the routine of plain texts.
[[gnu::flatten, gnu::aligned(128), VEXO_CONDITIONS_ELEMENTS]] bool lettreFdecodee(const OperandesDecodes& o)
{
    const Operande* t = o.operandeslus();
    if (t[0].tag == tagindexee || t[2].tag == tagindexee)
        return elementsF(o);
    return lettreFtextes(o);
}

[[gnu::flatten, gnu::aligned(128), VEXO_CONDITIONS_ELEMENTS]] bool lettreIdecodee(const OperandesDecodes& o)
{
    const Operande* t = o.operandeslus();
    if (t[0].tag == tagindexee || t[2].tag == tagindexee)
        return elementsI(o);
    return lettreItextes(o);
}

[[gnu::flatten, gnu::aligned(128), VEXO_CONDITIONS_ELEMENTS]] bool lettreKdecodee(const OperandesDecodes& o)
{
    const Operande* t = o.operandeslus();
    if (t[0].tag == tagindexee || t[2].tag == tagindexee || t[4].tag == tagindexee || t[6].tag == tagindexee)
        return elementsK(o);
    return lettreKtextes(o);
}

[[gnu::flatten, gnu::aligned(128), VEXO_CONDITIONS_ELEMENTS]] bool lettreLdecodee(const OperandesDecodes& o)
{
    const Operande* t = o.operandeslus();
    if (t[0].tag == tagindexee || t[2].tag == tagindexee || t[4].tag == tagindexee || t[6].tag == tagindexee)
        return elementsL(o);
    return lettreLtextes(o);
}

// H of plain numbers into a named text variable, run by the run loop
// without the walk of its shape: its numbers checked as they are read, its
// two texts and its place checked, then run as its decoded routine runs
// it. Any other statement of H is left to the decoded road, nothing
// changed.
[[gnu::flatten, gnu::aligned(128), VEXO_CONDITIONS_ELEMENTS]] bool
lettreHverifiee(const Forme& f, const Enonce& e, const Operande* o)
{
    const int32_t base = baselocales;
    double v[7];
#pragma GCC unroll 7
    for (int k = 0; k < 7; ++k) {
        if (!plain(o[k], base, v[k]))
            return false;
    }
    const uint8_t* m = rapide::mem();
    int32_t slot;
    if (!rapide::slottexte(m, o[7], slot) || !rapide::slottexte(m, o[8], slot) || o[9].tag != tagvariable)
        return false;
    const OperandesDecodes lus(f, o, e.nops, e.suivant);
    const Lus l(lus);
    if (!l.placetexte(9, slot))
        return false;
    ++evenementsexternes;
    tabargs[0] = v[4];
    tabargs[1] = v[5];
    tabargs[2] = v[6];
    rendretexte(l, 7, joindre(v[3], compnombres(v[1], v[0], v[2]), compnombres(v[5], v[4], v[6])) ? 7 : 8,
                slot);
    if (etatexec == 0)
        ptrinstr = e.suivant;
    return true;
}

// I of plain numbers, its texts compared literals, text variables, text
// locals or elements of text tables, likewise.
[[gnu::flatten, gnu::aligned(128), VEXO_CONDITIONS_ELEMENTS]] bool
lettreIverifiee(const Forme& f, const Enonce& e, const Operande* o)
{
    const int32_t base = baselocales;
    double v[9];
#pragma GCC unroll 9
    for (int k = 1; k < 9; ++k) {
        if (k != 2 && !plain(o[k], base, v[k]))
            return false;
    }
    int32_t s0, s2;
    if (!rapide::slottexteouelement(f, o[0], s0) || !rapide::slottexteouelement(f, o[2], s2) ||
        !(o[9].tag == taglocale ||
          (o[9].tag == tagvariable && rapide::genrenumerique(rapide::mem()[o[9].adresse - 2]))))
        return false;
    ++evenementsexternes;
    const std::string_view t = rapide::texteslot(f, o[2], s2);
    const bool vrai =
        joindre(v[3], comparetextes(v[1], rapide::texteslot(f, o[0], s0), t), compnombres(v[5], v[4], v[6]));
    valtexte.assign(t);
    tabargs[0] = v[7];
    tabargs[1] = v[8];
    tabargs[2] = v[6];
    if (o[0].tag == tagindexee || o[2].tag == tagindexee) {
        const OperandesDecodes lus(f, o, e.nops, e.suivant);
        apreselements(Lus(lus), 10);
    }
    rapide::rendre(f, o[9], vrai ? v[7] : v[8]);
    if (etatexec == 0)
        ptrinstr = e.suivant;
    return true;
}

// K of plain numbers, its texts compared literals, text variables, text
// locals or elements of text tables, likewise.
[[gnu::flatten, gnu::aligned(128), VEXO_CONDITIONS_ELEMENTS]] bool
lettreKverifiee(const Forme& f, const Enonce& e, const Operande* o)
{
    const int32_t base = baselocales;
    double op, join, op2, k1, k2;
    int32_t s[4];
    const bool elements =
        o[0].tag == tagindexee || o[2].tag == tagindexee || o[4].tag == tagindexee || o[6].tag == tagindexee;
    if (!plain(o[1], base, op) || !plain(o[3], base, join) || !plain(o[5], base, op2) ||
        !plain(o[7], base, k1) || !plain(o[8], base, k2))
        return false;
#pragma GCC unroll 4
    for (int k = 0; k < 4; ++k) {
        if (!slotlu(f, o[2 * k], s[k]))
            return false;
    }
    if (!(o[9].tag == taglocale ||
          (o[9].tag == tagvariable && rapide::genrenumerique(rapide::mem()[o[9].adresse - 2]))))
        return false;
    ++evenementsexternes;
    const bool r1 = comparelus(op, rapide::texteslot(f, o[0], s[0]), rapide::texteslot(f, o[2], s[1]));
    const std::string_view t2 = rapide::texteslot(f, o[6], s[3]);
    const bool vrai = joindre(join, r1, comparelus(op2, rapide::texteslot(f, o[4], s[2]), t2));
    valtexte.assign(t2);
    tabargs[0] = k1;
    tabargs[1] = k2;
    if (elements) {
        const OperandesDecodes lus(f, o, e.nops, e.suivant);
        apreselements(Lus(lus), 10);
    }
    rapide::rendre(f, o[9], vrai ? k1 : k2);
    if (etatexec == 0)
        ptrinstr = e.suivant;
    return true;
}

// F of a plain index into a named text variable, its texts compared
// literals, text variables, text locals or elements of text tables,
// likewise.
[[gnu::flatten, gnu::aligned(128), VEXO_CONDITIONS_ELEMENTS]] bool
lettreFverifiee(const Forme& f, const Enonce& e, const Operande* o)
{
    double op;
    int32_t s0, s2, slot;
    const uint8_t* m = rapide::mem();
    if (!plain(o[1], baselocales, op) || !rapide::slottexteouelement(f, o[0], s0) ||
        !rapide::slottexteouelement(f, o[2], s2) || !rapide::slottexte(m, o[3], slot) ||
        !rapide::slottexte(m, o[4], slot) || o[5].tag != tagvariable)
        return false;
    const OperandesDecodes lus(f, o, e.nops, e.suivant);
    const Lus l(lus);
    if (!l.placetexte(5, slot))
        return false;
    ++evenementsexternes;
    const bool vrai = comparetextes(op, rapide::texteslot(f, o[0], s0), rapide::texteslot(f, o[2], s2));
    if (o[0].tag == tagindexee || o[2].tag == tagindexee)
        apreselements(l, 6);
    rendretexte(l, 3, vrai ? 3 : 4, slot);
    if (etatexec == 0)
        ptrinstr = e.suivant;
    return true;
}

// L of plain numbers into a named text variable, likewise.
[[gnu::flatten, gnu::aligned(128), VEXO_CONDITIONS_ELEMENTS]] bool
lettreLverifiee(const Forme& f, const Enonce& e, const Operande* o)
{
    const int32_t base = baselocales;
    double op, join, op2;
    int32_t s[4], slot;
    const uint8_t* m = rapide::mem();
    const bool elements =
        o[0].tag == tagindexee || o[2].tag == tagindexee || o[4].tag == tagindexee || o[6].tag == tagindexee;
    if (!plain(o[1], base, op) || !plain(o[3], base, join) || !plain(o[5], base, op2))
        return false;
#pragma GCC unroll 4
    for (int k = 0; k < 4; ++k) {
        if (!slotlu(f, o[2 * k], s[k]))
            return false;
    }
    if (!rapide::slottexte(m, o[7], slot) || !rapide::slottexte(m, o[8], slot) || o[9].tag != tagvariable)
        return false;
    const OperandesDecodes lus(f, o, e.nops, e.suivant);
    const Lus l(lus);
    if (!l.placetexte(9, slot))
        return false;
    ++evenementsexternes;
    const bool r1 = comparelus(op, rapide::texteslot(f, o[0], s[0]), rapide::texteslot(f, o[2], s[1]));
    const bool r2 = comparelus(op2, rapide::texteslot(f, o[4], s[2]), rapide::texteslot(f, o[6], s[3]));
    if (elements)
        apreselements(l, 10);
    rendretexte(l, 7, joindre(join, r1, r2) ? 7 : 8, slot, true);
    if (etatexec == 0)
        ptrinstr = e.suivant;
    return true;
}

// Their direct routines, which the run loop never calls in place of them.
[[gnu::aligned(128), VEXO_CONDITIONS_ELEMENTS]] void lettreHdirecte(const Forme& f, const Enonce& e,
                                                                    const Operande* o)
{
    lettreHverifiee(f, e, o);
}
[[gnu::aligned(128), VEXO_CONDITIONS_ELEMENTS]] void lettreIdirecte(const Forme& f, const Enonce& e,
                                                                    const Operande* o)
{
    lettreIverifiee(f, e, o);
}

[[gnu::aligned(128), VEXO_CONDITIONS_ELEMENTS]] void lettreFdirecte(const Forme& f, const Enonce& e,
                                                                    const Operande* o)
{
    lettreFverifiee(f, e, o);
}
[[gnu::aligned(128), VEXO_CONDITIONS_ELEMENTS]] void lettreKdirecte(const Forme& f, const Enonce& e,
                                                                    const Operande* o)
{
    lettreKverifiee(f, e, o);
}
[[gnu::aligned(128), VEXO_CONDITIONS_ELEMENTS]] void lettreLdirecte(const Forme& f, const Enonce& e,
                                                                    const Operande* o)
{
    lettreLverifiee(f, e, o);
}

VEXO_INSTALLATION void installerlettresverifiees()
{
    const auto code = octetinstr(Instr::CONDITION);
    const std::pair<uint8_t, std::pair<LettreDirecte, LettreVerifiee>> routines[] = {
        {'F', {lettreFdirecte, lettreFverifiee}},
        {'H', {lettreHdirecte, lettreHverifiee}},
        {'I', {lettreIdirecte, lettreIverifiee}},
        {'K', {lettreKdirecte, lettreKverifiee}},
        {'L', {lettreLdirecte, lettreLverifiee}}};
    for (const auto& [lettre, r] : routines) {
        LettreDecodeeCode& c = lettresdecodees[static_cast<std::size_t>(lettredecodee(code, lettre))];
        c.direct = r.first;
        c.verifiee = r.second;
    }
}

// String operation C of the commonest shape (rapide::comparaisoncourte): the
// destination's text compared with the text, byte for byte or through the
// table of small letters when the number is 1 or more, 1 or 0 given to the
// result as rendre gives it, what finchaine leaves. In a section of its own
// after the interpreter's other code (cmake/interprete.ld): no routine
// moves.
[[gnu::noinline, gnu::section("vexo.chaines_comparees")]] bool
rapide::comparaisoncourte(const Forme& f, const Enonce& e, bool (*autre)(const Forme&, const Enonce&))
{
    const Operande* o = f.operandes.data() + e.premier;
    const Operande& d = o[0];
    const Operande& s = o[2];
    const Operande& r = o[3];
    if (e.nops != 4 || o[1].tag != tagnombre || (d.tag != tagvariable && d.tag != taglocale) ||
        (s.tag != tagtexte && s.tag != tagvariable && s.tag != taglocale) ||
        (r.tag != tagvariable && r.tag != taglocale)) [[unlikely]]
        return autre(f, e);
    uint8_t* m = rapide::mem();
    int32_t dest, slot;
    const bool variable = r.tag == tagvariable;
    if (!rapide::slottexte(m, d, dest) || !rapide::slottexte(m, s, slot) ||
        (variable && !rapide::genrenumerique(m[r.adresse - 2])))
        return false;
    const std::string_view t = vartextes[static_cast<std::size_t>(dest)];
    const std::string_view u = rapide::texteslot(f, s, slot);
    bool egaux = t.size() == u.size();
    if (o[1].valeur >= 1) {
        for (std::size_t k = 0; egaux && k < t.size(); ++k)
            egaux = t[k] == u[k] || cp1252::lower(t[k]) == cp1252::lower(u[k]);
    } else if (t.size() > 16) {
        egaux = egaux && t == u;
    } else {
        for (std::size_t k = 0; egaux && k < t.size(); ++k)
            egaux = t[k] == u[k];
    }
    const double n = egaux ? 1 : 0;
    nomtableau = false;
    indtexte = 0;
    numnom = 0;
    adrlocale = 0;
    double v;
    if (variable) {
        adrdest = adrvariable = r.adresse;
        typeoperande = typenombre;
        v = rapide::valeurvariable(m, r.adresse);
        m[r.adresse - 1] = tagnombre;
        rapide::ecrire8(m, r.adresse, n);
    } else {
        const int32_t a = baselocales + r.adresse;
        adrdest = a;
        adrvariable = 0;
        typeoperande = typelocale;
        v = rapide::lire8(m, a);
        if (a != 0)
            rapide::ecrire8(m, a, n);
    }
    valnum = r.moins ? -v : v;
    adrtableau = 0;
    valtexte.clear();
    drapaffectation = 0;
    ptrinstr = e.suivant;
    return true;
}

// CONDITION D (a comparison of numbers choosing a text) and H (two of them
// joined, choosing a text) whose numbers read array elements
// (`CONDITION(D, grille[x, h], 2, 0, ., #, c$)`, `t[i] + 1`, elements of
// two indices, in any of the numbers): the twins of the two letters
// (installerlettreelements), which run them from their decoded statements.
// Each statement is checked whole first, every element's indices as the
// evaluator takes them, the texts and the text place as the letters of
// vexo_conditionstextes.cpp check theirs; a refused one goes to the byte
// path, nothing changed. Then what reading every operand one after another
// leaves is set from the values the check found, and the chosen text
// written into its place as the handler writes it. (In the
// room that the choosing routines' section leaves, cmake/interprete.ld:
// they move no other routine.)

namespace
{

// The numbers of a statement, each checked as the evaluator reads it (an
// element's indices as it takes them) and worked out once: their values,
// where the elements they read lie, and what reading them one after
// another leaves that a later read does not set again (the array of the
// last expression's last element, 0 for an expression of none, when an
// expression was read) after all but the last, and after all.
template <int N> struct Nombres {
    double v[N];
    Traces t[N];
    bool expression = false, expressionavant = false;
    int32_t tableau = 0, tableauavant = 0;
    void laisser(bool tous) const
    {
        if (tous ? expression : expressionavant) {
            adrtableau = tous ? tableau : tableauavant;
            indtextetab = 0;
        }
    }
};

template <int N>
[[gnu::always_inline]] inline bool nombreslus(const Forme& f, const Operande* o, Nombres<N>& n)
{
    const int32_t base = baselocales;
    for (int k = 0; k < N; ++k) {
        if (k == N - 1) {
            n.expressionavant = n.expression;
            n.tableauavant = n.tableau;
        }
        if (o[k].tag == tagexpression) {
            const Expression& x = f.expressions[static_cast<std::size_t>(o[k].adresse)];
            if (x.elements) {
                if (!rapide::valeurexpression(f, x, base, n.v[k], n.t[k]))
                    return false;
                n.expression = true;
                n.tableau = n.t[k].tableau;
                continue;
            }
            n.tableau = 0;
        }
        if (!rapide::valeurverifiee(f, o[k], base, n.v[k], n.expression))
            return false;
    }
    return true;
}

// The last number read in number mode as its check found it (what
// OperandesDecodes::lire leaves), when the text place is a local, which
// sets no adrdest: that read may leave it.
template <int N>
[[gnu::always_inline]] inline void lirederniere(const Forme& f, const Operande& o, const Nombres<N>& n)
{
    if (o.tag == tagexpression && f.expressions[static_cast<std::size_t>(o.adresse)].elements)
        rapide::apresexpressionlue(f, f.expressions[static_cast<std::size_t>(o.adresse)], n.v[N - 1],
                                   &n.t[N - 1]);
    else
        rapide::lirenombre(f, o);
}

// The statement's two texts (operands k, k + 1) and its text place (k + 2)
// as the run takes them; the place's slot in `slot`.
[[gnu::always_inline]] inline bool textelisible(const Operande* o, int k, int32_t& slot)
{
    const uint8_t* m = rapide::mem();
    const Operande& d = o[k + 2];
    return rapide::slottexte(m, o[k], slot) && rapide::slottexte(m, o[k + 1], slot) &&
           (d.tag == tagvariable || (d.tag == taglocale && d.n >= 10)) && rapide::slottexte(m, d, slot) &&
           slot >= 0 && slot < nbvartextes;
}

// r1 (operand k), r2 (k + 1) and the place (k + 2) read in text mode (their
// reads leave the place's old text in valtexte), then the text of operand
// `choisi` written into the place, slot `slot`.
[[VEXO_CONDITIONS_CHOISIES]] void rendrechoisi(const Forme& f, const Operande* o, int k, int choisi,
                                               int32_t slot)
{
    const uint8_t* m = rapide::mem();
    int32_t adr = adrdest;
    for (int i = k; i < k + 3; ++i)
        adr = rapide::adressetexte(o[i], adr);
    adrdest = adr;
    rapide::apresdernieretexte(m, o[k + 2]);
    std::string& place = vartextes[static_cast<std::size_t>(slot)];
    valtexte.assign(place);
    const std::string_view t = rapide::textede(f, m, o[choisi]);
    if (t.data() != place.data())
        place.assign(t);
}

} // namespace
// D: a op b, then r1, r2 and the place; tabargs left holding a, op and b.

[[gnu::noinline, VEXO_CONDITIONS_CHOISIES]] bool lettreDchoisie(const Forme& f, const Enonce& e,
                                                                const Operande* o)
{
    Nombres<3> n;
    int32_t slot;
    if (!nombreslus(f, o, n) || !textelisible(o, 3, slot))
        return false;
    ++evenementsexternes;
    const bool locale = o[5].tag == taglocale;
    n.laisser(!locale);
    if (locale)
        lirederniere(f, o[2], n);
    tabargs[0] = n.v[0];
    tabargs[1] = n.v[1];
    tabargs[2] = n.v[2];
    rendrechoisi(f, o, 3, compnombres(n.v[1], n.v[0], n.v[2]) ? 3 : 4, slot);
    if (etatexec == 0)
        ptrinstr = e.suivant;
    return true;
}

// H: a op b, join, c op2 d, then r1, r2 and the place; tabargs left as the
// second comparison's reads leave it.
[[gnu::noinline, VEXO_CONDITIONS_CHOISIES]] bool lettreHchoisie(const Forme& f, const Enonce& e,
                                                                const Operande* o)
{
    Nombres<7> n;
    int32_t slot;
    if (!nombreslus(f, o, n) || !textelisible(o, 7, slot))
        return false;
    ++evenementsexternes;
    const bool locale = o[9].tag == taglocale;
    n.laisser(!locale);
    if (locale)
        lirederniere(f, o[6], n);
    const double* v = n.v;
    tabargs[0] = v[4];
    tabargs[1] = v[5];
    tabargs[2] = v[6];
    rendrechoisi(f, o, 7, joindre(v[3], compnombres(v[1], v[0], v[2]), compnombres(v[5], v[4], v[6])) ? 7 : 8,
                 slot);
    if (etatexec == 0)
        ptrinstr = e.suivant;
    return true;
}

namespace
{
// The comparisons of texts of K and L of another index (comparelus), out
// of the way of the run loop's routines: in the room after the choosing
// ones, which moves none of them.
[[gnu::noinline, gnu::flatten, VEXO_CONDITIONS_CHOISIES]] bool
comparaisonautre(double index, std::string_view s, std::string_view t)
{
    return comparetextes(index, s, t);
}
} // namespace

} // namespace Vexo
