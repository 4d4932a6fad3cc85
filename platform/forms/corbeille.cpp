/*
 * Queues release callbacks and runs them from a Qt timer, putting the run off again while an event
 * handler is active.
 */
#include "platform/forms/corbeille.h"

#include <QCoreApplication>
#include <QTimer>
#include <vector>

namespace forms::detail
{

namespace
{
std::vector<std::function<void()>>& enAttente()
{
    static std::vector<std::function<void()>> v;
    return v;
}
bool programme = false;
int profondeur = 0;

void programmer(int ms)
{
    if (programme || !QCoreApplication::instance())
        return;
    programme = true;
    QTimer::singleShot(ms, [] {
        // Cleared first, so that viderCorbeille can arm the next timer when it has to wait.
        programme = false;
        viderCorbeille();
    });
}
} // namespace

void entrerEvenement()
{
    ++profondeur;
}
void sortirEvenement()
{
    --profondeur;
}

void differer(std::function<void()> liberer)
{
    enAttente().push_back(std::move(liberer));
    programmer(0);
}

void viderCorbeille()
{
    if (enAttente().empty())
        return;
    if (profondeur > 0) {
        // A handler is still on the stack: try again a little later.
        programmer(50);
        return;
    }
    // The list is taken out before the callbacks run: one that calls differer then fills a new
    // list, not the one being walked.
    auto v = std::move(enAttente());
    enAttente().clear();
    for (auto& f : v) {
        try {
            f();
        } catch (...) {
        }
    }
}

} // namespace forms::detail
