// Compiled expressions: strictly left to right, brackets group, at most one
// comparison, built-in function calls and indexed array elements.
//
// Body bytes: 0xAF n local, 0xF0 j variable, 0xF1 d literal, 0xC0+n function,
// 0xE1 ( 0xE2 ), 0xE3 + 0xE4 - 0xE5 * 0xE6 / 0xE8 |, comparisons 0xE7 = 0xE0 <>
// 0xE9 < 0xEA > 0xEB <= 0xEC >=, 0xED [ 0xEE ] 0xEF comma, 0xAE minus,
// 0xF7 0xF0 j 0xED ... 0xEE an indexed variable; the body ends with 0xF9
// (instruction operand) or 0xF4 (assignment).
#include "script/interpreter/vexo.h"
#include "script/interpreter/vexo_appelsrapides.h"
#include "script/interpreter/vexo_fonctions.h"
#include "script/interpreter/vexo_interne.h"
#include "script/interpreter/vexo_lecture.h"

namespace Vexo
{

namespace
{

constexpr int niveauxmax = 20;
constexpr int appelsmax = 10;
constexpr int groupesmax = 64;
constexpr int imbricationmax = 16; // expressions nested through 0xF8 operands

struct Niveau {
    double valeur;
    uint8_t operateur;
    uint8_t marque;
    int16_t ouverts;
};
struct AppelFonction {
    uint8_t fonction;
    int16_t profondeur;
    int16_t niveau;
    bool negatif;
};
struct AccesTableau {
    int32_t adresse;
    int16_t attendus;
    int16_t niveau;
    int16_t appels; // open calls when the variable opened
    uint8_t marque; // its level's marker then, given back when it closes
    bool negatif;
    bool texte;
};
struct Groupe {
    int16_t niveau;
    bool negatif;
};

int imbrication = 0;

struct Evaluation {
    Niveau niv[niveauxmax + 1];
    AppelFonction appels[appelsmax];
    AccesTableau acces[appelsmax];
    Groupe groupes[groupesmax];
    int niveau = 0, nappels = 0, nacces = 0, ngroupes = 0;
    int profondeur = 0;
    uint8_t comparaison = 0;
    double gauche = 0;
    bool texteouvert = false;
    bool negsuivant = false;

    bool echec(int16_t etat)
    {
        etatexec = etat;
        return false;
    }

    bool monter()
    {
        if (niveau >= niveauxmax)
            return echec(etatexpression);
        ++niveau;
        niv[niveau] = Niveau{0, 0, 0, 0};
        return true;
    }

    void combiner()
    {
        while (niveau > 0 && niv[niveau].ouverts == 0 && niv[niveau].marque == 0 &&
               niv[niveau - 1].operateur != 0) {
            double v = niv[niveau].valeur;
            Niveau& d = niv[niveau - 1];
            switch (d.operateur) {
            case 0xE3:
                d.valeur += v;
                break;
            case 0xE4:
                d.valeur -= v;
                break;
            case 0xE5:
                d.valeur *= v;
                break;
            case 0xE6:
                d.valeur /= v;
                break;
            default:
                d.valeur = v;
                break; // 0xE8 carries the right operand on
            }
            d.operateur = 0;
            --niveau;
        }
    }

    bool appliquerappel()
    {
        AppelFonction a = appels[--nappels];
        double x, y = 0;
        if (a.fonction >= 22) {
            if (niveau != a.niveau + 1 || niv[niveau].marque != 0xEF)
                return echec(etatexpression);
            x = niv[niveau - 1].valeur;
            y = niv[niveau].valeur;
            --niveau;
        } else {
            if (niveau != a.niveau)
                return echec(etatexpression);
            x = niv[niveau].valeur;
        }
        double r = fonctionenligne(a.fonction, x, y);
        if (a.negatif)
            r = -r;
        niv[niveau].valeur = r;
        if (niv[niveau].ouverts > 0)
            --niv[niveau].ouverts;
        combiner();
        return true;
    }

