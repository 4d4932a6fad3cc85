#include "platform/ocx/cadrediffere.h"

#include <QVBoxLayout>

#include <utility>

namespace ocx
{

CadreDiffere::CadreDiffere(QWidget* parent, std::function<void()> avantMontre)
    : QWidget(parent), avantMontre_(std::move(avantMontre))
{
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->setSpacing(0);
}

void CadreDiffere::showEvent(QShowEvent* e)
{
    if (avantMontre_)
        std::exchange(avantMontre_, nullptr)();
    QWidget::showEvent(e);
}

} // namespace ocx
