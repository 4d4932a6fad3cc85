#include "platform/gdi/travaux.h"

#include <QThread>

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>
#include <vector>

namespace gdi
{

bool enParallele(int n, const std::function<bool(int)>& tache)
{
    std::atomic<int> suivante{0};
    std::atomic<bool> echec{false};
    const auto travailler = [&] {
        for (int k; (k = suivante++) < n;)
            if (!tache(k))
                echec = true;
    };
    std::vector<std::thread> aides;
    for (int i = 1; i < std::min(n, QThread::idealThreadCount()); ++i) {
        try {
            aides.emplace_back(travailler);
        } catch (const std::system_error&) {
            break;
        }
    }
    travailler();
    for (std::thread& t : aides)
        t.join();
    return !echec;
}

} // namespace gdi
