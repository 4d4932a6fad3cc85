#include "common/dossierautorise.h"

#include "platform/fs/chemins.h"
#include "platform/text/cp1252.h"
#include "start/globales.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <sys/stat.h>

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

// Whether a canonical path lies in one of the system's own folders.
bool systeme(const QString& c)
{
    const QString premier = c.section('/', 1, 1);
    static const QStringList dossiers = {"bin", "boot", "dev", "etc", "proc",
                                         "run", "sbin", "sys", "usr", "var"};
    return dossiers.contains(premier) || premier.startsWith("lib");
}

// The verdict on a canonical path.
int16_t juger(const QString& c, const QString& maison, const QString& donnees, const QString& programme)
{
    if (c.isEmpty() || c == "/")
        return 0;
    for (const QString& interdit : {maison, donnees})
        if (!interdit.isEmpty() && c == interdit)
            return 0;
    if (systeme(c))
        return 0;
    if (dessous(c, programme))
        return 0;
    return -1;
}

// A name that its folder's names answer for: none of those that resolve
// otherwise (".", "..", a name with "?" or a separator).
bool nomSimple(const std::string& nom)
{
    return !nom.empty() && nom != "." && nom != ".." && nom.find_first_of("?\\/") == std::string::npos;
}

// A name of a Windows path as the file system spells it.
QByteArray octets(const std::string& nom)
{
    for (const char c : nom)
        if (static_cast<unsigned char>(c) >= 0x80)
            return QFile::encodeName(cp1252::toUnicode(nom));
    return QByteArray(nom.data(), qsizetype(nom.size()));
}

bool blanc(std::string_view chemin)
{
    return chemin.find_first_not_of(' ') == std::string_view::npos;
}

} // namespace

int16_t estdossierautorise(std::string_view chemin)
{
    if (blanc(chemin))
        return 0;
    return juger(canonique(chemins::versLocal(chemin)), canonique(QDir::homePath()),
                 canoniqueWindows(dossierdonnees), canoniqueWindows(dossierprogramme));
}

DossiersAutorises::DossiersAutorises()
    : maison(canonique(QDir::homePath())), donnees(canoniqueWindows(dossierdonnees)),
      programme(canoniqueWindows(dossierprogramme))
{
}

int16_t DossiersAutorises::verifier(std::string_view chemin)
{
    if (blanc(chemin))
        return 0;
    const std::string dossierWindows = chemins::dossierParent(chemin);
    if (!dernierWindows.empty() && dossierWindows == dernierWindows && !dernierLu.chemin.isEmpty() &&
        dernierLu.noms != 1) {
        const std::string nom = chemins::nomFichier(chemin);
        QByteArray trouve;
        if (nomSimple(nom) && chemins::NomsEnLot::chercher(dernierLocal, octets(nom), trouve) &&
            trouve.isEmpty())
            return dernierLu.noms;
    }
    struct stat st {
    };
    chemins::Vu vu = chemins::Vu::inconnu;
    const QString resolu = chemins::versLocal(chemin, st, vu);
    const QString propre = QDir::cleanPath(resolu);
    const int barre = propre.lastIndexOf('/');
    const QString nom = barre < 0 ? QString() : propre.mid(barre + 1);
    // What the resolution saw of the path answers whether it is a link.
    const auto lien = [&] {
        if (propre != resolu || vu == chemins::Vu::inconnu)
            return QFileInfo(propre).isSymLink();
        return vu == chemins::Vu::present && S_ISLNK(st.st_mode);
    };
    // The name itself followed where it leads elsewhere: a link (even one
    // leading nowhere), "..", or a path that is a folder alone.
    if (nom.isEmpty() || nom == "." || nom == ".." || lien())
        return juger(canonique(propre), maison, donnees, programme);
    const QString dossier = barre == 0 ? QString("/") : propre.left(barre);
    // A batch's paths mostly lie in one folder: the last one is kept.
    if (dernier.isNull() || dossier != dernier) {
        auto d = dossiers.constFind(dossier);
        if (d == dossiers.constEnd())
            d = dossiers.insert(dossier, lire(dossier));
        dernier = dossier;
        dernierLu = *d;
    }
    const Dossier& d = dernierLu;
    dernierWindows = dossierWindows;
    dernierLocal = QFile::encodeName(dossier);
    if (d.chemin.isEmpty())
        return juger(canonique(propre), maison, donnees, programme);
    if (d.noms != 1)
        return d.noms;
    return juger(QDir::cleanPath(d.chemin + '/' + nom), maison, donnees, programme);
}

DossiersAutorises::Dossier DossiersAutorises::lire(const QString& dossier) const
{
    Dossier d{canonique(dossier), 1};
    // Every name in a folder other than "/" shares its first level, and
    // lies under the program folder when the folder does; it is itself
    // the home, data or program folder only when that lies right in it.
    if (d.chemin.isEmpty() || d.chemin == "/")
        return d;
    if (systeme(d.chemin) || dessous(d.chemin, programme)) {
        d.noms = 0;
        return d;
    }
    const QString prefixe = d.chemin + '/';
    for (const QString& interdit : {maison, donnees, programme})
        if (interdit.startsWith(prefixe))
            return d;
    d.noms = -1;
    return d;
}

} // namespace Module1
