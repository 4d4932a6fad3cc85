// The drawing family: DRAW, COLOR, POLYGON, WRITETEXT, COLORGRADIENT,
// GDIDATA, GDIPLUS, FRACTAL and PICTUREBUFFER, with the resets of the state
// they keep between statements.
#include "script/gadgets/ciblesdessin.h"
#include "script/gadgets/tampons.h"
#include "script/interpreter/vexo.h"

namespace Vexo
{

void installerdessin()
{
    static bool installe = false;
    if (installe)
        return;
    installe = true;
    installerhandler(Instr::COLOR, execcolor);
    installerhandler(Instr::DRAW, execdraw);
    installerhandler(Instr::WRITETEXT, execwritetext);
    installerhandler(Instr::COLORGRADIENT, execcolorgradient);
    installerhandler(Instr::GDIPLUS, execgdiplus);
    installerhandler(Instr::GDIDATA, execgdidata);
    installerpicturebuffer();
    installerhandler(Instr::FRACTAL, execfractal);
    installerhandler(Instr::POLYGON, execpolygon);
    dessin::installerpolygones();
    dessin::installerlignes();
    dessin::installerpalette();
    dessin::installerpoints();
    dessin::installergdiplus();
    dessin::installerfractale();
    installertampons();
}

} // namespace Vexo
