#include "platform/ocx/web/moteurweb.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

#include <cstdio>

namespace ocx::web
{

namespace
{

Moteur* moteurcourant = nullptr;
bool essaye = false;

// Where the module stands: lib/tarvo beside the executable's folder (bin/
// of a build or of an installed tree, tests/ of a build).
QString cheminmodule()
{
    return QDir(QCoreApplication::applicationDirPath())
        .absoluteFilePath(QStringLiteral("../lib/tarvo/libtarvo_web.so"));
}

} // namespace

Moteur* moteur()
{
    if (essaye)
        return moteurcourant;
    essaye = true;
    // Kept loaded for the rest of the process: the engine cannot stop and start again.
    auto* module = new QLibrary(cheminmodule());
    using Fabrique = Moteur* (*)();
    const auto fabrique = reinterpret_cast<Fabrique>(module->resolve(fabriquemoteur));
    if (fabrique)
        moteurcourant = fabrique();
    if (!moteurcourant)
        std::fprintf(stderr, "Moteur web indisponible : %s\n",
                     module->errorString().toLocal8Bit().constData());
    return moteurcourant;
}

bool moteurcharge()
{
    return moteurcourant != nullptr;
}

} // namespace ocx::web
