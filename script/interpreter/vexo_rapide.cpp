// The run loop over decoded forms: each statement does what the byte path
// does with its bytes (same reads in the same order, same writes, the same
// decoder variables left behind), without decoding the bytes again.
//
// Before a statement changes anything it checks what may have changed since
// the decoding: a named variable's kind, a text's element binding, a text
// that is also the destination. When a check fails the statement goes to the
// byte path, which runs it from its first byte; nothing has changed then but
// decoder variables that the byte path sets again.
//
// Engine memory is read and written here through a base pointer taken after
// every call out (the memory may grow); the positions used are those the
// checks have placed inside it.
#include <QString>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

// The whole engine is linked into the program itself: this loop reaches its
// variables directly, not through the table that position-independent code
// keeps for what a shared library might hold (every library heading below
// is included above, so that only the engine's own names are concerned).
#pragma GCC visibility push(hidden)
#include "platform/text/cp1252.h"
#include "script/interpreter/vexo.h"
#include "script/interpreter/vexo_forme.h"
#include "script/interpreter/vexo_interne.h"
#pragma GCC visibility pop

namespace Vexo
{

namespace
{

inline double lire8(const uint8_t* m, int32_t pos)
{
    double v;
    std::memcpy(&v, m + pos, 8);
    return v;
}
inline void ecrire8(uint8_t* m, int32_t pos, double v)
{
    std::memcpy(m + pos, &v, 8);
}
inline uint8_t* mem()
{
    return memoire.data();
}
// A variable of these kinds is read as a number by the decoder.
inline bool genrenumerique(uint8_t g)
{
    return g != genretableaunombres && g != genretableautextes && g != genretexte;
}
// The value of a numeric variable whose value area is at `a` (its kind at
// a - 2, the number mark at a - 1).
inline double valeurvariable(const uint8_t* m, int32_t a)
{
    return m[a - 1] == tagnombre ? lire8(m, a) : 0.0;
}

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

// ---- Expressions.

// True when every named variable of the expression holds a number (the
// evaluator reads the others in another way).
inline bool calculvalide(const Forme& f, const Expression& x, const uint8_t* m)
{
    const PasCalcul* c = f.calculs.data() + x.debut;
    for (uint16_t k = 0; k < x.nombre; ++k) {
        if ((c[k].sorte == Calcul::variable || c[k].sorte == Calcul::variablemoins) &&
            !genrenumerique(m[c[k].adresse - 2]))
            return false;
    }
    return true;
}

// The expression's value, its functions called in the evaluator's order.
double calculer(const Forme& f, const Expression& x, int32_t base)
{
    // A function of a layer above may make the memory grow: the base
    // pointer is taken again after each one.
    const uint8_t* m = mem();
    double pile[pilecalcul];
    int h = 0;
    const PasCalcul* c = f.calculs.data() + x.debut;
    for (const PasCalcul* fin = c + x.nombre; c < fin; ++c) {
        switch (c->sorte) {
        case Calcul::nombre:
            pile[h++] = c->valeur;
            break;
        case Calcul::variable:
            pile[h++] = valeurvariable(m, c->adresse);
            break;
        case Calcul::locale:
            pile[h++] = lire8(m, base + c->adresse);
            break;
        case Calcul::variablemoins:
            pile[h++] = -valeurvariable(m, c->adresse);
            break;
        case Calcul::localemoins:
            pile[h++] = -lire8(m, base + c->adresse);
            break;
        case Calcul::plus:
            --h;
            pile[h - 1] += pile[h];
            break;
        case Calcul::moins:
            --h;
            pile[h - 1] -= pile[h];
            break;
        case Calcul::fois:
            --h;
            pile[h - 1] *= pile[h];
            break;
        case Calcul::divise:
            --h;
            pile[h - 1] /= pile[h];
            break;
        case Calcul::barre:
            --h;
            pile[h - 1] = pile[h];
            break;
        case Calcul::oppose:
            pile[h - 1] = -pile[h - 1];
            break;
        case Calcul::fonction1:
            pile[h - 1] = fonctionintegree(c->n, pile[h - 1], 0);
            m = mem();
            break;
        case Calcul::fonction2:
            --h;
            pile[h - 1] = fonctionintegree(c->n, pile[h - 1], pile[h]);
            m = mem();
            break;
        case Calcul::comparaison: {
            --h;
            const double g = pile[h - 1], d = pile[h];
            bool vrai;
            switch (c->n) {
            case 0xE7:
                vrai = g == d;
                break;
            case 0xE0:
                vrai = g != d;
                break;
            case 0xE9:
                vrai = g < d;
                break;
            case 0xEA:
                vrai = g > d;
                break;
            case 0xEB:
                vrai = g <= d;
                break;
            default:
                vrai = g >= d;
                break;
            }
            pile[h - 1] = vrai ? 1.0 : 0.0;
            break;
        }
        }
    }
    return pile[0];
}

// The decoder's variables after the evaluator worked the expression out:
// those of its last operand, the place of the last one that names one, and
// what the operand decoder leaves of the last one read with a minus.
void apresexpression(const Forme& f, const Expression& x, int32_t base, double valeur)
{
    const PasCalcul* c = f.calculs.data() + x.debut;
    adrtableau = 0;
    const PasCalcul& d = c[x.dernier];
    adrlocale = d.sorte == Calcul::locale || d.sorte == Calcul::localemoins ? base + d.adresse : 0;
    if (x.adresse >= 0) {
        const PasCalcul& a = c[x.adresse];
        adrdest =
            a.sorte == Calcul::variable || a.sorte == Calcul::variablemoins ? a.adresse : base + a.adresse;
    }
    if (x.lectureplus >= 0) {
        const bool variable = c[x.lectureplus].sorte == Calcul::variablemoins;
        adrvariable = variable ? c[x.lectureplus].adresse : 0;
        typeoperande = variable ? typenombre : typelocale;
        nomtableau = false;
    }
    indtexte = 0;
    numnom = 0;
    valnum = valeur;
}

// An expression operand of an instruction (0xF8 ... 0xF9): the value, then
// what the operand decoder sets over the evaluator's variables.
double lireexpression(const Forme& f, const Operande& o)
{
    const Expression& x = f.expressions[static_cast<std::size_t>(o.adresse)];
    const double v = calculer(f, x, baselocales);
    apresexpression(f, x, baselocales, v);
    indtextetab = 0;
    adrvariable = 0;
    nomtableau = false;
    typeoperande = typeexpression;
    return v;
}

// ---- Number operands, as lireoperande reads them in number mode.

// True when the operand may be read here: its variable holds no array or text.
inline bool nombrevalide(const Forme& f, const Operande& o)
{
    const uint8_t* m = mem();
    if (o.tag == tagexpression)
        return calculvalide(f, f.expressions[static_cast<std::size_t>(o.adresse)], m);
    return o.tag != tagvariable || genrenumerique(m[o.adresse - 2]);
}

inline void lirenombre(const Forme& f, const Operande& o)
{
    const uint8_t* m = mem();
    adrvariable = 0;
    nomtableau = false;
    indtexte = 0;
    numnom = 0;
    typeoperande = typenombre;
    double v;
    switch (o.tag) {
    case tagnombre:
        adrlocale = 0;
        valnum = o.valeur;
        return;
    case tagvariable:
        adrlocale = 0;
        adrdest = adrvariable = o.adresse;
        v = valeurvariable(m, o.adresse);
        break;
    case taglocale:
        adrdest = adrlocale = baselocales + o.adresse;
        typeoperande = typelocale;
        v = lire8(m, adrlocale);
        break;
    case tagexpression:
        lireexpression(f, o);
        return;
    default: // the empty operand
        adrlocale = 0;
        typeoperande = 0;
        valnum = 0;
        return;
    }
    valnum = o.moins ? -v : v;
}

// The value lirenombre would leave in valnum, without its other effects.
inline double valeurnombre(const Forme& f, const Operande& o, int32_t base)
{
    const uint8_t* m = mem();
    double v;
    switch (o.tag) {
    case tagexpression:
        adrtableau = 0;
        indtextetab = 0;
        return calculer(f, f.expressions[static_cast<std::size_t>(o.adresse)], base);
    case tagnombre:
        return o.valeur;
    case tagvariable:
        v = valeurvariable(m, o.adresse);
        break;
    case taglocale:
        v = lire8(m, base + o.adresse);
        break;
    default:
        return 0;
    }
    return o.moins ? -v : v;
}
// adrdest after reading o, from `adr` before.
inline int32_t adressesuivie(const Forme& f, const Operande& o, int32_t base, int32_t adr)
{
    if (o.tag == tagexpression) {
        const Expression& x = f.expressions[static_cast<std::size_t>(o.adresse)];
        if (x.adresse < 0)
            return adr;
        const PasCalcul& a = f.calculs[x.debut + static_cast<uint32_t>(x.adresse)];
        return a.sorte == Calcul::variable || a.sorte == Calcul::variablemoins ? a.adresse : base + a.adresse;
    }
    return o.tag == tagvariable ? o.adresse : o.tag == taglocale ? base + o.adresse : adr;
}

// The decoder's variables after a number literal was read.
inline void apreslitteral(double v)
{
    adrlocale = 0;
    adrvariable = 0;
    nomtableau = false;
    indtexte = 0;
    numnom = 0;
    typeoperande = typenombre;
    valnum = v;
}

// rendrenombre on a checked operand: the value goes to the local or the
// numeric variable it names (a literal takes nothing).
inline void rendre(const Forme& f, const Operande& o, double v)
{
    lirenombre(f, o);
    uint8_t* m = mem();
    if (adrlocale != 0) {
        ecrire8(m, adrlocale, v);
        adrlocale = 0;
        return;
    }
    if (adrvariable != 0) {
        m[adrvariable - 1] = tagnombre;
        ecrire8(m, adrvariable, v);
    }
}

// ---- Text operands.

// The slot of a text operand that names a text variable (-1 for a literal
// or an empty operand); false when it cannot be read here: no text variable,
// one bound to a window element, a slot outside the texts.
inline bool slottexte(const uint8_t* m, const Operande& o, int32_t& slot, int16_t& nom)
{
    slot = -1;
    nom = 0;
    if (o.tag == tagvariable) {
        if (m[o.adresse - 2] != genretexte)
            return false;
        slot = m[o.adresse - 1];
        nom = mot16(o.adresse - DescVariable::valeur);
        return !textelie(slot, nom);
    }
    if (o.tag == taglocale) {
        slot = scriptexec + 235 + o.n;
        return slot >= 0 && slot < nbvartextes;
    }
    return true;
}

inline void ajoutertexte(std::string& t, const Forme& f, const uint8_t* m, const Operande& o)
{
    switch (o.tag) {
    case tagtexte:
        t.append(f.textes, o.texte.debut, o.texte.longueur);
        return;
    case tagvariable:
        t += vartextes[m[o.adresse - 1]];
        return;
    case taglocale:
        t += vartextes[static_cast<std::size_t>(scriptexec + 235 + o.n)];
        return;
    default:
        return;
    }
}

// The decoder's variables after the text operands o[0 .. n-1] were read in
// text mode: the last one's, with adrdest from the last that sets it. The
// text itself (valtexte) is emptied by the end of the statement.
inline void apreslecturetextes(const uint8_t* m, const Operande* o, int n)
{
    for (int k = 0; k < n; ++k) {
        if (o[k].tag == tagtexte)
            adrdest = o[k].pos + 1;
        else if (o[k].tag == tagvariable)
            adrdest = o[k].adresse;
    }
    const Operande& d = o[n - 1];
    adrlocale = 0;
    adrvariable = 0;
    nomtableau = false;
    indtexte = 0;
    numnom = 0;
    valnum = 0;
    switch (d.tag) {
    case tagtexte:
        typeoperande = typelitteral;
        return;
    case tagvariable:
        indtexte = m[d.adresse - 1];
        numnom = mot16(d.adresse - DescVariable::valeur);
        typeoperande = typevariabletexte;
        return;
    case taglocale:
        indtexte = scriptexec + 235 + d.n;
        typeoperande = typevariabletexte;
        return;
    default:
        typeoperande = 0;
        return;
    }
}

// ---- Statements. Each answers false when it goes to the byte path, with
// nothing changed but decoder variables.

// destination = operand (op operand)...: the evaluator's direct path.
bool affectation(const Forme& f, const Enonce& e)
{
    const Operande* o = f.operandes.data() + e.premier;
    uint8_t* m = mem();
    const int32_t base = baselocales;
    const bool destlocale = o[0].tag == taglocale;
    const int32_t cible = destlocale ? base + o[0].adresse : o[0].adresse;
    if (!destlocale && m[cible - 2] != genrenombre)
        return false;
    // A local destination is read as a number first: its address stays in
    // adrdest unless an operand of the expression replaces it.
    int32_t derniere = destlocale ? cible : adrdest;
    int32_t locale = 0;
    double acc = 0;
    for (const Operande *t = o + 1, *fin = o + e.nops; t < fin; ++t) {
        double v;
        switch (t->op) {
#define VEXO_TERME(n, calcul)                                                                                \
    case 3 * n:                                                                                              \
        v = t->valeur;                                                                                       \
        locale = 0;                                                                                          \
        calcul;                                                                                              \
        break;                                                                                               \
    case 3 * n + 1:                                                                                          \
        if (!genrenumerique(m[t->adresse - 2]))                                                              \
            return false;                                                                                    \
        v = valeurvariable(m, t->adresse);                                                                   \
        derniere = t->adresse;                                                                               \
        locale = 0;                                                                                          \
        calcul;                                                                                              \
        break;                                                                                               \
    case 3 * n + 2:                                                                                          \
        derniere = locale = base + t->adresse;                                                               \
        v = lire8(m, locale);                                                                                \
        calcul;                                                                                              \
        break;
            VEXO_TERME(0, acc = v)
            VEXO_TERME(1, acc += v)
            VEXO_TERME(2, acc -= v)
            VEXO_TERME(3, acc *= v)
            VEXO_TERME(4, acc /= v)
#undef VEXO_TERME
        default:
            return false;
        }
    }
    adrtableau = 0;
    adrdest = derniere;
    adrlocale = locale;
    indtexte = 0;
    numnom = 0;
    if (destlocale) {
        adrvariable = 0;
        nomtableau = false;
        typeoperande = typelocale;
    }
    double v = acc;
    if ((modefiltre | troncature) != 0)
        v = appliquerfiltre(acc);
    else
        valeurbrute = acc;
    valnum = v;
    if (!destlocale)
        m[cible - 1] = tagnombre;
    ecrire8(m, cible, v);
    drapaffectation = 0;
    ptrinstr = e.suivant;
    return true;
}

// destination = any other expression worked out.
[[gnu::noinline]] bool affectationcalculee(const Forme& f, const Enonce& e)
{
    const Operande& dest = f.operandes[e.premier];
    const Expression& x = f.expressions[static_cast<std::size_t>(e.aux)];
    const uint8_t* m = mem();
    const bool destlocale = dest.tag == taglocale;
    if ((!destlocale && m[dest.adresse - 2] != genrenombre) || !calculvalide(f, x, m))
        return false;
    const int32_t base = baselocales;
    const int32_t cible = destlocale ? base + dest.adresse : dest.adresse;
    if (destlocale) // read as a number first
        lirenombre(f, dest);
    const double r = calculer(f, x, base);
    apresexpression(f, x, base, r);
    double v = r;
    if ((modefiltre | troncature) != 0)
        v = appliquerfiltre(r);
    else
        valeurbrute = r;
    valnum = v;
    uint8_t* w = mem();
    if (!destlocale)
        w[cible - 1] = tagnombre;
    ecrire8(w, cible, v);
    drapaffectation = 0;
    ptrinstr = e.suivant;
    return true;
}

// The string operations X, J, L, M and N.
std::string travail;

[[gnu::noinline]] bool operationchaine(const Forme& f, const Enonce& e)
{
    const Operande* o = f.operandes.data() + e.premier;
    uint8_t* m = mem();
    int32_t dest;
    int16_t nomdest;
    if (!slottexte(m, o[0], dest, nomdest))
        return false;
    bool alias = false;
    if (e.lettre == 'X' || e.lettre == 'J') {
        for (int k = 1; k < e.nops; ++k) {
            int32_t s;
            int16_t n;
            if (!slottexte(m, o[k], s, n))
                return false;
            alias = alias || s == dest;
        }
    } else if (e.lettre == 'L' && !nombrevalide(f, o[1])) {
        return false;
    }
    adrtableau = 0;
    std::string& t = vartextes[static_cast<std::size_t>(dest)];
    switch (e.lettre) {
    case 'X':
    case 'J': {
        // The operands are read before the text is written: one that is the
        // destination itself reads its old text.
        std::string& c = alias ? travail : t;
        if (e.lettre == 'X')
            c.clear();
        else if (alias)
            c = t;
        for (int k = 1; k < e.nops; ++k)
            ajoutertexte(c, f, m, o[k]);
        if (alias)
            t.swap(travail);
        apreslecturetextes(m, o, e.nops);
        break;
    }
    case 'L':
        apreslecturetextes(m, o, 1);
        rendre(f, o[1], static_cast<double>(t.size()));
        break;
    default: {
        const uint8_t* table = e.lettre == 'M' ? casse().haut : casse().bas;
        for (char& c : t)
            c = static_cast<char>(table[static_cast<uint8_t>(c)]);
        apreslecturetextes(m, o, 1);
        break;
    }
    }
    valtexte.clear();
    drapaffectation = 0;
    ptrinstr = e.suivant;
    return true;
}

// LOOP A, D, G.
[[gnu::noinline]] bool boucle(const Forme& f, const Enonce& e, const Operande* o)
{
    double compte = 1;
    if (e.sorte != Sorte::loopD) {
        if (!nombrevalide(f, o[0]))
            return false;
        lirenombre(f, o[0]);
        compte = valnum;
        if (e.sorte == Sorte::loopA) {
            const double n = std::fabs(std::trunc(valnum));
            compte = n == 0 ? 0 : n - 1;
        }
    }
    ptrinstr = e.suivant;
    empilerboucle(compte);
    return true;
}

// ENDLOOP A and C: the next pass (A counts it) or the loop's end.
void finboucle(const Enonce& e)
{
    ptrinstr = e.suivant;
    Boucle* b = interieuredici();
    if (!b)
        return;
    if (b->compte == 0) {
        depilerboucle();
        return;
    }
    if (e.sorte == Sorte::endloopA)
        b->compte -= 1;
    sauterdebut(*b);
}

// ENDLOOP F: the stepped count, written into its variable.
[[gnu::noinline]] bool finboucleF(const Forme& f, const Enonce& e, const Operande* o)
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

// CALL A (script, numbers) and B (numbers, the running script).
[[gnu::noinline]] bool appel(const Forme& f, const Enonce& e, const Operande* o)
{
    for (int k = 0; k < e.nops; ++k) {
        if (!nombrevalide(f, o[k]))
            return false;
    }
    int k = 0;
    double s = scriptexec;
    if (e.sorte == Sorte::callA) {
        lirenombre(f, o[0]);
        s = valnum;
        k = 1;
    }
    ptrinstr = k < e.nops ? o[k].pos : e.suivant;
    const auto cible = static_cast<int32_t>(borner(std::trunc(s), 0, 640));
    if (cible == 0) {
        ptrinstr = e.suivant;
        return true;
    }
    const int32_t tete = verifiercible(cible);
    if (tete == 0)
        return true;
    if (k < e.nops) {
        // The numbers go into the called script's locals, then the decoder's
        // variables are those of the last one read.
        const int32_t base = baselocales;
        int32_t adr = adrdest;
        for (int i = 0; k < e.nops - 1; ++k, ++i) {
            const double v = valeurnombre(f, o[k], base);
            if (i < 10)
                ecrire8(mem(), tete + EnteteScript::locales + 8 * i, v);
            adr = adressesuivie(f, o[k], base, adr);
        }
        adrdest = adr;
        lirenombre(f, o[k]);
        const int i = e.nops - 1 - (e.sorte == Sorte::callA);
        if (i < 10)
            ecrire8(mem(), tete + EnteteScript::locales + 8 * i, valnum);
    }
    ptrinstr = e.suivant;
    empiler(tete);
    return true;
}

// CALL A of numbers: the script and the numbers for its locals.
int32_t appelconstant(const Enonce& e, const Operande* o)
{
    const int32_t cible = e.aux;
    if (cible == 0) {
        apreslitteral(o[0].valeur);
        ptrinstr = e.suivant;
        return 0;
    }
    // The directory entry of the script, read directly (entetescript).
    uint8_t* m = mem();
    const int entree = cible / 10 - 1;
    int32_t tete = 0;
    if (cible >= 10 && entree < nbscripts) {
        int16_t numero;
        std::memcpy(&numero, m + repscripts + EntreeScript::taille * entree + EntreeScript::numero, 2);
        if (numero != 0)
            std::memcpy(&tete, m + repscripts + EntreeScript::taille * entree + EntreeScript::position, 4);
    }
    if (tete == 0 || profappel >= profondeurmax) {
        etatexec = tete == 0 ? etatfin : etattype;
        apreslitteral(o[0].valeur);
        ptrinstr = e.nops > 1 ? o[1].pos : e.suivant;
        return 0;
    }
    const int n = std::min<int>(e.nops, 11);
    for (int k = 1; k < n; ++k)
        ecrire8(m, tete + EnteteScript::locales + 8 * (k - 1), o[k].valeur);
    apreslitteral(o[e.nops - 1].valeur);
    ptrinstr = e.suivant;
    empiler(tete);
    return tete;
}

// ENDLOOP F of two numbers into a named variable.
bool finboucleFconstante(const Enonce& e, const Operande* o)
{
    uint8_t* m = mem();
    const int32_t a = o[2].adresse;
    if (!genrenumerique(m[a - 2]))
        return false;
    const double limite = o[0].valeur, pas = o[1].valeur;
    tabargs[0] = limite;
    tabargs[1] = pas;
    Boucle* b = interieure();
    ptrinstr = e.suivant;
    double v = 0;
    if (pas == 0) {
        v = b ? b->compte : 0;
        if (b)
            depilerboucle();
    } else if (b && b->proprietaire == scriptexec) {
        v = b->compte + pas;
        if ((pas > 0 && v > limite) || (pas < 0 && v < limite)) {
            depilerboucle();
            v -= pas;
        } else {
            b->compte = v;
            sauterdebut(*b);
        }
    }
    // The variable read as a number, then the count written into it.
    adrlocale = 0;
    adrdest = adrvariable = a;
    nomtableau = false;
    indtexte = 0;
    numnom = 0;
    typeoperande = typenombre;
    valnum = valeurvariable(m, a);
    m[a - 1] = tagnombre;
    ecrire8(m, a, v);
    return true;
}

// ---- IF and the jumps.

// The decoder's variables after a number operand whose value v was read.
void apreslecture(const Forme& f, const Operande& o, int32_t base, double v)
{
    switch (o.tag) {
    case tagnombre:
        apreslitteral(v);
        return;
    case tagexpression:
        apresexpression(f, f.expressions[static_cast<std::size_t>(o.adresse)], base, v);
        indtextetab = 0;
        adrvariable = 0;
        nomtableau = false;
        typeoperande = typeexpression;
        return;
    default:
        break;
    }
    adrlocale = o.tag == taglocale ? base + o.adresse : 0;
    adrvariable = o.tag == tagvariable ? o.adresse : 0;
    nomtableau = false;
    indtexte = 0;
    numnom = 0;
    typeoperande = o.tag == taglocale ? typelocale : o.tag == tagvariable ? typenombre : 0;
    valnum = v;
}

// Numbers read one after another, the decoder's variables set once at the
// end as the last read leaves them.
struct Lecture {
    const Forme& f;
    int32_t base;
    int32_t adr;
    const Operande* derniere = nullptr;
    double v = 0;

