// MATHTOOLS A (a formula's text stored in a slot), B (a slot's text read
// back) and C (every slot emptied) run from their decoded statements, so
// that a loop storing and reading formulas does not leave the run loop for
// the handler at each one. (A file of its own, compiled alone, its routines
// in a section of their own after all the interpreter's code, which moves
// the code after it by whole pages (cmake/interprete.ld): the handlers keep
// their places.)
//
// Each routine does what the handler does once it has read its letter, the
// operands read in its order, as the bytes read them: the numbers as
// lirenombres or lirenombre leave them, the text as reading it in text mode
// leaves the decoder's variables and valtexte, a text destination written
// as rendretexte writes it. A statement whose text cannot be read here (an
// element whose table refuses its index) or whose destination is no plain
// text goes to the handler, nothing changed.
//
// A stores its text trimmed, its round brackets made square and upper-cased
// when its brackets pair up (nothing stored otherwise). That form depends on
// the text alone: the last texts stored are kept with their forms, so that
// a slot whose texts take turns gets each one's form without making it
// again.
#include "script/instructions/textesformules.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"
#include "script/instructions/instructions.h"
#include "script/instructions/mathtools.h"
#include "script/instructions/reglages.h"
#include "script/interpreter/vexo_formeformule.h"
#include "script/interpreter/vexo_lettres.h"
#include "script/interpreter/vexo_memoire.h"

