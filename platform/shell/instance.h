// One running copy per user. The first copy takes a lock outside the data
// tree (in the runtime folder) and listens on a local socket beside it; a
// later copy finds the lock taken, asks the running copy through the socket
// to bring its windows to the front, and ends.
#pragma once

#include <functional>

namespace instance
{

// Takes the lock. False when another copy holds it. The lock lasts until
// the process ends.
bool prendreVerrou();

// For the copy that holds the lock: from now on each request of a later
// copy runs `activer` in the event loop. Only processes of the same user are
// heard. False when the socket cannot be opened (the copy then runs without).
bool ecouterActivations(std::function<void()> activer);

// For a later copy: asks the running copy to come to the front and waits
// at most `delaiMs` for its answer. True when it answered.
bool demanderActivation(int delaiMs = 500);

} // namespace instance
