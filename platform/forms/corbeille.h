// Objects of the layer whose deletion must wait until no event handler is
// running any more (internal): a handler may unload the control, or the
// form, that raised its event.
#pragma once

#include <functional>

namespace forms::detail
{

// Keeps `liberer` to run once no event is being raised.
void differer(std::function<void()> liberer);
void viderCorbeille();

// Depth of events being raised (Event::raise keeps it).
void entrerEvenement();
void sortirEvenement();

} // namespace forms::detail
