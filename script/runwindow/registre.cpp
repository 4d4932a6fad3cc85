/*
 * Grows the run-time window's control arrays on demand and keeps the counters and per-element
 * tables in step with them. A request passes through assurerelement, which limits the number,
 * loads the missing members, then sizes the kind's tables and records the new highest index from
 * what the array really holds. The state is global and shared with the instructions, and
 * initregistre, hooked into the engine initialisation by installerregistre, brings it back to
 * element 0.
 */
#include "script/runwindow/registre.h"

#include <bitset>

#include "platform/forms/controlarray.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/frmvexo1.h"
#include "script/runwindow/genres.h"

namespace Vexo
{

std::array<int16_t, 86> nbelements{};
std::vector<int16_t> boutonchoisi(1), boutonchoisif(1);
// Unlike the vectors around them, these hold no entry for element 0 until initregistre has run.
ChoixBoite choixboite, choixboitef;
std::vector<int32_t> noeudarbre(1), noeudarbref(1);
std::vector<int16_t> evtnoeuds(1), evtnoeudsf(1);
std::vector<std::array<int16_t, 2>> selgraphes(1);
std::vector<EvtOnglets> evtonglets(1), evtongletsf(1);
std::array<std::array<int16_t, 2>, 33> tabmenudemarrer{};
std::string fichiervignette;
int16_t indexvignette = 0;

namespace
{

std::bitset<nbgenres> utilises;

// Keeps the six vectors at one length, which lets taillertables test indexbarre alone.
void tailler(ChoixBoite& c, std::size_t n)
{
    c.titrebarre.resize(n);
    c.clebarre.resize(n);
    c.titreitem.resize(n);
    c.cleitem.resize(n);
    c.indexbarre.resize(n);
    c.indexitem.resize(n);
}

// Every per-element table of the kind covers members 0..n; new entries
// are zeros and empty texts.
void taillertables(int genre, int n)
{
    // Highest index 5 needs 6 entries. Tables only grow here, so values already stored survive.
    const auto taille = static_cast<std::size_t>(n + 1);
    auto grandir = [taille](auto& v) {
        if (v.size() < taille)
            v.resize(taille);
    };
    switch (genre) {
    case 13:
        grandir(boutonchoisi);
        break;
    case 14:
        grandir(boutonchoisif);
        break;
    case 21:
        grandir(evtonglets);
        break;
    case 22:
        grandir(evtongletsf);
        break;
    case 37:
        if (choixboite.indexbarre.size() < taille)
            tailler(choixboite, taille);
        break;
    case 38:
        if (choixboitef.indexbarre.size() < taille)
            tailler(choixboitef, taille);
        break;
    case 57:
        grandir(noeudarbre);
        grandir(evtnoeuds);
        break;
    case 58:
        grandir(noeudarbref);
        grandir(evtnoeudsf);
        break;
    case 63:
        grandir(selgraphes);
        break;
    default:
        break;
    }
}

// Back to element 0 alone, zeros and empty texts.
void initregistre()
{
    for (std::size_t s = 0; s < 84; ++s)
        nbelements[s] = 0;
    utilises.reset();
    boutonchoisi.assign(1, 0);
    boutonchoisif.assign(1, 0);
    // Emptied before being sized, because resizing alone would keep element 0's old texts.
    choixboite = {};
    choixboitef = {};
    tailler(choixboite, 1);
    tailler(choixboitef, 1);
    noeudarbre.assign(1, 0);
    noeudarbref.assign(1, 0);
    evtnoeuds.assign(1, 0);
    evtnoeudsf.assign(1, 0);
    selgraphes.assign(1, {0, 0});
    evtonglets.assign(1, EvtOnglets{});
    evtongletsf.assign(1, EvtOnglets{});
    for (auto& ligne : tabmenudemarrer)
        ligne = {0, 0};
    fichiervignette.clear();
    indexvignette = 0;
}

} // namespace

int32_t assurerelement(int32_t genre, int32_t numero)
{
    const int n = static_cast<int>(borner(numero, 0, 127));
    // Must precede the bit set below, since bitset::set throws on a position out of range.
    const GenreElement* g = genreelement(genre);
    if (!g)
        return 0;
    utilises.set(static_cast<std::size_t>(genre));
    FrmVexo1* f = fenetrechargee();
    forms::ControlArrayBase* t = f ? f->tableau(genre) : nullptr;
    if (!t)
        return n;
    const int h = t->ubound();
    // Members that already exist leave the counter alone: kind 43 has 0..16 by design, so asking
    // for 16 keeps its slot at 0.
    if (n <= h)
        return n;
    // One creation after another; a failed one is tried again at the
    // same index by the next step, and the count below tells what is there.
    for (int essais = 0; t->ubound() < n && essais <= n - h; ++essais)
        t->load(t->ubound() + 1);
    // Going from 0 to 5 allows six tries, one to spare. If more fail, the tables, the counter and
    // the answer follow the members present, below the number asked.
    const int fait = t->ubound();
    taillertables(genre, fait);
    nbelements[static_cast<std::size_t>(g->slot)] = static_cast<int16_t>(fait);
    return fait;
}

int dernierelementgenre(int genre)
{
    const GenreElement* g = genreelement(genre);
    return g ? nbelements[static_cast<std::size_t>(g->slot)] : 0;
}

bool genreutilise(int genre)
{
    // The range test comes first because bitset::test throws outside its size.
    return genre >= 0 && genre < nbgenres && utilises.test(static_cast<std::size_t>(genre));
}

void installerregistre()
{
    static bool installe = false;
    if (installe)
        return;
    installe = true;
    // The static flag keeps the reset from being registered twice; the direct call below prepares
    // the tables for use before any engine initialisation.
    ajouterinitmoteur(initregistre);
    initregistre();
}

} // namespace Vexo
