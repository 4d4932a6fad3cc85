// MEMORY D and E offered in their decoded form.
#pragma once

namespace Vexo
{

void installerlettresmemoire();

} // namespace Vexo
