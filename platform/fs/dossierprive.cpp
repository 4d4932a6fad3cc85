/*
 * Draws random names until mkdirat makes a folder, then keeps the parent's descriptor and the bare
 * name, through which the folder is removed later. A non-empty nom_ means that a folder is owned:
 * creerLocal sets it, garder clears it, and supprimer does nothing without it.
 */
#include "platform/fs/dossierprive.h"

#include "platform/fs/chemins.h"
#include "platform/fs/effacement.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fichiers
{

DossierPrive::~DossierPrive()
{
    supprimer();
}

bool DossierPrive::creer(std::string_view parent, std::string_view prefixe)
{
    return creerLocal(chemins::versLocal(parent), prefixe);
}

bool DossierPrive::creerLocal(const QString& parent, std::string_view prefixe)
{
    // One object owns one folder at most: a second call removes the first folder, even if making
    // the new one then fails.
    supprimer();
    if (parent.isEmpty())
        return false;
    const QString dossier = QDir::cleanPath(parent);
    const int fd = ::open(QFile::encodeName(dossier).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    Repertoire tenu(fd);
    const QByteArray debut = QByteArray(prefixe.data(), static_cast<qsizetype>(prefixe.size())) + '-';
    for (int essai = 0; essai < 16; ++essai) {
        const QByteArray nom = debut + QByteArray::number(QRandomGenerator::global()->generate64(), 16);
        if (::mkdirat(fd, nom.constData(), 0700) != 0) {
            // mkdirat never takes over an existing name, so a taken one just costs another draw;
            // other errors would come back each time.
            if (errno == EEXIST)
                continue;
            return false;
        }
        parent_ = std::move(tenu);
        nom_ = nom;
        // Directly below the root, "/" is dropped first, giving "/tarvo-1f" rather than
        // "//tarvo-1f".
        local_ = (dossier == u"/" ? QString() : dossier) + u'/' + QFile::decodeName(nom);
        windows_ = chemins::versWindows(local_);
        return true;
    }
    return false;
}

bool DossierPrive::supprimer()
{
    if (nom_.isEmpty())
        return true;
    const bool ok = supprimerSous(parent_.fd(), nom_);
    // Comes after the removal, which needs the name and descriptor cleared here.
    garder();
    return ok;
}

void DossierPrive::garder()
{
    parent_ = Repertoire();
    nom_.clear();
    local_.clear();
    windows_.clear();
}

} // namespace fichiers
