// MATHTOOLS E of literal slots run in place of its direct routine
// (mathtoolsplage.cpp).
#pragma once

#pragma GCC visibility push(hidden)
namespace Vexo
{

// Installs it, after E's direct routine.
void installerplagemathtools();

} // namespace Vexo
#pragma GCC visibility pop
