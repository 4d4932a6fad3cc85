// What the media controls share: the choice of the multimedia backend and
// the test of a file's content.
#pragma once

#include <string_view>

namespace media
{

// Pins Qt Multimedia to its FFmpeg backend, unless the environment already
// names one: its own libraries decode the AVI codecs of animations (RLE,
// Video 1), MP4, MKV and MP3 without further packages. Must run before the
// first player or picture is made (moteurmedia.h); every media control
// calls it first.
void choisirmoteur();

// Whether the file (Windows-style path) holds sound or video, judged by its
// content alone (a text file named .mp3 is no media).
bool estmedia(std::string_view chemin);

} // namespace media
