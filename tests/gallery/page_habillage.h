// Gallery page of the window skins: four forms side by side, one per skin,
// each with a menu bar, combo boxes and a check box. Test-only, not part of
// the product.
#pragma once

#include "platform/forms/form.h"

#include <memory>
#include <vector>

namespace galerie
{

// Shows the four skinned forms (and keeps them alive with the result).
std::vector<std::unique_ptr<forms::Form>> montrerPagesHabillage();

} // namespace galerie
