/*
 * Keeps the single set of desk links; an unset link makes bureauvisible false and
 * hauteurbarresysteme 0.
 */
#include "script/runwindow/liensbureau.h"

namespace Vexo
{

LiensBureau& liensbureau()
{
    static LiensBureau l;
    return l;
}

bool bureauvisible()
{
    const LiensBureau& l = liensbureau();
    return l.bureauvisible && l.bureauvisible();
}

int hauteurbarresysteme()
{
    const LiensBureau& l = liensbureau();
    return l.hauteurbarresysteme ? l.hauteurbarresysteme() : 0;
}

} // namespace Vexo
