// The readable listing of a saved program file.
#pragma once

#include <string>

namespace Vexo2
{

// A comment header with the title, then each script under its banner with
// its keywords written out; text 446 alone for a run-only program; "" when
// the file is missing or does not unpack. Leaves the last script listed in
// `textesource`.
std::string listerscript(const std::string& chemin, const std::string& titre);

} // namespace Vexo2
