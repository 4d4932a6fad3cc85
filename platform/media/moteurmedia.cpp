#include "platform/media/moteurmedia.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

#include <atomic>
#include <cstdio>

namespace media
{

namespace
{

std::atomic<bool> charge{false};
// The module, once loaded: it stays for the rest of the process.
QLibrary* module = nullptr;

// Where the module stands: lib/tarvo beside the executable's folder (bin/
// of a build or of an installed tree, tests/ of a build).
QString cheminmodule()
{
    return QDir(QCoreApplication::applicationDirPath())
        .absoluteFilePath(QStringLiteral("../lib/tarvo/libtarvo_media.so"));
}

} // namespace

moteur::Moteur* moteurmedia()
{
    static moteur::Moteur* const courant = [] {
        module = new QLibrary(cheminmodule());
        using Fabrique = moteur::Moteur* (*)();
        const auto fabrique = reinterpret_cast<Fabrique>(module->resolve(moteur::fabriquemoteur));
        moteur::Moteur* m = fabrique ? fabrique() : nullptr;
        if (m)
            charge = true;
        else
            std::fprintf(stderr, "Moteur multim\303\251dia indisponible : %s\n",
                         module->errorString().toLocal8Bit().constData());
        return m;
    }();
    return courant;
}

bool moteurmediacharge()
{
    return charge;
}

} // namespace media
