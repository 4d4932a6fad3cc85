// The instructions that create or drive the run-time window's elements,
// one file per instruction (window.cpp, label.cpp, combobox.cpp ...), on
// the shared gadget frame (cadregadget.h), grouped by family: the lists
// (listes.h) and the values and dates (calendriers.h for the dates).
// installergadgets() installs them, their controls on the window, and
// every instruction family below them (the engine's own, files, system,
// storage), so that an opener of the run-time window needs one call,
// before the window is first made.
#pragma once

#include <QRect>
#include <cstdint>
#include <functional>

namespace Vexo
{

// Installs the handlers (later calls do nothing).
void installergadgets();

// ---- Handlers (instruction codes in brackets).
void execwindow(); // 43
void execlabel();  // 44

// The lists (installationlistes.cpp installs their controls).
void execcombobox();    // 47
void execlistbox();     // 48
void execlistboxcase(); // 70
void execimagecombo();  // 141
void execlistboxlist(); // 152
void execcoollist();    // 159
void installerlistes();

// The values and dates (installationvaleurs.cpp).
void execprogressbar();   // 58
void exechscrollbar();    // 76
void execvscrollbar();    // 77
void execmonthview();     // 97
void execdtpicker();      // 100
void execupdownv();       // 121
void execupdownh();       // 125
void execprogressbarxp(); // 158
void execslider();        // 182
void installervaleurs();
void installerplagesxp(); // the drawn bars' ranges cleared with the engine

// The place and size (twips) of the window that opened the run
// (`origineexec`), over which WINDOW F styles 8 and 9 stand; false when
// there is none (style 8 then covers the screen, style 9 is centred on it).
// Set by the windows that open runs.
extern std::function<bool(int16_t origine, QRect& twips)> rectangleouvreur;

} // namespace Vexo
