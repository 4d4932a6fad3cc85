// Numeric expressions: instruction arguments, array elements and the whole
// of a numeric assignment, compiled into the expression bytes that the
// evaluator reads strictly from left to right.
//
//   0xAF n local Vn     0xF0 j named variable    0xF1 d number (a negative
//   literal is a negative double)    0xC0+n function n and its "("
//   0xE1 (  0xE2 )  0xE3 +  0xE4 -  0xE5 *  0xE6 /  0xE8 |
//   0xE7 =  0xE0 <>  0xE9 <  0xEA >  0xEB <=  0xEC >=
//   0xF7 0xF0 j 0xED index [0xEF index] 0xEE   array element
//   0xAE   minus before a variable, a local, an element, "(" or a function
// An argument that is one number or one variable is written bare; one that
// begins with an array element is opened by that element's 0xF7; any other
// is opened by 0xF8. Arguments end with 0xF9, an assignment with 0xF4.
//
// The evaluator works on a fixed set of levels (one more for every operator
// whose right operand is still open and for every comma), groups, calls and
// elements. An expression that would need more of them is refused here with
// status 3, so that what compiles can run; the analysis therefore never
// nests deeper than these few levels, however long the statement.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

#include "platform/text/cp1252.h"
#include "script/compiler/compilation.h"
#include "script/compiler/memoire.h"
#include "script/compiler/stockscripts.h"
#include "script/compiler/variables.h"
#include "start/motscles.h"

namespace Vexo
{

namespace
{

constexpr int nbfonctions = 31;
constexpr int premierefonctiondouble = 22;

constexpr int niveauxmax = 20;  // levels above the first
constexpr int groupesmax = 64;  // brackets open at once
constexpr int appelsmax = 10;   // function calls open at once
constexpr int elementsmax = 10; // array elements open at once
// Bytes that a script could never hold beside its head.
constexpr size_t octetsmax = longueurmaxscript - EnteteScript::taille;

bool estblanc(char ch)
{
    return ch == ' ' || ch == '\t';
}

bool estcaracterenom(char ch)
{
    switch (ch) {
    case 0:
    case ',':
    case '=':
    case '<':
    case '>':
    case '(':
    case ')':
    case '*':
    case '+':
    case '-':
    case '/':
    case '|':
    case '[':
    case ']':
    case ' ':
    case '\t':
        return false;
    default:
        return true;
    }
}

bool estchiffre(char ch)
{
    return ch >= '0' && ch <= '9';
}

int codefonction(std::string_view nom)
{
    const std::string haut = cp1252::upper(nom);
    for (int n = 0; n < nbfonctions; ++n)
        if (Module1::tabmotscles[static_cast<size_t>(n)] == haut)
            return n;
    return -1;
}

// "V0" .. "V9" (any case): the digit, else -1.
int numerolocale(std::string_view nom)
{
    if (nom.size() == 2 && (nom[0] == 'V' || nom[0] == 'v') && estchiffre(nom[1]))
        return nom[1] - '0';
    return -1;
}

std::string sansblancs(std::string_view texte)
{
    std::string s;
    s.reserve(texte.size());
    for (char ch : texte)
        if (!estblanc(ch))
            s += ch;
    return s;
}

class Analyseur
{
public:
    Analyseur(std::string_view texte, std::string& sortie) : s(texte), out(sortie) {}

    int16_t erreur = 0;
    bool affectation = false; // an "=" is then no comparison
    size_t i = 0;

    bool fini() const { return i >= s.size(); }
    char car() const { return fini() ? '\0' : s[i]; }

    // A run of operands joined by operators; comparisons where allowed. The
    // operand after an operator stands one level up until it is complete.
    void sequence(bool comparaisons)
    {
        const int base = niveau;
        operande();
        while (erreur == 0 && !fini()) {
            const uint8_t op = operateur();
            if (op != 0) {
                out += static_cast<char>(op);
                if (!monter())
                    return;
                operande();
                niveau = base;
                continue;
            }
            const uint8_t cmp = comparaison();
            if (cmp == 0)
                return;
            // The evaluator compares only on the first level.
            if (!comparaisons || niveau > 0 || nbcomparaisons > 0 || (affectation && cmp == 0xE7)) {
                erreur = 3;
                return;
            }
            ++nbcomparaisons;
            out += static_cast<char>(cmp);
            operande();
        }
    }

