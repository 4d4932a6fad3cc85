// Form skin: the mouse in the frame. The hit test names the zone under a
// point; the caption moves the window, the borders size it, the caption
// buttons act on release over the button they were pressed on.
#include "skin/clsrcm.h"

#include "platform/forms/form.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QWidget>

namespace skin
{

// The first match wins, in this order: menu bar, window bounds, left and right edges with their
// corners, top and bottom edges, caption. A point inside the bar rectangle is therefore HTMENU
// even where it lies on a border.
int clsRCM::HitTest(QPoint p) const
{
    if (!fenetre_)
        return HTCLIENT;
    const int W = fenetre_->width(), H = fenetre_->height();
    // The menu bar rectangle, its right edge doubled (a band of its left offset).
    QRect menus = rectMenus_;
    // peindreMenus stores the rectangle with width 0, so the band is as wide as its left offset:
    // with left at 10 it covers x 10 to 19, and with left at 0 it is empty.
    menus.setRight(2 * (rectMenus_.left() + rectMenus_.width()) - 1);
    if (menuCustom_ && menus.contains(p))
        return HTMENU;
    if (!QRect(0, 0, W, H).contains(p))
        return HTCLIENT;
    const bool bords = sizable_ && !maximised_;
    // Inclusive on both sides, so the left zone is one pixel wider than the right: with prise_ 4
    // and W 400 they take x 0 to 4 and 396 to 399.
    if (p.x() <= prise_) {
        if (!bords)
            return HTCLIENT;
        return p.y() <= coin_ ? HTTOPLEFT : p.y() >= H - coin_ ? HTBOTTOMLEFT : HTLEFT;
    }
    if (p.x() >= W - prise_) {
        if (!bords)
            return HTCLIENT;
        return p.y() <= coin_ ? HTTOPRIGHT : p.y() >= H - coin_ ? HTBOTTOMRIGHT : HTRIGHT;
    }
    if (p.y() <= topSizing_)
        return bords ? HTTOP : HTCLIENT;
    if (p.y() >= H - bottomSizing_)
        return bords ? HTBOTTOM : HTCLIENT;
    // Whichever limit lies higher ends the caption zone; it need not match the drawn height of the
    // band.
    if (p.y() > basZoneTitre_ || p.y() > titreSysteme_ + coin_)
        return HTCLIENT;
    return p.x() <= titreSysteme_ ? HTSYSMENU : HTCAPTION;
}

// The result picks the cell of the button strip that DrawButton copies. A press outranks hovering:
// while held, the button shows cell 2 under the pointer and cell 0 once the pointer slides off.
int clsRCM::etatBouton(int index) const
{
    // Folds any index into the three-element arrays: 0 to 2 stay as they are, 3 and -1 both become
    // 0.
    const std::size_t i = std::size_t(index & 3) % 3;
    if (presse_[i])
        return rectBoutons_[i].contains(dernierPoint_) ? 2 : 0;
    return survole_ == int(i) + 1 ? 1 : 0;
}

void clsRCM::repeindreCadre()
{
    if (!fenetre_)
        return;
    const QRect tout = fenetre_->rect();
    // Leaves the inner area out of the update. The drawing itself comes later, when the scheduled
    // Paint event reaches eventFilter.
    fenetre_->update(QRegion(tout).subtracted(tout.marginsRemoved(margesCadre())));
}

// Returning true keeps an event from the watched widget; returning false lets the widget handle it
// as well.
bool clsRCM::eventFilter(QObject* objet, QEvent* e)
{
    if (objet == hote_ && hote_ && e->type() == QEvent::Enter) {
        // The pointer went from the frame into the inner area: the frame
        // gets no Leave then.
        majCurseur(HTCLIENT);
        if (survole_ != 0) {
            survole_ = 0;
            repeindreCadre();
        }
        return false;
    }
    if (objet != fenetre_ || !fenetre_)
        return false;
    switch (e->type()) {
    case QEvent::Paint: {
        QPainter p(fenetre_);
        PaintFrame(p);
        // Consumed, so the window's own paint handling does not run over the frame just drawn.
        return true;
    }
    case QEvent::Resize:
        // The key-colour mask is computed for one window size, so it has to follow each resize.
        majMasque();
        return false;
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        return souris(static_cast<QMouseEvent*>(e));
    case QEvent::Leave:
        majCurseur(HTCLIENT);
        if (survole_ != 0) {
            survole_ = 0;
            repeindreCadre();
        }
        return false;
    case QEvent::WindowStateChange:
    case QEvent::ActivationChange:
        repeindreCadre();
        return false;
    default:
        return false;
    }
}

// The button (0 close, 1 maximise/restore, 2 minimise) shown under p, or -1.
static int boutonSous(const std::array<QRect, 3>& rects, const std::array<bool, 3>& montres, QPoint p)
{
    // The shown flags matter because ComposeFrame writes rectangles just for the buttons it draws;
    // a hidden button's entry may be left from an earlier paint.
    for (int i = 0; i < 3; ++i)
        if (montres[std::size_t(i)] && rects[std::size_t(i)].contains(p))
            return i;
    return -1;
}

bool clsRCM::souris(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    const QPoint global = e->globalPosition().toPoint();
    // Stored before anything else, since etatBouton compares it with the button rectangles when
    // the frame is next painted.
    dernierPoint_ = p;
    const int zone = HitTest(p);
    const std::array<bool, 3> montres{closeShown_, sizable_, reductionMontree()};
    const bool gauche = e->button() == Qt::LeftButton;
    switch (e->type()) {
    case QEvent::MouseMove:
        // A drag in progress takes every move, whatever zone the pointer is over, then a held
        // button does. Hovering and cursor changes wait until both have ended.
        if (glisse_ != 0) {
            glisser(global);
            return true;
        }
        if (presse_[0] || presse_[1] || presse_[2]) {
            // Repaints on each move so that the cell switches between pressed and normal as the
            // pointer enters and leaves the button.
            repeindreCadre();
            return true;
        }
        majCurseur(zone);
        if (zone == HTCAPTION) {
            TrackHover(p);
        } else if (survole_ != 0) {
            survole_ = 0;
            repeindreCadre();
        }
        return zone != HTCLIENT;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        if (!gauche)
            return zone != HTCLIENT;
        const bool double_ = e->type() == QEvent::MouseButtonDblClick;
        // A press on the frame brings the window above the others, as a
        // window manager would.
        if (zone != HTCLIENT && zone != HTMENU)
            amenerDevant();
        if (zone == HTCAPTION) {
            // The buttons lie inside the caption zone, so they are tried first; otherwise a press
            // on one would start a move, and a double click would maximise the window.
            if (const int b = boutonSous(rectBoutons_, montres, p); b >= 0) {
                presse_[std::size_t(b)] = true;
                repeindreCadre();
                return true;
            }
            if (double_ && sizable_) {
                maximised_ ? restaurer() : agrandir();
                return true;
            }
            if (!maximised_)
                commencerGlisse(zone, global);
            return true;
        }
        // Relies on the eight sizing codes being consecutive, with HTLEFT the lowest and
        // HTBOTTOMRIGHT the highest. HitTest returns them just for a sizable window that is not
        // maximised.
        if (zone >= HTLEFT && zone <= HTBOTTOMRIGHT) {
            commencerGlisse(zone, global);
            return true;
        }
        if (zone == HTSYSMENU) {
            if (double_ && closeShown_)
                fermer();
            return true;
        }
        return false;
    }
    case QEvent::MouseButtonRelease: {
        if (!gauche)
            return zone != HTCLIENT;
        if (glisse_ != 0) {
            // Applies the last pointer position before the drag ends, in case no move event
            // reported it.
            glisser(global);
            glisse_ = 0;
            return true;
        }
        for (int i = 0; i < 3; ++i) {
            if (!presse_[std::size_t(i)])
                continue;
            // Cleared before the action, because the action may repaint the frame or, through
            // fermer, unload the form.
            presse_ = {};
            if (rectBoutons_[std::size_t(i)].contains(p))
                actionBouton(i);
            ResetButtons();
            return true;
        }
        return zone != HTCLIENT;
    }
    default:
        return false;
    }
}

