// The bookmarked video folders, conf\adrvideo.dat: pairs of lines, the
// folder's full path then its label. At most 65 bookmarks: further pairs
// are ignored.
#pragma once

#include <string>
#include <vector>

namespace Module1
{

inline constexpr int maxsignetsvideo = 65;

struct SignetVideo {
    std::string chemin;
    std::string libelle; // as shown: trimmed, first letter in upper case
};

// The bookmarks of the file; none when it is missing. An empty path is
// skipped alone, and the next value is read as a path.
std::vector<SignetVideo> liresignetsvideo(const std::string& fichier);

// Writes the bookmarks (safe replacement); none deletes the file.
bool ecriresignetsvideo(const std::string& fichier, const std::vector<SignetVideo>& signets);

} // namespace Module1
