// The small fixed tables that start-up fills: colour names and MP3 genres.
#pragma once

namespace Module1
{

// `tabcouleurs`: the name at each even entry 0..294, its value "&hRRGGBB" at
// the next odd entry.
void remplircouleurs();

// `tabgenres`: the genre names 0..125 as stored in MP3 tags.
void remplirgenres();

} // namespace Module1
