// The instructions that create or drive the run-time window's elements,
// one file per instruction (window.cpp, label.cpp, combobox.cpp, textbox.cpp
// ...), on the shared gadget frame (cadregadget.h), with the letters that
// several instructions share in a file of their family (listes.h,
// calendriers.h, zonetexte.h, cases.h). installertout()
// (script/installation/installation.h) installs them with their controls on
// the window and every other instruction family, so that an opener of the
// run-time window needs one call, before the window is first made.
#pragma once

#include <QRect>
#include <cstdint>
#include <functional>

namespace Vexo
{

// ---- Handlers (instruction codes in brackets).
void execwindow();
void execlabel();
// Text boxes, balloon, buttons and frames (textbox.cpp ... calculator.cpp).
void exectextbox();
void exectextboxtext();
void execbullet();
void execcheckbox();
void execoptionbutton();
void execcommandbutton();
void execborder();
void execframe();
void execcalculator();
// Lays the calculator's keys out over its size (CALCULATOR A and B).
void disposecalculatrice();
// The designs of member 0 and the window's fixed controls of these
// families (called by installertout()).
void installercommandbutton();
void installerframe();
void installerbullet();
void installertextes();
// How many seconds BULLET P shows the balloon (0: until it is closed); 4
// after every interpreter reset.
extern int16_t dureebulle;

// The lists (installationlistes.cpp installs their controls).
void execcombobox();
void execlistbox();
void execlistboxcase();
void execimagecombo();
void execlistboxlist();
void execcoollist();
void installerlistes();

// The values and dates (installationvaleurs.cpp).
void execprogressbar();
void exechscrollbar();
void execvscrollbar();
void execmonthview();
void execdtpicker();
void execupdownv();
void execupdownh();
void execprogressbarxp();
void execslider();
void installervaleurs();
void installerplagesxp(); // the drawn bars' ranges cleared with the engine

// The browsing family (installationvues.cpp): drive, folder and file
// lists, toolbars, tool-box bars, tab strips, list views, tree views and
// grids; installervues() installs their handlers and designs.
void execdrivelistbox();
void execdirlistbox();
void execfilelistbox();
void exectreeview();
void execlistviewlist();
void execlistviewicon();
void execmsflexgrid();
void exectabstrip();
void exectabstrip2();
void exectoolboxbar();
void exectoolbarlist();
void exectoolbaricon();
void installertreeview();  // the tree colour cleared with the engine
void installertabstrip2(); // the four fixed vertical tab strips
void installervues();

// Window, chrome, dialogs and menus.
void execmessagebox();
void execmenubar();
void execwindowform();
void execwindowactive();
void execcoolwindows();
void execvexodesk();
void execmschart();
// The chart control of kind 63 through the registry's factory.
void installergraphiques();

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
// Pictures, media and drawing gadgets (installationmedias.cpp).
void execimage();
void execgif();
void execanimation();
void execvideo();
void execshape();
void execline();
void execpicturebox();
void execimageplayer();
void execvirtualform();
void execspriteobject();   // 88
void execselectionframe(); // 157
void installermedias();

// The place and size (twips) of the window that opened the run
// (`origineexec`), over which WINDOW F styles 8 and 9 stand; false when
// there is none (style 8 then covers the screen, style 9 is centred on it).
// Set by the windows that open runs.
extern std::function<bool(int16_t origine, QRect& twips)> rectangleouvreur;

} // namespace Vexo
