// The colour chooser's gradient strip between swatches 109 and 110.
#include "dialogs/frmcoul.h"

#include <cmath>

namespace Module1
{

static int composante(float v)
{
    const float r = std::nearbyint(v); // halves to even
    return r < 0 ? 0 : r > 255 ? 255 : int(r);
}

// Columns 0 to 255 run from the start colour to the end colour in equal
// single-precision steps; the columns beyond show the end colour, the
// strip's background.
void Frmcoul::tracedegrade()
{
    if (!isLoaded())
        return;
    p1.cls();
    const gdi::Couleur c1 = Label8[109].backColor() & 0xFFFFFFu;
    const gdi::Couleur c2 = Label8[110].backColor() & 0xFFFFFFu;
    p1.setBackColor(c2);
    float valeur[3], pas[3];
    for (int i = 0; i < 3; ++i) {
        const int a = int(c1 >> (8 * i) & 255u), b = int(c2 >> (8 * i) & 255u);
        valeur[i] = float(a);
        pas[i] = float(b - a) / 256.0f;
    }
    const float bas = p1.scaleHeight();
    gdi::Couleur c = c1;
    for (int x = 0; x <= 255; ++x) {
        p1.line(float(x), 0, float(x), bas, c);
        for (int i = 0; i < 3; ++i)
            valeur[i] += pas[i];
        c = gdi::RGB(composante(valeur[0]), composante(valeur[1]), composante(valeur[2]));
    }
}

void Frmcoul::choixdegrade(float x, float y)
{
    if (!isLoaded())
        return;
    const long long pixel = p1.point(x, y);
    if (pixel < 0)
        return;
    const auto c = gdi::Couleur(pixel) & 0xFFFFFFu;
    montrercomposantes(gdi::rouge(c), gdi::vert(c), gdi::bleu(c));
    Picture1.setBackColor(c);
    Colr = int32_t(c);
}

} // namespace Module1