    // Destination of a numeric assignment: local, variable or element.
    void destination()
    {
        const std::string nom = lirenom();
        if (erreur != 0)
            return;
        if (car() == '[') {
            element(nom, false, false);
            return;
        }
        variable(nom, false);
    }

    // One array element standing alone (an argument that is a variable).
    void elementseul(bool texte)
    {
        const std::string nom = lirenom();
        if (erreur == 0 && car() != '[')
            erreur = 3;
        if (erreur == 0)
            element(nom, false, texte);
    }

private:
    std::string_view s;
    std::string& out;
    int nbcomparaisons = 0;
    int niveau = 0;
    int groupes = 0;
    int appels = 0;
    int elements = 0;

    bool monter()
    {
        if (niveau >= niveauxmax) {
            erreur = 3;
            return false;
        }
        ++niveau;
        return true;
    }

    // Counts one more open construct against its limit.
    bool ouvrir(int& ouverts, int maximum)
    {
        if (ouverts >= maximum) {
            erreur = 3;
            return false;
        }
        ++ouverts;
        return true;
    }

    uint8_t operateur()
    {
        uint8_t op = 0;
        switch (car()) {
        case '+':
            op = 0xE3;
            break;
        case '-':
            op = 0xE4;
            break;
        case '*':
            op = 0xE5;
            break;
        case '/':
            op = 0xE6;
            break;
        case '|':
            op = 0xE8;
            break;
        default:
            return 0;
        }
        ++i;
        return op;
    }

    uint8_t comparaison()
    {
        const char a = car();
        const char b = i + 1 < s.size() ? s[i + 1] : '\0';
        if (a == '<' && b == '>') {
            i += 2;
            return 0xE0;
        }
        if (a == '<' && b == '=') {
            i += 2;
            return 0xEB;
        }
        if (a == '>' && b == '=') {
            i += 2;
            return 0xEC;
        }
        if (a == '<') {
            ++i;
            return 0xE9;
        }
        if (a == '>') {
            ++i;
            return 0xEA;
        }
        if (a == '=') {
            ++i;
            return 0xE7;
        }
        return 0;
    }

    std::string lirenom()
    {
        const size_t debut = i;
        while (!fini() && estcaracterenom(car()))
            ++i;
        std::string nom(s.substr(debut, i - debut));
        if (nom.empty() || estchiffre(nom[0]) || nom[0] == '.' || nom[0] == '"')
            erreur = 3;
        return nom;
    }

    void nombre(bool negatif)
    {
        const size_t debut = i;
        while (!fini() && (estchiffre(car()) || car() == '.'))
            ++i;
        if ((car() == 'e' || car() == 'E') && i + 1 < s.size()) {
            size_t j = i + 1;
            if (s[j] == '+' || s[j] == '-')
                ++j;
            if (j < s.size() && estchiffre(s[j])) {
                i = j;
                while (!fini() && estchiffre(car()))
                    ++i;
            }
        }
        double v = 0;
        // Plain digits, at most 15 of them, the most common: the whole number
        // is the double itself, exactly as the general reading finds it.
        uint64_t entier = 0;
        std::size_t chiffres = 0;
        while (chiffres < i - debut && chiffres <= 15 && estchiffre(s[debut + chiffres]))
            entier = entier * 10 + static_cast<uint64_t>(s[debut + chiffres++] - '0');
        if (chiffres >= 1 && chiffres <= 15 && chiffres == i - debut) {
            v = static_cast<double>(entier);
        } else {
            const char* premier = s.data() + debut;
            const char* dernier = s.data() + i;
            const auto r = std::from_chars(premier, dernier, v, std::chars_format::general);
            if (r.ec != std::errc() || r.ptr != dernier || !std::isfinite(v)) {
                erreur = 3;
                return;
            }
        }
        out += static_cast<char>(0xF1);
        const double d = negatif ? -v : v;
        out.append(reinterpret_cast<const char*>(&d), sizeof d);
    }

    void operande()
    {
        if (out.size() > octetsmax) {
            erreur = 3;
            return;
        }
        if (car() == '+')
            ++i;
        bool negatif = false;
        if (car() == '-') {
            negatif = true;
            ++i;
        }
        const char ch = car();
        if (estchiffre(ch) || ch == '.') {
            nombre(negatif);
            return;
        }
        if (ch == '(') {
            if (!ouvrir(groupes, groupesmax))
                return;
            ++i;
            if (negatif)
                out += static_cast<char>(0xAE);
            out += static_cast<char>(0xE1);
            sequence(appels + elements == 0); // no comparison in arguments or indexes
            fermer(')', 0xE2);
            --groupes;
            return;
        }
        const std::string nom = lirenom();
        if (erreur != 0)
            return;
        if (car() == '(') {
            fonction(nom, negatif);
            return;
        }
        if (car() == '[') {
            element(nom, negatif, false);
            return;
        }
        variable(nom, negatif);
    }

