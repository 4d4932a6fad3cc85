// Conversion of a screen recording by the outside encoder (ffmpeg): the
// codec chosen from its encoder list, the picture size read from its
// description of the recording, and the arguments of the conversion. The
// encoder is always run with an argument list, never through a shell.
#pragma once

#include <string>
#include <vector>

namespace media
{

// Where the encoder is looked for.
inline constexpr const char* encodeurvideo = "/usr/bin/ffmpeg";

// "libxvid" when the list offers it, else "msmpeg4v2", else "".
std::string choisircodec(const std::string& liste);

// The size field of the video stream in the encoder's description of a
// file (what follows its "Input" line). `valide` is false when a field is
// missing or the size is not two positive whole numbers.
struct TailleVideo {
    bool valide = false;
    int largeur = 0, hauteur = 0;
    std::string aspect; // width / height with four decimals and a "."
};
TailleVideo lirerapport(const std::string& rapport);

// The description's part after its "Input" line ("" when there is none).
std::string rapportapresentree(const std::string& sortie);

// The conversion's arguments: the size and aspect, no sound, the rate,
// quantisers 1 to 4 and the codec.
std::vector<std::string> argumentsconversion(const std::string& source, const std::string& destination,
                                             const TailleVideo& taille, int cadence,
                                             const std::string& codec);

} // namespace media
