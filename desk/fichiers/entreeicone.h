// The icons of a desk: one small text file per icon, in the desk's folder
// tarvo\<n>\log1\ (the desktop) or tarvo\<n>\log2\ (the system bar), named
// after the icon's label: <label>.dat. Four values, one a line (CR LF),
// written as they stand: the program's name (lower case, no ".bin"), its
// folder in the project ("root" for the project folder itself), the project
// folder under <data>\vexo\, the icon number. The thumbnail <label>.bmp
// lies beside the entry.
//
// Entries may come from outside (a restored backup, a copied desk): the
// program path an entry names must stay inside <data>\vexo\, or the entry
// is not valid and names no program.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Module1
{

// Per folder, the first entries taken into account, in listing order.
inline constexpr int nbentreesmax = 64;
// The slots of the system bar.
inline constexpr int nbemplacementsbarre = 16;

enum class Barre { Bureau = 1, Systeme = 2 }; // log1 (desktop), log2 (system bar)

struct EntreeIcone {
    std::string programme; // line 1
    std::string dossier;   // line 2
    std::string projet;    // line 3
    int icone = 0;         // line 4; 0 when missing or no number
    int valeurs = 0;       // how many values the file held (at most 4 counted)
};

// "root" in any case: the project folder itself.
bool estracine(std::string_view dossier);

// <data>\tarvo\<n>\ and its log1\ or log2\ folder (with the closing "\").
std::string dossierbureau(const std::string& dossierdonnees, int bureau);
std::string dossiericones(const std::string& dossierdonnees, int bureau, Barre barre);

// The folder of a desk program: <data>\vexo\<projet>\<dossier>\, the
// folder part left out for "root"; both parts trimmed.
std::string dossierprogrammebureau(const std::string& dossierdonnees, std::string_view projet,
                                   std::string_view dossier);

// The labels of a folder's entries (file names less ".dat"), the first
// `nbentreesmax` in listing order.
std::vector<std::string> etiquettesicones(const std::string& dossier);

// Reads an entry: four values in line order. None when the file is missing
// or cannot be read.
std::optional<EntreeIcone> lireentree(const std::string& chemin);

// Writes a new entry whole. Never replaces an existing file: false then,
// as when it cannot be written (nothing is left behind).
bool ecrireentree(const std::string& chemin, const EntreeIcone& entree);

// The program file an entry names, <data>\vexo\<projet>\<dossier>\<nom>.bin
// ("root" leaves the folder out). None when the entry lacks its first three
// values, or when the path, once "." and ".." are folded, leaves
// <data>\vexo\ or names a drive.
std::optional<std::string> programmeentree(const std::string& dossierdonnees, const EntreeIcone& entree);

// Whether `chemin`, folded, lies strictly inside `base` (compared without
// regard to case, "\" and "/" alike).
bool cheminDans(std::string_view base, std::string_view chemin);

} // namespace Module1
