// The video frames of the backend as they are shown.
#pragma once

#include <QImage>

class QVideoFrame;

namespace media::moteur
{

// A video frame as a picture; a single plane of fewer than 4 bytes a pixel
// in a 32-bit format is read as what it holds: 3 bytes a pixel the blue,
// green and red of a DIB, 2 bytes the RGB 555.
QImage imagetrame(const QVideoFrame& trame);

} // namespace media::moteur
