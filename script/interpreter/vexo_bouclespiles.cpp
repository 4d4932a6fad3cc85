// The passes of a LOOP A whose loop holds STACK J or K of numbers, and of
// a LOOP D closed by an ENDLOOP D whose numbers are read straight from
// their places, that hold such letters or DATATABLES K and L: marked with
// the loops of DATATABLES K and L (vexo_bouclesdonnees.cpp), run by the
// same routine, J and K of their commonest shape read here as their
// verified routines read them (vexo_pilesnombres.h), each ENDLOOP back to
// the first statement made here.
// (A file of its own, so that the routine of the loops of DATATABLES K and
// L is compiled as it was; compiled likewise, its code in a section of its
// own that the link script lays after all the interpreter's code, the page
// offset of what follows kept: nothing else moves.)
#include <array>
#include <cstddef>
#include <cstring>
#include <vector>

// (GCC takes the chain's first operand that nombrejoint reads for unset
// where it is only read once set: its reading answered 1.)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include "script/interpreter/vexo_pilesnombres.h"
#include "script/interpreter/vexo_tableslitterales.h"
#pragma GCC diagnostic pop
#include "script/interpreter/vexo_blocappel.h"
#include "script/interpreter/vexo_bouclesdonnees.h"
#include "script/interpreter/vexo_finboucled.h"
#include "script/interpreter/vexo_lecture.h"
#include "script/interpreter/vexo_lettres.h"

namespace Vexo
{
// The store's tables and stacks, which the storage letters hold: reached
// weakly, so that a program without them links (no such letter is decoded
// there, and no loop marked).
extern std::vector<TableDonnees> tablesdonnees [[gnu::weak]];
extern std::array<Pile, 3> piles [[gnu::weak]];
extern int16_t capacitepiles [[gnu::weak]];
} // namespace Vexo

#define VEXO_DONNEES_SECTION_ETAPES VEXO_BOUCLES_PILES
#include "script/interpreter/vexo_bouclesdonneesetapes.h"

namespace Vexo::rapide
{

Suite courirpiles(const Forme& f, const Enonce& premier, uint32_t& n, const Enonce* commande);

#define VEXO_DONNEES_ROUTINE courirpiles
#define VEXO_DONNEES_PILES 1
#define VEXO_DONNEES_SECTION VEXO_BOUCLES_PILES
#define VEXO_DONNEES_SECTION_SORTES VEXO_BOUCLES_PILES_SORTES
#include "script/interpreter/vexo_bouclesdonneescorps.h"
#undef VEXO_DONNEES_ROUTINE
#undef VEXO_DONNEES_PILES
#undef VEXO_DONNEES_SECTION
#undef VEXO_DONNEES_SECTION_SORTES

} // namespace Vexo::rapide
