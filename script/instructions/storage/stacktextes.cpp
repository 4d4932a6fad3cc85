// STACK P and Q of the commonest shapes from their decoded statement, put
// in place of the verified routines installerlettrespileliste installs,
// which keep every other statement: the numbers literals, variables or
// locals (a minus or not) or chains of a plain operand and at most three
// steps; P's place a plain text variable or local; Q's text a literal, a
// plain text variable or local, or an element of a text table of one
// index of the commonest shapes (`c$[j]`, `c$[j + 1]`). The text goes
// straight between the variable and the slot of stack 0, and valtexte is
// left as the bytes leave it (P: the place's old text, Q: the text).
// (A file of its own, compiled without cold parts, its code in a section
// of its own that the link script lays after the interpreter's code with
// the page offset of what follows kept: neither the calls' sections, the
// handlers nor the sections after all other code move. It emits no copy of
// the run loop's inline routines, whose kept copy is the interpreter
// library's.)
#include <cmath>
#include <emmintrin.h>
#include <string>
#include <string_view>
#include <utility>

#include "script/instructions/storage/stockage.h"
#include "script/interpreter/vexo_lecturesverifiees.h"
#include "script/interpreter/vexo_lettres.h"

#define VEXO_PILE_TEXTES [[gnu::section("pile_textes")]]
// P's routine after the interpreter's later sections: with Q's in the
// first, the two no longer fitted in its pages, and every section after it
// moved by a page.
#define VEXO_PILE_TEXTES_SUITE [[gnu::section("pile_textes_suite")]]

namespace Vexo
{

namespace
{

// x truncated towards zero, as std::trunc truncates it: a whole number of
// 32 bits, the commonest mode and position, kept as it is (-0 too).
[[gnu::always_inline]] inline double tronque(double x)
{
    if (static_cast<double>(_mm_cvttsd_si32(_mm_set_sd(x))) == x) [[likely]]
        return x;
    return std::trunc(x);
}

// The two numbers, a the mode and b the position, truncated; false, with
// nothing changed, for a shape left to the verified routine. (P reads its
// chains step by step: its code keeps the size it had, and Q's its place.)
template <bool reste>
[[gnu::always_inline]] inline bool nombres(const Forme& f, const Operande* o, double& a, double& b,
                                           bool& expression)
{
    const uint8_t* m = rapide::mem();
    const int32_t base = baselocales;
    if (!stockage::nombrejoint<reste>(f, o[0], m, base, a, expression) ||
        !stockage::nombrejoint<reste>(f, o[1], m, base, b, expression))
        return false;
    a = tronque(a);
    b = tronque(b);
    return true;
}

// A literal of a step that is a whole number of 32 bits, into i.
[[gnu::always_inline]] inline bool litteralentier(double v, int32_t& i)
{
    i = _mm_cvttsd_si32(_mm_set_sd(v));
    return static_cast<double>(i) == v;
}

// The position of the commonest shape, `MOD(i * 7, 300) + 1` (a plain
// operand times a literal, the remainder by a literal, plus a literal),
// worked out in whole numbers when the operand and both literals are whole
// numbers of 32 bits and the product one too: the same value as the steps
// applied in doubles (rapide::pasjoint, restelitteral), its slot among n
// items known sooner. False, nothing set, for any other shape or value.
[[gnu::always_inline]] inline bool positionentiere(const Forme& f, const Operande& d, const uint8_t* m,
                                                   int32_t base, int16_t n, double& b, std::size_t& k)
{
    if (d.tag != tagexpression)
        return false;
    const Expression& x = f.expressions[static_cast<std::size_t>(d.adresse)];
    if (!x.chaine || x.elements || x.nombrerapide != 5)
        return false;
    const PasCalcul* c = f.rapides.data() + x.rapide;
    if (c[1].sorte != Calcul::foisnombre || c[2].sorte != Calcul::restenombre ||
        c[3].sorte != Calcul::plusnombre)
        return false;
    double h;
    int32_t e, fois, plus;
    if (rapide::operandeplain<true>(c[0], m, base, h) <= 0 || !litteralentier(h, e) ||
        !litteralentier(c[1].valeur, fois) || !litteralentier(c[3].valeur, plus))
        return false;
    const int64_t produit = static_cast<int64_t>(e) * fois;
    if (produit != static_cast<int32_t>(produit))
        return false;
    const int64_t v = static_cast<int64_t>(static_cast<int32_t>(produit) % c[2].index) + plus;
    b = static_cast<double>(v);
    k = static_cast<std::size_t>(v < 0 ? 0 : v > n ? n : v);
    return true;
}

// t written into d, another string, without a road chosen by d's old
// length, which the texts of a stack change from slot to slot (such a road
// is mispredicted about every other time): d given first a fixed count of
// zeros its room holds, 15 or 32 (stores of a known size, no call), the
// text moved over them by 16 bytes, then d cut to the text's length. Up to
// 15 bytes by one move, t's terminator with it (a string's room holds 16
// bytes at least); 16 to 32 by two moves that overlap, both read before
// either is written, d's room made 32 the first time; a longer text by
// assign.
[[gnu::always_inline]] inline void ecrire(std::string& d, const std::string& t)
{
    const std::size_t n = t.size();
    const char* s = t.data();
    if (n <= 15) {
        const __m128i tout = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
        d.assign(15, '\0');
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d.data()), tout);
        d.resize(n);
        return;
    }
    if (n > 32) [[unlikely]] {
        d.assign(t);
        return;
    }
    // The room asked before d is changed: d keeps its text if it fails.
    if (d.capacity() < 32) [[unlikely]]
        d.reserve(32);
    const __m128i debut = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
    const __m128i fin = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + n - 16));
    d.assign(32, '\0');
    char* p = d.data();
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p), debut);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p + n - 16), fin);
    d.resize(n);
}

