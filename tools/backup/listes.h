// What the backup pages list, without windows: the archives of a category
// folder, the folders and programs of a bank (or of a Manager folder, or the
// script library), and the descriptions kept beside the archives.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Module1
{

struct ElementListe {
    std::string cle;     // bar position in three digits, then the name in lower case
    std::string legende; // what the list shows
};

struct BarreListe {
    std::string cle;
    std::string legende;
    std::vector<ElementListe> elements;
};

// The key of an entry of bar `position` (1-based): "007" + the name in
// lower case; the name comes back as the key less its first three
// characters.
std::string cleelement(int position, std::string_view nom);
std::string nomdecle(std::string_view cle);

// The archives "*.tarvo" of a category folder as items of bar `position`:
// key the base name in lower case, caption the base name less its
// prefix (two characters, five on the script page) through nompropre.
std::vector<ElementListe> listerarchives(std::string_view dossier, int position, std::size_t prefixe = 2);

// A folder of programs or scripts as bars: with `racine`, first the bar
// "sys" / "Root" for the folder itself; then one bar per sub-folder whose
// name holds no "-ddn" (names starting "." are not listed). Each bar holds
// the files of its folder with the extension (".bin", ".dat") that do not
// end in "-ddn" + extension and whose base name is not empty.
std::vector<BarreListe> listerprogrammes(std::string_view dossier, std::string_view extension, bool racine);

// A content folder as groups: one bar per sub-folder (names starting "."
// are not listed), each holding the files of that sub-folder with the
// extension; files lying in the content folder itself and folders inside
// the groups are not listed. Captions through nompropre, or the name
// trimmed in capitals with `majuscules`. With `dossiers` the items are the
// group's sub-folders (names starting "." left out) and captions through
// nompropre.
std::vector<BarreListe> listergroupes(std::string_view dossier, std::string_view extension, bool majuscules,
                                      bool dossiers = false);

// The folder of a bar of that listing: the folder itself for "Root" (any
// case), else the sub-folder of that caption.
std::string dossierdebarre(std::string_view dossier, std::string_view legende);

// A description shows when its file holds 2 to 65000 bytes: all but its
// last two. Nothing otherwise.
std::optional<std::string> liredescription(std::string_view chemin);
// Written trimmed with CR LF, by safe replacement.
bool ecriredescription(std::string_view chemin, std::string_view texte);

} // namespace Module1
