/*
 * Resolves Windows-style paths through versLocal, then encodes the result as file-name bytes or
 * wraps it in a file URL; an empty resolution stays empty.
 */
#include "platform/fs/cheminlocal.h"

#include <QFile>

namespace chemins
{

std::string octetslocaux(const QString& cheminLocal)
{
    return QFile::encodeName(cheminLocal).toStdString();
}

std::string octetslocaux(std::string_view cheminWindows)
{
    return octetslocaux(versLocal(cheminWindows));
}

QUrl urllocale(std::string_view cheminWindows)
{
    const QString local = versLocal(cheminWindows);
    return local.isEmpty() ? QUrl() : QUrl::fromLocalFile(local);
}

QUrl urldossier(std::string_view dossierWindows)
{
    QString local = versLocal(dossierWindows);
    if (local.isEmpty())
        return {};
    // Relative links replace what follows a base URL's last slash: from "/a/b", "x" would give
    // "/a/x", not "/a/b/x". The root "/" already ends with one.
    if (!local.endsWith(QLatin1Char('/')))
        local += QLatin1Char('/');
    return QUrl::fromLocalFile(local);
}

} // namespace chemins