// The hover cell follows the pointer over the caption buttons.
void clsRCM::TrackHover(QPoint p)
{
    int nouveau = 0;
    for (int i = 0; i < 3; ++i)
        if (rectBoutons_[std::size_t(i)].contains(p)) {
            nouveau = i + 1;
            break;
        }
    if (nouveau == survole_)
        return;
    survole_ = nouveau;
    repeindreCadre();
}

void clsRCM::ResetButtons()
{
    presse_ = {};
    repeindreCadre();
}

void clsRCM::amenerDevant()
{
    if (!fenetre_)
        return;
    fenetre_->raise();
    fenetre_->activateWindow();
}

void clsRCM::commencerGlisse(int zone, QPoint global)
{
    if (!fenetre_ || maximised_)
        return;
    glisse_ = zone;
    departCurseur_ = global;
    // Each step is computed from this starting geometry and not from the previous step, so
    // clamping at a size limit does not add up along the drag.
    departFenetre_ = fenetre_->geometry();
}

// One step of a drag: the caption moves the window by the pointer's
// movement, a border or corner moves that edge, within the tracking sizes.
void clsRCM::glisser(QPoint global)
{
    if (!fenetre_)
        return;
    const QPoint d = global - departCurseur_;
    if (glisse_ == HTCAPTION) {
        fenetre_->move(departFenetre_.topLeft() + d);
        return;
    }
    const bool gauche = glisse_ == HTLEFT || glisse_ == HTTOPLEFT || glisse_ == HTBOTTOMLEFT;
    const bool droite = glisse_ == HTRIGHT || glisse_ == HTTOPRIGHT || glisse_ == HTBOTTOMRIGHT;
    const bool haut = glisse_ == HTTOP || glisse_ == HTTOPLEFT || glisse_ == HTTOPRIGHT;
    const bool bas = glisse_ == HTBOTTOM || glisse_ == HTBOTTOMLEFT || glisse_ == HTBOTTOMRIGHT;
    const QRect r0 = departFenetre_;
    int l = r0.left(), t = r0.top(), w = r0.width(), h = r0.height();
    if (gauche) {
        l += d.x();
        w -= d.x();
    }
    if (droite)
        w += d.x();
    if (haut) {
        t += d.y();
        h -= d.y();
    }
    if (bas)
        h += d.y();
    const int minW = std::max(1, tailleMin_.width()), minH = std::max(1, tailleMin_.height());
    // The maximum is raised to the minimum if it is smaller, as std::clamp needs its lower bound
    // not to exceed the upper one.
    const int maxW = std::max(minW, tailleMax_.width()), maxH = std::max(minH, tailleMax_.height());
    const int w2 = std::clamp(w, minW, maxW), h2 = std::clamp(h, minH, maxH);
    // With l 100, w 400, a pull of 350 and a minimum of 200, l is 450 and w is 50; adding 50 - 200
    // brings l to 300, and the right edge stays at 500.
    if (gauche)
        l += w - w2; // the right edge stays where it is
    if (haut)
        t += h - h2;
    fenetre_->setGeometry(l, t, w2, h2);
}

