// DATACOLLECT A and B whose items are literals of their destinations' kinds,
// read in one pass over the DATA bytes (donneeslitterales.cpp); any other
// statement goes to the letters' routines (data.cpp).
#pragma once

// The section of the DATA statements' decoded roads, after the program's
// other code, so that they move none of the handlers.
#define DONNEES_APRES "donnees_lecture"
// The section of DATACOLLECT's reads into array elements, laid after the
// interpreter's sections (cmake/interprete.ld): the routines of the section
// above keep their places.
#define DONNEES_ELEMENTS "vexo.donnees_elements"
// The section of the reads of two destinations or more, after all the
// code (cmake/interprete.ld): the routines of both sections above keep
// their sizes and places.
#define DONNEES_JOINTES "donnees_jointes"

#pragma GCC visibility push(hidden)
namespace Vexo
{

// A and B, installed with their direct routines before, given the run
// loop's routine that reads those statements; and DATACHOICE's decoded
// letters (donneeschoix.h).
void installerdonneeslitterales();
// A and B given the routine of donneesjointes.cpp in place of those above
// (installerdonneeslitterales calls it last).
void installerdonneesjointes();

} // namespace Vexo
#pragma GCC visibility pop
