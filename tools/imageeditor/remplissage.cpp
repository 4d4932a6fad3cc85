/*
 * Reads one pixel, or floods the area around it, on a device context; both round the point in the
 * same way, so the fill starts on the pixel that was read.
 */
#include "tools/imageeditor/remplissage.h"

#include "platform/gdi/formes.h"
#include "tools/imageeditor/trace.h"

namespace Module1
{

std::optional<gdi::Couleur> couleurau(const gdi::Dc& dc, float x, float y)
{
    const gdi::Couleur c = gdi::GetPixel(dc, arrondi(x), arrondi(y));
    if (c == gdi::CLR_INVALID)
        return std::nullopt;
    return c;
}

bool remplir(const gdi::Dc& dc, float x, float y, gdi::Couleur couleur)
{
    const std::optional<gdi::Couleur> ici = couleurau(dc, x, y);
    if (!ici || *ici == (couleur & 0xFFFFFF))
        return false;
    const gdi::Brush avant = gdi::SelectObject(dc, gdi::CreateSolidBrush(couleur));
    // The fill must replace pixels whatever draw mode was set; mode and brush are put back even
    // when it fails.
    const int rop = gdi::SetROP2(dc, gdi::R2_COPYPEN);
    const bool fait = gdi::ExtFloodFill(dc, arrondi(x), arrondi(y), *ici, gdi::FLOODFILLSURFACE);
    gdi::SetROP2(dc, rop);
    gdi::SelectObject(dc, avant);
    return fait;
}

} // namespace Module1
