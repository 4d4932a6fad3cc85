// VARTABLE: the interpreter's ten tables of text records (`tablesvar`) and
// the slot list that shelves whole tables in their "|" text form.
//
// A present table holds entries 0..u: records 0..u - 1 and a spare entry u
// that no letter reads or writes, except a resize that keeps the contents.
// The slot list holds slots 0..n - 1 and a spare slot n in the same way.
// Text comparisons ignore case through the Windows-1252 lower case.
#include <cmath>
#include <string_view>

#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"
#include "script/instructions/outils.h"
#include "script/instructions/storage/fichiercasiers.h"
#include "script/instructions/storage/fichiertablevar.h"
#include "script/instructions/storage/outilsstockage.h"
#include "script/instructions/storage/stockage.h"
#include "script/interpreter/vexo_lecturesverifiees.h"
#include "script/interpreter/vexo_lettres.h"

namespace Vexo
{

std::vector<std::string> casiersvar;

namespace
{

using stockage::nbenregistrements;

bool lire(int n, bool tronquer = true)
{
    lirenombres(static_cast<int16_t>(n), tronquer ? 1 : 0);
    return etatexec == 0;
}

int numero(double v, int bas, int haut)
{
    return static_cast<int>(borner(std::trunc(v), bas, haut));
}

std::vector<std::string>& table(int t)
{
    return tablesvar[static_cast<std::size_t>(t)];
}

// Record i of table t (a negative i is record 0); nullptr past the last.
std::string* enregistrement(int t, int32_t i)
{
    const int32_t dernier = nbenregistrements(t) - 1;
    if (dernier < 0 || i > dernier)
        return nullptr;
    return &table(t)[static_cast<std::size_t>(i < 0 ? 0 : i)];
}

// A record number as the letters read it: fraction dropped; 0 when it does
// not fit 32 bits.
int32_t numeroenregistrement(double v)
{
    return stockage::entier32(v, 0);
}

// The first record k from `debut` on that passes; -1 for none.
int32_t chercher(int t, int32_t debut, auto test)
{
    const int32_t u = nbenregistrements(t);
    for (int32_t k = debut; k < u; ++k)
        if (test(table(t)[static_cast<std::size_t>(k)]))
            return k;
    return -1;
}

// ---- A to J.

void lettreA()
{
    int t = static_cast<int>(outils::nombre(0, 10));
    if (etatexec != 0)
        return;
    for (int k = 0; k < 10; ++k)
        if (t == 10 || k == t)
            stockage::effacertablevar(k);
}

void lettreB()
{
    int t = static_cast<int>(outils::nombre(0, 9));
    if (etatexec == 0)
        rendrenombre(nbenregistrements(t));
}

void lettreC()
{
    if (!lire(3))
        return;
    int t = numero(tabargs[0], 0, 9);
    bool garder = numero(tabargs[1], 0, 1) == 1;
    std::size_t n = static_cast<std::size_t>(numero(tabargs[2], 1, 65535));
    std::vector<std::string> entrees = garder ? std::move(table(t)) : std::vector<std::string>();
    entrees.resize(n + 1);
    stockage::fixertablevar(t, std::move(entrees));
}

void lettreD()
{
    if (!lire(2))
        return;
    int t = numero(tabargs[0], 0, 9);
    int32_t u = nbenregistrements(t);
    if (u >= 2)
        stockage::trier(table(t), 0, static_cast<std::size_t>(u - 1), numero(tabargs[1], 0, 1) == 1);
}

// E and P: the first record of table t from `debut` on equal to `motif`
// (or holding it), case ignored byte by byte as the Windows-1252 lower case
// has it; no record is copied.
int32_t trouvertexte(int t, int32_t debut, std::string_view motif, bool egal)
{
    if (egal)
        return chercher(t, debut, [&](const std::string& e) {
            if (e.size() != motif.size())
                return false;
            for (std::size_t i = 0; i < e.size(); ++i)
                if (cp1252::lower(e[i]) != cp1252::lower(motif[i]))
                    return false;
            return true;
        });
    return chercher(t, debut, [&](const std::string& e) {
        return !e.empty() && cp1252::findNoCase(e, motif) != std::string_view::npos;
    });
}

// E and P from the bytes: the text is the next operand.
void cherchertexte(int t, int32_t debut, bool egal)
{
    lireoperande(modetexte);
    if (etatexec != 0)
        return;
    rendrenombre(trouvertexte(t, debut, valtexte, egal));
}

// E and P from their decoded form (three numbers, the text, the numeric
// place): the numbers truncated into tabargs as lirenombres keeps them, the
// text read as the bytes read it, the place written as rendrenombre writes
// it. `mode` and `depart` are the operands that give the kind of search and
// the first record.
template <int mode, int depart, bool P> bool cherchertextedecode(const OperandesDecodes& o)
{
    for (int k = 0; k < 3; ++k)
        tabargs[static_cast<std::size_t>(k)] = std::trunc(o.lire(k));
    valnum = tabargs[2];
    o.lireentexte(3);
    const int t = numero(tabargs[0], 0, 9);
    const int32_t debut = numero(tabargs[depart], 0, 65535);
    const bool egal = P ? numero(tabargs[mode], 0, 5) == 0 : numero(tabargs[mode], 0, 1) == 0;
    o.rendre(4, trouvertexte(t, debut, valtexte, egal));
    return true;
}

void lettreE()
{
    if (!lire(3))
        return;
    cherchertexte(numero(tabargs[0], 0, 9), numero(tabargs[2], 0, 65535), numero(tabargs[1], 0, 1) == 0);
}

void lettreF()
{
    int t = static_cast<int>(outils::nombre(0, 9));
    if (etatexec != 0 || !outils::destinationtexte())
        return;
    rendretexte(stockage::joindre(table(t), static_cast<std::size_t>(nbenregistrements(t))));
}

void lettreG()
{
    lireoperande(modetexte);
    if (etatexec != 0)
        return;
    std::string texte = valtexte;
    int t = static_cast<int>(outils::nombre(0, 9));
    if (etatexec != 0)
        return;
    if (texte.empty()) {
        rendrenombre(0);
        return;
    }
    stockage::effacertablevar(t);
    std::vector<std::string> entrees;
    if (stockage::essayer([&] { entrees = stockage::decouper(texte); }))
        stockage::fixertablevar(t, std::move(entrees));
    rendrenombre(nbenregistrements(t));
}

void lettreH()
{
    if (!lire(3, false))
        return;
    if (std::string* e = enregistrement(numero(tabargs[0], 0, 9), numeroenregistrement(tabargs[1])))
        outils::nombreentexte(tabargs[2], nbdecimales, *e);
}

void lettreI()
{
    if (!lire(2))
        return;
    std::string* e = enregistrement(numero(tabargs[0], 0, 9), numeroenregistrement(tabargs[1]));
    rendrenombre(e ? numtext::val(*e) : 0);
}

// H and I from their decoded form (every operand a number, I's destination
// a numeric place): the numbers kept in tabargs as lirenombres keeps them,
// I's truncated, the destination written as rendrenombre writes it.
bool lettreHdecodee(const OperandesDecodes& o)
{
    for (int k = 0; k < 3; ++k)
        tabargs[static_cast<std::size_t>(k)] = o.lire(k);
    if (std::string* e = enregistrement(numero(tabargs[0], 0, 9), numeroenregistrement(tabargs[1])))
        outils::nombreentexte(tabargs[2], nbdecimales, *e);
    return true;
}

bool lettreIdecodee(const OperandesDecodes& o)
{
    for (int k = 0; k < 2; ++k)
        tabargs[static_cast<std::size_t>(k)] = std::trunc(o.lire(k));
    std::string* e = enregistrement(numero(tabargs[0], 0, 9), numeroenregistrement(tabargs[1]));
    const double v = e ? numtext::val(*e) : 0;
    o.rendre(2, v);
    return true;
}

// H and I as the run loop runs them from their decoded statement: H
// writes a whole number that its rounding keeps as it is with its digits
// straight, and I reads an empty record as 0 without the general reading;
// the rest as their decoded routines do it. A statement with a number that
// reads array elements goes to the decoded routine's direct routine. (After
// all the code, in the room that vartablecasiers.cpp keeps at the
// section's end.)

// True when one of the numbers o[0 .. n-1] reads array elements. (Not
// inline: the code of K's and L's verified routines stays as it was.)
VEXO_STOCKAGE_APRES [[gnu::noinline]] bool lisentelements(const Forme& f, const Operande* o, int n)
{
    for (int k = 0; k < n; ++k)
        if (o[k].tag == tagexpression && f.expressions[static_cast<std::size_t>(o[k].adresse)].elements)
            return true;
    return false;
}

// The decoded routine's direct routine, called by its address: kept out of
// line, where it lay before those below took its place.
[[gnu::always_inline]] inline void generale(LettreDirecte g, const Forme& f, const Enonce& e,
                                            const Operande* o)
{
    asm("" : "+r"(g));
    g(f, e, o);
}

// Operand d, a literal, a variable or a local, worked out as lirenombre
// reads it, with what that reading leaves that a number's reading after it
// may leave as it is (adrdest from a variable or a local): the rest any
// reading sets again. False, nothing read, for another operand.
[[gnu::always_inline]] inline bool nombreplat(const Operande& d, double& v)
{
    const uint8_t* m = rapide::mem();
    double x;
    switch (d.tag) {
    case tagnombre:
        v = d.valeur;
        return true;
    case tagvariable:
        adrdest = d.adresse;
        x = rapide::valeurvariable(m, d.adresse);
        break;
    case taglocale:
        adrdest = baselocales + d.adresse;
        x = rapide::lire8(m, adrdest);
        break;
    default:
        return false;
    }
    v = d.moins ? -x : x;
    return true;
}

// The record's two numbers read as lirenombres reads them, another number
// read after them: the two straight when they are plain.
[[gnu::always_inline]] inline void deuxnombres(const OperandesDecodes& d, const Operande* o)
{
    double a, b;
    if (nombreplat(o[0], a) && nombreplat(o[1], b)) {
        tabargs[0] = a;
        tabargs[1] = b;
        return;
    }
    tabargs[0] = d.lire(0);
    tabargs[1] = d.lire(1);
}

// The record of the table and record numbers t and i, fractions dropped, as
// enregistrement finds it.
[[gnu::always_inline]] inline std::string* enregistrementjoint(double t, double i)
{
    std::vector<std::string>& table = tablesvar[static_cast<std::size_t>(borner(t, 0, 9))];
    const int32_t dernier = table.empty() ? -1 : static_cast<int32_t>(table.size() - 2);
    const int32_t k = i >= -2147483648.0 && i <= 2147483647.0 ? static_cast<int32_t>(i) : 0;
    if (dernier < 0 || k > dernier)
        return nullptr;
    return &table[static_cast<std::size_t>(k < 0 ? 0 : k)];
}

// v written into `texte` as outils::nombreentexte writes it with
// nbdecimales decimals: a whole number below 10^15 whose product by
// 10^nbdecimales is exact is its own rounding, and its text its digits
// (after a minus when it is negative; -0 is "0").
VEXO_STOCKAGE_APRES [[gnu::noinline]] void ecrirenombre(double v, std::string& texte)
{
    static constexpr double puissances[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                            1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const int d = nbdecimales;
    const double a = std::fabs(v);
    if (d >= 0 && d <= 15 && v == std::trunc(v) && a < 1e15 && a * puissances[d] < 9007199254740992.0) {
        char chiffres[24];
        char* const fin = chiffres + sizeof chiffres;
        char* p = fin;
        auto u = static_cast<uint64_t>(a);
        do {
            *--p = static_cast<char>('0' + u % 10);
            u /= 10;
        } while (u != 0);
        if (v < 0)
            *--p = '-';
        // A few bytes: put in one by one, without assign's checks of a
        // text that overlaps its own.
        texte.clear();
        for (; p != fin; ++p)
            texte.push_back(*p);
        return;
    }
    outils::nombreentexte(v, d, texte);
}

VEXO_STOCKAGE_APRES void lettreHjointe(const Forme& f, const Enonce& e, const Operande* o)
{
    if (lisentelements(f, o, 3)) [[unlikely]] {
        generale(lettredirecte<lettreHdecodee>, f, e, o);
        return;
    }
    const OperandesDecodes d(f, o, e.nops, e.suivant);
    deuxnombres(d, o);
    tabargs[2] = d.lire(2);
    if (std::string* r = enregistrementjoint(std::trunc(tabargs[0]), std::trunc(tabargs[1])))
        ecrirenombre(tabargs[2], *r);
    ptrinstr = e.suivant;
}

VEXO_STOCKAGE_APRES void lettreIjointe(const Forme& f, const Enonce& e, const Operande* o)
{
    if (lisentelements(f, o, 2)) [[unlikely]] {
        generale(lettredirecte<lettreIdecodee>, f, e, o);
        return;
    }
    const OperandesDecodes d(f, o, e.nops, e.suivant);
    deuxnombres(d, o);
    tabargs[0] = std::trunc(tabargs[0]);
    tabargs[1] = std::trunc(tabargs[1]);
    const std::string* r = enregistrementjoint(tabargs[0], tabargs[1]);
    d.rendre(2, r == nullptr || r->empty() ? 0 : numtext::val(*r));
    ptrinstr = e.suivant;
}

bool comparer(double v, int c, double x)
{
    switch (c) {
    case 0:
        return v == x;
    case 1:
        return v != x;
    case 2:
        return v > x;
    case 3:
        return v < x;
    case 4:
        return v >= x;
    default:
        return v <= x;
    }
}

void lettreJ()
{
    if (!lire(4, false))
        return;
    int t = numero(tabargs[0], 0, 9), c = numero(tabargs[2], 0, 5);
    int32_t debut = numero(tabargs[1], 0, 65535);
    const double x = tabargs[3];
    rendrenombre(chercher(t, debut, [&](const std::string& e) { return comparer(numtext::val(e), c, x); }));
}

// ---- K to Q.

void lettreKL(bool ajouter)
{
    if (!lire(2))
        return;
    int t = numero(tabargs[0], 0, 9);
    int32_t i = numeroenregistrement(tabargs[1]);
    lireoperande(modetexte);
    if (etatexec != 0)
        return;
    if (std::string* e = enregistrement(t, i)) {
        if (ajouter)
            *e += valtexte;
        else
            *e = valtexte;
    }
}

void lettreK()
{
    lettreKL(false);
}
void lettreL()
{
    lettreKL(true);
}

void lettreM()
{
    if (!lire(2))
        return;
    int t = numero(tabargs[0], 0, 9);
    int32_t i = numeroenregistrement(tabargs[1]);
    if (!outils::destinationtexte())
        return;
    std::string* e = enregistrement(t, i);
    rendretexte(e ? *e : std::string());
}

void lettreN()
{
    if (!lire(2))
        return;
    int t = numero(tabargs[0], 0, 9), mode = numero(tabargs[1], 0, 2);
    lireoperande(modetexte);
    if (etatexec != 0)
        return;
    const std::string chemin = stockage::cheminfichier(valtexte);
    bool ok = mode == 0 ? tablevar::charger(chemin, t) : tablevar::sauver(chemin, t, mode == 1);
    rendrenombre(ok ? 1 : 0);
}

void lettreO()
{
    if (!lire(2))
        return;
    int t = numero(tabargs[0], 0, 9);
    int32_t i = numero(tabargs[1], 0, 65535);
    if (i > nbenregistrements(t) - 1) {
        rendrenombre(0);
        return;
    }
    // The records behind move down; the emptied last entry is the new spare.
    auto& entrees = table(t);
    entrees.erase(entrees.begin() + i);
    entrees.back().clear();
    stockage::cederdetempsentemps();
    rendrenombre(1);
}

void lettreP()
{
    if (!lire(3))
        return;
    cherchertexte(numero(tabargs[0], 0, 9), numero(tabargs[1], 0, 65535), numero(tabargs[2], 0, 5) == 0);
}

void lettreQ()
{
    if (!lire(2))
        return;
    int t = numero(tabargs[0], 0, 9), mode = numero(tabargs[1], 0, 2);
    const int32_t u = nbenregistrements(t);
    if (u == 0) {
        rendrenombre(-1);
        return;
    }
    double r = numtext::val(table(t)[0]), somme = 0;
    for (int32_t i = 0; i < u; ++i) {
        double v = numtext::val(table(t)[static_cast<std::size_t>(i)]);
        somme += v;
        if ((mode == 0 && v < r) || (mode == 1 && v > r))
            r = v;
    }
    rendrenombre(mode == 2 ? somme / u : r);
}

// ---- R to Y: the slot list.

int32_t nbcasiers()
{
    return casiersvar.empty() ? 0 : static_cast<int32_t>(casiersvar.size() - 1);
}

// Slot k of the list's slots 0..n - 1; nullptr past them.
std::string* casier(int32_t k)
{
    return k >= 0 && k < nbcasiers() ? &casiersvar[static_cast<std::size_t>(k)] : nullptr;
}

void lettreR()
{
    int n = static_cast<int>(outils::nombre(0, 255));
    if (etatexec != 0)
        return;
    if (n == 0)
        casiersvar = {};
    else if (nbcasiers() == 0)
        casiersvar = std::vector<std::string>(static_cast<std::size_t>(n) + 1);
    else
        casiersvar.resize(static_cast<std::size_t>(n) + 1);
}

void lettreS()
{
    rendrenombre(nbcasiers());
}

void lettreT()
{
    if (!lire(3))
        return;
    int k = numero(tabargs[0], 0, 255), t = numero(tabargs[1], 0, 9);
    bool emballer = numero(tabargs[2], 0, 1) == 1;
    // The spare slot n may be packed into and unpacked from too.
    if (casiersvar.empty() || k > nbcasiers()) {
        rendrenombre(0);
        return;
    }
    std::string& c = casiersvar[static_cast<std::size_t>(k)];
    if (emballer) {
        if (int32_t u = nbenregistrements(t); u >= 1)
            c = stockage::joindre(table(t), static_cast<std::size_t>(u));
    } else {
        stockage::effacertablevar(t);
        std::vector<std::string> entrees;
        if (stockage::essayer([&] { entrees = stockage::decouper(c); }))
            stockage::fixertablevar(t, std::move(entrees));
    }
    rendrenombre(1);
}

void lettreU()
{
    int mode = static_cast<int>(outils::nombre(0, 1));
    if (etatexec != 0)
        return;
    lireoperande(modetexte);
    if (etatexec != 0)
        return;
    const std::string chemin = stockage::cheminfichier(valtexte);
    bool ok = mode == 0 ? casiers::charger(chemin) : casiers::sauver(chemin);
    rendrenombre(ok ? 1 : 0);
}

void lettreV()
{
    if (!lire(2))
        return;
    int a = numero(tabargs[0], 0, 255), b = numero(tabargs[1], 0, 255);
    std::string* ca = casier(a);
    std::string* cb = casier(b);
    if (!ca || !cb || a == b || cb->empty())
        return;
    if (!ca->empty())
        *ca += '|';
    *ca += *cb;
    cb->clear();
}

void lettreW()
{
    int k = static_cast<int>(outils::nombre(0, 255));
    if (etatexec != 0 || !outils::destinationtexte())
        return;
    std::string* c = casier(k);
    rendretexte(c ? *c : std::string());
}

void lettreX()
{
    int k = static_cast<int>(outils::nombre(0, 255));
    if (etatexec != 0)
        return;
    lireoperande(modetexte);
    if (etatexec != 0)
        return;
    if (std::string* c = casier(k))
        *c = cp1252::trim(valtexte);
}

void lettreY()
{
    int32_t r = -1;
    for (int32_t i = 0; i < nbcasiers(); ++i) {
        if (casiersvar[static_cast<std::size_t>(i)].empty()) {
            r = i;
            break;
        }
    }
    rendrenombre(r);
}

// K, L and M run by the run loop from their decoded statement (two
// numbers, then K's and L's text, a literal, a text variable or local or an
// element of a text table, or M's text place, a plain text): each operand
// checked, the numbers truncated into tabargs as lirenombres keeps them,
// the text or the place read after them as the bytes read it, the record
// written or read as the handler does. A statement with an operand that
// cannot be read here goes to the handler, nothing changed. (After all the
// other code: the run loop and the routines it calls lie where they lay.)

// The record of the two numbers, as enregistrement and numeroenregistrement
// find it: copies written inline, so that the handler's routines are
// compiled as they were.
[[gnu::always_inline]] inline std::string* enregistrementverifie(double t, double i)
{
    std::vector<std::string>& table = tablesvar[static_cast<std::size_t>(borner(t, 0, 9))];
    const int32_t dernier = table.empty() ? -1 : static_cast<int32_t>(table.size() - 2);
    const int32_t k = i >= -2147483648.0 && i <= 2147483647.0 ? static_cast<int32_t>(i) : 0;
    if (dernier < 0 || k > dernier)
        return nullptr;
    return &table[static_cast<std::size_t>(k < 0 ? 0 : k)];
}

// K and L: the record given the text, operand 2, or the text added to it.
template <bool ajouter>
[[gnu::always_inline]] inline bool ecrireverifie(const Forme& f, const Enonce& e, const Operande* o)
{
    int32_t slot;
    if (!stockage::textelisible(f, o, 2, slot) || !stockage::deuxnombresverifies(f, o))
        return false;
    stockage::liretexteverifie(f, o[2], slot);
    ptrinstr = e.suivant;
    if (std::string* r = enregistrementverifie(tabargs[0], tabargs[1])) {
        if (ajouter)
            *r += valtexte;
        else
            *r = valtexte;
    }
    return true;
}

// M: the record (an empty text past the last) into the place, operand 2.
[[gnu::always_inline]] inline bool lireverifie(const Forme& f, const Enonce& e, const Operande* o)
{
    int32_t slot;
    if (!stockage::placetexte(o[2], slot) || !stockage::deuxnombresverifies(f, o))
        return false;
    stockage::aprestexte(f, o[2], slot);
    ptrinstr = e.suivant;
    const std::string* r = enregistrementverifie(tabargs[0], tabargs[1]);
    stockage::rendreplace(vartextes[static_cast<std::size_t>(slot)], true, r ? r->data() : "",
                          r ? r->size() : 0);
    return true;
}

// The letters' verified routines, and their direct routines.
VEXO_LETTRE_VERIFIEE(K, ecrireverifie<false>)
VEXO_LETTRE_VERIFIEE(L, ecrireverifie<true>)
VEXO_LETTRE_VERIFIEE(M, lireverifie)

} // namespace

void installerlettrestablesvar()
{
    installerlettredecodee(Instr::VARTABLE,
                           {execvartable, 'E', "nnntd", 5, 5, cherchertextedecode<1, 2, false>});
    installerlettredecodee(Instr::VARTABLE,
                           {execvartable, 'P', "nnntd", 5, 5, cherchertextedecode<2, 1, true>});
    installerlettredirecte(Instr::VARTABLE, {execvartable, 'H', "nnn", 3, 3, lettreHdecodee}, lettreHjointe);
    installerlettredirecte(Instr::VARTABLE, {execvartable, 'I', "nnd", 3, 3, lettreIdecodee}, lettreIjointe);
}

[[gnu::noinline]] VEXO_STOCKAGE_VERIFIEE void installerlettrestextestablesvar()
{
    installerlettredirecte(Instr::VARTABLE, {execvartable, 'K', "nne", 3, 3, nullptr}, lettreKdirecte,
                           lettreKverifiee);
    installerlettredirecte(Instr::VARTABLE, {execvartable, 'L', "nne", 3, 3, nullptr}, lettreLdirecte,
                           lettreLverifiee);
    installerlettredirecte(Instr::VARTABLE, {execvartable, 'M', "nnp", 3, 3, nullptr}, lettreMdirecte,
                           lettreMverifiee);
    installerlettrescasiers();
}

void execvartable()
{
    static constexpr stockage::Lettre branches[] = {
        lettreA, lettreB, lettreC, lettreD, lettreE, lettreF, lettreG, lettreH, lettreI,
        lettreJ, lettreK, lettreL, lettreM, lettreN, lettreO, lettreP, lettreQ, lettreR,
        lettreS, lettreT, lettreU, lettreV, lettreW, lettreX, lettreY};
    stockage::executerlettre(branches);
}

} // namespace Vexo
