// The sound family: WAV (the sample editor on the buffers of tamponsson.h
// and the run-time window's graphs), AUDIO (MP3 files and the media
// player), AVI (films of drawing surfaces) and VOCAL (speech).
#pragma once

#include <cstdint>
#include <string>

namespace Vexo
{

void execwav();   // 184
void execaudio(); // 106
void execavi();   // 173
void execvocal(); // 190
// Installs the handlers, the graphs' drawing and the buffers' reset.
void installerson();

// Draws elements a .. a + b - 1 of the buffer graph n shows, and sets the
// graph's scale (the slider's redraw comes here too).
void dessinercanauxgraphe(int32_t a, int32_t b, int n);
// Decodes an MP3 file (a real path) into buffer 0..3: false when nothing
// could be decoded, the buffer then empty.
bool decodemp3(const std::string& chemin, int tampon);
// Encodes a WAV file into an MP3 file at debitmp3 and qualitemp3, the
// window's bar `Blame` following when it is loaded; an old MP3 file is
// replaced only once the new one is whole. Nothing when no WAV file exists.
bool encodemp3(const std::string& wav, const std::string& mp3);

} // namespace Vexo

// The AVI writer's state and routines over the run-time window's surfaces.
namespace MVideoAvi
{
extern int32_t qualiteavi; // 0..100 for the next film (0: uncompressed)
extern int16_t drapavi;    // 1 while a film is being written
extern int32_t nbimagesavi;
int16_t ouvreavi(int surface, const std::string& fichier, int imagesparseconde);
int16_t ajoutimageavi(int surface);
void fermeavi();
} // namespace MVideoAvi

// The speech voice's state: 1 from a text given to the voice until it is
// stopped, and the count of its queued sentences.
namespace Module1
{
extern int16_t paroleencours;
extern int32_t phrasesparole;
void arreteparole();
} // namespace Module1
