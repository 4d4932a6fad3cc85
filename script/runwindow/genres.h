// The element kinds of the run-time window: the 82 control arrays that
// gadget instructions reach through the element registry, each with its
// surface, its counter slot in `nbelements` and the instruction that
// creates it. Most kinds come in pairs, the sheet twin first.
#pragma once

#include <cstdint>

namespace Vexo
{

inline constexpr int nbgenres = 82;

enum class Surface : int8_t { Feuille = 0, Fenetre = 1, Aucune = 2 };

struct GenreElement {
    const char* tableau; // the control array's name on FrmVexo1
    Surface surface;
    int16_t slot;       // entry of nbelements
    const char* motcle; // the instruction that makes it
};

// The row of kind 0..81; null outside.
const GenreElement* genreelement(int genre);

// Some kinds of the table, by name.
namespace genres
{
inline constexpr int imagebas = 0, obimage = 1, vignette = 2, comm = 11, commf = 12, toolb = 13, ftoolb = 14,
                     onglet = 21, songlet = 22, listb = 37, flistb = 38, file = 43, filef = 44, label = 45,
                     sklabel = 46, saisie = 47, ssaisie = 48, text = 49, ftext = 50, tree = 57, ftree = 58,
                     mschar = 63, cpbar2 = 65, cpbar = 66;
} // namespace genres

} // namespace Vexo
