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
void execwindow(); // 43
void execlabel();  // 44

// Pictures: files, filters, memory pictures, image boxes and lists, the
// viewer, the scrolling views.
void execimageobject();   // 74
void execpicturefile();   // 91
void execgraphicfilter(); // 93
void execpicturescroll(); // 118
void execimagebox();      // 137
void execpictureobject(); // 162
void execviewpicture();   // 172
// Sprites and input: the stage and sprites, dragging, animations, the
// mouse, the keyboard, the joystick.
void execmouse();       // 71
void execkeyboard();    // 112
void execjoystick();    // 131
void execsprite();      // 132
void execspritemouse(); // 143
void execspriteanime(); // 146
// The image lists' control (kind 75), before the window is first made.
void installerlistesimages();

// The place and size (twips) of the window that opened the run
// (`origineexec`), over which WINDOW F styles 8 and 9 stand; false when
// there is none (style 8 then covers the screen, style 9 is centred on it).
// Set by the windows that open runs.
extern std::function<bool(int16_t origine, QRect& twips)> rectangleouvreur;

} // namespace Vexo
