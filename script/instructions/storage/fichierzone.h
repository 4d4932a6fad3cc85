// The memory-area file of MEMORY J: the area's bytes from byte 0 to the
// last one, and nothing else; loading a file makes an area of exactly the
// file's length.
#pragma once

#include <string>

namespace Vexo::fichierzone
{

// Saves area 0..9; false for a free area or a file that could not be
// written (an old file is then kept).
bool sauver(const std::string& chemin, int zone);
// Loads area 0..9 anew: cursor on byte 0, sequential flag 0, no longer
// selected; an empty file frees it. False, the area unchanged, for a
// missing or unreadable file or one of 2 GiB or more.
bool charger(const std::string& chemin, int zone);

} // namespace Vexo::fichierzone
