// The instructions that create or drive the run-time window's elements,
// one file per instruction (window.cpp, label.cpp, textbox.cpp ...; the
// letters that several instructions share in a file of their family:
// cadregadget.h for all, zonetexte.h, cases.h). installergadgets() installs them with every instruction
// family below them (the engine's own, files, system, storage), so that an opener of the run-time window
// needs one call.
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
// Text boxes, balloon, buttons and frames (textbox.cpp ... calculator.cpp).
void exectextbox();       // 113
void exectextboxtext();   // 45
void execbullet();        // 38
void execcheckbox();      // 67
void execoptionbutton();  // 66
void execcommandbutton(); // 170
void execborder();        // 164
void execframe();         // 65
void execcalculator();    // 107
// Lays the calculator's keys out over its size (CALCULATOR A and B).
void disposecalculatrice();
// The designs of member 0 and the window's fixed controls of these
// families (called by installergadgets()).
void installercommandbutton();
void installerframe();
void installerbullet();
void installertextes();
// How many seconds BULLET P shows the balloon (0: until it is closed); 4
// after every interpreter reset.
extern int16_t dureebulle;

// The place and size (twips) of the window that opened the run
// (`origineexec`), over which WINDOW F styles 8 and 9 stand; false when
// there is none (style 8 then covers the screen, style 9 is centred on it).
// Set by the windows that open runs.
extern std::function<bool(int16_t origine, QRect& twips)> rectangleouvreur;

} // namespace Vexo
