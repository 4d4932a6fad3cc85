// What the tests of the players share: a tool run to make their files,
// and a wait for a condition, with a deadline for a loaded machine.
#pragma once

#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>
#include <QThread>
#include <functional>

#include "platform/forms/application.h"

namespace essaismedias
{

inline constexpr int delai = 60000;

// True when the program ran and ended well (within a minute).
inline bool outil(const char* nom, const QStringList& arguments)
{
    QProcess p;
    p.start(nom, arguments);
    return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// Waits, processing events, until the condition holds or the time is out.
inline bool attendre(const std::function<bool()>& condition, int ms = delai)
{
    QElapsedTimer t;
    t.start();
    while (!condition()) {
        if (t.elapsed() > ms)
            return false;
        forms::doEvents();
        QThread::msleep(10);
    }
    return true;
}

} // namespace essaismedias
