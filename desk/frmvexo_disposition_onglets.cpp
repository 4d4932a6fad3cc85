// The work area's right-hand column with the two tab bars above it, then
// the main tab bar, the note button and the upright tab strip.
#include "desk/frmvexo_disposition.h"

namespace Module1::disposition
{

void colonnedroite(Etapes& e)
{
    Place &p0 = e.pic(0), &p22 = e.pic(22), &p2 = e.pic(2), &p62 = e.pic(62), &p17 = e.pic(17);
    Place &colonne = e["Onglet1"], &concepteur = e["Onglet3"];
    p22.setLeft(p0.width() - p22.width());
    colonne.setLeft(p0.left() + p22.left());
    concepteur.setLeft(colonne.left());
    colonne.setWidth(double(e.W) - colonne.left());
    concepteur.setWidth(colonne.width());
    colonne.lenTab = int(divi(double(divi(p22.width() - 40, 3)), e.tppx));
    concepteur.lenTab = int(divi(double(divi(p22.width() - 40, 2)), e.tppx));
    Place& regle = e.ligne(41);
    regle.setX1(p22.left() - 200);
    regle.setX2(regle.x1());
    regle.setY1(270);
    regle.setY2(p0.height() - 60);
    p17.setTop(double(divi(p0.height() - p17.height(), 4)) + p0.top());
    p17.setLeft(double(divi(p0.left() + regle.x1() - p17.width(), 2)));
    p2.setLeft(p22.left());
    p22.setHeight(p0.height() - p22.top() - 60);
    p2.setHeight(p22.height());
    p62.setHeight(p22.height());
    e.d("docmodele", 7).setHeight(p62.height() - e.d("docmodele", 7).top());
    e.d("docmodele", 8).setHeight(p22.height());
    e.d("docmodele", 5).setHeight(p22.height() - 620);
    e.d("Text15", 5).setHeight(p2.height() - e.d("Text15", 5).top());
}

void ongletsprincipaux(Etapes& e)
{
    Place &onglet = e["Onglet"], &note = e.d("Bnote", 0), &bande = e["TabStrip2"];
    onglet.setWidth(e["Onglet1"].left() - onglet.left() + 20);
    onglet.lenTab = int(divi(double(divi(onglet.width(), e.tppx)), 9));
    // Whole on the screen: 30 twips further right would cut it at the edge.
    note.setLeft(double(e.W) - note.width());
    note.setTop(e.ligne(115).y1());
    bande.setHeight(e.d("Shape2", 0).height() - bande.top() + 600);
    bande.longueurOnglet = double(divi(bande.height(), 6));
    e.ligne(2).setX1(onglet.width() + 120);
    e.ligne(2).setX2(e.pic(23).width());
}

} // namespace Module1::disposition
