// JOYSTICK: joystick 0 for a running program: prepared with a polling
// interval, polled on the window's joystick timer while polling is on,
// its direction and buttons read, and its four directions and up to 16
// button combinations bound to programs, which the timer's tick runs
// (script/runwindow/tics.cpp).
#include "platform/media/manette.h"
#include "script/gadgets/cadregadget.h"
#include "script/gadgets/gadgets.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/frmvexo1.h"
#include "script/runwindow/jeux.h"

namespace Vexo
{

namespace
{

forms::Timer* minuterie()
{
    FrmVexo1* f = fenetrechargee();
    return f ? &f->jeux : nullptr;
}

// A: the timer off, one poll, ready with polling off, the new interval.
void preparer()
{
    if (!gadgets::nombres(1))
        return;
    forms::Timer* t = minuterie();
    if (t)
        t->setEnabled(false);
    EtatJoystick& j = etatjoystick;
    media::EtatManette m;
    media::lireManette(m);
    j.x = m.x;
    j.y = m.y;
    j.boutons = m.boutons;
    j.nombre = m.nombre;
    j.pret = 1;
    j.interrogation = 0;
    j.direction = 0;
    j.copieboutons = j.copienombre = 0;
    if (t)
        t->setInterval(static_cast<int>(borner(tabargs[0], 1, 10000)));
}

} // namespace

void execjoystick()
{
    EtatJoystick& j = etatjoystick;
    const bool pret = j.pret == 1;
    switch (lirelettre()) {
    case 'A':
        preparer();
        break;
    case 'B':
        if (!gadgets::nombres(1) || !pret)
            break;
        j.interrogation = static_cast<int16_t>(borner(tabargs[0], 0, 1));
        if (forms::Timer* t = minuterie())
            t->setEnabled(j.interrogation == 1);
        break;
    case 'C':
        gadgets::rendre(pret ? j.interrogation : 0);
        break;
    case 'D':
        gadgets::rendre(pret ? j.direction : 0);
        break;
    case 'E':
        if (gadgets::nombres(3)) {
            auto& d = j.directions[static_cast<std::size_t>(borner(tabargs[0], 0, 3)) + 1];
            d = {gadgets::entier(tabargs[1]), gadgets::entier(tabargs[2])};
        }
        break;
    case 'F':
        gadgets::rendre({pret ? double(j.boutons) : 0.0, pret ? double(j.nombre) : 0.0});
        break;
    case 'G':
        if (gadgets::nombres(4)) {
            const auto bits = static_cast<int32_t>(borner(tabargs[1], 0, 1024));
            const auto script = static_cast<int32_t>(borner(tabargs[2], 0, 640));
            const auto bloc = static_cast<int32_t>(borner(tabargs[3], 0, 65535));
            const int32_t arme = bits != 0 && script != 0 && bloc != 0 ? 1 : 0;
            j.boutonsprog[static_cast<std::size_t>(borner(tabargs[0], 0, 15))] = {bits, script, bloc, arme};
        }
        break;
    case 'H':
        gadgets::rendre({pret ? double(j.copieboutons) : 0.0, pret ? double(j.copienombre) : 0.0});
        break;
    default:
        break;
    }
    if (etatexec == 0)
        passerenonce();
}

} // namespace Vexo
