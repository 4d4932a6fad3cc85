// The string operations Y and Z run from the decoded form: the
// destination's text cut into a table of texts (or the tables emptied,
// their items counted), an item of a table read into the destination or
// written from it, over text variables, text locals or elements of text
// tables.
#include "platform/text/cp1252.h"
#include "script/interpreter/vexo_chainesformes.h"
#include "script/interpreter/vexo_nombres.h"

namespace Vexo::rapide
{

namespace
{

// Y: both numbers read as the bytes read them (each truncated, kept in
// tabargs), then the result given to the last operand.
template <bool elements> [[gnu::noinline]] bool decouper(const Forme& f, const Enonce& e)
{
    const Operande* o = f.operandes.data() + e.premier;
    int32_t dest;
    double table, n;
    if (!destinationetdeuxnombres<elements>(f, e, dest, table, n))
        return false;
    const int m = static_cast<int>(borner(n, 0, 2));
    ++epoquechaines; // the table's records written (or emptied)
    rendre(f, o[3],
           m == 1 ? decoupertexte(vartextes[static_cast<std::size_t>(dest)], table)
                  : tabledetextes(table, m));
    finchaine<elements>(f, e);
    return true;
}

// Z: the three numbers read as the bytes read them; the item read into the
// destination (an empty text when the table has no such item), or written
// from it (blanks taken off) when the last number is 1.
template <bool elements> [[gnu::noinline]] bool element(const Forme& f, const Enonce& e)
{
    const Operande* o = f.operandes.data() + e.premier;
    const int32_t base = baselocales;
    int32_t dest;
    if (!slotdu<elements>(f, mem(), o[0], base, dest) || !nombresvalides(f, e, 1))
        return false;
    int32_t adr = adressede<elements>(f, o[0], base, adrdest);
    const double table = tronquer(lirenombrede(f, o[1], base, adr));
    const double index = tronquer(lirenombrede(f, o[2], base, adr));
    adrdest = adr;
    lirenombre(f, o[3]);
    valnum = tronquer(valnum);
    tabargs[0] = table;
    tabargs[1] = index;
    tabargs[2] = valnum;
    std::string& t = vartextes[static_cast<std::size_t>(dest)];
    std::string* item = elementdetable(table, index);
    ++epoquechaines; // the item may be written
    if (static_cast<int>(borner(valnum, 0, 1)) == 1) {
        if (item != nullptr)
            *item = cp1252::trim(t);
    } else if (item != nullptr) {
        t = *item;
    } else {
        t.clear();
    }
    finchaine<elements>(f, e);
    return true;
}

} // namespace

template <bool elements> bool tablechaine(const Forme& f, const Enonce& e)
{
    return e.lettre == 'Y' ? decouper<elements>(f, e) : element<elements>(f, e);
}

template bool tablechaine<false>(const Forme& f, const Enonce& e);
template bool tablechaine<true>(const Forme& f, const Enonce& e);

} // namespace Vexo::rapide
