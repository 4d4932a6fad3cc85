/*
 * Loads the multimedia module at the first request for its backend and keeps the answer for the
 * whole process, null included, so a failed load is not tried again.
 */
#include "platform/media/moteurmedia.h"

#include "platform/shell/modules.h"

#include <QLibrary>

#include <atomic>

namespace media
{

namespace
{

// Kept apart from the pointer, so that asking for it loads nothing.
std::atomic<bool> charge{false};

} // namespace

moteur::Moteur* moteurmedia()
{
    static moteur::Moteur* const courant = [] {
        // The module stays for the rest of the process.
        static QLibrary* const module = new QLibrary();
        auto* m = static_cast<moteur::Moteur*>(modules::charger(
            *module, "libtarvo_media.so", moteur::fabriquemoteur, "Moteur multim\303\251dia"));
        charge = m != nullptr;
        return m;
    }();
    return courant;
}

bool moteurmediacharge()
{
    return charge;
}

} // namespace media
