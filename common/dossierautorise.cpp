#include "common/dossierautorise.h"

#include "platform/fs/chemins.h"
#include "start/globales.h"

#include <QDir>
#include <QFileInfo>
#include <QString>

namespace Module1
{

namespace
{

// The canonical form of a Linux path whose last parts may not exist yet:
// the nearest existing folder made canonical, the rest appended.
QString canonique(const QString& chemin)
{
    QString reste;
    QString courant = QDir::cleanPath(chemin);
    while (!courant.isEmpty()) {
        const QString c = QFileInfo(courant).canonicalFilePath();
        if (!c.isEmpty())
            return QDir::cleanPath(c + reste);
        const int barre = courant.lastIndexOf('/');
        if (barre < 0)
            return {};
        reste.prepend(courant.mid(barre));
        courant = barre == 0 ? QString("/") : courant.left(barre);
    }
    return {};
}

bool dessous(const QString& chemin, const QString& racine)
{
    if (racine.isEmpty())
        return false;
    return chemin == racine || chemin.startsWith(racine.endsWith('/') ? racine : racine + '/');
}

QString canoniqueWindows(const std::string& chemin)
{
    return chemin.empty() ? QString() : canonique(chemins::versLocal(chemin));
}

} // namespace

int16_t estdossierautorise(std::string_view chemin)
{
    if (chemin.find_first_not_of(' ') == std::string_view::npos)
        return 0;
    const QString c = canonique(chemins::versLocal(chemin));
    if (c.isEmpty() || c == "/")
        return 0;
    for (const QString& interdit : {canonique(QDir::homePath()), canoniqueWindows(dossierdonnees)})
        if (!interdit.isEmpty() && c == interdit)
            return 0;
    const QString premier = c.section('/', 1, 1);
    static const QStringList systeme = {"bin", "boot", "dev", "etc", "proc",
                                        "run", "sbin", "sys", "usr", "var"};
    if (systeme.contains(premier) || premier.startsWith("lib"))
        return 0;
    if (dessous(c, canoniqueWindows(dossierprogramme)))
        return 0;
    return -1;
}

} // namespace Module1
