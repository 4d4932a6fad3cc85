// SndCtrl: the one WAV player of the process, the sound output of the WAV
// editor. It plays a RIFF WAVE file of PCM samples from its "data" chunk,
// streamed from disk to the default audio output (PulseAudio through Qt
// Multimedia). Positions and lengths are in frames (one block of the
// file's format); offsets inside the player are in bytes.
//
// Calling order of a play: ouvrirson, positionnerson(0), jouerson; to stop:
// testerlecture, then arreterson and fermerson. The output closes by itself
// once the last sample has been heard; testerlecture answers 0 from then on.
#pragma once

#include <cstdint>
#include <string>

namespace SndCtrl
{

// Clears the flags and the start offset (the run-time window's load).
void initialiserson();
// Opens a WAV file (a Windows-style path) at the start of its data; on any
// fault the file is closed again and the player stays without a file. A
// format chunk longer than 50 bytes refuses the file.
void ouvrirson(const std::string& chemin);
// Closes the file (the output, if any, goes on with what it holds).
void fermerson();
// Moves to frame n when a file is open and n lies inside the data.
void positionnerson(int32_t n);
// Starts playing from the file's position: -1 playing (or already), 0 when
// no file is open or the output cannot start.
int16_t jouerson();
// Stops the output; the file stays at the frame being heard.
void arreterson();
// The frame reached, counted from the start of the data.
int32_t lireposition();
// The data's length in frames.
int32_t longueurson();
// -1 while the output is open, else 0.
int16_t testerlecture();
// -1 after a successful ouvrirson, else 0.
int16_t drapouvert();

} // namespace SndCtrl
