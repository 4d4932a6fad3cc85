// MATHTOOLS' letters of the formulas' texts (A, B, C) run from their decoded
// statements (textesformules.cpp).
#pragma once

#pragma GCC visibility push(hidden)
namespace Vexo
{

// Installs them, after the handler.
void installertextesformules();

} // namespace Vexo
#pragma GCC visibility pop
