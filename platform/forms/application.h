// The event loop as the windows see it: one thread, and three ways back
// into the loop.
#pragma once

#include <cstdint>
#include <functional>

namespace forms
{

class Form;

// One pass of the event loop: every pending event is handled (timers,
// input, paints); controls unloaded meanwhile are freed once no event
// handler is running.
void doEvents();

// Stands for "the system reports pending input". The windowing system does
// not tell this exactly, so the answer is true when an input event (key,
// mouse) arrived since the last pass of the loop, or when the last pass is
// older than 25 ms: a caller that yields whenever this is true keeps the
// windows alive without yielding at every step.
bool inputPending();
// Long work's yield: a pass of the event loop only when input is pending.
void cederSiSaisie();

// Why waitUntil returned.
enum class FinAttente { Condition, DelaiEcoule, FenetreFermee, Quitte };

// Yields to the event loop until `condition` holds, `delaiMs` milliseconds
// have passed (a negative delay never ends the wait), `fenetre` (when
// given) is unloaded, or the application is quitting. The condition is
// checked first, so a condition already true returns at once.
FinAttente waitUntil(const std::function<bool()>& condition, int delaiMs = -1, const Form* fenetre = nullptr);

// Milliseconds since the program started (GetTickCount), wrapping at 2^32.
std::uint32_t tickCount();

// True once the application has begun to quit.
bool applicationQuitte();

} // namespace forms