    bool fermerindexee()
    {
        combiner();
        if (nacces == 0)
            return echec(etatexpression);
        AccesTableau t = acces[nacces - 1];
        if (t.attendus != 1 || nappels > t.appels)
            return echec(etatexpression);
        int dims = octet(t.adresse);
        if (niveau != t.niveau + dims - 1)
            return echec(etatexpression);
        for (int k = 0; k < dims; ++k) {
            const Niveau& n = niv[t.niveau + k];
            if (n.marque != (k == 0 ? 0xED : 0xEF) || (k > 0 && n.ouverts != 0) || n.operateur != 0)
                return echec(etatexpression);
        }
        int32_t donnees = t.texte ? 0 : mot32(t.adresse + 8);
        int64_t element = 0;
        for (int k = 0; k < 3; ++k) {
            int32_t borne = t.texte ? mot16(t.adresse + 4 + 2 * k) : mot16(donnees + 2 * k);
            double i = 0;
            if (k < dims) {
                i = std::trunc(niv[t.niveau + k].valeur);
                if (!(i >= 0 && i <= borne))
                    return echec(etatexpression);
            }
            element = element * (borne + 1) + static_cast<int64_t>(i);
        }
        niveau = t.niveau;
        niv[niveau].marque = t.marque;
        --nacces;
        if (t.texte) {
            if (octet(ptrinstr + 1) != 0xF9)
                return echec(etatexpression);
            int64_t slot = mot16(t.adresse + 2) + element;
            if (slot <= 0 || slot >= nbvartextes)
                return echec(etatexpression);
            ptrinstr += 2;
            indtextetab = static_cast<int32_t>(slot);
            adrtableau = t.adresse;
            return true;
        }
        int64_t adresse = static_cast<int64_t>(donnees) + 6 + 8 * element;
        if (adresse < zonetableaux || adresse + 8 > zonetableaux + tailletableaux)
            return echec(etatexpression);
        double v = reel(static_cast<int32_t>(adresse));
        if (t.negatif)
            v = -v;
        adrdest = adrlocale = static_cast<int32_t>(adresse);
        adrtableau = t.adresse;
        niv[niveau].valeur = v;
        ++ptrinstr;
        combiner();
        return true;
    }

    bool ouvririndexee()
    {
        ++ptrinstr;
        if (octet(ptrinstr) != tagvariable)
            return echec(etatexpression);
        bool neg = negsuivant;
        negsuivant = false;
        lireoperande(modetableau);
        if (etatexec != 0)
            return false;
        uint8_t genre = octet(adrdest - 2);
        if ((genre != 5 && genre != 8) || nacces >= appelsmax)
            return echec(etatexpression);
        bool texte = genre == 8;
        if (texte && texteouvert)
            return echec(etatexpression);
        int dims = octet(adrdest);
        if (dims < 1 || dims > 3)
            return echec(etatexpression);
        texteouvert = texteouvert || texte;
        acces[nacces++] = AccesTableau{adrdest,
                                       static_cast<int16_t>(dims),
                                       static_cast<int16_t>(niveau),
                                       static_cast<int16_t>(nappels),
                                       niv[niveau].marque,
                                       neg,
                                       texte};
        return true;
    }

