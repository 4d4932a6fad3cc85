// Whether the bytes of a picture file hold the whole picture: a JPEG, PNG
// or GIF file cut short (a copy broken off, a download stopped) still
// decodes, its missing part grey or blank, and nothing in the decoded
// picture says so. The file's own structure does: the markers of a JPEG
// up to its end-of-image marker, the chunks of a PNG up to IEND, the blocks
// of a GIF up to its last complete block.
#pragma once

#include <string_view>

namespace gdi
{

// False only for a JPEG, PNG or GIF that stops before its end; any other
// bytes (other formats, what is no picture) count as whole.
bool imageentiere(std::string_view octets);

} // namespace gdi