namespace Vexo
{

// Their section, after all the interpreter's code (cmake/interprete.ld).
#define FORMULES_APRES "mathtools_formules"

namespace
{

// A text as A stores it: false when its brackets do not pair up (nothing
// is stored), else its form into `forme` (empty for a blank text, which
// empties the slot).
[[gnu::section(FORMULES_APRES)]] bool formestockee(std::string_view brut, std::string& forme)
{
    const std::string_view t = cp1252::trimmed(brut);
    forme.clear();
    int ouvrants = 0, fermants = 0;
    for (char c : t) {
        if (c == '(')
            c = '[';
        if (c == ')')
            c = ']';
        ouvrants += c == '[';
        fermants += c == ']';
        forme.push_back(cp1252::upper(c));
    }
    return ouvrants == fermants;
}

// The last texts A was given, each with what it stores. A text longer than
// `longueurretenue` is worked out each time and not kept. Made on the
// first use and never destroyed (no routine runs at the start or the end
// of a program for it).
constexpr std::size_t textesretenus = 8;
constexpr std::size_t longueurretenue = 256;
struct TexteRetenu {
    std::string brut;
    std::string forme;
    bool stocke = false;
    bool present = false;
};
struct Retenus {
    std::array<TexteRetenu, textesretenus> textes;
    std::size_t suivant = 0;
    std::size_t dernier = 0; // the last one found
    TexteRetenu longtexte;   // a long text, worked out each time
};
Retenus* retenus = nullptr;

// Whether a and b hold the same bytes: the short texts formulas are (up to
// 16 bytes) by two overlapping loads of each, the others by memcmp.
[[gnu::always_inline]] inline bool memetexte(const std::string& a, std::string_view b)
{
    const std::size_t n = b.size();
    if (a.size() != n)
        return false;
    const char* p = a.data();
    const char* q = b.data();
    const auto egaux = [&](std::size_t largeur) {
        uint64_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        std::memcpy(&x0, p, largeur);
        std::memcpy(&y0, q, largeur);
        std::memcpy(&x1, p + n - largeur, largeur);
        std::memcpy(&y1, q + n - largeur, largeur);
        return ((x0 ^ y0) | (x1 ^ y1)) == 0;
    };
    if (n >= 8 && n <= 16)
        return egaux(8);
    if (n >= 4 && n < 8)
        return egaux(4);
    if (n < 4) {
        for (std::size_t k = 0; k < n; ++k)
            if (p[k] != q[k])
                return false;
        return true;
    }
    return std::memcmp(p, q, n) == 0;
}

// The entry of the text `brut`: the one kept, or the oldest made anew for it.
[[gnu::noinline, gnu::section(FORMULES_APRES)]] const TexteRetenu& retenu(std::string_view brut)
{
    if (retenus == nullptr)
        retenus = new Retenus;
    Retenus& r = *retenus;
    if (brut.size() > longueurretenue) {
        r.longtexte.stocke = formestockee(brut, r.longtexte.forme);
        return r.longtexte;
    }
    // Sought from the one after the last found: texts that take turns in
    // order are found at the first look.
#pragma GCC unroll 1
    for (std::size_t k = 1; k <= textesretenus; ++k) {
        const std::size_t i = (r.dernier + k) % textesretenus;
        const TexteRetenu& t = r.textes[i];
        if (t.present && memetexte(t.brut, brut)) {
            r.dernier = i;
            return t;
        }
    }
    r.dernier = r.suivant;
    TexteRetenu& t = r.textes[r.suivant];
    r.suivant = (r.suivant + 1) % textesretenus;
    t.brut.assign(brut);
    t.stocke = formestockee(brut, t.forme);
    t.present = true;
    return t;
}

// The target text of a local number 0 .. 10, as A writes it.
[[gnu::always_inline]] inline void poserCible(std::string& cible, int t)
{
    if (t < 10) {
        cible.assign(1, static_cast<char>('0' + t));
        return;
    }
    cible.assign("10");
}

[[gnu::always_inline]] inline double lire8(const uint8_t* m, int32_t pos)
{
    double v;
    std::memcpy(&v, m + pos, 8);
    return v;
}

// The value of the last operand that the index of the element x reads,
// which reading the element leaves in valnum.
[[gnu::always_inline]] inline double dernierlu(const Forme& f, const Expression& x, const uint8_t* m,
                                               int32_t base)
{
    const PasCalcul& c = f.calculs[x.debut + static_cast<uint32_t>(x.dernier)];
    double v;
    switch (c.sorte) {
    case Calcul::nombre:
        return c.valeur;
    case Calcul::variable:
    case Calcul::variablemoins:
        v = m[c.adresse - 1] == tagnombre ? lire8(m, c.adresse) : 0.0;
        break;
    default: // Calcul::locale, Calcul::localemoins
        v = lire8(m, base + c.adresse);
        break;
    }
    return c.sorte == Calcul::variablemoins || c.sorte == Calcul::localemoins ? -v : v;
}

// The decoder's variables that reading the text operand d, of slot `slot`,
// in text mode leaves, as the run loop's reads of texts leave them: every
// one that reading a number sets cleared, then those of the literal, the
// text variable or local, or the element of a text table (its table, the
// place of its index's last operand that names one, else its table's name,
// and that operand's value).
[[gnu::section(FORMULES_APRES)]] void apreslecture(const Forme& f, const Operande& d, int32_t slot)
{
    const uint8_t* m = memoire.data();
    adrlocale = 0;
    adrvariable = 0;
    nomtableau = false;
    indtexte = 0;
    numnom = 0;
    valnum = 0;
    switch (d.tag) {
    case tagtexte:
        adrdest = d.pos + 1;
        typeoperande = typelitteral;
        return;
    case tagvariable:
        adrdest = d.adresse;
        indtexte = m[d.adresse - 1];
        numnom = mot16(d.adresse - DescVariable::valeur);
        typeoperande = typevariabletexte;
        return;
    case taglocale:
        indtexte = scriptexec + 235 + d.n;
        typeoperande = typevariabletexte;
        return;
    case tagindexee: {
        const int32_t base = baselocales;
        const Expression& x = f.expressions[static_cast<std::size_t>(d.adresse)];
        const int32_t nom =
            tabvariables + (static_cast<int32_t>(d.n) - 1) * tailledescvariable + DescVariable::valeur;
        adrdest = x.dest == Apres::connue ? x.placedest : x.dest == Apres::locale ? base + x.placedest : nom;
        adrlocale = x.locale == Apres::locale ? base + x.placelocale : 0;
        valnum = dernierlu(f, x, m, base);
        indtexte = slot;
        indtextetab = 0;
        typeoperande = typeexpression;
        adrtableau = nom;
        return;
    }
    default:
        typeoperande = 0;
        return;
    }
}

// A once its numbers are read (the slot n and the target t, truncated,
// what their reads leave that the text's read keeps set): the text, operand
// x of slot `slot`, read in text mode, then stored.
[[gnu::section(FORMULES_APRES)]] void stocker(const Forme& f, const Operande& x, int32_t slot, double n,
                                              double t)
{
    tabargs[0] = n;
    tabargs[1] = t;
    apreslecture(f, x, slot);
    if (x.tag == tagtexte)
        valtexte.assign(f.textes.data() + x.texte.debut, x.texte.longueur);
    else if (slot >= 0)
        valtexte.assign(vartextes[static_cast<std::size_t>(slot)]);
    else
        valtexte.clear();
    const TexteRetenu& r = retenu(valtexte);
    if (!r.stocke)
        return; // not stored, nothing reported
    Vexo2::formulestockee();
    const auto k = static_cast<std::size_t>(borner(n, 0, 128));
    std::string& formule = tabformules[0][k];
    std::string& cible = tabformules[1][k];
    if (r.forme.empty()) {
        formule.clear();
        cible.assign(1, '0');
        return;
    }
    // (An equal text keeps its kept form: the form is found by the text.)
    if (!memetexte(formule, r.forme))
        formule.assign(r.forme);
    poserCible(cible, static_cast<int>(borner(t, 0, 10)));
}

// A: the slot and the target read as lirenombres(2, 1) reads them, then the
// text (a literal, a text variable or local, an element of a text table)
// read in text mode, then stored. The text's read sets every variable the
// numbers' reads set but adrdest, which a text local leaves, and what an
// expression among them leaves of elements (OperandesDecodes::valeur).
[[gnu::section(FORMULES_APRES)]] bool lettreA(const OperandesDecodes& o)
{
    const Forme& f = o.formelue();
    const Operande& x = o.operandeslus()[2];
    int32_t slot;
    if (!rapide::slottexteouelement(f, x, slot))
        return false;
    const bool suivre = x.tag == taglocale;
    const double n = std::trunc(suivre ? o.lire(0) : o.valeur(0));
    const double t = std::trunc(suivre ? o.lire(1) : o.valeur(1));
    stocker(f, x, slot, n, t);
    return true;
}

// A number operand that is a literal, a numeric variable or a local, with
// its minus or not: its value, and in `adr` the place its read leaves in
// adrdest (`adr` as it was for a literal); false, nothing read, for any
// other (an expression, an empty operand, a variable that holds an array or
// a text), which the decoded road reads.
[[gnu::always_inline]] inline bool plain(const Operande& o, double& v, int32_t& adr)
{
    const uint8_t* m = memoire.data();
    double x;
    switch (o.tag) {
    case tagnombre:
        v = o.valeur;
        return true;
    case tagvariable: {
        const uint8_t g = m[o.adresse - 2];
        if (g < 32 && (g == genretableaunombres || g == genretableautextes || g == genretexte))
            return false;
        x = m[o.adresse - 1] == tagnombre ? lire8(m, o.adresse) : 0.0;
        adr = o.adresse;
        break;
    }
    case taglocale:
        adr = baselocales + o.adresse;
        x = lire8(m, adr);
        break;
    default:
        return false;
    }
    v = o.moins ? -x : x;
    return true;
}

// A of plain numbers, as lettreA runs it once the run loop has checked its
// operands: every operand checked before anything is written, then run;
// false, nothing changed, for a statement the decoded road runs.
[[gnu::section(FORMULES_APRES)]] bool verifieeA(const Forme& f, const Enonce& e, const Operande* o)
{
    double n, t;
    int32_t adr = adrdest, slot;
    if (!plain(o[0], n, adr) || !plain(o[1], t, adr) || !rapide::slottexteouelement(f, o[2], slot))
        return false;
    ++evenementsexternes;
    adrdest = adr;
    stocker(f, o[2], slot, std::trunc(n), std::trunc(t));
    ptrinstr = e.suivant;
    return true;
}
[[gnu::section(FORMULES_APRES)]] void directA(const Forme& f, const Enonce& e, const Operande* o)
{
    verifieeA(f, e, o);
}

// The slot of B's destination, operand k: a text variable that no element
// binding holds (the binding looked up only while bindings are on) or a
// text local; false for any other, or a slot out of the texts (the
// handler's error).
[[gnu::always_inline]] inline bool destination(const OperandesDecodes& o, int k, int32_t& slot)
{
    const Operande& d = o.operandeslus()[k];
    const uint8_t* m = memoire.data();
    if (d.tag == tagvariable) {
        if (m[d.adresse - 2] != genretexte || (drapliaison == 1 && !o.textesimple(k)))
            return false;
        slot = m[d.adresse - 1];
    } else if (d.tag == taglocale && d.n >= 10) {
        slot = scriptexec + 235 + d.n;
    } else {
        return false;
    }
    return slot > 0 && slot < nbvartextes;
}

// B once its slot is read (n, held to 0 .. 128): the destination, operand
// 1 of slot `slot`, read in text mode (its old text into valtexte), then
// given the slot's text. (Its third operand, the handler never reads.)
[[gnu::always_inline]] inline void rendre(const OperandesDecodes& o, int32_t slot, std::size_t n)
{
    apreslecture(o.formelue(), o.operandeslus()[1], slot);
    std::string& place = vartextes[static_cast<std::size_t>(slot)];
    valtexte.assign(place);
    const std::string& formule = tabformules[0][n];
    if (!memetexte(place, formule))
        place.assign(formule);
}

// B: the slot read as lirenombre reads it, then the destination.
[[gnu::section(FORMULES_APRES)]] bool lettreB(const OperandesDecodes& o)
{
    int32_t slot;
    if (!destination(o, 1, slot))
        return false;
    rendre(o, slot, static_cast<std::size_t>(o.lire(0, 0, 128, true)));
    return true;
}

// B of a plain slot, as lettreB runs it.
[[gnu::section(FORMULES_APRES)]] bool verifieeB(const Forme& f, const Enonce& e, const Operande* o)
{
    const OperandesDecodes lus(f, o, e.nops, e.suivant);
    double v;
    int32_t adr = adrdest, slot;
    if (!plain(o[0], v, adr) || !destination(lus, 1, slot))
        return false;
    ++evenementsexternes;
    // (The destination's read sets every variable the slot's read sets but
    // adrdest, which a text local leaves.)
    adrdest = adr;
    rendre(lus, slot, static_cast<std::size_t>(borner(std::trunc(v), 0, 128)));
    ptrinstr = e.suivant;
    return true;
}
[[gnu::section(FORMULES_APRES)]] void directB(const Forme& f, const Enonce& e, const Operande* o)
{
    verifieeB(f, e, o);
}

// C: every slot emptied, its target none.
[[gnu::section(FORMULES_APRES)]] bool lettreC(const OperandesDecodes&)
{
    for (std::size_t n = 0; n < 129; ++n) {
        tabformules[0][n].clear();
        tabformules[1][n].assign(1, '0');
    }
    return true;
}

} // namespace

VEXO_INSTALLATION void installertextesformules()
{
    const Instr m = Instr::MATHTOOLS;
    installerlettredirecte(m, {execmathtools, 'A', "nne", 3, 3, lettreA}, directA, verifieeA);
    installerlettredirecte(m, {execmathtools, 'B', "ntd", 3, 3, lettreB}, directB, verifieeB);
    installerlettredirecte(m, {execmathtools, 'C', "", 0, 0, lettreC}, nullptr);
}

} // namespace Vexo
