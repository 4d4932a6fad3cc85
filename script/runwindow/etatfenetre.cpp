/*
 * Defines the window's shared run state and the two functions that set parts of it back. They take
 * effect through the engine's hooks, so installeretatfenetre has to run before the first reset
 * that should reach these globals.
 */
#include "script/runwindow/etatfenetre.h"

#include "script/instructions/hote.h"
#include "script/interpreter/vexo.h"

namespace Vexo
{

int16_t drapfenetre = 0, drapmiseenpage = 0, drapexec = 0, drapchrome = 0, cadrefenetre = 0, peaufenetre = 0;
std::string adresseaide;
int16_t modesaisieexec = 0;
MarqueScripts marquescripts;
std::string origineweb;
int16_t faireminiature = 0, etatgestionnaire = 0, scriptedite = 10;
int16_t nbpages = 0, pagecourante = 0;
int32_t largeurpagefeuille = 0, colonnesfeuillet = 0, decalagepage = 0;
std::array<LigneOnglet, 33> tabonglets{};
int16_t reponsemsglpa = 0;
EvenementMenu evtmenu;
ChoixMenu choixmenu;
TableTouches tabtouches;

namespace
{

// The engine initialisation (start-up and the end of every run).
void initfenetre()
{
    drapoccupe = 0;
    // Turning the mode off leaves the last key and the table of entries as they were.
    tabtouches.mode = 0;
    drapmiseenpage = 0;
    nbpages = pagecourante = 0;
    decalagepage = largeurpagefeuille = colonnesfeuillet = 0;
    reponsemsglpa = 0;
    peaufenetre = 0;
    adresseaide.clear();
    tabonglets.fill({});
}

// The interpreter reset.
void razfenetre()
{
    evtmenu = {};
    choixmenu = {};
    cadrefenetre = 0;
    drapmiseenpage = 0;
}

} // namespace

void installeretatfenetre()
{
    static bool installe = false;
    // Without this guard a second call would register both functions again.
    if (installe)
        return;
    installe = true;
    ajouterinitmoteur(initfenetre);
    ajouterreinit(razfenetre);
}

} // namespace Vexo
