// What the desk and theme manager reads and checks on disk, without
// windows. A desk is named by its key under the data folder ("projets", or
// "vexo\vexo3\projet<k>" for desk k); a theme is a sub-folder of a desk
// ("sys" names the desk folder itself). A program N of a theme is the file
// N.bin with, beside it, the companion file N-ddn.bin and the data folder
// N-ddn.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Module1
{

inline constexpr int nbbureaux = 12;
inline constexpr const char* clebureauracine = "projets";
inline constexpr const char* clethemeracine = "sys";

// "vexo\vexo3\projet<k>".
std::string clebureau(int k);

// The folder of a desk key, or of one of its themes ("" or "sys": the desk
// folder itself); no trailing "\".
std::string dossierbureau(const std::string& donnees, const std::string& bureau);
std::string dossiertheme(const std::string& donnees, const std::string& bureau, const std::string& theme);

// The themes of a desk folder in listing order: its sub-folders but the
// hidden and read-only ones and those whose name holds "-ddn" (case
// counts). Key: the name in lower case; caption: the name as shown.
struct Theme {
    std::string cle, legende;
};
std::vector<Theme> themesbureau(const std::string& dossier);

// A size in KO as the grids show it: whole KO, at least 1.
int64_t tailleko(int64_t octets);

// The programs of a theme folder: each N.bin but the companions (any case
// of "-ddn.bin"), its name as shown and its size with its companion file
// and data folder.
struct Logiciel {
    std::string nom;
    int64_t ko = 0;
};
std::vector<Logiciel> logicielstheme(const std::string& dossier);

// The three entries of program N in a folder: N.bin, N-ddn.bin, N-ddn.
std::array<std::string, 3> entreesprogramme(const std::string& dossier, const std::string& nom);
// Whether any of them is there.
bool programmeoccupe(const std::string& dossier, const std::string& nom);

// Whether a folder may be deleted by the manager: it lies strictly inside
// a desk folder of the data folder (links resolved). With `bureauentier`,
// whether it is one of the desk folders itself (a desk to empty).
bool suppressionpermise(const std::string& donnees, const std::string& chemin, bool bureauentier = false);

} // namespace Module1
