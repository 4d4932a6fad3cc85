// The skin pictures, by resource number (81 to 125), drawn in code at the
// sizes and cell layouts the skins cut them into. Every picture is an RGB32
// image; magenta (0xFF00FF) marks the pixels the skins leave out where they
// key a colour. A number that names no skin picture gives a null image.
#pragma once

#include <QImage>
#include <QSize>

namespace skin
{

// The picture of that number, drawn afresh (callers keep their copy).
QImage imageHabillage(int numero);
// Its size without drawing it; an empty size for an unknown number.
QSize tailleImageHabillage(int numero);

} // namespace skin

using skin::imageHabillage;
