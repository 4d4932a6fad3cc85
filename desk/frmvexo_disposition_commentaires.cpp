// The comments panel, the calculator and the notepad over the editor.
#include "desk/frmvexo_disposition.h"

namespace Module1::disposition
{

namespace
{

// Needs the work area and the width editeur_travers() gave Text1. Height is set before top because
// centre() reads it: a work area 10350 high gives 3450 * 2 = 6900 and a top of 1725.
void commentaires(Etapes& e)
{
    Place &p = e.pic(19), &riche = e["Text14"], &texte = e.d("Text15", 1), &memoriser = e.btn17(34);
    Place &onglet = e["Onglet4"], &sous = e.ligne(53), &droite = e.ligne(54), &bas = e.ligne(56);
    p.setHeight(double(divi(e.pic(0).height(), 3) * 2));
    p.setTop(e.centre(p));
    p.setLeft(0);
    p.setWidth(e["Text1"].width() - 1640);
    riche.setWidth(p.width() - 400);
    riche.setHeight(p.height() - 1000);
    texte.setWidth(p.width() - 260);
    texte.setHeight(p.height() - 200);
    memoriser.setLeft(double(divi(p.width() - memoriser.width(), 2)));
    memoriser.setTop(p.height() - 610);
    e.ligne(55).setX2(p.width());
    bas.setX2(p.width());
    // The bottom line is placed before the right one, which ends at its Y. Both stand 20 inside
    // the panel's edge.
    bas.setY1(p.height() - 20);
    bas.setY2(p.height() - 20);
    droite.setY2(bas.y1());
    droite.setX1(p.width() - 20);
    droite.setX2(p.width() - 20);
    onglet.setLeft(double(divi(p.width() - onglet.width(), 2)));
    // The line under the tab spans exactly the tab's width, so the tab must be centred first.
    sous.setX1(onglet.left());
    sous.setX2(onglet.width() + sous.x1());
}

// Keeps the panel's own height and puts its lower edge 640 above the text box's, so
// editeur_hauteur() must have run. Text from 1000 to 10000 and a panel 4000 high give a top of
// 5360.
void calculatrice(Etapes& e)
{
    Place &p = e.pic(27), &texte = e["Text1"];
    p.setLeft(0);
    p.setTop(texte.top() + texte.height() - p.height() - 640);
}

// Divides before multiplying, so a remainder is dropped: a text width of 12005 gives 2000 * 5 =
// 10000.
void blocnote(Etapes& e)
{
    Place &p = e.pic(66), &droite = e.ligne(111), &bas = e.ligne(105), &texte = e.d("Text15", 11);
    p.setLeft(0);
    p.setHeight(double(divi(e.pic(0).height(), 3) * 2));
    p.setTop(e.centre(p));
    p.setWidth(double(divi(e["Text1"].width(), 6) * 5));
    // The right line is the reference: the bottom line takes its lower end, and the three
    // horizontal lines stop at its X.
    droite.setY2(p.height() - 20);
    bas.setY1(droite.y2());
    bas.setY2(droite.y2());
    droite.setX1(p.width() - 20);
    droite.setX2(p.width() - 20);
    for (int n : {37, 112, 105})
        e.ligne(n).setX2(droite.x1());
    texte.setHeight(p.height() - texte.top() - 200);
    texte.setWidth(p.width() - texte.left() - 200);
    Place& premier = e.xcomm(14);
    // A panel 10000 wide gives four buttons of 6020 div 4 = 1505.
    premier.setWidth(double(divi(p.width() - 3980, 4)));
    for (int n : {15, 16, 17})
        e.xcomm(n).setWidth(premier.width());
    // Must go in rising order, as each button is placed from its left neighbour, 60 apart. Button
    // 14 keeps its own left.
    for (int n : {15, 16, 17})
        e.xcomm(n).setLeft(e.xcomm(n - 1).left() + premier.width() + 60);
}

} // namespace

void commentairescalculnotes(Etapes& e)
{
    commentaires(e);
    calculatrice(e);
    blocnote(e);
}

} // namespace Module1::disposition
