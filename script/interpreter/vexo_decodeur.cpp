// Builds the decoded form of one script from its bytes.
//
// The statements are walked as every skip of the interpreter walks them, by
// their framing (0xFB n, 0xF3 len, 0xAB len, 0xFF code len); the walk ends at
// the first byte that starts no statement. A statement is decoded only when
// the decoder reads exactly what the byte path reads, from its first byte to
// the first byte of the next statement, all inside the script; otherwise it
// stays a handler's (`commande`) or the byte path's (`octets`).
#include <algorithm>
#include <initializer_list>

#include "script/interpreter/vexo.h"
#include "script/interpreter/vexo_appelsrapides.h"
#include "script/interpreter/vexo_blocappel.h"
#include "script/interpreter/vexo_bouclecourtef.h"
#include "script/interpreter/vexo_choixcalcules.h"
#include "script/interpreter/vexo_choixtextes.h"
#include "script/interpreter/vexo_finboucled.h"
#include "script/interpreter/vexo_fonctions.h"
#include "script/interpreter/vexo_forme.h"
#include "script/interpreter/vexo_horlogeappel.h"
#include "script/interpreter/vexo_interne.h"
#include "script/interpreter/vexo_lettres.h"
#include "script/interpreter/vexo_rejets.h"
#include "script/interpreter/vexo_relais.h"
#include "script/interpreter/vexo_sautsboucles.h"
#include "script/interpreter/vexo_sicompares.h"

namespace Vexo
{

namespace rapide
{
void filtrerboucles(Forme& f); // vexo_passesfiltrees.cpp
}

std::size_t Forme::octetsutilises() const
{
    return sizeof(Forme) + enonces.capacity() * sizeof(Enonce) + operandes.capacity() * sizeof(Operande) +
           (indices.capacity() + blocs.capacity() + marqueurs.capacity()) * sizeof(uint16_t) +
           textes.capacity() + (calculs.capacity() + rapides.capacity()) * sizeof(PasCalcul) +
           expressions.capacity() * sizeof(Expression) + verifs.capacity() * sizeof(int32_t) +
           sauts.capacity() * sizeof(Saut) + candidats.capacity() * sizeof(uint32_t) +
           etapes.capacity() * sizeof(EtapeCorps) + mouvements.capacity() * sizeof(MouvementCorps) +
           corps.capacity() * sizeof(Corps) + courts.capacity() * sizeof(PasCourt) +
           etapesblocs.capacity() * sizeof(EtapeBloc) + corpsfiltres.capacity() * sizeof(Corps) +
           mouvementsfiltres.capacity() * sizeof(MouvementCorps);
}

namespace
{

// True when the operands o[0 .. n-1] read no array element after a function
// that acts beyond the engine's variables, in the order they are read (an
// element that refuses its indices sends the statement to the byte path,
// which must find nothing done yet); `effets` says whether such a function
// was called before them, and then whether one was by the end of them.
bool operandessurs(const Forme& f, const Operande* o, std::size_t n, bool& effets)
{
    for (std::size_t k = 0; k < n; ++k) {
        if (o[k].tag != tagexpression)
            continue;
        const Expression& x = f.expressions[static_cast<std::size_t>(o[k].adresse)];
        if (x.elementapres || (effets && x.elements))
            return false;
        effets = effets || x.effets;
    }
    return true;
}

// Reads the bytes of one script, never beyond its end.
class Lecteur
{
public:
    Lecteur(Forme& f, int32_t fin) : forme(f), limite(fin) {}

    bool dedans(int32_t p, int32_t n) const { return p >= forme.tete && p + n <= limite; }
    int octet(int32_t p) const { return dedans(p, 1) ? Vexo::octet(p) : -1; }

    // An expression body from p to its end byte, read as the evaluator
    // reads it (0xE7 ends an assignment's); its number, or -1 when it is not
    // of the shapes worked out here (elements of arrays, nested bodies,
    // anything the evaluator refuses).
    int expression(int32_t& p, bool affectation);
    // An array element as an assignment's destination, up to its 0xE7: an
    // operand 0xF7 whose expression reads the element.
    bool destination(int32_t& p)
    {
        Operande o{};
        o.pos = p;
        o.tag = tagindexee;
        o.adresse = elementdestination(p);
        return o.adresse >= 0 && ajouter(o);
    }
    int elementdestination(int32_t& p);

    // One number operand as lireoperande reads it in number mode, when it is
    // a literal, a named variable or a local (with a minus in front or not,
    // except in an expression, where the evaluator reads a minus itself). In
    // an expression `op` is the operator in front (0 none, 1 + 2 - 3 * 4 /),
    // kept as 3 op + the operand's kind (0 literal, 1 variable, 2 local).
    bool nombre(int32_t& p, uint8_t op = 0, bool expression = false)
    {
        Operande o{};
        o.pos = p;
        int32_t q = p;
        int tag = octet(q);
        // An array element (with its minus or not) is an operand the
        // evaluator works out from its first byte, as an expression.
        const bool indexee = tag == tagindexee || (tag == tagmoins && octet(q + 1) == tagindexee);
        if (indexee && !expression) {
            const int x = this->expression(q, false);
            if (x < 0)
                return false;
            o.tag = tagexpression;
            o.adresse = x;
            o.expression.rapide = forme.expressions[static_cast<std::size_t>(x)].rapide;
            p = q;
            return ajouter(o);
        }
        if (tag == tagmoins) {
            if (expression)
                return false;
            o.moins = 1;
            tag = octet(++q);
            if (tag != tagvariable && tag != taglocale)
                return false;
        }
        if (tag == 0x00 && !o.moins && !expression) { // the empty operand: 0
            o.tag = 0x00;
            p = q + 1;
            return ajouter(o);
        }
        if (tag == tagexpression && !o.moins && !expression) {
            ++q;
            const int x = this->expression(q, false);
            if (x < 0)
                return false;
            o.tag = tagexpression;
            o.adresse = x;
            o.expression.rapide = forme.expressions[static_cast<std::size_t>(x)].rapide;
            p = q;
            return ajouter(o);
        }
        if (tag == tagnombre && !o.moins) {
            if (!dedans(q, 9))
                return false;
            o.tag = tagnombre;
            o.op = static_cast<uint8_t>(3 * op);
            o.valeur = reel(q + 1);
            o.n = std::trunc(o.valeur) == o.valeur && std::fabs(o.valeur) < 4503599627370496.0; // 2^52
            p = q + 9;
            return ajouter(o);
        }
        int n = octet(q + 1);
        if ((tag == tagvariable && n > 0) || (tag == taglocale && n >= 0 && n <= 9)) {
            o.tag = static_cast<uint8_t>(tag);
            o.n = static_cast<uint8_t>(n);
            o.adresse = tag == tagvariable ? adressevariable(n) + DescVariable::valeur : 8 * n;
            o.op = static_cast<uint8_t>(3 * op + (tag == tagvariable ? 1 : 2));
            p = q + 2;
            return ajouter(o);
        }
        return false;
    }

    // One text operand as lireoperande reads it in text mode: a literal, a
    // named text variable, a text local or an empty operand.
    bool texte(int32_t& p)
    {
        Operande o{};
        o.pos = p;
        int tag = octet(p);
        if (tag == tagtexte) {
            int32_t q = p + 1;
            while (octet(q) > 0)
                ++q;
            if (octet(q) != 0)
                return false;
            o.tag = tagtexte;
            o.texte.debut = static_cast<uint32_t>(forme.textes.size());
            o.texte.longueur = static_cast<uint32_t>(q - p - 1);
            forme.textes.append(reinterpret_cast<const char*>(memoire.data() + p + 1), o.texte.longueur);
            p = q + 1;
            return ajouter(o);
        }
        if (tag == 0x00) {
            o.tag = 0x00;
            p += 1;
            return ajouter(o);
        }
        int n = octet(p + 1);
        if ((tag == tagvariable && n > 0) || (tag == taglocale && n >= 10 && n <= 19)) {
            o.tag = static_cast<uint8_t>(tag);
            o.n = static_cast<uint8_t>(n);
            o.adresse = tag == tagvariable ? adressevariable(n) + DescVariable::valeur : 0;
            p += 2;
            return ajouter(o);
        }
        return false;
    }

