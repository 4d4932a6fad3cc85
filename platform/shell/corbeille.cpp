#include "platform/shell/corbeille.h"

#include "platform/fs/chemins.h"
#include "platform/shell/utilisateur.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

namespace corbeille
{

namespace
{

QByteArray local8(const QString& chemin)
{
    return QFile::encodeName(chemin);
}

bool estDossierReel(const QString& chemin)
{
    struct stat st {
    };
    return ::lstat(local8(chemin).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool dossierANous(const QString& chemin)
{
    struct stat st {
    };
    return ::lstat(local8(chemin).constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid();
}

// The folders of a trash, made private to the user when they are new. One
// that is a link or belongs to someone else is not used: on a shared volume
// another user could have made it to catch our files.
bool preparer(const QString& corbeille)
{
    for (const QString& d : {corbeille, corbeille + "/files", corbeille + "/info"}) {
        if (!estDossierReel(d) && ::mkdir(local8(d).constData(), 0700) != 0 && errno != EEXIST)
            return false;
        if (!dossierANous(d))
            return false;
    }
    return true;
}

// The path of the .trashinfo: bytes escaped as in an address, "/" kept.
QByteArray encoderChemin(const QByteArray& chemin)
{
    static const char hex[] = "0123456789ABCDEF";
    QByteArray code;
    for (char c : chemin) {
        const auto o = static_cast<unsigned char>(c);
        if ((o >= 'A' && o <= 'Z') || (o >= 'a' && o <= 'z') || (o >= '0' && o <= '9') || c == '-' ||
            c == '.' || c == '_' || c == '~' || c == '/') {
            code += c;
        } else {
            code += '%';
            code += hex[o >> 4];
            code += hex[o & 15];
        }
    }
    return code;
}

dev_t volume(const QString& chemin)
{
    struct stat st {
    };
    return ::lstat(local8(chemin).constData(), &st) == 0 ? st.st_dev : static_cast<dev_t>(-1);
}

// $topdir/.Trash/$uid when the administrator made a shared .Trash (a real
// folder with the sticky bit), else $topdir/.Trash-$uid.
QString corbeilleDuVolume(const QString& racine)
{
    const QString uid = QString::number(::getuid());
    const QString partagee = racine + "/.Trash";
    struct stat st {
    };
    if (::lstat(local8(partagee).constData(), &st) == 0 && S_ISDIR(st.st_mode) && (st.st_mode & S_ISVTX))
        return partagee + "/" + uid;
    return racine + "/.Trash-" + uid;
}

// "rapport.txt", "rapport.2.txt", "rapport.3.txt" ...
QString nomNumero(const QString& nom, int numero)
{
    if (numero < 2)
        return nom;
    const qsizetype point = nom.lastIndexOf('.');
    if (point <= 0)
        return nom + "." + QString::number(numero);
    return nom.left(point) + "." + QString::number(numero) + nom.mid(point);
}

// Claims a name by making its .trashinfo exclusively; answers the name.
QString reserverNom(const QString& corbeille, const QString& nom, const QByteArray& contenu)
{
    for (int numero = 1; numero < 10000; ++numero) {
        const QString essai = nomNumero(nom, numero);
        if (QFileInfo::exists(corbeille + "/files/" + essai) ||
            QFileInfo(corbeille + "/files/" + essai).isSymLink())
            continue;
        const QByteArray info = local8(corbeille + "/info/" + essai + ".trashinfo");
        const int fd = ::open(info.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return {};
        }
        const bool ecrit =
            ::write(fd, contenu.constData(), static_cast<size_t>(contenu.size())) == contenu.size();
        if (::close(fd) != 0 || !ecrit) {
            ::unlink(info.constData());
            return {};
        }
        return essai;
    }
    return {};
}

// Deletes a tree without following links; read-only folders are opened to
// the user first.
bool supprimerArbre(const QString& chemin)
{
    const QByteArray c = local8(chemin);
    struct stat st {
    };
    if (::lstat(c.constData(), &st) != 0)
        return errno == ENOENT;
    if (!S_ISDIR(st.st_mode))
        return ::unlink(c.constData()) == 0;
    ::chmod(c.constData(), (st.st_mode & 07777) | S_IRWXU);
    bool tout = true;
    const QStringList entrees =
        QDir(chemin).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& e : entrees)
        tout = supprimerArbre(chemin + "/" + e) && tout;
    return ::rmdir(c.constData()) == 0 && tout;
}

} // namespace

QString dossierPrincipal()
{
    return utilisateur::dossierDonneesApplication() + "/Trash";
}

// The trash for a file or folder of that path and volume: the home trash
// for the home volume, the volume's own otherwise; its prepared folder, and
// the path its .trashinfo records (relative to the volume's top for another
// volume). Empty when there is none.
static QString corbeillePour(const QString& source, const QString& origine, dev_t volumeSource,
                             QByteArray& cheminInfo)
{
    cheminInfo = local8(origine);
    QDir().mkpath(utilisateur::dossierDonneesApplication());
    if (volume(utilisateur::dossierDonneesApplication()) == volumeSource)
        return dossierPrincipal();
    const QString racine = QStorageInfo(QFileInfo(source).absolutePath()).rootPath();
    if (racine.isEmpty())
        return {};
    const QString base = racine.endsWith('/') ? racine : racine + "/";
    if (origine.startsWith(base))
        cheminInfo = local8(origine.mid(base.size()));
    return corbeilleDuVolume(racine);
}

// An item on its way to the trash: where it is, its volume, its trash
// (prepared) and the path its .trashinfo records.
struct Envoi {
    QString source, corbeille;
    dev_t volume = 0;
    QByteArray cheminInfo;
};

static std::optional<Envoi> preparerEnvoi(std::string_view chemin, std::string_view origine = {})
{
    Envoi e;
    e.source = QFileInfo(chemins::versLocal(chemin)).absoluteFilePath();
    const QString avant =
        origine.empty() ? e.source : QFileInfo(chemins::versLocal(origine)).absoluteFilePath();
    struct stat st {
    };
    if (e.source.isEmpty() || ::lstat(local8(e.source).constData(), &st) != 0)
        return std::nullopt;
    e.volume = st.st_dev;
    e.corbeille = corbeillePour(e.source, avant, e.volume, e.cheminInfo);
    if (e.corbeille.isEmpty() || !preparer(e.corbeille))
        return std::nullopt;
    return e;
}

bool peutRecevoir(std::string_view chemin)
{
    const std::optional<Envoi> e = preparerEnvoi(chemin);
    // A rename moves the item: its folder, the item itself and the trash
    // must be one file system (a mount point cannot move).
    return e && volume(e->corbeille + "/files") == e->volume &&
           volume(QFileInfo(e->source).absolutePath()) == e->volume;
}

bool deplacer(std::string_view chemin)
{
    return deplacer(chemin, {});
}

bool deplacer(std::string_view chemin, std::string_view origine)
{
    const std::optional<Envoi> e = preparerEnvoi(chemin, origine);
    if (!e)
        return false;
    const QString& source = e->source;
    const QString& corbeille = e->corbeille;
    const QByteArray& cheminInfo = e->cheminInfo;

    const QByteArray contenu = "[Trash Info]\nPath=" + encoderChemin(cheminInfo) + "\nDeletionDate=" +
                               QDateTime::currentDateTime().toString("yyyy-MM-ddTHH:mm:ss").toLatin1() + "\n";
    const QString nom = reserverNom(corbeille, QFileInfo(source).fileName(), contenu);
    if (nom.isEmpty())
        return false;
    if (::rename(local8(source).constData(), local8(corbeille + "/files/" + nom).constData()) != 0) {
        ::unlink(local8(corbeille + "/info/" + nom + ".trashinfo").constData());
        return false;
    }
    return true;
}

QStringList dossiers(const QStringList& racines)
{
    QStringList liste{dossierPrincipal()};
    for (const QString& r : racines) {
        const QString racine = r.endsWith('/') && r.size() > 1 ? r.chopped(1) : (r == "/" ? QString() : r);
        const QString uid = QString::number(::getuid());
        for (const QString& d : {racine + "/.Trash/" + uid, racine + "/.Trash-" + uid}) {
            if (estDossierReel(d) && !liste.contains(d))
                liste << d;
        }
    }
    return liste;
}

bool viderDossier(const QString& corbeille)
{
    bool tout = true;
    for (const QString& sous : {QStringLiteral("/files"), QStringLiteral("/info")}) {
        const QString dossier = corbeille + sous;
        if (!estDossierReel(dossier))
            continue;
        const QStringList entrees =
            QDir(dossier).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QString& e : entrees)
            tout = supprimerArbre(dossier + "/" + e) && tout;
    }
    const QByteArray tailles = local8(corbeille + "/directorysizes");
    if (::unlink(tailles.constData()) != 0 && errno != ENOENT)
        tout = false;
    return tout;
}

bool vider()
{
    QStringList racines;
    for (const chemins::Lecteur& l : chemins::lecteurs())
        racines << l.racine;
    bool tout = true;
    for (const QString& d : dossiers(racines))
        tout = viderDossier(d) && tout;
    return tout;
}

} // namespace corbeille
