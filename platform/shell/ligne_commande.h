// A command line held as one string, split into a program and its arguments
// by the Windows rules, for callers that keep whole command lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace processus
{

// Blanks and tabs separate arguments. The program name (the first word)
// ends at the first blank outside double quotes; its quotes are dropped and
// its backslashes kept as they are. In the arguments after it:
//   - double quotes start and end a quoted part, where blanks do not separate;
//   - inside a quoted part, two double quotes give one literal quote;
//   - 2n backslashes before a quote give n backslashes (the quote acts),
//     2n+1 give n backslashes and a literal quote;
//   - backslashes before anything else stay as they are.
// An empty quoted part ("") is an empty argument. Text is Windows-1252.
std::vector<std::string> decouperLigne(std::string_view ligne);

} // namespace processus
