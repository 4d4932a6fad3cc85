// The trace of a WAV graph's view: the first channel in the upper picture,
// the second in the lower, a value of 0 on the middle line.
#include <cmath>

#include "platform/text/numbers.h"
#include "script/gadgets/son/son.h"
#include "script/gadgets/son/tamponsson.h"
#include "script/runwindow/frmvexo1.h"

namespace Vexo
{

namespace
{

// Draws elements a to a + b of the buffer named in graph n's tag, even elements in the upper
// picture and odd ones in the lower. The scale is stored in echellegraphes, where reading a
// selection finds it again, so a view has to be drawn before its pixels can be turned into
// elements.
int32_t pair(double v)
{
    return static_cast<int32_t>(v) / 2 * 2;
}

} // namespace

void dessinercanauxgraphe(int32_t a, int32_t b, int n)
{
    FrmVexo1* f = fenetrechargee();
    if (!f || n < 0 || n > 3)
        return;
    GraphesSon& g = f->son;
    const TamponSon& t =
        tamponsson[static_cast<std::size_t>(std::clamp(numtext::val(g.Candroite[n].tag()), 0.0, 3.0))];
    const int32_t haut = hautson(t);
    // The sum is made in 64 bits so that a large start and length cannot overflow and pass the
    // test. A refused range leaves the former trace in place.
    if (int64_t(a) + b > haut || b <= 0 || a < 0)
        return;
    forms::PictureBox& u = g.Candroite[n];
    forms::PictureBox& d = g.Cangauche[n];
    for (forms::PictureBox* p : {&u, &d}) {
        p->setPicture(QImage());
        p->cls();
        p->setForeColor(g.Strgraphe[n].foreColor());
    }
    const double w = u.width(), hc = u.height();
    echellegraphes[std::size_t(n)] = b / w;
    const double k = hc / 32766 / 3 * 2.5, m = hc / 2;
    // Pixels count downwards, so the value is subtracted and positive samples rise above the
    // middle.
    auto y = [&](int32_t e) { return static_cast<float>(std::nearbyint(m - t[std::size_t(e)] * k)); };
    const int32_t i = pair(a), fin = a + b;
    u.setCurrentX(0);
    u.setCurrentY(y(i));
    d.setCurrentX(0);
    d.setCurrentY(y(std::min(i + 1, haut)));
    // With at least as many pixels as elements, each pair gets its own point. Otherwise each pixel
    // column takes one pair: at 200 elements per pixel, column 3 draws 600 and 601.
    if (w >= fin) {
        for (int32_t j = 1; i + 2 * j < fin; ++j) {
            const float x = static_cast<float>(std::trunc(2.0 * j * w / b));
            u.lineTo(x, y(i + 2 * j));
            d.lineTo(x, y(i + 2 * j + 1));
        }
    } else {
        const int largeur = static_cast<int>(std::nearbyint(w));
        for (int x = 1; x <= largeur; ++x) {
            const int32_t e = pair(std::trunc(x * echellegraphes[std::size_t(n)]) + a);
            if (e >= fin)
                continue;
            u.lineTo(float(x), y(e));
            d.lineTo(float(x), y(e + 1));
        }
    }
    u.refresh();
    d.refresh();
}

} // namespace Vexo
