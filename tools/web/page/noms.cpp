/*
 * Turns typed names into disk names and disk names into shown ones, and tests whether a path lies
 * under a root. A page file's name only loses its extension before it takes the same way as other
 * shown names. The path test reads the disk, so its answer depends on the folders and links that
 * exist at the time of the call.
 */
#include "tools/web/page/noms.h"

#include "common/nompropre.h"
#include "common/nomvalide.h"
#include "platform/fs/chemins.h"
#include "platform/text/cp1252.h"

#include <QDir>
#include <QFileInfo>

namespace pageweb
{

std::string nomdisque(std::string_view saisi)
{
    if (!Module1::nomvalide(saisi))
        return {};
    return cp1252::lower(cp1252::replaceAll(cp1252::trim(saisi), " ", "_"));
}

std::string nomaffiche(std::string_view nom)
{
    return Module1::nompropre(cp1252::replaceAll(std::string(nom), "_", " "));
}

std::string nompage(std::string_view fichier)
{
    std::string base(cp1252::trim(fichier));
    // The length is tested first because size() - 5 would wrap round on a shorter name.
    if (base.size() >= 5 && cp1252::equalsNoCase(base.substr(base.size() - 5), ".html"))
        base.resize(base.size() - 5);
    return nomaffiche(cp1252::trim(base));
}

namespace
{

// The path made absolute and clean; a missing tail is kept as written
// under its deepest existing folder, links resolved.
QString resolu(std::string_view chemin)
{
    QString local = QDir::cleanPath(chemins::versLocal(chemin));
    QString reste;
    QFileInfo info(local);
    // For racine/theme/nouveau.html with no such file yet, reste becomes "/nouveau.html" and local
    // the theme folder, whose links can then be resolved.
    while (!info.exists() && local.contains(QLatin1Char('/')) && local != QLatin1String("/")) {
        reste.prepend(QLatin1Char('/') + info.fileName());
        local = info.absolutePath();
        info = QFileInfo(local);
    }
    const QString canonique = info.canonicalFilePath();
    return QDir::cleanPath((canonique.isEmpty() ? local : canonique) + reste);
}

} // namespace

bool dansracine(std::string_view chemin, std::string_view racine, bool strict)
{
    if (cp1252::trim(chemin).empty() || cp1252::trim(racine).empty())
        return false;
    const QString c = resolu(chemin);
    const QString r = resolu(racine);
    if (c == r)
        return !strict;
    // The "/" at the end of the root keeps a neighbour such as racine2 from passing as a path
    // inside racine.
    return c.startsWith(r.endsWith(QLatin1Char('/')) ? r : r + QLatin1Char('/'));
}

} // namespace pageweb
