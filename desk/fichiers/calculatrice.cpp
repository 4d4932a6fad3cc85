/*
 * Runs a pocket calculator key by key, its display being a text with a decimal comma. `entree`
 * tells what the last key left (digits, a sign, an operator) and so whether the next digit starts
 * a new number; `nbop` counts the operands at hand. An operator key computes the pending operation
 * once two operands are there, then becomes the pending one itself. Operations thus run in typing
 * order: 2 + 3 X 4 = gives 20.
 */
#include "desk/fichiers/calculatrice.h"

#include "platform/text/numbers.h"

#include <algorithm>
#include <cmath>

namespace Module1
{

double Calculatrice::valeur(const std::string& t)
{
    std::string s = t;
    std::replace(s.begin(), s.end(), ',', '.');
    return numtext::val(s);
}

std::string Calculatrice::texte(double v)
{
    std::string s = numtext::text(v);
    std::replace(s.begin(), s.end(), '.', ',');
    return s;
}

void Calculatrice::reinit()
{
    virgule = 0;
    nbop = 0;
    entree = "NONE";
    operateur = " ";
    affichage = "0,";
}

void Calculatrice::chiffre(int d)
{
    if (entree != "NUMS") {
        affichage = ",";
        virgule = 0;
    }
    // Before the separator a digit goes in front of the comma ("5," then 2 gives "52,"), after it
    // at the end ("52," then 3 gives "52,3").
    const char c = char('0' + std::clamp(d, 0, 9));
    if (virgule != 0) {
        affichage += c;
    } else {
        affichage = affichage.substr(0, affichage.find(',')) + c + ",";
    }
    // The display was reset above, so the minus typed earlier is put back here.
    if (entree == "NEG")
        affichage = "-" + affichage;
    entree = "NUMS";
}

void Calculatrice::separateur()
{
    if (entree == "NEG")
        affichage = "-,";
    else if (entree != "NUMS")
        affichage = ",";
    virgule = -1;
    entree = "NUMS";
}

void Calculatrice::pourcent()
{
    affichage = texte(valeur(affichage) / 100);
    entree = "Ops";
    operateur = "%";
    ++nbop;
    virgule = -1;
}

void Calculatrice::effacer()
{
    affichage = "0,";
    op1 = "0";
    op2 = "0";
    virgule = 0;
    nbop = 0;
    entree = "NONE";
    operateur = " ";
}

void Calculatrice::operation(const std::string& touche)
{
    affichagegarde = affichage;
    if (entree == "NUMS")
        ++nbop;
    // A number typed after the percent key makes a third operand: it takes
    // the second's place, so that results go on.
    if (nbop > 2)
        nbop = 2;
    switch (nbop) {
    case 0:
        if (touche == "-" && entree != "NEG") {
            affichage = "-" + affichage;
            entree = "NEG";
        }
        break;
    case 1:
        op1 = affichage;
        // After an operator, "-" is the sign of the second number: in 5 X - 3 = the pending X is
        // kept and the result is -15.
        if (touche == "-" && entree != "NUMS" && operateur != "=") {
            affichage = "-";
            entree = "NEG";
        }
        break;
    default: {
        op2 = affichagegarde;
        const double a = valeur(op1), b = valeur(op2);
        if (operateur == "+")
            op1 = texte(a + b);
        else if (operateur == "-")
            op1 = texte(a - b);
        else if (operateur == "X")
            op1 = texte(a * b);
        else if (operateur == "/" && b != 0)
            op1 = texte(a / b);
        else if (operateur == "=")
            op1 = texte(b);
        else if (operateur == "%")
            op1 = texte(a * b);
        // The result becomes the first operand of the next operation. With a divisor of 0 no
        // branch applies and op1 is shown unchanged.
        affichage = op1;
        nbop = 1;
        break;
    }
    }
    if (entree != "NEG") {
        entree = "OPS";
        operateur = touche;
    }
}

} // namespace Module1
