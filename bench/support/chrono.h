// The best of a few runs of a piece of work, in milliseconds: the time the
// benchmarks set against their peers, the least disturbed by the machine.
#pragma once

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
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

// The best of three runs of `faire`, in seconds, each after `preparer`
// (not timed); -1 (and a message) when a run fails.
inline double meilleurTemps(const std::function<void()>& preparer, const std::function<bool()>& faire)
{
    double meilleur = 1e30;
    for (int i = 0; i < 3; ++i) {
        preparer();
        QElapsedTimer chrono;
        chrono.start();
        if (!faire()) {
            std::fprintf(stderr, "échec\n");
            return -1;
        }
        meilleur = std::min(meilleur, chrono.nsecsElapsed() / 1e9);
    }
    return meilleur;
}

} // namespace banc