    // A text operand of a string operation: one that texte reads, or an
    // element of a text table of one or two indices, 0xF7 0xF0 j 0xED index
    // (0xEF index) 0xEE 0xF9, whose indices read no element and call no
    // function that acts (n: j; adresse: the last index's expression, with
    // what reading the element leaves; op: deuxindices when there are two,
    // expression.rapide then the first one's).
    bool texteouelement(int32_t& p)
    {
        if (octet(p) != tagindexee)
            return texte(p);
        const int n = octet(p + 2);
        if (octet(p + 1) != tagvariable || n <= 0 || octet(p + 3) != 0xED)
            return false;
        int32_t q = p + 4;
        int fin = 0;
        const int x = indice(q, 0, fin);
        if (x < 0 || forme.expressions[static_cast<std::size_t>(x)].effets)
            return false;
        int y = -1;
        if (fin == 0xEF) { // the second index, worked out a level up
            y = indice(q, 1, fin);
            if (y < 0 || fin != 0xEE || forme.expressions[static_cast<std::size_t>(y)].effets)
                return false;
            // The reading of the element ends with the second index's, but
            // adrdest stays the first one's when the second names no place.
            Expression z = forme.expressions[static_cast<std::size_t>(y)];
            if (z.dest == Apres::aucune) {
                const Expression& a = forme.expressions[static_cast<std::size_t>(x)];
                z.dest = a.dest;
                z.placedest = a.placedest;
            }
            forme.expressions.push_back(z);
            y = static_cast<int>(forme.expressions.size() - 1);
        }
        if (octet(q) != 0xF9)
            return false;
        Operande o{};
        o.pos = p;
        o.tag = tagindexee;
        o.n = static_cast<uint8_t>(n);
        o.adresse = x;
        if (y >= 0) {
            o.op = deuxindices;
            o.adresse = y;
            o.expression.rapide = static_cast<uint32_t>(x);
        }
        p = q + 1;
        return ajouter(o);
    }
    // An element's index from p up to the 0xEE or 0xEF after it, moved past,
    // worked out from level `niveau` as the evaluator does (the second index
    // of two a level up); that byte in `fin`. Its number, or -1.
    int indice(int32_t& p, int niveau, int& fin);

    // One operand of a letter's decoded shape (LettreDecodee): 'n' a number,
    // 'd' a numeric place, 'p' a place of either kind, 't' a text, 'e' a
    // text or an element of a text table.
    bool place(int32_t& p, char forme)
    {
        if (forme == 'n')
            return nombre(p);
        if (forme == 't')
            return texte(p);
        if (forme == 'e')
            return texteouelement(p);
        const int tag = octet(p);
        const int n = octet(p + 1);
        const bool variable = tag == tagvariable && n > 0;
        const bool locale = tag == taglocale && n >= 0 && n <= (forme == 'p' ? 19 : 9);
        if (forme != 'd' && forme != 'p')
            return false;
        if (!variable && !locale)
            return false;
        Operande o{};
        o.pos = p;
        o.tag = static_cast<uint8_t>(tag);
        o.n = static_cast<uint8_t>(n);
        o.adresse = variable ? adressevariable(n) + DescVariable::valeur : n <= 9 ? 8 * n : 0;
        o.op = static_cast<uint8_t>(variable ? 1 : 2);
        p += 2;
        return ajouter(o);
    }

    // The open-ended list's rule: the next byte starts a statement.
    bool finliste(int32_t p) const
    {
        int b = octet(p);
        return b >= 0 && finenonce(static_cast<uint8_t>(b));
    }

    std::size_t nombreoperandes() const { return forme.operandes.size() - premier; }
    // True when the operands read no array element after a function that
    // acts beyond the engine's variables, in the order they are read: an
    // element that refuses its indices sends the statement to the byte
    // path, which must find nothing done yet.
    // True when an operand's expression calls a function that acts.
    bool effets() const
    {
        for (std::size_t k = premier; k < forme.operandes.size(); ++k) {
            const Operande& o = forme.operandes[k];
            if (o.tag == tagexpression && forme.expressions[static_cast<std::size_t>(o.adresse)].effets)
                return true;
        }
        return false;
    }
    bool nombressurs() const
    {
        bool effets = false;
        return operandessurs(forme, forme.operandes.data() + premier, nombreoperandes(), effets);
    }
    void commencer()
    {
        premier = forme.operandes.size();
        elements = false;
    }
    void annuler() { forme.operandes.resize(premier); }

    Forme& forme;
    int32_t limite;
    std::size_t premier = 0;
    // Array elements may be read: only in the statements that go to the
    // byte path when an element refuses its indices.
    bool elements = false;

private:
    bool ajouter(const Operande& o)
    {
        if (forme.operandes.size() - premier >= 255)
            return false;
        forme.operandes.push_back(o);
        return true;
    }
};

// Reads an expression body into postfix steps, following the evaluator:
// operands and groups joined by operators from left to right, each operator
// one level up (20 at most), at most 64 open brackets, 10 open function
// calls and 10 open array elements, and one comparison at the top.
class LecteurCalcul
{
public:
    LecteurCalcul(const Lecteur& l, Forme& f) : lecteur(l), forme(f) {}

    // How the body ends: an instruction operand's 0xF9 (after a comparison
    // or not), an assignment's 0xF4 or 0xE7, or the 0xE7 after an array
    // element that is an assignment's destination; or the 0xEE or 0xEF after
    // an index of a text element (indice).
    enum class Fin { operande, affectation, destination, indice };

    int lire(int32_t& p, Fin genre)
    {
        const std::size_t debut = premier;
        const bool lu = genre == Fin::destination
                            ? lecteur.octet(p) == tagindexee && terme(p, 0) && lecteur.octet(p++) == 0xE7
                        : genre == Fin::indice
                            ? suite(p, depart) && ((finale = lecteur.octet(p++)) == 0xEE || finale == 0xEF)
                            : suite(p, 0) && fin(p, genre == Fin::affectation);
        if (!lu || hauteurmax > pilecalcul || forme.calculs.size() - debut > 0xFFFF) {
            forme.calculs.resize(debut);
            return -1;
        }
        Expression x{};
        x.debut = static_cast<uint32_t>(debut);
        x.nombre = static_cast<uint16_t>(forme.calculs.size() - debut);
        x.adresse = adresse;
        x.dernier = dernier;
        x.lectureplus = lectureplus;
        x.elements = elements;
        x.effets = effets;
        x.elementapres = elementapres;
        // The named variables whose kind is checked before each reading.
        x.verifs = static_cast<uint32_t>(forme.verifs.size());
        for (std::size_t k = debut; k < forme.calculs.size(); ++k) {
            const PasCalcul& c = forme.calculs[k];
            if ((c.sorte == Calcul::variable || c.sorte == Calcul::variablemoins) &&
                std::find(forme.verifs.begin() + x.verifs, forme.verifs.end(), c.adresse) ==
                    forme.verifs.end())
                forme.verifs.push_back(c.adresse);
        }
        x.nbverifs = static_cast<uint16_t>(forme.verifs.size() - x.verifs);
        apres(x);
        joindre(x);
        forme.expressions.push_back(x);
        return static_cast<int>(forme.expressions.size() - 1);
    }

    // An index of a text element, worked out from level `niveau`, up to the
    // 0xEE or 0xEF after it (in `fin`). The element is open around it: a
    // comma inside it is the element's, never a function's.
    int indice(int32_t& p, int niveau, int& fin)
    {
        depart = niveau;
        ouverts = 1;
        const int x = lire(p, Fin::indice);
        fin = finale;
        return x;
    }

private:
    // What apresexpression sets, from the last operand, the last that names
    // a place and the last read with a minus.
    void apres(Expression& x) const
    {
        const PasCalcul* c = forme.calculs.data() + x.debut;
        auto genre = [](Calcul s) {
            return s == Calcul::variable || s == Calcul::variablemoins ? Apres::connue
                   : s == Calcul::element                              ? Apres::element
                                                                       : Apres::locale;
        };
        const Calcul d = c[x.dernier].sorte;
        x.locale = d == Calcul::locale || d == Calcul::localemoins ? Apres::locale
                   : d == Calcul::element                          ? Apres::element
                                                                   : Apres::aucune;
        x.placelocale = x.locale == Apres::locale ? c[x.dernier].adresse : 0;
        x.dest = x.adresse >= 0 ? genre(c[x.adresse].sorte) : Apres::aucune;
        x.placedest = x.adresse >= 0 ? c[x.adresse].adresse : 0;
        x.lecture = x.lectureplus >= 0 ? genre(c[x.lectureplus].sorte) : Apres::aucune;
        x.placevariable = x.lecture == Apres::connue ? c[x.lectureplus].adresse : 0;
    }

