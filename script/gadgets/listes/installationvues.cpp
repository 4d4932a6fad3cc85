// The browsing family on the run-time window: the designs of member 0 of the
// drive, folder and file lists, the toolbars, tab strips, list views, tree
// views and grids, and their handlers (their controls and events:
// script/runwindow/fabriquesvues.cpp; the fixed vertical tab strips:
// barres_tabstrip2.cpp).
#include "controls/klbtab.h"
#include "platform/forms/filelistbox.h"
#include "platform/ocx/flexgrid.h"
#include "platform/ocx/listview.h"
#include "platform/ocx/toolbar.h"
#include "platform/ocx/treeview.h"
#include "script/gadgets/fabriquesgadgets.h"
#include "script/gadgets/gadgets.h"
#include "script/gadgets/listes/barres.h"
#include "script/interpreter/vexo.h"
#include "start/genres.h"

namespace Vexo
{

// The toolbars' twenty buttons with their menus (barres_toolbarlist.cpp).
void concevoirtoolbarlist(ocx::Toolbar& t);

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

// The toolbars: at their design places, in the window's toolbar colour
// once a script gave one.
Conception barre(float gauche, float haut, bool menus)
{
    return concevoir<ocx::Toolbar>([=](ocx::Toolbar& t) {
        t.move(px(gauche), px(haut), px(1575), px(330));
        if (menus)
            concevoirtoolbarlist(t);
        gdi::Couleur c = 0;
        if (barres::fondbarresdonne(c))
            t.setBackColor(c);
    });
}

// White lists and trees with black text, Arial 9.
void blanc(forms::Control& c)
{
    c.setBackColor(0xFFFFFF);
    c.setForeColor(0);
    c.font().setName("Arial");
    c.font().setSize(9);
}

void installerconceptions()
{
    installerconception(genres::toolb, barre(0, 0, false));
    installerconception(genres::ftoolb, barre(0, 0, false));
    installerconception(genres::ltoolb, barre(4800, 120, true));
    installerconception(genres::lltoolb, barre(12600, 3720, true));
    for (int g : {genres::onglet, genres::songlet})
        installerconception(g, [](forms::Control& c) {
            c.font().setName("Arial");
            c.font().setSize(8.25);
        });
    for (int g : {genres::bureauv, genres::bureauvf, genres::tree, genres::ftree})
        installerconception(g, blanc);
    for (int g : {genres::listv, genres::listvf})
        installerconception(g, concevoir<ocx::ListViewRapport>([g](ocx::ListViewRapport& l) {
                                blanc(l);
                                l.move(0, 0, px(1815), px(735));
                                if (g == genres::listvf)
                                    l.addColumn(1, "", 100, 0);
                            }));
    for (int g : {genres::grid, genres::fgrid})
        installerconception(g, concevoir<ocx::FlexGrid>([](ocx::FlexGrid& f) {
                                f.setBackColor(0x80000005u);
                                f.setForeColor(0x80000008u);
                                f.font().setName("Arial");
                                f.font().setSize(9);
                            }));
    installerconception(genres::drive, listefichiers(8520, 0, 735, 315, "0:0:0"));
    installerconception(genres::drivef, listefichiers(1080, 4560, 615, 315, "0:0:0"));
    installerconception(genres::dirf, listefichiers(9000, 0, 975, 315, "0:0:0"));
    installerconception(genres::dirff, listefichiers(1680, 4560, 975, 315, "0:0:0"));
    installerconception(genres::file, listefichiers(0, 0, 1215, 1035, ""));
    installerconception(genres::filef, listefichiers(0, 0, 1215, 1035, ""));
}

} // namespace

void installervues()
{
    installerconceptions();
    installerhandler(Instr::DRIVELISTBOX, execdrivelistbox);
    installerhandler(Instr::DIRLISTBOX, execdirlistbox);
    installerhandler(Instr::FILELISTBOX, execfilelistbox);
    installertreeview();
    installerhandler(Instr::TREEVIEW, exectreeview);
    installerhandler(Instr::LISTVIEWLIST, execlistviewlist);
    installerhandler(Instr::LISTVIEWICON, execlistviewicon);
    installerhandler(Instr::MSFLEXGRID, execmsflexgrid);
    installerhandler(Instr::TABSTRIP, exectabstrip);
    installertabstrip2();
    installerhandler(Instr::TABSTRIP2, exectabstrip2);
    installerhandler(Instr::TOOLBOXBAR, exectoolboxbar);
    installerhandler(Instr::TOOLBARLIST, exectoolbarlist);
    installerhandler(Instr::TOOLBARICON, exectoolbaricon);
}

} // namespace Vexo
