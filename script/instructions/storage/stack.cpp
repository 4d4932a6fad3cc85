// STACK: three stacks, each a list of numbers and a list of texts with
// counts of their own, all six lists sharing one capacity. Stack 0 is the
// working stack; stacks 1 and 2 keep copies, sorted lists and files.
//
// Slot 0 of every list lies below the bottom: it is no item, but positions
// 0 reach it. A push on a full list grows the capacity by 10 (from 0: to
// 10), never past 32767; a push on a full list at 32767 is refused.
#include <cmath>

#include "platform/text/cp1252.h"
#include "script/instructions/outils.h"
#include "script/instructions/storage/fichierpile.h"
#include "script/instructions/storage/outilsstockage.h"
#include "script/instructions/storage/stockage.h"
#include "script/interpreter/vexo_appelsrapides.h"
#include "script/interpreter/vexo_lecturesverifiees.h"
#include "script/interpreter/vexo_lettres.h"

namespace Vexo
{

std::array<Pile, 3> piles;
int16_t capacitepiles = 0;
bool restespiles = false;

namespace
{

int numero(double v, int bas, int haut)
{
    return static_cast<int>(borner(std::trunc(v), bas, haut));
}

bool lire(int n)
{
    lirenombres(static_cast<int16_t>(n), 1);
    return etatexec == 0;
}

Pile& pile0()
{
    return piles[0];
}

// All six lists get slots 0..n: cut or extended keeping their contents,
// or made anew with only empty slots; counts above n come down to it.
void redimensionner(int16_t n, bool anew)
{
    capacitepiles = n;
    for (Pile& p : piles) {
        if (anew) {
            p.nombres = {};
            p.textes = {};
        }
        p.nombres.resize(static_cast<std::size_t>(n) + 1);
        p.textes.resize(static_cast<std::size_t>(n) + 1);
        p.nbnombres = std::min(p.nbnombres, n);
        p.nbtextes = std::min(p.nbtextes, n);
    }
}

// Makes room for one more item in a list of `compte` items; false when the
// list is full at the largest capacity.
bool place(int16_t compte)
{
    if (compte < capacitepiles)
        return true;
    if (capacitepiles >= capacitemaxpiles)
        return false;
    if (capacitepiles == 0)
        redimensionner(10, true);
    else
        redimensionner(static_cast<int16_t>(std::min(capacitepiles + 10, int(capacitemaxpiles))), false);
    return true;
}

// The two lists of stack 0 share these steps: T is double or std::string.
template <typename T> struct Liste {
    ListePile<T>& v;
    int16_t& compte;

    T vider(std::size_t i)
    {
        T r = std::move(v[i]);
        v[i] = T();
        return r;
    }
    // The value copied once, into the slot's own room.
    void pousser(bool dessous, const T& valeur)
    {
        if (!place(compte))
            return;
        if (dessous && compte > 0) {
            for (std::size_t i = static_cast<std::size_t>(compte); i >= 1; --i)
                v[i + 1] = std::move(v[i]);
            ++compte;
            v[1] = valeur;
            return;
        }
        ++compte;
        v[static_cast<std::size_t>(compte)] = valeur;
    }
    T depiler(bool dessous)
    {
        if (compte == 0 || capacitepiles == 0)
            return T();
        if (dessous && compte > 1)
            return retirer(1);
        T r = vider(static_cast<std::size_t>(compte));
        --compte;
        return r;
    }
    // Takes slot k out: the items above it move down one slot (slot 1's
    // by the start of the list moved up while no slot past the counts
    // holds anything). (Out of line: the routines of J and P that take
    // from a list keep within their sections' room.)
    [[gnu::noinline]] T retirer(std::size_t k)
    {
        if (k == 1 && !restespiles) {
            --compte;
            return Vexo::retirerbase(v);
        }
        T r = std::move(v[k]);
        const auto ancien = static_cast<std::size_t>(compte);
        for (std::size_t i = k; i < ancien; ++i)
            v[i] = std::move(v[i + 1]);
        v[ancien] = T();
        --compte;
        return r;
    }
    T prendre(bool enlever, int k)
    {
        if (compte == 0 || capacitepiles == 0)
            return T();
        if (!enlever)
            return v[static_cast<std::size_t>(k)];
        if (compte == 1 || k == compte) {
            // The top slot goes; k may be 0 below a single item.
            T r = v[static_cast<std::size_t>(k)];
            vider(static_cast<std::size_t>(compte));
            --compte;
            return r;
        }
        return retirer(static_cast<std::size_t>(k));
    }
    void poser(bool inserer, int k, T valeur)
    {
        if (!inserer) {
            if (compte > 0 && capacitepiles > 0)
                v[static_cast<std::size_t>(k)] = std::move(valeur);
            return;
        }
        if (!place(compte))
            return;
        for (std::size_t i = static_cast<std::size_t>(compte) + 1; i > static_cast<std::size_t>(k); --i)
            v[i] = std::move(v[i - 1]);
        ++compte;
        v[static_cast<std::size_t>(k)] = std::move(valeur);
    }
    void fixercompte(int k)
    {
        if (k == compte || capacitepiles == 0)
            return;
        std::size_t debut = k == 0 ? 0 : static_cast<std::size_t>(std::min<int>(k, compte)) + 1;
        std::size_t fin = static_cast<std::size_t>(k == 0 ? capacitepiles : std::max<int>(k, compte));
        for (std::size_t i = debut; i <= fin; ++i)
            v[i] = T();
        compte = static_cast<int16_t>(k);
    }
};

Liste<double> nombres0()
{
    return {pile0().nombres, pile0().nbnombres};
}
Liste<std::string> textes0()
{
    return {pile0().textes, pile0().nbtextes};
}

// ---- A to F: the capacity and clearing.

void lettreA()
{
    capacitepiles = 0;
    restespiles = false;
    for (Pile& p : piles)
        p = Pile{};
    int16_t n = static_cast<int16_t>(outils::nombre(0, capacitemaxpiles));
    if (etatexec != 0 || n == 0)
        return;
    redimensionner(n, true);
}

void lettreB()
{
    rendrenombre(capacitepiles);
}

void lettreC()
{
    double v = std::trunc(outils::nombre(-1e300, 1e300));
    if (etatexec != 0)
        return;
    if (capacitepiles == 0) {
        int16_t n = static_cast<int16_t>(borner(v, 0, capacitemaxpiles));
        if (n > 0)
            redimensionner(n, true);
        return;
    }
    int16_t n = static_cast<int16_t>(borner(v, 0, capacitemaxpiles - capacitepiles));
    if (n > 0)
        redimensionner(static_cast<int16_t>(capacitepiles + n), false);
}

void lettreD()
{
    double v = std::trunc(outils::nombre(-1e300, 1e300));
    if (etatexec != 0 || capacitepiles == 0)
        return;
    int16_t n = static_cast<int16_t>(borner(v, 0, capacitepiles - 1));
    if (n > 0)
        redimensionner(static_cast<int16_t>(capacitepiles - n), false);
}

void lettreE()
{
    int16_t n = static_cast<int16_t>(outils::nombre(0, capacitemaxpiles));
    if (etatexec != 0)
        return;
    if (n > 0) {
        redimensionner(n, false);
        return;
    }
    // Capacity 0: only slot 0 remains, every count 0.
    redimensionner(0, true);
}

void lettreF()
{
    int choix = static_cast<int>(outils::nombre(0, 5));
    if (etatexec != 0 || capacitepiles == 0)
        return;
    auto vider = [](Pile& p, bool nombres, bool textes) {
        if (nombres) {
            std::fill(p.nombres.begin(), p.nombres.end(), 0.0);
            p.nbnombres = 0;
        }
        if (textes) {
            std::fill(p.textes.begin(), p.textes.end(), std::string());
            p.nbtextes = 0;
        }
    };
    if (choix <= 2)
        vider(piles[0], choix != 1, choix != 0);
    else if (choix <= 4)
        vider(piles[static_cast<std::size_t>(choix - 2)], true, true);
    else
        for (Pile& p : piles)
            vider(p, true, true);
}

// ---- G to R: stack 0.

void lettreG()
{
    bool dessous = outils::nombre(0, 1) == 1;
    if (etatexec != 0)
        return;
    lireoperande(modenombre);
    if (etatexec == 0)
        nombres0().pousser(dessous, valnum);
}

void lettreM()
{
    bool dessous = outils::nombre(0, 1) == 1;
    if (etatexec != 0)
        return;
    lireoperande(modetexte);
    if (etatexec == 0)
        textes0().pousser(dessous, valtexte);
}

void lettreH()
{
    bool dessous = outils::nombre(0, 1) == 1;
    if (etatexec == 0)
        rendrenombre(nombres0().depiler(dessous));
}

// G and H from their decoded form (every operand a number, H's
// destination a numeric place): the same reads in the same order, the same
// push and pop, the destination written as rendrenombre writes it.
bool lettreGdecodee(const OperandesDecodes& o)
{
    const bool dessous = o.lire(0, 0, 1, true) == 1;
    nombres0().pousser(dessous, o.lire(1));
    return true;
}

bool lettreHdecodee(const OperandesDecodes& o)
{
    const bool dessous = o.lire(0, 0, 1, true) == 1;
    const double v = nombres0().depiler(dessous);
    o.rendre(1, v);
    return true;
}

// N of the top text into a text variable of the script: the text moved
// there, the slot left empty with the variable's old room for the next
// push; false, nothing done, for any other pop. (After all the code,
// cmake/interprete.ld: the code of the program after this file keeps its
// place.)
[[gnu::noinline, gnu::section("pile_annulations")]] bool depilerdansvariable(bool dessous)
{
    Pile& p = pile0();
    if ((dessous && p.nbtextes > 1) || p.nbtextes == 0 || capacitepiles == 0 || textelie(indtexte, numnom) ||
        indtexte < 0 || indtexte >= nbvartextes)
        return false;
    std::string& haut = p.textes[static_cast<std::size_t>(p.nbtextes)];
    vartextes[static_cast<std::size_t>(indtexte)].swap(haut);
    haut.clear();
    --p.nbtextes;
    return true;
}

void lettreN()
{
    bool dessous = outils::nombre(0, 1) == 1;
    if (etatexec != 0 || !outils::destinationtexte() || depilerdansvariable(dessous))
        return;
    rendretexte(textes0().depiler(dessous));
}

// I and O: the counts of stack 0 (0 while the capacity is 0), from the
// bytes and from the decoded form (a numeric place).
double comptenombres()
{
    return capacitepiles == 0 ? 0 : pile0().nbnombres;
}
double comptetextes()
{
    return capacitepiles == 0 ? 0 : pile0().nbtextes;
}
void lettreI()
{
    rendrenombre(comptenombres());
}
void lettreO()
{
    rendrenombre(comptetextes());
}
bool lettreIdecodee(const OperandesDecodes& o)
{
    o.rendre(0, comptenombres());
    return true;
}
bool lettreOdecodee(const OperandesDecodes& o)
{
    o.rendre(0, comptetextes());
    return true;
}

// L and R: the counts of stack 0 set.
void lettreL()
{
    int k = static_cast<int>(outils::nombre(0, capacitepiles));
    if (etatexec == 0)
        nombres0().fixercompte(k);
}
void lettreR()
{
    int k = static_cast<int>(outils::nombre(0, capacitepiles));
    if (etatexec == 0)
        textes0().fixercompte(k);
}

void lettreJ()
{
    if (!lire(2))
        return;
    bool enlever = numero(tabargs[0], 0, 1) == 1;
    int k = numero(tabargs[1], 0, pile0().nbnombres);
    rendrenombre(nombres0().prendre(enlever, k));
}

void lettreP()
{
    if (!lire(2))
        return;
    bool enlever = numero(tabargs[0], 0, 1) == 1;
    int k = numero(tabargs[1], 0, pile0().nbtextes);
    if (!outils::destinationtexte())
        return;
    rendretexte(textes0().prendre(enlever, k));
}

void lettreK()
{
    if (!lire(2))
        return;
    bool inserer = numero(tabargs[0], 0, 1) == 1;
    int k = numero(tabargs[1], 0, pile0().nbnombres);
    lireoperande(modenombre);
    if (etatexec == 0)
        nombres0().poser(inserer, k, valnum);
}

void lettreQ()
{
    if (!lire(2))
        return;
    bool inserer = numero(tabargs[0], 0, 1) == 1;
    int k = numero(tabargs[1], 0, pile0().nbtextes);
    lireoperande(modetexte);
    if (etatexec == 0)
        textes0().poser(inserer, k, valtexte);
}

// ---- S, T: searches of stack 0 from a start slot; 0 when none passes.

int chercher(int debut, int compte, auto test)
{
    if (compte == 0 || capacitepiles == 0)
        return 0;
    for (int i = debut; i <= compte; ++i)
        if (test(static_cast<std::size_t>(i)))
            return i;
    return 0;
}

void lettreS()
{
    if (!lire(2))
        return;
    const Pile& p = pile0();
    int debut = numero(tabargs[0], 0, p.nbnombres), test = numero(tabargs[1], 0, 5);
    lireoperande(modenombre);
    if (etatexec != 0)
        return;
    const double x = valnum;
    rendrenombre(chercher(debut, p.nbnombres, [&](std::size_t i) {
        const double v = p.nombres[i];
        switch (test) {
        case 0:
            return v == x;
        case 1:
            return v < x;
        case 2:
            return v > x;
        case 3:
            return v != x;
        case 4:
            return v <= x;
        default:
            return v >= x;
        }
    }));
}

// t lowered into `bas`, whose room is kept from one slot to the next.
[[gnu::noinline, gnu::section("pile_annulations")]] std::string_view minusculesdans(std::string& bas,
                                                                                    std::string_view t)
{
    bas.assign(t);
    for (char& c : bas)
        c = cp1252::lower(c);
    return bas;
}

void lettreT()
{
    if (!lire(2))
        return;
    const Pile& p = pile0();
    int debut = numero(tabargs[0], 0, p.nbtextes), test = numero(tabargs[1], 0, 7);
    lireoperande(modetexte);
    if (etatexec != 0)
        return;
    // Odd tests after 1 are the case-blind forms of the one before: both
    // sides in lower case, each slot's text lowered into one room; the
    // others compare the texts where they lie.
    const bool casse = test == 2 || test == 3 || test == 5 || test == 7;
    const std::string sbas = casse ? stockage::minuscules(valtexte) : std::string();
    const std::string_view ss = casse ? std::string_view(sbas) : std::string_view(valtexte);
    std::string bas;
    rendrenombre(chercher(debut, p.nbtextes, [&](std::size_t i) {
        const std::string_view vv = casse ? minusculesdans(bas, p.textes[i]) : std::string_view(p.textes[i]);
        switch (test) {
        case 0:
        case 2:
            return vv == ss;
        case 1:
        case 3:
            return vv != ss;
        case 4:
        case 5:
            return stockage::contient(vv, ss);
        default:
            return !stockage::contient(vv, ss);
        }
    }));
}

// ---- U to X.

void lettreU()
{
    if (!lire(3))
        return;
    Pile& p = pile0();
    int a = numero(tabargs[0], 1, p.nbnombres), b = numero(tabargs[1], 1, p.nbnombres);
    int op = numero(tabargs[2], 0, 7);
    lireoperande(modenombre);
    if (etatexec != 0 || a > b || p.nbnombres == 0 || capacitepiles == 0)
        return;
    const double x = valnum;
    for (int i = a; i <= b; ++i) {
        double& v = p.nombres[static_cast<std::size_t>(i)];
        switch (op) {
        case 0:
            v += x;
            break;
        case 1:
            v -= x;
            break;
        case 2:
            v *= x;
            break;
        case 3:
            v /= x;
            break;
        case 4:
            v = std::floor(v);
            break;
        case 5:
            v = std::trunc(v);
            break;
        case 6:
            if (x < v)
                v = x;
            break;
        default:
            if (x > v)
                v = x;
            break;
        }
    }
}

void lettreV()
{
    if (!lire(2))
        return;
    bool inverse = numero(tabargs[0], 0, 1) == 1;
    int paire = numero(tabargs[1], 0, 2);
    if (capacitepiles == 0)
        return;
    static const int paires[3][2] = {{0, 1}, {0, 2}, {1, 2}};
    const Pile& source = piles[static_cast<std::size_t>(paires[paire][inverse ? 1 : 0])];
    Pile& cible = piles[static_cast<std::size_t>(paires[paire][inverse ? 0 : 1])];
    cible = source;
}

void lettreW()
{
    if (!lire(2))
        return;
    bool charger = numero(tabargs[0], 0, 1) == 1;
    int s = numero(tabargs[1], 0, 2);
    lireoperande(modetexte);
    if (etatexec != 0)
        return;
    const std::string chemin = stockage::cheminfichier(valtexte);
    rendrenombre(charger ? fichierpile::charger(chemin, s) : fichierpile::sauver(chemin, s));
}

void lettreX()
{
    if (!lire(2))
        return;
    int l = numero(tabargs[0], 0, 5);
    bool descendant = numero(tabargs[1], 0, 1) == 1;
    Pile& p = piles[static_cast<std::size_t>(l % 3)];
    // The whole list 1..capacity, free slots included (not the emptied
    // slots a cut left past it).
    if (l < 3) {
        if (capacitepiles >= 2) {
            restespiles = true;
            stockage::trier(p.textes, 1, static_cast<std::size_t>(capacitepiles), descendant);
        }
    } else if (capacitepiles >= 2) {
        restespiles = true;
        stockage::trier(p.nombres, 1, static_cast<std::size_t>(capacitepiles), descendant);
    }
}

// J and K from their decoded form (every operand a number, J's
// destination a numeric place): the two numbers kept truncated in tabargs
// as lirenombres keeps them, the same slot of stack 0, K's value read
// after them, J's destination written as rendrenombre writes it. (After
// all the other code: the run loop and the routines it calls lie where
// they lay.)
[[gnu::section(VEXO_APRES_PROPRES)]] bool lettreJdecodee(const OperandesDecodes& o)
{
    const double a = std::trunc(o.lire(0)), b = std::trunc(o.lire(1));
    tabargs[0] = a;
    tabargs[1] = b;
    const bool enlever = numero(a, 0, 1) == 1;
    const int k = numero(b, 0, pile0().nbnombres);
    o.rendre(2, nombres0().prendre(enlever, k));
    return true;
}

[[gnu::section(VEXO_APRES_PROPRES)]] bool lettreKdecodee(const OperandesDecodes& o)
{
    const double a = std::trunc(o.lire(0)), b = std::trunc(o.lire(1));
    tabargs[0] = a;
    tabargs[1] = b;
    const bool inserer = numero(a, 0, 1) == 1;
    const int k = numero(b, 0, pile0().nbnombres);
    nombres0().poser(inserer, k, o.lire(2));
    return true;
}

// Their direct routines. (Not templates: the compiler puts each instance
// of a template in a section of its own.)
[[gnu::section(VEXO_APRES_PROPRES)]] void lettreJdirecte(const Forme& f, const Enonce& e, const Operande* o)
{
    lettreJdecodee(OperandesDecodes(f, o, e.nops, e.suivant));
    ptrinstr = e.suivant;
}

[[gnu::section(VEXO_APRES_PROPRES)]] void lettreKdirecte(const Forme& f, const Enonce& e, const Operande* o)
{
    lettreKdecodee(OperandesDecodes(f, o, e.nops, e.suivant));
    ptrinstr = e.suivant;
}

// P and Q run by the run loop from their decoded statement (two numbers,
// then Q's text, a literal, a text variable or local or an element of a
// text table, or P's text place, a plain text): each operand checked, the
// numbers truncated into tabargs as lirenombres keeps them, the text or the
// place read after them as the bytes read it, the slot of stack 0 read or
// written as the handler does. A statement with an operand that cannot be
// read here goes to the handler, nothing changed. (The routines of
// stacktextes.cpp run the statements of the commonest shapes in their place
// and hand them the others.)

// An expression of P's and Q's numbers that is one chain of a plain
// operand and at most three steps joined to their operands (`MOD(i * 7,
// 10) + 1`), worked out as the run loop works such chains out
// (calculjointde), each step read at a place of its own; any other as
// nombresverifies works it out. False when it cannot be read here.
[[gnu::noinline]] VEXO_STOCKAGE_VERIFIEE bool expressionpile(const Forme& f, const Operande* o, double& v)
{
    const Expression& x = f.expressions[static_cast<std::size_t>(o->adresse)];
    const int nombre = x.nombrerapide;
    if (!x.chaine || x.elements || nombre < 2 || nombre > 5) {
        bool expression = false;
        return stockage::nombresverifies(f, o, 1, &v, expression);
    }
    const PasCalcul* c = f.rapides.data() + x.rapide;
    const uint8_t* m = rapide::mem();
    const int32_t base = baselocales;
    double h;
    int r = rapide::operandeplain<true>(c[0], m, base, h);
    if (r > 0 && nombre >= 3)
        r = rapide::pasjoint<true>(c[1], m, base, h);
    if (r > 0 && nombre >= 4)
        r = rapide::pasjoint<true>(c[2], m, base, h);
    if (r > 0 && nombre == 5)
        r = rapide::pasjoint<true>(c[3], m, base, h);
    if (r < 0)
        return false;
    if (r == 0) {
        bool expression = false;
        return stockage::nombresverifies(f, o, 1, &v, expression);
    }
    v = h;
    return true;
}

// One number of P and Q checked and worked out, as nombresverifies works
// it out (`expression` turned on for an expression).
[[gnu::always_inline]] inline bool nombrepile(const Forme& f, const Operande& d, double& v, bool& expression)
{
    const uint8_t* m = rapide::mem();
    double x;
    switch (d.tag) {
    case tagnombre:
        v = d.valeur;
        return true;
    case tagvariable:
        if (!rapide::genrenumerique(m[d.adresse - 2]))
            return false;
        x = rapide::valeurvariable(m, d.adresse);
        break;
    case taglocale:
        x = rapide::lire8(m, baselocales + d.adresse);
        break;
    case tagexpression:
        expression = true;
        return expressionpile(f, &d, v);
    default:
        v = 0;
        return true;
    }
    v = d.moins ? -x : x;
    return true;
}

// The two numbers of P and Q checked and worked out, then kept truncated
// in tabargs, with what reading them leaves that the text read after them
// keeps set. False, nothing changed, when one cannot be read here. (One
// routine for both.)
[[gnu::noinline]] VEXO_STOCKAGE_VERIFIEE bool nombrespile(const Forme& f, const Operande* o)
{
    double a, b;
    bool expression = false;
    if (!nombrepile(f, o[0], a, expression) || !nombrepile(f, o[1], b, expression))
        return false;
    ++evenementsexternes;
    tabargs[0] = std::trunc(a);
    tabargs[1] = std::trunc(b);
    stockage::apresnombres(f, o, 2, expression, o[2]);
    return true;
}

// P: the slot's text (taken out when asked) into the place, operand 2, a
// text variable or local (placetexte): its old text into valtexte.
[[gnu::always_inline]] inline bool prendreverifie(const Forme& f, const Enonce& e, const Operande* o)
{
    int32_t slot;
    if (!stockage::placetexte(o[2], slot) || !nombrespile(f, o))
        return false;
    adrdest = rapide::adressetexte(o[2], adrdest);
    rapide::apresdernieretexte(rapide::mem(), o[2]);
    ptrinstr = e.suivant;
    // numero(tabargs[0], 0, 1) == 1 of a truncated number (NaN: no).
    const bool enlever = tabargs[0] >= 1.0;
    Pile& p = pile0();
    const int k = numero(tabargs[1], 0, p.nbtextes);
    std::string& place = vartextes[static_cast<std::size_t>(slot)];
    valtexte.assign(place);
    if (!enlever) {
        // Read in place: the text is copied once, into the place.
        if (p.nbtextes > 0 && capacitepiles > 0)
            place.assign(p.textes[static_cast<std::size_t>(k)]);
        else
            place.clear();
        return true;
    }
    place = textes0().prendre(true, k);
    return true;
}

// The slot of Q's text o, as slottexteouelement finds it: an element of a
// text table of one index of the commonest shapes (`c$[j]`, `c$[j + 1]`)
// found here as slotelement finds it, any other element by the decoded
// letters' reader (slotdetexte, whose routines are the run loop's: a
// call from here to them directly would pull their file earlier into the
// links and move them). False when it cannot be read here.
[[gnu::always_inline]] inline bool slotpile(const Forme& f, const Operande& o, int32_t& slot)
{
    const uint8_t* m = rapide::mem();
    if (o.tag != tagindexee)
        return rapide::slottexte(m, o, slot);
    if (o.op != deuxindices) {
        const int32_t nom = rapide::nomelement(o);
        if (m[nom - 2] != genretableautextes || m[nom] != 1)
            return false;
        double v;
        const Expression& x = f.expressions[static_cast<std::size_t>(o.adresse)];
        if (const int r = rapide::indiceplain(f, x, m, baselocales, v); r != 0) {
            slot = r < 0 ? -1 : rapide::slotindice(m, nom, v);
            return slot >= 0;
        }
    }
    return OperandesDecodes(f, &o, 1, 0).slotdetexte(0, slot);
}

// Q: the text, operand 2, written at the slot or inserted there; the text
// also in valtexte, as the bytes read it.
[[gnu::always_inline]] inline bool poserverifie(const Forme& f, const Enonce& e, const Operande* o)
{
    int32_t slot;
    if (!slotpile(f, o[2], slot) || !nombrespile(f, o))
        return false;
    stockage::liretexteverifie(f, o[2], slot);
    ptrinstr = e.suivant;
    // numero(tabargs[0], 0, 1) == 1 of a truncated number (NaN: no).
    const bool inserer = tabargs[0] >= 1.0;
    Pile& p = pile0();
    const int k = numero(tabargs[1], 0, p.nbtextes);
    if (!inserer) {
        // Written in place: the text is copied into the slot's own room.
        if (p.nbtextes > 0 && capacitepiles > 0)
            p.textes[static_cast<std::size_t>(k)].assign(valtexte);
        return true;
    }
    textes0().poser(true, k, valtexte);
    return true;
}

} // namespace

// Their verified routines and direct routines (VEXO_LETTRE_VERIFIEE, the
// verified routine kept out of the direct one, which the run loop never
// calls: one copy of each letter's code). The verified ones also run the
// statements that stacktextes.cpp's routines hand them.
[[gnu::noinline]] VEXO_STOCKAGE_VERIFIEE bool lettrePverifiee(const Forme& f, const Enonce& e,
                                                              const Operande* o)
{
    return prendreverifie(f, e, o);
}
namespace
{
VEXO_STOCKAGE_VERIFIEE void lettrePdirecte(const Forme& f, const Enonce& e, const Operande* o)
{
    lettrePverifiee(f, e, o);
}
} // namespace
[[gnu::noinline]] VEXO_STOCKAGE_VERIFIEE bool lettreQverifiee(const Forme& f, const Enonce& e,
                                                              const Operande* o)
{
    return poserverifie(f, e, o);
}
namespace
{
VEXO_STOCKAGE_VERIFIEE void lettreQdirecte(const Forme& f, const Enonce& e, const Operande* o)
{
    lettreQverifiee(f, e, o);
}
} // namespace

// (After all the code: their callers keep their sizes and places. Not
// templates: the compiler puts each instance of a template in a section of
// its own.)
#define VEXO_PILE_BASES [[gnu::noinline, gnu::section("pile_bases")]]
VEXO_PILE_BASES double retirerbase(ListePile<double>& l)
{
    return l.retirerbase();
}
VEXO_PILE_BASES std::string retirerbase(ListePile<std::string>& l)
{
    return l.retirerbase();
}
VEXO_PILE_BASES void retirerbase(ListePile<std::string>& l, std::string& dans)
{
    l.retirerbase(dans);
}

void effacerpiles()
{
    capacitepiles = 0;
    restespiles = false;
    for (Pile& p : piles)
        p = Pile{};
}

void installerlettrespile()
{
    installerlettredirecte(Instr::STACK, {execstack, 'G', "nn", 2, 2, lettreGdecodee},
                           lettredirecte<lettreGdecodee>);
    // G's numbers may read array elements: its executer pushes once it has
    // read them.
    installerlettreelements(Instr::STACK, 'G', lettreverifiee<lettreGdecodee>);
    installerlettredirecte(Instr::STACK, {execstack, 'H', "nd", 2, 2, lettreHdecodee},
                           lettredirecte<lettreHdecodee>);
    installerlettredirecte(Instr::STACK, {execstack, 'I', "d", 1, 1, lettreIdecodee},
                           lettredirecte<lettreIdecodee>);
    installerlettredirecte(Instr::STACK, {execstack, 'O', "d", 1, 1, lettreOdecodee},
                           lettredirecte<lettreOdecodee>);
}

[[gnu::noinline]] [[gnu::section(VEXO_APRES_PROPRES)]] void installerlettrespileliste()
{
    installerlettredirecte(Instr::STACK, {execstack, 'J', "nnd", 3, 3, lettreJdecodee}, lettreJdirecte);
    installerlettredirecte(Instr::STACK, {execstack, 'K', "nnn", 3, 3, lettreKdecodee}, lettreKdirecte);
    installerlettredirecte(Instr::STACK, {execstack, 'P', "nnp", 3, 3, nullptr}, lettrePdirecte,
                           lettrePverifiee);
    installerlettredirecte(Instr::STACK, {execstack, 'Q', "nne", 3, 3, nullptr}, lettreQdirecte,
                           lettreQverifiee);
    installerlettrescapacite();
}

void execstack()
{
    static constexpr stockage::Lettre branches[] = {lettreA, lettreB, lettreC, lettreD, lettreE, lettreF,
                                                    lettreG, lettreH, lettreI, lettreJ, lettreK, lettreL,
                                                    lettreM, lettreN, lettreO, lettreP, lettreQ, lettreR,
                                                    lettreS, lettreT, lettreU, lettreV, lettreW, lettreX};
    stockage::executerlettre(branches);
}

} // namespace Vexo
