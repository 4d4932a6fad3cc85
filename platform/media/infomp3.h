// modMP3Info: the bit rate, sampling frequency, channel count and playing
// time of an MP3 file, from its first MPEG-1 Layer III frame header (a
// sync pair 255, 250/251 within the first 5000 bytes) and the "Xing" tag
// that may follow it. Sizes and frame counts are held in 64 bits, so long
// and large files get right durations.
#pragma once

#include <cstdint>
#include <string>

namespace modMP3Info
{

struct InfoMp3 {
    int32_t debit = 0;     // kbit/s
    int32_t frequence = 0; // Hz
    int16_t canaux = 0, version = 0, couche = 0;
    int64_t duree = 0; // whole seconds
    int16_t vbr = 0;   // -1 with a "Xing" tag
    int64_t nbtrames = 0;
};

// The record of a file (a Windows-style path); every field 0 when the file
// is missing, shorter than 256 bytes, or has no MPEG-1 Layer III frame.
InfoMp3 lireinfomp3(const std::string& chemin);
// The same from the file's bytes (at least its first 5050) and its length.
InfoMp3 lireinfomp3(const std::string& debut, int64_t longueur);

} // namespace modMP3Info
