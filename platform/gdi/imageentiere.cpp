#include "platform/gdi/imageentiere.h"

#include <cstddef>
#include <cstdint>

namespace gdi
{

namespace
{

uint8_t octet(std::string_view o, std::size_t i)
{
    return static_cast<uint8_t>(o[i]);
}

// JPEG: segments with a length, entropy-coded data after each start of
// scan up to the next marker; the picture ends with the marker FF D9.
bool jpegentier(std::string_view o)
{
    std::size_t p = 2;
    while (p + 1 < o.size()) {
        if (octet(o, p) != 0xFF)
            return false;
        const uint8_t marqueur = octet(o, p + 1);
        if (marqueur == 0xFF) { // fill byte
            ++p;
            continue;
        }
        p += 2;
        if (marqueur == 0xD9)
            return true;
        // Markers without a length: TEM and the restart markers.
        if (marqueur == 0x01 || (marqueur >= 0xD0 && marqueur <= 0xD7))
            continue;
        if (p + 2 > o.size())
            return false;
        const std::size_t longueur = std::size_t(octet(o, p)) << 8 | octet(o, p + 1);
        if (longueur < 2 || p + longueur > o.size())
            return false;
        p += longueur;
        if (marqueur != 0xDA)
            continue;
        // The scan's data: FF 00 is a data byte, FF D0..D7 a restart; any
        // other marker ends the scan.
        while (p + 1 < o.size()) {
            if (octet(o, p) == 0xFF) {
                const uint8_t suivant = octet(o, p + 1);
                if (suivant != 0x00 && suivant != 0xFF && !(suivant >= 0xD0 && suivant <= 0xD7))
                    break;
            }
            ++p;
        }
    }
    return false;
}

// PNG: chunks of length, type, data and check value up to IEND.
bool pngentier(std::string_view o)
{
    std::size_t p = 8;
    while (p + 12 <= o.size()) {
        const uint32_t longueur = uint32_t(octet(o, p)) << 24 | uint32_t(octet(o, p + 1)) << 16 |
                                  uint32_t(octet(o, p + 2)) << 8 | octet(o, p + 3);
        if (longueur > o.size() || p + 12 + longueur > o.size())
            return false;
        if (o.substr(p + 4, 4) == "IEND")
            return true;
        p += 12 + longueur;
    }
    return false;
}

// The sub-blocks after `p` up to their empty terminator; false when the
// bytes end before it.
bool sousblocs(std::string_view o, std::size_t& p)
{
    while (p < o.size()) {
        const std::size_t n = octet(o, p);
        ++p;
        if (n == 0)
            return true;
        p += n;
    }
    return false;
}

// GIF: extension and image blocks up to the trailer, or up to the end of
// the bytes after a complete picture (some writers leave the trailer out).
bool gifentier(std::string_view o)
{
    if (o.size() < 13)
        return false;
    std::size_t p = 13;
    if (octet(o, 10) & 0x80)
        p += 3u << ((octet(o, 10) & 0x07) + 1);
    bool image = false;
    while (true) {
        if (p == o.size())
            return image;
        if (p > o.size())
            return false;
        const uint8_t bloc = octet(o, p++);
        if (bloc == 0x3B)
            return true;
        if (bloc == 0x21) {
            ++p; // the label
            if (!sousblocs(o, p))
                return false;
            continue;
        }
        if (bloc != 0x2C || p + 9 > o.size())
            return false;
        const uint8_t drapeaux = octet(o, p + 8);
        p += 9;
        if (drapeaux & 0x80)
            p += 3u << ((drapeaux & 0x07) + 1);
        ++p; // the smallest code size
        if (!sousblocs(o, p))
            return false;
        image = true;
    }
}

} // namespace

bool imageentiere(std::string_view o)
{
    if (o.size() >= 3 && octet(o, 0) == 0xFF && octet(o, 1) == 0xD8 && octet(o, 2) == 0xFF)
        return jpegentier(o);
    if (o.size() >= 8 && o.substr(0, 8) == std::string_view("\x89PNG\r\n\x1A\n", 8))
        return pngentier(o);
    if (o.size() >= 6 && (o.substr(0, 6) == "GIF87a" || o.substr(0, 6) == "GIF89a"))
        return gifentier(o);
    return true;
}

} // namespace gdi
