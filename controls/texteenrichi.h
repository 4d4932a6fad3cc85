// The plain text of a rich text (RTF) document: groups of destinations and
// control words are dropped, \par and \line become line breaks, \'hh
// becomes the Windows-1252 byte. Stands in until the rich text reader comes.
#pragma once

#include <string>
#include <string_view>

namespace controls {

std::string texteBrutRtf(std::string_view rtf);

}  // namespace controls
