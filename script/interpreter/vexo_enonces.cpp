// The statements of the decoded forms that the run loop runs apart: string
// operations, LOOP, ENDLOOP F, CALL, IF and SUBROUTINE in their general
// forms (assignments of worked-out expressions: vexo_affectations.h).
#include "script/interpreter/vexo_lecture.h"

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

// The all-or-any test of the statement's numbers from `premier` on (every
// one is read): 1 when it holds, 0 when not, -1 when one cannot be read here.
int tester(const Forme& f, Lus& l, const Enonce& e, bool tous, int32_t base, int premier = 0)
{
    const Operande* o = f.operandes.data() + e.premier;
    bool chacun = true, un = false;
    for (int k = premier; k < e.nops; ++k) {
        if (!l.lire(f, o[k], base))
            return -1;
        const bool n = nonnul(l.v);
        chacun = chacun && n;
        un = un || n;
    }
    return (tous ? chacun : un) ? 1 : 0;
}

// True when a walk of the statements that reaches the closing statement n
// stops there as the byte walk does: on a byte that starts no statement,
// inside what the form covers.
bool finmarche(const Forme& f, std::size_t n)
{
    const Enonce& t = f.enonces[n];
    if (t.sorte != Sorte::fin || f.indice(t.pos) != n)
        return false;
    const uint8_t b = octet(t.pos);
    return b != tagcommande && b != tagaffectation && b != tagindentation && b != tagcommentaire;
}

} // namespace

