// MATHTOOLS E of literal slots and D of a literal slot run in place of
// their direct routines (mathtoolsplage.cpp).
#pragma once

#pragma GCC visibility push(hidden)
namespace Vexo
{

// Installs them, after E's and D's direct routines.
void installerplagemathtools();

} // namespace Vexo
#pragma GCC visibility pop