    // Runs the body; answers true when the result is in valnum.
    bool evaluer()
    {
        niv[0] = Niveau{0, 0, 0, 0};
        for (;;) {
            uint8_t b = octet(ptrinstr);
            switch (b) {
            case 0xF7:
                if (!ouvririndexee())
                    return false;
                continue;
            case 0xED:
                niv[niveau].marque = 0xED;
                ++ptrinstr;
                continue;
            case 0xF9:
            case 0xF4:
                ++ptrinstr;
                return terminer();
            case 0xAE: {
                uint8_t s = octet(ptrinstr + 1);
                if (s == 0xE1) {
                    ptrinstr += 2;
                    if (!ouvrirgroupe(true))
                        return false;
                    continue;
                }
                if (s == 0xF7 || (s >= 0xC0 && s <= 0xDE)) {
                    ++ptrinstr;
                    negsuivant = true;
                    continue;
                }
                if (!operande())
                    return false;
                continue;
            }
            case 0xE7:
            case 0xE0:
            case 0xE9:
            case 0xEA:
            case 0xEB:
            case 0xEC:
                if (comparaison != 0)
                    return echec(etatexpression);
                if (b == 0xE7 && drapaffectation != 0) {
                    ++ptrinstr;
                    return terminer();
                }
                if (niveau > 0)
                    return echec(etatexpression);
                ++ptrinstr;
                comparaison = b;
                gauche = niv[0].valeur;
                continue;
            case 0xE1:
                ++ptrinstr;
                if (!ouvrirgroupe(false))
                    return false;
                continue;
            case 0xE2:
                ++ptrinstr;
                if (--profondeur < 0)
                    return echec(etatexpression);
                combiner();
                if (nappels > 0 && appels[nappels - 1].profondeur == profondeur) {
                    if (!appliquerappel())
                        return false;
                    continue;
                }
                if (ngroupes == 0)
                    return echec(etatexpression);
                {
                    Groupe g = groupes[--ngroupes];
                    if (niv[g.niveau].ouverts > 0)
                        --niv[g.niveau].ouverts;
                    if (g.negatif)
                        niv[g.niveau].valeur = -niv[g.niveau].valeur;
                }
                combiner();
                continue;
            case 0xEE:
                if (!fermerindexee())
                    return false;
                if (indtextetab != 0)
                    return true; // a text element is the whole operand
                continue;
            case 0xEF:
                combiner();
                if (nacces > 0) {
                    AccesTableau& t = acces[nacces - 1];
                    if (nappels > t.appels || t.attendus < 2)
                        return echec(etatexpression);
                    --t.attendus;
                } else if (nappels == 0) {
                    return echec(etatexpression);
                }
                if (!monter())
                    return false;
                niv[niveau].marque = 0xEF;
                ++ptrinstr;
                continue;
            case 0xE3:
            case 0xE4:
            case 0xE5:
            case 0xE6:
            case 0xE8:
                niv[niveau].operateur = b;
                if (!monter())
                    return false;
                ++ptrinstr;
                continue;
            default:
                break;
            }
            if (b >= 0xC0 && b <= 0xDE) {
                if (nappels >= appelsmax)
                    return echec(etatexpression);
                appels[nappels++] =
                    AppelFonction{static_cast<uint8_t>(b - 0xC0), static_cast<int16_t>(profondeur),
                                  static_cast<int16_t>(niveau), negsuivant};
                negsuivant = false;
                ++profondeur;
                ++niv[niveau].ouverts;
                ++ptrinstr;
                continue;
            }
            if (b == 0xAF || (b >= 0xF0 && b != 0xF4 && b != 0xF7 && b != 0xF9)) {
                if (operanderapide(b))
                    continue;
                if (!operande())
                    return false;
                continue;
            }
            return echec(etatexpression);
        }
    }

    bool ouvrirgroupe(bool negatif)
    {
        if (ngroupes >= groupesmax)
            return echec(etatexpression);
        groupes[ngroupes++] = Groupe{static_cast<int16_t>(niveau), negatif};
        ++niv[niveau].ouverts;
        ++profondeur;
        return true;
    }

