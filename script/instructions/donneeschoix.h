// DATACHOICE's letters run from their decoded statement (donneeschoix.cpp);
// the handler (data.cpp) runs the statements of other shapes.
#pragma once

#pragma GCC visibility push(hidden)
namespace Vexo
{

// The decoded letters A to F, given their handler installed before.
void installerdonneeschoix();

} // namespace Vexo
#pragma GCC visibility pop
