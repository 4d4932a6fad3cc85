#include "platform/media/medias.h"

#include "platform/fs/chemins.h"

#include <QMimeDatabase>
#include <QVideoFrame>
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
    if (local.isEmpty())
        return false;
    const QMimeType type = QMimeDatabase().mimeTypeForFile(local, QMimeDatabase::MatchContent);
    const QString nom = type.name();
    return nom.startsWith(QLatin1String("audio/")) || nom.startsWith(QLatin1String("video/"));
}

// The backend hands the 16-bit frames of MS Video 1 clips (RGB 555) on
// as 32-bit RGBA, which its own conversion then reads as two pictures
// side by side.
QImage imagetrame(const QVideoFrame& trame)
{
    QVideoFrame f = trame;
    const bool trentedeux = f.pixelFormat() >= QVideoFrameFormat::Format_ARGB8888 &&
                            f.pixelFormat() <= QVideoFrameFormat::Format_RGBX8888;
    if (!trentedeux || f.planeCount() != 1 || !f.map(QVideoFrame::ReadOnly))
        return trame.toImage();
    const int ligne = f.bytesPerLine(0), w = f.width();
    QImage image;
    if (ligne >= w * 2 && ligne < w * 4 && f.mappedBytes(0) >= ligne * f.height())
        image = QImage(f.bits(0), w, f.height(), ligne, QImage::Format_RGB555)
                    .convertToFormat(QImage::Format_RGB32);
    f.unmap();
    return image.isNull() ? trame.toImage() : image;
}

} // namespace media
