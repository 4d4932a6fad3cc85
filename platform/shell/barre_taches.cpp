/*
 * Works out the desktop's panel from the room the primary screen withholds. hauteur() goes through
 * lire(), which takes two rectangles from Qt and leaves the choice of side to depuisGeometries(),
 * a plain calculation that needs no screen.
 */
#include "platform/shell/barre_taches.h"

#include <QGuiApplication>
#include <QScreen>

namespace barretaches
{

Barre depuisGeometries(const QRect& ecran, const QRect& disponible)
{
    Barre b;
    if (!ecran.isValid() || !disponible.isValid() || !ecran.contains(disponible))
        return b;
    const int haut = disponible.top() - ecran.top();
    const int bas = ecran.bottom() - disponible.bottom();
    const int gauche = disponible.left() - ecran.left();
    const int droite = ecran.right() - disponible.right();
    const int plusLarge = std::max({haut, bas, gauche, droite});
    if (plusLarge <= 0)
        return b;
    // On a tie the order of these tests decides: bottom, top, left, then right.
    if (bas == plusLarge) {
        b.bord = Bas;
        // QRect::bottom() is top + height - 1, hence the + 1: on rows 0 to 1079 with 40 kept out,
        // the band starts at 1079 - 40 + 1 = 1040.
        b.rect = QRect(ecran.left(), ecran.bottom() - bas + 1, ecran.width(), bas);
    } else if (haut == plusLarge) {
        b.bord = Haut;
        b.rect = QRect(ecran.left(), ecran.top(), ecran.width(), haut);
    } else if (gauche == plusLarge) {
        b.bord = Gauche;
        b.rect = QRect(ecran.left(), ecran.top(), gauche, ecran.height());
    } else {
        b.bord = Droite;
        b.rect = QRect(ecran.right() - droite + 1, ecran.top(), droite, ecran.height());
    }
    return b;
}

Barre lire()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return {};
    const QScreen* ecran = QGuiApplication::primaryScreen();
    if (!ecran)
        return {};
    return depuisGeometries(ecran->geometry(), ecran->availableGeometry());
}

int hauteur()
{
    return lire().rect.height();
}

} // namespace barretaches
