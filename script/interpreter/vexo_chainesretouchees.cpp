// The string operations B, Q, S and A run from the decoded form: the
// destination's text given line ends, TABs or spaces, the replacements of a
// kind made in it, TABs and line ends put in place of a separator or the
// reverse, or the path and text tools applied to it, over text variables,
// text locals or elements of text tables.
#include "platform/text/cp1252.h"
#include "script/interpreter/vexo_chainesformes.h"
#include "script/interpreter/vexo_nombres.h"

namespace Vexo::rapide
{

namespace
{

// B: both numbers read as the bytes read them (each truncated, kept in
// tabargs), the last one's read leaving the decoder's variables.
template <bool elements> [[gnu::noinline]] bool blancs(const Forme& f, const Enonce& e)
{
    int32_t dest;
    double genre, n;
    if (!destinationetdeuxnombres<elements>(f, e, dest, genre, n))
        return false;
    ajouterblancs(vartextes[static_cast<std::size_t>(dest)], static_cast<int>(borner(genre, 0, 6)),
                  static_cast<int>(borner(n, 1, 65535)));
    finchaine<elements>(f, e);
    return true;
}

// The destination's slot and the number after it of Q and A, read as K's
// are, the number's read leaving the decoder's variables.
template <bool elements>
[[gnu::always_inline]] inline bool destinationetnombre(const Forme& f, const Enonce& e, int32_t& dest)
{
    const Operande* o = f.operandes.data() + e.premier;
    const int32_t base = baselocales;
    if (!slotdu<elements>(f, mem(), o[0], base, dest) || !nombrevalide(f, o[1]))
        return false;
    adrdest = adressede<elements>(f, o[0], base, adrdest);
    lirenombre(f, o[1]);
    return true;
}

// Q: the replacements of the kind its number gives.
template <bool elements> [[gnu::noinline]] bool selon(const Forme& f, const Enonce& e)
{
    int32_t dest;
    if (!destinationetnombre<elements>(f, e, dest))
        return false;
    remplacerselon(vartextes[static_cast<std::size_t>(dest)],
                   static_cast<int>(borner(tronquer(valnum), 0, 13)));
    finchaine<elements>(f, e);
    return true;
}

// A: the path or text tool its number names.
template <bool elements> [[gnu::noinline]] bool outils(const Forme& f, const Enonce& e)
{
    int32_t dest;
    if (!destinationetnombre<elements>(f, e, dest))
        return false;
    outilschemin(vartextes[static_cast<std::size_t>(dest)], static_cast<int>(borner(tronquer(valnum), 0, 4)));
    finchaine<elements>(f, e);
    return true;
}

// S: the separator (its blanks taken off) read after the number; an empty
// one leaves the destination as it is.
template <bool elements> [[gnu::noinline]] bool separateur(const Forme& f, const Enonce& e)
{
    const Operande* o = f.operandes.data() + e.premier;
    const uint8_t* m = mem();
    const int32_t base = baselocales;
    int32_t dest, u;
    if (!slotdu<elements>(f, m, o[0], base, dest) || !nombrevalide(f, o[1]) ||
        !slotdu<elements>(f, m, o[2], base, u))
        return false;
    int32_t adr = adressede<elements>(f, o[0], base, adrdest);
    const double genre = tronquer(lirenombrede(f, o[1], base, adr));
    adrdest = adressede<elements>(f, o[2], base, adr);
    m = mem();
    const std::string s = cp1252::trim(textedu<elements>(f, m, o[2], u));
    apresderniere<elements>(f, m, o[2], base, u);
    if (!s.empty())
        remplacerseparateur(vartextes[static_cast<std::size_t>(dest)], static_cast<int>(borner(genre, 0, 3)),
                            s);
    finchaine<elements>(f, e);
    return true;
}

} // namespace

template <bool elements> bool retoucherchaine(const Forme& f, const Enonce& e)
{
    switch (e.lettre) {
    case 'B':
        return blancs<elements>(f, e);
    case 'Q':
        return selon<elements>(f, e);
    case 'A':
        return outils<elements>(f, e);
    default:
        return separateur<elements>(f, e);
    }
}

template bool retoucherchaine<false>(const Forme& f, const Enonce& e);
template bool retoucherchaine<true>(const Forme& f, const Enonce& e);

} // namespace Vexo::rapide
