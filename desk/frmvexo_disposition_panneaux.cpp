// The panels that open over the program editor: block editor, variable
// manager, data declaration, block creation, assistant, the two class
// panels and the program manager. Frame lines stand 20 twips inside a
// panel's right and bottom edges.
#include "desk/frmvexo_disposition.h"

#include <cmath>

namespace Module1::disposition
{

namespace
{

// Reads the left edge of panel 34, so that panel must be placed first.
void editeurdebloc(Etapes& e)
{
    Place &p = e.pic(35), &haut = e.ligne(77), &bas = e.ligne(79), &droite = e.ligne(80),
          &regle = e.ligne(78);
    Place &encoder = e.xcomm(6), &fermer = e.xcomm(7), &retour = e.xcomm(8), &texte = e.d("Text15", 0);
    // Three fifths of the work area, cut to a whole number: 9000 gives 3000 * 1.8 = 5400. Set
    // before e.centre is called with the panel, so that the new height is there to be read.
    p.setHeight(std::trunc(double(divi(e.pic(0).height(), 3)) * 1.8));
    p.setTop(e.centre(p));
    p.setLeft(0);
    p.setWidth(e.pic(34).left() - p.left() - 220);
    haut.setX2(p.width());
    bas.setX2(haut.x2());
    bas.setY1(p.height() - 20);
    bas.setY2(p.height() - 20);
    droite.setX1(p.width() - 20);
    droite.setX2(p.width() - 20);
    droite.setY2(bas.y1());
    // The bottom row fixes all that stands above it. In a panel 5400 high the buttons are at 4890,
    // the rule at 4730 and the text is 4430 high.
    encoder.setTop(p.height() - 510);
    encoder.setLeft(double(divi(p.width() - encoder.width(), 2)));
    fermer.setTop(encoder.top());
    fermer.setLeft(p.width() - fermer.width() - 180);
    retour.setTop(encoder.top());
    regle.setY1(encoder.top() - 160);
    regle.setY2(encoder.top() - 160);
    regle.setX2(p.width());
    texte.setWidth(p.width() - 280);
    texte.setHeight(regle.y1() - 300);
    e.ligne(109).setY1(regle.y1());
    e.ligne(109).setY2(p.height());
    Place& bande = e.d("Shape2", 6);
    bande.setWidth(p.width());
    bande.setTop(regle.y1());
    // Fills the strip from the rule down to the panel's bottom, 670 high with the offsets above.
    bande.setHeight(p.height() - bande.top());
}

void declaration(Etapes& e)
{
    Place &p = e.pic(38), &droite = e.ligne(87), &petite = e.d("Combo13", 1), &grande = e.d("Combo13", 0);
    p.setLeft(0);
    p.setTop(e.centre(p));
    // Five sixths of the editor's width: 12000 gives 10000, with the right frame line at 9980.
    p.setWidth(double(divi(e["Text1"].width(), 6) * 5));
    droite.setX1(p.width() - 20);
    droite.setX2(p.width() - 20);
    for (int n : {85, 88, 86})
        e.ligne(n).setX2(droite.x1());
    e.d("Text15", 7).setWidth(p.width() - 220);
    petite.setLeft(p.width() - 1080);
    // The large list takes what is left, ending 80 before the small one, whose left edge must
    // therefore be set first.
    grande.setWidth(petite.left() - grande.left() - 80);
}

// A panel on the window, centred on the work area.
void centresurlafenetre(Etapes& e, Place& p)
{
    // e.centre counts from the top of the work area. These panels are placed in the window's
    // coordinates, so the work area's own top is added.
    p.setTop(e.centre(p) + e.pic(0).top());
}

} // namespace

// The editor Text1, panel 34 and the work area must have their final sizes on entry, since widths
// and centring here derive from them.
void panneauxediteur(Etapes& e)
{
    editeurdebloc(e);
    e.pic(36).setLeft(0);
    e.pic(36).setTop(e.centre(e.pic(36)));
    declaration(e);
    e.pic(39).setLeft(0);
    e.pic(39).setTop(e.centre(e.pic(39)));

    Place& assistant = e.pic(40);
    assistant.setLeft(0);
    assistant.setTop(e.centre(assistant));
    e.pic(9).setLeft(800);
    centresurlafenetre(e, e.pic(9));
    e.pic(16).setLeft(800);
    centresurlafenetre(e, e.pic(16));
    // The same width that button 21 of btoolbar17 alternates with 9960; change both together. The
    // text and the shape below are measured from it.
    assistant.setWidth(e["Text1"].width() - 200);
    Place& texte = e.d("Text15", 10);
    texte.setWidth(assistant.width() - texte.left() - 240);
    Place& forme = e.d("Shape2", 9);
    forme.setWidth(assistant.width() - forme.left() - 10);

    centresurlafenetre(e, e.pic(21));
    e.pic(21).setLeft(800);
}

} // namespace Module1::disposition
