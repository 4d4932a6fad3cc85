// The blue, green and red bytes of a 24-bit picture's rows, their padding
// left out: what the tests of the 24-bit roads compare.
#pragma once

#include <cstdint>
#include <vector>

#include <QImage>

namespace essai
{

inline std::vector<uint8_t> octetsrvb(const QImage& image)
{
    std::vector<uint8_t> octets;
    for (int y = 0; y < image.height(); ++y)
        octets.insert(octets.end(), image.constScanLine(y), image.constScanLine(y) + 3 * image.width());
    return octets;
}

} // namespace essai
