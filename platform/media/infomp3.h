// modMP3Info: the bit rate, sampling frequency, channel count and playing
// time of an MP3 file, from its first Layer III frame header within the
// first 5000 bytes (MPEG-1, 2 or 2.5) and the variable-bit-rate tag that
// may follow it ("Xing" after the side information, or "VBRI"): with one,
// the playing time is the frames' own (1152 samples a frame in MPEG-1, 576
// in MPEG-2 and 2.5); without, the file's length at the header's bit rate.
// A leading ID3v2 tag of any size is passed over and not counted in the
// playing time. Sizes and frame counts are held in 64 bits, so long and
// large files get right durations.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace modMP3Info
{

struct InfoMp3 {
    int32_t debit = 0;                           // kbit/s
    int32_t frequence = 0;                       // Hz
    int16_t canaux = 0, version = 0, couche = 0; // version 1, 2 or 25 (MPEG-2.5); couche 3
    int64_t duree = 0;                           // whole seconds
    int16_t vbr = 0;                             // -1 with a "Xing" or "VBRI" tag
    int64_t nbtrames = 0;
};

// The size of a leading ID3v2 tag (its header, its body and, when its flag
// says so, its footer); 0 when the bytes do not begin with one.
int64_t tailleid3v2(std::string_view debut);

// The record of a file (a Windows-style path); every field 0 when the file
// is missing, shorter than 256 bytes, or has no Layer III frame.
InfoMp3 lireinfomp3(const std::string& chemin);
// The same from the file's bytes (the whole tag, then at least 5050 more)
// and its length.
InfoMp3 lireinfomp3(const std::string& debut, int64_t longueur);

} // namespace modMP3Info
