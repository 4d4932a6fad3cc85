// The WAV editor's sample buffers and the .wav files they load and save.
//
// `tamponsson`: buffers 0..3 that scripts name, buffer 4 the clip buffer,
// buffer 5 the work buffer. Each is a growable array of signed 16-bit
// samples, stereo frames interleaved (element 2k the first channel of frame
// k). A buffer of N samples has N + 1 elements, element N spare; N counts
// as its length and an empty buffer as N = 0.
//
// The .wav files: a fixed 44-byte RIFF header (PCM, 2 channels, 44100 Hz,
// 16 bits), then the samples (platform/media/wavpcm.h). The reader takes the
// fields strictly at their offsets: a longer format chunk or any chunk
// before "data" refuses the file.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace Vexo
{

using TamponSon = std::vector<int16_t>;
inline constexpr int tamponpresse = 4, tampontravail = 5;
extern std::array<TamponSon, 6> tamponsson;

// The upper index N of a buffer (0 when empty).
inline int32_t hautson(const TamponSon& t)
{
    return t.empty() ? 0 : static_cast<int32_t>(t.size()) - 1;
}
// Erases buffers 0..4 (the engine's initialisation).
void effacertampons();
// A buffer of N samples, all 0, and element N spare.
void dimensionner(TamponSon& t, int32_t n);

// ---- The .wav file.
inline constexpr int tailleentetewav = 44;
std::array<uint8_t, tailleentetewav> entetewav(int32_t octetsdonnees);
// Reads a file (a real Windows-style path) into the buffer: false when it
// cannot be read or its header is refused, the buffer then empty. A header
// that claims more samples than the file holds loads those it holds.
bool lirewav(const std::string& chemin, TamponSon& t);
// Writes the samples as a .wav file, through a temporary file renamed over
// the target: false when it cannot be written (or holds more samples than
// a header can count), an old file then whole.
bool ecrirewav(const std::string& chemin, std::span<const int16_t> echantillons);

// ---- Editing (the sub-commands' work once their operands are limited).
// Normalises to a mean absolute level of 4000: false when N < 2.
bool normaliser(TamponSon& t);
// Fades in (mode 0) or out (1) the L elements from element s.
void fondu(TamponSon& t, int mode, int32_t s, int32_t l);
// Cuts the L elements from element s out of the buffer.
void couper(TamponSon& t, int32_t s, int32_t l);
// Appends s to d, the last k seconds of d mixed with the first of s.
bool joindre(TamponSon& d, const TamponSon& s, int32_t k);
// Replaces d by the N samples of s (and a spare 0): false when s is empty.
bool copiertampon(const TamponSon& s, TamponSon& d);

// A graph's selection (shape left and width in pixels, the slider's value,
// elements per pixel) as buffer elements: start and length, both even.
struct SelectionSon {
    int32_t debut = 0, longueur = 0;
};
SelectionSon selectionelements(double gauche, double largeur, double valeur, double echelle);

} // namespace Vexo
