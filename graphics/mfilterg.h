// The filter engine: 37 numbered pixel filters applied in place to a 32-bit
// picture, whole or inside a rectangle. The script instruction GRAPHICFILTER
// and the image editor reach every filter through `appliquefiltre` only.
//
// Pixel layout: 32-bit top-down rows, each pixel the bytes blue, green, red
// and a fourth byte that no filter reads or writes (the memory image of a
// 32-bit device-independent bitmap, and of QImage::Format_RGB32 on a
// little-endian machine). Columns and rows count from 1, row 1 at the top.
// Colours given as parameters are &H00BBGGRR (red in the low byte).
#pragma once

#include <cstdint>
#include <functional>

class QImage;
namespace gdi
{
class Bitmap;
}

namespace mFilterG
{

// -1 while `appliquefiltre` runs, 0 otherwise. Only the engine sets and
// clears it; callers may read it.
extern int16_t filtreoccupe;
// 1: report row progress on the run-time window's bar while it is visible.
extern int16_t filtreprogres;

// The rectangle of the last call, 1-based and inclusive (kept after a call).
extern int32_t colonnedebut, colonnefin, lignedebut, lignefin;

// A picture in memory, as the engine reads and writes it.
struct Image32 {
    uint8_t* octets = nullptr; // first byte of row 1
    int32_t largeur = 0;
    int32_t hauteur = 0;
    int64_t pas = 0; // bytes from one row to the next
};

// Applies filter `numero` (1..37) with `parametre` to the picture. Left,
// width, top and height all 0 mean the whole picture; otherwise the filter
// works on columns left..left + width and rows top..top + height (both ends
// included), a left or top of 0 or less counting as 1, clipped to the
// picture. Returns at once while another filter runs. Nothing is reported.
void appliquefiltre(int32_t numero, Image32 image, int32_t parametre, int32_t gauche, int32_t largeur,
                    int32_t haut, int32_t hauteur);
// The same on a QImage. 32-bit formats are filtered in place; any other
// format goes through a 32-bit copy and comes back in its own format.
void appliquefiltre(int32_t numero, QImage& image, int32_t parametre, int32_t gauche, int32_t largeur,
                    int32_t haut, int32_t hauteur);
// The same on the bitmap of a device context (a surface's persistent picture).
void appliquefiltre(int32_t numero, gdi::Bitmap bitmap, int32_t parametre, int32_t gauche, int32_t largeur,
                    int32_t haut, int32_t hauteur);

// The point filters (2 negative, 12 grey, 14 brightness, 16 channel
// permutation, 18 threshold, 30 saturation, 31 intensity) over a whole
// 24-bit picture of blue, green and red bytes (QImage::Format_BGR888),
// written into `resultat`, a picture of the same size and form: the bytes
// the filter gives on the picture made 32-bit and brought back, without
// either conversion. The rectangle becomes the whole picture. False, and
// nothing written, for any other number or form, or while a filter runs.
bool filtrerponctuel24(int32_t numero, int32_t parametre, const QImage& source, QImage& resultat);
// Whether `filtrerponctuel24` takes that filter number.
bool filtreponctuel(int32_t numero);

// The colour's red (its remainder modulo 256, with the colour's sign), green
// (bits 8..15) and blue (bits 16..23).
void separecouleur(int32_t couleur, int32_t& rouge, int32_t& vert, int32_t& bleu);
// The minimum when the value is below it, else the maximum when above, else the value.
int32_t borne(int32_t valeur, int32_t minimum, int32_t maximum);

// What the engine needs of the world around it. The run-time window installs
// its progress bar `XFiltre`; the program installs its shared random
// generator and its way of processing pending window events.
struct BarreProgres {
    std::function<bool()> visible;
    std::function<void(float)> fixerMax;
    std::function<void(float)> fixerValeur;
};
void fixerbarre(BarreProgres barre);                 // an empty one: no bar
void fixertraitement(std::function<void()> traiter); // empty: QCoreApplication::processEvents
using Generateur = float (*)();                      // uniform values in [0, 1)
void fixeraleatoire(Generateur generateur);          // nullptr: the engine's own
float aleatoire();                                   // one draw of the current generator

} // namespace mFilterG
