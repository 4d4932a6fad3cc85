// The sample editor's .wav files: a fixed 44-byte RIFF header (PCM, 2
// channels, 44100 Hz, 16 bits), then the samples. The fields are taken
// strictly at their offsets: a longer format chunk or any chunk before
// "data" refuses the file. The header's lengths are only claims: what the
// file holds bounds the samples.
#pragma once

#include <optional>
#include <string_view>

namespace media
{

inline constexpr int tailleentetewavpcm = 44;

// The sample bytes of a whole file's bytes: nothing when the header is
// refused; else the data chunk's bytes, cut at the file's end and to a
// whole number of samples (the header may claim more than the file holds).
std::optional<std::string_view> donneeswavpcm(std::string_view fichier);

} // namespace media
