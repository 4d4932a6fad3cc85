// The play list of a video folder: one bar per first-level sub-folder that
// holds videos (anywhere below it), one item per video, in the order of
// the folder walk. Videos lying directly in the folder are not listed.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Module1
{

struct ArticleVideo {
    std::string cle;     // the full path: folder, "\", relative path (lower case)
    std::string legende; // the file name less its extension, through nompropre
};

struct BarreVideo {
    std::string cle;     // the sub-folder in lower case with its "\" ("voyages\")
    std::string legende; // the sub-folder's name through nompropre
    std::vector<ArticleVideo> articles;
};

// Whether a path names a video (.asf, .avi, .mpg, .flv, .mp4, .mkv, any case).
bool estvideo(std::string_view chemin);

// The files below `dossier` whose names match `motif`, as the script's
// collecting routine lists them: in lower case, trimmed, every occurrence
// of `base` (in lower case) taken out; a folder's files first, then its
// sub-folders' in turn, links to folders never entered. The event loop
// runs before each folder is read. With `garder`, only the paths it keeps
// (given to it as they are listed) are collected, in the same order.
std::vector<std::string> fichierscollectes(const std::string& dossier, const std::string& motif,
                                           const std::string& base,
                                           const std::function<bool(const std::string&)>& garder = {});

// The bars from the walked paths, each relative to `dossier` with its
// leading "\" (as the walk gives them once the folder is taken off).
std::vector<BarreVideo> classervideos(const std::string& dossier, const std::vector<std::string>& relatifs);

// Walks `dossier` (a full path without its closing "\") and classes what it
// finds; an empty list when the folder holds nothing to show.
std::vector<BarreVideo> listervideos(const std::string& dossier);

} // namespace Module1
