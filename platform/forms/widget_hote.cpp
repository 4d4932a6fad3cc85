#include "platform/forms/widget_hote.h"

#include "platform/forms/conteneur.h"
#include "platform/forms/control.h"
#include "platform/text/cp1252.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace forms
{

WidgetHote::WidgetHote(Conteneur* conteneur, QWidget* parent) : QWidget(parent), conteneur_(conteneur)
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

void WidgetHote::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (rappels.peindreFond)
        rappels.peindreFond(p);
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
