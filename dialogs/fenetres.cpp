/*
 * Helpers that act on whole windows: shape, position, stacking, immediate painting and keyboard
 * use of flat buttons. Sizes of forms are in twips and those given to gdi in pixels, 15 twips
 * each. arrondifenetre and centrerfenetre load the form first and do nothing if that fails, since
 * they need its size.
 */
#include "dialogs/fenetres.h"

#include "controls/flatbtn.h"
#include "platform/forms/application.h"
#include "platform/forms/ecran.h"
#include "platform/forms/unites.h"
#include "platform/gdi/formes.h"
#include "platform/gdi/objets.h"
#include "platform/shell/barre_taches.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <cmath>

namespace Module1
{

void arrondifenetre(forms::Form& fenetre, int coin, int bordure, int32_t couleur)
{
    if (!fenetre.load())
        return;
    const int largeur = int(std::lround(fenetre.width() / 15.0));
    const int hauteur = int(std::lround(fenetre.height() / 15.0));
    if (largeur <= 0 || hauteur <= 0)
        return;
    // The region comes before the border, so a call with bordure 0 still rounds the window.
    fenetre.setRegion(gdi::CreateRoundRectRgn(1, 1, largeur, hauteur, coin, coin));
    if (bordure == 0)
        return;

    const gdi::Dc dc = fenetre.hDC();
    const gdi::Pen plume = gdi::CreatePen(0, bordure, gdi::Couleur(couleur) & 0xFFFFFFu);
    const gdi::Pen anciennePlume = gdi::SelectObject(dc, plume);
    // The null brush leaves the inside unpainted, so the background stays.
    const gdi::Brush ancienneBrosse = gdi::SelectObject(dc, gdi::brosseNulle());
    // Inset by the border's width on each side: for 200 x 100 pixels and a border of 2, from (2,
    // 2) to (198, 98), which keeps the stroke inside the region.
    gdi::RoundRect(dc, bordure, bordure, largeur - bordure, hauteur - bordure, coin, coin);
    // The context gets its former pen and brush back before the local ones go out of scope.
    gdi::SelectObject(dc, anciennePlume);
    gdi::SelectObject(dc, ancienneBrosse);
    fenetre.refresh();
}

void centrerfenetre(forms::Form& fenetre)
{
    if (!fenetre.load())
        return;
    fenetre.move((forms::Screen::width() - fenetre.width()) / 2,
                 (forms::Screen::height() - fenetre.height()) / 2);
}

int32_t hauteurtaches(int16_t unite)
{
    const int pixels = barretaches::hauteur();
    // A panel of 40 pixels gives 40 for a non-zero unite, 600 twips for 0.
    return unite != 0 ? pixels : pixels * 15;
}

void metdessus(forms::Form& fenetre)
{
    fenetre.setTopmost(true);
}

void otedessus(forms::Form& fenetre)
{
    fenetre.setTopmost(false);
}

bool peindremaintenant(forms::Form& fenetre)
{
    // The window may close while it is waited for: the wait ends then.
    const QPointer<QWidget> w = fenetre.fenetreQt();
    if (!w || !w->isVisible())
        return false;
    // True also once the widget is gone, so closing the window ends the wait instead of using up
    // the time limit.
    const auto montree = [w] { return !w || (w->windowHandle() && w->windowHandle()->isExposed()); };
    forms::waitUntil(montree, 1000);
    // The wait can end by closing or by timeout, so both are tested again before painting.
    if (!w || !montree())
        return false;
    w->repaint();
    QGuiApplication::sync();
    return true;
}

void ramenerfenetres()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip)
            continue;
        if (w->isMinimized())
            w->showNormal();
        w->raise();
    }
    // The modal window comes first, as it blocks input to the others; raising it after the loop
    // puts it on top of them.
    QWidget* devant = QApplication::activeModalWidget();
    if (!devant)
        devant = QApplication::activeWindow();
    if (!devant)
        return;
    devant->raise();
    devant->activateWindow();
}

void clavierboutons(forms::Form& fenetre, std::vector<controls::FlatBtn*> boutons,
                    std::function<void()> echap)
{
    fenetre.setKeyPreview(true);
    // The handler keeps bare pointers to the buttons, so they must live as long as it can be
    // called.
    fenetre.onKeyDown = [boutons = std::move(boutons), echap = std::move(echap)](int& touche, int) {
        if (touche == 27) {
            // Setting the key to 0 consumes it, even when no echap was given.
            touche = 0;
            if (echap)
                echap();
            return;
        }
        // Enter and Space click the focused, enabled button; without one the key goes on
        // unchanged.
        if (touche != 13 && touche != 32)
            return;
        for (controls::FlatBtn* b : boutons) {
            QWidget* w = b->widgetQt();
            if (w && w->hasFocus() && b->Enabled()) {
                // Cleared before the click and followed by a return, so nothing here is touched
                // after a click handler that may close the form.
                touche = 0;
                b->onClick.raise();
                return;
            }
        }
    };
}

} // namespace Module1
