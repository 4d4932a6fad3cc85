// The form of a formula string (see vexo_formules.cpp for the language of
// formulas and the text evaluator that the form reproduces).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/text/numbers.h"

// Hidden symbols: the code of the program that links them reaches them
// directly, not through the global offset table.
#pragma GCC visibility push(hidden)
namespace Vexo2
{

// What the text evaluator and the form share.
namespace formule
{

constexpr char paragraphe = '\xA7';
extern const char* const fonctions[16];

inline bool estoperateur(char c)
{
    switch (c) {
    case '^':
    case '*':
    case '/':
    case '\\':
    case '+':
    case '-':
    case '#':
    case '&':
    case '!':
    case paragraphe:
        return true;
    default:
        return false;
    }
}

inline bool signe(char c)
{
    return c == '+' || c == '-';
}

// v as a 32-bit whole number, rounded half to even; false out of range.
inline bool entier(double v, int32_t& out)
{
    if (v >= -2147483648.0 && v <= 2147483647.0) {
        const auto i = static_cast<int32_t>(v);
        if (i == v) { // already whole: nothing to round
            out = i;
            return true;
        }
    }
    return numtext::toInt32(v, out);
}

// The whole-number operators of ia and ib (# the remainder, & and, ! or,
// the paragraph sign exclusive or, the backslash the quotient) into haut;
// false for a remainder or a quotient by 0.
[[gnu::always_inline]] inline bool operationdesentiers(char op, int32_t ia, int32_t ib, double& haut)
{
    switch (op) {
    case '#':
        if (ib == 0)
            return false;
        haut = ib == -1 ? 0 : ia % ib;
        return true;
    case '&':
        haut = ia & ib;
        return true;
    case '!':
        haut = ia | ib;
        return true;
    case paragraphe:
        haut = ia ^ ib;
        return true;
    default: // backslash
        if (ib == 0)
            return false;
        haut = ib == -1 ? -static_cast<double>(ia) : ia / ib;
        return true;
    }
}

inline bool lettre(char c)
{
    unsigned char u = static_cast<unsigned char>(c);
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || c == '_' || (u >= 0xC0);
}

inline bool chiffre(char c)
{
    return c >= '0' && c <= '9';
}

// The function number n (in the order of `fonctions`) of x; NaN where it
// has no value.
double fonction(int n, double x);

// The operation `op` on a and b, into v, not yet rounded; false on a fault
// (an operand out of the whole numbers' range for #, &, !, the paragraph
// sign and \, or a division by 0 of the last two kinds).
bool operation(char op, double a, double b, double& v);

// Whether the n bytes at p and q are the same, read eight bytes at a time
// (the last eight over the last word read when n is not a multiple of
// eight; fewer than eight by two reads of four or two that may overlap).
[[gnu::always_inline]] inline bool memesoctets(const char* p, const char* q, std::size_t n)
{
    if (n >= 8) {
        uint64_t x, y;
        for (std::size_t i = 0; i + 8 < n; i += 8) {
            std::memcpy(&x, p + i, 8);
            std::memcpy(&y, q + i, 8);
            if (x != y)
                return false;
        }
        std::memcpy(&x, p + n - 8, 8);
        std::memcpy(&y, q + n - 8, 8);
        return x == y;
    }
    if (n >= 4) {
        uint32_t a, b, c, d;
        std::memcpy(&a, p, 4);
        std::memcpy(&b, q, 4);
        std::memcpy(&c, p + n - 4, 4);
        std::memcpy(&d, q + n - 4, 4);
        return ((a ^ b) | (c ^ d)) == 0;
    }
    if (n >= 2) {
        uint16_t a, b, c, d;
        std::memcpy(&a, p, 2);
        std::memcpy(&b, q, 2);
        std::memcpy(&c, p + n - 2, 2);
        std::memcpy(&d, q + n - 2, 2);
        return ((a ^ b) | (c ^ d)) == 0;
    }
    return n == 0 || *p == *q;
}

} // namespace formule

// A formula read once: numbers, operators, groups in [ ], functions and
// words (locals V0..V9, named variables), each group a range of `elements`.
struct FormeFormule {
    enum Sorte : uint8_t { nombre, operateur, groupe, fonction, mot };
    struct Element {
        Sorte sorte;
        char op;
        int16_t n;    // function number, or local V0..V9 (-1 none)
        uint32_t fin; // groupe, fonction: the index after the group
        bool direct;  // groupe, fonction: the group is operands between operators
        double v;
        std::string nom; // mot
    };
    std::vector<Element> elements;
    bool valable = false;
    bool direct = false; // the whole formula is operands between operators
    // One step of the postfix program of a kept formula.
    struct Pas {
        enum Code : uint8_t { nombre, locale, nommee, fois, plus, operation, positif, fonction };
        Code code;
        char op;          // fois (* /), plus (+ -), operation (the others)
        int16_t n;        // locale: V0..V9; fonction: its number; operations: 1 for v as right operand
        uint32_t element; // nommee, fonction: the element of the word
        double v;         // nombre, operations
        // nommee, fonction: the first name number whose name is the word's
        // (0 none), as found while the names' generation was `generation`
        // (0 not yet searched).
        mutable uint32_t generation = 0;
        mutable int16_t numero = 0;
    };
    std::vector<Pas> programme; // empty where the formula is not compiled
};
// The form of the formula s; not valable when it holds a shape the form does
// not model, or blanks between two characters of words or numbers (the text
// evaluator drops its blanks once the values are in: "V1 2" is a number).
void analyserformule(const std::string& s, FormeFormule& f);

// The formula worked out from its form, its locals and named variables put
// in when `variables`; false to leave it to the text evaluator.
bool evaluerforme(const FormeFormule& f, bool variables, double& resultat);

// evaluerforme(f, true, resultat) for the formula text `lu` whose form f
// is (operation G), by the second program of the kept formulas first, made
// once for each text (vexo_formessignees.cpp).
bool evaluertexte(const FormeFormule& f, const std::string& lu, double& resultat);

// The postfix program of the form, made where the whole formula is operands
// between operators down to every group and argument; empty otherwise.
void compilerforme(FormeFormule& f);

// analyserformule(s, f) then compilerforme(f), read where operation G meets
// a formula text it does not keep (vexo_chaines.cpp), or the form kept of
// the same text read before taken back (f's own then kept in its place for
// the text f held, vexo_formeformule.cpp: FormesTextes).
void lireformetexte(const std::string& s, FormeFormule& f);

// The value of the form's program before the bounds, the locals read from
// the header `tete` when `variables`; false where it gives up (the form's
// other roads then work the formula out).
bool calculerprogramme(const FormeFormule& f, bool variables, int32_t tete, double& v);

// The form kept with the MATHTOOLS slot that holds `formule` (found by its
// address), read again when the slot's text has changed; null for a text
// that is not a slot.
const FormeFormule* formegardee(const std::string& formule);

// The form kept with MATHTOOLS slot n (0 .. 128), read again when the
// slot's text has changed.
const FormeFormule& formeducreneau(std::size_t n);

// A slot's form, read from `texte` where `lue`, whose text changes into
// `voulu`: where one of the last forms the slots left was read from
// `voulu`, it takes the slot's place and the slot's own form (where `lue`)
// its place among them (true); otherwise the slot's own takes the place of
// the oldest of them, whose text and form the slot then holds to be read
// again (false). A form depends on its text alone, its words' variables
// being searched again whenever the names change (vexo_formessignees.cpp).
bool reprendreforme(std::string& texte, FormeFormule& forme, bool lue, const std::string& voulu);

// The formula of MATHTOOLS slot n (0 .. 128, not empty) worked out with the
// running script's locals and the named variables, as evalueformule(slot, 1)
// works it out, from the slot's kept form.
double evaluergardee(std::size_t n);

// The same value by a second program of the slot's form, which takes values
// of either sign in products and quotients and rounds each value to 15
// digits without its text, for the running script whose numeric locals lie
// at `locales` (its head's place and 6, not 0: outils::locales); evaluergardee
// where it gives up (vexo_formessignees.cpp).
double evaluergardeesignee(std::size_t n, int32_t locales);

// The same value, by steps on whole numbers where the slot's program takes
// only whole numbers within the bounds it was made with (checked once, as
// the locals it reads are); evaluergardeesignee otherwise
// (vexo_formessignees.cpp).
double evaluercreneau(std::size_t n, int32_t locales);

// The runs that the steps without their rounding of slot n's program gave
// up on, four for each less one for each run they took to its end (none
// below 0); -1 where the slot has no such steps or leaves them to the
// rounded road (vexo_formessignees_exactes.h). For the tests.
int echecsexacts(std::size_t n);

// MATHTOOLS E's slots premier .. dernier (0 .. 128, premier < dernier)
// worked out in order as evaluercreneau works them out, each value written
// into its target local (the slot's target text: 1 .. 10 for V0 .. V9, 0
// none); the last value, 0 when every slot is empty.
double evaluerplage(int premier, int dernier, int32_t locales);

// The same, each step's value rounded to 15 digits by a road that gives the
// same bits as the text's writing and reading back (MATHTOOLS E of literal
// slots, mathtoolsplage.cpp).
double evaluerplageenligne(int premier, int dernier, int32_t locales);

// Counts the formulas and targets that MATHTOOLS A stores (mathtools.cpp,
// textesformules.cpp: formulestockee before each store), so that what
// MATHTOOLS E checks once of a slot's program and target holds while it
// does not change (vexo_formessignees.cpp: plageentiere). A slot emptied
// needs no count: E finds it empty each time.
extern uint64_t epoqueformules;
void formulestockee() noexcept;

// evaluercreneau(n, locales)'s value by the steps with the rounding in
// line, a value that the formula reads again taken from its first reading
// (MATHTOOLS D, FONC).
double evaluerreprises(std::size_t n, int32_t locales);

// evaluerreprises(n, locales)'s value, a slot that evaluerreprises leaves
// to evaluercreneau taken by the same road as those it does not (FONC).
double evaluerfonc(std::size_t n, int32_t locales);

// evaluerplageenligne's values likewise (MATHTOOLS E of literal slots).
double evaluerplagereprises(int premier, int dernier, int32_t locales);

// A step's value v as the kept formulas' programs round it (15 digits, as
// the text writes it and reads it back; a whole number below 1e15 kept but
// for the sign of a zero), by that road; false, v left, for NaN.
bool arrondirpasenligne(double& v);

// arrondirpasenligne(v) by the road of the steps that take a value read
// again (evaluerreprises, evaluerplagereprises), the same value.
bool arrondirpasechelles(double& v);

// arrondirpasechelles(v) by the road of the resolved steps (the quotient
// by the scale as a product by its inverse), the same value.
bool arrondirpasresolu(double& v);

// The value of a^b as the resolved steps give it (pow(a, b) rounded by
// arrondirpasresolu) for b = 2 and 3 without pow, where the doubles about
// a^b round alike; false, v left, where they do not or b is another
// number.
bool puissancepasresolue(double a, double b, double& v);

// arrondirpasechelles(v) as a processor without a fused product works it
// out, the same value.
bool arrondirpassansfusion(double& v);

// arrondirpasenligne(v) by the road that keeps a value q / 2^j of 15
// digits or fewer (q odd) as it is; garde tells whether it did.
bool arrondirpasdyadique(double& v, bool& garde);

} // namespace Vexo2
#pragma GCC visibility pop
