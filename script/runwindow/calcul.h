// The arithmetic of the window's calculator: immediate execution from left
// to right without precedence (1 + 2 X 3 = gives 9), on display texts that
// write the decimal comma ("12," while twelve is typed, "12,5" once the
// comma key was pressed, "0,25" for a result). Operands are kept as those
// texts and turned into numbers only when an operation runs; a step whose
// conversion fails is skipped alone.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Vexo
{

struct Calcul {
    // The display.
    std::string affichage = "0,";
    // The state, in the order the calculator keeps it.
    std::string operande1, operande2;
    bool drapvirgule = false;
    int16_t nboperandes = 0;
    std::string derniereentree; // "NONE", "NUMS", "NEG", "OPS"
    std::string operationattente;
    std::string affichageavant;

    // The reset of the CALCULATOR instruction: no pending operation, the
    // zero reading; the operands stay.
    void reinit();
    // The keys, by their captions: "C", a digit, ".", "%", and "+", "-",
    // "X", "/", "=".
    void annuler();
    void chiffre(std::string_view d);
    void virgule();
    void pourcent();
    void operation(std::string_view c);
};

// A display text as a number: an optional "-", digits with the comma as
// the decimal separator, an optional trailing comma, an optional exponent
// ("12," 12, ",5" 0.5, "-1,5E+20"); none for a text without a digit.
std::optional<double> nombrecalcul(std::string_view texte);
// A number as the display writes it: at most 15 significant digits, the
// comma, no trailing zeros nor comma ("0,25", "6", "-15").
std::string textecalcul(double v);

} // namespace Vexo
