// Whether an element of the run-time window can be seen where it stands.
#pragma once

namespace forms
{
class Control;
}

namespace Vexo
{

// Shown, and, for an element drawn on its container's own surface (label,
// image, shape, line), not wholly under that container's windowed elements:
// a label of the window lies beneath the visible area that holds the sheet.
bool elementvu(forms::Control& c);

} // namespace Vexo
