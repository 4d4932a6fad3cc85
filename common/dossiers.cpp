#include "common/dossiers.h"

#include "common/arbrelocal.h"
#include "common/ceder.h"

#include "platform/fs/chemins.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Module1
{

int32_t compteurfichiers = 0;

static bool lectureseule(const QFileInfo& entree)
{
    return !entree.isSymLink() && !(entree.permissions() & QFileDevice::WriteOwner);
}

static void viderlocal(const QString& dossier)
{
    const QFileInfoList entrees = arbrelocal::entrees(dossier);
    for (const QFileInfo& e : entrees) {
        if (!arbrelocal::estVraiDossier(e))
            continue;
        viderlocal(e.filePath());
        if (!lectureseule(e))
            QDir().rmdir(e.filePath());
    }
    for (const QFileInfo& e : entrees) {
        if (arbrelocal::estVraiDossier(e) || lectureseule(e))
            continue;
        if (QFile::remove(e.filePath()))
            ++compteurfichiers;
    }
}

void videdossier(std::string_view dossier)
{
    const QString local = chemins::versLocal(dossier);
    if (!dossier.empty() && QFileInfo(local).isDir())
        viderlocal(local);
    cederboucle();
}

int16_t supprimearbre(std::string_view dossier)
{
    if (!dossier.empty())
        arbrelocal::supprimer(chemins::versLocal(dossier), cederboucle);
    return -1;
}

} // namespace Module1
