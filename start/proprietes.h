// The property-list templates of the 45 element types (`FormElementType`).
#pragma once

#include <array>
#include <string_view>

namespace Module1
{

inline constexpr int nbtypeselements = 45;

// The templates as stored, before the text-table tokens are put in.
extern const std::array<std::string_view, nbtypeselements> modelesproprietes;

// Fills `tabproprietes`: each template with every token "#n#", n = 305 to
// 411, replaced by text-table entry n trimmed (not capitalised). Run once,
// after the text table is loaded.
void remplirproprietes();

} // namespace Module1
