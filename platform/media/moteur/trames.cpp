#include "platform/media/moteur/trames.h"

#include <QVideoFrame>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace media::moteur
{

namespace
{

// The backend hands frames of fewer than 4 bytes a pixel on as 32-bit
// RGBA, which its own conversion then reads as pictures side by side in
// false colours: the 16-bit frames of MS Video 1 clips (RGB 555) and the
// uncompressed 24-bit frames of DIB clips (blue, green, red), whose rows
// lie bottom-up in memory: the frame's first row is its top one and the
// next ones come before it (a negative step). Their pixels as a 32-bit
// picture, top row first; null for any other frame (a true 32-bit frame
// has 4 bytes a pixel on each line).
QImage pixelsetroits(const QVideoFrame& trame)
{
    QVideoFrame f = trame;
    const bool trentedeux = f.pixelFormat() >= QVideoFrameFormat::Format_ARGB8888 &&
                            f.pixelFormat() <= QVideoFrameFormat::Format_RGBX8888;
    if (!trentedeux || f.planeCount() != 1 || !f.map(QVideoFrame::ReadOnly))
        return {};
    const qsizetype pas = f.bytesPerLine(0), ligne = std::abs(pas);
    const int w = f.width(), h = f.height();
    QImage::Format format = QImage::Format_Invalid;
    if (ligne >= qsizetype(w) * 3 && ligne < qsizetype(w) * 4)
        format = QImage::Format_BGR888;
    else if (ligne >= qsizetype(w) * 2 && ligne < qsizetype(w) * 3)
        format = QImage::Format_RGB555;
    QImage image;
    if (format != QImage::Format_Invalid && std::abs(qsizetype(f.mappedBytes(0))) >= ligne * h) {
        QImage lignes(w, h, format);
        const auto octets = static_cast<std::size_t>(std::min(ligne, lignes.bytesPerLine()));
        for (int y = 0; y < h; ++y)
            std::memcpy(lignes.scanLine(y), f.bits(0) + qsizetype(y) * pas, octets);
        image = lignes.convertToFormat(QImage::Format_RGB32);
    }
    f.unmap();
    return image;
}

} // namespace

QImage imagetrame(const QVideoFrame& trame)
{
    const QImage image = pixelsetroits(trame);
    return image.isNull() ? trame.toImage() : image;
}

} // namespace media::moteur
