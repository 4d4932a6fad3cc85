// The two pixel buffers of PICTUREBUFFER: buffer 0 (`tamponpix`, with its
// working copy `tamponpixcopie`) and buffer 1 (`tamponpix2`), each a 32-bit
// copy of one picture of the run-time window held as a plain byte layer
// (see effetspixels.h for the byte order). A buffer is bound to a picture
// (the back store of a drawing surface or of the sheet), never to the
// surface: once the surface's picture is replaced, the buffer no longer
// belongs to it. FRACTAL renders into buffer 0 while it is bound.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/gdi/bitmap.h"
#include "script/interpreter/vexo_lettrespixels.h"

// Hidden symbols: the code of the program that links them reaches them
// directly, not through the global offset table.
#pragma GCC visibility push(hidden)
namespace Vexo
{

struct TamponPixels {
    std::vector<uint8_t> pixels;
    std::vector<uint8_t> copie; // buffer 0 only
    int32_t largeur = 0, hauteur = 0;
    int16_t lie = 0; // -1 while bound
    gdi::Bitmap bitmap;
    bool avecCopie = false;
    // The pixels while bound (the passes of loops read and write them there).
    CouchePixels couche;

    uint8_t* octet(int canal, int32_t x, int32_t y)
    {
        return pixels.data() + ((std::size_t(y - 1) * std::size_t(largeur) + std::size_t(x - 1)) * 4 +
                                std::size_t(canal - 1));
    }
};

extern TamponPixels tamponpix;  // buffer 0 and its working copy
extern TamponPixels tamponpix2; // buffer 1
// True (-1) while buffer 0 is bound: FRACTAL's test.
inline bool tamponpixlie()
{
    return tamponpix.lie == -1;
}

// Binds buffer 0 (lietampon) or 1 (lietampon2) to a picture: nothing when
// it is bound already; a picture of no pixels leaves it free. The layers
// are read from the picture (both layers of buffer 0).
void lietampon(const gdi::Bitmap& bitmap);
void lietampon2(const gdi::Bitmap& bitmap);
// Releases buffer 0 or 1, whether bound or not.
void liberetamponpix();
void liberetamponpix2();

// Installs the releases in the engine initialisation and the interpreter
// reset (once).
void installertampons();

} // namespace Vexo
#pragma GCC visibility pop
