// MATHTOOLS: its handler, and its letter D run from the decoded form.
#pragma once

namespace Vexo
{

void installermathtools();

// W's result of the four numbers in tabargs (width, operation, operands):
// on the straight roads of 8 and 16 bits, and by the general one.
double bitsWproches();
double bitsWloin();

} // namespace Vexo
