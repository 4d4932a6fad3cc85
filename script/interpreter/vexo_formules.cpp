// Formula strings: an arithmetic formula held in a text, evaluated by
// rewriting the text step by step until one number is left.
//
// Operators by class, each class left to right: ^, #, &, !, § (0xA7),
// * and / together, \, + and - together. Groups use [ ]; sixteen functions
// INT ABS FIX SQR LOG COS SIN TAN ATN EXP SGN DCR RCD NOT ACO ASI take their
// argument in [ ]. Variables are put in by whole name before the evaluation.
//
// A formula is first read into a form (numbers, operators, groups, words)
// and worked out on a row of tokens that holds what the text would hold at
// each step, or straight from its numbers where no sign can come into play;
// the form of a formula kept by MATHTOOLS stays with its slot until the
// slot's text changes (vexo_formeformule.cpp). Whatever the form does not
// model goes to the text.
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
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

const char* const formule::fonctions[16] = {"INT", "ABS", "FIX", "SQR", "LOG", "COS", "SIN", "TAN",
                                            "ATN", "EXP", "SGN", "DCR", "RCD", "NOT", "ACO", "ASI"};

namespace
{

const double pi = 4.0 * std::atan(1.0);
constexpr int profondeurmaxformule = 200;

// Values are written with plain digits (no exponent, whose sign the scan
// would take for an operator), 15 significant digits; infinite values as INF.
bool ecrirevaleur(double v, std::string& out)
{
    if (std::isnan(v))
        return false;
    if (std::isinf(v)) {
        out = v > 0 ? "INF" : "-INF";
        return true;
    }
    if (v == 0) {
        out = "0";
        return true;
    }
    char buf[48];
    const double m = std::fabs(v);
    if (m < 1e15 && m == std::trunc(m)) {
        // A whole number of at most 15 digits is written as it is.
        char* d = buf;
        if (v < 0)
            *d++ = '-';
        d = std::to_chars(d, buf + sizeof buf, static_cast<int64_t>(m)).ptr;
        out.assign(buf, d);
        return true;
    }
    const char* fin = std::to_chars(buf, buf + sizeof buf, m, std::chars_format::scientific, 14).ptr;
    const char* e = std::find(static_cast<const char*>(buf), fin, 'e');
    int exposant = 0;
    std::from_chars(e + (e[1] == '+' ? 2 : 1), fin, exposant);
    char chiffres[16];
    std::size_t n = 0;
    chiffres[n++] = buf[0];
    for (const char* c = buf + 2; c < e; ++c)
        chiffres[n++] = *c;
    while (n > 1 && chiffres[n - 1] == '0')
        --n;
    out.clear();
    if (v < 0)
        out += '-';
    if (exposant >= 0) {
        std::size_t entiers = static_cast<std::size_t>(exposant) + 1;
        if (n <= entiers) {
            out.append(chiffres, n);
            out.append(entiers - n, '0');
        } else {
            out.append(chiffres, entiers);
            out += '.';
            out.append(chiffres + entiers, n - entiers);
        }
    } else {
        out += "0.";
        out.append(static_cast<std::size_t>(-exposant - 1), '0');
        out.append(chiffres, n);
    }
    return true;
}

double lirevaleur(const std::string& t)
{
    std::string s = cp1252::trim(t);
    if (s == "INF" || s == "+INF")
        return INFINITY;
    if (s == "-INF")
        return -INFINITY;
    return numtext::val(s);
}

void remplacertout(std::string& s, const char* de, const char* vers)
{
    std::size_t p;
    const std::size_t l = std::char_traits<char>::length(de);
    while ((p = s.find(de)) != std::string::npos)
        s.replace(p, l, vers);
}

} // namespace

// The four replacements in turn (--, ++, -+, +-), only where two signs meet.
void reglessignes(std::string& s)
{
    std::size_t i = 1;
    while (i < s.size() && !(signe(s[i]) && signe(s[i - 1])))
        ++i;
    if (i >= s.size())
        return;
    remplacertout(s, "--", "+");
    remplacertout(s, "++", "+");
    remplacertout(s, "-+", "-");
    remplacertout(s, "+-", "-");
}

// Position (0-based) of the operator that ends the left operand of the
// operator at p, or -1; a "-" in the first place is a sign.
long operandegauche(long p, const std::string& s)
{
    for (long k = p - 1; k >= 0; --k) {
        if (estoperateur(s[static_cast<std::size_t>(k)]) && !(k == 0 && s[0] == '-'))
            return k;
    }
    return -1;
}

