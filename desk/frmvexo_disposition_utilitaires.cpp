// The utilities panel: the icon gallery, the picture and the object
// libraries with their viewers.
#include "desk/frmvexo_disposition.h"

namespace Module1::disposition
{

// The left side hangs on the title between the two libraries, so the title is placed before the
// path boxes, the combos and the viewers.
void utilitaires(Etapes& e)
{
    Place &p = e.pic(20), &galerie = e["Vueicone"], &jeux = e.d("Combo1", 7);
    Place &separation = e.ligne(121), &titre = e.d("Label7", 4);
    Place &chemin1 = e.d("Text9", 18), &chemin2 = e.d("Text9", 19), &objets = e.d("Combo1", 14);
    p.setTop(0);
    p.setLeft(220);
    p.setWidth(e.pic(0).width() - 220);
    p.setHeight(e.pic(0).height());
    galerie.setLeft(6780);
    galerie.setWidth((p.width() - 40) - galerie.left());
    galerie.setHeight(p.height() - galerie.top() - 60);
    // Lines up the right edges of the combo and the gallery, so the gallery's width must be set
    // first.
    jeux.setLeft(galerie.left() + (galerie.width() - jeux.width()));
    e.ligne(124).setX2(jeux.left() - 140);
    separation.setY2(p.height());
    // For a page 9240 high: 9000 / 2 + 220 = 4720. The first path box then stands at 4280, the
    // object combos at 5100 and the object viewer at 5460.
    titre.setTop(double(divi(separation.y2() - 240, 2) + 220));
    chemin1.setTop(titre.top() - 440);
    for (int n : {19, 49, 52})
        e.btn17(n).setTop(chemin1.top());
    objets.setTop(titre.top() + 380);
    e.d("Combo1", 15).setTop(objets.top());
    e.d("Combo1", 17).setTop(objets.top());
    chemin2.setTop(separation.y2() - chemin2.height() - 40);
    for (int n : {50, 51, 53})
        e.btn17(n).setTop(chemin2.top());
    Place &images = e.d("picScrollbox", 1), &vueobjets = e.d("picScrollbox", 2);
    // Each viewer ends 100 above its path box, and its scroll bars are handled only after its
    // height is set.
    images.setHeight(chemin1.top() - images.top() - 100);
    e.barresdefilement(1);
    vueobjets.setTop(objets.top() + 360);
    vueobjets.setHeight(chemin2.top() - vueobjets.top() - 100);
    e.barresdefilement(2);
}

} // namespace Module1::disposition