    double lire(const Operande& o)
    {
        v = valeurnombre(f, o, base);
        adr = adressesuivie(f, o, base, adr);
        derniere = &o;
        return v;
    }
    void finir()
    {
        if (!derniere)
            return;
        apreslecture(f, *derniere, base, v);
        adrdest = adr;
    }
};

bool testvalide(const Forme& f, const Enonce& e)
{
    const Operande* o = f.operandes.data() + e.premier;
    for (int k = 0; k < e.nops; ++k) {
        if (!nombrevalide(f, o[k]))
            return false;
    }
    return true;
}

// The all-or-any test of the statement's numbers (every one is read).
bool tester(Lecture& l, const Enonce& e, bool tous)
{
    const Operande* o = l.f.operandes.data() + e.premier;
    bool chacun = true, un = false;
    for (int k = 0; k < e.nops; ++k) {
        const bool nonnul = std::trunc(l.lire(o[k])) != 0;
        chacun = chacun && nonnul;
        un = un || nonnul;
    }
    return tous ? chacun : un;
}

// IF: its test, and when it fails the walk worked out at decoding, testing
// the IF and ELSEIF statements on the way. Everything the test and the walk
// may read is checked before anything is read.
[[gnu::noinline]] bool si(const Forme& f, const Enonce& e)
{
    const Saut& s = f.sauts[static_cast<std::size_t>(e.aux)];
    const uint32_t* c = f.candidats.data() + s.premier;
    if (!testvalide(f, e))
        return false;
    for (uint32_t k = 0; k < s.nombre; ++k) {
        if (!testvalide(f, f.enonces[c[k] & 0xFFFF]))
            return false;
    }
    const uint8_t l = e.lettre;
    if (l <= 'F' && scriptexec >= 0 && scriptexec / 10 < 66)
        posretest[static_cast<std::size_t>(scriptexec / 10)] = e.pos + 4;
    Lecture lecture{f, baselocales, adrdest};
    const bool tous = l == 'A' || l == 'C' || l == 'E' || l == 'H' || l == 'J';
    if (tester(lecture, e, tous)) {
        ptrinstr = e.suivant;
    } else {
        ptrinstr = s.arret;
        for (uint32_t k = 0; k < s.nombre; ++k) {
            const Enonce& t = f.enonces[c[k] & 0xFFFF];
            if (tester(lecture, t, (c[k] & toutes) != 0)) {
                ptrinstr = t.suivant;
                break;
            }
        }
    }
    lecture.finir();
    return true;
}

// True when a walk of the statements that reaches the closing statement n
// stops there as the byte walk does: on a byte that starts no statement,
// inside what the form covers.
[[gnu::noinline]] bool finmarche(const Forme& f, std::size_t n)
{
    const Enonce& t = f.enonces[n];
    if (t.sorte != Sorte::fin || f.indice(t.pos) != n)
        return false;
    const uint8_t b = octet(t.pos);
    return b != tagcommande && b != tagaffectation && b != tagindentation && b != tagcommentaire;
}

// trunc(x) == k, for a whole k below 2^52 in size, without truncating x.
inline bool tronqueegal(double x, double k)
{
    if (k > 0)
        return x >= k && x < k + 1;
    if (k < 0)
        return x <= k && x > k - 1;
    return x > -1 && x < 1;
}

// SUBROUTINE of numbers, when one of its own numbers holds the key.
inline bool blocici(const Enonce& e, const Operande* o)
{
    const double v0 = lire8(mem(), baselocales);
    for (int j = 0; j < e.nops; ++j) {
        const double k = o[j].valeur;
        if (o[j].n ? tronqueegal(v0, k) : std::trunc(k) == std::trunc(v0)) {
            apreslitteral(k);
            ptrinstr = e.suivant;
            return true;
        }
    }
    return false;
}

// SUBROUTINE: the first block from here whose numbers hold the key; none:
// the run ends.
[[gnu::noinline]] bool sousroutine(const Forme& f, uint16_t i)
{
    const uint8_t* m = mem();
    const double cle = std::trunc(lire8(m, baselocales));
    uint16_t k = i;
    for (;;) {
        const Enonce& s = f.enonces[k];
        const Operande* o = f.operandes.data() + s.premier;
        if (s.sorte == Sorte::subroutineconstante) {
            for (int j = 0; j < s.nops; ++j) {
                const double v = o[j].valeur;
                if ((o[j].n ? v : std::trunc(v)) == cle) {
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
                if (std::trunc(valnum) == cle) {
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

// Counts a statement that the loop goes on from at once: false (and not
// counted) when it is the one after which the watch runs.
inline bool compter(uint32_t& n)
{
    if ((++n & 0xFFFF) != 0)
        return true;
    --n;
    return false;
}

} // namespace

// One loop over the statements of a form. After a statement that went on to
// the next one in its form, the loop goes on at once; after a jump, a call
// out or the watch, it looks for the statement at ptrinstr in this form or
// another (and checks the locals when they moved); it hands a statement to
// the byte path by answering true with ptrinstr on it.
bool executerforme(uint32_t& pas)
{
    if (!decodageactif())
        return true;
    Forme* f = formeen(ptrinstr);
    if (!f || !localessures())
        return true;
    Forme* precedente = f;
    uint32_t generation = generationformes;
    // Locals known to lie in a head of the store, written here directly.
    int32_t sures[2] = {baselocales, baselocales};
    uint32_t n = pas;
    uint16_t i = f->indice(ptrinstr);
    for (;;) {
        const Enonce& e = f->enonces[i];
        const Operande* o = f->operandes.data() + e.premier;
        bool externe = false;
        switch (e.sorte) {
        case Sorte::indentation:
        case Sorte::commentaire:
            ptrinstr = e.suivant;
            goto suite;
        case Sorte::affectation:
            if (!affectation(*f, e))
                goto octets;
            goto suite;
        case Sorte::chaine:
            if (!operationchaine(*f, e))
                goto octets;
            goto suite;
        case Sorte::affectationcalculee:
            if (!affectationcalculee(*f, e))
                goto octets;
            if (generation != generationformes) // a function wrote into the code
                goto apresappel;
            goto suite;
        case Sorte::octets:
        case Sorte::fin:
            goto octets;
        case Sorte::commande:
            codeencours = e.code;
            corpsencours = ptrinstr = e.pos + 4;
            tabhandlers[e.code]();
            externe = true;
            break;
        case Sorte::si:
            codeencours = e.code;
            corpsencours = e.pos + 4;
            if (!si(*f, e))
                goto octets;
            break;
        case Sorte::saut:
            codeencours = e.code;
            corpsencours = e.pos + 4;
            ptrinstr = e.aux;
            break;
        case Sorte::sortieboucle:
            codeencours = e.code;
            corpsencours = e.pos + 4;
            ptrinstr = e.aux;
            if (Boucle* b = interieuredici()) {
                b->compte = 0;
                depilerboucle();
            }
            break;
        case Sorte::endif:
        case Sorte::data:
            codeencours = e.code;
            corpsencours = e.pos + 4;
            ptrinstr = e.suivant;
            break;
        case Sorte::endsub:
            codeencours = e.code;
            corpsencours = e.pos + 4;
            ptrinstr = e.pos + 5;
            retourner();
            if (drapretour == 0 && escprg != 1 && compter(n)) {
                // Back to the caller, mostly the form run before this one.
                const uint16_t j = precedente->indice(ptrinstr);
                if (j != aucunenonce && ptrinstr != 0 && drapfin != 1 && etatexec == 0 &&
                    (baselocales == sures[0] || baselocales == sures[1])) {
                    std::swap(f, precedente);
                    std::swap(sures[0], sures[1]);
                    i = j;
                    continue;
                }
                --n;
            }
            break;
        case Sorte::loopA:
        case Sorte::loopD:
        case Sorte::loopG:
            codeencours = e.code;
            corpsencours = e.pos + 4;
            if (!boucle(*f, e, o))
                goto octets;
            break;
        case Sorte::endloopA:
        case Sorte::endloopC: {
            codeencours = e.code;
            corpsencours = e.pos + 4;
            finboucle(e);
            // Nothing else can have stopped the run: statuses and the return
            // flag are 0 between statements, and ENDLOOP changes none.
            if (drapfin == 1 || escprg == 1 || !compter(n))
                break;
            const uint16_t j = f->indice(ptrinstr);
            if (j == aucunenonce) {
                --n;
                break;
            }
            i = j;
            continue;
        }
        case Sorte::endloopF:
            codeencours = e.code;
            corpsencours = e.pos + 4;
            if (!finboucleF(*f, e, o))
                goto octets;
            break;
        case Sorte::callA:
        case Sorte::callB: {
            codeencours = e.code;
            corpsencours = e.pos + 4;
            const int32_t avant = profappel;
            if (!appel(*f, e, o))
                goto octets;
            if (profappel != avant && drapfin != 1 && drapretour == 0 && escprg != 1 && compter(n)) {
                // Into the called script's form; its locals lie in its head.
                Forme* g = formede(baselocales - EnteteScript::locales);
                if (g && generation == generationformes) {
                    const uint16_t j = g->indice(ptrinstr);
                    if (j != aucunenonce) {
                        precedente = f;
                        f = g;
                        sures[1] = sures[0];
                        sures[0] = baselocales;
                        i = j;
                        continue;
                    }
                }
                --n;
            }
            break;
        }
        case Sorte::subroutine:
        case Sorte::subroutineconstante:
            codeencours = e.code;
            corpsencours = e.pos + 4;
            if (e.sorte == Sorte::subroutineconstante && blocici(e, o)) {
                if (drapfin != 1 && escprg != 1 && compter(n)) {
                    ++i; // the block that follows
                    continue;
                }
                break;
            }
            if (!sousroutine(*f, i))
                goto octets;
            if (ptrinstr == e.suivant && drapretour == 0 && drapfin != 1 && escprg != 1 && compter(n)) {
                ++i; // the block that follows
                continue;
            }
            break;
        case Sorte::endloopFconstant:
            codeencours = e.code;
            corpsencours = e.pos + 4;
            if (!finboucleFconstante(e, o))
                goto octets;
            break;
        case Sorte::callAconstant: {
            codeencours = e.code;
            corpsencours = e.pos + 4;
            const int32_t tete = appelconstant(e, o);
            if (tete != 0 && drapfin != 1 && escprg != 1 && compter(n)) {
                // Into the called script's form; its locals lie in its head.
                Forme* g = formesvivantes[e.aux / 10 - 1];
                if (!g || g->tete != tete)
                    g = formede(tete);
                if (g && generation == generationformes) {
                    const uint16_t j = g->indice(ptrinstr);
                    if (j != aucunenonce) {
                        precedente = f;
                        f = g;
                        sures[1] = sures[0];
                        sures[0] = baselocales;
                        i = j;
                        continue;
                    }
                }
                --n;
            }
            break;
        }
        }
        // After a command statement.
        if (ptrinstr == 0 || drapfin == 1) {
            drapfin = 1;
            pas = n;
            return false;
        }
        if (etatexec != 0 || drapretour != 0) {
            pas = n;
            return false;
        }
        if (escprg == 1) {
            pas = n;
            return false;
        }
        if ((++n & 0xFFFF) == 0) {
            hotemoteur().surveiller();
            if (escprg == 1) {
                pas = n;
                return false;
            }
            externe = true;
        }
        if (!externe) {
            // A jump inside the form (a loop's restart) needs no more.
            const uint16_t j = f->indice(ptrinstr);
            if (j != aucunenonce && baselocales == sures[0]) {
                i = j;
                continue;
            }
        }
        goto chercher;
    suite:
        // After an assignment, an indentation or a comment: the next one.
        if (escprg == 1) {
            pas = n;
            return false;
        }
        if ((++n & 0xFFFF) != 0) {
            ++i;
            continue;
        }
        hotemoteur().surveiller();
        if (escprg == 1) {
            pas = n;
            return false;
        }
        goto chercher;
    octets:
        ptrinstr = e.pos;
        pas = n;
        return true;
    apresappel:
        // After an assignment whose functions changed the code: the checks,
        // then the statement looked for again.
        if (escprg == 1) {
            pas = n;
            return false;
        }
        if ((++n & 0xFFFF) == 0) {
            hotemoteur().surveiller();
            if (escprg == 1) {
                pas = n;
                return false;
            }
        }
    chercher:
        // A call out, the watch or a move to another script: the statement
        // ptrinstr is on, in this form or another, and the locals checked.
        if (generation != generationformes) {
            generation = generationformes;
            f = precedente = formeen(ptrinstr);
            sures[0] = sures[1] = 0;
            if (!f) {
                pas = n;
                return true;
            }
        }
        {
            uint16_t j = f->indice(ptrinstr);
            if (j == aucunenonce) {
                Forme* autre = precedente;
                if (autre->indice(ptrinstr) == aucunenonce) {
                    autre = formede(entetescript(scriptexec));
                    if (!autre || autre->indice(ptrinstr) == aucunenonce)
                        autre = formeen(ptrinstr);
                    if (!autre) {
                        pas = n;
                        return true;
                    }
                }
                precedente = f;
                f = autre;
                j = f->indice(ptrinstr);
                if (generation != generationformes) { // a form was built over an older one
                    generation = generationformes;
                    precedente = f;
                }
            }
            i = j;
        }
        if (baselocales != sures[0]) {
            if (baselocales != sures[1] && !localessures()) {
                pas = n;
                return true;
            }
            sures[1] = sures[0];
            sures[0] = baselocales;
        }
    }
}

} // namespace Vexo
