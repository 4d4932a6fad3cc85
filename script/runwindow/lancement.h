// Opening the run-time window, as the desk, the program editor and the
// tool windows do it.
//
//   Vexo::installertout();                    // once (script/installation/installation.h)
//   ... install the program's scripts in the store (compiler) ...
//   Module1::origineexec = 5;                 // who opens the run
//   Vexo::FinExecution fin = Vexo::executerprogramme(&forms::instance<FrmVexo>());
//   if (fin.etat != 0) ...                    // the run failed, or opened no window
//
// The window's load runs script 10 of the store with the argument as V0;
// it stays open only when that run opened a window (WINDOW A, B, F 8/9 ...),
// and closes at END, after an error, by Escape, its close controls or its
// `term` menu item, each way running the clean-up, which cuts the store
// back to what it held at the opening and re-initialises the engine.
#pragma once

#include <cstdint>
#include <functional>

namespace forms
{
class Form;
}

namespace Vexo
{

// How the run ended, read once the window has closed: `etatexec` (0 when
// the run went well; 1 when no window was opened or the run failed) and
// `drapfin` (1 after END).
struct FinExecution {
    int16_t etat = 0;
    int16_t fin = 0;
};

// Shows the window modal over its owner (none: over the screen) and
// returns when it has closed. `scriptedite` becomes 10 first.
FinExecution executerprogramme(forms::Form* proprietaire, int16_t argument = 1);
// The same without modality (bank and manager programs): returns once the
// window is shown, or has already closed after its load run.
void ouvrirprogramme(forms::Form* proprietaire, int16_t argument = 1);

// Set by an opener that shows a busy animation while the program starts:
// called with `origineexec` once the load run kept the window.
extern std::function<void(int16_t origine)> arreteranimationouvreur;

} // namespace Vexo
