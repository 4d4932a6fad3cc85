// KEYBOARD: the keyboard mode of the run-time window (0 off: Escape ends
// the run; 1 the last key released is recorded; 2 each key runs its own
// binding; 3 every key runs the binding of key number 0), the bindings of
// key numbers 0..100 to programs, and the last key number. The window's
// key handler (script/runwindow/touches.cpp) does the rest.
#include <cmath>

#include "platform/text/numbers.h"
#include "script/gadgets/cadregadget.h"
#include "script/gadgets/gadgets.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/etatfenetre.h"

namespace Vexo
{

void execkeyboard()
{
    TableTouches& t = tabtouches;
    switch (lirelettre()) {
    case 'A':
        t.mode = 0;
        t.derniere = 0;
        for (auto& rangee : t.table)
            rangee.fill(0);
        break;
    case 'B':
        if (gadgets::nombres(1))
            t.mode = static_cast<int16_t>(borner(tabargs[0], 0, 3));
        break;
    case 'C':
        gadgets::rendre(t.mode);
        break;
    case 'D':
        gadgets::rendre(t.derniere);
        break;
    case 'E':
        t.derniere = 0;
        break;
    case 'F': {
        if (!gadgets::nombres(3))
            break;
        const auto k = static_cast<std::size_t>(borner(tabargs[0], 0, 100));
        t.table[0][k] = static_cast<int16_t>(borner(tabargs[1], 0, 640));
        int16_t argument = 0;
        if (numtext::toInt16(tabargs[2], argument))
            t.table[1][k] = argument;
        break;
    }
    case 'G': {
        if (!gadgets::nombres(1))
            break;
        const auto k = static_cast<std::size_t>(borner(tabargs[0], 0, 100));
        gadgets::rendre({double(t.table[0][k]), double(t.table[1][k])});
        break;
    }
    default:
        break;
    }
    if (etatexec == 0)
        passerenonce();
}

} // namespace Vexo
