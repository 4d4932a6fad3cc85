// For tests of what the event loop brings (a paint, a queued call): turns
// the loop until a condition holds, or a generous deadline passes.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>

namespace testenv
{

template <class Condition> bool attendre(Condition condition, int ms = 30000)
{
    QElapsedTimer t;
    t.start();
    while (!condition()) {
        if (t.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

} // namespace testenv
