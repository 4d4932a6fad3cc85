#include "common/lecteurs.h"

#include "start/textes.h"

#include "platform/fs/chemins.h"
#include "platform/text/cp1252.h"

#include <QStorageInfo>

#include <cctype>
#include <optional>

namespace Module1
{

namespace
{

enum TypeLecteur { Inconnu = 0, Amovible = 1, Fixe = 2, Reseau = 3, CdRom = 4, DisqueRam = 5 };

// A volume found for a drive text.
struct Volume {
    QStorageInfo stockage;
    bool amovible = false;
    bool partage = false;
};

std::optional<Volume> parLettre(char lettre)
{
    for (const chemins::Lecteur& l : chemins::lecteurs())
        if (l.lettre == lettre)
            return Volume{QStorageInfo(l.racine), l.amovible, false};
    return std::nullopt;
}

// "\\host\share" (or with "/") against the devices of the mounted volumes.
std::optional<Volume> parPartage(std::string_view partage)
{
    QString nom = cp1252::toUnicode(partage);
    nom.replace('\\', '/');
    while (nom.endsWith('/'))
        nom.chop(1);
    if (!nom.startsWith("//") || nom.count('/') != 3 || nom.endsWith('/'))
        return std::nullopt;
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes())
        if (QString::fromLocal8Bit(v.device()).compare(nom, Qt::CaseInsensitive) == 0)
            return Volume{v, false, true};
    return std::nullopt;
}

bool estPartage(std::string_view s)
{
    return s.size() > 2 && (s[0] == '\\' || s[0] == '/') && (s[1] == '\\' || s[1] == '/');
}

std::optional<char> lettreDe(std::string_view s)
{
    if (s.size() >= 2 && s[1] == ':' && std::isalpha(static_cast<unsigned char>(s[0])))
        return cp1252::upper(s[0]);
    return std::nullopt;
}

int typeDe(const Volume& v)
{
    if (v.partage)
        return Reseau;
    if (!v.stockage.isValid())
        return Inconnu;
    const QString fs = QString::fromLatin1(v.stockage.fileSystemType()).toLower();
    if (fs == "iso9660" || fs == "udf")
        return CdRom;
    if (fs == "tmpfs" || fs == "ramfs")
        return DisqueRam;
    static const QStringList reseau = {"nfs",       "nfs4",       "cifs",       "smb3", "smbfs",
                                       "sshfs",     "fuse.sshfs", "9p",         "ceph", "afs",
                                       "glusterfs", "davfs",      "fuse.davfs2"};
    if (reseau.contains(fs))
        return Reseau;
    if (v.amovible)
        return Amovible;
    if (fs.isEmpty())
        return Inconnu;
    return Fixe;
}

} // namespace

int16_t lecteurpret(std::string_view chemin)
{
    std::optional<Volume> v;
    if (estPartage(chemin)) {
        // The share is the first two components after "\\".
        std::string s(chemin);
        for (char& c : s)
            if (c == '/')
                c = '\\';
        const std::size_t fin = s.find('\\', s.find('\\', 2) + 1);
        v = parPartage(std::string_view(s).substr(0, fin));
    } else if (const auto lettre = lettreDe(chemin)) {
        v = parLettre(*lettre);
    }
    return v && v->stockage.isValid() && v->stockage.isReady() ? -1 : 0;
}

std::string typelecteur(std::string_view lecteur)
{
    std::optional<Volume> v;
    if (estPartage(lecteur)) {
        v = parPartage(lecteur);
    } else if (const auto lettre = lettreDe(lecteur);
               lettre &&
               (lecteur.size() == 2 || (lecteur.size() == 3 && (lecteur[2] == '\\' || lecteur[2] == '/')))) {
        v = parLettre(*lettre);
    } else if (lecteur.size() == 1 && std::isalpha(static_cast<unsigned char>(lecteur[0]))) {
        v = parLettre(cp1252::upper(lecteur[0]));
    }
    if (!v)
        return texte(112);
    return texte(81 + typeDe(*v));
}

} // namespace Module1
