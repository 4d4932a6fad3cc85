// MEMORY C, D, E and K to O offered in their decoded form.
#pragma once

namespace Vexo
{

void installerlettresmemoire();

} // namespace Vexo
