// SPRITEMOUSE: the settings under which the user drags picture elements,
// drawing surfaces and image objects with the mouse (on or off, axis lock,
// limits, grid, collision mode), the records of the last drag step or move,
// and moves a script makes itself under the same rules (M once, N until
// something stops the element), running a program when one is stopped.
#include <QElapsedTimer>

#include <cmath>

#include "script/gadgets/cadregadget.h"
#include "script/gadgets/gadgets.h"
#include "script/gadgets/images/glisser.h"
#include "script/gadgets/outilsimages.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/deplacement.h"
#include "script/runwindow/etatfenetre.h"
#include "script/runwindow/frmvexo1.h"
#include "script/runwindow/jeux.h"
#include "script/runwindow/registre.h"

namespace Vexo
{

namespace
{

int32_t entier(double v)
{
    return gadgets::entier(v);
}

// E (and SPRITEANIME Y): the limits of the controls (x with the page
// offset) or of the sprites.
void fixerlimites()
{
    if (!gadgets::nombres(5))
        return;
    const bool sprites = gadgets::drapeau(tabargs[0]);
    const std::size_t d = sprites ? 14 : 0;
    const double decalage = sprites ? 0 : decalagepage;
    tabglisser[d] = entier(tabargs[1] + decalage);
    tabglisser[d + 1] = entier(tabargs[2]);
    tabglisser[d + 2] = entier(tabargs[3] + decalage);
    tabglisser[d + 3] = entier(tabargs[4]);
}

void lirelimites()
{
    if (!gadgets::nombres(1))
        return;
    const bool sprites = gadgets::drapeau(tabargs[0]);
    const std::size_t d = sprites ? 14 : 0;
    const double decalage = sprites ? 0 : decalagepage;
    gadgets::rendre({tabglisser[d] - decalage, double(tabglisser[d + 1]), tabglisser[d + 2] - decalage,
                     double(tabglisser[d + 3])});
}

// The element number limited by its kind.
int16_t indexgenre(int genre, double n)
{
    double haut = 24;
    if (genre == mobile::vignette)
        haut = dernierelementgenre(genres::vignette);
    else if (genre == mobile::objet)
        haut = dernierelementgenre(genres::obimage);
    return static_cast<int16_t>(borner(n, 0, haut));
}

// Whether the run is asked to stop (Escape, the window closing).
bool arretdemande()
{
    return escprg == 1 || etatexec != 0 || !fenetrechargee();
}

// M and N: one move, or moves with a pause until something stops the
// element; the code, then the program of a stopped move (true when it is
// called: the statement is then stepped over).
bool deplacer(bool repeter)
{
    if (!gadgets::nombres(repeter ? 8 : 7))
        return false;
    const auto appliquer = static_cast<int16_t>(borner(tabargs[0], 0, 1));
    const int genre = static_cast<int>(borner(tabargs[1], 0, 2));
    const int16_t index = indexgenre(genre, tabargs[2]);
    const int32_t dx = entier(tabargs[3]), dy = entier(tabargs[4]);
    const std::size_t s = repeter ? 6 : 5;
    const int pause = repeter ? static_cast<int>(borner(tabargs[5], 1, 1000)) : 0;
    const int64_t script = static_cast<int64_t>(std::floor(borner(tabargs[s], 0, 640) / 10)) * 10;
    const int64_t bloc = static_cast<int64_t>(borner(tabargs[s + 1], 0, 65535));
    int32_t code = 0;
    bool arrete = false;
    for (;;) {
        code = deplaceobjet(0, static_cast<int16_t>(genre), appliquer, index, dx, dy);
        if (!repeter || code >= 1)
            break;
        ceder(0);
        QElapsedTimer chrono;
        chrono.start();
        while (!arretdemande() && chrono.elapsed() < pause)
            ceder(static_cast<int>(pause - chrono.elapsed()));
        if (arretdemande()) {
            arrete = true;
            code = 0;
            break;
        }
    }
    if (etatexec != 0 || !gadgets::rendre(code))
        return false;
    return !arrete && code != 0 && script != 0 && bloc != 0 && images::appeler(script, bloc);
}

// O: the step of a straight move from (x2, y2) towards (x1, y1), the
// longer axis moving one pixel a step.
void pasdroit()
{
    if (!gadgets::nombres(4))
        return;
    const double x1 = tabargs[0], y1 = tabargs[1], x2 = tabargs[2], y2 = tabargs[3];
    if (x1 == x2 && y1 == y2) {
        gadgets::rendre({0.0, 0.0});
        return;
    }
    double dx = std::abs(x1 - x2), dy = std::abs(y1 - y2);
    if (dx == 0)
        dx = 1;
    if (dy == 0)
        dy = 1;
    double px = 1, py = 1;
    if (dy < dx)
        py = dy / dx;
    else if (dx < dy)
        px = dx / dy;
    if (x1 < x2)
        px = -px;
    if (y1 < y2)
        py = -py;
    gadgets::rendre({px, py});
}

void reglage(uint8_t l)
{
    if (!gadgets::nombres(l == 'G' ? 2 : 1))
        return;
    switch (l) {
    case 'A':
        drapglisser = static_cast<int16_t>(borner(tabargs[0], 0, 1));
        break;
    case 'C':
        axeglisser = static_cast<int32_t>(borner(tabargs[0], 0, 2));
        break;
    case 'G':
        tabglisser[4] = entier(tabargs[0]);
        tabglisser[5] = entier(tabargs[1]);
        break;
    case 'I':
        tabglisser[6] = static_cast<int32_t>(borner(tabargs[0], 0, 2));
        break;
    default:
        break;
    }
}

} // namespace

void limitesglisser()
{
    fixerlimites();
}
void rendredernierchoc()
{
    gadgets::rendre({double(tabglisser[11]), double(tabglisser[12]), double(tabglisser[9]),
                     double(tabglisser[10]), double(tabglisser[13])});
}

void execspritemouse()
{
    const uint8_t l = lirelettre();
    switch (l) {
    case 'A':
    case 'C':
    case 'G':
    case 'I':
        reglage(l);
        break;
    case 'B':
        gadgets::rendre(drapglisser);
        break;
    case 'D':
        gadgets::rendre(axeglisser);
        break;
    case 'E':
        fixerlimites();
        break;
    case 'F':
        lirelimites();
        break;
    case 'H':
        gadgets::rendre({double(tabglisser[4]), double(tabglisser[5])});
        break;
    case 'J':
        gadgets::rendre(tabglisser[6]);
        break;
    case 'K':
        gadgets::rendre({double(tabglisser[7]), double(tabglisser[8])});
        break;
    case 'L':
        rendredernierchoc();
        break;
    case 'M':
    case 'N':
        if (deplacer(l == 'N'))
            return; // the program is called
        break;
    case 'O':
        pasdroit();
        break;
    default:
        break;
    }
    if (etatexec == 0)
        passerenonce();
}

} // namespace Vexo