// Position of the operator that ends the right operand of the operator at p,
// or the length; a "+" or "-" right after p is the operand's sign.
long operandedroit(long p, const std::string& s)
{
    long r = static_cast<long>(s.size());
    for (char op : {'^', '*', '/', '\\', '+', '-', '#', '&', '!', paragraphe}) {
        std::size_t q = s.find(op, static_cast<std::size_t>(p + 1));
        if (q == std::string::npos)
            continue;
        if ((op == '+' || op == '-') && static_cast<long>(q) == p + 1)
            q = s.find(op, q + 1);
        if (q != std::string::npos && static_cast<long>(q) < r)
            r = static_cast<long>(q);
    }
    return r;
}

bool estsigne(long p, const std::string& s)
{
    if (p < 0)
        return false;
    return operandegauche(p, s) == p - 1;
}

namespace
{

// One operation at p; false on a fault (the formula fails).
bool operer(std::string& s, long p)
{
    long q = operandegauche(p, s);
    long r = operandedroit(p, s);
    std::string g = s.substr(static_cast<std::size_t>(q + 1), static_cast<std::size_t>(p - q - 1));
    std::string d = s.substr(static_cast<std::size_t>(p + 1), static_cast<std::size_t>(r - p - 1));
    if (cp1252::trim(g).empty() || cp1252::trim(d).empty())
        return false;
    double a = lirevaleur(g), b = lirevaleur(d), v = 0;
    if (!operation(s[static_cast<std::size_t>(p)], a, b, v))
        return false;
    std::string t;
    if (!ecrirevaleur(v, t))
        return false;
    s = s.substr(0, static_cast<std::size_t>(q + 1)) + t + s.substr(static_cast<std::size_t>(r));
    return true;
}

// Leftmost of the operators `ops` from `depuis`, or -1.
long premier(const std::string& s, const char* ops, std::size_t depuis = 0)
{
    std::size_t p = s.find_first_of(ops, depuis);
    return p == std::string::npos ? -1 : static_cast<long>(p);
}

// Position of the "]" that matches the "[" at k, or -1.
long fermante(const std::string& s, std::size_t k)
{
    int profondeur = 0;
    for (std::size_t i = k + 1; i < s.size(); ++i) {
        if (s[i] == '[')
            ++profondeur;
        if (s[i] == ']' && --profondeur < 0)
            return static_cast<long>(i);
    }
    return -1;
}

} // namespace

bool formule::operation(char op, double a, double b, double& v)
{
    int32_t ia = 0, ib = 0;
    bool entiers = op == '#' || op == '&' || op == '!' || op == paragraphe || op == '\\';
    if (entiers && (!entier(a, ia) || !entier(b, ib)))
        return false;
    switch (op) {
    case '^':
        v = std::pow(a, b);
        break;
    case '#':
        if (ib == 0)
            return false;
        v = ib == -1 ? 0 : ia % ib;
        break;
    case '&':
        v = ia & ib;
        break;
    case '!':
        v = ia | ib;
        break;
    case paragraphe:
        v = ia ^ ib;
        break;
    case '*':
        v = a * b;
        break;
    case '/':
        v = a / b;
        break;
    case '\\':
        if (ib == 0)
            return false;
        v = ib == -1 ? -static_cast<double>(ia) : ia / ib;
        break;
    case '+':
        v = a + b;
        break;
    default:
        v = a - b;
        break;
    }
    return true;
}

double formule::fonction(int n, double x)
{
    const double f = uniteangle;
    switch (n) {
    case 0:
        return std::floor(x);
    case 1:
        return std::fabs(x);
    case 2:
        return std::trunc(x);
    case 3:
        return std::sqrt(x);
    case 4:
        return std::log(x);
    case 5:
        return std::cos(x * f);
    case 6:
        return std::sin(x * f);
    case 7:
        return std::tan(x * f);
    case 8:
        return std::atan(x) / f;
    case 9:
        return std::exp(x);
    case 10:
        return x > 0 ? 1 : (x < 0 ? -1 : 0);
    case 11:
        return x * pi / 180.0;
    case 12:
        return x * 180.0 / pi;
    case 13: {
        int32_t v;
        if (!entier(x, v))
            return NAN;
        return ~v;
    }
    case 14:
        return std::acos(x) / f;
    default:
        return std::asin(x) / f;
    }
}

