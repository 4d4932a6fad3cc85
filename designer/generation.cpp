#include "designer/generation.h"

#include "designer/module2.h"
#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"
#include "start/motscles.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace designer::generation
{

namespace
{

constexpr std::string_view debutligne = "\r\n\t";
constexpr std::size_t longueurlitterale = 254;

// The value held to a range, halves to even.
template <typename T> T borne(double v)
{
    if (!std::isfinite(v))
        return 0;
    const double r = numtext::roundHalfEven(v);
    return T(std::clamp(r, double(std::numeric_limits<T>::min()), double(std::numeric_limits<T>::max())));
}

// The characters a literal operand cannot hold: "," and ")" end it, "$"
// makes it a variable, brackets unbalance the line, a line break ends it.
bool special(char c)
{
    return std::string_view(",)($[]\r\n").find(c) != std::string_view::npos;
}

// The sign K appends for a bracket or a comma (0 for none).
char signek(char c)
{
    switch (c) {
    case '(':
        return '4';
    case ')':
        return '5';
    case '[':
        return '6';
    case ']':
        return '7';
    case ',':
        return '8';
    default:
        return 0;
    }
}

// One string operation on the local `v` ("V9$").
void operation(Preparation& p, const std::string& v, const std::string& corps)
{
    p.lignes += debutligne;
    p.lignes += v;
    p.lignes += '(';
    p.lignes += corps;
    p.lignes += ')';
}

} // namespace

std::string textenombre(double v, Largeur l)
{
    if (!std::isfinite(v))
        return "0";
    std::string t = l == Largeur::Simple ? numtext::textSingle(float(v)) : numtext::text(v);
    // No digit before the point of a value below 1 in size.
    const std::size_t zero = t[0] == '-' ? 1 : 0;
    if (t.compare(zero, 2, "0.") == 0)
        t.erase(zero, 1);
    return t;
}

int32_t nombretexte(std::string_view t)
{
    return borne<int32_t>(numtext::val(t));
}

bool litteralpossible(std::string_view t)
{
    if (t.size() > longueurlitterale)
        return false;
    return std::none_of(t.begin(), t.end(), special);
}

// The local starts as "$" (P 36), the only way to get that character: each
// "$" of the text is then a copy of its first character (I), each comma or
// bracket an appended sign (K 4 to K 8), each line break B 0; the runs between are
// appended as literals (J) of at most 254 characters, and the leading "$"
// is cut off at the end (F 1, keep the last n characters).
std::string argumenttexte(std::string_view t, Preparation& p)
{
    if (litteralpossible(t))
        return std::string(t);
    if (p.prochain < 5) {
        // No local left: the longest part a literal carries.
        std::size_t n = 0;
        while (n < t.size() && n < longueurlitterale && !special(t[n]))
            ++n;
        return std::string(t.substr(0, n));
    }
    const std::string v = "V" + std::to_string(p.prochain--) + "$";
    operation(p, v, "P,36");
    std::size_t longueur = 0;
    std::size_t i = 0;
    while (i < t.size()) {
        const char c = t[i];
        if (!special(c)) {
            std::size_t n = 0;
            while (i + n < t.size() && n < longueurlitterale && !special(t[i + n]))
                ++n;
            operation(p, v, "J," + std::string(t.substr(i, n)));
            longueur += n;
            i += n;
            continue;
        }
        if (const char k = signek(c))
            operation(p, v, std::string("K,") + k);
        else if (c == '$')
            operation(p, v, "I," + v + ",1,1");
        else {
            // A line break: CR LF, CR or LF alone are written as CR LF.
            operation(p, v, "B,0,1");
            if (c == '\r' && i + 1 < t.size() && t[i + 1] == '\n')
                ++i;
            ++longueur;
        }
        ++longueur;
        ++i;
    }
    operation(p, v, "F,1," + std::to_string(longueur));
    return v;
}

std::string motcle(int code)
{
    if (code < 0 || std::size_t(code) >= Module1::tabmotscles.size())
        return {};
    return std::string(Module1::tabmotscles[std::size_t(code)]);
}

namespace
{

std::string propriete(const Argument& a, Contexte& c)
{
    const std::optional<Valeur> lu = lirepropriete(c.element, a.prop);
    if (a.forme == Forme::Texte || a.forme == Forme::TexteRogne) {
        const std::string t = lu ? texte(*lu) : std::string();
        return argumenttexte(a.forme == Forme::Texte ? t : cp1252::trim(t), c.preparation);
    }
    const double v = lu ? nombre(*lu) : 0;
    switch (a.forme) {
    case Forme::Simple:
        return textenombre(v, Largeur::Simple);
    case Forme::Abscisse:
        if (c.pages)
            return textenombre(double(float(v)) - c.decalage);
        return textenombre(v, Largeur::Simple);
    case Forme::Double:
        return textenombre(v);
    case Forme::Entier16:
        return std::to_string(borne<int16_t>(v));
    case Forme::Entier32:
        return std::to_string(borne<int32_t>(v));
    case Forme::MoinsUn:
        return std::to_string(int64_t(borne<int32_t>(v)) - 1);
    case Forme::Taille:
        return textenombre(std::trunc(v));
    case Forme::Booleen:
        return v != 0 ? "1" : "0";
    default:
        return {};
    }
}

bool avectag(const Ligne& l)
{
    return std::any_of(l.arguments.begin(), l.arguments.end(), [](const Argument& a) {
        return a.source == Source::Groupe || a.source == Source::Bloc;
    });
}

} // namespace

std::string ecrireligne(const TypeElement& t, const Ligne& l, Contexte& c)
{
    c.preparation.nouvelleligne();
    if (l.condition && !l.condition(c))
        return {};
    Module2::MoitiesTag tag;
    if (avectag(l))
        tag = Module2::coupetag(liretag(c.element).value_or(""));
    std::string ligne(debutligne);
    ligne += motcle(t.code);
    ligne += '(';
    ligne += l.lettre;
    for (const Argument& a : l.arguments) {
        ligne += ',';
        switch (a.source) {
        case Source::Conteneur:
            ligne += std::to_string(c.conteneur);
            break;
        case Source::Index:
            ligne += std::to_string(c.element.index);
            break;
        case Source::Vue:
            ligne += std::to_string(c.conteneur == 0 ? c.element.index : 0);
            break;
        case Source::Propriete:
            ligne += propriete(a, c);
            break;
        case Source::Groupe:
            ligne += argumenttexte(cp1252::trim(tag.groupe), c.preparation);
            break;
        case Source::Bloc:
            ligne += argumenttexte(cp1252::trim(tag.bloc), c.preparation);
            break;
        case Source::Litteral:
            ligne += a.litteral ? a.litteral : "";
            break;
        case Source::Fonction: {
            std::optional<std::string> s = a.fonction ? a.fonction(c) : std::nullopt;
            if (!s)
                return {};
            ligne += *s;
            break;
        }
        }
    }
    ligne += ')';
    return c.preparation.lignes + ligne;
}

const Generation* rangee(int type)
{
    for (auto liste : {generations1(), generations2()})
        for (const Generation& g : liste)
            if (g.type == type)
                return &g;
    return nullptr;
}

} // namespace designer::generation
