// What the media controls share: the choice of the multimedia backend, the
// test of a file's content and the reading of video frames.
#pragma once

#include <QImage>

#include <string_view>

class QVideoFrame;

namespace media
{

// Pins Qt Multimedia to its FFmpeg backend, unless the environment already
// names one: its own libraries decode the AVI codecs of animations (RLE,
// Video 1), MP4, MKV and MP3 without further packages. Must run before the
// first media object is made; every media control calls it first.
void choisirmoteur();

// Whether the file (Windows-style path) holds sound or video, judged by its
// content alone (a text file named .mp3 is no media).
bool estmedia(std::string_view chemin);

// A video frame as a picture; a single plane of fewer than 4 bytes a pixel
// in a 32-bit format is read as the RGB 555 it holds.
QImage imagetrame(const QVideoFrame& trame);

// The frame as a video output should show it: a frame of 16-bit pixels
// labelled 32-bit (MS Video 1 clips through the FFmpeg backend) becomes a
// true 32-bit frame of the same times; any other frame comes back as it
// is, unconverted. Safe on any thread.
QVideoFrame trameaffichable(const QVideoFrame& trame);

} // namespace media
