/*
 * Holds the shared state of the game and input instructions and returns it to its resting values.
 * The reset is registered with the engine initialisation by installerjeux and works on the globals
 * directly, so a table or field added here needs its own line in it. Sprite access goes through
 * the stage: with no target set, neither a sprite nor a device context is given out. Bound
 * programs leave through lancerprogramme, which needs a loaded window.
 */
#include "script/runwindow/jeux.h"

#include <cmath>

#include "script/interpreter/vexo.h"
#include "script/runwindow/etatfenetre.h"
#include "script/runwindow/frmvexo1.h"

namespace Vexo
{

int16_t drapglisser = 0;
int32_t axeglisser = 0;
std::array<int32_t, 19> tabglisser{};
std::array<std::array<int32_t, 16>, 33> tabanimations{};
int32_t animationcourante = -1;
SceneSprites scenesprites;
std::vector<EntreeSprite> tabsprites;
std::array<std::array<ZoneSouris, 129>, 27> tabzonessouris{};
std::array<int16_t, 27> zonessuspendues{};
int16_t premierezone = 0, dernierezone = 16;
std::array<int16_t, 2> zonetouchee{};
EvenementSouris evenementsouris;
EtatJoystick etatjoystick;
EvenementObjet evtobjet;
int16_t modecadre = 0;

int nbsprites()
{
    return tabsprites.empty() ? 0 : static_cast<int>(tabsprites.size()) - 1;
}

CSprite* spriteutilisable(int n)
{
    // The range is tested before the table is indexed; entry 0 is refused, and an empty table
    // refuses every number since nbsprites is then 0.
    if (scenesprites.cible == 0 || n < 1 || n > nbsprites())
        return nullptr;
    EntreeSprite& e = tabsprites[static_cast<std::size_t>(n)];
    return e.charge != 0 ? e.sprite.get() : nullptr;
}

gdi::Dc dcscene()
{
    return scenesprites.cible != 0 && scenesprites.image ? scenesprites.image->hDC() : gdi::Dc();
}

bool lancerprogramme(int64_t script, int64_t bloc)
{
    // Rounds down to tens: 127 gives 120, 649 gives 640 and is accepted, 9 gives 0 and is refused.
    const int64_t s = static_cast<int64_t>(std::floor(static_cast<double>(script) / 10.0)) * 10;
    if (s < 10 || s > 640 || bloc < -32768 || bloc > 32767)
        return false;
    FrmVexo1* f = fenetrechargee();
    if (!f)
        return false;
    f->lancerevenement(static_cast<int32_t>(s), static_cast<int32_t>(bloc));
    return true;
}

namespace
{

void initjeux()
{
    drapglisser = 0;
    axeglisser = 0;
    for (std::size_t i = 0; i <= 17; ++i)
        tabglisser[i] = 0;
    for (auto& ligne : tabanimations)
        for (std::size_t c = 0; c <= 14; ++c)
            ligne[c] = 0;
    animationcourante = -1;
    scenesprites.cible = 0;
    scenesprites.image.reset();
    scenesprites.dccible = {};
    tabsprites.clear();
    // Only the zones set are cleared: the table's pages that no program
    // wrote stay unmapped.
    for (auto& cible : tabzonessouris)
        for (auto& zone : cible)
            if (zone != ZoneSouris{})
                zone.fill(0);
    zonessuspendues.fill(0);
    premierezone = 0;
    dernierezone = 16;
    zonetouchee = {0, 0};
    etatjoystick.pret = etatjoystick.interrogation = etatjoystick.direction = 0;
    for (auto& d : etatjoystick.directions)
        d = {0, 0};
    for (auto& b : etatjoystick.boutonsprog)
        b = {0, 0, 0, 0};
    evtobjet = {};
    modecadre = 0;
    tabtouches = {};
}

} // namespace

void installerjeux()
{
    static bool installe = false;
    if (installe)
        return;
    installe = true;
    ajouterinitmoteur(initjeux);
    // The first call also resets at once, so the state is ready without waiting for an engine
    // initialisation.
    initjeux();
}

} // namespace Vexo