// What reading the numbers leaves (tabargs holding them), the text operand
// read after them.
[[gnu::always_inline]] inline void apresnombres(const Forme& f, const Operande* o, double a, double b,
                                                bool expression)
{
    ++evenementsexternes;
    tabargs[0] = a;
    tabargs[1] = b;
    stockage::apresnombres(f, o, 2, expression, o[2]);
}

// The slot of stack 0 that the position b (truncated) names among n items.
[[gnu::always_inline]] inline std::size_t position(double b, int16_t n)
{
    return static_cast<std::size_t>(static_cast<int32_t>(borner(b, 0, n)));
}

// P's slot k taken out of the texts of stack 0 into the place, as the
// handler takes it: the top one emptied (k may be 0 below a single item),
// or the items above k moved down one slot (slot 1's by the start of the
// list moved up while no slot past the counts holds anything).
[[gnu::noinline]] VEXO_PILE_TEXTES void retirer(Pile& p, std::size_t k, std::string& place)
{
    ListePile<std::string>& v = p.textes;
    const auto compte = static_cast<std::size_t>(p.nbtextes);
    if (compte == 1 || k == compte) {
        place.assign(v[k]);
        v[compte] = std::string();
    } else if (k == 1 && !restespiles) {
        retirerbase(v, place);
    } else {
        place = std::move(v[k]);
        for (std::size_t i = k; i < compte; ++i)
            v[i] = std::move(v[i + 1]);
        v[compte] = std::string();
    }
    --p.nbtextes;
}

// Q's text t inserted at slot k of stack 0, which has room for it.
[[gnu::noinline]] VEXO_PILE_TEXTES void inserer(Pile& p, std::size_t k, std::string_view t)
{
    ListePile<std::string>& v = p.textes;
    for (std::size_t i = static_cast<std::size_t>(p.nbtextes) + 1; i > k; --i)
        v[i] = std::move(v[i - 1]);
    ++p.nbtextes;
    v[k].assign(t);
}

