// DATATABLES K and L of numbers from their decoded statements, put in place
// of the direct routines datatables.cpp installs (read or write one element
// of a number list). (A file of its own, compiled without cold parts and
// jump tables, its code in a section of its own that the link script lays
// after all the interpreter's code with the page offset of what follows
// kept: neither the run loop, the handlers nor the sections after all
// other code move. It emits no copy of the run loop's inline routines,
// whose kept copy is the interpreter library's.)
#include <cmath>
#include <cstddef>
#include <vector>

#include "script/instructions/storage/stockage.h"
#include "script/interpreter/vexo_lecturesverifiees.h"
#include "script/interpreter/vexo_lettres.h"
#include "script/interpreter/vexo_tableslitterales.h"

namespace Vexo
{

namespace
{

// K and L's verified routines, which the run loop runs in place of their
// direct routines, for every statement of their decoded shapes: each
// number a literal, a variable or a local (a minus or not), a chain of a
// plain operand and at most three steps (`MOD(i * 13, 50) + 1`), worked out
// as the run loop works such chains out, or another expression that reads
// no array element, worked out by the decoded letters' reader. Each leaves
// the decoder's variables as the bytes leave them: the three numbers
// truncated in tabargs, what its last operand's reading leaves and, after
// an expression read before it, adrtableau and indtextetab cleared; false,
// with nothing changed, when an operand cannot be read here (a variable
// that holds no number). (In a section of their own that the link script
// lays after all the interpreter's code: nothing else moves.)
#define VEXO_TABLES_COMPTES [[gnu::section("tables_comptes")]]

// An expression that is no chain of joined steps, read as the other
// numbers are: true when it reads no array element and its variables
// hold numbers.
[[gnu::always_inline]] inline bool autrelisible(const Forme& f, const Operande& d, const uint8_t* m)
{
    if (d.tag != tagexpression)
        return false;
    const Expression& x = f.expressions[static_cast<std::size_t>(d.adresse)];
    return !x.elements && rapide::calculvalide(f, x, m);
}

// The three numbers worked out and truncated into v; false, with nothing
// changed, when one cannot be read here.
[[gnu::always_inline]] inline bool troisnombres(const Forme& f, const Operande* o, int n, const uint8_t* m,
                                                int32_t base, double* v, bool& expression)
{
    for (int k = 0; k < 3; ++k) {
        if (!stockage::nombrejoint(f, o[k], m, base, v[k], expression)) [[unlikely]] {
            if (!autrelisible(f, o[k], m))
                return false;
            expression = true;
            v[k] = OperandesDecodes(f, o, n, 0).valeur(k);
        }
        v[k] = std::trunc(v[k]);
    }
    return true;
}

// What they leave once read, before the last operand's reading: the
// numbers in tabargs, adrdest from the last one that names a place (unless
// the last operand names one: `dest`), adrtableau and indtextetab cleared
// after an expression; the statement counted.
[[gnu::always_inline]] inline void aprestrois(const Forme& f, const Operande* o, int32_t base,
                                              const double* v, bool expression, bool dest)
{
    ++evenementsexternes;
    tabargs[0] = v[0];
    tabargs[1] = v[1];
    tabargs[2] = v[2];
    if (!dest) {
        int32_t adr = adrdest;
        for (int k = 0; k < 3; ++k)
            adr = rapide::adressesuivie(f, o[k], base, adr);
        adrdest = adr;
    }
    if (expression) {
        adrtableau = 0;
        indtextetab = 0;
    }
}

// The element of the three numbers, truncated, as the handler finds it.
[[gnu::always_inline]] inline double* elementtronque(const double* v)
{
    return stockage::elementtronque(v[0], v[1], v[2]);
}

// Every shape but the commonest (the table and the list whole literals,
// tableslitterales.h), out of the way of that one's code.
[[gnu::noinline]] VEXO_TABLES_COMPTES bool lettreKgenerale(const Forme& f, const Enonce& e, const Operande* o)
{
    const uint8_t* m = rapide::mem();
    const int32_t base = baselocales;
    // The value checked first (a chain worked out then: that changes
    // nothing), another expression worked out last as lireoperande reads it.
    const Operande& t = o[3];
    double x = 0;
    bool calculee = false;
    const bool joint = stockage::nombrejoint(f, t, m, base, x, calculee);
    double v[3];
    bool expression = false;
    if ((!joint && !autrelisible(f, t, m)) || !troisnombres(f, o, e.nops, m, base, v, expression))
        [[unlikely]]
        return false;
    aprestrois(f, o, base, v, expression, false);
    if (joint) [[likely]] {
        stockage::apreslu(f, t, base, x);
    } else {
        // (By the decoded letters' reader, whose routines are the run
        // loop's: inline here, they would have been copied among the
        // handlers' code.)
        x = OperandesDecodes(f, o, e.nops, e.suivant).lire(3);
    }
    ptrinstr = e.suivant;
    if (double* p = elementtronque(v))
        *p = x;
    return true;
}

[[gnu::noinline]] VEXO_TABLES_COMPTES bool lettreLgenerale(const Forme& f, const Enonce& e, const Operande* o)
{
    const uint8_t* m = rapide::mem();
    const int32_t base = baselocales;
    const Operande& d = o[3];
    double v[3];
    bool expression = false;
    if ((d.tag != taglocale && (d.tag != tagvariable || !rapide::genrenumerique(m[d.adresse - 2]))) ||
        !troisnombres(f, o, e.nops, m, base, v, expression)) [[unlikely]]
        return false;
    aprestrois(f, o, base, v, expression, true);
    // The place read as a number (its old value into valnum), then the
    // element's value written there.
    stockage::apreslu(f, d, base,
                      d.tag == taglocale ? rapide::lire8(m, base + d.adresse)
                                         : rapide::valeurvariable(m, d.adresse));
    ptrinstr = e.suivant;
    const double* p = elementtronque(v);
    posernombre(d, p ? *p : 0);
    if (d.tag == taglocale)
        adrlocale = 0;
    return true;
}

VEXO_TABLES_COMPTES bool lettreKverifiee(const Forme& f, const Enonce& e, const Operande* o)
{
    return stockage::ecrirelitterale(f, e, o, rapide::mem(), baselocales) || lettreKgenerale(f, e, o);
}

VEXO_TABLES_COMPTES bool lettreLverifiee(const Forme& f, const Enonce& e, const Operande* o)
{
    return stockage::lirelitterale(f, e, o, rapide::mem(), baselocales) || lettreLgenerale(f, e, o);
}

} // namespace

VEXO_INSTALLATION void installerlettrescomptestables()
{
    const uint8_t code = octetinstr(Instr::DATATABLES);
    if (const int i = lettredecodee(code, 'K'); i >= 0)
        lettresdecodees[static_cast<std::size_t>(i)].verifiee = lettreKverifiee;
    if (const int i = lettredecodee(code, 'L'); i >= 0)
        lettresdecodees[static_cast<std::size_t>(i)].verifiee = lettreLverifiee;
}

} // namespace Vexo