    void fermer(char attendu, uint8_t octet)
    {
        if (erreur != 0)
            return;
        if (car() != attendu) {
            erreur = 3;
            return;
        }
        ++i;
        out += static_cast<char>(octet);
    }

    // A two-argument function cannot stand inside an index: the evaluator
    // takes every comma there for a separator of indexes.
    void fonction(const std::string& nom, bool negatif)
    {
        const int n = codefonction(nom);
        if (n < 0 || (n >= premierefonctiondouble && elements > 0) || !ouvrir(appels, appelsmax)) {
            erreur = 3;
            return;
        }
        ++i; // "("
        if (negatif)
            out += static_cast<char>(0xAE);
        out += static_cast<char>(0xC0 + n);
        const int base = niveau;
        sequence(false);
        if (erreur == 0 && n >= premierefonctiondouble) {
            if (car() != ',' || !monter()) {
                erreur = 3;
                return;
            }
            ++i;
            out += static_cast<char>(0xEF);
            sequence(false);
        }
        niveau = base;
        --appels;
        fermer(')', 0xE2);
    }

    // An element of a numeric array, or of a text array where a text is due.
    void element(const std::string& nom, bool negatif, bool texte)
    {
        const int j = cherchervariable(nom);
        if (j == 0) {
            erreur = 4;
            return;
        }
        const uint8_t genre = lireoctet(adressevariable(j) + DescVariable::genre);
        if (genre != (texte ? genretableautextes : genretableaunombres)) {
            erreur = 3;
            return;
        }
        if (!ouvrir(elements, elementsmax))
            return;
        ++i; // "["
        if (negatif)
            out += static_cast<char>(0xAE);
        out += static_cast<char>(0xF7);
        out += static_cast<char>(0xF0);
        out += static_cast<char>(j);
        out += static_cast<char>(0xED);
        const int base = niveau;
        sequence(false);
        if (erreur == 0 && car() == ',') {
            if (!monter())
                return;
            ++i;
            out += static_cast<char>(0xEF);
            sequence(false);
        }
        niveau = base;
        --elements;
        fermer(']', 0xEE);
    }

