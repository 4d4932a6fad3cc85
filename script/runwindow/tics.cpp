// The run-time window's two game timers: `Jeux2` steps the running
// animations of SPRITEANIME through the mover and copies the sprite stage
// to its target; `jeux` polls the joystick and runs the programs bound to
// its buttons and directions. Programs go through the event runner, which
// refuses while a run is in progress.
#include <cmath>
#include <cstdlib>

#include "platform/media/manette.h"
#include "script/runwindow/deplacement.h"
#include "script/runwindow/frmvexo1.h"
#include "script/runwindow/jeux.h"
#include "script/runwindow/nettoyage.h"
#include "script/runwindow/volets.h"

namespace Vexo
{

namespace
{

bool drapanime = false; // an animation tick runs
bool drapjeu = false;   // an animation tick or a joystick tick runs
bool programme = false; // a tick runs a program (which may end the run)

// A program of a tick. The run's clean-up, which waits for the ticks,
// does not wait for the tick that ran the program ending the run.
void lancertic(int64_t script, int64_t bloc)
{
    const bool avant = programme;
    programme = true;
    lancerprogramme(script, bloc);
    programme = avant;
}

int64_t dizaine(int32_t script)
{
    return static_cast<int64_t>(std::floor(script / 10.0)) * 10;
}

// The animation's program, with `animationcourante` set around the run.
void lancer(int i, const std::array<int32_t, 16>& ligne)
{
    animationcourante = i;
    lancertic(dizaine(ligne[6]), ligne[7]);
    animationcourante = -1;
}

// The reaction of column 5: at a limit (code 2..5) or at a hit without
// a program (code 1).
void reagir(int i, std::array<int32_t, 16>& ligne, int32_t code)
{
    int32_t& dx = ligne[3];
    int32_t& dy = ligne[4];
    switch (ligne[5]) {
    case 0:
        ligne[0] = 0;
        break;
    case 1:
        dx = -dx;
        break;
    case 2:
        dy = -dy;
        break;
    case 3:
        dx = -dx;
        dy = -dy;
        break;
    case 4:
        if (ligne[8] != 0) {
            ligne[8] = 0;
            dy = -dy;
        } else {
            ligne[8] = 1;
            dx = -dx;
        }
        break;
    case 5:
        if (code == 2)
            dx = std::abs(dx);
        else if (code == 3)
            dx = -std::abs(dx);
        else if (code == 4)
            dy = std::abs(dy);
        else if (code == 5)
            dy = -std::abs(dy);
        else {
            dx = -dx;
            dy = -dy;
        }
        break;
    case 6:
        if (code > 1 && dizaine(ligne[6]) != 0)
            lancer(i, ligne);
        break;
    default:
        break;
    }
}

// The stage copied whole to its target, which then shows it.
void copierscene()
{
    FrmVexo1* f = fenetrechargee();
    if (!f || scenesprites.cible == 0 || !scenesprites.image)
        return;
    forms::DrawSurface& cible = scenesprites.cible > 25 ? static_cast<forms::DrawSurface&>(f->Feuille)
                                                        : f->OPicture[scenesprites.cible - 1];
    scenesprites.image->RenderBitmap(cible.hDC(), 0, 0, gdi::SRCCOPY);
    cible.refresh();
}

} // namespace

void ticanimation()
{
    if (drapanime)
        return;
    drapanime = drapjeu = true;
    for (int i = 0; i < 32; ++i) {
        auto& ligne = tabanimations[static_cast<std::size_t>(i)];
        if (ligne[0] <= 0)
            continue;
        if (ligne[9] > 0) {
            if (ligne[10] < ligne[9]) {
                ++ligne[10];
                continue;
            }
            ligne[10] = 0;
        }
        const int32_t r = deplaceobjet(0, static_cast<int16_t>(ligne[1]), 1, static_cast<int16_t>(ligne[2]),
                                       ligne[3], ligne[4]);
        if (r > 1)
            reagir(i, ligne, r);
        else if (r == 1 && dizaine(ligne[6]) > 0)
            lancer(i, ligne);
        else if (r == 1)
            reagir(i, ligne, r);
    }
    copierscene();
    drapjeu = drapanime = false;
}

namespace
{

// The direction of the extreme positions, X before Y.
int16_t direction(uint32_t x, uint32_t y)
{
    x &= 0xFFFF;
    y &= 0xFFFF;
    if (x == 32768 && y == 32768)
        return 0;
    if (x == 0)
        return 1;
    if (x == 65535)
        return 2;
    if (y == 0)
        return 3;
    if (y == 65535)
        return 4;
    return 0;
}

} // namespace

void ticjoystick()
{
    if (drapjeu)
        return;
    drapjeu = true;
    EtatJoystick& j = etatjoystick;
    if (j.pret == 1 && j.interrogation == 1) {
        media::EtatManette m;
        media::lireManette(m); // a failed poll reads centred, with no button
        j.x = m.x;
        j.y = m.y;
        j.boutons = m.boutons;
        j.nombre = m.nombre;
        j.direction = direction(m.x, m.y);
        j.copieboutons = static_cast<int32_t>(m.boutons);
        j.copienombre = static_cast<int32_t>(m.nombre);
        if (m.boutons > 0) {
            for (const auto& b : j.boutonsprog) {
                if (b[3] != 1 || static_cast<uint32_t>(b[0]) != m.boutons)
                    continue;
                if (dizaine(b[1]) > 0)
                    lancertic(dizaine(b[1]), b[2]);
                break;
            }
        }
        if (j.direction > 0) {
            const auto& d = j.directions[static_cast<std::size_t>(j.direction)];
            if (d[0] != 0 && d[1] != 0 && dizaine(d[0]) > 0)
                lancertic(dizaine(d[0]), d[1]);
        }
    }
    drapjeu = false;
}

void brancherTics(FrmVexo1& f)
{
    f.Jeux2.onTimer = [] { ticanimation(); };
    f.jeux.onTimer = [] { ticjoystick(); };
    static bool installe = false;
    if (installe)
        return;
    installe = true;
    ajouteroccupation([] { return (drapanime || drapjeu) && !programme; });
    ajouternettoyage(6, [] {
        if (FrmVexo1* w = fenetrechargee()) {
            w->Jeux2.setEnabled(false);
            w->jeux.setEnabled(false);
        }
    });
}

void FrmVexo1::brancherjeux()
{
    installerjeux();
    brancherVolets(*this);
    brancherSouris(*this);
    brancherTics(*this);
}

} // namespace Vexo
