// RAR archives (versions 4 and 5) through libarchive: listing and extraction
// into a folder. Encrypted entries cannot be read and count as failures.
// Extraction writes regular files and folders only: links are not made, and
// an entry whose name is absolute or climbs out of the folder is refused.
// Existing files of the same name in the folder are replaced safely.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace archiverar
{

struct EntreeRar {
    std::string nom;         // Windows-1252, "\" between folders
    std::int64_t taille = 0; // unpacked size
    bool dossier = false;
    bool chiffree = false;
};

// The entries in archive order; false when the archive cannot be opened or a
// header cannot be read (the entries read so far stay in the list).
bool lister(std::string_view archive, std::vector<EntreeRar>& entrees);

// Extracts every entry below the folder (Windows-style paths). True only when
// the whole archive was read and every entry written; entries that can be
// written are written even when others fail.
bool extraire(std::string_view archive, std::string_view dossier);

} // namespace archiverar

namespace Module1
{

// -1 when every entry of the RAR archive was extracted into the folder, 0
// otherwise. A non-empty password cannot open encrypted entries here: such
// archives answer 0.
std::int16_t extrairerar(std::string_view archive, std::string_view dossier, std::string_view motdepasse);

} // namespace Module1
