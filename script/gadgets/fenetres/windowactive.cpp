// WINDOWACTIVE: the window takes the user's input (A 1) or refuses it
// (A 0) while the program goes on; B tells which holds. A disabled window
// receives neither clicks nor keys, Escape included.
#include "script/gadgets/cadregadget.h"
#include "script/gadgets/gadgets.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/frmvexo1.h"

namespace Vexo
{

void execwindowactive()
{
    switch (lirelettre()) {
    case 'A':
        if (gadgets::nombres(1))
            if (FrmVexo1* f = fenetrechargee()) {
                const bool actif = gadgets::drapeau(tabargs[0]);
                if (f->enabled() != actif)
                    f->setEnabled(actif);
            }
        break;
    case 'B': {
        FrmVexo1* f = fenetrechargee();
        gadgets::rendre(gadgets::oui(f && f->enabled()));
        break;
    }
    default:
        break;
    }
    if (etatexec == 0)
        passerenonce();
}

} // namespace Vexo
