// The window designer: the design surface with its scroll bars and page
// selector on the left, the three property panels in one column on the right.
#include "desk/frmvexo_disposition.h"

namespace Module1::disposition
{

// Works from the right edge inwards: the property column, then the rule, the vertical bar and the
// surface. With a work area 14030 wide, the panel is 13810; a column 3000 wide starts at 10810,
// the rule at 10610 and the vertical bar at 10190.
void concepteur(Etapes& e)
{
    Place &p = e.pic(10), &fenetre = e.pic(12), &elements = e.pic(14), &troisieme = e.pic(1);
    Place &regle = e.ligne(42), &horizontale = e["FlatScrollBar1"], &verticale = e["FlatScrollBar2"];
    Place& surface = e.pic(11);
    p.setTop(0);
    p.setLeft(220);
    p.setWidth(e.pic(0).width() - 220);
    p.setHeight(e.pic(0).height());
    fenetre.setHeight(p.height() - fenetre.top() - 50);
    fenetre.setLeft(p.width() - fenetre.width());
    regle.setX1(fenetre.left() - 200);
    regle.setX2(regle.x1());
    regle.setY1(260);
    regle.setY2(p.height() - 60);
    verticale.setLeft(regle.x1() - 420);
    horizontale.setWidth(verticale.left() - horizontale.left());
    // Both scroll bars' positions must be final before the surface is sized, since it stops 60
    // short of the horizontal bar's top and takes its width from that bar.
    horizontale.setTop(p.height() - horizontale.height() - 60);
    surface.setWidth(horizontale.width() - 60);
    surface.setHeight(horizontale.top() - surface.top() - 60);
    verticale.setHeight(surface.height());
    e["Selpage"].setLeft(verticale.left() - 950);
    e.pic(28).setLeft(0);
    e.pic(29).setLeft(0);
    elements.setHeight(fenetre.height());
    elements.setLeft(fenetre.left());
    // Each property panel has a row of three buttons 360 above its bottom edge. The first button
    // sets the row and the other two copy it.
    e.btn17(7).setTop(fenetre.height() - 360);
    e.btn17(9).setTop(e.btn17(7).top());
    e.btn17(45).setTop(e.btn17(7).top());
    e.btn17(10).setTop(elements.height() - 360);
    e.btn17(11).setTop(e.btn17(10).top());
    e.btn17(46).setTop(e.btn17(10).top());
    troisieme.setTop(elements.top());
    troisieme.setLeft(elements.left());
    troisieme.setHeight(elements.height());
    e.d("docmodele", 1).setHeight(troisieme.height());
    e.btn17(16).setTop(troisieme.height() - 360);
    e.btn17(17).setTop(e.btn17(16).top());
    e.btn17(18).setTop(e.btn17(16).top());
    // Waits for the button row, because the pane ends 60 above it.
    e.pic(28).setHeight(e.btn17(16).top() - e.pic(28).top() - 60);
    e.pic(29).setHeight(e.pic(28).height());
    e.pic(18).setHeight(fenetre.height() - e.pic(18).top());
}

} // namespace Module1::disposition