    // The steps that calculer runs: each operator, function of two numbers,
    // comparison and element of one index joined to the plain operand just
    // pushed before it (its right operand or its index).
    void joindre(Expression& x)
    {
        x.rapide = static_cast<uint32_t>(forme.rapides.size());
        for (std::size_t k = x.debut; k < forme.calculs.size(); ++k) {
            PasCalcul c = forme.calculs[k];
            const std::size_t n = forme.rapides.size() - x.rapide;
            const PasCalcul* d = n > 0 ? &forme.rapides.back() : nullptr;
            const int operande = !d                             ? -1
                                 : d->sorte == Calcul::nombre   ? 0
                                 : d->sorte == Calcul::variable ? 1
                                 : d->sorte == Calcul::locale   ? 2
                                                                : -1;
            Calcul j = c.sorte;
            switch (c.sorte) {
            case Calcul::plus:
                j = Calcul::plusnombre;
                break;
            case Calcul::moins:
                j = Calcul::moinsnombre;
                break;
            case Calcul::fois:
                j = Calcul::foisnombre;
                break;
            case Calcul::divise:
                j = Calcul::divisenombre;
                break;
            case Calcul::element:
                j = c.n == 1 ? Calcul::elementnombre : c.n == 2 ? Calcul::element2nombre : c.sorte;
                break;
            case Calcul::fonction2:
                j = operande == 0 ? Calcul::fonction2nombre : c.sorte;
                break;
            case Calcul::comparaison:
                j = operande == 0 ? comparaisonjointe(c.n) : c.sorte;
                break;
            default:
                break;
            }
            if (c.sorte == Calcul::fonction2 && d && joindrefonction(c, *d)) {
                forme.rapides.back() = c;
                continue;
            }
            if (operande >= 0 && j != c.sorte) {
                if (j >= Calcul::egalnombre && j <= Calcul::supegalnombre) {
                    // The comparison is in the kind.
                } else if (j == Calcul::fonction2nombre) {
                    const double b = d->valeur;
                    if (c.n == 24 && b == std::trunc(b) && b >= -2147483648.0 && b <= 2147483647.0 &&
                        b != 0 && b != -1) {
                        j = Calcul::restenombre;
                        c.index = static_cast<int32_t>(b);
                    }
                } else {
                    // The variable and local kinds follow the literal one.
                    j = static_cast<Calcul>(static_cast<int>(j) + operande);
                }
                if (j != Calcul::restenombre)
                    c.index = d->adresse;
                c.sorte = j;
                c.valeur = d->valeur;
                forme.rapides.back() = c;
                continue;
            }
            forme.rapides.push_back(c);
        }
        forme.rapides.push_back(PasCalcul{Calcul::fin, 0, 0, 0, 0});
        x.nombrerapide = static_cast<uint16_t>(forme.rapides.size() - x.rapide);
        x.chaine = chaine(forme.rapides.data() + x.rapide, x.nombrerapide);
        x.cotes = !x.elements && !x.effets ? cotes(forme.rapides.data() + x.rapide, x.nombrerapide) : 0;
        x.comparaison = comparaisonseule(x);
        x.parties = !x.effets && formeparties(forme.rapides.data() + x.rapide, x.nombrerapide);
    }

    // True when the joined steps c (with Calcul::fin) are one chain: a plain
    // operand, then steps that each work on the value the steps before left.
    static bool chaine(const PasCalcul* c, int nombre)
    {
        auto entre = [](Calcul s, Calcul a, Calcul b) { return s >= a && s <= b; };
        if (!entre(c[0].sorte, Calcul::nombre, Calcul::locale))
            return false;
        for (int k = 1; k < nombre - 1; ++k) {
            const Calcul s = c[k].sorte;
            if (!entre(s, Calcul::plusnombre, Calcul::diviselocale) &&
                !entre(s, Calcul::restenombre, Calcul::supegalnombre) &&
                !entre(s, Calcul::element2nombre, Calcul::element2locale) &&
                !(s == Calcul::element && c[k].n == 1))
                return false;
        }
        return c[nombre - 1].sorte == Calcul::fin;
    }

    // Expression::cotes of the joined steps c (with Calcul::fin): when they
    // compare two chains, each a plain operand and steps joined to their
    // operands that work on the value the steps before left.
    static uint8_t cotes(const PasCalcul* c, int nombre)
    {
        auto entre = [](Calcul s, Calcul a, Calcul b) { return s >= a && s <= b; };
        auto joint = [&](Calcul s) {
            return entre(s, Calcul::plusnombre, Calcul::diviselocale) || s == Calcul::restenombre;
        };
        int k = 0;
        for (int cote = 0; cote < 2; ++cote) {
            if (k >= nombre || !entre(c[k].sorte, Calcul::nombre, Calcul::locale))
                return 0;
            for (++k; k < nombre && joint(c[k].sorte); ++k) {
            }
        }
        if (k != nombre - 2 || c[k].sorte != Calcul::comparaison || c[k + 1].sorte != Calcul::fin)
            return 0;
        return tenues(comparaisonjointe(c[k].n));
    }

    // Expression::comparaison of x.
    uint8_t comparaisonseule(const Expression& x) const
    {
        const PasCalcul* c = forme.rapides.data() + x.rapide;
        if (x.nombrerapide != 3 || x.elements || x.effets || c[0].sorte < Calcul::nombre ||
            c[0].sorte > Calcul::locale || c[1].sorte < Calcul::egalnombre ||
            c[1].sorte > Calcul::supegalnombre)
            return 0;
        return tenues(c[1].sorte);
    }

    // The outcomes (1 below, 2 equal, 4 above, 8 unordered) for which the
    // comparison with a literal j holds.
    static uint8_t tenues(Calcul j)
    {
        // In the order of VEXO_COMPARAISONS: = <> < > <= >=.
        static constexpr uint8_t bits[] = {2, 1 | 4 | 8, 1, 4, 1 | 2, 2 | 4};
        return bits[static_cast<int>(j) - static_cast<int>(Calcul::egalnombre)];
    }

    // The joined kind of a comparison byte (fin() lets only these through).
    static Calcul comparaisonjointe(uint8_t octet)
    {
        switch (octet) {
        case 0xE7:
            return Calcul::egalnombre;
        case 0xE0:
            return Calcul::differentnombre;
        case 0xE9:
            return Calcul::inferieurnombre;
        case 0xEA:
            return Calcul::superieurnombre;
        case 0xEB:
            return Calcul::infegalnombre;
        default:
            return Calcul::supegalnombre;
        }
    }

    // The end byte, or one comparison and the right side, then the end byte.
    bool fin(int32_t& p, bool affectation)
    {
        int b = lecteur.octet(p);
        if (b == 0xF4 || b == 0xF9 || (b == 0xE7 && affectation)) {
            ++p;
            return true;
        }
        if (!(b == 0xE0 || (b >= 0xE9 && b <= 0xEC) || b == 0xE7))
            return false;
        ++p;
        if (!suite(p, 0))
            return false;
        const int e = lecteur.octet(p);
        if (e != 0xF4 && e != 0xF9)
            return false;
        ++p;
        pas(Calcul::comparaison, static_cast<uint8_t>(b), -1);
        return true;
    }

    bool suite(int32_t& p, int niveau)
    {
        if (!terme(p, niveau))
            return false;
        for (;;) {
            Calcul c;
            switch (lecteur.octet(p)) {
            case 0xE3:
                c = Calcul::plus;
                break;
            case 0xE4:
                c = Calcul::moins;
                break;
            case 0xE5:
                c = Calcul::fois;
                break;
            case 0xE6:
                c = Calcul::divise;
                break;
            case 0xE8:
                c = Calcul::barre;
                break;
            default:
                return true;
            }
            if (niveau + 1 > 20)
                return false;
            ++p;
            if (!terme(p, niveau + 1))
                return false;
            pas(c, 0, -1);
        }
    }

    bool terme(int32_t& p, int niveau)
    {
        const int b = lecteur.octet(p);
        if (b == tagnombre) {
            if (!lecteur.dedans(p, 9))
                return false;
            pas(Calcul::nombre, 0, 1).valeur = reel(p + 1);
            dernier = dernierpas();
            p += 9;
            return true;
        }
        if (b == tagvariable || b == taglocale)
            return variable(p, false);
        if (b == 0xE1) {
            ++p;
            return groupe(p, niveau, false);
        }
        if (b >= 0xC0 && b <= 0xDE)
            return fonction(p, niveau, false);
        if (b == tagindexee)
            return element(p, niveau, false);
        if (b != tagmoins)
            return false;
        const int s = lecteur.octet(p + 1);
        if (s == 0xE1) {
            p += 2;
            return groupe(p, niveau, true);
        }
        if (s >= 0xC0 && s <= 0xDE) {
            ++p;
            return fonction(p, niveau, true);
        }
        ++p;
        if (s == tagindexee)
            return element(p, niveau, true);
        return variable(p, true);
    }

    // An element of an array, 0xF7 0xF0 j 0xED index (0xEF index)... 0xEE:
    // the operand decoder reads the array's name, then each index is worked
    // out (the second one a level up, as after a comma), then the element
    // is read. Only where the statement allows it (Lecteur::elements).
    bool element(int32_t& p, int niveau, bool moins)
    {
        const int n = lecteur.octet(p + 2);
        if (!lecteur.elements || lecteur.octet(p + 1) != tagvariable || n <= 0 ||
            lecteur.octet(p + 3) != 0xED || ouverts >= 10)
            return false;
        p += 4;
        ++ouverts;
        // The name is read before the indices, which may read more.
        const int16_t marqueur = --marqueurs;
        lectureplus = marqueur;
        int indices = 0;
        for (;;) {
            if (indices > 0 && niveau + indices > 20)
                return false;
            if (!suite(p, niveau + indices))
                return false;
            ++indices;
            const int b = lecteur.octet(p++);
            if (b == 0xEE)
                break;
            if (b != 0xEF || indices == 3)
                return false;
        }
        --ouverts;
        pas(Calcul::element, static_cast<uint8_t>(indices), 1 - indices).adresse =
            adressevariable(n) + DescVariable::valeur;
        const int16_t k = dernierpas();
        dernier = adresse = k;
        if (lectureplus == marqueur)
            lectureplus = k;
        elements = true;
        elementapres = elementapres || effets;
        if (moins)
            pas(Calcul::oppose, 0, 0);
        return true;
    }

