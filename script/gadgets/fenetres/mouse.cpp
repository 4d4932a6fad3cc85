// MOUSE: the pointer's shape, its place and visibility, the last mouse
// event, and mouse zones: rectangles on a drawing surface (0..24), the
// sheet (25) or the window (26) bound to a button and a program, which the
// window's press handlers run (script/runwindow/souris.cpp).
#include <QCursor>

#include <array>
#include <cmath>

#include "platform/forms/application.h"
#include "platform/forms/ecran.h"
#include "platform/text/numbers.h"
#include "script/gadgets/cadregadget.h"
#include "script/gadgets/gadgets.h"
#include "script/gadgets/outilsimages.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/etatfenetre.h"
#include "script/runwindow/frmvexo1.h"
#include "script/runwindow/jeux.h"

namespace Vexo
{

namespace
{

// Shapes 0..12 as the framework's pointers (arrow, cross, I-beam, move,
// the four sizes, up arrow, hourglass, no-drop, arrow with hourglass,
// arrow with question mark).
constexpr std::array<int, 13> pointeurs = {1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};

struct Zone {
    int cible = 0;
    ZoneSouris* plans = nullptr;
};

// The target and zone of tabargs[0] and tabargs[1].
Zone zone()
{
    Zone z;
    z.cible = static_cast<int>(borner(tabargs[0], 0, 26));
    const auto n = static_cast<std::size_t>(borner(tabargs[1], 0, 128));
    z.plans = &tabzonessouris[static_cast<std::size_t>(z.cible)][n];
    return z;
}

// A plane takes a value only when it fits in 16 bits.
void poser(ZoneSouris& z, std::size_t plan, double v)
{
    int16_t c = 0;
    if (numtext::toInt16(std::trunc(v), c))
        z[plan] = c;
}

double decalagecible(int cible)
{
    return cible == 25 ? decalagepage : 0;
}

void rectangle(const Zone& z, std::size_t premier)
{
    const double d = decalagecible(z.cible);
    poser(*z.plans, 1, tabargs[premier] + d);
    poser(*z.plans, 2, tabargs[premier + 1]);
    poser(*z.plans, 3, tabargs[premier + 2] + d);
    poser(*z.plans, 4, tabargs[premier + 3]);
}

// The window's outer rectangle on the screen, in pixels.
QRect rectanglefenetre(FrmVexo1& f)
{
    const int g = static_cast<int>(f.left()) / forms::Screen::twipsPerPixelX();
    const int h = static_cast<int>(f.top()) / forms::Screen::twipsPerPixelY();
    const int l = static_cast<int>(f.width()) / forms::Screen::twipsPerPixelX();
    const int t = static_cast<int>(f.height()) / forms::Screen::twipsPerPixelY();
    return QRect(g, h, l, t);
}

// O: the cursor to a point of the window; P: the cursor's place in it.
void curseur(bool placer)
{
    FrmVexo1* f = fenetrechargee();
    if (placer) {
        if (!gadgets::nombres(2) || !f)
            return;
        const QRect r = rectanglefenetre(*f);
        const double x = borner(tabargs[0], 0, f->scaleWidth()), y = borner(tabargs[1], 0, f->scaleHeight());
        QCursor::setPos(r.left() + static_cast<int>(x), r.top() + static_cast<int>(y));
        return;
    }
    double x = 0, y = 0;
    if (f) {
        const QRect r = rectanglefenetre(*f);
        const QPoint p = QCursor::pos();
        if (p.x() >= r.left() && p.x() <= r.left() + r.width())
            x = p.x() - r.left();
        if (p.y() >= r.top() && p.y() <= r.top() + r.height())
            y = p.y() - r.top();
    }
    gadgets::rendre({x, y});
}

// The letters on one zone: the target, the zone and `autres` numbers.
// True when K called the zone's program.
bool surzone(uint8_t l, int autres)
{
    if (!gadgets::nombres(2 + autres))
        return false;
    const Zone z = zone();
    ZoneSouris& p = *z.plans;
    const double d = decalagecible(z.cible);
    switch (l) {
    case 'B':
        p[0] = static_cast<int16_t>(borner(tabargs[2], 0, 2));
        rectangle(z, 3);
        poser(p, 5, tabargs[7]);
        poser(p, 6, tabargs[8]);
        break;
    case 'C':
        p[0] = static_cast<int16_t>(borner(tabargs[2], 0, 2));
        break;
    case 'D':
        rectangle(z, 2);
        break;
    case 'E':
        p[5] = static_cast<int16_t>(borner(tabargs[2], 0, 640));
        poser(p, 6, tabargs[3]);
        break;
    case 'F':
        p.fill(0);
        break;
    case 'G':
        gadgets::rendre({p[1] - d, double(p[2]), p[3] - d, double(p[4])});
        break;
    case 'J':
        gadgets::rendre({double(p[5]), double(p[6])});
        break;
    case 'K':
        return p[5] != 0 && images::appeler(p[5], p[6]);
    case 'L':
        gadgets::rendre(p[0]);
        break;
    default:
        break;
    }
    return false;
}

} // namespace

void execmouse()
{
    const uint8_t l = lirelettre();
    switch (l) {
    case 'A':
        if (!gadgets::nombres(1))
            break;
        forms::Screen::setMousePointer(pointeurs[static_cast<std::size_t>(borner(tabargs[0], 0, 12))]);
        forms::doEvents();
        break;
    case 'B':
        surzone(l, 7);
        break;
    case 'C':
        surzone(l, 1);
        break;
    case 'D':
        surzone(l, 4);
        break;
    case 'E':
        surzone(l, 2);
        break;
    case 'F':
    case 'G':
    case 'J':
    case 'L':
        surzone(l, 0);
        break;
    case 'K':
        if (surzone(l, 0))
            return; // the zone's program is called
        break;
    case 'M':
        if (gadgets::nombres(2)) {
            const auto cible = static_cast<std::size_t>(borner(tabargs[0], 0, 26));
            zonessuspendues[cible] = static_cast<int16_t>(borner(tabargs[1], 0, 1));
        }
        break;
    case 'H':
        if (gadgets::nombres(2)) {
            premierezone = static_cast<int16_t>(borner(tabargs[0], 0, 127));
            dernierezone = static_cast<int16_t>(borner(tabargs[1], premierezone, 128));
        }
        break;
    case 'I':
        gadgets::rendre({double(premierezone), double(dernierezone)});
        break;
    case 'N':
        gadgets::rendre({double(evenementsouris.cible), double(evenementsouris.bouton), evenementsouris.x,
                         evenementsouris.y});
        break;
    case 'O':
    case 'P':
        curseur(l == 'O');
        break;
    case 'Q':
        if (gadgets::nombres(1))
            forms::Screen::showCursor(gadgets::drapeau(tabargs[0]));
        break;
    case 'R': {
        if (!gadgets::nombres(1))
            break;
        const std::array<int16_t, 2> z = zonetouchee;
        if (gadgets::drapeau(tabargs[0]))
            zonetouchee = {0, 0};
        gadgets::rendre({double(z[0]), double(z[1])});
        break;
    }
    default:
        break;
    }
    if (etatexec == 0)
        passerenonce();
}

} // namespace Vexo
