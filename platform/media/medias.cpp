/*
 * Sets Qt's backend variable for the whole process, and sorts files by the MIME type found in
 * their bytes.
 */
#include "platform/media/medias.h"

#include "platform/fs/chemins.h"

#include <QMimeDatabase>
#include <QtGlobal>

namespace media
{

void choisirmoteur()
{
    static bool fait = false;
    if (fait)
        return;
    fait = true;
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
}

bool estmedia(std::string_view chemin)
{
    const QString local = chemins::versLocal(chemin);
    // A path with no local form counts as no media, and no MIME lookup runs.
    if (local.isEmpty())
        return false;
    const QMimeType type = QMimeDatabase().mimeTypeForFile(local, QMimeDatabase::MatchContent);
    const QString nom = type.name();
    return nom.startsWith(QLatin1String("audio/")) || nom.startsWith(QLatin1String("video/"));
}

} // namespace media