    // A named variable or a local V0 .. V9; with a minus in front it is read
    // by the operand decoder, which leaves more of its variables set.
    bool variable(int32_t& p, bool moins)
    {
        const int b = lecteur.octet(p), n = lecteur.octet(p + 1);
        PasCalcul* c;
        if (b == tagvariable && n > 0)
            c = &pas(moins ? Calcul::variablemoins : Calcul::variable, 0, 1);
        else if (b == taglocale && n >= 0 && n <= 9)
            c = &pas(moins ? Calcul::localemoins : Calcul::locale, 0, 1);
        else
            return false;
        c->adresse = b == tagvariable ? adressevariable(n) + DescVariable::valeur : 8 * n;
        const int16_t k = dernierpas();
        dernier = adresse = k;
        if (moins)
            lectureplus = k;
        p += 2;
        return true;
    }

    bool groupe(int32_t& p, int niveau, bool moins)
    {
        if (groupes >= 64)
            return false;
        ++groupes;
        if (!suite(p, niveau) || lecteur.octet(p) != 0xE2)
            return false;
        ++p;
        --groupes;
        if (moins)
            pas(Calcul::oppose, 0, 0);
        return true;
    }

    // A function byte (its own opening bracket), its arguments, 0xE2.
    bool fonction(int32_t& p, int niveau, bool moins)
    {
        const auto n = static_cast<uint8_t>(lecteur.octet(p) - 0xC0);
        ++p;
        if (appels >= 10)
            return false;
        ++appels;
        if (!suite(p, niveau))
            return false;
        if (n >= 22) {
            // A comma inside an index belongs to the element.
            if (lecteur.octet(p) != 0xEF || niveau + 1 > 20 || ouverts > 0)
                return false;
            ++p;
            if (!suite(p, niveau + 1))
                return false;
        }
        if (lecteur.octet(p) != 0xE2)
            return false;
        ++p;
        --appels;
        pas(n >= 22 ? Calcul::fonction2 : Calcul::fonction1, n, n >= 22 ? -1 : 0);
        effets = effets || fonctionagit(n);
        if (moins)
            pas(Calcul::oppose, 0, 0);
        return true;
    }

    // Appends a step; `pile` is what it does to the height of the stack.
    PasCalcul& pas(Calcul c, uint8_t n, int pile)
    {
        hauteur += pile;
        hauteurmax = std::max(hauteurmax, hauteur);
        forme.calculs.push_back(PasCalcul{c, n, 0, 0, 0});
        return forme.calculs.back();
    }
    // The number of the last step, counted in this expression.
    int16_t dernierpas() const { return static_cast<int16_t>(forme.calculs.size() - 1 - premier); }

