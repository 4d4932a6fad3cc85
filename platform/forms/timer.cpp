/*
 * Drives onTimer from a QTimer that construireWidget() makes as a child of the parent widget.
 * Changes of interval go through appliquerApparence(), which starts or stops it, and each timeout
 * passes through tic(), which checks the state again before raising the event.
 */
#include "platform/forms/timer.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>

namespace forms
{

Timer::~Timer()
{
    if (minuterie_ && QCoreApplication::instance()) {
        minuterie_->stop();
        // deleteLater() acts only once control is back in the event loop, so the timer is silenced
        // first: its slot holds a bare this.
        minuterie_->blockSignals(true);
        minuterie_->deleteLater();
    }
    minuterie_ = nullptr;
}

void Timer::reinitialiser()
{
    if (minuterie_) {
        minuterie_->stop();
        minuterie_->blockSignals(true);
        minuterie_->deleteLater();
    }
    minuterie_ = nullptr;
    intervalle_ = 0;
    enCours_ = false;
}

void Timer::liberer()
{
    if (minuterie_) {
        minuterie_->stop();
        minuterie_->blockSignals(true);
        minuterie_->deleteLater();
    }
    minuterie_ = nullptr;
}

QWidget* Timer::construireWidget(QWidget* parent)
{
    minuterie_ = new QTimer(parent);
    minuterie_->setTimerType(Qt::CoarseTimer);
    QObject::connect(minuterie_, &QTimer::timeout, [this] { tic(); });
    return nullptr;
}

void Timer::tic()
{
    if (enCours_ || !exists() || !enabled_ || intervalle_ <= 0)
        return;
    enCours_ = true;
    onTimer.raise();
    enCours_ = false;
}

void Timer::appliquerApparence()
{
    if (!minuterie_)
        return;
    // Interval 0 must stop the timer, as QTimer would fire a zero interval on every pass of the
    // event loop. Starting a running timer begins its count afresh.
    if (exists() && enabled_ && intervalle_ > 0)
        minuterie_->start(intervalle_);
    else
        minuterie_->stop();
}

int Timer::interval()
{
    assurer();
    return intervalle_;
}

void Timer::setInterval(int ms)
{
    if (!assurer() || ms < 0 || ms > 65535)
        return;
    intervalle_ = ms;
    appliquerApparence();
}

void Timer::copierReglages(Control& modele)
{
    if (auto* m = dynamic_cast<Timer*>(&modele); m && assurer() && m->assurer())
        intervalle_ = m->intervalle_;
    Control::copierReglages(modele);
    appliquerApparence();
}

} // namespace forms