namespace
{

std::string simplifier(std::string s, int profondeur)
{
    if (profondeur > profondeurmaxformule)
        return std::string();
    if (!s.empty() && (s[0] == '=' || s[0] == '+'))
        s.erase(0, 1);
    const bool lettres = std::any_of(s.begin(), s.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
    for (int n = 0; lettres && n < 16; ++n) {
        std::size_t pos;
        const std::size_t l = 3;
        while ((pos = s.find(fonctions[n])) != std::string::npos) {
            std::size_t k = pos + l;
            while (k < s.size() && s[k] == ' ')
                ++k;
            if (k >= s.size() || s[k] != '[')
                return std::string();
            long m = fermante(s, k);
            if (m < 0)
                return std::string();
            std::string arg =
                simplifier(s.substr(k + 1, static_cast<std::size_t>(m) - k - 1), profondeur + 1);
            double x = arg.empty() ? 0 : lirevaleur(arg);
            std::string t;
            if (!ecrirevaleur(fonction(n, x), t))
                return std::string();
            s = cp1252::trim(s.substr(0, pos) + t + s.substr(static_cast<std::size_t>(m) + 1));
        }
    }
    std::size_t k;
    while ((k = s.find('[')) != std::string::npos) {
        long m = fermante(s, k);
        if (m < 0)
            return std::string();
        std::string dedans = simplifier(s.substr(k + 1, static_cast<std::size_t>(m) - k - 1), profondeur + 1);
        s = cp1252::trim(s.substr(0, k) + dedans + s.substr(static_cast<std::size_t>(m) + 1));
    }
    return calculeformule(s);
}

// Puts the running script's locals and the named numeric variables in, by
// whole word: a name inside a longer word (TAN and A) stays as it is.
bool mettrevariables(std::string& s)
{
    int32_t tete = entetescript(scriptexec);
    if (scriptexec / 10 < 1 || tete == 0)
        return false;
    std::string out;
    std::size_t i = 0;
    while (i < s.size()) {
        if (!lettre(s[i]) || (i > 0 && (lettre(s[i - 1]) || chiffre(s[i - 1])))) {
            out += s[i++];
            continue;
        }
        std::size_t j = i;
        while (j < s.size() && (lettre(s[j]) || chiffre(s[j])))
            ++j;
        std::string mot = s.substr(i, j - i);
        std::string valeur;
        bool trouve = false;
        if (mot.size() == 2 && mot[0] == 'V' && chiffre(mot[1])) {
            trouve = ecrirevaleur(reel(tete + 6 + 8 * (mot[1] - '0')), valeur);
        } else {
            for (int n = 1; n <= 255 && !nomsvariables[static_cast<std::size_t>(n)].empty(); ++n) {
                int32_t rec = tabvariables + (n - 1) * tailledescvariable;
                if (octet(rec + 10) != 0)
                    continue;
                if (cp1252::upper(nomsvariables[static_cast<std::size_t>(n)]) != mot)
                    continue;
                trouve = ecrirevaleur(reel(rec + 12), valeur);
                break;
            }
        }
        out += trouve ? valeur : mot;
        i = j;
    }
    s = out;
    return true;
}

} // namespace

std::string calculeformule(const std::string& texte)
{
    std::string s = cp1252::trim(texte);
    int garde = 0;
    for (const char* classe : {"^", "#", "&", "!", "\xA7", "*/", "\\"}) {
        reglessignes(s);
        long p;
        while ((p = premier(s, classe)) >= 0) {
            if (++garde > 100000 || !operer(s, p))
                return std::string();
        }
    }
    reglessignes(s);
    for (;;) {
        long p = premier(s, "+-", 0);
        if (p == 0 && s[0] == '-')
            p = premier(s, "+-", 1);
        while (p >= 0 && estsigne(p, s))
            p = premier(s, "+-", static_cast<std::size_t>(p) + 1);
        if (p < 0)
            break;
        if (++garde > 100000 || !operer(s, p))
            return std::string();
    }
    reglessignes(s);
    return cp1252::trim(s);
}

std::string simplifieformule(const std::string& texte)
{
    return simplifier(texte, 0);
}

namespace
{

// The formula worked out by rewriting its text.
double evaluetexte(const std::string& formule, int16_t drapeau)
{
    std::string s = cp1252::trim(cp1252::upper(formule));
    if (s.empty())
        return 0;
    if (drapeau == 1 && !mettrevariables(s))
        return 0;
    std::string net;
    for (char c : s)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
            net += c;
    std::string r = simplifieformule(net);
    if (r.empty()) {
        valeurbrute = 0;
        return 0;
    }
    return appliquerfiltre(lirevaleur(r));
}

} // namespace

double evalueformule(const std::string& formule, int16_t drapeau)
{
    double r = 0;
    if (const FormeFormule* f = formegardee(formule)) {
        if (f->valable && evaluerforme(*f, drapeau == 1, r))
            return r;
    } else {
        // Read as it is first; the blanks around it are taken off only when
        // that fails.
        static FormeFormule lue;
        analyserformule(formule, lue);
        if (!lue.valable)
            analyserformule(cp1252::trim(formule), lue);
        if (lue.valable && evaluerforme(lue, drapeau == 1, r))
            return r;
    }
    return evaluetexte(formule, drapeau);
}

} // namespace Vexo2
