// The window's balloon `Bullet`: one InfoBulle on the window itself, hidden
// when the window opens, driven by BULLET. A choice in its list closes it
// and runs the program from its `Groupe` with V0 = `Bloc`; when it closes
// (its time ran out, Arreter, its close box) the window hides it. A run's
// clean-up closes a balloon still shown.
#pragma once

namespace controls
{
class InfoBulle;
}

namespace Vexo
{

// Installs the balloon among the window's fixed controls and its clean-up
// step (before the window is first made; later calls do nothing).
void installerbulle();
// The balloon of the loaded window; null without one.
controls::InfoBulle* bulle();

} // namespace Vexo