    // Literals, numeric variables and locals read in place, with the same
    // effects on the decoder's variables as lireoperande in number mode.
    bool operanderapide(uint8_t b)
    {
        double v;
        if (b == 0xF1) {
            v = reel(ptrinstr + 1);
            ptrinstr += 9;
            adrlocale = 0;
        } else if (b == 0xF0) {
            uint8_t n = octet(ptrinstr + 1);
            int32_t rec = tabvariables + (static_cast<int32_t>(n) - 1) * tailledescvariable;
            uint8_t genre = octet(rec + 10);
            if (n == 0 || genre == 5 || genre == 8 || genre == 9)
                return false;
            v = octet(rec + 11) == 0xF1 ? reel(rec + 12) : 0.0;
            adrdest = rec + 12;
            adrlocale = 0;
            ptrinstr += 2;
        } else if (b == 0xAF) {
            uint8_t n = octet(ptrinstr + 1);
            if (n > 9)
                return false;
            adrdest = adrlocale = baselocales + 8 * n;
            v = reel(adrlocale);
            ptrinstr += 2;
        } else {
            return false;
        }
        indtexte = 0;
        numnom = 0;
        valnum = v;
        niv[niveau].valeur = v;
        combiner();
        return true;
    }

    bool operande()
    {
        int32_t p = octet(ptrinstr) == 0xAE ? ptrinstr + 1 : ptrinstr;
        if (octet(p) == 0xAF && octet(p + 1) > 9)
            return echec(etaterreur);
        lireoperande(modenombre);
        if (etatexec != 0)
            return false;
        niv[niveau].valeur = valnum;
        combiner();
        return true;
    }

