// The look the tool windows and the settings pages share: the window's
// frame (no border, out of the task bar, its background, caption and
// font) and their grey dotted separator lines.
#pragma once

#include "platform/gdi/couleurs.h"

#include <optional>
#include <string>

namespace forms
{
class Form;
class Line;
} // namespace forms

namespace Module1
{

// `fenetre` without border and out of the task bar, on `fond`, captioned
// `legende`; with `arial`, its font Arial of that size.
void cadrefenetre(forms::Form& fenetre, const std::string& legende, gdi::Couleur fond,
                  std::optional<double> arial = std::nullopt);

// `l` from (x1, y1) to (x2, y2), dotted (style 3), grey &HB0B0B0.
void lignepointillee(forms::Line& l, float x1, float y1, float x2, float y2);

} // namespace Module1
