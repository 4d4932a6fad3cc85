// PAO V and W: a page, or one group of it, drawn on a surface; the surface
// records the page and the group it shows.
#include "script/interpreter/vexo.h"
#include "script/layout/elementpao.h"
#include "script/layout/layout.h"
#include "script/layout/operandespao.h"
#include "script/layout/window/dessinpao.h"
#include "script/layout/window/fenetrepao.h"

namespace Vexo2
{

void lettrepaodessin(char lettre)
{
    namespace op = opao;
    if (!op::nombres(lettre == 'W' ? 4 : 3))
        return;
    const int32_t surface = op::arg(0, 0, 24), page = op::arg(1, 1, 255), mode = op::arg(2, 0, 3);
    const int32_t groupe = lettre == 'W' ? op::arg(3, 0, 255) : 0;
    const int32_t fond = couleurfondsurface(surface);
    const int32_t r = nbpao() == 0 ? 0 : dessinerelement(groupe, 0, surface, page, mode, 0, 0, 0, 0, fond);
    op::rendre(r);
    const auto s = static_cast<std::size_t>(surface);
    emplacementspao[0][s] = static_cast<int16_t>(r >= 1 ? page : 0);
    emplacementspao[1][s] = static_cast<int16_t>(r >= 1 ? groupe : 0);
}

} // namespace Vexo2