void clsRCM::majCurseur(int zone)
{
    if (!fenetre_)
        return;
    Qt::CursorShape forme = Qt::ArrowCursor;
    switch (zone) {
    case HTLEFT:
    case HTRIGHT:
        forme = Qt::SizeHorCursor;
        break;
    case HTTOP:
    case HTBOTTOM:
        forme = Qt::SizeVerCursor;
        break;
    case HTTOPLEFT:
    case HTBOTTOMRIGHT:
        forme = Qt::SizeFDiagCursor;
        break;
    case HTTOPRIGHT:
    case HTBOTTOMLEFT:
        forme = Qt::SizeBDiagCursor;
        break;
    default:
        // Acts just after a sizing cursor was set here, so ordinary moves leave the form's pointer
        // alone. Assigning the form its own mousePointer value applies that pointer again.
        if (curseurPose_) {
            curseurPose_ = false;
            if (forms::Form* f = p_OParentObj())
                f->setMousePointer(f->mousePointer());
            else
                fenetre_->unsetCursor();
        }
        return;
    }
    fenetre_->setCursor(forme);
    curseurPose_ = true;
}

void clsRCM::actionBouton(int index)
{
    switch (index) {
    case BoutonFermer:
        fermer();
        break;
    case BoutonAgrandir:
        maximised_ ? restaurer() : agrandir();
        break;
    case BoutonReduire:
        reduire();
        break;
    default:
        break;
    }
}

void clsRCM::agrandir()
{
    if (!fenetre_ || maximised_)
        return;
    const QScreen* ecran = fenetre_->screen() ? fenetre_->screen() : QGuiApplication::primaryScreen();
    if (!ecran)
        return;
    // The geometry is saved before it changes, for restaurer. The flag is set before setGeometry
    // too, since the resize may compose the frame, which draws the restore picture when maximised_
    // is set.
    rectNormal_ = fenetre_->geometry();
    maximised_ = true;
    glisse_ = 0;
    fenetre_->setGeometry(ecran->availableGeometry());
    repeindreCadre();
}

void clsRCM::restaurer()
{
    if (!fenetre_ || !maximised_)
        return;
    maximised_ = false;
    // Without a saved rectangle the window keeps its present geometry and just the flag is
    // cleared.
    if (rectNormal_.isValid())
        fenetre_->setGeometry(rectNormal_);
    repeindreCadre();
}

void clsRCM::reduire()
{
    if (fenetre_)
        fenetre_->showMinimized();
}

// Through the window's own close: the form asks QueryUnload, then Unload.
void clsRCM::fermer()
{
    if (fenetre_)
        fenetre_->close();
}

} // namespace skin
