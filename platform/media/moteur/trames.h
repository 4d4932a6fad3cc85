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

// The frame as a video output should show it: a frame of 16-bit or 24-bit
// pixels labelled 32-bit (MS Video 1 and uncompressed DIB clips through the
// FFmpeg backend) becomes a true 32-bit frame of the same times; any other
// frame comes back as it is, unconverted. Safe on any thread.
QVideoFrame trameaffichable(const QVideoFrame& trame);

} // namespace media::moteur
