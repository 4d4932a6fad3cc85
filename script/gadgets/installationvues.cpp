// The browsing family on the run-time window: the designs of the drive,
// folder and file lists, and the handlers of the drive, folder and file
// lists, the toolbars, tool-box bars and tab strips, the list views, tree
// views and grids (their controls and events: script/runwindow/fabriquesvues.cpp).
#include "platform/forms/filelistbox.h"
#include "script/gadgets/fabriquesgadgets.h"
#include "script/gadgets/gadgets.h"
#include "script/interpreter/vexo.h"

namespace Vexo
{

namespace
{

using namespace gadgets;

// Twips of the window's design, 15 to the pixel.
constexpr float px(float twips)
{
    return twips / 15;
}

// The drive, folder and file lists: MS Sans Serif 8.25 at their design places.
Conception listefichiers(float gauche, float haut, float largeur, float hauteur, const char* tag)
{
    return [=](forms::Control& c) {
        c.move(px(gauche), px(haut), px(largeur), px(hauteur));
        c.setTag(tag);
        c.font().setName("MS Sans Serif");
        c.font().setSize(8.25);
        if (auto* f = dynamic_cast<forms::FileListBox*>(&c))
            f->setMultiSelect(2);
    };
}

void installerconceptions()
{
    installerconception(39, listefichiers(8520, 0, 735, 315, "0:0:0"));
    installerconception(40, listefichiers(1080, 4560, 615, 315, "0:0:0"));
    installerconception(41, listefichiers(9000, 0, 975, 315, "0:0:0"));
    installerconception(42, listefichiers(1680, 4560, 975, 315, "0:0:0"));
    installerconception(43, listefichiers(0, 0, 1215, 1035, ""));
    installerconception(44, listefichiers(0, 0, 1215, 1035, ""));
}

} // namespace

void installervues()
{
    installerconceptions();
    installerhandler(Instr::DRIVELISTBOX, execdrivelistbox);
    installerhandler(Instr::DIRLISTBOX, execdirlistbox);
    installerhandler(Instr::FILELISTBOX, execfilelistbox);
}

} // namespace Vexo
