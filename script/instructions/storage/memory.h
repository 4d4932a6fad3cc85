// MEMORY C, D, E and K to O offered in their decoded form; F to I run from
// their decoded statement by verified routines of their own.
#pragma once

namespace Vexo
{

void installerlettresmemoire();
void installerlettrestextesmemoire();

} // namespace Vexo