namespace
{

// The end of every string operation run here.
[[gnu::always_inline]] inline void finchaine(const Enonce& e)
{
    valtexte.clear();
    drapaffectation = 0;
    ptrinstr = e.suivant;
}

// X: the texts joined, each operand checked before anything is written. An
// operand that is the destination itself reads its old text: the text is
// then built aside.
bool remplacer(const Forme& f, const Enonce& e, const Operande* o, int32_t dest, int32_t adr)
{
    const int nops = e.nops;
    const uint8_t* m = mem();
    bool alias = false;
    for (int k = 1; k < nops; ++k) {
        int32_t s;
        if (!slottexte(m, o[k], s))
            return false;
        alias = alias || s == dest;
        adr = adressetexte(o[k], adr);
    }
    adrtableau = 0;
    std::string& t = vartextes[static_cast<std::size_t>(dest)];
    std::string& c = alias ? travail : t;
    c.clear();
    for (int k = 1; k < nops; ++k)
        ajoutertexte(c, f, m, o[k]);
    if (alias)
        t.swap(travail);
    adrdest = adr;
    apresdernieretexte(m, o[nops - 1]);
    return true;
}

// J: each text added to the destination as its operand is checked; an
// operand that cannot be read here takes the destination back to its old
// text, a prefix of it, before the byte path runs the statement. An operand
// that is the destination itself reads that prefix.
bool ajouter(const Forme& f, const Enonce& e, const Operande* o, int32_t dest, int32_t adr)
{
    const int nops = e.nops;
    const uint8_t* m = mem();
    std::string& t = vartextes[static_cast<std::size_t>(dest)];
    const std::size_t avant = t.size();
    for (int k = 1; k < nops; ++k) {
        int32_t s;
        if (!slottexte(m, o[k], s)) {
            t.resize(avant);
            return false;
        }
        adr = adressetexte(o[k], adr);
        if (s == dest)
            t.append(t, 0, avant);
        else
            ajoutertexte(t, f, m, o[k]);
    }
    adrtableau = 0;
    adrdest = adr;
    apresdernieretexte(m, o[nops - 1]);
    return true;
}

// X and J.
[[gnu::noinline]] bool joindre(const Forme& f, const Enonce& e)
{
    const Operande* o = f.operandes.data() + e.premier;
    int32_t dest;
    if (!slottexte(mem(), o[0], dest))
        return false;
    const int32_t adr = adressetexte(o[0], adrdest);
    if (!(e.lettre == 'X' ? remplacer(f, e, o, dest, adr) : ajouter(f, e, o, dest, adr)))
        return false;
    finchaine(e);
    return true;
}

// T: the number's text written into the destination, a whole number's
// digits straight over it. The number is read after the destination: of
// what reading the destination sets, only adrdest outlives the number's
// read (the evaluator reads none of the others).
[[gnu::noinline]] bool ecrirenombre(const Forme& f, const Enonce& e)
{
    const Operande* o = f.operandes.data() + e.premier;
    int32_t dest;
    if (!slottexte(mem(), o[0], dest) || !nombrevalide(f, o[1])) // decoded with one number
        return false;
    adrtableau = 0;
    adrdest = adressetexte(o[0], adrdest);
    lirenombre(f, o[1]);
    std::string& t = vartextes[static_cast<std::size_t>(dest)];
    int64_t n;
    if (entierT(valnum, n))
        ecrireentier(n, t);
    else
        ecrirenombreT(valnum, t);
    finchaine(e);
    return true;
}

// L, M and N: the destination's length, or its text in capitals or small
// letters.
[[gnu::noinline]] bool mesurer(const Forme& f, const Enonce& e)
{
    const Operande* o = f.operandes.data() + e.premier;
    const uint8_t* m = mem();
    int32_t dest;
    if (!slottexte(m, o[0], dest) || (e.lettre == 'L' && !nombresvalides(f, e, 1)))
        return false;
    adrtableau = 0;
    std::string& t = vartextes[static_cast<std::size_t>(dest)];
    if (e.lettre == 'L') {
        apreslecturetextes(m, o, 1);
        rendre(f, o[1], static_cast<double>(t.size()));
    } else {
        const uint8_t* table = e.lettre == 'M' ? casse().haut : casse().bas;
        for (char& c : t)
            c = static_cast<char>(table[static_cast<uint8_t>(c)]);
        apreslecturetextes(m, o, 1);
    }
    finchaine(e);
    return true;
}

// H: every text sought in the destination replaced (when it is not
// empty). Both texts are read before the destination changes.
[[gnu::noinline]] bool remplacer(const Forme& f, const Enonce& e)
{
    const Operande* o = f.operandes.data() + e.premier;
    const uint8_t* m = mem();
    int32_t dest, cherche, mis;
    if (!slottexte(m, o[0], dest) || !slottexte(m, o[1], cherche) || !slottexte(m, o[2], mis))
        return false;
    adrtableau = 0;
    std::string f1, f2;
    ajoutertexte(f1, f, m, o[1]);
    ajoutertexte(f2, f, m, o[2]);
    apreslecturetextes(m, o, 3);
    if (!f1.empty()) {
        std::string& t = vartextes[static_cast<std::size_t>(dest)];
        t = remplacertexte(t, f1, f2);
    }
    finchaine(e);
    return true;
}

// A number of F, C or R read before the last operand: its value, and the
// place it names in `adr` (when it names one).
[[gnu::always_inline]] inline double lirenombrede(const Forme& f, const Operande& o, int32_t base,
                                                  int32_t& adr)
{
    const double v = valeurnombre(f, o, base);
    adr = adressesuivie(f, o, base, adr);
    return v;
}

// F: the first or last characters of the destination kept.
[[gnu::noinline]] bool garder(const Forme& f, const Enonce& e)
{
    const Operande* o = f.operandes.data() + e.premier;
    int32_t dest;
    if (!slottexte(mem(), o[0], dest) || !nombresvalides(f, e, 1))
        return false;
    adrtableau = 0;
    const int32_t base = baselocales;
    int32_t adr = adressetexte(o[0], adrdest);
    const double cote = tronquer(lirenombrede(f, o[1], base, adr));
    adrdest = adr;
    lirenombre(f, o[2]);
    valnum = tronquer(valnum);
    tabargs[0] = cote;
    tabargs[1] = valnum;
    std::string r;
    std::string& t = vartextes[static_cast<std::size_t>(dest)];
    if (gardertexte(t, cote, valnum, r))
        t = r;
    finchaine(e);
    return true;
}

// C's comparison as comparertexte makes it, without copying either text.
bool memetexte(std::string_view t, std::string_view s, double ci)
{
    if (t.size() != s.size())
        return false;
    if (ci != 1)
        return t == s;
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
[[gnu::noinline]] bool morceaux(const Forme& f, const Enonce& e)
{
    const Operande* o = f.operandes.data() + e.premier;
    const uint8_t* m = mem();
    int32_t dest;
    if (!slottexte(m, o[0], dest))
        return false;
    bool alias = false;
    for (int k = 1; k < e.nops; k += 3) {
        int32_t s;
        if (!slottexte(m, o[k], s) || !nombrevalide(f, o[k + 1]) || !nombrevalide(f, o[k + 2]))
            return false;
        alias = alias || s == dest;
    }
    adrtableau = 0;
    const int32_t base = baselocales;
    int32_t adr = adressetexte(o[0], adrdest);
    std::string& t = vartextes[static_cast<std::size_t>(dest)];
    if (alias)
        travail = t;
    std::string& c = alias ? travail : t;
    for (int k = 1; k < e.nops; k += 3) {
        const std::string_view s = textede(f, m, o[k]);
        adr = adressetexte(o[k], adr);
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
    finchaine(e);
    return true;
}

// C and R: the destination compared with a text, or the text sought in it,
// the result given to the last operand.
[[gnu::noinline]] bool comparer(const Forme& f, const Enonce& e)
{
    const Operande* o = f.operandes.data() + e.premier;
    const uint8_t* m = mem();
    const bool r = e.lettre == 'R';
    int32_t dest, s;
    if (!slottexte(m, o[0], dest) || !nombrevalide(f, o[1]) || !slottexte(m, o[2], s) ||
        !nombresvalides(f, e, 3))
        return false;
    adrtableau = 0;
    const int32_t base = baselocales;
    int32_t adr = adressetexte(o[0], adrdest);
    const double ci = borner(tronquer(lirenombrede(f, o[1], base, adr)), 0, 1);
    std::string texte;
    if (r)
        ajoutertexte(texte, f, m, o[2]);
    adr = adressetexte(o[2], adr);
    const double debut = r ? borner(tronquer(lirenombrede(f, o[3], base, adr)), 0, 65535) : 0;
    adrdest = adr;
    const std::string& t = vartextes[static_cast<std::size_t>(dest)];
    const double v = r ? positiontexte(t, texte, ci, debut) : memetexte(t, textede(f, m, o[2]), ci) ? 1 : 0;
    rendre(f, o[r ? 4 : 3], v);
    finchaine(e);
    return true;
}

} // namespace

// The string operations X, J, T, L, M, N, H, F, C, R and I.
bool operationchaine(const Forme& f, const Enonce& e)
{
    switch (e.lettre) {
    case 'X':
    case 'J':
        return joindre(f, e);
    case 'T':
        return ecrirenombre(f, e);
    case 'H':
        return remplacer(f, e);
    case 'F':
        return garder(f, e);
    case 'C':
    case 'R':
        return comparer(f, e);
    case 'I':
        return morceaux(f, e);
    default:
        return mesurer(f, e);
    }
}

// LOOP A, D, G.
bool boucle(const Forme& f, const Enonce& e, const Operande* o)
{
    double compte = 1;
    if (e.sorte != Sorte::loopD) {
        if (!nombrevalide(f, o[0]))
            return false;
        lirenombre(f, o[0]);
        compte = valnum;
        if (e.sorte == Sorte::loopA) {
            const double n = std::fabs(tronquer(valnum));
            compte = n == 0 ? 0 : n - 1;
        }
    }
    ptrinstr = e.suivant;
    empilerboucle(compte);
    return true;
}

// ENDLOOP F: the stepped count, written into its variable.
bool finboucleF(const Forme& f, const Enonce& e, const Operande* o)
{
    if (!nombrevalide(f, o[0]) || !nombrevalide(f, o[1]) || !nombrevalide(f, o[2]))
        return false;
    const int32_t base = baselocales;
    const double limite = valeurnombre(f, o[0], base), pas = valeurnombre(f, o[1], base);
    tabargs[0] = limite;
    tabargs[1] = pas;
    adrdest = adressesuivie(f, o[1], base, adressesuivie(f, o[0], base, adrdest));
    Boucle* b = interieure();
    ptrinstr = e.suivant;
    if (pas == 0) {
        rendre(f, o[2], b ? b->compte : 0);
        if (b)
            depilerboucle();
        return true;
    }
    if (!b || b->proprietaire != scriptexec) {
        rendre(f, o[2], 0);
        return true;
    }
    const double v = b->compte + pas;
    if ((pas > 0 && v > limite) || (pas < 0 && v < limite)) {
        depilerboucle();
        rendre(f, o[2], v - pas);
        return true;
    }
    b->compte = v;
    rendre(f, o[2], v);
    sauterdebut(*b);
    return true;
}

namespace
{
// The numbers of a call from `debut` on, each written into the called
// script's local at `locales` as it is read when `ecrire` (the call is made);
// false, with the locals written so far put back, when one cannot be read.
// When the call is not made, a plain number that another follows is only
// passed: its value is written nowhere and the last number's replaces it.
[[gnu::always_inline]] inline bool lirelocales(const Forme& f, const Enonce& e, const Operande* o, Lus& l,
                                               int32_t base, int debut, int32_t locales, bool ecrire)
{
    if (!ecrire) {
        for (int k = debut; k + 1 < e.nops; ++k) {
            if (!(o[k].tag == tagexpression ? l.lire(f, o[k], base) : l.passer(o[k], base)))
                return false;
        }
        return debut >= e.nops || l.lire(f, o[e.nops - 1], base);
    }
    double anciennes[10];
    int ecrites = 0;
    for (int k = debut; k < e.nops; ++k) {
        if (!l.lire(f, o[k], base)) {
            for (int i = 0; i < ecrites; ++i)
                ecrire8(mem(), locales + 8 * i, anciennes[i]);
            return false;
        }
        if (ecrites < 10) {
            uint8_t* m = mem();
            anciennes[ecrites] = lire8(m, locales + 8 * ecrites);
            ecrire8(m, locales + 8 * ecrites, l.v);
            ++ecrites;
        }
    }
    return true;
}
} // namespace

namespace
{
// CALL C: the units digit of its first number goes into V0, the rest of it
// chooses the script, its other numbers go into V1 ... The byte path reads
// the first number again among the locals' (not when it calls a function
// that acts: then the byte path runs it).
bool appelchiffre(const Forme& f, const Enonce& e, const Operande* o)
{
    if (e.effets || e.nops > 10)
        return false;
    const int32_t base = baselocales;
    Lus l(adrdest);
    if (!l.lire(f, o[0], base))
        return false;
    const double code = tronquer(l.v);
    const auto cible = static_cast<int32_t>(borner(tronquer(dizaines(code)), 0, 640));
    const double unite = chiffreunites(code);
    if (cible == 0) {
        l.finir(f, base);
        ptrinstr = e.suivant;
        return true;
    }
    ptrinstr = o[0].pos;
    const int32_t tete = verifiercible(cible);
    if (tete == 0) {
        l.finir(f, base);
        return true;
    }
    const int32_t locales = tete + EnteteScript::locales;
    const double ancienne = lire8(mem(), locales);
    ecrire8(mem(), locales, unite);
    if (!lirelocales(f, e, o, l, base, 1, locales + 8, true)) {
        ecrire8(mem(), locales, ancienne);
        return false;
    }
    l.finir(f, base);
    ptrinstr = e.suivant;
    empiler(tete, e.suivant);
    return true;
}

// CALL F (the flag, a script, a block) and G (the flag, a block of the
// running script): the block's number into V0 and the call when all (flag
// 1) or any (0) of the numbers after them are not 0; every number read.
bool appelsi(const Forme& f, const Enonce& e, const Operande* o)
{
    if (e.effets && !nombresvalides(f, e))
        return false;
    const int entetes = entetesappel(e.sorte);
    const int32_t base = baselocales;
    Lus l(adrdest);
    for (int k = 0; k < entetes; ++k) {
        if (!l.lire(f, o[k], base))
            return false;
        tabargs[static_cast<std::size_t>(k)] = l.v;
    }
    const bool tous = borner(tronquer(tabargs[0]), 0, 1) == 1;
    const double s = e.sorte == Sorte::callF ? tabargs[1] : scriptexec;
    const double bloc = borner(tronquer(tabargs[static_cast<std::size_t>(entetes - 1)]), 1, 65535);
    const int r = tester(f, l, e, tous, base, entetes);
    if (r < 0)
        return false;
    l.finir(f, base);
    ptrinstr = e.suivant;
    const auto cible = static_cast<int32_t>(borner(tronquer(s), 0, 640));
    if (cible == 0)
        return true;
    const int32_t tete = verifiercible(cible);
    if (tete == 0 || r == 0)
        return true;
    ecrire8(mem(), tete + EnteteScript::locales, bloc);
    empiler(tete, e.suivant);
    return true;
}
} // namespace

// CALL A (script, numbers), B (numbers, the running script), D (a
// comparison, the script, numbers) and E (a comparison, numbers): the
// numbers read in order, each written into its local as it is read when the
// call is made; a number that cannot be read here puts back the locals
// written so far (a script calling itself may read them again) before the
// statement goes to the byte path. C, F and G as appelchiffre and appelsi.
bool appel(const Forme& f, const Enonce& e, const Operande* o)
{
    if (e.sorte == Sorte::callC)
        return appelchiffre(f, e, o);
    if (e.sorte == Sorte::callF || e.sorte == Sorte::callG)
        return appelsi(f, e, o);
    if (e.effets && !nombresvalides(f, e))
        return false;
    const int entetes = entetesappel(e.sorte);
    const int32_t base = baselocales;
    Lus l(adrdest);
    // The numbers before the locals': D and E read them as lirenombres.
    double v[4];
    for (int k = 0; k < entetes; ++k) {
        if (!l.lire(f, o[k], base))
            return false;
        v[k] = l.v;
    }
    if (entetes >= 3)
        std::copy_n(v, entetes, tabargs.begin());
    const double s = e.sorte == Sorte::callA ? v[0] : e.sorte == Sorte::callD ? v[3] : scriptexec;
    const bool condition = entetes < 3 || comparercode(v[0], v[1], v[2]);
    ptrinstr = entetes < e.nops ? o[entetes].pos : e.suivant;
    const auto cible = static_cast<int32_t>(borner(tronquer(s), 0, 640));
    if (cible == 0) {
        l.finir(f, base);
        ptrinstr = e.suivant;
        return true;
    }
    const int32_t tete = verifiercible(cible);
    if (tete == 0) {
        l.finir(f, base);
        return true;
    }
    const int32_t locales = tete + EnteteScript::locales;
    if (!lirelocales(f, e, o, l, base, entetes, locales, condition))
        return false;
    l.finir(f, base);
    ptrinstr = e.suivant;
    if (condition)
        empiler(tete, e.suivant);
    return true;
}

// CALL A, C, D and F of a literal script, CALL B, E and G, whose numbers
// call no function that acts, into the script whose head is `tete` and
// number `script` (found for the statement's target, below the depth
// limit), as appel makes it: 1 when the call is made, 0 when its comparison does not
// hold (its numbers leave what reading them leaves), -1 when the statement
// goes to the byte path.
namespace
{
// The same, its numbers before the locals' (entetesappel) known beforehand.
template <int entetes>
[[gnu::always_inline]] inline int appelconnude(const Forme& f, const Enonce& e, const Operande* o,
                                               int32_t tete, int16_t script)
{
    const int32_t base = baselocales;
    Lus l(adrdest);
    double v[4];
    for (int k = 0; k < entetes; ++k) {
        if (!l.lire(f, o[k], base))
            return -1;
        v[k] = l.v;
    }
    if constexpr (entetes >= 3)
        std::copy_n(v, entetes, tabargs.begin());
    const bool condition = entetes < 3 || comparercode(v[0], v[1], v[2]);
    const int32_t locales = tete + EnteteScript::locales;
    if (!lirelocales(f, e, o, l, base, entetes, locales, condition))
        return -1;
    l.finir(f, base);
    ptrinstr = e.suivant;
    if (!condition)
        return 0;
    empiler(e.suivant, script, locales);
    ptrinstr = tete + tailleentete;
    return 1;
}
} // namespace

namespace
{
// The frame of a call into the script whose head is `tete`: the run goes on
// at its first statement.
[[gnu::always_inline]] inline void entrer(const Enonce& e, int32_t tete, int16_t script)
{
    empiler(e.suivant, script, tete + EnteteScript::locales);
    ptrinstr = tete + tailleentete;
}

// CALL C, as appelchiffre makes it.
[[gnu::noinline]] int appelchiffreconnu(const Forme& f, const Enonce& e, const Operande* o, int32_t tete,
                                        int16_t script)
{
    if (e.nops > 10)
        return -1;
    const int32_t base = baselocales;
    Lus l(adrdest);
    if (!l.lire(f, o[0], base))
        return -1;
    const int32_t locales = tete + EnteteScript::locales;
    const double ancienne = lire8(mem(), locales);
    ecrire8(mem(), locales, chiffreunites(tronquer(l.v)));
    if (!lirelocales(f, e, o, l, base, 1, locales + 8, true)) {
        ecrire8(mem(), locales, ancienne);
        return -1;
    }
    l.finir(f, base);
    entrer(e, tete, script);
    return 1;
}

// CALL F and G, as appelsi makes them: 0 when their numbers do not hold.
template <int entetes>
[[gnu::noinline]] int appelsiconnu(const Forme& f, const Enonce& e, const Operande* o, int32_t tete,
                                   int16_t script)
{
    const int32_t base = baselocales;
    Lus l(adrdest);
    for (int k = 0; k < entetes; ++k) {
        if (!l.lire(f, o[k], base))
            return -1;
        tabargs[static_cast<std::size_t>(k)] = l.v;
    }
    const bool tous = borner(tronquer(tabargs[0]), 0, 1) == 1;
    const double bloc = borner(tronquer(tabargs[static_cast<std::size_t>(entetes - 1)]), 1, 65535);
    const int r = tester(f, l, e, tous, base, entetes);
    if (r < 0)
        return -1;
    l.finir(f, base);
    ptrinstr = e.suivant;
    if (r == 0)
        return 0;
    ecrire8(mem(), tete + EnteteScript::locales, bloc);
    entrer(e, tete, script);
    return 1;
}
} // namespace

int appelconnu(const Forme& f, const Enonce& e, const Operande* o, int32_t tete, int16_t script)
{
    switch (e.sorte) {
    case Sorte::callB:
        return appelconnude<0>(f, e, o, tete, script);
    case Sorte::callA:
        return appelconnude<1>(f, e, o, tete, script);
    case Sorte::callE:
        return appelconnude<3>(f, e, o, tete, script);
    case Sorte::callD:
        return appelconnude<4>(f, e, o, tete, script);
    default:
        return e.sorte == Sorte::callC   ? appelchiffreconnu(f, e, o, tete, script)
               : e.sorte == Sorte::callF ? appelsiconnu<3>(f, e, o, tete, script)
                                         : appelsiconnu<2>(f, e, o, tete, script);
    }
}

// RETURN C (when its number is 0), D (when its comparison holds) and G
// (when all, flag 1, or any, 0, of the numbers after its flag are not 0):
// its numbers read, `rendre` telling whether the run goes back to the
// caller.
bool retoursi(const Forme& f, const Enonce& e, bool& rendre)
{
    if (e.effets && !nombresvalides(f, e))
        return false;
    const Operande* o = f.operandes.data() + e.premier;
    const int32_t base = baselocales;
    Lus l(adrdest);
    if (e.lettre == 'G') {
        if (!l.lire(f, o[0], base))
            return false;
        const int r = tester(f, l, e, borner(tronquer(l.v), 0, 1) == 1, base, 1);
        if (r < 0)
            return false;
        rendre = r == 1;
        l.finir(f, base);
        ptrinstr = e.suivant;
        return true;
    }
    for (int k = 0; k < e.nops; ++k) {
        if (!l.lire(f, o[k], base))
            return false;
        if (e.lettre == 'D')
            tabargs[static_cast<std::size_t>(k)] = l.v;
    }
    rendre = e.lettre == 'C' ? l.v == 0 : comparercode(tabargs[0], tabargs[1], tabargs[2]);
    l.finir(f, base);
    ptrinstr = e.suivant;
    return true;
}

// ENDLOOP D: its flag (1: every number, 0: at least one), then the test of
// its numbers; the innermost loop goes on while it holds, and ends when not.
bool finboucleD(const Forme& f, const Enonce& e)
{
    if (e.effets && !nombresvalides(f, e))
        return false;
    const int32_t base = baselocales;
    Lus l(adrdest);
    if (!l.lire(f, f.operandes[e.premier], base))
        return false;
    const bool tous = borner(tronquer(l.v), 0, 1) == 1;
    const int r = tester(f, l, e, tous, base, 1);
    if (r < 0)
        return false;
    l.finir(f, base);
    ptrinstr = e.suivant;
    Boucle* b = interieure();
    if (!b)
        return true;
    if (b->compte == 0) {
        depilerboucle();
    } else if (r == 0) {
        b->compte = 0;
        depilerboucle();
    } else {
        sauterdebut(*b);
    }
    return true;
}

// MARKER A or B met in the flow: its operand is read, nothing more.
bool marque(const Forme& f, const Enonce& e)
{
    const Operande& o = f.operandes[e.premier];
    const uint8_t* m = mem();
    if (e.lettre == 'A') {
        if (!nombrevalide(f, o))
            return false;
        lirenombre(f, o);
    } else {
        int32_t slot;
        if (!slottexte(m, o, slot))
            return false;
        liretexte(f, m, o);
    }
    ptrinstr = e.suivant;
    return true;
}

// IF: its test, and when it fails the walk worked out at decoding, testing
// the IF and ELSEIF statements on the way. When a function that acts is
// among their numbers, everything the test and the walk may read is checked
// before anything is read.
bool si(const Forme& f, const Enonce& e)
{
    const Saut& s = f.sauts[static_cast<std::size_t>(e.aux)];
    const uint32_t* c = f.candidats.data() + s.premier;
    if (s.effets) {
        if (!nombresvalides(f, e))
            return false;
        for (uint32_t k = 0; k < s.nombre; ++k) {
            if (!nombresvalides(f, f.enonces[c[k] & 0xFFFF]))
                return false;
        }
    }
    const uint8_t l = e.lettre;
    if (l <= 'F' && scriptexec >= 0 && scriptexec / 10 < 66)
        posretest[static_cast<std::size_t>(scriptexec / 10)] = e.pos + 4;
    const int32_t base = baselocales;
    Lus lus(adrdest);
    const bool tous = l == 'A' || l == 'C' || l == 'E' || l == 'H' || l == 'J';
    int32_t suite = e.suivant;
    int r = tester(f, lus, e, tous, base);
    if (r == 0) {
        suite = s.arret;
        for (uint32_t k = 0; k < s.nombre; ++k) {
            const Enonce& t = f.enonces[c[k] & 0xFFFF];
            r = tester(f, lus, t, (c[k] & toutes) != 0, base);
            if (r != 0) {
                suite = t.suivant;
                break;
            }
        }
    }
    if (r < 0)
        return false;
    ptrinstr = suite;
    lus.finir(f, base);
    return true;
}

// SUBROUTINE: the first block from here whose numbers hold the key; none:
// the run ends.
bool sousroutine(const Forme& f, uint16_t i)
{
    const uint8_t* m = mem();
    const double cle = tronquer(lire8(m, baselocales));
    uint16_t k = i;
    for (;;) {
        const Enonce& s = f.enonces[k];
        const Operande* o = f.operandes.data() + s.premier;
        if (s.sorte == Sorte::subroutineconstante) {
            for (int j = 0; j < s.nops; ++j) {
                const double v = o[j].valeur;
                if ((o[j].n ? v : tronquer(v)) == cle) {
                    apreslitteral(v);
                    ptrinstr = s.suivant;
                    return true;
                }
            }
            apreslitteral(o[s.nops - 1].valeur);
        } else {
            for (int j = 0; j < s.nops; ++j) {
                if (!nombrevalide(f, o[j]))
                    return false;
                lirenombre(f, o[j]);
                if (tronquer(valnum) == cle) {
                    ptrinstr = s.suivant;
                    return true;
                }
            }
        }
        auto prochain = std::upper_bound(f.blocs.begin(), f.blocs.end(), k);
        if (prochain != f.blocs.end()) {
            const Sorte t = f.enonces[*prochain].sorte;
            if (t != Sorte::subroutine && t != Sorte::subroutineconstante)
                return false;
            k = *prochain;
            continue;
        }
        if (!finmarche(f, f.enonces.size() - 1))
            return false;
        ptrinstr = s.suivant;
        drapretour = 1;
        return true;
    }
}

} // namespace Vexo::rapide
