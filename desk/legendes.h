// Numbered captions: a caption "!n" shows entry n of the text table as it
// stands, "#n" shows it in upper case. The walk over a window's controls
// also takes every control that can hold the focus out of the tab order.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace forms
{
class Form;
}

namespace Module1
{

// The caption that a designed caption stands for; none when it stays as
// designed (no mark, or a number outside 0..767).
std::optional<std::string> legendetraduite(std::string_view legende);

// Every control and menu item of the window: numbered captions of the
// labels, check boxes, menus, flat and themed buttons replaced; the tab
// stop switched off on every control that can hold the focus.
void traduirelegendes(forms::Form& fenetre);

} // namespace Module1
