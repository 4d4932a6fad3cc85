// The picture, media and drawing-gadget family: its handlers, and the
// controls of its kinds on the run-time window (animated GIFs, AVI
// animations).
#include "platform/forms/picturebox.h"
#include "platform/media/animationavi.h"
#include "platform/media/gif89.h"
#include "script/gadgets/fabriquesgadgets.h"
#include "script/gadgets/gadgets.h"
#include "script/gadgets/images/virtualform.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/genres.h"
#include "start/genres.h"

namespace Vexo
{

void installermedias()
{
    for (int genre : {genres::animat, genres::animat1})
        installerfabrique(genre,
                          gadgets::fabriqueavec<media::Gif89>([](forms::ControlArray<media::Gif89>&) {}));
    for (int genre : {genres::animation, genres::animation1})
        installerfabrique(genre, gadgets::fabriqueavec<media::AnimationAvi>(
                                     [](forms::ControlArray<media::AnimationAvi>&) {}));
    // Their tag holds the file they show: none at first.
    for (int genre : {genres::animat, genres::animat1, genres::animation, genres::animation1})
        installerconception(genre, [](forms::Control& m) { m.setTag(""); });
    installerhandler(Instr::IMAGE, execimage);
    installerhandler(Instr::GIF, execgif);
    installerhandler(Instr::ANIMATION, execanimation);
    installerhandler(Instr::VIDEO, execvideo);
    installerhandler(Instr::SHAPE, execshape);
    installerhandler(Instr::LINE, execline);
    installerhandler(Instr::PICTUREBOX, execpicturebox);
    installerhandler(Instr::IMAGEPLAYER, execimageplayer);
    installerhandler(Instr::VIRTUALFORM, execvirtualform);
    installerhandler(Instr::SPRITEOBJECT, execspriteobject);
    installerhandler(Instr::SELECTIONFRAME, execselectionframe);
    // The image objects: hidden, black, borderless, in pixels, keeping what
    // is drawn into them.
    installerconception(genres::obimage, [](forms::Control& m) {
        auto* o = dynamic_cast<forms::PictureBox*>(&m);
        if (!o)
            return;
        o->setVisible(false);
        o->setBackColor(0);
        o->setBorderStyle(0);
        o->setScaleMode(forms::ScaleMode::Pixels);
        o->setAutoRedraw(true);
        o->setAutoSize(false);
        o->setTag("");
    });
    installervirtualform();
}

} // namespace Vexo
