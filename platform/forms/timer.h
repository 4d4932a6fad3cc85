// Timer: raises Timer every Interval milliseconds (1 .. 65535; 0 never
// ticks) while Enabled and its form is loaded. Ticks do not queue: a tick
// that comes while the previous Timer handler still runs (it yielded) is
// dropped.
#pragma once

#include "platform/forms/control.h"

#include <QPointer>
#include <QTimer>

namespace forms
{

class Timer : public Control
{
public:
    using Control::Control;
    ~Timer() override;
    const char* typeName() const override { return "Timer"; }

    int interval();
    void setInterval(int ms); // refused outside 0 .. 65535

    Event<> onTimer;

    void copierReglages(Control& modele) override;

protected:
    QWidget* construireWidget(QWidget* parent) override;
    void reinitialiser() override;
    void liberer() override;
    void appliquerApparence() override;

private:
    void tic();
    QPointer<QTimer> minuterie_;
    int intervalle_ = 0;
    bool enCours_ = false;
};

} // namespace forms
