/*
 * Gives the interpreter its handlers, once per process. Control runs straight down one routine:
 * the random source of the graphic filters, then the engine, file, system and storage groups, then
 * the element families. An instruction is either paired here with its exec function through
 * installerhandler or left to a group installer. One that gets no handler falls to the
 * interpreter's default step-over.
 */
#include "script/installation/installation.h"

#include "graphics/mfilterg.h"

#include "script/database/objects/window/objetsfenetre.h"
#include "script/gadgets/ciblesdessin.h"
#include "script/gadgets/document/document.h"
#include "script/gadgets/gadgets.h"
#include "script/gadgets/images/sauveurimages.h"
#include "script/gadgets/imagesmemoire.h"
#include "script/gadgets/picturetools.h"
#include "script/gadgets/printer.h"
#include "script/gadgets/scene3d/famille3d.h"
#include "script/gadgets/son/son.h"
#include "script/instructions/instructions.h"
#include "script/instructions/instructionsfichiers.h"
#include "script/instructions/instructionssysteme.h"
#include "script/instructions/storage/stockage.h"
#include "script/interpreter/vexo.h"
#include "script/layout/window/fenetrepao.h"
#include "script/runwindow/calculatrice.h"
#include "script/runwindow/jeux.h"

namespace Vexo
{

void installertout()
{
    // Lives as long as the process, so several callers can each ask for the installation and only
    // the first call reaches the installers.
    static bool installes = false;
    if (installes)
        return;
    // Set before the installers run: a call made from inside one of them would return at once and
    // not start the list again.
    installes = true;
    // Hands over the function itself and not a drawn number, so the filters draw from the script's
    // generator as they run. The same Vexo::etathasard then gives the same picture.
    mFilterG::fixeraleatoire(&tirageunite);
    installerinstructionspropres();
    installerinstructionsfichiers();
    installerinstructionssysteme();
    installerinstructionsstockage();
    installerbasesfenetre();
    installerpaofenetre();
    // Writing an exec function isn't enough: without a pair such as TEXTBOX with exectextbox, its
    // statement would be stepped over and the script would go on.
    installerhandler(Instr::WINDOW, execwindow);
    installerhandler(Instr::LABEL, execlabel);
    installerlistes();
    installerhandler(Instr::COMBOBOX, execcombobox);
    installerhandler(Instr::LISTBOX, execlistbox);
    installerhandler(Instr::LISTBOXCASE, execlistboxcase);
    installerhandler(Instr::IMAGECOMBO, execimagecombo);
    installerhandler(Instr::LISTBOXLIST, execlistboxlist);
    installerhandler(Instr::COOLLIST, execcoollist);
    installervaleurs();
    installerhandler(Instr::PROGRESSBAR, execprogressbar);
    installerhandler(Instr::HSCROLLBAR, exechscrollbar);
    installerhandler(Instr::VSCROLLBAR, execvscrollbar);
    installerhandler(Instr::MONTHVIEW, execmonthview);
    installerhandler(Instr::DTPICKER, execdtpicker);
    installerhandler(Instr::UPDOWNV, execupdownv);
    installerhandler(Instr::UPDOWNH, execupdownh);
    installerhandler(Instr::PROGRESSBARXP, execprogressbarxp);
    installerhandler(Instr::SLIDER, execslider);
    installerhandler(Instr::TEXTBOX, exectextbox);
    installerhandler(Instr::TEXTBOXTEXT, exectextboxtext);
    installerhandler(Instr::BULLET, execbullet);
    installerhandler(Instr::CHECKBOX, execcheckbox);
    installerhandler(Instr::OPTIONBUTTON, execoptionbutton);
    installerhandler(Instr::COMMANDBUTTON, execcommandbutton);
    installerhandler(Instr::BORDER, execborder);
    installerhandler(Instr::FRAME, execframe);
    installerhandler(Instr::CALCULATOR, execcalculator);
    installertextes();
    // A family installer doesn't replace the pair of the same name: BULLET, COMMANDBUTTON and
    // FRAME have both, so keep the two together when moving or removing one.
    installerbullet();
    installercommandbutton();
    installerframe();
    installercalculatrice();
    installerhandler(Instr::MESSAGEBOX, execmessagebox);
    installerhandler(Instr::MENUBAR, execmenubar);
    installerhandler(Instr::WINDOWFORM, execwindowform);
    installerhandler(Instr::WINDOWACTIVE, execwindowactive);
    installerhandler(Instr::COOLWINDOWS, execcoolwindows);
    installerhandler(Instr::VEXODESK, execvexodesk);
    installerhandler(Instr::MSCHART, execmschart);
    installergraphiques();
    installerscene3d();
    installerdessin();
    installervues();
    // Pictures, sprites and input.
    installersauveur();
    installerimagesmemoire();
    installerjeux();
    installerhandler(Instr::IMAGEOBJECT, execimageobject);
    installerhandler(Instr::PICTUREFILE, execpicturefile);
    installerhandler(Instr::GRAPHICFILTER, execgraphicfilter);
    installerhandler(Instr::PICTURESCROLL, execpicturescroll);
    installerhandler(Instr::IMAGEBOX, execimagebox);
    installerhandler(Instr::PICTUREOBJECT, execpictureobject);
    installerhandler(Instr::PICTURETOOLS, execpicturetools);
    installerprinter();
    installerhandler(Instr::VIEWPICTURE, execviewpicture);
    installerhandler(Instr::MOUSE, execmouse);
    installerhandler(Instr::KEYBOARD, execkeyboard);
    installerhandler(Instr::JOYSTICK, execjoystick);
    installerhandler(Instr::SPRITE, execsprite);
    installerhandler(Instr::SPRITEMOUSE, execspritemouse);
    installerhandler(Instr::SPRITEANIME, execspriteanime);
    // Pictures, media and drawing elements.
    installermedias();
    // Sound, films and speech.
    installerson();
    // TEXTBOXRTF, KERVA, PAO and VOCAL, which the installation test requires, have no pair in this
    // list. Dropping a group call can thus leave instructions without a handler while everything
    // still compiles.
    installerdocument();
}

} // namespace Vexo
