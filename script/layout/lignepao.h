// The text forms of the layout: the element line (`ligneelement`, the 36
// fields joined by "|", the key first), the layout file (`fichierpao`: the
// count, then one element line per element, CR LF after each) that PAO X,
// the page files and the bank files share, and the page text (`textepage`).
//
// Texts keep a "|" as the byte 0x1F and a line break (CR LF, or a lone CR)
// as 0x1E, so that they come back whole; a lone LF stays as it is.
#pragma once

#include <string>
#include <vector>

#include "script/layout/elementpao.h"

namespace Vexo2
{

inline constexpr int nbchamps = 36;

// Cuts a text at every "|" (no limit; "" gives one empty part).
std::vector<std::string> couperbarres(const std::string& texte);

// The element's line.
std::string ligneelement(const ElementPao& e);
// Fills field `index` (0..35) from its part: a text as written, a number
// rounded halves to even, kept out when it does not fit its field.
void poserchamp(ElementPao& e, int index, const std::string& partie);
// Fills the element from the parts, from `debut` on (a missing part leaves
// its field as it was; parts after the 36th are ignored).
void remplirelement(ElementPao& e, const std::vector<std::string>& parties, int debut = 0);

// A layout file as read: the first field of line 1 and the element lines
// after it. False when the file is missing (a folder or a hidden file
// counts as missing), unreadable, or holds fewer lines than it announces.
struct FichierPao {
    std::string tete;                // first field of line 1, as read
    std::vector<std::string> lignes; // exactly the announced count
};
bool lirelignespao(const std::string& chemin, FichierPao& fichier);
// The announced count of a first field: rounded, 0 when below 0 or no number.
int32_t comptepao(const std::string& tete);
// The whole file as a new list; false as above.
bool lirefichierpao(const std::string& chemin, ListePao& liste);
// Writes the count and the lines safely (beside the file, then renamed);
// false when it could not be written.
bool ecrirefichierpao(const std::string& chemin, const std::vector<std::string>& lignes);
bool ecrirefichierpao(const std::string& chemin, const ListePao& liste);

// A plain file at the path (no folder, no hidden file).
bool fichierpaoexiste(const std::string& chemin);

} // namespace Vexo2
