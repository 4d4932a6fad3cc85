#include "platform/media/moteur/trames.h"

#include <QVideoFrame>

#include <algorithm>
#include <cstring>

namespace media::moteur
{

namespace
{

// The backend hands the 16-bit frames of MS Video 1 clips (RGB 555) on
// as 32-bit RGBA, which its own conversion then reads as two pictures
// side by side. Their pixels as a 32-bit picture; null for any other
// frame (a true 32-bit frame has 4 bytes a pixel on each line).
QImage pixels16(const QVideoFrame& trame)
{
    QVideoFrame f = trame;
    const bool trentedeux = f.pixelFormat() >= QVideoFrameFormat::Format_ARGB8888 &&
                            f.pixelFormat() <= QVideoFrameFormat::Format_RGBX8888;
    if (!trentedeux || f.planeCount() != 1 || !f.map(QVideoFrame::ReadOnly))
        return {};
    const int ligne = f.bytesPerLine(0), w = f.width();
    QImage image;
    if (ligne >= w * 2 && ligne < w * 4 && f.mappedBytes(0) >= ligne * f.height())
        image = QImage(f.bits(0), w, f.height(), ligne, QImage::Format_RGB555)
                    .convertToFormat(QImage::Format_RGB32);
    f.unmap();
    return image;
}

} // namespace

QImage imagetrame(const QVideoFrame& trame)
{
    const QImage image = pixels16(trame);
    return image.isNull() ? trame.toImage() : image;
}

QVideoFrame trameaffichable(const QVideoFrame& trame)
{
    const QImage image = pixels16(trame);
    if (image.isNull())
        return trame;
    const QVideoFrameFormat::PixelFormat format =
        QVideoFrameFormat::pixelFormatFromImageFormat(image.format());
    QVideoFrame f(QVideoFrameFormat(image.size(), format));
    if (format == QVideoFrameFormat::Format_Invalid || !f.map(QVideoFrame::WriteOnly))
        return trame;
    const auto octets =
        static_cast<std::size_t>(std::min<qsizetype>(image.bytesPerLine(), f.bytesPerLine(0)));
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(f.bits(0) + qsizetype(y) * f.bytesPerLine(0), image.constScanLine(y), octets);
    f.unmap();
    f.setStartTime(trame.startTime());
    f.setEndTime(trame.endTime());
    return f;
}

} // namespace media::moteur
