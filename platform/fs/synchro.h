// Copies in a batch that waits for the disk once. While the process is in
// such a batch, `fichiers::copier` still replaces its target safely (a
// temporary file beside it, renamed over it: no half file ever stands
// under the target's name) but does not wait for each file to reach the
// disk; whoever opened the batch closes it and calls `synchroniser` once.
#pragma once

#include <string_view>

namespace fichiers
{

bool synchroDifferee();
void definirSynchroDifferee(bool v);

// Waits until what was written on the file system that holds `dossier`
// is on the disk. False when that cannot be done.
bool synchroniser(std::string_view dossier);

// The copy that `copier` makes inside a batch: where nothing has the
// target's name, plain writes into a file without a name, given that name
// once complete (a name taken meanwhile is left as it is: false); else, or
// where the file system makes no file without a name, into a new file
// beside the target, renamed over it, the target keeping its permissions.
bool copierSansAttendre(std::string_view source, std::string_view cible);

} // namespace fichiers
