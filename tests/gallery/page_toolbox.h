// Gallery page of the tool-box bar and the themed button: both controls in
// their states and styles. Test-only, not part of the product.
#pragma once

#include <QEvent>

#include "platform/forms/form.h"

#include <memory>

namespace galerie
{

// A form (1120 x 760 pixels) showing two tool-box bars (list and icon
// style) and the themed button's ten styles in their four states, with a
// toggle button and icons. Load or show it like any form.
std::unique_ptr<forms::Form> creerPageToolbox();

} // namespace galerie
