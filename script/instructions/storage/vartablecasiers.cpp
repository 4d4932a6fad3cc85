// VARTABLE B, C, S, T, V and X as decoded letters: from a decoded statement
// the run loop reads their numbers and texts and writes their places, and
// T packs a table into a slot and back without a vector or a text made and
// freed at each statement. (A file of its own, its routines in a section
// after all the program's other code and compiled without cold parts: the
// handlers and the calls' sections keep their places.)
#include <cmath>
#include <string_view>

#include "platform/text/cp1252.h"
#include "script/instructions/storage/outilsstockage.h"
#include "script/instructions/storage/stockage.h"
#include "script/interpreter/vexo_lettres.h"

namespace Vexo
{

namespace
{

using stockage::nbenregistrements;

VEXO_STOCKAGE_APRES int numero(double v, int bas, int haut)
{
    return static_cast<int>(borner(std::trunc(v), bas, haut));
}

// The slot list's slots 0..n - 1 (the spare slot n after them), as the
// handler counts them.
VEXO_STOCKAGE_APRES int32_t nbcasiers()
{
    return casiersvar.empty() ? 0 : static_cast<int32_t>(casiersvar.size() - 1);
}

VEXO_STOCKAGE_APRES std::string* casier(int32_t k)
{
    return k >= 0 && k < nbcasiers() ? &casiersvar[static_cast<std::size_t>(k)] : nullptr;
}

VEXO_STOCKAGE_APRES std::vector<std::string>& table(int t)
{
    return tablesvar[static_cast<std::size_t>(t)];
}

// B and S from their decoded form (B's table number, then a numeric place):
// the table read and bounded as the bytes read it, the count written as
// rendrenombre writes it.
VEXO_STOCKAGE_APRES bool lettreBdecodee(const OperandesDecodes& o)
{
    const int t = static_cast<int>(o.lire(0, 0, 9, true));
    o.rendre(1, nbenregistrements(t));
    return true;
}

VEXO_STOCKAGE_APRES bool lettreSdecodee(const OperandesDecodes& o)
{
    o.rendre(0, nbcasiers());
    return true;
}

VEXO_STOCKAGE_APRES void lettreBdirecte(const Forme& f, const Enonce& e, const Operande* o)
{
    lettreBdecodee(OperandesDecodes(f, o, e.nops, e.suivant));
    ptrinstr = e.suivant;
}

VEXO_STOCKAGE_APRES void lettreSdirecte(const Forme& f, const Enonce& e, const Operande* o)
{
    lettreSdecodee(OperandesDecodes(f, o, e.nops, e.suivant));
    ptrinstr = e.suivant;
}

// C, T and V from their decoded form (their numbers, T's numeric place):
// the numbers kept truncated in tabargs and valnum as lirenombres keeps
// them, then what the handler does. C made anew empties the table's own
// records in place, T writes a table's records joined into the slot's own
// text and splits a slot into the table's own records, reusing their room:
// the same records, counts and slots without a vector or text made and
// freed at each statement.
VEXO_STOCKAGE_APRES void nombresdecodes(const OperandesDecodes& o, int n)
{
    for (int k = 0; k < n; ++k)
        tabargs[static_cast<std::size_t>(k)] = std::trunc(o.lire(k));
    valnum = tabargs[static_cast<std::size_t>(n - 1)];
}

VEXO_STOCKAGE_APRES bool lettreCdecodee(const OperandesDecodes& o)
{
    nombresdecodes(o, 3);
    const int t = numero(tabargs[0], 0, 9);
    const bool garder = numero(tabargs[1], 0, 1) == 1;
    const std::size_t n = static_cast<std::size_t>(numero(tabargs[2], 1, 65535));
    std::vector<std::string>& v = table(t);
    if (!garder)
        v.clear();
    v.resize(n + 1);
    tablesvarpresentes[static_cast<std::size_t>(t)] = true;
    return true;
}

// The records of table t (its spare entry left out) joined by "|" into c,
// as stockage::joindre joins them.
VEXO_STOCKAGE_APRES void emballer(std::string& c, const std::vector<std::string>& v, std::size_t u)
{
    c.clear();
    for (std::size_t i = 0; i < u && i < v.size(); ++i) {
        if (i > 0)
            c += '|';
        c += v[i];
    }
}

// Record n of v given the text r, v grown by it when it has no record n.
VEXO_STOCKAGE_APRES void poserenregistrement(std::vector<std::string>& v, std::size_t& n, std::string_view r)
{
    if (n < v.size())
        v[n].assign(r);
    else
        v.emplace_back(r);
    ++n;
}

// The text c cut at each "|" into the records of v, as stockage::decouper
// cuts it, the spare entry after them.
VEXO_STOCKAGE_APRES void deballer(std::vector<std::string>& v, std::string_view c)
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

VEXO_STOCKAGE_APRES bool lettreTdecodee(const OperandesDecodes& o)
{
    nombresdecodes(o, 3);
    const int k = numero(tabargs[0], 0, 255), t = numero(tabargs[1], 0, 9);
    const bool emballe = numero(tabargs[2], 0, 1) == 1;
    // The spare slot n may be packed into and unpacked from too.
    if (casiersvar.empty() || k > nbcasiers()) {
        o.rendre(3, 0);
        return true;
    }
    std::string& c = casiersvar[static_cast<std::size_t>(k)];
    if (emballe) {
        if (int32_t u = nbenregistrements(t); u >= 1)
            emballer(c, table(t), static_cast<std::size_t>(u));
    } else {
        std::vector<std::string>& v = table(t);
        if (stockage::essayer([&] { deballer(v, c); }))
            tablesvarpresentes[static_cast<std::size_t>(t)] = true;
        else
            stockage::effacertablevar(t);
    }
    o.rendre(3, 1);
    return true;
}

VEXO_STOCKAGE_APRES bool lettreVdecodee(const OperandesDecodes& o)
{
    nombresdecodes(o, 2);
    const int a = numero(tabargs[0], 0, 255), b = numero(tabargs[1], 0, 255);
    std::string* ca = casier(a);
    std::string* cb = casier(b);
    if (!ca || !cb || a == b || cb->empty())
        return true;
    if (!ca->empty())
        *ca += '|';
    *ca += *cb;
    cb->clear();
    return true;
}

// X of a text that is a literal, a text variable or a text local (an
// element stays the handler's): the slot number read and bounded as the
// bytes read it, the text read as lireoperande reads it, the slot given it
// trimmed.
VEXO_STOCKAGE_APRES bool lettreXdecodee(const OperandesDecodes& o)
{
    const int k = static_cast<int>(o.lire(0, 0, 255, true));
    o.lireentexte(1);
    if (std::string* c = casier(k))
        *c = cp1252::trim(valtexte);
    return true;
}

VEXO_STOCKAGE_APRES void lettreCdirecte(const Forme& f, const Enonce& e, const Operande* o)
{
    lettreCdecodee(OperandesDecodes(f, o, e.nops, e.suivant));
    ptrinstr = e.suivant;
}

VEXO_STOCKAGE_APRES void lettreTdirecte(const Forme& f, const Enonce& e, const Operande* o)
{
    lettreTdecodee(OperandesDecodes(f, o, e.nops, e.suivant));
    ptrinstr = e.suivant;
}

VEXO_STOCKAGE_APRES void lettreVdirecte(const Forme& f, const Enonce& e, const Operande* o)
{
    lettreVdecodee(OperandesDecodes(f, o, e.nops, e.suivant));
    ptrinstr = e.suivant;
}

} // namespace

VEXO_INSTALLATION void installerlettrescasiers()
{
    installerlettredirecte(Instr::VARTABLE, {execvartable, 'C', "nnn", 3, 3, lettreCdecodee}, lettreCdirecte);
    installerlettredirecte(Instr::VARTABLE, {execvartable, 'T', "nnnd", 4, 4, lettreTdecodee},
                           lettreTdirecte);
    installerlettredirecte(Instr::VARTABLE, {execvartable, 'V', "nn", 2, 2, lettreVdecodee}, lettreVdirecte);
    installerlettredecodee(Instr::VARTABLE, {execvartable, 'X', "nt", 2, 2, lettreXdecodee});
    installerlettredirecte(Instr::VARTABLE, {execvartable, 'B', "nd", 2, 2, lettreBdecodee}, lettreBdirecte);
    installerlettredirecte(Instr::VARTABLE, {execvartable, 'S', "d", 1, 1, lettreSdecodee}, lettreSdirecte);
    installerlettresreprises();
}

} // namespace Vexo
