// The sheet elements kept within their pages when the page width changes.
#include "designer/concepteur.h"
#include "designer/module2.h"
#include "designer/proprietes.h"
#include "platform/forms/line.h"
#include "platform/text/numbers.h"

#include <cmath>

namespace Module2
{

namespace
{

// x + (p - 1) x (new - old), in 32 bits; the old place when it does not fit.
float decale(float x, int64_t a, int64_t b)
{
    const double r = numtext::roundHalfEven(double(x));
    const double v = r - double(a) + double(b);
    return std::isfinite(v) && std::abs(v) <= 2147483647.0 ? float(v) : x;
}

} // namespace

void recalepages(int32_t largeur)
{
    designer::Concepteur* d = designer::actif();
    if (!d)
        return;
    const int64_t ancienne = d->largeurfixee;
    for (int t = 0; t < designer::nbtypes; ++t) {
        const designer::TypeElement* type = designer::typeelement(t);
        if (!type || !designer::aconteneur(t, 0))
            continue;
        for (int i = d->elements.bornesup(t, 0); i >= 1; --i) {
            forms::Control* m = d->elements.membre(t, 0, i);
            if (!m)
                continue;
            designer::Element e{*type, t, 0, i, m, d->elements};
            const double page = numtext::roundHalfEven(numtext::val(designer::liremeta(e).value_or("")));
            if (!std::isfinite(page) || page <= 1 || page > 2147483647.0)
                continue;
            const int64_t a = (int64_t(page) - 1) * ancienne, b = (int64_t(page) - 1) * largeur;
            if (auto* ligne = dynamic_cast<forms::Line*>(m)) {
                ligne->setX1(decale(ligne->x1(), a, b));
                ligne->setX2(decale(ligne->x2(), a, b));
                continue;
            }
            m->setLeft(decale(m->left(), a, b));
        }
    }
    d->largeurfixee = largeur;
}

} // namespace Module2
