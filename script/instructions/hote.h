// What the instructions ask of the run-time window: its nine clocks, the
// element registry that limits ALIAS bindings, and the end of an event run.
// The window implements HoteExecution and installs itself with fixerhote();
// until then a null host answers (no element, clocks that never tick).
//
// The clocks' settings (interval, tag, running) are kept here so that CLOCK
// reads them back the same way whoever hosts the run; the host only drives
// a timer per clock and calls tichorloge(n) at each tick.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace Vexo
{

class HoteExecution
{
public:
    virtual ~HoteExecution() = default;
    // Clock n (0..8): ticks every `intervalle` ms while `marche`, stopped otherwise.
    virtual void reglerhorloge(int n, bool marche, int32_t intervalle)
    {
        (void)n, (void)marche, (void)intervalle;
    }
    // Highest element index created so far on the window for a bound kind
    // of ALIAS (1..10 inside the sheet, 11..20 on the window); 0 when none.
    virtual int dernierelement(int genrelie)
    {
        (void)genrelie;
        return 0;
    }
    // Called after an event run started by executerevenement() ended
    // (`drapoccupe` is already clear): the window closes after an error or
    // END, or when its escape flag is set.
    virtual void finevenement() {}
};

// The host in use; never null.
HoteExecution& hote();
// Installs a host (nullptr puts the null host back).
void fixerhote(HoteExecution* h);

// ---- The nine clocks.
struct Horloge {
    int32_t intervalle = 0;
    bool marche = false;
    std::string etiquette = "0:0"; // "script:block"
};
extern std::array<Horloge, 9> horloges;

// The window opens: every clock stopped, tag "0:0", interval 0.
void ouvrirhorloges();
// A run ends: every clock stops (tags and intervals stay).
void arreterhorloges();

// Splits a tag "script:block" at its first ":" (script 0 when there is no
// ":"); the numbers as read, not limited.
void lireetiquette(const std::string& etiquette, double& script, double& bloc);

// ---- Event runs.
// 1 while a run of the window is in progress: element events and clock
// ticks are then refused and lost, not queued.
extern int16_t drapoccupe;

// Runs the program from `script` (rounded down to tens) with V0 = bloc,
// unless a run is in progress, no program is loaded or the script rounds to
// 0. Answers true when it ran.
bool executerevenement(int32_t script, int32_t bloc);

// The tick of clock n: runs the block of its tag through executerevenement
// (a block above 32767 becomes 0); nothing for a stopped clock, an empty tag
// or script 0.
void tichorloge(int n);

} // namespace Vexo
