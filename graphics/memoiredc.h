// Memory device contexts held as a triple: the context, the bitmap made for
// it and the bitmap it held before, which is selected back before the
// bitmap is let go. Handles are the shared values of platform/gdi; "0" is
// the invalid (default) value.
#pragma once

#include <string_view>

#include "platform/gdi/bitmap.h"
#include "platform/gdi/dc.h"

namespace ModImage
{

// A memory context with a bitmap of `largeur` x `hauteur` selected into it:
// monochrome with the flag, else in the screen's format. The context stays
// in `dc` even when the bitmap cannot be made (result false); the caller
// frees it with mGDI::liberedc.
bool creedcmemoire(bool monochrome, gdi::Dc& dc, gdi::Bitmap& bitmap, gdi::Bitmap& precedent, int largeur,
                   int hauteur);

} // namespace ModImage

namespace mGDI
{

// A bitmap file (any picture format, Windows-style path) loaded into a new
// memory context, at the file's own size.
bool chargebitmapdc(bool drapeau, std::string_view fichier, gdi::Dc& dc, gdi::Bitmap& bitmap,
                    gdi::Bitmap& precedent);
// A copy of a picture in a new memory context: in the screen's format, or
// with the flag in the picture's own (a monochrome mask stays monochrome).
bool copieimagedc(bool drapeau, const gdi::Bitmap& image, gdi::Dc& dc, gdi::Bitmap& bitmap,
                  gdi::Bitmap& precedent);
// Selects `precedent` back, lets the bitmap go and drops the context.
// Nothing happens when there is no context.
void liberedc(gdi::Dc& dc, gdi::Bitmap& bitmap, const gdi::Bitmap& precedent);

} // namespace mGDI
