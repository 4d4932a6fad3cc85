// Letters of the optical drives on Linux.
//
// A drive whose disc is mounted keeps the letter that the drive table gives
// its volume; the other optical drives (no disc, or a disc not mounted) take
// the letters after the last one in use, in the order of their devices.
#pragma once

#include "platform/fs/chemins.h"
#include "platform/media/drives/transportscsi.h"

namespace lecteursoptiques
{

// `volumes` is the drive table, `optiques` the optical devices of the system
// ("/dev/sr0", "/dev/sr1" ...), both with their device paths resolved.
std::vector<LecteurOptique> lettresOptiques(const std::vector<chemins::Lecteur>& volumes,
                                            const std::vector<std::string>& optiques);

} // namespace lecteursoptiques
