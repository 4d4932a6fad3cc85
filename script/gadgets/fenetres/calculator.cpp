// CALCULATOR: the window's pocket calculator (script/runwindow/
// calculatrice.h). A shows it with its colours at a place and size and
// starts a fresh calculation, B moves and resizes it keeping the reading,
// C shows or hides it, D sets its z-order. Its keys lay out again over
// every new size (disposecalculatrice). No key runs a script, and no
// letter reads the display.
#include "script/gadgets/cadregadget.h"
#include "script/gadgets/gadgets.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/calculatrice.h"

namespace Vexo
{

namespace
{

// Left and top 0..65535, width from 200 and height from 100.
void placer(Calculatrice* k)
{
    if (!k)
        return;
    k->move(static_cast<float>(borner(tabargs[0], 0, 65535)),
            static_cast<float>(borner(tabargs[1], 0, 65535)),
            static_cast<float>(borner(tabargs[2], 200, 65535)),
            static_cast<float>(borner(tabargs[3], 100, 65535)));
}

void creer()
{
    if (!gadgets::nombres(6))
        return;
    Calculatrice* k = calculatrice();
    if (!k)
        return;
    gadgets::fixercouleurs(k, tabargs[4], -1);
    gadgets::fixercouleurs(&k->Readout, tabargs[4], tabargs[5]);
    placer(k);
    k->calculreinit();
    disposecalculatrice();
    gadgets::montrerdevant(k);
}

} // namespace

void disposecalculatrice()
{
    if (Calculatrice* k = calculatrice())
        k->disposer();
}

void execcalculator()
{
    const uint8_t lettre = lirelettre();
    switch (lettre) {
    case 'A':
        creer();
        break;
    case 'B':
        if (gadgets::nombres(4)) {
            placer(calculatrice());
            disposecalculatrice();
        }
        break;
    case 'C':
        // The variable after the flag is passed over, unchanged.
        if (gadgets::nombres(1)) {
            lireoperande(modenombre);
            if (Calculatrice* k = calculatrice(); k && etatexec == 0)
                k->setVisible(gadgets::drapeau(tabargs[0]));
        }
        break;
    case 'D':
        if (gadgets::nombres(1))
            gadgets::ordre(calculatrice(), tabargs[0]);
        break;
    default:
        break;
    }
    if (etatexec == 0)
        passerenonce();
}

} // namespace Vexo
