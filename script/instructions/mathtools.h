// MATHTOOLS: its handler, and its letter D run from the decoded form.
#pragma once

namespace Vexo
{

void installermathtools();

} // namespace Vexo
