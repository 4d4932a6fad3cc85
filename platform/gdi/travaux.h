// Pieces of work run at once on the processors at hand.
#pragma once

#include <functional>

namespace gdi
{

// Runs tache(0) to tache(n - 1), each once, on the calling thread and as
// many others as the processors at hand allow (fewer when a thread cannot
// be started); returns when all are done. False when one of them was.
bool enParallele(int n, const std::function<bool(int)>& tache);

} // namespace gdi
