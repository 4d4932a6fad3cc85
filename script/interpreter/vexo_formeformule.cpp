// The form of a formula: a formula read once into numbers, operators,
// groups, functions and words, then worked out without its text. The work
// is done on a row of tokens that holds what the rewriting of the text would
// hold at each step, or straight from the numbers where no sign can come
// into play. The form of a formula kept by MATHTOOLS stays with its slot
// until the slot's text changes, with a postfix program over numbers when
// the formula is operands between operators throughout. A shape the form
// does not model is left to the text evaluator.
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"
#include "script/interpreter/vexo.h"
#include "script/interpreter/vexo_formeformule.h"
#include "script/interpreter/vexo_interne.h"

namespace Vexo2
{

using namespace Vexo;
using namespace formule;

namespace
{

// ---------------------------------------------------------------------------
// The parsed form: the same rewriting done on a row of tokens (an operator,
// or a number held as its magnitude, a negative value being a "-" followed
// by its magnitude, as in the text) instead of the text itself. Every value
// written back goes through the same 15-digit rounding as the text, so that
// the row always holds what the text would hold. Any shape the row does not
// model (letters left over, two numbers side by side, a number in exponent
// form...) gives up, and the text evaluator works the formula out instead.

struct Jeton {
    char op; // 0 for a number
    double v;
};
using Jetons = std::vector<Jeton>;

struct Abandon {
};

// A function whose value is not a number: the text gives nothing at the
// level where it works the function out. Each level works out every function
// of its text, by their number, before its groups, so that a function
// outside any function's argument fails the whole formula; inside an
// argument, which level fails depends on the numbers of the functions
// around it and in it, which is left to the text evaluator.
struct EchecFonction {
};

// The magnitude m > 0 as it reads back once written in 15 significant digits.
double arrondi15(double m)
{
    if (m < 1e15 && m == std::trunc(m))
        return m;
    char buf[48];
    const char* fin = std::to_chars(buf, buf + sizeof buf, m, std::chars_format::scientific, 14).ptr;
    double r = 0;
    if (std::from_chars(buf, fin, r).ec != std::errc())
        return 0; // as the reading of a text out of range
    return r;
}

// A value as the text writes it and reads it back.
[[gnu::always_inline]] inline double ecrite(double v)
{
    const double m = std::fabs(v);
    if (m < 1e15 && m == static_cast<double>(static_cast<int64_t>(m)))
        return v == 0 ? 0 : v; // a whole number, as arrondi15() gives it back
    return v == 0 ? 0 : std::isinf(v) ? v : std::copysign(arrondi15(std::fabs(v)), v);
}

// The value of the tokens [a, b): nothing, a sign, a number or a sign and a
// number; false for nothing.
bool lire(const Jetons& j, long a, long b, double& v)
{
    if (a >= b)
        return false;
    const Jeton* t = &j[static_cast<std::size_t>(a)];
    const long n = b - a;
    if (n == 1) {
        if (t[0].op == 0) {
            v = t[0].v;
            return true;
        }
        if (signe(t[0].op)) {
            v = 0;
            return true;
        }
    } else if (n == 2 && signe(t[0].op) && t[1].op == 0) {
        v = t[0].op == '-' ? -t[1].v : t[1].v;
        return true;
    }
    throw Abandon{};
}

bool estop(const Jetons& j, long k)
{
    return j[static_cast<std::size_t>(k)].op != 0;
}

long gauche(long p, const Jetons& j)
{
    for (long k = p - 1; k >= 0; --k) {
        if (estop(j, k) && !(k == 0 && j[0].op == '-'))
            return k;
    }
    return -1;
}

long droite(long p, const Jetons& j)
{
    const long n = static_cast<long>(j.size());
    for (long k = p + 1; k < n; ++k) {
        if (estop(j, k) && !(k == p + 1 && signe(j[static_cast<std::size_t>(k)].op)))
            return k;
    }
    return n;
}

void remplacer(Jetons& j, char a, char b, char vers)
{
    std::size_t o = 0;
    for (std::size_t i = 0; i < j.size(); ++i) {
        if (i + 1 < j.size() && j[i].op == a && j[i + 1].op == b) {
            j[o++] = {vers, 0};
            ++i;
            continue;
        }
        j[o++] = j[i];
    }
    j.resize(o);
}

bool paire(const Jetons& j)
{
    for (std::size_t i = 1; i < j.size(); ++i)
        if (signe(j[i].op) && signe(j[i - 1].op))
            return true;
    return false;
}

// The text's reglessignes on the row; true when two signs still meet.
bool signes(Jetons& j)
{
    if (!paire(j))
        return false;
    remplacer(j, '-', '-', '+');
    // Runs of "+" fold into one, as the text's repeated search does.
    std::size_t o = 0;
    for (std::size_t k = 0; k < j.size(); ++k) {
        if (j[k].op == '+' && o > 0 && j[o - 1].op == '+')
            continue;
        j[o++] = j[k];
    }
    j.resize(o);
    remplacer(j, '-', '+', '-');
    remplacer(j, '+', '-', '-');
    return paire(j);
}

// The operation `op` on a and b, its value rounded as it is written back;
// false on a fault.
bool appliquer(char op, double a, double b, double& v)
{
    if (!operation(op, a, b, v))
        return false;
    if (std::isnan(v))
        return false;
    v = ecrite(v);
    return true;
}

// One operation at p: -1 on a fault, 1 when it wrote a negative value;
// `debut` is where the value is written.
int operer(Jetons& j, long p, long& debut)
{
    long q = gauche(p, j);
    long r = droite(p, j);
    double a = 0, b = 0, v = 0;
    if (!lire(j, q + 1, p, a) || !lire(j, p + 1, r, b) ||
        !appliquer(j[static_cast<std::size_t>(p)].op, a, b, v))
        return -1;
    Jeton res[2];
    std::size_t n = 0;
    if (v < 0)
        res[n++] = {'-', 0};
    res[n++] = {0, std::fabs(v)};
    // The operands and the operator, three tokens at least, give way to the
    // value, two at most.
    Jeton* t = j.data();
    std::size_t k = static_cast<std::size_t>(q + 1);
    debut = static_cast<long>(k);
    for (std::size_t m = 0; m < n; ++m)
        t[k++] = res[m];
    for (std::size_t m = static_cast<std::size_t>(r); m < j.size(); ++m)
        t[k++] = t[m];
    j.resize(k);
    return n == 2 ? 1 : 0;
}

// The class of each operator (1 for ^ up to 8 for + and -), 0 for others.
int classe(char c)
{
    switch (c) {
    case '^':
        return 1;
    case '#':
        return 2;
    case '&':
        return 3;
    case '!':
        return 4;
    case paragraphe:
        return 5;
    case '*':
    case '/':
        return 6;
    case '\\':
        return 7;
    case '+':
    case '-':
        return 8;
    default:
        return 0;
    }
}

long premier(const Jetons& j, int c, long depuis = 0)
{
    for (long k = depuis; k < static_cast<long>(j.size()); ++k) {
        if (classe(j[static_cast<std::size_t>(k)].op) == c)
            return k;
    }
    return -1;
}

bool estsigne(long p, const Jetons& j)
{
    if (p < 0)
        return false;
    return gauche(p, j) == p - 1;
}

// The text's calculeformule on the row; false where it gives nothing. The
// signs are tidied where the text tidies them, when two may meet: only a
// negative value written back puts a sign after an operator.
bool calculer(Jetons& j)
{
    unsigned presentes = 0;
    for (const Jeton& t : j)
        presentes |= 1u << classe(t.op);
    bool douteux = true;
    int garde = 0;
    for (int c = 1; c <= 7; ++c) {
        if (douteux)
            douteux = signes(j);
        if (!(presentes & (1u << c)))
            continue;
        long p;
        long depuis = 0;
        while ((p = premier(j, c, depuis)) >= 0) {
            // None of the class is left before the value written back.
            const int r = ++garde > 100000 ? -1 : operer(j, p, depuis);
            if (r < 0)
                return false;
            douteux |= r > 0;
        }
    }
    if (douteux)
        douteux = signes(j);
    for (;;) {
        long p = premier(j, 8, 0);
        if (p == 0 && j[0].op == '-')
            p = premier(j, 8, 1);
        while (p >= 0 && estsigne(p, j))
            p = premier(j, 8, p + 1);
        if (p < 0)
            break;
        long debut = 0;
        const int r = ++garde > 100000 ? -1 : operer(j, p, debut);
        if (r < 0)
            return false;
        douteux |= r > 0;
    }
    if (douteux)
        signes(j);
    return true;
}

// The group that starts at i in t, up to "]" or the end; false for a shape
// left to the text evaluator.
bool analyser(const std::string& texte, std::size_t& i, FormeFormule& f, int profondeur, bool dedans)
{
    // The text is read in upper case, as the text evaluator reads it.
    struct Majuscules {
        const std::string& s;
        std::size_t size() const { return s.size(); }
        char operator[](std::size_t k) const { return cp1252::upper(s[k]); }
    } t{texte};
    if (profondeur > 60)
        return false;
    using E = FormeFormule::Element;
    bool premierjeton = true;
    while (i < t.size()) {
        const char c = t[i];
        if (c == ']') {
            if (!dedans)
                return false;
            return true;
        }
        if ((c == '=' && premierjeton) || estoperateur(c)) {
            f.elements.push_back(E{FormeFormule::operateur, c, -1, 0, false, 0, {}});
            ++i;
        } else if (chiffre(c) || c == '.') {
            std::size_t d = i;
            int64_t entierlu = 0;
            bool court = true;
            while (i < t.size() && chiffre(t[i])) {
                // Past 15 digits the number is read from its text: the
                // whole value is no longer kept (it would overflow).
                if (i - d >= 15)
                    court = false;
                else
                    entierlu = entierlu * 10 + (t[i] - '0');
                ++i;
            }
            if (i < t.size() && t[i] == '.') {
                court = false;
                ++i;
                while (i < t.size() && chiffre(t[i]))
                    ++i;
            }
            if (i - d == 1 && t[d] == '.')
                return false;
            if (i < t.size() && (lettre(t[i]) || t[i] == '.'))
                return false;
            double v = court ? static_cast<double>(entierlu)
                             : numtext::val(std::string_view(texte).substr(d, i - d));
            f.elements.push_back(E{FormeFormule::nombre, 0, -1, 0, false, v, {}});
        } else if (c == '[') {
            const std::size_t k = f.elements.size();
            f.elements.push_back(E{FormeFormule::groupe, 0, -1, 0, false, 0, {}});
            ++i;
            if (!analyser(texte, i, f, profondeur + 1, true) || i >= t.size())
                return false;
            ++i; // "]"
            f.elements[k].fin = static_cast<uint32_t>(f.elements.size());
        } else if (lettre(c)) {
            std::size_t d = i;
            while (i < t.size() && (lettre(t[i]) || chiffre(t[i])))
                ++i;
            E e{FormeFormule::mot,
                0,
                -1,
                0,
                false,
                0,
                cp1252::upper(std::string_view(texte).substr(d, i - d))};
            if (e.nom.size() == 2 && e.nom[0] == 'V' && chiffre(e.nom[1]))
                e.n = static_cast<int16_t>(e.nom[1] - '0');
            f.elements.push_back(std::move(e));
            if (i < t.size() && t[i] == '[') {
                // The group of a function's argument, kept after its word.
                const std::size_t k = f.elements.size();
                f.elements.push_back(E{FormeFormule::fonction, 0, -1, 0, false, 0, {}});
                ++i;
                if (!analyser(texte, i, f, profondeur + 1, true) || i >= t.size())
                    return false;
                ++i;
                f.elements[k].fin = static_cast<uint32_t>(f.elements.size());
            }
        } else {
            return false;
        }
        premierjeton = false;
    }
    return !dedans;
}

// The numeric variable named `mot` (upper case), as the text's search finds
// it: the first numeric one whose upper-case name is `mot`; 0 if none.
int32_t variablenommee(const std::string& mot)
{
    for (int n = 1; n <= 255 && !nomsvariables[static_cast<std::size_t>(n)].empty(); ++n) {
        const std::string& nom = nomsvariables[static_cast<std::size_t>(n)];
        if (nom.size() != mot.size())
            continue;
        int32_t rec = tabvariables + (n - 1) * tailledescvariable;
        if (octet(rec + 10) != 0)
            continue;
        bool egal = true;
        for (std::size_t k = 0; egal && k < nom.size(); ++k)
            egal = cp1252::upper(nom[k]) == mot[k];
        if (egal)
            return rec;
    }
    return 0;
}

// The first name number whose name is the word `mot` (0 none), searched as
// variablenommee searches but for the kind, into the step.
[[gnu::noinline]] void chercher(const FormeFormule::Pas& p, const std::string& mot)
{
    int16_t numero = 0;
    for (int n = 1; n <= 255 && !nomsvariables[static_cast<std::size_t>(n)].empty(); ++n) {
        const std::string& nom = nomsvariables[static_cast<std::size_t>(n)];
        if (nom.size() != mot.size())
            continue;
        bool egal = true;
        for (std::size_t k = 0; egal && k < nom.size(); ++k)
            egal = cp1252::upper(nom[k]) == mot[k];
        if (egal) {
            numero = static_cast<int16_t>(n);
            break;
        }
    }
    p.numero = numero;
    p.generation = generationnoms;
}

// The record of the numeric variable `mot` that variablenommee finds, from
// the first name number of the step's word kept while the names stay the
// same, whose kind is read again; 0 where that one is not a number, even
// though a later one of the name may be: the program then gives up, and
// the form's other roads search the names.
[[gnu::always_inline]] inline int32_t nommeegardee(const FormeFormule::Pas& p, const std::string& mot)
{
    if (p.generation != generationnoms) [[unlikely]]
        chercher(p, mot);
    if (p.numero == 0)
        return 0;
    const int32_t rec = tabvariables + (p.numero - 1) * tailledescvariable;
    return octet(rec + 10) == 0 ? rec : 0;
}

// Whether a variable of any kind bears the name of the step's word.
[[gnu::always_inline]] inline bool nommeconnu(const FormeFormule::Pas& p, const std::string& mot)
{
    if (p.generation != generationnoms) [[unlikely]]
        chercher(p, mot);
    return p.numero != 0;
}

struct Evaluation {
    const FormeFormule& f;
    bool variables;
    int32_t tete;
};

// Appends to `j` the tokens of the value of a word, as the text's
// replacement writes it.
// The rows of the groups being worked out, one a depth, kept from one
// formula to the next.
std::array<Jetons, 64> rangees;

void ajouter(Jetons& j, Jeton t)
{
    if (t.op == 0 && !j.empty() && j.back().op == 0)
        throw Abandon{}; // two numbers side by side make one in the text
    j.push_back(t);
}

// v written at the end of the row as the text writes it; false for NaN.
bool ajoutervaleur(Jetons& j, double v)
{
    if (std::isnan(v))
        return false;
    if (v < 0)
        ajouter(j, Jeton{'-', 0});
    ajouter(j, Jeton{0, v == 0 ? 0 : std::isinf(v) ? INFINITY : arrondi15(std::fabs(v))});
    return true;
}

int fonctionnommee(const std::string& nom)
{
    if (nom.size() != 3)
        return -1;
    for (int n = 0; n < 16; ++n)
        if (nom == fonctions[n])
            return n;
    return -1;
}

// The group [a, b) worked out into the row of its depth, as simplifier()
// leaves its text; false where the text is empty.
bool grouper(const Evaluation& ev, std::size_t a, std::size_t b, int profondeur)
{
    Jetons& j = rangees[static_cast<std::size_t>(profondeur)];
    j.clear();
    const auto& el = ev.f.elements;
    if (a < b && el[a].sorte == FormeFormule::operateur && (el[a].op == '=' || el[a].op == '+'))
        ++a;
    for (std::size_t i = a; i < b;) {
        const auto& e = el[i];
        switch (e.sorte) {
        case FormeFormule::nombre:
            ajouter(j, Jeton{0, e.v});
            ++i;
            break;
        case FormeFormule::operateur:
            if (e.op == '=')
                throw Abandon{};
            ajouter(j, Jeton{e.op, 0});
            ++i;
            break;
        case FormeFormule::groupe: {
            if (grouper(ev, i + 1, e.fin, profondeur + 1))
                for (const Jeton& t : rangees[static_cast<std::size_t>(profondeur) + 1])
                    ajouter(j, t);
            i = e.fin;
            break;
        }
        case FormeFormule::mot: {
            int32_t adresse = 0;
            if (ev.variables)
                adresse = e.n >= 0 ? ev.tete + 6 + 8 * e.n : variablenommee(e.nom);
            if (adresse != 0) {
                // A variable's value, written as the text's replacement writes it.
                if (e.n < 0)
                    adresse += 12;
                if (!ajoutervaleur(j, reel(adresse)))
                    throw Abandon{};
                ++i;
                break;
            }
            const int n = fonctionnommee(e.nom);
            if (n < 0 || i + 1 >= b || el[i + 1].sorte != FormeFormule::fonction)
                throw Abandon{};
            const auto& g = el[i + 1];
            double x = 0;
            try {
                if (grouper(ev, i + 2, g.fin, profondeur + 1)) {
                    const Jetons& arg = rangees[static_cast<std::size_t>(profondeur) + 1];
                    if (!lire(arg, 0, static_cast<long>(arg.size()), x))
                        throw Abandon{};
                }
            } catch (const EchecFonction&) {
                throw Abandon{};
            }
            if (!ajoutervaleur(j, fonction(n, x)))
                throw EchecFonction{};
            i = g.fin;
            break;
        }
        case FormeFormule::fonction:
            throw Abandon{}; // an argument after a variable's value
        }
    }
    if (!calculer(j)) {
        j.clear();
        return false;
    }
    return !j.empty();
}

constexpr int valeur = 0, vide = 1, autre = 2;

// The most operands of a group that direct() works out.
constexpr int maxidirect = 32;

int direct(const Evaluation& ev, std::size_t a, std::size_t b, int profondeur, double& v);

// The value of the group [a, b): `valeur` when its row is one number, or
// the value worked out directly, `vide` when it is empty, `autre` (the value
// read as the text reads it) for any other row.
int valeurgroupe(const Evaluation& ev, std::size_t a, std::size_t b, bool court, int profondeur, double& x)
{
    if (court) {
        const int r = direct(ev, a, b, profondeur, x);
        if (r != autre)
            return r;
    }
    if (!grouper(ev, a, b, profondeur))
        return vide;
    const Jetons& j = rangees[static_cast<std::size_t>(profondeur)];
    lire(j, 0, static_cast<long>(j.size()), x);
    // A row of a sign and a number ("-0" too) is not a number of its own.
    return j.size() == 1 && j[0].op == 0 ? valeur : autre;
}

// A group of operands between operators worked out without its row, when
// every operand is a number of its own and none is negative: then every
// operator takes the numbers beside it, class after class, as the row does,
// and no sign is ever met before the last class, where a negative value
// can only stand first. `autre` leaves the group to its row.
int direct(const Evaluation& ev, std::size_t a, std::size_t b, int profondeur, double& v)
{
    constexpr int maxi = maxidirect;
    double vals[maxi];
    char ops[maxi];
    int n = 0, m = 0;
    unsigned classes = 0;
    const auto& el = ev.f.elements;
    for (std::size_t i = a; i < b;) {
        const auto& e = el[i];
        double x = 0;
        switch (e.sorte) {
        case FormeFormule::nombre:
            x = e.v;
            ++i;
            break;
        case FormeFormule::operateur:
            if (m == maxi - 1)
                return autre;
            ops[m++] = e.op;
            classes |= 1u << classe(e.op);
            ++i;
            continue;
        case FormeFormule::groupe:
            if (valeurgroupe(ev, i + 1, e.fin, e.direct, profondeur + 1, x) != valeur)
                return autre;
            i = e.fin;
            break;
        case FormeFormule::mot: {
            int32_t adresse = 0;
            if (ev.variables)
                adresse = e.n >= 0 ? ev.tete + 6 + 8 * e.n : variablenommee(e.nom);
            if (adresse != 0) {
                x = reel(e.n < 0 ? adresse + 12 : adresse);
                if (std::isnan(x))
                    throw Abandon{};
                x = ecrite(x);
                ++i;
                break;
            }
            const int f = fonctionnommee(e.nom);
            if (f < 0 || i + 1 >= b || el[i + 1].sorte != FormeFormule::fonction)
                throw Abandon{};
            const auto& g = el[i + 1];
            double arg = 0;
            try {
                if (valeurgroupe(ev, i + 2, g.fin, g.direct, profondeur + 1, arg) == vide)
                    arg = 0;
            } catch (const EchecFonction&) {
                throw Abandon{};
            }
            x = fonction(f, arg);
            if (std::isnan(x))
                throw EchecFonction{};
            x = ecrite(x);
            i = g.fin;
            break;
        }
        case FormeFormule::fonction:
            throw Abandon{};
        }
        if (x < 0 || n == maxi)
            return autre;
        vals[n++] = x;
    }
    for (int c = 1; c <= 8; ++c) {
        if (!(classes & (1u << c)))
            continue;
        int k = 0; // vals[0..k] and ops[0..k) left
        for (int t = 0; t < m; ++t) {
            if (classe(ops[t]) == c) {
                double w;
                if (!appliquer(ops[t], vals[k], vals[t + 1], w))
                    return vide;
                if (w < 0 && c < 8)
                    return autre;
                vals[k] = w;
            } else {
                ops[k++] = ops[t];
                vals[k] = vals[t + 1];
            }
        }
        m = k;
    }
    v = vals[0];
    return valeur;
}

// ---------------------------------------------------------------------------
// The program of a kept formula: when the whole formula is operands between
// operators, down to every group and argument, direct() takes every operator
// with the values beside it, class after class, which is the order of a
// postfix program read once (each class binds tighter than the next, each
// class from the left). The program does each step as direct() does it, with
// the same rounding, and gives up at every point where direct() would leave
// the group to its row or fail (a negative operand, a fault, a variable not
// found, a function without value): the other roads then work the formula
// out from the start, none of the steps having written anything.

using Pas = FormeFormule::Pas;

// The most values the program holds at once.
constexpr int maxipile = 64;

bool compilergroupe(FormeFormule& f, std::size_t a, std::size_t b, int& hauteur, int& maxi);

bool compileroperande(FormeFormule& f, std::size_t& i, std::size_t b, int& hauteur, int& maxi)
{
    const auto& e = f.elements[i];
    auto& prog = f.programme;
    switch (e.sorte) {
    case FormeFormule::nombre:
        prog.push_back(Pas{Pas::nombre, 0, 0, 0, e.v});
        ++i;
        break;
    case FormeFormule::groupe: {
        const std::size_t fin = e.fin;
        if (!e.direct || !compilergroupe(f, i + 1, fin, hauteur, maxi))
            return false;
        prog.push_back(Pas{Pas::positif, 0, 0, 0, 0});
        i = fin;
        return true;
    }
    case FormeFormule::mot: {
        if (i + 1 < b && f.elements[i + 1].sorte == FormeFormule::fonction) {
            const int n = fonctionnommee(e.nom);
            const auto& g = f.elements[i + 1];
            const std::size_t mot = i, fin = g.fin;
            if (n < 0 || !g.direct || !compilergroupe(f, i + 2, fin, hauteur, maxi))
                return false;
            f.programme.push_back(
                Pas{Pas::fonction, 0, static_cast<int16_t>(n), static_cast<uint32_t>(mot), 0});
            i = fin;
            return true;
        }
        if (e.n >= 0)
            prog.push_back(Pas{Pas::locale, 0, e.n, 0, 0});
        else
            prog.push_back(Pas{Pas::nommee, 0, 0, static_cast<uint32_t>(i), 0});
        ++i;
        break;
    }
    default:
        return false;
    }
    maxi = std::max(maxi, ++hauteur);
    return true;
}

// The group [a, b), operands between operators, as a postfix program: each
// operator waits until the next one of a looser class.
bool compilergroupe(FormeFormule& f, std::size_t a, std::size_t b, int& hauteur, int& maxi)
{
    char attente[maxidirect];
    int n = 0, operandes = 0, operateurs = 0;
    const auto sortir = [&] {
        const char op = attente[--n];
        const int c = classe(op);
        const Pas::Code code = c == 8 ? Pas::plus : c == 6 ? Pas::fois : Pas::operation;
        auto& prog = f.programme;
        if (prog.back().code == Pas::nombre) {
            // A number as the right operand goes with its operator.
            prog.back() = Pas{code, op, 1, 0, prog.back().v};
        } else {
            prog.push_back(Pas{code, op, 0, 0, 0});
        }
        --hauteur;
    };
    for (std::size_t i = a; i < b;) {
        const auto& e = f.elements[i];
        if (e.sorte == FormeFormule::operateur) {
            if (++operateurs > maxidirect - 1)
                return false;
            while (n > 0 && classe(attente[n - 1]) <= classe(e.op))
                sortir();
            attente[n++] = e.op;
            ++i;
            continue;
        }
        if (++operandes > maxidirect || !compileroperande(f, i, b, hauteur, maxi))
            return false;
    }
    while (n > 0)
        sortir();
    return maxi <= maxipile;
}

// A value a step worked out, as ecrite() gives it back (a whole number
// below 1e15, the common case, as it is but for the sign of a zero); false
// for NaN, where the steps give up.
[[gnu::always_inline]] inline bool arrondir(double& a)
{
    const double m = std::fabs(a);
    if (m < 1e15 && m == static_cast<double>(static_cast<int64_t>(m))) [[likely]] {
        a = a + 0.0; // -0 as 0, as ecrite() writes it
        return true;
    }
    // The others as the kept formulas' steps round them, the same value
    // without the writing of the text (a copy, so that a stays in a
    // register).
    double x = a;
    const bool lu = arrondirpasenligne(x);
    a = x;
    return lu;
}

// A variable's value as direct() takes it; false where it gives up.
[[gnu::always_inline]] inline bool operandevariable(double x, double& out)
{
    out = x;
    return arrondir(out) && out >= 0;
}

} // namespace

void compilerforme(FormeFormule& f)
{
    f.programme.clear();
    int hauteur = 0, maxi = 0;
    if (!f.valable || !f.direct || !compilergroupe(f, 0, f.elements.size(), hauteur, maxi))
        f.programme.clear();
}

namespace
{

// calculerprogramme, for the kept formulas' own road too.
[[gnu::always_inline]] inline bool programme(const FormeFormule& f, bool variables, int32_t tete, double& v)
{
    // The top of the stack stays in a register (haut), the values under it
    // in pile, above a first value that is never used.
    double pile[maxipile + 1];
    double* h = pile; // above the values under the top
    double haut = 0;
    for (const Pas& p : f.programme) {
        switch (p.code) {
        case Pas::nombre:
            *h++ = haut;
            haut = p.v;
            break;
        case Pas::locale: {
            double x;
            if (!variables || !operandevariable(reel(tete + 6 + 8 * p.n), x))
                return false;
            *h++ = haut;
            haut = x;
            break;
        }
        case Pas::nommee: {
            const int32_t rec = variables ? nommeegardee(p, f.elements[p.element].nom) : 0;
            double x;
            if (rec == 0 || !operandevariable(reel(rec + 12), x))
                return false;
            *h++ = haut;
            haut = x;
            break;
        }
        case Pas::fois: { // and / : the same steps as appliquer()
            const double b = p.n ? p.v : haut;
            const double a = p.n ? haut : *--h;
            haut = p.op == '*' ? a * b : a / b;
            if (!arrondir(haut) || haut < 0)
                return false;
            break;
        }
        case Pas::plus: {
            const double b = p.n ? p.v : haut;
            const double a = p.n ? haut : *--h;
            haut = p.op == '+' ? a + b : a - b;
            if (!arrondir(haut))
                return false;
            break;
        }
        case Pas::operation: { // ^ and the whole-number operators, as appliquer()
            const double b = p.n ? p.v : haut;
            const double a = p.n ? haut : *--h;
            if (p.op == '^') {
                haut = std::pow(a, b);
            } else {
                int32_t ia = 0, ib = 0;
                if (!entier(a, ia) || !entier(b, ib) || !operationdesentiers(p.op, ia, ib, haut))
                    return false;
            }
            if (!arrondir(haut) || haut < 0)
                return false;
            break;
        }
        case Pas::positif:
            if (haut < 0)
                return false;
            break;
        case Pas::fonction:
            // A numeric variable of the function's name takes its place:
            // any variable of that name gives up.
            if (variables && nommeconnu(p, f.elements[p.element].nom))
                return false;
            haut = fonction(p.n, haut);
            if (!arrondir(haut) || haut < 0)
                return false;
            break;
        default:
            __builtin_unreachable();
        }
    }
    v = haut;
    return true;
}

} // namespace

[[gnu::no_reorder]] bool calculerprogramme(const FormeFormule& f, bool variables, int32_t tete, double& v)
{
    return programme(f, variables, tete, v);
}

// calculerprogramme keeps the room it took when its steps wrote their
// values as text to round them (its bytes after its code; no_reorder keeps
// this statement after it): the routines after those of this file keep
// their places.
asm(".pushsection .text._ZN5Vexo217calculerprogrammeERKNS_12FormeFormuleEbiRd,\"ax\",@progbits\n"
    "\t.skip 0x314, 0xcc\n"
    "\t.popsection");

// The formula worked out from its form; false to leave it to the text.
namespace
{

// The form's roads but its program: straight from the numbers, or its row.
[[gnu::noinline]] bool evaluersansprogramme(const FormeFormule& f, bool variables, int32_t tete,
                                            double& resultat)
{
    Evaluation ev{f, variables, tete};
    double v = 0;
    try {
        const int r = f.direct ? direct(ev, 0, f.elements.size(), 0, v) : autre;
        if (r == valeur) {
            resultat = appliquerfiltre(v);
            return true;
        }
        if (r == autre && !grouper(ev, 0, f.elements.size(), 0)) {
            valeurbrute = 0;
            resultat = 0;
            return true;
        }
        if (r == vide) {
            valeurbrute = 0;
            resultat = 0;
            return true;
        }
        const Jetons& j = rangees[0];
        lire(j, 0, static_cast<long>(j.size()), v);
        resultat = appliquerfiltre(v);
        return true;
    } catch (const EchecFonction&) {
        valeurbrute = 0;
        resultat = 0;
        return true;
    } catch (const Abandon&) {
        return false;
    }
}

} // namespace

bool evaluerforme(const FormeFormule& f, bool variables, double& resultat)
{
    int32_t tete = 0;
    if (variables) {
        tete = entetescript(scriptexec);
        if (scriptexec / 10 < 1 || tete == 0) {
            resultat = 0;
            return true;
        }
    }
    double v = 0;
    if (!f.programme.empty() && calculerprogramme(f, variables, tete, v)) {
        resultat = appliquerfiltre(v);
        return true;
    }
    return evaluersansprogramme(f, variables, tete, resultat);
}

namespace
{

// Whether [a, b) is operands between operators: numbers, words, words
// with an argument and groups.
bool alterne(const FormeFormule& f, std::size_t a, std::size_t b)
{
    const auto& el = f.elements;
    bool operande = true;
    for (std::size_t i = a; i < b; operande = !operande) {
        const auto& e = el[i];
        if (!operande) {
            if (e.sorte != FormeFormule::operateur || !estoperateur(e.op))
                return false;
            ++i;
        } else if (e.sorte == FormeFormule::nombre) {
            ++i;
        } else if (e.sorte == FormeFormule::groupe) {
            i = e.fin;
        } else if (e.sorte == FormeFormule::mot) {
            i = i + 1 < b && el[i + 1].sorte == FormeFormule::fonction ? el[i + 1].fin : i + 1;
        } else {
            return false;
        }
    }
    return a < b && !operande;
}

} // namespace

namespace
{

// The blanks the text evaluator drops once the values are in: spaces, tabs,
// carriage returns and line feeds.
bool blanc(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// A character of a word or a number: two of them on either side of blanks
// join once the blanks are dropped ("1 2" reads 12, and "V1 2" the value of
// V1 followed by 2), and a word after a digit is put in only past a blank.
bool collant(char c)
{
    c = cp1252::upper(c);
    return lettre(c) || chiffre(c) || c == '.';
}

// The form of s read without its blanks, where it holds some and dropping
// them cannot change what the text evaluator reads: none of them lies
// between two characters that join without them.
[[gnu::noinline, gnu::section("formules_blancs")]] bool analysersansblancs(const std::string& s,
                                                                           FormeFormule& f)
{
    std::string net;
    bool blancs = false;
    for (std::size_t k = 0; k < s.size(); ++k) {
        if (!blanc(s[k])) {
            net += s[k];
            continue;
        }
        blancs = true;
        std::size_t fin = k;
        while (fin < s.size() && blanc(s[fin]))
            ++fin;
        if (k > 0 && fin < s.size() && collant(s[k - 1]) && collant(s[fin]))
            return false;
        k = fin - 1;
    }
    if (!blancs || net.empty())
        return false;
    f.elements.clear();
    std::size_t i = 0;
    return analyser(net, i, f, 0, false);
}

} // namespace

// The form of a formula; not valable when it holds a shape the row does not
// model, or blanks the text evaluator may read otherwise (the form of a
// formula with blanks is the one of the formula without them).
void analyserformule(const std::string& s, FormeFormule& f)
{
    f.elements.clear();
    std::size_t i = 0;
    f.valable = !s.empty() && analyser(s, i, f, 0, false);
    if (!f.valable && !(f.valable = analysersansblancs(s, f)))
        return;
    for (std::size_t k = 0; k < f.elements.size(); ++k) {
        auto& e = f.elements[k];
        if (e.sorte == FormeFormule::groupe || e.sorte == FormeFormule::fonction)
            e.direct = alterne(f, k + 1, e.fin);
    }
    f.direct = alterne(f, 0, f.elements.size());
}

namespace
{

// The forms of the formula texts that operation G has read (its last texts
// hold the forms of theirs, vexo_chaines.cpp), found by the text's print
// among the four of its set, each set replacing its oldest: a text built
// anew equal to one read before is not read again. Each kept text holds its
// form, or has lent it to the form of the last texts it was read into
// (pretee); that form, given again for another text, gives it back first,
// unless it changed meanwhile (a text that reads as 0 takes a form's
// program away and makes it not valable: a form that was valable is then
// let go). A text longer than `plusgrand` is not kept (its form would hold
// too much room). Made at the first text read (after all the program's
// other zeroed data, in .lbss: no other variable moves).
struct FormesTextes {
    static constexpr unsigned ensembles = 512;
    static constexpr unsigned voies = 4;
    static constexpr std::size_t plusgrand = 512;
    struct Garde {
        std::string texte; // empty: none
        FormeFormule forme;
        bool pretee = false;
    };
    struct Ensemble {
        std::array<Garde, voies> gardes;
        unsigned prochain = 0;
    };
    // A form that holds a kept text's, and whether that form was valable.
    struct Pret {
        FormeFormule* forme = nullptr;
        Garde* garde = nullptr;
        bool valable = false;
    };
    std::array<Ensemble, ensembles> textes;
    std::array<Pret, 8> prets; // operation G's eight last texts
};
[[gnu::section(".lbss.formes_textes")]] FormesTextes* formestextes = nullptr;

// The set where the text s would lie.
[[gnu::noinline, gnu::section("formules_gardees")]] FormesTextes::Ensemble& ensemblede(FormesTextes& g,
                                                                                       const std::string& s)
{
    const std::size_t n = s.size();
    uint64_t h = n * 0x9E3779B97F4A7C15u;
    std::size_t k = 0;
    for (; k + 8 <= n; k += 8) {
        uint64_t x;
        std::memcpy(&x, s.data() + k, 8);
        h = (h ^ x) * 0xFF51AFD7ED558CCDu;
    }
    for (; k < n; ++k)
        h = (h ^ static_cast<unsigned char>(s[k])) * 0x100000001B3u;
    static_assert(FormesTextes::ensembles == 512); // the top nine bits
    return g.textes[(h ^ (h >> 29)) >> 55];
}

// The forms a and b, each in the other's place.
[[gnu::always_inline]] inline void echangerformes(FormeFormule& a, FormeFormule& b)
{
    a.elements.swap(b.elements);
    a.programme.swap(b.programme);
    std::swap(a.valable, b.valable);
    std::swap(a.direct, b.direct);
}

// lireformetexte(s, f), in a page of its own before the end of the
// interpreter's sections (cmake/interprete.ld).
[[gnu::noinline, gnu::section("formules_gardees")]] void lireforme(const std::string& s, FormeFormule& f)
{
    if (formestextes == nullptr)
        formestextes = new FormesTextes;
    FormesTextes& g = *formestextes;
    // The form of the text f held given back, and f's place among the
    // borrowers (or a free one; the first where all are taken, whose text
    // is let go).
    FormesTextes::Pret* pret = &g.prets[0];
    for (FormesTextes::Pret& p : g.prets) {
        if (p.forme == &f) {
            pret = &p;
            break;
        }
        if (p.forme == nullptr && pret->forme != nullptr)
            pret = &p;
    }
    if (FormesTextes::Garde* k = pret->garde) {
        k->pretee = false;
        if (pret->forme == &f && f.valable == pret->valable)
            echangerformes(f, k->forme);
        else
            k->texte.clear();
        pret->garde = nullptr;
    } else {
        // f's own rooms (those of a text too long to keep, maybe) not
        // passed on to the kept forms
        f.elements = {};
        f.programme = {};
    }
    pret->forme = &f;
    if (s.size() > FormesTextes::plusgrand) {
        analyserformule(s, f);
        compilerforme(f);
        return;
    }
    FormesTextes::Ensemble& e = ensemblede(g, s);
    FormesTextes::Garde* k = nullptr;
    for (FormesTextes::Garde& d : e.gardes) {
        if (d.texte.size() == s.size() && memesoctets(d.texte.data(), s.data(), s.size()) && !d.pretee) {
            k = &d;
            break;
        }
    }
    if (k != nullptr) {
        echangerformes(f, k->forme);
    } else {
        // In the place of the oldest of the set that holds its form (none
        // where the four have lent theirs: the text is not kept).
        analyserformule(s, f);
        compilerforme(f);
        for (unsigned n = 0; n < FormesTextes::voies && k == nullptr; ++n) {
            FormesTextes::Garde& d = e.gardes[e.prochain];
            e.prochain = (e.prochain + 1) % FormesTextes::voies;
            if (!d.pretee)
                k = &d;
        }
        if (k == nullptr)
            return;
        k->texte = s;
    }
    k->pretee = true;
    pret->garde = k;
    pret->valable = f.valable;
}

} // namespace

[[gnu::section("formules_textes")]] void lireformetexte(const std::string& s, FormeFormule& f)
{
    lireforme(s, f);
}

// lireformetexte keeps the room it took when it read every text itself
// (bytes before its code, the assembler statements being laid before the
// routines): the routines after it keep their places.
asm(".pushsection formules_textes,\"ax\",@progbits\n"
    "\t.skip 0x70, 0xcc\n"
    "\t.popsection");

// The last forms the slots left, where the program holds them (the file of
// the kept formulas' second program, which MATHTOOLS brings in): a weak
// reference, which brings no file in where it stands, nor its data before
// the data of the files before it.
[[gnu::weak]] bool reprendreforme(std::string& texte, FormeFormule& forme, bool lue,
                                  const std::string& voulu);

namespace
{

// The forms of the kept formulas, each with the text it was read from.
struct FormeGardee {
    std::string texte;
    FormeFormule forme;
    bool lue = false;
};
std::array<FormeGardee, 129> formesgardees;

// Whether the texts a and b are the same, read eight bytes at a time.
[[gnu::always_inline]] inline bool memetexte(const std::string& a, const std::string& b)
{
    const std::size_t n = a.size();
    if (n != b.size())
        return false;
    const char* p = a.data();
    const char* q = b.data();
    if (n < 8) {
        for (std::size_t i = 0; i < n; ++i) {
            if (p[i] != q[i])
                return false;
        }
        return true;
    }
    uint64_t x, y;
    for (std::size_t i = 0; i + 8 < n; i += 8) {
        std::memcpy(&x, p + i, 8);
        std::memcpy(&y, q + i, 8);
        if (x != y)
            return false;
    }
    // The last eight bytes, over the last word read when n is not a
    // multiple of eight.
    std::memcpy(&x, p + n - 8, 8);
    std::memcpy(&y, q + n - 8, 8);
    return x == y;
}

[[gnu::noinline]] void relire(FormeGardee& g, const std::string& formule)
{
    if (&reprendreforme == nullptr || !reprendreforme(g.texte, g.forme, g.lue, formule)) {
        g.texte = formule;
        analyserformule(cp1252::trim(formule), g.forme);
        compilerforme(g.forme);
    }
    g.lue = true;
}

// The form kept with slot n, read again when the slot's text has changed
// into one none of the last forms the slots left was read from.
[[gnu::always_inline]] inline const FormeFormule& creneau(std::size_t n)
{
    FormeGardee& g = formesgardees[n];
    const std::string& formule = tabformules[0][n];
    if (!g.lue || !memetexte(g.texte, formule)) [[unlikely]]
        relire(g, formule);
    return g.forme;
}

} // namespace

const FormeFormule& formeducreneau(std::size_t n)
{
    return creneau(n);
}

[[gnu::no_reorder]] double evaluergardee(std::size_t n)
{
    // The program straight over the running script's locals; any other case
    // (no program, no locals, a step that gives up) as evalueformule works
    // the slot out, which finds the same kept form.
    const FormeFormule& f = creneau(n);
    if (!f.programme.empty()) {
        const int32_t tete = entetescript(scriptexec);
        double v;
        if (scriptexec / 10 >= 1 && tete != 0 && programme(f, true, tete, v))
            return appliquerfiltre(v);
    }
    return evalueformule(tabformules[0][n], 1);
}

// evaluergardee keeps its room likewise (its bytes after its code).
asm(".pushsection .text._ZN5Vexo213evaluergardeeEm,\"ax\",@progbits\n"
    "\t.skip 0x57f, 0xcc\n"
    "\t.popsection");

const FormeFormule* formegardee(const std::string& formule)
{
    const std::string* debut = tabformules[0].data();
    if (&formule < debut || &formule >= debut + tabformules[0].size())
        return nullptr;
    return &formeducreneau(static_cast<std::size_t>(&formule - debut));
}

} // namespace Vexo2
