/*
 * Both functions ignore their arguments and answer 0, reading and changing no shared state.
 */
#include "script/layout/dessinpao.h"

namespace Vexo2
{

int32_t dessinerelement(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                        int32_t)
{
    return 0;
}

int32_t couleurfondsurface(int32_t)
{
    return 0;
}

} // namespace Vexo2
