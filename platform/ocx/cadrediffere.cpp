#include "platform/ocx/cadrediffere.h"

#include <QFrame>
#include <QLayout>
#include <QVBoxLayout>

#include <utility>

namespace ocx
{

CadreDiffere::CadreDiffere(QWidget* parent, std::function<void()> avantMontre, Quand quand)
    : QWidget(parent), avantMontre_(std::move(avantMontre)), quand_(quand)
{
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->setSpacing(0);
}

void CadreDiffere::showEvent(QShowEvent* e)
{
    if (quand_ == AuMontre && avantMontre_)
        std::exchange(avantMontre_, nullptr)();
    QWidget::showEvent(e);
}

void CadreDiffere::paintEvent(QPaintEvent* e)
{
    QWidget::paintEvent(e);
    if (quand_ != EnVue || !avantMontre_)
        return;
    // Made after this paint (widgets are not added to a window being
    // painted), if some of the frame is still in sight then; a frame
    // painted while a panel came over it waits for its next paint.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (avantMontre_ && isVisible() && !visibleRegion().isEmpty())
                std::exchange(avantMontre_, nullptr)();
        },
        Qt::QueuedConnection);
}

void CadreDiffere::accueillir(QWidget* interieur)
{
    // The focus given to the frame before its inside came goes to the inside.
    const bool focus = window()->focusWidget() == this;
    layout()->addWidget(interieur);
    setFocusProxy(interieur);
    interieur->show();
    layout()->activate();
    if (focus)
        interieur->setFocus();
}

void CadreDiffere::passerFocus(QWidget* interieur)
{
    if (focusPolicy() == Qt::NoFocus)
        return;
    interieur->setFocusPolicy(focusPolicy());
    setFocusPolicy(Qt::NoFocus);
}

void CadreDiffere::encadrer(QFrame* interieur, int apparence)
{
    if (interieur->frameShape() == QFrame::NoFrame)
        return;
    interieur->setFrameShape(apparence == 0 ? QFrame::Box : QFrame::StyledPanel);
    interieur->setFrameShadow(apparence == 0 ? QFrame::Plain : QFrame::Sunken);
    interieur->setLineWidth(1);
}

} // namespace ocx
