// The best of a few runs of a piece of work, in milliseconds: the time the
// benchmarks set against their peers, the least disturbed by the machine.
#pragma once

#include <QElapsedTimer>

#include <algorithm>
#include <functional>

namespace banc
{

inline double meilleur(int fois, const std::function<void()>& travail)
{
    double m = 1e18;
    for (int k = 0; k < fois; ++k) {
        QElapsedTimer t;
        t.start();
        travail();
        m = std::min(m, double(t.nsecsElapsed()) / 1e6);
    }
    return m;
}

} // namespace banc