    const Lecteur& lecteur;
    Forme& forme;
    const std::size_t premier = forme.calculs.size();
    int groupes = 0, appels = 0, ouverts = 0, hauteur = 0, hauteurmax = 0;
    int depart = 0, finale = 0; // an index's first level, the byte after it
    int16_t adresse = -1, dernier = -1, lectureplus = -1, marqueurs = -1;
    bool elements = false, effets = false, elementapres = false;
};

int Lecteur::expression(int32_t& p, bool affectation)
{
    LecteurCalcul c(*this, forme);
    return c.lire(p, affectation ? LecteurCalcul::Fin::affectation : LecteurCalcul::Fin::operande);
}

int Lecteur::elementdestination(int32_t& p)
{
    LecteurCalcul c(*this, forme);
    return c.lire(p, LecteurCalcul::Fin::destination);
}

int Lecteur::indice(int32_t& p, int niveau, int& fin)
{
    LecteurCalcul c(*this, forme);
    return c.indice(p, niveau, fin);
}

// The shape that the evaluator computes at once: destination 0xE7 operand
// (op operand)... end byte.
bool chaineaffectee(Lecteur& l, int32_t p, int32_t fin)
{
    int tag = l.octet(p);
    int n = l.octet(p + 1);
    if (!((tag == tagvariable && n > 0) || (tag == taglocale && n >= 0 && n <= 9)))
        return false;
    if (!l.nombre(p) || l.octet(p) != 0xE7)
        return false;
    ++p;
    if (!l.nombre(p, 0, true))
        return false;
    for (;;) {
        int b = l.octet(p);
        if (b == 0xF4 || b == 0xF9 || b == 0xE7)
            return p + 1 == fin;
        if (b < 0xE3 || b > 0xE6)
            return false;
        ++p;
        if (!l.nombre(p, static_cast<uint8_t>(b - 0xE2), true))
            return false;
    }
}

// True when no array element is read after a function that acts beyond
// the engine's variables, in the order the expressions are worked out: an
// element that refuses its indices sends the statement to the byte path,
// which must find nothing done yet.
bool elementssurs(const Forme& f, std::initializer_list<int32_t> expressions)
{
    bool effets = false;
    for (const int32_t k : expressions) {
        const Expression& x = f.expressions[static_cast<std::size_t>(k)];
        if (x.elementapres || (effets && x.elements))
            return false;
        effets = effets || x.effets;
    }
    return true;
}

// A numeric assignment: destination 0xE7 operand (op operand)... end byte,
// the shape that the evaluator computes at once (Sorte::affectation), or any
// other expression worked out in postfix order (Sorte::affectationcalculee,
// Sorte::affectationelement for a destination that is an array element).
Sorte affectation(Lecteur& l, int32_t p, int32_t fin, int32_t& expression)
{
    if (chaineaffectee(l, p, fin))
        return Sorte::affectation;
    l.annuler();
    l.elements = true;
    int tag = l.octet(p);
    int n = l.octet(p + 1);
    if (tag == tagindexee) {
        if (!l.destination(p))
            return Sorte::octets;
        expression = l.expression(p, true);
        if (expression < 0 || p != fin ||
            !elementssurs(l.forme, {l.forme.operandes.back().adresse, expression}))
            return Sorte::octets;
        return Sorte::affectationelement;
    }
    if (!((tag == tagvariable && n > 0) || (tag == taglocale && n >= 0 && n <= 9)))
        return Sorte::octets;
    if (!l.nombre(p) || l.octet(p++) != 0xE7)
        return Sorte::octets;
    expression = l.expression(p, true);
    if (expression < 0 || p != fin || !elementssurs(l.forme, {expression}))
        return Sorte::octets;
    return Sorte::affectationcalculee;
}

// A string operation of one of the letters run from the decoded form.
bool operationlue(Lecteur& l, int32_t p, int32_t fin, uint8_t& lettre)
{
    if (!l.texteouelement(p) || l.forme.operandes.back().tag == tagtexte || l.forme.operandes.back().tag == 0)
        return false;
    ++p; // 0xF2, not checked
    int c = l.octet(p++);
    if (c < 0)
        return false;
    lettre = static_cast<uint8_t>(c);
    switch (lettre) {
    case 'X':
    case 'J':
        while (!l.finliste(p)) {
            if (!l.texteouelement(p))
                return false;
        }
        return p == fin;
    case 'L':
    case 'G': // the value of the text read as a formula
    case 'V': // the number the text begins with
    case 'U': // whether it is empty
        return l.nombre(p) && p == fin;
    case 'T':
    case 'P': // the number whose bytes are written
        return l.nombre(p) && p == fin;
    case 'O': // the count of characters, the result
    case 'B': // the kind, the count
        return l.nombre(p) && l.nombre(p) && p == fin;
    case 'Y': // the table, what is done with it, the result
    case 'Z': // the table, the item, read or written
        return l.nombre(p) && l.nombre(p) && l.nombre(p) && p == fin;
    case 'Q': // the kind of replacement
    case 'A': // the tool
        return l.nombre(p) && p == fin;
    case 'S': // the kind, the separator
        return l.nombre(p) && l.texteouelement(p) && p == fin;
    case 'M':
    case 'N':
    case 'E': // the first letter in capitals
    case 'W': // the number in hexadecimal
        return p == fin;
    case 'K': // the kind of change
        return l.nombre(p) && p == fin;
    case 'H': // the text sought, its replacement
        return l.texteouelement(p) && l.texteouelement(p) && p == fin;
    case 'F': // the side, the count
        return l.nombre(p) && l.nombre(p) && p == fin;
    case 'C': // without regard to case or not, the text, the result
        return l.nombre(p) && l.texteouelement(p) && l.nombre(p) && p == fin;
    case 'R': // the same, the text sought, where from, the result
    case 'D': // the same, the character sought backwards
        return l.nombre(p) && l.texteouelement(p) && l.nombre(p) && l.nombre(p) && p == fin;
    case 'I': // pieces: a text, where the piece starts, its length
        if (l.finliste(p))
            return false;
        while (!l.finliste(p)) {
            if (!(l.texteouelement(p) && l.nombre(p) && l.nombre(p)))
                return false;
        }
        return p == fin;
    default:
        return false;
    }
}

// The same; `elements`: 0 when no element of a text table is among its
// texts; else 2 + k when the evaluator leaves the table of operand k's
// element in adrtableau (the last element, no expression after it), 1 when
// it leaves none.
bool operationchaine(Lecteur& l, int32_t p, int32_t fin, uint8_t& lettre, int32_t& elements)
{
    if (!operationlue(l, p, fin, lettre))
        return false;
    elements = 0;
    for (std::size_t k = l.premier; k < l.forme.operandes.size(); ++k) {
        const uint8_t tag = l.forme.operandes[k].tag;
        if (tag == tagindexee)
            elements = 2 + static_cast<int32_t>(k - l.premier);
        else if (tag == tagexpression && elements != 0)
            elements = 1;
    }
    return true;
}

// Numbers up to the end of the statement (at least `minimum`).
bool nombresjusquafin(Lecteur& l, int32_t& p, int minimum)
{
    for (int i = 0; i < minimum; ++i) {
        if (!l.nombre(p))
            return false;
    }
    while (!l.finliste(p)) {
        if (!l.nombre(p))
            return false;
    }
    return true;
}

// MARKER D, E of a number, F, G of a text (an element of a text table
// among them), searched after a comparison's code; H .. K the same after a
// flag and the numbers it tests; L and M alone, N and O of a number.
// (After the run loop's code: see VEXO_APRES_CODE.)
[[gnu::noinline, gnu::section(VEXO_APRES_CODE)]] Sorte marqueurdecode(Lecteur& l, uint8_t lettre, int32_t p,
                                                                      int32_t fin)
{
    const bool texte = lettre == 'F' || lettre == 'G' || lettre == 'J' || lettre == 'K';
    const bool lus = lettre <= 'K' ? l.nombre(p) && (texte ? l.texteouelement(p) : l.nombre(p)) &&
                                         (lettre < 'H' || nombresjusquafin(l, p, 2))
                     : lettre <= 'M' ? true
                     : lettre <= 'O' ? l.nombre(p)
                                     : false;
    return lus && p == fin && l.nombressurs() && !l.effets() ? Sorte::recherche : Sorte::commande;
}

// A command statement whose body (letter and operands) runs from p to fin;
// answers its decoded kind.
Sorte commande(Lecteur& l, Instr code, int32_t p, int32_t fin)
{
    if (code == Instr::SUBROUTINE) // the numbers follow the length directly
        return nombresjusquafin(l, p, 1) && p == fin ? Sorte::subroutine : Sorte::commande;
    if (code == Instr::ENDSUB)
        return Sorte::endsub;
    if (code == Instr::DATA)
        return Sorte::data;
    const int lettre = l.octet(p++);
    switch (code) {
    case Instr::ENDIF:
        return p == fin ? Sorte::endif : Sorte::commande;
    case Instr::LOOP:
        if (lettre == 'D')
            return p == fin ? Sorte::loopD : Sorte::commande;
        if ((lettre == 'A' || lettre == 'G') && l.nombre(p) && p == fin)
            return lettre == 'A' ? Sorte::loopA : Sorte::loopG;
        return Sorte::commande;
    case Instr::ENDLOOP:
        if (lettre == 'A' || lettre == 'C')
            return p == fin ? (lettre == 'A' ? Sorte::endloopA : Sorte::endloopC) : Sorte::commande;
        if (lettre == 'F' && l.nombre(p) && l.nombre(p) && l.nombre(p) && p == fin)
            return Sorte::endloopF;
        if (lettre == 'D') {
            // Its flag, then the numbers it tests.
            l.elements = true;
            return nombresjusquafin(l, p, 2) && p == fin && l.nombressurs() ? Sorte::endloopD
                                                                            : Sorte::commande;
        }
        return Sorte::commande;
    case Instr::IF:
        if (lettre == 'L')
            return p == fin ? Sorte::endif : Sorte::commande;
        if (lettre == 'G')
            return p == fin ? Sorte::refait : Sorte::commande;
        l.elements = true;
        if (lettre >= 'A' && lettre <= 'K' && lettre != 'G' && nombresjusquafin(l, p, 1) && p == fin)
            return Sorte::si;
        return Sorte::commande;
    case Instr::ELSEIF:
        // In the flow it jumps; its numbers are read only by the walk of a
        // failed IF, which needs them all decoded.
        l.elements = true;
        if (!(nombresjusquafin(l, p, 1) && p == fin))
            l.annuler();
        return Sorte::saut;
    case Instr::ELSE:
    case Instr::EXITIF:
    case Instr::EXITLOOP:
        return Sorte::saut;
    case Instr::RETURN: // B returns at once, as ENDSUB does after its letter
        if (lettre == 'B')
            return Sorte::endsub;
        l.elements = true;
        if (lettre == 'A')
            return nombresjusquafin(l, p, 1) && p == fin && l.nombressurs() ? Sorte::retourA
                                                                            : Sorte::commande;
        // C: when its number is 0; D: when its comparison holds; G: when
        // all or any of its numbers after the flag are not 0.
        l.elements = true;
        if ((lettre == 'C' && l.nombre(p) && p == fin) ||
            (lettre == 'D' && l.nombre(p) && l.nombre(p) && l.nombre(p) && p == fin) ||
            (lettre == 'G' && nombresjusquafin(l, p, 2) && p == fin))
            return l.nombressurs() ? Sorte::retoursi : Sorte::commande;
        // E: when its number rounds to 0, F: when its comparison holds, the
        // text read after them (no number calling a function that acts).
        if (((lettre == 'E' && l.nombre(p)) ||
             (lettre == 'F' && l.nombre(p) && l.nombre(p) && l.nombre(p))) &&
            l.texte(p) && p == fin)
            return l.nombressurs() && !l.effets() ? Sorte::retoursi : Sorte::commande;
        return Sorte::commande;
    case Instr::MARKER:
        if (lettre == 'C')
            return p == fin ? Sorte::endif : Sorte::commande;
        if (((lettre == 'A' && l.nombre(p)) || (lettre == 'B' && l.texte(p))) && p == fin)
            return Sorte::marque;
        return lettre >= 'D' ? marqueurdecode(l, lettre, p, fin) : Sorte::commande;
    case Instr::CALL: {
        // A: the script, then the numbers for its locals; B: the numbers;
        // C: the script and block in one number, the numbers; D: a
        // comparison's three numbers, the script, the numbers; E: the
        // comparison, the numbers; F: the flag, the script, the block, at
        // least one number tested; G: the same without the script.
        const Sorte sorte = lettre == 'A'   ? Sorte::callA
                            : lettre == 'B' ? Sorte::callB
                            : lettre == 'C' ? Sorte::callC
                            : lettre == 'D' ? Sorte::callD
                            : lettre == 'E' ? Sorte::callE
                            : lettre == 'F' ? Sorte::callF
                            : lettre == 'G' ? Sorte::callG
                                            : Sorte::commande;
        if (sorte == Sorte::commande)
            return sorte;
        l.elements = true;
        const int teste = sorte == Sorte::callF || sorte == Sorte::callG ? 1 : 0;
        if (!nombresjusquafin(l, p, entetesappel(sorte) + teste) || p != fin || !l.nombressurs())
            return Sorte::commande;
        return sorte;
    }
    default:
        return Sorte::commande;
    }
}

// CALL C of a literal code, of numbers after it none of which reads an
// element, and ten numbers at most: the CALL A of the same script with the
// code's units digit in front of those numbers, a literal, which writes
// the same locals with the same reads (the code read first, as the bytes
// read it, and its place for the key's, where the bytes stop when the
// call cannot be made). Not of the code alone, whose read is the last;
// nor of a code that calls nothing. True when e was made so.
bool appelchiffrelitteral(Forme& f, Enonce& e)
{
    const Operande* o = f.operandes.data() + e.premier;
    if (e.nops < 2 || e.nops > 10 || o[0].tag != tagnombre)
        return false;
    for (int k = 1; k < e.nops; ++k) {
        if (o[k].tag == tagexpression && f.expressions[static_cast<std::size_t>(o[k].adresse)].elements)
            return false;
    }
    const double code = tronquer(o[0].valeur);
    const int32_t script = scriptdechiffres(code);
    if (script < 10)
        return false;
    std::vector<Operande> nombres(o, o + e.nops);
    Operande cle = nombres[0];
    cle.valeur = chiffreunites(code);
    cle.n = cle.valeur == std::trunc(cle.valeur) ? 1 : 0;
    nombres.insert(nombres.begin() + 1, cle);
    e.premier = static_cast<uint32_t>(f.operandes.size());
    e.nops = static_cast<uint8_t>(nombres.size());
    f.operandes.insert(f.operandes.end(), nombres.begin(), nombres.end());
    bool litteraux = true;
    for (const Operande& n : nombres)
        litteraux = litteraux && n.tag == tagnombre;
    e.sorte = litteraux ? Sorte::callAconstant : Sorte::callAcible;
    e.aux = script;
    if (e.sorte == Sorte::callAcible)
        e.cible = rapide::compilercourts(f, e);
    return true;
}

// The common forms of some kinds, with constant operands.
void specialiser(Forme& f, Enonce& e)
{
    const Operande* o = f.operandes.data() + e.premier;
    auto nombres = [&](int debut, int fin) {
        for (int k = debut; k < fin; ++k) {
            if (o[k].tag != tagnombre)
                return false;
        }
        return true;
    };
    auto elements = [&](int debut, int fin) {
        for (int k = debut; k < fin; ++k) {
            if (o[k].tag == tagexpression && f.expressions[static_cast<std::size_t>(o[k].adresse)].elements)
                return true;
        }
        return false;
    };
    switch (e.sorte) {
    case Sorte::affectationcalculee:
    case Sorte::affectationelement:
        e.court = formecourte(f, e);
        return;
    case Sorte::callA:
        if (nombres(0, 1) && !elements(1, e.nops)) {
            e.sorte = nombres(1, e.nops) ? Sorte::callAconstant : Sorte::callAcible;
            e.aux = static_cast<int32_t>(borner(std::trunc(o[0].valeur), 0, 640));
            if (e.sorte == Sorte::callAcible)
                e.cible = rapide::compilercourts(f, e);
        }
        return;
    case Sorte::subroutine:
        if (nombres(0, e.nops))
            e.sorte = Sorte::subroutineconstante;
        return;
    case Sorte::endloopD:
        e.aux = rapide::formefinD(f, e);
        return;
    case Sorte::endloopF:
        if (nombres(0, 2) && o[2].tag == tagvariable && !o[2].moins)
            e.sorte = Sorte::endloopFconstant;
        return;
    case Sorte::retourA:
        if (o[0].tag == tagnombre) {
            e.aux = rapide::scriptrelais(o[0].valeur) ? rapide::retourrelais : rapide::retoursansrelais;
            e.cible = rapide::compilercourts(f, e);
        }
        return;
    case Sorte::callC:
        if (appelchiffrelitteral(f, e))
            return;
        rapide::marquerappel(f, e);
        return;
    case Sorte::retoursi:
    case Sorte::callB:
    case Sorte::callD:
    case Sorte::callE:
    case Sorte::callF:
    case Sorte::callG:
        rapide::marquerappeltestes(f, e);
        return;
    default:
        return;
    }
}

// A handler's letter of numbers (installerlettrenombres) followed by exactly
// its numbers and its destination.
bool lettredenombres(Lecteur& l, Enonce& e)
{
    const int k = lettrenombres(e.code, e.lettre);
    if (k < 0)
        return false;
    const LettreNombres& n = lettresnombres[static_cast<std::size_t>(k)].l;
    if (n.entrees < 1 || n.entrees > 21)
        return false;
    l.annuler();
    l.elements = false;
    int32_t p = e.pos + 5;
    for (int i = 0; i < n.entrees + (n.resultat ? 1 : 0); ++i) {
        if (!l.nombre(p))
            return false;
    }
    if (p != e.suivant)
        return false;
    // MEM (but the one that only reads), COL and FONC call out and may
    // change the code between two operands, where the run could no longer
    // go to the bytes.
    const Operande* o = l.forme.operandes.data() + l.premier;
    for (std::size_t i = 0; i < l.nombreoperandes(); ++i) {
        if (o[i].tag != tagexpression)
            continue;
        const Expression& x = l.forme.expressions[static_cast<std::size_t>(o[i].adresse)];
        for (uint32_t c = x.debut; c < x.debut + x.nombre; ++c) {
            const PasCalcul& pc = l.forme.calculs[c];
            if (pc.sorte == Calcul::fonction1 && fonctionappelle(pc.n))
                return false;
        }
    }
    e.aux = k;
    return true;
}

// True when the operand o is an array element and nothing else (no minus,
// no operator after it): read in number mode it leaves the element's place
// in adrlocale, where rendrenombre writes.
bool elementnu(const Forme& f, const Operande& o)
{
    if (o.tag != tagexpression)
        return false;
    const Expression& x = f.expressions[static_cast<std::size_t>(o.adresse)];
    return x.elements && x.nombre > 0 && x.dernier == x.nombre - 1 &&
           f.calculs[x.debut + x.nombre - 1u].sorte == Calcul::element && x.locale == Apres::element &&
           x.dest == Apres::element;
}

// LOOP E whose last number, an array element or a chain that reads
// elements, is the only one that reads any (its numbers before it plain or
// worked out, none calling a function that acts): of the kind lettreboucle,
// marked rapide::sautelements, which rapide::sautcompare hands to
// sautelementsde. (Decoded after all the code: it moves none of the
// decoder's routines.)
// True when the LOOP E e is one.
[[gnu::noinline, gnu::cold, gnu::section("sauts_elements_decodage")]] bool boucleEelements(Lecteur& l,
                                                                                           Enonce& e)
{
    const int k = lettredecodee(e.code, e.lettre);
    if (k < 0 || !lettresdecodees[static_cast<std::size_t>(k)].direct)
        return false;
    l.annuler();
    l.elements = true;
    int32_t p = e.pos + 5;
    if (!nombresjusquafin(l, p, 4)) {
        l.annuler();
        return false;
    }
    const std::size_t n = l.nombreoperandes();
    const Operande* o = l.forme.operandes.data() + l.premier;
    auto elements = [&](const Operande& x) {
        return x.tag == tagexpression && l.forme.expressions[static_cast<std::size_t>(x.adresse)].elements;
    };
    bool avant = false;
    for (std::size_t i = 0; i + 1 < n; ++i)
        avant = avant || elements(o[i]);
    if (p != e.suivant || n < 4 || l.effets() || avant || !elements(o[n - 1])) {
        l.annuler();
        return false;
    }
    e.aux = k;
    e.court = rapide::sautcomparaison | rapide::sautelements;
    return true;
}

// A handler's letter offered in a decoded form (installerlettredecodee),
// followed by exactly the operands of its shape (array elements among them
// for a letter with a twin that takes them, installerlettreelements: a
// place, 'd' or 'p', may then be an element and nothing else).
bool lettreendecode(Lecteur& l, Enonce& e)
{
    const int k = lettredecodee(e.code, e.lettre);
    if (k < 0)
        return false;
    const LettreDecodee& d = lettresdecodees[static_cast<std::size_t>(k)].l;
    const int jumelle = lettreelements(e.code, e.lettre);
    l.annuler();
    l.elements = jumelle >= 0;
    int32_t p = e.pos + 5;
    for (int i = 0; p < e.suivant; ++i) {
        const char c = formeoperande(d, i);
        if ((c == 'd' || c == 'p') && l.elements && l.octet(p) == tagindexee) {
            if (!l.nombre(p) || !elementnu(l.forme, l.forme.operandes.back()))
                return false;
        } else if (c == '\0' || !l.place(p, c)) {
            return false;
        }
        // A byte that starts a statement ends a list (an empty operand
        // among them).
        if (l.finliste(p) && p != e.suivant)
            return false;
    }
    const std::size_t n = l.nombreoperandes();
    // Functions that act (HAZ, MEM, COL, FONC) leave nothing for the byte
    // path to run again.
    if (n < d.minimum || n > d.maximum || l.effets())
        return false;
    // The statements whose operands read elements are the twin's.
    bool elements = false;
    for (std::size_t i = l.premier; i < l.forme.operandes.size(); ++i) {
        const Operande& o = l.forme.operandes[i];
        elements = elements || (o.tag == tagexpression &&
                                l.forme.expressions[static_cast<std::size_t>(o.adresse)].elements);
    }
    e.aux = elements ? jumelle : k;
    return true;
}

// The decoded kind of the statement e (its framing already read).
Sorte decoder(Lecteur& l, Enonce& e, uint8_t b)
{
    if (b == tagindentation)
        return Sorte::indentation;
    if (b == tagcommentaire)
        return Sorte::commentaire;
    if (b == tagaffectation) {
        const int32_t corps = e.pos + 3;
        if (l.octet(corps) == tagchaine)
            return operationchaine(l, corps + 1, e.suivant, e.lettre, e.aux) ? Sorte::chaine : Sorte::octets;
        return affectation(l, corps, e.suivant, e.aux);
    }
    e.code = octet(e.pos + 1);
    e.lettre = octet(e.pos + 4);
    const Sorte s = commande(l, static_cast<Instr>(e.code), e.pos + 4, e.suivant);
    if (s != Sorte::commande)
        return s;
    if (lettredenombres(l, e))
        return Sorte::lettrenombres;
    if (lettreendecode(l, e))
        return sortelettre(e);
    // (LOOP E whose last number alone reads elements: of its own)
    return e.code == octetinstr(Instr::LOOP) && e.lettre == 'E' && boucleEelements(l, e) ? Sorte::lettreboucle
                                                                                         : Sorte::commande;
}

// ---- The walks of the flow statements, worked out on the decoded statements
// as the handlers walk the bytes.

// What a walk does at a command statement.
enum class Pas { passer, arreterdessus, arreterapres, tester };

// Walks from statement k until `examiner` stops it; at the end of the
// statements the run goes on on the closing byte, or just behind it when
// `apreszero` and it is no head. False when the walk leaves what the form
// covers or meets a statement to test that is not decoded.
template <typename Examiner>
bool marcher(Forme& f, std::size_t k, bool apreszero, Examiner examiner, int32_t& cible, std::size_t& arret)
{
    for (; k < f.enonces.size(); ++k) {
        const Enonce& e = f.enonces[k];
        if (e.sorte == Sorte::fin) {
            const uint8_t b = octet(e.pos);
            if (f.indice(e.pos) != k || b == tagcommande || b == tagaffectation || b == tagindentation ||
                b == tagcommentaire)
                return false;
            cible = apreszero && b != tagentete ? e.pos + 1 : e.pos;
            arret = k;
            return true;
        }
        if (octet(e.pos) != tagcommande)
            continue;
        if (e.sorte == Sorte::octets) // it reaches beyond the script
            return false;
        switch (examiner(e, k)) {
        case Pas::arreterdessus:
            cible = e.pos;
            arret = k;
            return true;
        case Pas::arreterapres:
            cible = e.suivant;
            arret = k;
            return true;
        case Pas::tester:
            if (e.nops == 0)
                return false;
            break;
        case Pas::passer:
            break;
        }
    }
    return false;
}

// ELSE, ELSEIF, EXITIF: on to the statement after the next ENDIF of the
// letter (0: any letter), or onto an ENDSUB.
bool sauterendif(Forme& f, std::size_t k, uint8_t lettrefin, int32_t& cible)
{
    std::size_t arret;
    return marcher(
        f, k, true,
        [&](const Enonce& e, std::size_t) {
            const auto code = static_cast<Instr>(e.code);
            if (code == Instr::ENDSUB)
                return Pas::arreterdessus;
            if (code == Instr::ENDIF && (lettrefin == 0 || e.lettre == lettrefin))
                return Pas::arreterapres;
            return Pas::passer;
        },
        cible, arret);
}

// A failed IF of the letter: the statements it tests and where it stops.
bool marcheif(Forme& f, std::size_t k, uint8_t l, Saut& s)
{
    const std::size_t premier = f.candidats.size();
    s.premier = static_cast<uint32_t>(premier);
    auto candidat = [&](std::size_t n, bool tous) {
        f.candidats.push_back(static_cast<uint32_t>(n) | (tous ? toutes : 0));
        return Pas::tester;
    };
    std::size_t arret;
    bool ok;
    if (l == 'J' || l == 'K') { // exactly one statement, indentations passed
        while (f.enonces[k].sorte == Sorte::indentation)
            ++k;
        const Enonce& e = f.enonces[k];
        const uint8_t b = octet(e.pos);
        ok = f.indice(e.pos) == k && (e.sorte != Sorte::fin || !(b == tagcommande || b == tagaffectation ||
                                                                 b == tagindentation || b == tagcommentaire));
        s.arret = e.sorte == Sorte::fin ? e.pos : e.suivant;
    } else if (l == 'A' || l == 'B') {
        ok = marcher(
            f, k, true,
            [&](const Enonce& e, std::size_t n) {
                const auto code = static_cast<Instr>(e.code);
                if (code == Instr::ENDSUB)
                    return Pas::arreterdessus;
                if (code == Instr::IF && (e.lettre == 'A' || e.lettre == 'B'))
                    return candidat(n, e.lettre == 'A');
                if (code == Instr::ENDIF && e.lettre == 'C')
                    return Pas::arreterapres;
                return Pas::passer;
            },
            s.arret, arret);
    } else if (l == 'H' || l == 'I') {
        ok = marcher(
            f, k, true,
            [&](const Enonce& e, std::size_t) {
                const auto code = static_cast<Instr>(e.code);
                return code == Instr::ENDSUB || code == Instr::IF || code == Instr::ELSE ||
                               code == Instr::ELSEIF || code == Instr::ENDIF
                           ? Pas::arreterdessus
                           : Pas::passer;
            },
            s.arret, arret);
    } else {
        const bool f1 = l == 'C' || l == 'D';
        const uint8_t iftous = f1 ? 'C' : 'E', ifun = f1 ? 'D' : 'F';
        const uint8_t eitous = f1 ? 'A' : 'C', eiun = f1 ? 'B' : 'D';
        const uint8_t els = f1 ? 'A' : 'B', fin = f1 ? 'A' : 'B';
        ok = marcher(
            f, k, false,
            [&](const Enonce& e, std::size_t n) {
                const auto code = static_cast<Instr>(e.code);
                if (code == Instr::ENDSUB)
                    return Pas::arreterdessus;
                if ((code == Instr::IF && (e.lettre == iftous || e.lettre == ifun)) ||
                    (code == Instr::ELSEIF && (e.lettre == eitous || e.lettre == eiun)))
                    return candidat(n, e.lettre == iftous || e.lettre == eitous);
                if ((code == Instr::ELSE && e.lettre == els) ||
                    (code == Instr::ENDIF && (e.lettre == fin || e.lettre == 'C')))
                    return Pas::arreterapres;
                return Pas::passer;
            },
            s.arret, arret);
    }
    s.nombre = static_cast<uint32_t>(f.candidats.size() - premier);
    if (!ok)
        f.candidats.resize(premier);
    return ok;
}

// True when the numbers that an IF and the statements of its walk test read
// no array element after a function that acts beyond the engine's variables
// (elementssurs), in the order they are tested.
bool testsurs(const Forme& f, const Enonce& e, const Saut& s)
{
    bool effets = false;
    auto sur = [&](const Enonce& t) {
        return operandessurs(f, f.operandes.data() + t.premier, t.nops, effets);
    };
    if (!sur(e))
        return false;
    for (uint32_t k = 0; k < s.nombre; ++k) {
        if (!sur(f.enonces[f.candidats[s.premier + k] & 0xFFFF]))
            return false;
    }
    return true;
}

// Expression::reste of the expression k of an IF of the kind siunique (in a
// section of its own: the decoding routines keep their sizes and places).
[[gnu::noinline, gnu::section("caisse_restes")]] void marquerreste(Forme& f, int32_t k)
{
    Expression& x = f.expressions[static_cast<std::size_t>(k)];
    const PasCalcul* c = f.rapides.data() + x.rapide;
    if (x.nombrerapide != 4 || !x.chaine || x.elements || c[1].sorte != Calcul::restenombre ||
        c[2].sorte < Calcul::egalnombre || c[2].sorte > Calcul::supegalnombre)
        return;
    // The outcomes for which the comparison holds, in the order of
    // VEXO_COMPARAISONS: = <> < > <= >=.
    static constexpr uint8_t bits[] = {2, 1 | 4 | 8, 1, 4, 1 | 2, 2 | 4};
    x.reste = bits[static_cast<int>(c[2].sorte) - static_cast<int>(Calcul::egalnombre)];
}

// Where IF, ELSE, ELSEIF, EXITIF and EXITLOOP take the run, worked out once;
// a statement whose walk cannot be worked out is left to its handler.
void resoudresauts(Forme& f)
{
    for (std::size_t k = 0; k < f.enonces.size(); ++k) {
        Enonce& e = f.enonces[k];
        const auto code = static_cast<Instr>(e.code);
        bool ok = true;
        if (e.sorte == Sorte::si) {
            Saut s{};
            ok = marcheif(f, k + 1, e.lettre, s) && testsurs(f, e, s);
            s.effets = e.effets;
            for (uint32_t c = 0; c < s.nombre; ++c)
                s.effets = s.effets || f.enonces[f.candidats[s.premier + c] & 0xFFFF].effets;
            e.aux = static_cast<int32_t>(f.sauts.size());
            if (ok)
                f.sauts.push_back(s);
        } else if (e.sorte == Sorte::saut && code == Instr::EXITLOOP) {
            std::size_t arret = 0;
            ok = marcher(
                f, k + 1, true,
                [](const Enonce& s, std::size_t) {
                    const auto c = static_cast<Instr>(s.code);
                    return c == Instr::ENDSUB    ? Pas::arreterdessus
                           : c == Instr::ENDLOOP ? Pas::arreterapres
                                                 : Pas::passer;
                },
                e.aux, arret);
            if (ok && static_cast<Instr>(f.enonces[arret].code) == Instr::ENDLOOP &&
                f.enonces[arret].sorte != Sorte::fin)
                e.sorte = Sorte::sortieboucle;
        } else if (e.sorte == Sorte::saut) {
            uint8_t lettrefin = 'A';
            if (code == Instr::ELSEIF)
                lettrefin = e.lettre == 'C' || e.lettre == 'D' ? 'B' : 'A';
            else if (code == Instr::ELSE)
                lettrefin = e.lettre == 'B' ? 'B' : 'A';
            else if (e.lettre == 'B' || e.lettre == 'C')
                lettrefin = e.lettre;
            else if (e.lettre == 'D')
                lettrefin = 0;
            ok = sauterendif(f, k + 1, lettrefin, e.aux);
        }
        if (!ok) {
            e.sorte = Sorte::commande;
            continue;
        }
        if (e.sorte == Sorte::saut)
            e.cible = f.indice(e.aux);
        if (e.sorte == Sorte::si && f.sauts[static_cast<std::size_t>(e.aux)].nombre == 0 && e.nops == 1) {
            // One number: read it, then go on after the IF or where its walk stops.
            const Operande& o = f.operandes[e.premier];
            const Expression* x =
                o.tag == tagexpression ? &f.expressions[static_cast<std::size_t>(o.adresse)] : nullptr;
            if (!x || !x->effets) {
                e.sorte = Sorte::siunique;
                e.cible = f.indice(f.sauts[static_cast<std::size_t>(e.aux)].arret);
                if (x)
                    marquerreste(f, o.adresse);
            }
        }
    }
}

// The IF that an IF G runs again when it is the IF A .. F nearest before
// it (which the run checks), decoded (of one number or several): an IF G
// whose IF is another, or one left to its handler, or whose loop holds
// nothing but the two of them (a wait on the window, every pass of which
// yields), is left to its handler.
void resoudrerefaits(Forme& f)
{
    for (std::size_t k = 0; k < f.enonces.size(); ++k) {
        Enonce& g = f.enonces[k];
        if (g.sorte != Sorte::refait)
            continue;
        g.sorte = Sorte::commande;
        std::size_t j = k;
        bool vide = true;
        while (j > 0) {
            const Enonce& t = f.enonces[--j];
            if (static_cast<Instr>(t.code) == Instr::IF && t.sorte != Sorte::indentation &&
                t.sorte != Sorte::commentaire && t.lettre >= 'A' && t.lettre <= 'F')
                break;
            vide = vide && (t.sorte == Sorte::indentation || t.sorte == Sorte::commentaire);
        }
        const Enonce& t = f.enonces[j];
        if (j == k || (t.sorte != Sorte::si && t.sorte != Sorte::siunique) ||
            static_cast<Instr>(t.code) != Instr::IF || vide)
            continue;
        g.sorte = Sorte::refait;
        g.aux = t.pos;
        g.cible = static_cast<uint16_t>(j);
    }
}

// True when every number of t is plain (a literal, a named variable, a
// local, the empty operand) or compares a plain operand with a literal.
bool nombressimples(const Forme& f, const Enonce& t)
{
    const Operande* o = f.operandes.data() + t.premier;
    for (int k = 0; k < t.nops; ++k) {
        const uint8_t g = o[k].tag;
        if (g == tagexpression ? f.expressions[static_cast<std::size_t>(o[k].adresse)].comparaison == 0
                               : g != tagnombre && g != tagvariable && g != taglocale && g != 0x00)
            return false;
    }
    return true;
}

// True when every number of t is plain, or worked out by one chain of
// joined steps without elements, or by two compared (Expression::cotes).
bool nombrescalcules(const Forme& f, const Enonce& t)
{
    const Operande* o = f.operandes.data() + t.premier;
    for (int k = 0; k < t.nops; ++k) {
        const uint8_t g = o[k].tag;
        if (g != tagexpression) {
            if (g != tagnombre && g != tagvariable && g != taglocale && g != 0x00)
                return false;
            continue;
        }
        const Expression& x = f.expressions[static_cast<std::size_t>(o[k].adresse)];
        if (x.comparaison == 0 && !x.cotes && !(x.chaine && !x.elements && !x.effets))
            return false;
    }
    return true;
}

// The IF of numbers (si) whose numbers, and those of every statement its walk
// tests, are all plain: of the kind sisimple, which the run loop decides
// from their places; all plain or short worked-out ones: of the kind
// sicalcule, decided the same way; of any numbers that call no function
// that acts: of the kind sicompare, their steps run in one routine. The
// passes of loops were built from them as any IF of numbers, and run them
// as such.
void marquersisimples(Forme& f)
{
    auto tous = [&f](const Enonce& e, const Saut& s, bool (*nombres)(const Forme&, const Enonce&)) {
        bool oui = !s.effets && nombres(f, e);
        for (uint32_t k = 0; k < s.nombre && oui; ++k)
            oui = nombres(f, f.enonces[f.candidats[s.premier + k] & 0xFFFF]);
        return oui;
    };
    for (Enonce& e : f.enonces) {
        if (e.sorte != Sorte::si)
            continue;
        const Saut& s = f.sauts[static_cast<std::size_t>(e.aux)];
        if (tous(e, s, nombressimples))
            e.sorte = Sorte::sisimple;
        else if (tous(e, s, nombrescalcules))
            e.sorte = Sorte::sicalcule;
        else if (rapide::formesicompare(s))
            e.sorte = Sorte::sicompare;
        if (e.sorte != Sorte::sisimple && e.sorte != Sorte::sicalcule)
            continue;
        e.cible = f.indice(s.arret);
    }
}

// CHOICE A and B run from their decoded form: of the kind choixtexte, which
// the run loop runs itself (the passes of loops stop before it as before
// any letter); C of a mode plain or worked out by joined steps from a list
// of literals, of the kind choixcalcule.
void marquerchoixtextes(Forme& f)
{
    for (Enonce& e : f.enonces) {
        if (e.sorte != Sorte::lettredecodee || static_cast<Instr>(e.code) != Instr::CHOICE)
            continue;
        if (e.lettre == 'A' || e.lettre == 'B') {
            e.sorte = Sorte::choixtexte;
            e.court = rapide::litterauxchoix(f, e);
        } else if (rapide::formechoixcalcule(f, e))
            e.sorte = Sorte::choixcalcule;
    }
}

} // namespace

void decoderforme(Forme& f, int32_t tete)
{
    f.tete = tete;
    f.numero = mot16(tete + EnteteScript::numero);
    f.enonces.clear();
    f.operandes.clear();
    f.blocs.clear();
    f.marqueurs.clear();
    f.textes.clear();
    f.calculs.clear();
    f.rapides.clear();
    f.expressions.clear();
    f.verifs.clear();
    f.sauts.clear();
    f.candidats.clear();
    f.etapes.clear();
    f.mouvements.clear();
    f.corps.clear();
    f.courts.clear();
    const int32_t fin = tete + lirelongueur(tete + EnteteScript::longueur);
    Lecteur l(f, fin);
    int32_t p = tete + tailleentete;
    for (;;) {
        Enonce e{};
        e.cible = aucunenonce;
        e.pos = e.suivant = p;
        e.sorte = Sorte::fin;
        const int b = l.octet(p);
        if (b < 0 || !finenonce(static_cast<uint8_t>(b)) || b == 0x00 || b == tagentete ||
            f.enonces.size() >= aucunenonce - 1) {
            // The statements end here: the closing byte, a byte that starts
            // no statement, or the end of the script's bytes.
            f.enonces.push_back(e);
            break;
        }
        if (b == tagindentation) {
            e.suivant = p + 2;
        } else if (b == tagcommande) {
            e.code = octet(p + 1);
            e.suivant = p + 4 + lirelongueur(p + 2);
        } else {
            e.suivant = p + 3 + lirelongueur(p + 1);
        }
        l.commencer();
        // A statement that reaches beyond the script is left to the byte path.
        e.sorte = e.suivant > fin ? Sorte::octets : decoder(l, e, static_cast<uint8_t>(b));
        if (e.sorte == Sorte::octets || e.sorte == Sorte::commande)
            l.annuler();
        e.premier = static_cast<uint32_t>(l.premier);
        e.nops = static_cast<uint8_t>(l.nombreoperandes());
        e.effets = l.effets();
        specialiser(f, e);
        if (b == tagcommande && static_cast<Instr>(e.code) == Instr::SUBROUTINE)
            f.blocs.push_back(static_cast<uint16_t>(f.enonces.size()));
        if (b == tagcommande && static_cast<Instr>(e.code) == Instr::MARKER)
            f.marqueurs.push_back(static_cast<uint16_t>(f.enonces.size()));
        f.enonces.push_back(e);
        p = e.suivant;
    }
    // The index covers the script, and the byte just behind it when the last
    // statement fills the script (the next head, or the store's end).
    const int32_t derniere = f.enonces.back().pos;
    f.taille = derniere == fin ? fin - tete + 1 : fin - tete;
    f.indices.assign(static_cast<std::size_t>(std::max(f.taille, 0)), aucunenonce);
    for (std::size_t i = 0; i < f.enonces.size(); ++i) {
        const auto d = static_cast<uint32_t>(f.enonces[i].pos - tete);
        if (d < f.indices.size())
            f.indices[d] = static_cast<uint16_t>(i);
    }
    for (std::size_t i = 1; i < f.enonces.size(); ++i) {
        Enonce& e = f.enonces[i];
        if (e.sorte == Sorte::endloopFconstant && boucleseule(f, f.enonces[i - 1]))
            e.sorte = Sorte::endloopFseule;
    }
    for (std::size_t i = 0; i < f.enonces.size(); ++i) {
        const Enonce* const s = f.enonces.data() + i;
        const Enonce* const bout = f.enonces.data() + f.enonces.size();
        if (rapide::formebouclecourte(s, bout))
            f.enonces[i].aux = rapide::boucleAcourte;
        else if (rapide::formebouclecourteF(f, s, bout))
            f.enonces[i].aux = rapide::boucleFcourte;
    }
    f.enonces.shrink_to_fit();
    f.operandes.shrink_to_fit();
    f.textes.shrink_to_fit();
    resoudresauts(f);
    resoudrerefaits(f);
    f.calculs.shrink_to_fit();
    f.rapides.shrink_to_fit();
    f.expressions.shrink_to_fit();
    f.verifs.shrink_to_fit();
    f.sauts.shrink_to_fit();
    f.candidats.shrink_to_fit();
    construireboucles(f);
    marquerappels(f);
    rapide::marquerappelspropres(f);
    marquersisimples(f);
    marquerchoixtextes(f);
    rapide::marquerblocs(f);
    rapide::marquerrappels(f);
    rapide::marquerhorloges(f);
    marquerrejets(f);
    rapide::filtrerboucles(f);
}

} // namespace Vexo