    void variable(const std::string& nom, bool negatif)
    {
        if (negatif)
            out += static_cast<char>(0xAE);
        const int n = numerolocale(nom);
        if (n >= 0) {
            out += static_cast<char>(0xAF);
            out += static_cast<char>(n);
            return;
        }
        if (nom.find('$') != std::string::npos) {
            erreur = 3;
            return;
        }
        int j = cherchervariable(nom);
        if (j == 0) {
            j = creervariable(nom, genrenombre);
            if (j == 0) {
                erreur = 2;
                return;
            }
        } else if (lireoctet(adressevariable(j) + DescVariable::genre) != genrenombre) {
            erreur = 3;
            return;
        }
        out += static_cast<char>(0xF0);
        out += static_cast<char>(j);
    }
};

// True when the bytes are one number or one variable, possibly negated.
bool estoperandesimple(std::string_view b)
{
    if (b.empty())
        return false;
    const auto t = static_cast<uint8_t>(b[0]);
    if (t == 0xF1)
        return b.size() == 9;
    if (t == 0xAF || t == 0xF0)
        return b.size() == 2;
    if (t == 0xAE && b.size() == 3)
        return static_cast<uint8_t>(b[1]) == 0xAF || static_cast<uint8_t>(b[1]) == 0xF0;
    return false;
}

bool commenceparelement(std::string_view b)
{
    if (b.empty())
        return false;
    const auto t = static_cast<uint8_t>(b[0]);
    return t == 0xF7 || (t == 0xAE && b.size() > 1 && static_cast<uint8_t>(b[1]) == 0xF7);
}

// Where the argument that starts at `debut` ends: the first "," or ")"
// outside round and square brackets, or the end of the statement.
int32_t finargument(ContexteCompil& c, int32_t debut)
{
    int profondeur = 0;
    for (int32_t p = debut; p < c.longinstr; ++p) {
        const char ch = static_cast<char>(caractereinstr(c, p));
        if (ch == '(' || ch == '[')
            ++profondeur;
        else if (ch == ']' && profondeur > 0)
            --profondeur;
        else if (ch == ')') {
            if (profondeur == 0)
                return p;
            --profondeur;
        } else if (ch == ',' && profondeur == 0)
            return p;
    }
    return c.longinstr;
}

void passerterminateur(ContexteCompil& c, int32_t fin)
{
    if (fin < c.longinstr) {
        c.terminateur = static_cast<char>(caractereinstr(c, fin));
        c.colcompil = fin + 1;
    } else {
        c.terminateur = 0;
        c.colcompil = c.longinstr;
    }
}

void finexpression(ContexteCompil& c, std::string_view octets)
{
    if (c.exprouverte == 0 && !commenceparelement(octets))
        emettre(0xF8);
    emettreoctets(octets);
    emettre(c.modeargs == 1 ? 0xF9 : 0xF4);
    c.exprouverte = 0;
}

} // namespace

void compileexpression(ContexteCompil& c, int k)
{
    for (int n = 0; n < k && etatexec == 0; ++n) {
        const int32_t fin = finargument(c, c.colcompil);
        const std::string texte =
            sansblancs(std::string_view(c.instrcompil)
                           .substr(static_cast<size_t>(c.colcompil), static_cast<size_t>(fin - c.colcompil)));
        passerterminateur(c, fin);
        if (texte.empty()) {
            emettre(0x00); // the empty operand: the number 0
            continue;
        }
        std::string octets;
        Analyseur a(texte, octets);
        a.sequence(true);
        if (a.erreur == 0 && !a.fini())
            a.erreur = 3;
        if (a.erreur != 0) {
            etatexec = a.erreur;
            return;
        }
        if (estoperandesimple(octets))
            emettreoctets(octets);
        else
            finexpression(c, octets);
    }
}

void compileaffectation(ContexteCompil& c)
{
    const std::string texte =
        sansblancs(std::string_view(c.instrcompil).substr(static_cast<size_t>(c.colcompil)));
    std::string octets;
    Analyseur a(texte, octets);
    a.affectation = true;
    a.destination();
    if (a.erreur == 0 && a.car() != '=')
        a.erreur = 3;
    if (a.erreur == 0) {
        ++a.i;
        octets += static_cast<char>(0xE7);
        if (a.fini())
            a.erreur = 3;
    }
    if (a.erreur == 0)
        a.sequence(true);
    if (a.erreur == 0 && !a.fini())
        a.erreur = 3;
    if (a.erreur != 0) {
        etatexec = a.erreur;
        return;
    }
    emettreoctets(octets);
    emettre(0xF4);
    c.colcompil = c.longinstr;
    c.exprouverte = 0;
}

// An array element written where a variable is expected: from `debut` (the
// start of its name) to its "]", then the closing "," or ")" (or "(" after
// the destination of a string operation).
void compileelement(ContexteCompil& c, int32_t debut, bool texte, bool parenthese)
{
    int32_t p = debut;
    while (p < c.longinstr && caractereinstr(c, p) != '[')
        ++p;
    int profondeur = 0;
    for (; p < c.longinstr; ++p) {
        const char ch = static_cast<char>(caractereinstr(c, p));
        if (ch == '[')
            ++profondeur;
        else if (ch == ']' && --profondeur == 0)
            break;
    }
    if (p >= c.longinstr) {
        etatexec = 3;
        return;
    }
    const std::string texteelement =
        sansblancs(std::string_view(c.instrcompil)
                       .substr(static_cast<size_t>(debut), static_cast<size_t>(p + 1 - debut)));
    std::string octets;
    Analyseur a(texteelement, octets);
    a.elementseul(texte);
    if (a.erreur == 0 && !a.fini())
        a.erreur = 3;
    if (a.erreur != 0) {
        etatexec = a.erreur;
        return;
    }
    emettreoctets(octets);
    emettre(0xF9);

    c.colcompil = p + 1;
    sauteblancs(c);
    const char suite = static_cast<char>(caractereinstr(c, c.colcompil));
    if (c.colcompil >= c.longinstr) {
        c.terminateur = 0;
        return;
    }
    if (suite == ',' || suite == ')' || (parenthese && suite == '(')) {
        c.terminateur = suite;
        ++c.colcompil;
        return;
    }
    etatexec = 3;
}

} // namespace Vexo