    bool terminer()
    {
        niv[niveau].ouverts = 0;
        niv[niveau].marque = 0;
        combiner();
        if (niveau > 0 || nappels > 0 || nacces > 0)
            return echec(etatexpression);
        double r = niv[0].valeur;
        if (comparaison != 0)
            r = comparer(comparaison, gauche, r);
        valnum = r;
        return true;
    }
};

// The end of an expression after its last operand: the end of an operand or
// of an assignment, or the = that ends an assignment's condition.
inline bool finexpression(uint8_t b)
{
    return b == 0xF4 || b == 0xF9 || (b == 0xE7 && drapaffectation != 0);
}

// One literal, numeric variable or numeric local at p, read in place.
inline bool operandesimple(int32_t& p, double& v)
{
    uint8_t b = octet(p);
    if (b == 0xF1) {
        v = reel(p + 1);
        p += 9;
        adrlocale = 0;
        return true;
    }
    uint8_t n = octet(p + 1);
    if (b == 0xF0) {
        int32_t rec = tabvariables + (static_cast<int32_t>(n) - 1) * tailledescvariable;
        uint8_t genre = octet(rec + 10);
        if (n == 0 || genre == 5 || genre == 8 || genre == 9)
            return false;
        v = octet(rec + 11) == 0xF1 ? reel(rec + 12) : 0.0;
        adrdest = rec + 12;
        adrlocale = 0;
        p += 2;
        return true;
    }
    if (b == 0xAF && n <= 9) {
        adrdest = adrlocale = baselocales + 8 * n;
        v = reel(adrlocale);
        p += 2;
        return true;
    }
    return false;
}

// The common shape, simple operands joined by + - * /, computed at once;
// anything else goes to the full evaluator.
// (Drawn into each of its callers, evaluefonction and evaluerexpression.)
[[gnu::always_inline]] inline bool chainesimple()
{
    int32_t p = ptrinstr;
    double acc;
    if (!operandesimple(p, acc))
        return false;
    for (;;) {
        uint8_t b = octet(p);
        if (finexpression(b)) {
            ptrinstr = p + 1;
            indtexte = 0;
            numnom = 0;
            valnum = acc;
            return true;
        }
        if (b < 0xE3 || b > 0xE6)
            return false;
        double v;
        ++p;
        if (!operandesimple(p, v))
            return false;
        switch (b) {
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
}

// A built-in function of plain operands and nothing else, F(a) or F(a, b),
// worked out at once with the full evaluator's effects on the decoder's
// variables. MEM, COL and FONC call out, and go to the full evaluator, which
// bounds how deep they nest.
// (Drawn into each of its callers, as chainesimple.)
[[gnu::always_inline]] inline bool fonctionsimple()
{
    const uint8_t b = octet(ptrinstr);
    if (b < 0xC0 || b > 0xDE)
        return false;
    const int n = b - 0xC0;
    if (fonctionappelle(n))
        return false;
    int32_t p = ptrinstr + 1;
    double x, y = 0;
    if (!operandesimple(p, x))
        return false;
    if (n >= 22) {
        if (octet(p) != 0xEF)
            return false;
        ++p;
        if (!operandesimple(p, y))
            return false;
    }
    if (octet(p) != 0xE2 || !finexpression(octet(p + 1)))
        return false;
    ptrinstr = p + 2;
    indtexte = 0;
    numnom = 0;
    valnum = fonctionenligne(n, x, y);
    return true;
}

// What the evaluator leaves of an element of one index of the array whose
// name is at `nom`, read up to its closing bracket at q, but the value and
// the element's place.
void apreselement(int32_t nom, int32_t q)
{
    typeoperande = tagvariable;
    adrvariable = 0;
    nomtableau = true;
    indtexte = 0;
    numnom = 0;
    adrtableau = nom;
    ptrinstr = q + 2;
}

// An element of one index of a text array as the whole operand, `t$[x]`
// with x as elementsimple has it and the array's name at `nom`: its slot
// found as the decoded forms find it, the evaluator's refusals kept (an
// index out of the array once truncated, NaN, a slot outside the texts, an
// array of more indices, an element that does not end the operand). It
// leaves what the evaluator leaves for lireoperande to take the text from:
// the array's name read (its place the destination), then the index (a
// variable's or a local's place the destination), then the element's slot
// in indtextetab. Bindings on go to the evaluator.
bool elementtexte(int32_t nom, int32_t q)
{
    const uint8_t* m = memoire.data();
    if (m[nom] != 1 || drapliaison == 1)
        return false;
    adrdest = nom;
    double x;
    if (!operandesimple(q, x))
        return false;
    if (octet(q) != 0xEE || octet(q + 1) != 0xF9)
        return false;
    const int32_t slot = rapide::slotindice(m, nom, x);
    if (slot < 0)
        return false;
    apreselement(nom, q);
    valnum = x;
    indtextetab = slot;
    return true;
}

// An element of one index of a numeric array as the whole expression,
// `t[x]` with x a literal, a numeric variable or a numeric local: its place
// found as the decoded forms find it, with the full evaluator's effects on
// the decoder's variables (those of the array's name read last, then the
// element's). An element of a text array as elementtexte reads it. Anything
// else, or an element that the place refuses, goes to the full evaluator,
// which refuses it as before. Only while the decoding is on: the bytes alone
// keep the full evaluator.
bool elementsimple()
{
    const int32_t p = ptrinstr;
    if (octet(p) != tagindexee || octet(p + 1) != tagvariable || octet(p + 3) != 0xED || !decodageactif())
        return false;
    const uint8_t n = octet(p + 2);
    if (n == 0)
        return false;
    const int32_t nom = tabvariables + (static_cast<int32_t>(n) - 1) * tailledescvariable + 12;
    if (octet(nom - 2) == genretableautextes)
        return elementtexte(nom, p + 4);
    int32_t q = p + 4;
    double x;
    if (!operandesimple(q, x))
        return false;
    if (octet(q) != 0xEE || !finexpression(octet(q + 1)))
        return false;
    const int32_t place = rapide::placeelement1(memoire.data(), nom, x);
    if (place == 0)
        return false;
    apreselement(nom, q);
    adrdest = adrlocale = place;
    valnum = reel(place);
    return true;
}

// Expressions of simple operands worked out at once, without the full
// evaluator's levels: terms (a literal, a numeric variable or a numeric
// local; a bracket; a built-in function of one or two such expressions; a
// bracket or a function negated) joined by + - * / strictly left to right,
// as the evaluator takes them. The operands are read in the evaluator's
// order with its effects on the decoder's variables, and the functions are
// worked out as it closes them (inner ones first, left to right). Anything
// else (a comparison, |, an element, a text, a negated operand, MEM, COL,
// FONC, brackets deeper than ouvertsmax) answers false before any function
// was worked out, and the full evaluator reads the expression from its
// start: the operands read until then leave no more than it leaves itself
// when it reads them again. HAZ draws at each call: with `tirer` false the
// reading only checks the shape, its draws giving 0, and tells in `tire`
// whether it met one.
struct Ouvert {
    double acc;       // the value of the expression the bracket or call is in
    double gauche;    // a call's first number, once its comma is read
    uint8_t op;       // the operator before the bracket or call, 0 for none
    uint8_t fonction; // the call's function, 0xFF for a bracket
    bool negatif;
    bool virgule;
};
// A bracket or a call opens at most two of the evaluator's levels and one
// of its calls: at this depth none of its bounds is near.
constexpr int ouvertsmax = 6;

[[gnu::section(VEXO_APRES_APPELS)]] bool lireformule(int32_t& fin, double& resultat, bool tirer, bool& tire)
{
    // The bytes read in place: a term's own and the one after it lie in
    // the memory once its first ten do (a literal's nine and one), the
    // other bytes are read as octet reads them.
    const uint8_t* m = memoire.data();
    const uint32_t taille = static_cast<uint32_t>(memoire.size());
    const auto lire = [m, taille](int32_t q) -> uint8_t {
        return static_cast<uint32_t>(q) < taille ? m[static_cast<uint32_t>(q)] : 0;
    };
    const auto reelen = [m](int32_t q) {
        double v;
        std::memcpy(&v, m + static_cast<uint32_t>(q), 8);
        return v;
    };
    int32_t p = fin;
    Ouvert pile[ouvertsmax];
    int k = 0;
    double acc = 0;
    uint8_t op = 0;
    for (;;) {
        // A term.
        if (static_cast<uint32_t>(p) >= taille - 10 || taille < 10)
            return false;
        uint8_t b = m[p];
        double v;
        if (b == 0xF1) {
            v = reelen(p + 1);
            p += 9;
            adrlocale = 0;
        } else if (b == 0xF0) {
            const uint8_t n = m[p + 1];
            const int32_t rec = tabvariables + (static_cast<int32_t>(n) - 1) * tailledescvariable;
            if (n == 0 || static_cast<uint32_t>(rec) >= taille - 20)
                return false;
            const uint8_t genre = m[rec + 10];
            if (genre == 5 || genre == 8 || genre == 9)
                return false;
            v = m[rec + 11] == 0xF1 ? reelen(rec + 12) : 0.0;
            adrdest = rec + 12;
            adrlocale = 0;
            p += 2;
        } else if (b == 0xAF && m[p + 1] <= 9) {
            adrdest = adrlocale = baselocales + 8 * m[p + 1];
            v = reel(adrlocale);
            p += 2;
        } else {
            const bool negatif = b == 0xAE;
            if (negatif)
                b = m[p + 1];
            uint8_t fonction = 0xFF;
            if (b >= 0xC0 && b <= 0xDE) {
                fonction = static_cast<uint8_t>(b - 0xC0);
                if (fonctionappelle(fonction))
                    return false;
            } else if (b != 0xE1) {
                return false;
            }
            if (k >= ouvertsmax)
                return false;
            pile[k++] = Ouvert{acc, 0, op, fonction, negatif, false};
            acc = 0;
            op = 0;
            p += negatif ? 2 : 1;
            continue;
        }
        for (;;) {
            switch (op) {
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
            // After a term: an operator, a comma, a closing bracket or the end.
            b = lire(p);
            if (b >= 0xE3 && b <= 0xE6) {
                op = b;
                ++p;
                break;
            }
            if (k == 0) {
                if (!finexpression(b))
                    return false;
                fin = p;
                resultat = acc;
                return true;
            }
            Ouvert& o = pile[k - 1];
            if (b == 0xEF) {
                if (o.fonction == 0xFF || o.fonction < 22 || o.virgule)
                    return false;
                o.virgule = true;
                o.gauche = acc;
                acc = 0;
                op = 0;
                ++p;
                break;
            }
            if (b != 0xE2)
                return false;
            ++p;
            if (o.fonction == 0xFF) {
                v = acc;
            } else {
                if (o.virgule != (o.fonction >= 22))
                    return false;
                if (o.fonction == 13 && !tirer) {
                    tire = true;
                    v = 0;
                } else {
                    v = o.virgule ? fonctionenligne(o.fonction, o.gauche, acc)
                                  : fonctionenligne(o.fonction, acc, 0);
                }
            }
            if (o.negatif)
                v = -v;
            acc = o.acc;
            op = o.op;
            --k;
        }
    }
}

// The expression at ptrinstr as lireformule reads it, up to its end, with
// evaluefonction's value and effects (adrlocale and adrtableau set to 0
// first, as it sets them); false for any other, when the operands read
// leave what evaluefonction leaves once it read them again.
// Below the bound on nested expressions, what chainesimple and
// fonctionsimple take it takes alike. Only while the decoding is on: the
// bytes alone keep the evaluator's own roads.
[[gnu::section(VEXO_APRES_APPELS)]] bool formuledecodee()
{
    if (imbrication >= imbricationmax || !decodageactif())
        return false;
    int32_t p = ptrinstr;
    double v;
    bool tire = false;
    if (!lireformule(p, v, false, tire))
        return false;
    if (tire) {
        p = ptrinstr;
        lireformule(p, v, true, tire);
    }
    ptrinstr = p + 1;
    indtexte = 0;
    numnom = 0;
    valnum = v;
    return true;
}

// A built-in function whose first number is a plain operand followed by
// its comma or its closing bracket: what fonctionsimple may take (its bytes
// looked at, nothing read).
inline bool appelplat(int32_t p)
{
    const uint8_t b = octet(p + 1);
    const int32_t apres = p + 1 + (b == tagnombre ? 9 : 2);
    if (b != tagnombre && b != tagvariable && b != taglocale)
        return false;
    const uint8_t c = octet(apres);
    return c == 0xEF || c == 0xE2;
}

} // namespace

// The shapes that chainesimple and fonctionsimple take (plain operands,
// joined or in one call) cost least there and go there first, the others
// that formuledecodee takes there, the rest to evaluefonction, an element
// (which its own road takes) at once. (In a section after the run loop's
// code, as the routines it calls: the operands' reader calls it where it
// called evaluefonction, in as many bytes, and no routine of the program's
// main code moves; evaluefonction stays whole, as it was compiled before,
// not drawn into it.)
[[gnu::noinline, gnu::section(VEXO_APRES_APPELS)]] void evaluerexpression()
{
    adrlocale = 0;
    adrtableau = 0;
    const uint8_t b = octet(ptrinstr);
    if (b != tagindexee) {
        if (b >= 0xC0 && b <= 0xDE ? appelplat(ptrinstr) && fonctionsimple() : chainesimple())
            return;
        if (formuledecodee())
            return;
    }
    evaluefonction();
}

[[gnu::noinline]] void evaluefonction()
{
    adrlocale = 0;
    adrtableau = 0;
    if (chainesimple() || fonctionsimple())
        return;
    if (imbrication >= imbricationmax) {
        etatexec = etatexpression;
        return;
    }
    if (elementsimple())
        return;
    ++imbrication;
    Evaluation e;
    e.evaluer();
    --imbrication;
}

} // namespace Vexo
