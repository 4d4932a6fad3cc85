// The program's speech voice over espeak-ng (French voice): the text is
// synthesised in retrieval mode, then its samples play on the default
// audio output while the caller goes on.
#pragma once

#include <string>

namespace parole
{

// Speaks a Windows-1252 text without waiting; a text being spoken stops
// first. False when the voice cannot start.
bool dire(const std::string& texte);
// Cuts the speech at once.
void arreter();
// True while samples are being heard.
bool encours();

} // namespace parole
