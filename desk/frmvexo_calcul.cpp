// The program panel's calculator: its keys drive the calculator state, the
// display is the text box `Readout`.
#include "desk/frmvexo.h"

#include "platform/forms/application.h"

namespace Module1
{

namespace
{

// Runs one key on the calculator, from the display as it stands.
template <class Touche> void frapper(FrmVexo& f, Touche action)
{
    if (f.tictac != 0)
        f.Form_Click();
    forms::TextBox& affichage = f.controle<forms::TextBox>("Readout");
    f.calcul.affichage = affichage.text();
    action(f.calcul);
    affichage.setText(f.calcul.affichage);
}

} // namespace

void FrmVexo::calculreinit()
{
    calcul.reinit();
    controle<forms::TextBox>("Readout").setText(calcul.affichage);
    forms::cederSiSaisie();
}

void FrmVexo::Number1_Click(int index)
{
    frapper(*this, [index](Calculatrice& c) { c.chiffre(index); });
}

void FrmVexo::Operator_Click(int index)
{
    static const char* const touches[] = {"/", "+", "X", "-", "="};
    if (index == 5) {
        if (tictac != 0)
            Form_Click();
        Picture3(27).setVisible(false);
        forms::doEvents();
        return;
    }
    if (index < 0 || index > 4)
        return;
    frapper(*this, [index](Calculatrice& c) { c.operation(touches[index]); });
}

void FrmVexo::calcul_Click(int index)
{
    switch (index) {
    case 1:
        frapper(*this, [](Calculatrice& c) { c.pourcent(); });
        return;
    case 12:
        frapper(*this, [](Calculatrice& c) { c.effacer(); });
        return;
    case 13:
        frapper(*this, [](Calculatrice& c) { c.separateur(); });
        return;
    default:
        return;
    }
}

} // namespace Module1
