#include "platform/ocx/web/moteurweb.h"

#include "platform/shell/modules.h"

#include <QLibrary>

namespace ocx::web
{

namespace
{

Moteur* moteurcourant = nullptr;
bool essaye = false;

} // namespace

Moteur* moteur()
{
    if (essaye)
        return moteurcourant;
    essaye = true;
    // Kept loaded for the rest of the process: the engine cannot stop and start again.
    static QLibrary* const module = new QLibrary();
    moteurcourant =
        static_cast<Moteur*>(modules::charger(*module, "libtarvo_web.so", fabriquemoteur, "Moteur web"));
    return moteurcourant;
}

bool moteurcharge()
{
    return moteurcourant != nullptr;
}

} // namespace ocx::web
