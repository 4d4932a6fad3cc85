// DATACOLLECT A and B whose items are literals of their destinations' kinds,
// read in one pass over the DATA bytes (donneeslitterales.cpp); any other
// statement goes to the letters' routines (data.cpp).
#pragma once

#pragma GCC visibility push(hidden)
namespace Vexo
{

// A and B, installed with their direct routines before, given the run
// loop's routine that reads those statements.
void installerdonneeslitterales();

} // namespace Vexo
#pragma GCC visibility pop
