// The instructions that create or drive the run-time window's elements,
// one file per instruction: WINDOW (window.cpp) and LABEL (label.cpp) so
// far. installergadgets() installs them with every instruction family
// below them (the engine's own, files, system, storage), so that an opener of the
// run-time window needs one call.
#pragma once

#include <QRect>
#include <cstdint>
#include <functional>

namespace Vexo
{

// Installs the handlers (later calls do nothing).
void installergadgets();

// ---- Handlers (instruction codes in brackets).
void execwindow();       // 43
void execlabel();        // 44
void execmessagebox();   // 41
void execmenubar();      // 87
void execwindowform();   // 84
void execwindowactive(); // 153
void execcoolwindows();  // 154
void execvexodesk();     // 129
void execmschart();      // 144
// The chart control of kind 63 through the registry's factory.
void installergraphiques();

// The place and size (twips) of the window that opened the run
// (`origineexec`), over which WINDOW F styles 8 and 9 stand; false when
// there is none (style 8 then covers the screen, style 9 is centred on it).
// Set by the windows that open runs.
extern std::function<bool(int16_t origine, QRect& twips)> rectangleouvreur;

} // namespace Vexo
