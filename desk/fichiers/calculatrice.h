// The program panel's four-function calculator with its percent key: the
// state behind its display, key by key. Numbers are texts with "," as the
// decimal separator ("0," after a reset); the display is the caller's text
// box, handed in and read back around each key.
#pragma once

#include <cstdint>
#include <string>

namespace Module1
{

class Calculatrice
{
public:
    std::string affichage = "0,"; // the display (Readout)
    std::string op1, op2;         // first operand and running result, second operand
    std::string affichagegarde;   // the display as an operator key found it
    int16_t virgule = 0;          // -1 once the separator of the number typed was entered
    int16_t nbop = 0;             // operands entered; a result at 2
    std::string entree = "NONE";  // the last key: NONE, NUMS, OPS, NEG, Ops (percent)
    std::string operateur = " ";  // the pending operator: " ", "+", "-", "X", "/", "=", "%"

    // The panel opened: everything but the operands back to the start.
    void reinit();
    void chiffre(int d);
    void separateur(); // the "." key
    void pourcent();
    void effacer(); // the "C" key
    // An operator key by its caption: "/", "+", "X", "-", "=".
    void operation(const std::string& touche);

private:
    static double valeur(const std::string& texte);
    static std::string texte(double v);
};

} // namespace Module1
