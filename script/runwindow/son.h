// The run-time window's sound parts: the four WAV graphs (a frame with an
// upper and a lower channel picture, a scroll slider, the selection shapes
// and the play cursor lines of each), the play cursor's 50 ms timer
// `Timer1` and the MP3 encoding's progress bar `Blame`. The WAV instruction
// (script/gadgets) drives them; the handlers here let the user select with
// the mouse, scroll a zoomed view and see the cursor move while a sound
// plays.
#pragma once

#include "controls/xp_progressbar.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/line.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/shape.h"
#include "platform/forms/timer.h"
#include "platform/ocx/slider.h"

#include <array>
#include <cstdint>

namespace Vexo
{

class FrmVexo1;

// Buffer elements per pixel of each graph's view (0 until drawn).
extern std::array<double, 4> echellegraphes;
// The graph whose sound plays last, its length in frames, and the guard of
// the cursor timer's tick.
extern int16_t graphelecture, drapcurseur;
extern int32_t longueurlecture;
// The MP3 encoding's bit rate (kbit/s) and preset, set at each load.
extern int32_t debitmp3, qualitemp3;
// Draws a view of graph n (start and length in elements): filled by the
// sound family; the slider's redraw does nothing until then.
extern void (*dessinercanaux)(int32_t debut, int32_t longueur, int n);

struct GraphesSon {
    explicit GraphesSon(FrmVexo1& f);

    // Graph n: frames 0 and 1 on the window, 2 and 3 on the sheet.
    forms::ControlArray<forms::PictureBox> Strgraphe;
    forms::ControlArray<forms::PictureBox> Candroite, Cangauche;
    forms::ControlArray<ocx::Slider> JScan;
    // Selection shapes and cursor lines, two per graph, one in each channel
    // picture (selcan() and the lines 2n, 2n + 1).
    forms::ControlArray<forms::Shape> Selcan;
    forms::ControlArray<forms::Line> WLine1;
    forms::Timer Timer1;
    controls::XP_ProgressBar Blame;

    // At each load: the design, the player's flags, the MP3 settings, the
    // cursor timer on (its first tick switches it off).
    void concevoir();
    // Stops a sound that plays: timer off, player stopped and closed, the
    // cursor of the graph played hidden.
    void arreterlecture();
    // The cursor timer's tick.
    void Timer1_Timer();
    // The slider's redraw of graph n (its Change event).
    void JScan_Change(int n);

private:
    void souris(int n, int bouton, float x, bool appui);
    void doubleclic(int n);
    bool changeencours_ = false;
};

} // namespace Vexo
