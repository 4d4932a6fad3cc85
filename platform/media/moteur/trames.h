// The video frames of the backend as they are shown.
#pragma once

#include <QImage>

class QVideoFrame;

namespace media::moteur
{

// A video frame as a picture; a single plane of fewer than 4 bytes a pixel
// in a 32-bit format is read as the RGB 555 it holds.
QImage imagetrame(const QVideoFrame& trame);

// The frame as a video output should show it: a frame of 16-bit pixels
// labelled 32-bit (MS Video 1 clips through the FFmpeg backend) becomes a
// true 32-bit frame of the same times; any other frame comes back as it
// is, unconverted. Safe on any thread.
QVideoFrame trameaffichable(const QVideoFrame& trame);

} // namespace media::moteur
