// The script compiler: turns the source text of one script into compiled
// statements in its slot of the program store, and keyword tokens.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace Vexo
{

// The source text that the compiler and the keyword tokens work on in place.
extern std::string textesource;
// After a compile error: the 0-based number of the faulty line.
extern int16_t lignecompil;
// Each script's title, by script number / 10.
extern std::array<std::string, 65> titresscripts;

// Compiles `textesource` as script `numero` (when 0: script rank * 10 + 10)
// and installs it in the program store. The outcome is `etatexec` (0 =
// compiled and installed, or nothing to install), `lignecompil` and the title.
void compiler(int16_t numero, int16_t rang);

// Direction 0: keywords written "KEYWORD(" after a TAB, LF, CR or space
// become tokens "#code#("; any other direction turns tokens back.
void codermotscles(int16_t direction);

// Row `rang` of the user-instruction declarations of script colonne * 10
// (`Module1::tabcmdutil`); "" outside the table.
std::string declaration(int rang, int colonne);

// Told the message when a script does not fit its slot (the status is then 2
// and `lignecompil` the line at which it overflowed).
extern std::function<void(const std::string&)> signalerblocplein;

// What each character adds to a line's bracket counts, both kept in one sum:
// round brackets in the low 32 bits, square ones above (a line is far shorter
// than 2^31 characters).
inline constexpr std::array<int64_t, 256> ecartscrochets = [] {
    std::array<int64_t, 256> e{};
    e['('] = 1;
    e[')'] = -1;
    e['['] = int64_t{1} << 32;
    e[']'] = -(int64_t{1} << 32);
    return e;
}();

} // namespace Vexo
