/*
 * Loads a library from a folder found relative to the executable, calls its factory function and
 * returns the object, or reports why there is none.
 */
#include "platform/shell/modules.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

namespace modules
{

void* charger(QLibrary& module, const char* fichier, const char* fabrique, const char* nom)
{
    const QString chemin =
        QDir(QCoreApplication::applicationDirPath())
            .absoluteFilePath(QStringLiteral("../lib/tarvo/") + QString::fromUtf8(fichier));
    module.setFileName(chemin);
    using Fabrique = void* (*)();
    // resolve() loads the library itself if needed, and gives null when either the file or the
    // function is missing.
    const auto f = reinterpret_cast<Fabrique>(module.resolve(fabrique));
    void* objet = f ? f() : nullptr;
    if (!objet)
        std::fprintf(stderr, "%s indisponible : %s\n", nom, module.errorString().toLocal8Bit().constData());
    return objet;
}

} // namespace modules
