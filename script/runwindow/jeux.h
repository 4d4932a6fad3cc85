// The state of the game and input instructions that the run-time window's
// own handlers read: the drag settings and records (SPRITEMOUSE), the
// animations (SPRITEANIME), the sprite stage and its sprites (SPRITE), the
// mouse zones and the last mouse event (MOUSE) and the joystick (JOYSTICK).
// The instructions (script/gadgets) write it; the window's mouse handlers
// and its two game timers (souris.cpp, tics.cpp) act on it. The engine
// initialisation puts all of it back, at start-up and at the end of every run.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "graphics/cbitmap.h"
#include "graphics/csprite.h"
#include "graphics/cspritebitmaps.h"
#include "platform/gdi/dc.h"

namespace Vexo
{

// ---- Dragging and the mover's records. Kind codes in the table: 0 none,
// 1 picture element, 2 drawing surface, 3 image object, 4 sprite.
extern int16_t drapglisser; // 1 while the mouse drags elements
extern int32_t axeglisser;  // 0 free, 1 horizontal only, 2 vertical only
// 0..3 limits of the controls (x with the page offset), 4..5 grid steps,
// 6 collision mode, 7..8 the element moved, 9..10 the element hit,
// 11..12 the mover of the last recorded hit, 13 the hit image object's tag
// number, 14..17 limits of the sprites, 18 unused.
extern std::array<int32_t, 19> tabglisser;

// ---- Animations: rows 0..31 the animations (row n also holds sprite n's
// cell cycle; row 32 only sprite 32's). Columns: 0 running, 1 kind, 2 number,
// 3 dx, 4 dy, 5 reaction, 6 script, 7 block, 8 alternation, 9 pause,
// 10 pause counter, 11 first cell + 1, 12 last cell + 1, 13 current cell + 1,
// 14 cycle state (0 looping, 1 once, 2 once finished, 3 looping paused).
extern std::array<std::array<int32_t, 16>, 33> tabanimations;
extern int32_t animationcourante; // the animation whose program runs; -1 none

// ---- The sprite stage and the sprites 1..255.
struct SceneSprites {
    std::unique_ptr<cBitmap> image;
    int16_t cible = 0; // 0 none, 1..25 drawing surface cible - 1, 26 the sheet
    gdi::Dc dccible;
    int32_t largeur = 0, hauteur = 0;
};
extern SceneSprites scenesprites;
struct EntreeSprite {
    std::unique_ptr<CSprite> sprite;
    std::shared_ptr<cSpriteBitmaps> planche; // each sprite owns its sheet
    int32_t charge = 0;
    int32_t nbcellules = 0;
};
// Entries 1..n (entry 0 unused); empty (n = 0) after a reset.
extern std::vector<EntreeSprite> tabsprites;
int nbsprites();
// Sprite n when the stage exists, n is in the table and its sheet is loaded.
CSprite* spriteutilisable(int n);
// The stage's device context; invalid without a stage. Other drawing
// instructions (GDIPLUS on target 26) draw into the stage through it.
gdi::Dc dcscene();

// ---- Mouse zones: per target 0..26 (26 the window) and zone 0..128 the
// planes 0 button, 1..4 x1 y1 x2 y2 (sheet x with the page offset), 5
// script, 6 block.
using ZoneSouris = std::array<int16_t, 7>;
extern std::array<std::array<ZoneSouris, 129>, 27> tabzonessouris;
extern std::array<int16_t, 27> zonessuspendues;
extern int16_t premierezone, dernierezone;
extern std::array<int16_t, 2> zonetouchee; // zone and button of the last hit
struct EvenementSouris {
    int32_t cible = 0;  // 0..24 a surface, 25 the sheet, 26 the window
    int32_t bouton = 0; // 1 left, 2 right, 4 middle; the buttons held during a move
    double x = 0, y = 0;
};
extern EvenementSouris evenementsouris;

// ---- The joystick.
struct EtatJoystick {
    int16_t pret = 0, interrogation = 0, direction = 0;
    // The last poll: positions 0..65535, button bits, pressed count.
    uint32_t x = 32768, y = 32768, boutons = 0, nombre = 0;
    int32_t copieboutons = 0, copienombre = 0;
    std::array<std::array<int32_t, 2>, 9> directions{};
    std::array<std::array<int32_t, 4>, 16> boutonsprog{}; // bits, script, block, armed
};
extern EtatJoystick etatjoystick;

// ---- The image objects' release event (SPRITEOBJECT): program (in tens),
// block (0..65535, run whole), the object released last, armed.
struct EvenementObjet {
    int32_t script = 0, bloc = 0;
    int16_t relache = 0, arme = 0;
};
extern EvenementObjet evtobjet;

// ---- The selection frames (SELECTIONFRAME, PAOCOMMANDS): while their mode
// is on, a press arms the frames instead of testing zones.
extern int16_t modecadre;

// Runs a bound program through the window's event runner: the script
// rounded down to tens; nothing for a script outside 10..640 or a block
// outside 16 bits. True when the runner ran it.
bool lancerprogramme(int64_t script, int64_t bloc);

// Installs the reset of all this state in the engine initialisation (once).
void installerjeux();

} // namespace Vexo
