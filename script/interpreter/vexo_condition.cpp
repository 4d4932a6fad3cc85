// CONDITION: fold a list of numbers into a truth value, or choose one of two
// numbers or texts by one comparison or two joined with AND / OR.
#include "platform/text/cp1252.h"
#include "script/interpreter/vexo.h"
#include "script/interpreter/vexo_conditioncomparaisons.h"
#include "script/interpreter/vexo_interne.h"
#include "script/interpreter/vexo_lettres.h"

namespace Vexo
{

namespace
{

bool comptextes(double index, const std::string& s, const std::string& t)
{
    switch (static_cast<int>(borner(std::trunc(index), 0, 2))) {
    case 0:
        return s != t;
    case 1:
        return s == t;
    default:
        return !s.empty() && s.find(t) != std::string::npos;
    }
}

bool lirenombre1(double& v)
{
    lireoperande(modenombre);
    v = valnum;
    return etatexec == 0;
}

bool liretexte1(std::string& t)
{
    lireoperande(modetexte);
    t = cp1252::lower(valtexte);
    return etatexec == 0;
}

// One comparison of the given kind: numbers a op b, or texts s sop t.
bool lirecomparaison(bool texte, bool& resultat)
{
    if (texte) {
        std::string s, t;
        double op;
        if (!liretexte1(s) || !lirenombre1(op) || !liretexte1(t))
            return false;
        resultat = comptextes(op, s, t);
        return true;
    }
    lirenombres(3, 0);
    if (etatexec != 0)
        return false;
    resultat = compnombres(tabargs[1], tabargs[0], tabargs[2]);
    return true;
}

// Writes the chosen number (k1 when vrai) or text (r1) into the destination.
void rendrechoix(bool vrai, bool texte)
{
    if (!texte) {
        lirenombres(2, 0);
        if (etatexec != 0)
            return;
        rendrenombre(vrai ? tabargs[0] : tabargs[1]);
        return;
    }
    lireoperande(modetexte);
    if (etatexec != 0)
        return;
    std::string r1 = valtexte;
    lireoperande(modetexte);
    if (etatexec != 0)
        return;
    std::string r2 = valtexte;
    lireoperande(modetexte);
    if (etatexec != 0)
        return;
    if (typeoperande == typelitteral && indtexte == 0) {
        etatexec = etaterreur;
        return;
    }
    if (indtexte >= 0 && indtexte < nbvartextes)
        vartextes[static_cast<std::size_t>(indtexte)] = vrai ? r1 : r2;
}

void plier(bool tous)
{
    lireoperande(modenombre);
    if (etatexec != 0)
        return;
    int32_t local = adrlocale, variable = adrvariable;
    bool tableau = nomtableau;
    bool r;
    if (!testtousouun(tous ? 1 : 0, r))
        return;
    double v = r ? 1.0 : 0.0;
    if (local != 0) {
        poserreel(local, v);
    } else if (variable != 0) {
        poseroctet(variable - 1, tagnombre);
        poserreel(variable, v);
    } else if (tableau) {
        etatexec = etattype;
    }
}

// C and G from their decoded form: plain numbers and a numeric place. Every
// operand is read, as the bytes read them, the destination last; tabargs
// left as the byte path's reads leave it (the two numbers to choose from,
// then the last compared).
void noterchoix(double k1, double k2, double dernier)
{
    tabargs[0] = k1;
    tabargs[1] = k2;
    tabargs[2] = dernier;
}

bool lettreCdecodee(const OperandesDecodes& o)
{
    const double a = o.valeur(0), op = o.valeur(1), b = o.valeur(2);
    const double k1 = o.valeur(3), k2 = o.valeur(4);
    noterchoix(k1, k2, b);
    o.rendre(5, compnombres(op, a, b) ? k1 : k2);
    return true;
}

bool lettreGdecodee(const OperandesDecodes& o)
{
    const double a = o.valeur(0), op = o.valeur(1), b = o.valeur(2);
    const double join = o.valeur(3);
    const double c = o.valeur(4), op2 = o.valeur(5), d = o.valeur(6);
    const double k1 = o.valeur(7), k2 = o.valeur(8);
    noterchoix(k1, k2, d);
    o.rendre(9, joindre(join, compnombres(op, a, b), compnombres(op2, c, d)) ? k1 : k2);
    return true;
}

// A from its decoded form: the place read first, then every number to the
// end of the statement (whose reads leave the decoder's variables), and the
// truth of them all written into the place.
bool lettreAdecodee(const OperandesDecodes& o)
{
    o.lire(0);
    bool tous = true;
    for (int k = 1; k < o.nombre(); ++k) {
        if (std::trunc(o.lire(k)) == 0)
            tous = false;
    }
    o.poser(0, tous ? 1.0 : 0.0);
    return true;
}

} // namespace

void installerlettrescondition()
{
    installerlettredirecte(Instr::CONDITION, {execcondition, 'A', "dn+", 2, 255, lettreAdecodee},
                           lettredirecte<lettreAdecodee>);
    installerlettredirecte(Instr::CONDITION, {execcondition, 'C', "nnnnnd", 6, 6, lettreCdecodee},
                           lettredirecte<lettreCdecodee>);
    installerlettredirecte(Instr::CONDITION, {execcondition, 'G', "nnnnnnnnnd", 10, 10, lettreGdecodee},
                           lettredirecte<lettreGdecodee>);
}

void execcondition()
{
    uint8_t l = lirelettre();
    bool r1, r2;
    double join;
    switch (l) {
    case 'A':
    case 'B':
        plier(l == 'A');
        return;
    case 'C':
    case 'D':
        if (!lirecomparaison(false, r1))
            return;
        rendrechoix(r1, l == 'D');
        return;
    case 'E':
    case 'F':
        if (!lirecomparaison(true, r1))
            return;
        rendrechoix(r1, l == 'F');
        return;
    case 'G':
    case 'H':
    case 'I':
    case 'J':
    case 'K':
    case 'L': {
        bool texte1 = l >= 'I';
        bool texte2 = l >= 'K';
        if (!lirecomparaison(texte1, r1) || !lirenombre1(join) || !lirecomparaison(texte2, r2))
            return;
        rendrechoix(joindre(join, r1, r2), l == 'H' || l == 'J' || l == 'L');
        return;
    }
    default:
        passerenonce();
        return;
    }
}

} // namespace Vexo
