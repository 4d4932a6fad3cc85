// The script keyword table: index = instruction code. Codes 0 to 30 are the
// built-in functions, 31 (SUBROUTINE) to 190 (VOCAL) the instructions; codes
// 191 to 215 are the user instructions declared by scripts.
#pragma once

#include <array>
#include <string_view>

namespace Module1
{

inline constexpr int nbmotscles = 191;
inline constexpr int premiereinstruction = 31; // SUBROUTINE
inline constexpr int premiercodeutilisateur = 191;
inline constexpr int derniercodeutilisateur = 215;

extern const std::array<std::string_view, nbmotscles> tabmotscles;

// The code of a keyword (compared without regard to case), or 32000 when none.
int codemotcle(std::string_view mot);

} // namespace Module1
