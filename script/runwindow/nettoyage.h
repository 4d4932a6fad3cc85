// Hooks of the end-of-run clean-up (FrmVexo1::nettoyerexecution) for the
// families that start things a run must stop: the speech voice (step 1),
// the balloon (2), the animation and joystick timers (6), the database
// tables (7), the WAV player (9), a redirected print job (11), the MP3
// encoder and the zip reader (13), the page layout (14), the 3-D scene
// (15), AVI writing (16), the ray tracer (17), GDI+ (19), the media player
// (23), connections (25), the run's data kept unless a manager program
// keeps it (28). Each step's hooks run in the order added. The engine's
// own stores go through the interpreter's end-of-run steps
// (ajouterfinexecution), run after the engine initialisation.
#pragma once

#include <functional>

namespace Vexo
{

void ajouternettoyage(int etape, std::function<void()> f);
// A busy flag the clean-up waits for (yielding) before it stops the
// timers: an animation tick, a mouse handler still inside its body.
void ajouteroccupation(std::function<bool()> occupe);

// Leaving the manager panel: the run data a manager program kept from run
// to run (stacks, variable tables, data tables, manager lists, database
// catalogue) erased, and nothing kept any more. Nothing while none is kept.
void effacerdonneesgardees();

} // namespace Vexo
