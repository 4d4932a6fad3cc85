// The run state of the run-time window: what must outlive one event lives
// in these globals, which the window's load and its end-of-run clean-up set
// back (with the engine initialisation and the interpreter reset).
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace Vexo
{

// The mouse buttons as the window's handlers receive them (bits).
constexpr int boutongauche = 1, boutondroit = 2;

// ---- Set up by the window instructions during the load run.
extern int16_t drapfenetre;     // 1: the load run opened the window (WINDOW A, B, F 8/9 ...)
extern int16_t drapmiseenpage;  // 1: the sheet's scroll bars must be laid out after the run
extern int16_t drapexec;        // 1 while the window is open
extern int16_t drapchrome;      // 1 once COOLWINDOWS set up its chrome
extern int16_t cadrefenetre;    // frame mode 0..5 that the load draws (WINDOW F style - 4)
extern int16_t peaufenetre;     // the first WINDOW F of a run: its style + 1 (2..5 skinned); 0 before
extern std::string adresseaide; // documentation folder of COOLWINDOWS' help picture
extern int16_t modesaisieexec;  // the run's input mode: `modesaisie` at load, then RTFTOOLS Z

// ---- The run's bookkeeping.
// The program store as it was when the window loaded; every end of run
// cuts the store back to it.
struct MarqueScripts {
    int16_t nombre = 0;
    int32_t fin = 0;
};
extern MarqueScripts marquescripts;
extern std::string origineweb;   // address of a published program run from a page; "" for a local run
extern int16_t faireminiature;   // 1: capture the window for a thumbnail before it goes
extern int16_t etatgestionnaire; // 1 while a manager program runs modeless; 2 once it ended
extern int16_t scriptedite;      // the script the program editor shows: 10 x the store's count after a run

// ---- The sheet's pages (WINDOW L / X, WINDOWFORM A, VEXODESK A).
extern int16_t nbpages;            // 0: not paged, else the number of side-by-side pages
extern int16_t pagecourante;       // the page shown, 1..nbpages; 0 while not paged
extern int32_t largeurpagefeuille; // width of one page in pixels (the visible area's when laid out)
extern int32_t colonnesfeuillet;   // the same width in character cells of 120 twips (WRITETEXT)
extern int32_t decalagepage;       // left offset of the page shown: (page - 1) x width
// The secondary sheet's tabs (WINDOWFORM), rows 1..32 (row 0 unused): the
// script and the block of the event stored under the index, and the page
// that tab shows.
struct LigneOnglet {
    int16_t script = 0, bloc = 0, page = 0;
};
extern std::array<LigneOnglet, 33> tabonglets;

// ---- The message panel, the menus and the keys.
extern int16_t reponsemsglpa; // 0 none, 1 msglpa1, 2 msglpa2, 3 msglpa, 4 a key in msglpa3
struct EvenementMenu {
    int16_t actif = 0, script = 0, bloc = 0;
};
extern EvenementMenu evtmenu; // MENUBAR K / L: every tagged item fires this one while on
struct ChoixMenu {
    int16_t script = 0, bloc = 0;
};
extern ChoixMenu choixmenu; // the item chosen last while evtmenu is on
// KEYBOARD: mode 0 keys not captured (Escape ends the run), 1 record the
// last key number, 2 each key number fires its entry, 3 every key fires
// entry 0; per key number 0..100 a script (row 0) and a block (row 1).
struct TableTouches {
    int16_t mode = 0;
    int16_t derniere = 0;
    std::array<std::array<int16_t, 101>, 2> table{};
};
extern TableTouches tabtouches;

// The window's own flags that the engine's reset leaves alone.
inline constexpr int32_t couleurborduredefaut = 0xB8B8B8;

// Puts the state the engine initialisation and the interpreter reset own
// back (installed once; also run by the window's load).
void installeretatfenetre();

} // namespace Vexo
