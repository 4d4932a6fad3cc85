// Emptying and deleting folder trees.
//
// Both walk the tree by its Linux entries, so that every name is reached,
// whatever its encoding. A symbolic link is removed as a link and never
// followed: a link to a folder elsewhere leaves that folder untouched, and a
// link back up the tree cannot make the walk go round. Entries without the
// owner's write permission play the part of read-only entries.
#pragma once

#include <cstdint>
#include <string_view>

namespace Module1
{

// Files deleted by videdossier, counted up (callers reset it).
extern int32_t compteurfichiers;

// Empties a folder (no trailing "\"): each sub-folder is emptied the same way
// and then deleted, each file deleted and counted in compteurfichiers.
// Read-only entries are not forced and stay; so does the folder itself.
// Failures are skipped. Lets the event loop run once at the end.
void videdossier(std::string_view dossier);

// Deletes a folder and everything below it, depth first: read-only marks are
// cleared, files deleted, sub-folders deleted the same way, then the folder
// removed. Nothing goes to the trash. An entry that cannot be deleted stays
// and the walk goes on; it always ends. Lets the event loop run after each
// entry. Returns -1.
int16_t supprimearbre(std::string_view dossier);

} // namespace Module1
