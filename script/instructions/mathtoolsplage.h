// MATHTOOLS E of literal slots and D of a literal slot run in place of
// their direct routines (mathtoolsplage.cpp).
#pragma once

#pragma GCC visibility push(hidden)
namespace Vexo
{

// Installs it, after E's direct routine; and D's of a literal slot, after
// D's.
void installerplagemathtools();
void installercreneaumathtools();

} // namespace Vexo
#pragma GCC visibility pop
