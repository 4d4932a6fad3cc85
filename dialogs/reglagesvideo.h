// The screen-recording settings, kept in memory while the program runs:
// written by the recording dialog, read by the recorder and its writer.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Module1
{

struct ReglagesVideo {
    int32_t qualitevideo = 75; // 30..100, 100: no compression
    std::string nomfichiervideo, titredebut, titrefin, commentairea, commentaireb;
    int16_t dureetitredebut = 4, dureetitrefin = 4, dureecommentairea = 8, dureecommentaireb = 8;
    int16_t dureeminutes = 1;
    int16_t avectitredebut = 0, avectitrefin = 0, aveccommentaireb = 0, aveccommentairea = 0;
    int16_t formatvideo = 1; // 0 the screen's size, 1 1280 x 720, 2 854 x 480
    int16_t convertirxvid = 1;
    int16_t retardateur = 0, delairetardateur = 6;
};

extern ReglagesVideo reglagesvideo;

// The number at the start of a box's text, rounded, within min..max: a text
// without a number counts 0; a number too large for 16 bits keeps `ancien`,
// which is then limited.
int16_t nombreborne(std::string_view texte, int16_t min, int16_t max, int16_t ancien);

} // namespace Module1
