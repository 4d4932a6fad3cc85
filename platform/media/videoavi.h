// VideoAvi: the screen recorder's writer. Each frame is taken from the
// screen (X11 only: the grab needs the xcb platform) with a 32 x 32 arrow
// drawn at the pointer, scaled smoothly to the film's size, and appended
// to an AVI film: raw frames at quality 100, Motion JPEG below. The film's
// size comes from a template bitmap's header. A finished film can be
// converted by the outside encoder (ConvertAvi), bounded in time and
// stopped by `cpm` or the Escape key.
#pragma once

#include "platform/media/conversionavi.h"
#include "platform/media/ecrivainavi.h"

#include <QImage>
#include <QPoint>

#include <cstdint>
#include <string>

namespace media
{

// What the recorder says where the screen cannot be grabbed (Windows-1252).
inline constexpr const char* messagesansx11 = "L'enregistrement de l'\xE9"
                                              "cran demande une session X11 : il n'est pas possible ici.";

class VideoAvi
{
public:
    // 0: the film has the grab's size, copied 1:1; 1: 1280 x 720; 2: 854 x 480.
    int16_t AviHD = 0;
    int32_t GrabWindowW = 0, GrabWindowH = 0;
    // -1 asks a running conversion to stop.
    int16_t cpm = -1;
    // Compression quality 30..100 (100: raw frames).
    int32_t qualitevideo = 100;
    // The template bitmap (Windows-style path) whose header gives the size.
    std::string modele;
    // The outside encoder (a Linux path).
    std::string encodeur = encodeurvideo;

    // Opens a new film at `cadence` frames a second; false when the
    // template's header cannot be read or the file cannot be made.
    bool Init(const std::string& fichier, int32_t cadence);
    // 1: the screen grabbed with the pointer, then copied into the frame;
    // 2: the last frame again; other: the grab picture (`cible`) copied.
    bool AddFrame(int16_t mode);
    void Fileclose();
    int32_t images() const { return ecrivain_.images(); }
    // The grab picture, which callers may draw into (titles) before a
    // mode 3 frame.
    QImage& cible() { return cible_; }
    // Converts a finished film with the outside encoder; false when it is
    // missing, offers no codec, cannot describe the source, or ends on an
    // error.
    bool ConvertAvi(const std::string& source, const std::string& destination, int32_t cadence);
    // The conversion into a work file beside the destination, renamed over
    // it once whole, or, when it fails or makes no file, the film copied as
    // it is (the copy replaces the destination only once complete either):
    // true when converted, false when copied or when even the copy failed
    // (`copie` tells which). A failure leaves the destination as it was.
    bool ConvertirOuCopier(const std::string& source, const std::string& destination, int32_t cadence,
                           bool* copie = nullptr);

    // Whether the screen can be grabbed here (an X11 display).
    static bool grabpossible();
    // The arrow, its tip at (0, 0), combined with `image` by a bitwise AND
    // at `pointe`; what falls outside the image is clipped.
    static void dessinerfleche(QImage& image, QPoint pointe);

private:
    EcrivainAvi ecrivain_;
    QImage cible_, trame_;
};

} // namespace media
