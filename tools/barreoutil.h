// The tools' menu bars: a drop-down button that lists a bank's programs.
#pragma once

#include "platform/ocx/toolbar.h"

#include <cstddef>
#include <functional>
#include <string>

namespace Module1
{

// A drop-down button keyed `cle`, captioned `legende`: its first entry
// `premiere`, then a hidden rule keyed `trait` and `places` hidden program
// entries captioned `texte`, the i-th (from 0) keyed `cleprogramme(i)`.
ocx::Toolbar::Bouton boutonprogrammes(const std::string& cle, const std::string& legende,
                                      const std::string& infobulle, ocx::Toolbar::Entree premiere,
                                      const std::string& trait, std::size_t places,
                                      const std::function<std::string(std::size_t)>& cleprogramme,
                                      const std::string& texte);

} // namespace Module1
