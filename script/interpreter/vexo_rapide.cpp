// The run loop over decoded forms: each statement does what the byte path
// does with its bytes (same reads in the same order, same writes, same
// decoder variables left behind), without decoding the bytes again.
//
// Before a statement changes anything it checks what may have changed since
// the decoding: a named variable's kind, a text's element binding, the
// aliasing of a text with its destination. When a check fails the statement
// goes to the byte path, which then runs it from its first byte; the reads
// done so far only set decoder variables that the byte path sets again.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/text/cp1252.h"
#include "script/interpreter/vexo.h"
#include "script/interpreter/vexo_forme.h"
#include "script/interpreter/vexo_interne.h"

namespace Vexo
{

double appliquerfiltre(double v);

namespace
{

// ---- Raw access to values the checks have placed inside the memory.
inline double reelbrut(int32_t pos)
{
    double v;
    std::memcpy(&v, memoire.data() + pos, 8);
    return v;
}
inline void poserbrut(int32_t pos, double v)
{
    std::memcpy(memoire.data() + pos, &v, 8);
}
inline int32_t enregistrement(uint8_t n)
{
    return tabvariables + (static_cast<int32_t>(n) - 1) * tailledescvariable;
}
inline uint8_t genrede(uint8_t n)
{
    return memoire[static_cast<std::size_t>(enregistrement(n) + DescVariable::genre)];
}
inline bool genrenumerique(uint8_t g)
{
    return g != genretableaunombres && g != genretableautextes && g != genretexte;
}
inline double valeurvariable(int32_t rec)
{
    return memoire[static_cast<std::size_t>(rec + DescVariable::marque)] == tagnombre
               ? reelbrut(rec + DescVariable::valeur)
               : 0.0;
}
inline int32_t taillenombre(const Operande& o)
{
    return o.moins + (o.tag == tagnombre ? 9 : 2);
}

// ---- The operand readers, as lireoperande leaves its variables.

// A number operand may be read here when its variable holds no array or text.
inline bool nombrevalide(const Operande& o)
{
    return o.tag != tagvariable || genrenumerique(genrede(o.n));
}

inline void lirenombre(const Operande& o)
{
    adrvariable = 0;
    nomtableau = false;
    indtexte = 0;
    numnom = 0;
    typeoperande = typenombre;
    if (o.tag == tagnombre) {
        adrlocale = 0;
        valnum = o.valeur;
        return;
    }
    double v;
    if (o.tag == tagvariable) {
        const int32_t rec = enregistrement(o.n);
        adrlocale = 0;
        adrdest = adrvariable = rec + DescVariable::valeur;
        v = valeurvariable(rec);
    } else {
        adrdest = adrlocale = baselocales + 8 * o.n;
        typeoperande = typelocale;
        v = reelbrut(adrlocale);
    }
    valnum = o.moins ? -v : v;
}

// The slot of a text operand that names a variable, or -1; false when it
// cannot be read here (no text variable, a bound element, a slot outside).
inline bool slottexte(const Operande& o, int32_t& slot, int16_t& nom)
{
    slot = -1;
    nom = 0;
    if (o.tag == tagvariable) {
        const int32_t rec = enregistrement(o.n);
        if (genrede(o.n) != genretexte)
            return false;
        slot = memoire[static_cast<std::size_t>(rec + DescVariable::marque)];
        nom = mot16(rec);
        return !textelie(slot, nom);
    }
    if (o.tag == taglocale) {
        slot = scriptexec + 235 + o.n;
        return slot >= 0 && slot < nbvartextes;
    }
    return true;
}

inline void liretexte(const Forme& f, const Operande& o)
{
    adrlocale = 0;
    adrvariable = 0;
    nomtableau = false;
    indtexte = 0;
    numnom = 0;
    valnum = 0;
    switch (o.tag) {
    case tagtexte:
        adrdest = o.pos + 1;
        valtexte.assign(f.textes, o.texte.debut, o.texte.longueur);
        typeoperande = typelitteral;
        return;
    case tagvariable: {
        const int32_t rec = enregistrement(o.n);
        adrdest = rec + DescVariable::valeur;
        indtexte = memoire[static_cast<std::size_t>(rec + DescVariable::marque)];
        valtexte = vartextes[static_cast<std::size_t>(indtexte)];
        typeoperande = typevariabletexte;
        numnom = mot16(rec);
        return;
    }
    case taglocale:
        indtexte = scriptexec + 235 + o.n;
        valtexte = vartextes[static_cast<std::size_t>(indtexte)];
        typeoperande = typevariabletexte;
        return;
    default:
        typeoperande = 0;
        valtexte.clear();
        return;
    }
}

// rendrenombre on a checked numeric destination.
inline void rendre(const Operande& o, double v)
{
    lirenombre(o);
    if (adrlocale != 0) {
        poserbrut(adrlocale, v);
        adrlocale = 0;
        return;
    }
    memoire[static_cast<std::size_t>(adrvariable - 1)] = tagnombre;
    poserbrut(adrvariable, v);
}

// ---- Statements. Each answers false when it goes to the byte path, with
// nothing changed but decoder variables.

// destination = operand (op operand)...: the evaluator's direct path.
bool affectation(const Forme& f, const Enonce& e)
{
    const Operande* o = &f.operandes[e.premier];
    const Operande& dest = o[0];
    if (dest.tag == tagvariable && genrede(dest.n) != genrenombre)
        return false;
    // A local destination is read as a number first (its address stays in
    // adrdest unless an operand of the expression replaces it).
    int32_t dernieradresse = dest.tag == taglocale ? baselocales + 8 * dest.n : adrdest;
    int32_t derniereloc = 0;
    double acc = 0;
    for (int k = 1; k < e.nops; ++k) {
        const Operande& t = o[k];
        double v;
        if (t.tag == tagnombre) {
            v = t.valeur;
            derniereloc = 0;
        } else if (t.tag == tagvariable) {
            if (!genrenumerique(genrede(t.n)))
                return false;
            const int32_t rec = enregistrement(t.n);
            v = valeurvariable(rec);
            dernieradresse = rec + DescVariable::valeur;
            derniereloc = 0;
        } else {
            dernieradresse = derniereloc = baselocales + 8 * t.n;
            v = reelbrut(derniereloc);
        }
        switch (t.op) {
        case 0:
            acc = v;
            break;
        case 0xE3:
            acc += v;
            break;
        case 0xE4:
            acc -= v;
            break;
        case 0xE5:
            acc *= v;
            break;
        default:
            acc /= v;
            break;
        }
    }
    if (dest.tag == taglocale) {
        adrvariable = 0;
        nomtableau = false;
        typeoperande = typelocale;
    }
    const int32_t cible =
        dest.tag == tagvariable ? enregistrement(dest.n) + DescVariable::valeur : baselocales + 8 * dest.n;
    adrtableau = 0;
    adrdest = dernieradresse;
    adrlocale = derniereloc;
    indtexte = 0;
    numnom = 0;
    double v = acc;
    if ((modefiltre | troncature) != 0)
        v = appliquerfiltre(acc);
    else
        valeurbrute = acc;
    valnum = v;
    if (dest.tag == tagvariable)
        memoire[static_cast<std::size_t>(cible - 1)] = tagnombre;
    poserbrut(cible, v);
    drapaffectation = 0;
    ptrinstr = e.suivant;
    return true;
}

// The string operations X, J, L, M and N.
std::string travail;

bool operationchaine(const Forme& f, const Enonce& e)
{
    const Operande* o = &f.operandes[e.premier];
    int32_t dest;
    int16_t nomdest;
    if (!slottexte(o[0], dest, nomdest))
        return false;
    bool alias = false;
    if (e.lettre == 'X' || e.lettre == 'J') {
        for (int k = 1; k < e.nops; ++k) {
            int32_t s;
            int16_t n;
            if (!slottexte(o[k], s, n))
                return false;
            alias = alias || s == dest;
        }
    } else if (e.lettre == 'L' && !nombrevalide(o[1])) {
        return false;
    }
    adrtableau = 0;
    drapaffectation = 1;
    valtexte.clear();
    liretexte(f, o[0]);
    std::string& t = vartextes[static_cast<std::size_t>(dest)];
    switch (e.lettre) {
    case 'X':
    case 'J': {
        std::string& cible = alias ? travail : t;
        if (e.lettre == 'X')
            cible.clear();
        else if (alias)
            cible = t;
        for (int k = 1; k < e.nops; ++k) {
            liretexte(f, o[k]);
            cible += valtexte;
        }
        if (alias)
            t = travail;
        break;
    }
    case 'L':
        rendre(o[1], static_cast<double>(t.size()));
        break;
    case 'M':
        for (char& c : t)
            c = cp1252::upper(c);
        break;
    default:
        for (char& c : t)
            c = cp1252::lower(c);
        break;
    }
    valtexte.clear();
    drapaffectation = 0;
    ptrinstr = e.suivant;
    return true;
}

// LOOP A, D, G.
bool boucle(const Enonce& e, const Operande* o)
{
    double compte = 1;
    if (e.sorte != Sorte::loopD) {
        if (!nombrevalide(o[0]))
            return false;
        lirenombre(o[0]);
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

// ENDLOOP F: the stepped count, written into its variable.
bool finboucleF(const Enonce& e, const Operande* o)
{
    if (!nombrevalide(o[0]) || !nombrevalide(o[1]) || !nombrevalide(o[2]))
        return false;
    lirenombre(o[0]);
    tabargs[0] = valnum;
    lirenombre(o[1]);
    tabargs[1] = valnum;
    const double limite = tabargs[0], pas = tabargs[1];
    Boucle* b = interieure();
    ptrinstr = e.suivant;
    if (pas == 0) {
        rendre(o[2], b ? b->compte : 0);
        if (b)
            depilerboucle();
        return true;
    }
    if (!b || b->proprietaire != scriptexec) {
        rendre(o[2], 0);
        return true;
    }
    const double v = b->compte + pas;
    if ((pas > 0 && v > limite) || (pas < 0 && v < limite)) {
        depilerboucle();
        rendre(o[2], v - pas);
        return true;
    }
    b->compte = v;
    rendre(o[2], v);
    sauterdebut(*b);
    return true;
}

// CALL A (script, numbers) and B (numbers, the running script).
bool appel(const Enonce& e, const Operande* o)
{
    for (int k = 0; k < e.nops; ++k) {
        if (!nombrevalide(o[k]))
            return false;
    }
    int k = 0;
    double s = scriptexec;
    if (e.sorte == Sorte::callA) {
        lirenombre(o[0]);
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
    for (int i = 0; k < e.nops; ++k, ++i) {
        lirenombre(o[k]);
        if (i < 10)
            poserbrut(tete + EnteteScript::locales + 8 * i, valnum);
    }
    ptrinstr = e.suivant;
    empiler(tete);
    return true;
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

// SUBROUTINE: the first block from here whose numbers hold the key; none:
// the run ends.
bool sousroutine(const Forme& f, uint16_t i)
{
    const double cle = std::trunc(reelbrut(baselocales));
    uint16_t k = i;
    for (;;) {
        const Enonce& s = f.enonces[k];
        const Operande* o = &f.operandes[s.premier];
        for (int j = 0; j < s.nops; ++j) {
            if (!nombrevalide(o[j]))
                return false;
            lirenombre(o[j]);
            if (std::trunc(valnum) == cle) {
                ptrinstr = s.suivant;
                return true;
            }
        }
        auto prochain = std::upper_bound(f.blocs.begin(), f.blocs.end(), k);
        if (prochain != f.blocs.end()) {
            if (f.enonces[*prochain].sorte != Sorte::subroutine)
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

} // namespace

bool executerforme(uint32_t& pas)
{
    if (!decodageactif())
        return true;
    Forme* f = formeen(ptrinstr);
    if (!f || !localessures())
        return true;
    uint32_t generation = generationformes;
    int32_t basesure = baselocales;
    uint16_t i = f->indice(ptrinstr);
    for (;;) {
        const Enonce& e = f->enonces[i];
        const int32_t suivant = e.suivant;
        const Operande* o = f->operandes.data() + e.premier;
        bool commande = true;
        bool externe = false; // a call out that may have changed anything
        switch (e.sorte) {
        case Sorte::indentation:
        case Sorte::commentaire:
            ptrinstr = suivant;
            commande = false;
            break;
        case Sorte::affectation:
            if (!affectation(*f, e)) {
                ptrinstr = e.pos;
                return true;
            }
            commande = false;
            break;
        case Sorte::chaine:
            if (!operationchaine(*f, e)) {
                ptrinstr = e.pos;
                return true;
            }
            commande = false;
            break;
        case Sorte::octets:
        case Sorte::fin:
            ptrinstr = e.pos;
            return true;
        default:
            codeencours = e.code;
            corpsencours = e.pos + 4;
            break;
        }
        if (commande) {
            bool fait = true;
            switch (e.sorte) {
            case Sorte::commande:
                ptrinstr = e.pos + 4;
                tabhandlers[e.code]();
                externe = true;
                break;
            case Sorte::endif:
            case Sorte::data:
                ptrinstr = suivant;
                break;
            case Sorte::endsub:
                ptrinstr = e.pos + 5;
                retourner();
                break;
            case Sorte::loopA:
            case Sorte::loopD:
            case Sorte::loopG:
                fait = boucle(e, o);
                break;
            case Sorte::endloopA:
            case Sorte::endloopC:
                ptrinstr = suivant;
                if (Boucle* b = interieuredici()) {
                    if (b->compte != 0) {
                        if (e.sorte == Sorte::endloopA)
                            b->compte -= 1;
                        sauterdebut(*b);
                    } else {
                        depilerboucle();
                    }
                }
                break;
            case Sorte::endloopF:
                fait = finboucleF(e, o);
                break;
            case Sorte::callA:
            case Sorte::callB:
                fait = appel(e, o);
                break;
            case Sorte::subroutine:
                fait = sousroutine(*f, i);
                break;
            default:
                fait = false;
                break;
            }
            if (!fait) {
                ptrinstr = e.pos;
                return true;
            }
            if (ptrinstr == 0 || drapfin == 1) {
                drapfin = 1;
                return false;
            }
            if (etatexec != 0 || drapretour != 0)
                return false;
        }
        if (escprg == 1)
            return false;
        if ((++pas & 0xFFFF) == 0 && surveillance) {
            surveillance();
            if (escprg == 1)
                return false;
            externe = true;
        }
        // The next statement: the following one, or the one a jump or a
        // handler left ptrinstr on, in this form or another.
        if (externe && generation != generationformes) {
            generation = generationformes;
            f = formeen(ptrinstr);
            if (!f)
                return true;
            basesure = 0;
        } else if (ptrinstr == suivant) {
            ++i;
            if (baselocales == basesure)
                continue;
        }
        if (baselocales != basesure) {
            if (!localessures())
                return true;
            basesure = baselocales;
        }
        uint16_t j = f->indice(ptrinstr);
        if (j == aucunenonce) {
            Forme* autre = formede(entetescript(scriptexec));
            if (!autre || autre->indice(ptrinstr) == aucunenonce)
                autre = formeen(ptrinstr);
            if (!autre)
                return true;
            f = autre;
            j = f->indice(ptrinstr);
        }
        i = j;
    }
}

} // namespace Vexo
