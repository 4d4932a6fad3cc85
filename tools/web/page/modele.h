// The table designer's templates: 40 values, one a line (CR LF), in the
// order the designer keeps them.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace pageweb
{

using ModeleTableau = std::array<std::string, 40>;

// The template's text: each value trimmed, on its own line.
std::string ecriremodele(const ModeleTableau& m);
// The values of a template's text, one a line, trimmed (a comma in a value
// stays in it); nothing when the text holds fewer than 40 lines.
std::optional<ModeleTableau> liremodele(std::string_view texte);

} // namespace pageweb
