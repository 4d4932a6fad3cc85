/*
 * Ties the script instructions of the gadget family to the functions that run them: the first call
 * runs the installers of the smaller groups, then registers one exec function per Instr value, and
 * later calls return at once.
 */
#include "script/gadgets/gadgets.h"
#include "script/gadgets/imagesmemoire.h"
#include "script/gadgets/sauveurimages.h"
#include "script/instructions/instructions.h"
#include "script/instructions/instructionsfichiers.h"
#include "script/instructions/instructionssysteme.h"
#include "script/instructions/storage/stockage.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/jeux.h"

namespace Vexo
{

void installergadgets()
{
    // Kept between calls, so the function may be called from several places and the installers
    // below still run once.
    static bool installes = false;
    if (installes)
        return;
    // Set before the work starts: if one of the installers led back here, that inner call would
    // return instead of installing everything again.
    installes = true;
    installerinstructionspropres();
    installerinstructionsfichiers();
    installerinstructionssysteme();
    installerinstructionsstockage();
    installerhandler(Instr::WINDOW, execwindow);
    installerhandler(Instr::LABEL, execlabel);
    // Pictures, sprites and input.
    installersauveur();
    installerimagesmemoire();
    installerlistesimages();
    installerjeux();
    installerhandler(Instr::IMAGEOBJECT, execimageobject);
    installerhandler(Instr::PICTUREFILE, execpicturefile);
    installerhandler(Instr::GRAPHICFILTER, execgraphicfilter);
    installerhandler(Instr::PICTURESCROLL, execpicturescroll);
    installerhandler(Instr::IMAGEBOX, execimagebox);
    installerhandler(Instr::PICTUREOBJECT, execpictureobject);
    installerhandler(Instr::VIEWPICTURE, execviewpicture);
    installerhandler(Instr::MOUSE, execmouse);
    installerhandler(Instr::KEYBOARD, execkeyboard);
    installerhandler(Instr::JOYSTICK, execjoystick);
    installerhandler(Instr::SPRITE, execsprite);
    installerhandler(Instr::SPRITEMOUSE, execspritemouse);
    installerhandler(Instr::SPRITEANIME, execspriteanime);
}

} // namespace Vexo
