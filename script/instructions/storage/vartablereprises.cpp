// VARTABLE T, W, X and Y from their decoded statement, T and X put in place
// of the letters installerlettrescasiers installs: T packs a table into a
// slot as before and takes a slot back without writing the records again
// when the slot holds what the table holds; W reads a slot into a text
// place and X writes a text, an element of a text table among them, into a
// slot, both as the run loop's verified letters read their operands; Y
// finds the first empty slot. (A file of its
// own, compiled without cold parts, its code in a section of its own that
// the link script lays after the interpreter's code with the page offset
// of what follows kept: neither the calls' sections, the handlers nor the
// sections after all other code move. It emits no copy of the run loop's
// inline routines, whose kept copy is the interpreter library's.)
#include <cmath>
#include <string_view>

#include "platform/text/cp1252.h"
#include "script/instructions/storage/outilsstockage.h"
#include "script/instructions/storage/stockage.h"
#include "script/interpreter/vexo_lecturesverifiees.h"
#include "script/interpreter/vexo_lettres.h"

#define VEXO_CASIERS_REPRIS [[gnu::section("casiers_repris")]]

namespace Vexo
{

namespace
{

bool lettreTdecodee(const OperandesDecodes& o);
void lettreTdirecte(const Forme& f, const Enonce& e, const Operande* o);
bool lettreWverifiee(const Forme& f, const Enonce& e, const Operande* o);
void lettreWdirecte(const Forme& f, const Enonce& e, const Operande* o);
bool lettreXverifiee(const Forme& f, const Enonce& e, const Operande* o);
void lettreXdirecte(const Forme& f, const Enonce& e, const Operande* o);
bool lettreYdecodee(const OperandesDecodes& o);
void lettreYdirecte(const Forme& f, const Enonce& e, const Operande* o);

} // namespace

VEXO_INSTALLATION void installerlettresreprises()
{
    installerlettredirecte(Instr::VARTABLE, {execvartable, 'T', "nnnd", 4, 4, lettreTdecodee},
                           lettreTdirecte);
    installerlettredirecte(Instr::VARTABLE, {execvartable, 'W', "np", 2, 2, nullptr}, lettreWdirecte,
                           lettreWverifiee);
    installerlettredirecte(Instr::VARTABLE, {execvartable, 'X', "ne", 2, 2, nullptr}, lettreXdirecte,
                           lettreXverifiee);
    installerlettredirecte(Instr::VARTABLE, {execvartable, 'Y', "d", 1, 1, lettreYdecodee}, lettreYdirecte);
    installerlettresenregistrements();
}

namespace
{

// The slot list's slots 0..n - 1 (the spare slot n after them), as the
// handler counts them.
VEXO_CASIERS_REPRIS int32_t nbcasiers()
{
    return casiersvar.empty() ? 0 : static_cast<int32_t>(casiersvar.size() - 1);
}

VEXO_CASIERS_REPRIS std::string* casier(int32_t k)
{
    return k >= 0 && k < nbcasiers() ? &casiersvar[static_cast<std::size_t>(k)] : nullptr;
}

// The records of table t (its spare entry left out) joined by "|" into c,
// as stockage::joindre joins them.
VEXO_CASIERS_REPRIS void emballer(std::string& c, const std::vector<std::string>& v, std::size_t u)
{
    c.clear();
    for (std::size_t i = 0; i < u && i < v.size(); ++i) {
        if (i > 0)
            c += '|';
        c += v[i];
    }
}

// Record n of v given the text r, v grown by it when it has no record n.
VEXO_CASIERS_REPRIS void poserenregistrement(std::vector<std::string>& v, std::size_t& n, std::string_view r)
{
    if (n < v.size())
        v[n].assign(r);
    else
        v.emplace_back(r);
    ++n;
}

// The text c cut at each "|" into the records of v, as stockage::decouper
// cuts it, the spare entry after them.
VEXO_CASIERS_REPRIS void deballer(std::vector<std::string>& v, std::string_view c)
{
    std::size_t n = 0;
    std::size_t debut = 0;
    for (std::size_t p; (p = c.find('|', debut)) != std::string_view::npos; debut = p + 1)
        poserenregistrement(v, n, c.substr(debut, p - debut));
    if (c.empty() || c.back() != '|')
        poserenregistrement(v, n, c.substr(debut));
    poserenregistrement(v, n, {});
    v.resize(n);
}

// True when cutting c as deballer cuts it gives v as it is: records
// v[0 .. n-2] that hold no "|", joined by "|", are c, and the spare entry
// after them is empty (a last empty record of several joins into a text
// that ends in "|", which gives one record fewer).
VEXO_CASIERS_REPRIS bool dejadeballe(const std::vector<std::string>& v, std::string_view c)
{
    const std::size_t n = v.size();
    if (n < 2 || !v[n - 1].empty() || (!c.empty() && c.back() == '|'))
        return false;
    std::size_t p = 0;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const std::string& r = v[i];
        if (i > 0) {
            if (p >= c.size() || c[p] != '|')
                return false;
            ++p;
        }
        if (r.size() > c.size() - p)
            return false;
        const char* a = c.data() + p;
        for (std::size_t j = 0; j < r.size(); ++j) {
            if (a[j] != r[j] || a[j] == '|')
                return false;
        }
        p += r.size();
    }
    return p == c.size();
}

// T of slot k and table t, packing or unpacking, as the handler does; false
// for a slot past the list's spare slot (nothing done).
VEXO_CASIERS_REPRIS bool casiertable(int k, int t, bool emballe)
{
    // The spare slot n may be packed into and unpacked from too.
    if (casiersvar.empty() || k > nbcasiers())
        return false;
    std::string& c = casiersvar[static_cast<std::size_t>(k)];
    std::vector<std::string>& v = tablesvar[static_cast<std::size_t>(t)];
    if (emballe) {
        if (int32_t u = stockage::nbenregistrements(t); u >= 1)
            emballer(c, v, static_cast<std::size_t>(u));
    } else if (dejadeballe(v, c)) {
        tablesvarpresentes[static_cast<std::size_t>(t)] = true;
    } else if (stockage::essayer([&] { deballer(v, c); })) {
        tablesvarpresentes[static_cast<std::size_t>(t)] = true;
    } else {
        stockage::effacertablevar(t);
    }
    return true;
}

// (tabargs holds them truncated)
VEXO_CASIERS_REPRIS bool faireT()
{
    return casiertable(static_cast<int>(borner(tabargs[0], 0, 255)),
                       static_cast<int>(borner(tabargs[1], 0, 9)), borner(tabargs[2], 0, 1) == 1);
}

// T from its decoded form (three numbers, a numeric place): the numbers
// kept truncated in tabargs and valnum as lirenombres keeps them, the place
// written as rendrenombre writes it.
VEXO_CASIERS_REPRIS bool lettreTdecodee(const OperandesDecodes& o)
{
    for (int k = 0; k < 3; ++k)
        tabargs[static_cast<std::size_t>(k)] = std::trunc(o.lire(k));
    valnum = tabargs[2];
    o.rendre(3, faireT() ? 1 : 0);
    return true;
}

// The same for T's statements of checked numbers: a literal, a variable or
// a local read as lireoperande reads it, in place, an expression by the
// decoded letters' reader.
VEXO_CASIERS_REPRIS void lettreTdirecte(const Forme& f, const Enonce& e, const Operande* o)
{
    const OperandesDecodes lus(f, o, e.nops, e.suivant);
    for (int k = 0; k < 3; ++k) {
        if (o[k].tag == tagexpression)
            lus.lire(k);
        else
            rapide::lirenombre(f, o[k]);
        valnum = std::trunc(valnum);
        tabargs[static_cast<std::size_t>(k)] = valnum;
    }
    lus.rendre(3, faireT() ? 1 : 0);
    ptrinstr = e.suivant;
}

// W and X (the slot number, then W's text place, a text local or a plain
// text variable, or X's text, a literal, a text variable or local or an
// element of a text table): each operand checked, the number read and
// bounded as lirenombre reads it, the place or the text read after it as
// the bytes read it, W's place given the slot's text (an empty text past
// the list) and X's slot the text trimmed. A statement with an operand that
// cannot be read here goes to the handler, nothing changed.
VEXO_CASIERS_REPRIS bool lettreWverifiee(const Forme& f, const Enonce& e, const Operande* o)
{
    int32_t slot;
    double v;
    bool expression = false;
    if (!stockage::placetexte(o[1], slot) || !stockage::nombresverifies(f, o, 1, &v, expression))
        return false;
    ++evenementsexternes;
    stockage::apresnombres(f, o, 1, expression, o[1]);
    stockage::aprestexte(f, o[1], slot);
    ptrinstr = e.suivant;
    const std::string* c = casier(static_cast<int32_t>(borner(std::trunc(v), 0, 255)));
    stockage::rendreplace(vartextes[static_cast<std::size_t>(slot)], true, c ? c->data() : "",
                          c ? c->size() : 0);
    return true;
}

VEXO_CASIERS_REPRIS void lettreWdirecte(const Forme& f, const Enonce& e, const Operande* o)
{
    lettreWverifiee(f, e, o);
}

VEXO_CASIERS_REPRIS bool lettreXverifiee(const Forme& f, const Enonce& e, const Operande* o)
{
    int32_t slot;
    double v;
    bool expression = false;
    if (!stockage::textelisible(f, o, 1, slot) || !stockage::nombresverifies(f, o, 1, &v, expression))
        return false;
    ++evenementsexternes;
    stockage::apresnombres(f, o, 1, expression, o[1]);
    stockage::liretexteverifie(f, o[1], slot);
    ptrinstr = e.suivant;
    if (std::string* c = casier(static_cast<int32_t>(borner(std::trunc(v), 0, 255))))
        c->assign(cp1252::trimmed(valtexte));
    return true;
}

VEXO_CASIERS_REPRIS void lettreXdirecte(const Forme& f, const Enonce& e, const Operande* o)
{
    lettreXverifiee(f, e, o);
}

// Y from its decoded form (a numeric place): the first empty slot of the
// list (-1 for none) written as rendrenombre writes it.
VEXO_CASIERS_REPRIS bool lettreYdecodee(const OperandesDecodes& o)
{
    int32_t r = -1;
    const int32_t n = nbcasiers();
    for (int32_t i = 0; i < n; ++i) {
        if (casiersvar[static_cast<std::size_t>(i)].empty()) {
            r = i;
            break;
        }
    }
    o.rendre(0, r);
    return true;
}

VEXO_CASIERS_REPRIS void lettreYdirecte(const Forme& f, const Enonce& e, const Operande* o)
{
    lettreYdecodee(OperandesDecodes(f, o, e.nops, e.suivant));
    ptrinstr = e.suivant;
}

} // namespace

} // namespace Vexo
