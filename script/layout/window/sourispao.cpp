// PAOCOMMANDS F: the last mouse event of the run-time window, and the
// element under it when it fell on a surface.
#include "platform/text/numbers.h"
#include "script/layout/elementpao.h"
#include "script/layout/layout.h"
#include "script/layout/operandespao.h"
#include "script/layout/window/fenetrepao.h"
#include "script/runwindow/jeux.h"

namespace Vexo2
{

namespace
{

void rendre(std::initializer_list<double> valeurs)
{
    for (double v : valeurs)
        if (!opao::rendre(v))
            return;
}

} // namespace

void lettresouris()
{
    const Vexo::EvenementSouris m = Vexo::evenementsouris;
    if (m.cible < 0 || m.cible > 24) {
        rendre({0, 0, 0, 0, 0});
        return;
    }
    const double x = numtext::roundHalfEven(m.x), y = numtext::roundHalfEven(m.y);
    const int32_t n = nbpao() > 0 ? souspoint(m.cible, x, y) : 0;
    const double page = n != 0 ? emplacementspao[0][static_cast<std::size_t>(m.cible)] : 0;
    rendre({double(n != 0 ? m.cible : 0), x, y, page, double(n)});
}

} // namespace Vexo2
