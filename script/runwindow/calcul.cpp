/*
 * Runs the calculator as a small state machine on display texts. The digit and comma keys edit the
 * display, while the operator keys count operands, store them and run the operation left pending
 * by the key before. The kind of the last key decides whether a digit starts a new number,
 * continues one or takes a minus sign. Numbers exist only for the length of one calculation,
 * through nombrecalcul and textecalcul.
 */
#include "script/runwindow/calcul.h"

#include <cmath>
#include <cstdlib>

#include "platform/text/numbers.h"

namespace Vexo
{

std::optional<double> nombrecalcul(std::string_view texte)
{
    std::string s;
    std::size_t i = 0;
    if (i < texte.size() && texte[i] == '-')
        s += texte[i++];
    bool chiffres = false, virgule = false;
    for (; i < texte.size(); ++i) {
        const char c = texte[i];
        if (c >= '0' && c <= '9') {
            chiffres = true;
            s += c;
        } else if (c == ',' && !virgule) {
            virgule = true;
            s += '.';
        } else {
            break;
        }
    }
    // A sign or comma alone is no number; this also refuses "-," while a negative number is being
    // started.
    if (!chiffres)
        return std::nullopt;
    if (i < texte.size() && (texte[i] == 'E' || texte[i] == 'e')) {
        std::size_t j = i + 1;
        std::string exposant = "e";
        if (j < texte.size() && (texte[j] == '+' || texte[j] == '-'))
            exposant += texte[j++];
        const std::size_t debut = j;
        while (j < texte.size() && texte[j] >= '0' && texte[j] <= '9')
            exposant += texte[j++];
        // An exponent mark needs at least one digit after it, so "1E" and "1E+" are refused.
        if (j == debut)
            return std::nullopt;
        s += exposant;
        i = j;
    }
    // The whole text must be used up: "1,2,3" stops at the second comma and gives none.
    if (i != texte.size())
        return std::nullopt;
    return std::strtod(s.c_str(), nullptr);
}

std::string textecalcul(double v)
{
    // These words cannot be read back by nombrecalcul, so an operation on such an operand is
    // skipped and the operand stays as it is.
    if (std::isinf(v))
        return v > 0 ? "Infini" : "-Infini";
    if (std::isnan(v))
        return "Erreur";
    std::string t = numtext::text(v);
    for (char& c : t)
        if (c == '.')
            c = ',';
    return t;
}

void Calcul::reinit()
{
    drapvirgule = false;
    nboperandes = 0;
    derniereentree = "NONE";
    operationattente = " ";
    affichage = "0,";
}

void Calcul::annuler()
{
    affichage = "0,";
    operande1 = operande2 = "0";
    drapvirgule = false;
    nboperandes = 0;
    derniereentree = "NONE";
    operationattente = " ";
}

void Calcul::chiffre(std::string_view d)
{
    // A first digit starts from a bare comma and is put in front of it: 1 then 2 gives "1," then
    // "12,". Once the comma key is pressed, digits go after it instead.
    if (derniereentree != "NUMS") {
        affichage = ",";
        drapvirgule = false;
    }
    if (drapvirgule) {
        affichage += d;
    } else if (const std::size_t p = affichage.find(','); p != std::string::npos) {
        affichage = affichage.substr(0, p) + std::string(d) + ",";
    }
    if (derniereentree == "NEG")
        affichage = "-" + affichage;
    derniereentree = "NUMS";
}

void Calcul::virgule()
{
    if (derniereentree == "NEG")
        affichage = "-,";
    else if (derniereentree != "NUMS")
        affichage = ",";
    // Only the flag changes when a number is being typed, as its text already ends in a comma; a
    // second press therefore has no effect.
    drapvirgule = true;
    derniereentree = "NUMS";
}

void Calcul::pourcent()
{
    if (const std::optional<double> v = nombrecalcul(affichage))
        affichage = textecalcul(*v / 100);
    derniereentree = "OPS";
    // The percentage counts as an operand and replaces the pending operation with a product: 200 +
    // 10 % shows "0,1", and = then gives 200 X 0,1 = 20.
    operationattente = "%";
    ++nboperandes;
    drapvirgule = true;
}

namespace
{

// The pending operation on the two operands; none when it does nothing
// (a division by zero, "=" with no number, an unknown operation).
std::optional<double> calculer(const std::string& operation, double a, double b)
{
    if (operation == "+")
        return a + b;
    if (operation == "-")
        return a - b;
    if (operation == "X" || operation == "%")
        return a * b;
    if (operation == "/")
        return b == 0 ? std::nullopt : std::optional<double>(a / b);
    // A number typed after "=" replaces the old result: 2 X 3 = 4 + 1 = gives 5.
    if (operation == "=")
        return b;
    return std::nullopt;
}

} // namespace

void Calcul::operation(std::string_view c)
{
    affichageavant = affichage;
    if (derniereentree == "NUMS")
        ++nboperandes;
    switch (nboperandes) {
    case 0:
        if (c == "-" && derniereentree != "NEG") {
            affichage = "-" + affichage;
            derniereentree = "NEG";
        }
        break;
    case 1:
        operande1 = affichage;
        // A minus right after another operator is the sign of the next number, so 5 X - 3 = gives
        // -15. After "=" it is a subtraction from the result.
        if (c == "-" && derniereentree != "NUMS" && operationattente != "=") {
            affichage = "-";
            derniereentree = "NEG";
        }
        break;
    case 2: {
        operande2 = affichageavant;
        const std::optional<double> a = nombrecalcul(operande1), b = nombrecalcul(operande2);
        if (a && b)
            if (const std::optional<double> r = calculer(operationattente, *a, *b))
                operande1 = textecalcul(*r);
        // When nothing could be calculated the first operand is shown again unchanged: 7 / 0 =
        // leaves "7,".
        affichage = operande1;
        nboperandes = 1;
        break;
    }
    // Repeated % keys can take the count to three or more; no calculation then runs until a reset
    // or cancel sets it back to zero.
    default:
        break;
    }
    // After a sign the pending operation must stay, or the X in 5 X - 3 would be lost.
    if (derniereentree != "NEG") {
        derniereentree = "OPS";
        operationattente = std::string(c);
    }
}

} // namespace Vexo
