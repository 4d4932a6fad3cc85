// The element registry: element n of a kind exists on the run-time window
// before a gadget instruction touches it. Beside the window's control
// arrays it keeps `nbelements`, the highest member index recorded per
// counter slot, and sizes the per-element tables of nine kinds.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Vexo
{

// Makes element `numero` (limited to 0..127) of kind 0..81 exist on the
// window, creating the missing members up to it (each a hidden copy of
// member 0), grows the kind's per-element tables, records the highest index
// in `nbelements` and answers the member index to work on. Kind outside
// 0..81: 0, nothing done. Without a loaded window nothing is created and
// the number limited comes back.
int32_t assurerelement(int32_t genre, int32_t numero);

// Highest member index recorded per slot (86 entries; see genres.h).
extern std::array<int16_t, 86> nbelements;
// The highest index recorded for a kind (through its slot); 0 outside 0..81.
int dernierelementgenre(int genre);
// Whether a statement asked for an element of the kind since the engine
// was initialised (the harness lists those kinds' members).
bool genreutilise(int genre);

// ---- Per-element tables (one entry per member index, element 0 alone
// after a reset).
// Icon toolbars: index of the last clicked button (sheet Toolb / window fToolb).
extern std::vector<int16_t> boutonchoisi, boutonchoisif;
// Tool-box bars: the bar last selected and the item last clicked.
struct ChoixBoite {
    std::vector<std::string> titrebarre, clebarre, titreitem, cleitem;
    std::vector<int16_t> indexbarre, indexitem;
};
extern ChoixBoite choixboite, choixboitef;
// Tree views: the node TREEVIEW works on (0 none), and 1 when a node click
// fires the node's own tag instead of the tree's.
extern std::vector<int32_t> noeudarbre, noeudarbref;
extern std::vector<int16_t> evtnoeuds, evtnoeudsf;
// Charts: series and data point of the last point event.
extern std::vector<std::array<int16_t, 2>> selgraphes;
// Own tab strips: per tab 0..32 the script (16-bit) and the block (16-bit,
// or 32768..65535) of a click.
using EvtOnglets = std::array<std::array<int32_t, 2>, 33>;
extern std::vector<EvtOnglets> evtonglets, evtongletsf;
// Desk menu entries 0..32: script, block (VEXODESK C).
extern std::array<std::array<int16_t, 2>, 33> tabmenudemarrer;
// The last double-clicked thumbnail of a picture viewer: its tag and index.
extern std::string fichiervignette;
extern int16_t indexvignette;

// Installs the registry's reset in the engine initialisation (once).
void installerregistre();

} // namespace Vexo
