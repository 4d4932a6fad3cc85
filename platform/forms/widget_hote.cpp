#include "platform/forms/widget_hote.h"

#include "platform/forms/conteneur.h"
#include "platform/forms/control.h"
#include "platform/text/cp1252.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QThread>
#include <QToolTip>

#include <algorithm>

namespace forms
{

namespace
{
// Qt sizes its painting pool by the cores the process may run on (its
// affinity), once.
bool unSeulCoeur()
{
    static const bool seul = QThread::idealThreadCount() <= 1;
    return seul;
}
} // namespace

WidgetHote::WidgetHote(Conteneur* conteneur, QWidget* parent)
    : QWidget(parent), fondEnBandes(unSeulCoeur()), conteneur_(conteneur)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

void WidgetHote::oublier()
{
    conteneur_ = nullptr;
    saisie_ = nullptr;
    rappels = {};
}

bool WidgetHote::event(QEvent* e)
{
    if (e->type() != QEvent::ToolTip || !conteneur_)
        return QWidget::event(e);
    auto* aide = static_cast<QHelpEvent*>(e);
    ControlSansFenetre* enfant = conteneur_->sansFenetreSous(aide->pos());
    const std::string texte = enfant ? enfant->toolTipText() : std::string();
    if (texte.empty())
        return QWidget::event(e); // the container's own tip, if it has one
    QToolTip::showText(aide->globalPos(), cp1252::toUnicode(texte), this);
    return true;
}

void WidgetHote::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    if (rappels.peindreFond) {
        // On one core the background goes one rectangle of the region to
        // paint at a time, in bands of at most 64 rows, each clipped to its
        // own: laid over more rows at once, a picture Qt converts as it
        // draws has its rows shared out among the threads of Qt's pool
        // while the painting waits for them, and with no second core that
        // hand-over costs more than the rows. With more cores the pool's
        // threads do draw in parallel (a 1600 x 1200 picture of 24-bit
        // pixels in 1.3 ms on four cores where bands take 2.3 ms), and the
        // whole goes at once. The rectangles cover the region once, and
        // clipped, every pixel is put down as by one call over the whole.
        constexpr int bande = 64;
        const QRegion& region = e->region();
        if (!fondEnBandes || (region.rectCount() <= 1 && region.boundingRect().height() <= bande))
            rappels.peindreFond(p);
        else
            for (const QRect& r : region)
                for (int y = r.top(); y <= r.bottom(); y += bande) {
                    p.save();
                    p.setClipRect(QRect(r.left(), y, r.width(), std::min(bande, r.bottom() + 1 - y)));
                    rappels.peindreFond(p);
                    p.restore();
                }
    }
    if (conteneur_)
        conteneur_->peindreSansFenetre(p);
    if (rappels.peindreDessus)
        rappels.peindreDessus(p);
}

void WidgetHote::souris(QMouseEvent* e)
{
    if (!conteneur_)
        return;
    ControlSansFenetre* cible = saisie_;
    if (!cible && e->type() != QEvent::MouseButtonRelease)
        cible = conteneur_->sansFenetreSous(e->position().toPoint());
    if (e->type() == QEvent::MouseMove && e->buttons() == Qt::NoButton)
        cible = conteneur_->sansFenetreSous(e->position().toPoint());
    if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick)
        saisie_ = cible;
    if (cible) {
        // Is it still there? A handler may have unloaded it.
        const auto& liste = conteneur_->ordreSansFenetre();
        if (std::find(liste.begin(), liste.end(), cible) == liste.end()) {
            saisie_ = nullptr;
            return;
        }
        if (e->type() == QEvent::MouseButtonRelease)
            saisie_ = nullptr;
        cible->sourisDuConteneur(e);
        return;
    }
    if (e->type() == QEvent::MouseButtonRelease)
        saisie_ = nullptr;
    if (rappels.evenement)
        rappels.evenement(e);
}

void WidgetHote::mousePressEvent(QMouseEvent* e)
{
    souris(e);
}
void WidgetHote::mouseReleaseEvent(QMouseEvent* e)
{
    souris(e);
}
void WidgetHote::mouseDoubleClickEvent(QMouseEvent* e)
{
    souris(e);
}
void WidgetHote::mouseMoveEvent(QMouseEvent* e)
{
    souris(e);
}

void WidgetHote::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    if (rappels.redimensionne)
        rappels.redimensionne();
}

} // namespace forms
