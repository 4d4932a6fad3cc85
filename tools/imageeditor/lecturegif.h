// The first picture of a GIF file decoded straight into the image editor's
// buffer form (Format_BGR888), pixel for pixel as Qt's reader followed by
// the conversion to 24 bits gives it: the logical screen (or the frame's
// extent when the screen is given as nothing or out of all proportion),
// filled around the frame with the transparent colour or the background
// colour, the frame at its offset and clipped to the screen, interlaced
// rows in their passes (rows not yet reached of a file cut short showing
// the row above them, as Qt's reader draws them when nothing is
// transparent), a file cut short in its pixels drawn as far as it goes.
// Whatever this reader does not follow exactly (a damaged compressed
// stream, more pixels than the frame holds, no colour table, a frame
// drawn from a local table on a filled screen, an odd extension) gives a
// null picture, for Qt's reader to read.
#pragma once

#include <QImage>

#include <string_view>

namespace Module1
{

QImage liregifdirect(std::string_view octets);

} // namespace Module1
