// The string operations run from the decoded form: X, J, T, L, M, N, H, F,
// C, R, D, I, V, U, E, K, W, P, O and G (B, Q, S and A in
// vexo_chainesretouchees.cpp, Y and Z in vexo_chainestables.cpp), over
// texts that are literals, text variables, text locals or elements of text
// tables of one or two indices.
#include "script/interpreter/vexo_chainesformes.h"

#include "platform/text/numbers.h"
#include "script/interpreter/vexo_appelsrapides.h"
#include "script/interpreter/vexo_nombres.h"

namespace Vexo::rapide
{

namespace
{

// The case tables of the string operations M and N, byte for byte.
struct Casse {
    uint8_t haut[256], bas[256];
    Casse()
    {
        for (int c = 0; c < 256; ++c) {
            haut[c] = static_cast<uint8_t>(cp1252::upper(static_cast<char>(c)));
            bas[c] = static_cast<uint8_t>(cp1252::lower(static_cast<char>(c)));
        }
    }
};
const Casse& casse()
{
    static const Casse c;
    return c;
}

std::string travail; // a text built aside when X reads its own destination

// The places of the texts of a statement, by operand.
std::array<int32_t, 256> places;

// X: the texts joined, each operand checked before anything is written. An
// operand that is the destination itself reads its old text: the text is
// then built aside.
template <bool elements>
bool remplacer(const Forme& f, const Enonce& e, const Operande* o, int32_t dest, int32_t adr)
{
    const int nops = e.nops;
    const uint8_t* m = mem();
    const int32_t base = baselocales;
    if (nops == 2) { // one text: copied, unless it is the destination
        int32_t s;
        if (!slotdu<elements>(f, m, o[1], base, s))
            return false;
        if (s != dest)
            vartextes[static_cast<std::size_t>(dest)].assign(textedu<elements>(f, m, o[1], s));
        adrdest = adressede<elements>(f, o[1], base, adr);
        apresderniere<elements>(f, m, o[1], base, s);
        return true;
    }
    bool alias = false;
    if constexpr (elements)
        places[0] = dest; // with no text, the destination is the last read
    for (int k = 1; k < nops; ++k) {
        int32_t s;
        if (!slotdu<elements>(f, m, o[k], base, s))
            return false;
        if constexpr (elements)
            places[k] = s;
        alias = alias || s == dest;
        adr = adressede<elements>(f, o[k], base, adr);
    }
    std::string& t = vartextes[static_cast<std::size_t>(dest)];
    std::string& c = alias ? travail : t;
    c.clear();
    for (int k = 1; k < nops; ++k)
        ajouterdu<elements>(c, f, m, o[k], places[k]);
    if (alias)
        t.swap(travail);
    adrdest = adr;
    apresderniere<elements>(f, m, o[nops - 1], base, places[nops - 1]);
    return true;
}

// J: each text added to the destination as its operand is checked; an
// operand that cannot be read here takes the destination back to its old
// text, a prefix of it, before the byte path runs the statement. An operand
// that is the destination itself reads that prefix.
template <bool elements>
bool ajouter(const Forme& f, const Enonce& e, const Operande* o, int32_t dest, int32_t adr)
{
    const int nops = e.nops;
    const uint8_t* m = mem();
    const int32_t base = baselocales;
    std::string& t = vartextes[static_cast<std::size_t>(dest)];
    const std::size_t avant = t.size();
    int32_t s = dest; // with no text, the destination is the last read
    for (int k = 1; k < nops; ++k) {
        if (!slotdu<elements>(f, m, o[k], base, s)) {
            t.resize(avant);
            return false;
        }
        adr = adressede<elements>(f, o[k], base, adr);
        if (s == dest)
            t.append(t, 0, avant);
        else
            ajouterdu<elements>(t, f, m, o[k], s);
    }
    adrdest = adr;
    apresderniere<elements>(f, m, o[nops - 1], base, s);
    return true;
}

// X and J.
template <bool elements> [[gnu::noinline]] bool joindre(const Forme& f, const Enonce& e)
{
    const Operande* o = f.operandes.data() + e.premier;
    int32_t dest;
    if (!slotdu<elements>(f, mem(), o[0], baselocales, dest))
        return false;
    const int32_t adr = adressede<elements>(f, o[0], baselocales, adrdest);
    if (!(e.lettre == 'X' ? remplacer<elements>(f, e, o, dest, adr) : ajouter<elements>(f, e, o, dest, adr)))
        return false;
    finchaine<elements>(f, e);
    return true;
}

// T and P: the number's text written into the destination, a whole
// number's digits straight over it, or the number's bytes. The number is read after the destination: of
// what reading the destination sets, only adrdest (and the table of an
// element) outlives the number's read.
template <bool elements> [[gnu::noinline]] bool ecrirenombre(const Forme& f, const Enonce& e)
{
    const Operande* o = f.operandes.data() + e.premier;
    int32_t dest;
    if (!slotdu<elements>(f, mem(), o[0], baselocales, dest) ||
        !nombrevalide(f, o[1])) // decoded with one number
        return false;
    adrdest = adressede<elements>(f, o[0], baselocales, adrdest);
    lirenombre(f, o[1]);
    std::string& t = vartextes[static_cast<std::size_t>(dest)];
    int64_t n;
    if (e.lettre == 'P')
        ecrireoctets(valnum, t);
    else if (entierT(valnum, n))
        ecrireentier(n, t);
    else
        ecrirenombreT(valnum, t);
    finchaine<elements>(f, e);
    return true;
}

// O: the destination's first characters read as a number of as many
// bytes, given to the last operand. A result into a place sets all that
// reading the destination and the count sets but for indtextetab (as V's
// does); else each operand is read in turn as the bytes read them.
template <bool elements> [[gnu::noinline]] bool lireoctets(const Forme& f, const Enonce& e)
{
    const Operande* o = f.operandes.data() + e.premier;
    const uint8_t* m = mem();
    const int32_t base = baselocales;
    int32_t dest;
    if (!slotdu<elements>(f, m, o[0], base, dest) || !nombresvalides(f, e, 1))
        return false;
    double n;
    if (o[2].tag == tagvariable || o[2].tag == taglocale) {
        if constexpr (elements)
            indtextetab = 0;
        n = valeurnombre(f, o[1], base);
    } else {
        adrdest = adressede<elements>(f, o[0], base, adrdest);
        apresderniere<elements>(f, m, o[0], base, dest);
        lirenombre(f, o[1]);
        n = valnum;
    }
    rendre(f, o[2],
           Vexo::lireoctets(vartextes[static_cast<std::size_t>(dest)],
                            static_cast<int>(borner(tronquer(n), 1, 4))));
    finchaine<elements>(f, e);
    return true;
}

// L, M, N and G: the destination's length, its text in capitals or small
// letters, or the value of the formula it holds (read after the
// destination, as the bytes read it).
template <bool elements> [[gnu::noinline]] bool mesurer(const Forme& f, const Enonce& e)
{
    const Operande* o = f.operandes.data() + e.premier;
    const uint8_t* m = mem();
    const int32_t base = baselocales;
    int32_t dest;
    if (!slotdu<elements>(f, m, o[0], base, dest) ||
        ((e.lettre == 'L' || e.lettre == 'G') && !nombresvalides(f, e, 1)))
        return false;
    std::string& t = vartextes[static_cast<std::size_t>(dest)];
    adrdest = adressede<elements>(f, o[0], base, adrdest);
    if (e.lettre == 'L') {
        apresderniere<elements>(f, m, o[0], base, dest);
        rendre(f, o[1], static_cast<double>(t.size()));
    } else if (e.lettre == 'G') {
        apresderniere<elements>(f, m, o[0], base, dest);
        rendre(f, o[1], valeurformule(t));
    } else {
        const uint8_t* table = e.lettre == 'M' ? casse().haut : casse().bas;
        for (char& c : t)
            c = static_cast<char>(table[static_cast<uint8_t>(c)]);
        apresderniere<elements>(f, m, o[0], base, dest);
    }
    finchaine<elements>(f, e);
    return true;
}

// V and U: the number the destination's text begins with, or 1 when it is
// not empty, given to the last operand.
template <bool elements> [[gnu::noinline]] bool valeur(const Forme& f, const Enonce& e)
{
    const Operande* o = f.operandes.data() + e.premier;
    const uint8_t* m = mem();
    const int32_t base = baselocales;
    int32_t dest;
    if (!slotdu<elements>(f, m, o[0], base, dest) || !nombrevalide(f, o[1]))
        return false;
    const std::string& t = vartextes[static_cast<std::size_t>(dest)];
    // A result into a place sets all that reading the text sets but for
    // indtextetab.
    if (o[1].tag == tagvariable || o[1].tag == taglocale) {
        if constexpr (elements)
            indtextetab = 0;
    } else {
        adrdest = adressede<elements>(f, o[0], base, adrdest);
        apresderniere<elements>(f, m, o[0], base, dest);
    }
    rendre(f, o[1], e.lettre == 'V' ? numtext::val(t) : t.empty() ? 0 : 1);
    finchaine<elements>(f, e);
    return true;
}

// E, K and W: the destination's text changed as the bytes change it: its
// first letter in capitals, the change of kind K's number gives, its number
// in hexadecimal. K's number is read after the destination, as T's is.
template <bool elements> [[gnu::noinline]] bool changer(const Forme& f, const Enonce& e)
{
    const Operande* o = f.operandes.data() + e.premier;
    const uint8_t* m = mem();
    const int32_t base = baselocales;
    int32_t dest;
    if (!slotdu<elements>(f, m, o[0], base, dest) || (e.lettre == 'K' && !nombrevalide(f, o[1])))
        return false;
    std::string& t = vartextes[static_cast<std::size_t>(dest)];
    adrdest = adressede<elements>(f, o[0], base, adrdest);
    if (e.lettre == 'K') {
        lirenombre(f, o[1]);
        retoucher(t, static_cast<int>(borner(std::trunc(valnum), 0, 9)));
    } else {
        apresderniere<elements>(f, m, o[0], base, dest);
        if (e.lettre == 'E')
            majusculeinitiale(t);
        else
            hexadecimal(t, t); // t stays as it is when it holds no number
    }
    finchaine<elements>(f, e);
    return true;
}

// H: every text sought in the destination replaced (when it is not
// empty). Both texts are read before the destination changes.
template <bool elements> [[gnu::noinline]] bool remplacer(const Forme& f, const Enonce& e)
{
    const Operande* o = f.operandes.data() + e.premier;
    const uint8_t* m = mem();
    const int32_t base = baselocales;
    int32_t dest, cherche, mis;
    if (!slotdu<elements>(f, m, o[0], base, dest) || !slotdu<elements>(f, m, o[1], base, cherche) ||
        !slotdu<elements>(f, m, o[2], base, mis))
        return false;
    std::string f1, f2;
    ajouterdu<elements>(f1, f, m, o[1], cherche);
    ajouterdu<elements>(f2, f, m, o[2], mis);
    int32_t adr = adrdest;
    for (int k = 0; k < 3; ++k)
        adr = adressede<elements>(f, o[k], base, adr);
    adrdest = adr;
    apresderniere<elements>(f, m, o[2], base, mis);
    if (!f1.empty()) {
        std::string& t = vartextes[static_cast<std::size_t>(dest)];
        t = remplacertexte(t, f1, f2);
    }
    finchaine<elements>(f, e);
    return true;
}

// F: the first or last characters of the destination kept.
template <bool elements> [[gnu::noinline]] bool garder(const Forme& f, const Enonce& e)
{
    int32_t dest;
    double cote, n;
    if (!destinationetdeuxnombres<elements>(f, e, dest, cote, n))
        return false;
    std::string r;
    std::string& t = vartextes[static_cast<std::size_t>(dest)];
    if (gardertexte(t, cote, n, r))
        t = r;
    finchaine<elements>(f, e);
    return true;
}

// C's comparison as comparertexte makes it, without copying either text:
// byte for byte (a short text, the commonest compared, without a call), or
// through the table of small letters (accented ones included) when
// `sanscasse`.
[[gnu::always_inline]] inline bool memetexte(std::string_view t, std::string_view s, bool sanscasse)
{
    if (t.size() != s.size())
        return false;
    if (!sanscasse) {
        if (t.size() > 16)
            return t == s;
        for (std::size_t k = 0; k < t.size(); ++k) {
            if (t[k] != s[k])
                return false;
        }
        return true;
    }
    const uint8_t* bas = casse().bas;
    for (std::size_t k = 0; k < t.size(); ++k) {
        if (bas[static_cast<uint8_t>(t[k])] != bas[static_cast<uint8_t>(s[k])])
            return false;
    }
    return true;
}

// I: pieces (a text, the position and length of the piece) appended to
// the destination. A piece of the destination itself is of its old text:
// the text is then built aside.
template <bool elements> [[gnu::noinline]] bool morceaux(const Forme& f, const Enonce& e)
{
    const Operande* o = f.operandes.data() + e.premier;
    const uint8_t* m = mem();
    const int32_t base = baselocales;
    int32_t dest;
    if (!slotdu<elements>(f, m, o[0], base, dest))
        return false;
    bool alias = false;
    for (int k = 1; k < e.nops; k += 3) {
        if (!slotdu<elements>(f, m, o[k], base, places[k]) || !nombrevalide(f, o[k + 1]) ||
            !nombrevalide(f, o[k + 2]))
            return false;
        alias = alias || places[k] == dest;
    }
    int32_t adr = adressede<elements>(f, o[0], base, adrdest);
    std::string& t = vartextes[static_cast<std::size_t>(dest)];
    if (alias)
        travail = t;
    std::string& c = alias ? travail : t;
    for (int k = 1; k < e.nops; k += 3) {
        const std::string_view s = textedu<elements>(f, m, o[k], places[k]);
        adr = adressede<elements>(f, o[k], base, adr);
        const double p = tronquer(lirenombrede(f, o[k + 1], base, adr));
        double n;
        if (k + 3 < e.nops) {
            n = tronquer(lirenombrede(f, o[k + 2], base, adr));
        } else {
            adrdest = adr;
            lirenombre(f, o[k + 2]);
            n = tronquer(valnum);
        }
        m = mem();
        if (s.empty())
            continue;
        const auto debut = static_cast<std::size_t>(borner(p, 1, 65535));
        const auto longueur = static_cast<std::size_t>(borner(n, 1, static_cast<double>(s.size())));
        if (debut <= s.size())
            c.append(s.substr(debut - 1, longueur));
    }
    if (alias)
        t.swap(travail);
    finchaine<elements>(f, e);
    return true;
}

// C, R and D: the destination compared with a text, the text sought in it,
// or the text's first character sought backwards in it, the result given to
// the last operand. C takes case into account but when its number,
// truncated into 0 .. 1, is 1: from 1 on.
template <bool elements, bool r> [[gnu::noinline]] bool comparer(const Forme& f, const Enonce& e)
{
    const Operande* o = f.operandes.data() + e.premier;
    const uint8_t* m = mem();
    const int32_t base = baselocales;
    int32_t dest, s;
    if (!slotdu<elements>(f, m, o[0], base, dest) || !nombrevalide(f, o[1]) ||
        !slotdu<elements>(f, m, o[2], base, s) ||
        !(!r && e.nops == 4 ? nombrevalide(f, o[3]) : nombresvalides(f, e, 3)))
        return false;
    // A result into a place sets adrdest to it: the places the operands
    // before it name are then not needed.
    const Operande& resultat = o[r ? 4 : 3];
    double ci, debut = 0;
    if (resultat.tag == tagvariable || resultat.tag == taglocale) {
        ci = valeurnombre(f, o[1], base);
        if (r)
            debut = tronquer(valeurnombre(f, o[3], base));
    } else {
        int32_t adr = adressede<elements>(f, o[0], base, adrdest);
        ci = lirenombrede(f, o[1], base, adr);
        adr = adressede<elements>(f, o[2], base, adr);
        if (r)
            debut = tronquer(lirenombrede(f, o[3], base, adr));
        adrdest = adr;
    }
    // Both texts in place: nothing writes a text before the result.
    const std::string& t = vartextes[static_cast<std::size_t>(dest)];
    const std::string_view texte = textedu<elements>(f, mem(), o[2], s);
    double v;
    if (!r)
        v = memetexte(t, texte, ci >= 1) ? 1 : 0;
    else if (e.lettre == 'D')
        v = positionarriere(t, texte, borner(tronquer(ci), 0, 1), debut);
    else
        v = positiondans(t, texte, borner(tronquer(ci), 0, 1), borner(debut, 0, 65535));
    rendre(f, resultat, v);
    finchaine<elements>(f, e);
    return true;
}

// The string operations run here, of a statement with elements among its
// texts or not.
template <bool elements> [[gnu::always_inline]] inline bool operation(const Forme& f, const Enonce& e)
{
    switch (e.lettre) {
    case 'X':
    case 'J':
        if (!elements && e.nops == 1 && e.lettre == 'X')
            return vider(f, e);
        return joindre<elements>(f, e);
    case 'T':
    case 'P':
        return ecrirenombre<elements>(f, e);
    case 'O':
        return lireoctets<elements>(f, e);
    case 'B':
    case 'Q':
    case 'S':
    case 'A':
        return retoucherchaine<elements>(f, e);
    case 'Y':
    case 'Z':
        return tablechaine<elements>(f, e);
    case 'H':
        return remplacer<elements>(f, e);
    case 'F':
        return garder<elements>(f, e);
    case 'C':
        if constexpr (!elements)
            return comparaisoncourte(f, e, comparer<false, false>);
        else
            return comparer<true, false>(f, e);
    case 'R':
    case 'D':
        return comparer<elements, true>(f, e);
    case 'I':
        if (!elements && e.nops == 4)
            return morceau(f, e);
        return morceaux<elements>(f, e);
    case 'V':
    case 'U':
        return valeur<elements>(f, e);
    case 'E':
    case 'K':
    case 'W':
        return changer<elements>(f, e);
    default:
        return mesurer<elements>(f, e);
    }
}

} // namespace

// L of a text variable or local into a numeric variable or local, the
// commonest length: what mesurer and rendre leave, without the other
// letters' cases (any other L goes to mesurer). Reading the number after
// the text sets all that reading the text set (adrdest among them).
[[gnu::noinline, gnu::section(VEXO_APRES_PROPRES)]] bool longueur(const Forme& f, const Enonce& e)
{
    const Operande* o = f.operandes.data() + e.premier;
    const Operande& d = o[0];
    const Operande& r = o[1];
    if (e.nops != 2 || (d.tag != tagvariable && d.tag != taglocale) ||
        (r.tag != tagvariable && r.tag != taglocale)) [[unlikely]]
        return mesurer<false>(f, e);
    uint8_t* m = mem();
    int32_t dest;
    const bool variable = r.tag == tagvariable;
    if (!slottexte(m, d, dest) || (variable && !genrenumerique(m[r.adresse - 2])))
        return false;
    const double n = static_cast<double>(vartextes[static_cast<std::size_t>(dest)].size());
    nomtableau = false;
    indtexte = 0;
    numnom = 0;
    adrlocale = 0;
    double v;
    if (variable) {
        adrdest = adrvariable = r.adresse;
        typeoperande = typenombre;
        v = valeurvariable(m, r.adresse);
        m[r.adresse - 1] = tagnombre;
        ecrire8(m, r.adresse, n);
    } else {
        const int32_t a = baselocales + r.adresse;
        adrdest = a;
        adrvariable = 0;
        typeoperande = typelocale;
        v = lire8(m, a);
        if (a != 0)
            ecrire8(m, a, n);
    }
    valnum = r.moins ? -v : v;
    finchaine<false>(f, e);
    return true;
}

// aux: not 0 when an element is among the texts (2 + the operand whose
// table the statement leaves in adrtableau, 1 for none).
bool operationchaine(const Forme& f, const Enonce& e)
{
    if (e.aux != 0) [[unlikely]]
        return operation<true>(f, e);
    if (e.lettre == 'L')
        return longueurnommee(f, e);
    return operation<false>(f, e);
}

} // namespace Vexo::rapide