// P: the slot's text (taken out in mode 1) into the place, a plain text
// variable or local; its old text into valtexte.
VEXO_PILE_TEXTES_SUITE bool prendre(const Forme& f, const Enonce& e, const Operande* o)
{
    int32_t slot;
    double a, b;
    bool expression = false;
    if (!stockage::placetexte(o[2], slot) || !nombres<false>(f, o, a, b, expression)) [[unlikely]]
        return lettrePverifiee(f, e, o);
    apresnombres(f, o, a, b, expression);
    adrdest = rapide::adressetexte(o[2], adrdest);
    rapide::apresdernieretexte(rapide::mem(), o[2]);
    ptrinstr = e.suivant;
    Pile& p = piles[0];
    std::string& place = vartextes[static_cast<std::size_t>(slot)];
    // The place's old text goes to valtexte by a swap when both strings
    // hold room of their own, out of place (the place then takes the slot's
    // text into the room valtexte had), else by a copy: a text kept in
    // place is copied for less than a swap moves the strings' own bytes.
    if (valtexte.capacity() > 15 && place.capacity() > 15)
        valtexte.swap(place);
    else
        ecrire(valtexte, place);
    if (p.nbtextes == 0 || capacitepiles == 0) {
        place.clear();
        return true;
    }
    const std::size_t k = position(b, p.nbtextes);
    if (a >= 1.0) [[unlikely]]
        retirer(p, k, place);
    else
        ecrire(place, p.textes[k]);
    return true;
}

// Q: the text, operand 2, written at the slot or inserted there; the text
// also in valtexte, as the bytes read it.
VEXO_PILE_TEXTES bool poser(const Forme& f, const Enonce& e, const Operande* o)
{
    const Operande& t = o[2];
    const uint8_t* m = rapide::mem();
    int32_t slot;
    if (t.tag != tagindexee) {
        if (!rapide::slottexte(m, t, slot)) [[unlikely]]
            return lettreQverifiee(f, e, o);
    } else {
        // An element of one index of the commonest shapes, its slot found
        // as slotelement finds it.
        const int32_t nom = rapide::nomelement(t);
        const Expression& x = f.expressions[static_cast<std::size_t>(t.adresse)];
        double v;
        if (t.op == deuxindices || m[nom - 2] != genretableautextes || m[nom] != 1 ||
            rapide::indiceplain(f, x, m, baselocales, v) <= 0) [[unlikely]]
            return lettreQverifiee(f, e, o);
        slot = rapide::slotindice(m, nom, v);
        if (slot < 0) [[unlikely]]
            return lettreQverifiee(f, e, o);
    }
    double a, b;
    bool expression = false;
    Pile& p = piles[0];
    std::size_t k;
    if (positionentiere(f, o[1], m, baselocales, p.nbtextes, b, k)) {
        expression = true;
        if (!stockage::nombrejoint<false>(f, o[0], m, baselocales, a, expression)) [[unlikely]]
            return lettreQverifiee(f, e, o);
        a = tronque(a);
    } else {
        if (!nombres<true>(f, o, a, b, expression)) [[unlikely]]
            return lettreQverifiee(f, e, o);
        k = position(b, p.nbtextes);
    }
    const bool insertion = a >= 1.0;
    // An insertion into a full list (which grows it) is the verified
    // routine's.
    if (insertion && p.nbtextes >= capacitepiles) [[unlikely]]
        return lettreQverifiee(f, e, o);
    apresnombres(f, o, a, b, expression);
    stockage::aprestexte(f, t, slot);
    ptrinstr = e.suivant;
    const bool ecrit = p.nbtextes > 0 && capacitepiles > 0;
    // A literal (slot -1) as it is, an insertion by inserer; any other text
    // from its string in the texts' slots (room past its bytes).
    if (insertion || slot < 0) [[unlikely]] {
        const std::string_view texte = rapide::texteslot(f, t, slot);
        valtexte.assign(texte);
        if (insertion)
            inserer(p, k, texte);
        else if (ecrit)
            p.textes[k].assign(texte);
        return true;
    }
    const std::string& source = vartextes[static_cast<std::size_t>(slot)];
    ecrire(valtexte, source);
    if (ecrit)
        ecrire(p.textes[k], source);
    return true;
}

} // namespace

VEXO_INSTALLATION void installerlettrestextespile()
{
    const uint8_t code = octetinstr(Instr::STACK);
    if (const int i = lettredecodee(code, 'P'); i >= 0)
        lettresdecodees[static_cast<std::size_t>(i)].verifiee = prendre;
    if (const int i = lettredecodee(code, 'Q'); i >= 0)
        lettresdecodees[static_cast<std::size_t>(i)].verifiee = poser;
}

} // namespace Vexo
