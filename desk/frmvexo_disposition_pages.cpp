// The three full-height pages in place of the editor: the help document,
// the folder explorer and the interface-script page.
#include "desk/frmvexo_disposition.h"

namespace Module1::disposition
{

namespace
{

// A page over the work area from x = 220, its full height.
void pleinepage(Etapes& e, Place& p)
{
    p.setTop(0);
    p.setLeft(220);
    p.setWidth(e.pic(0).width() - 220);
    p.setHeight(e.pic(0).height());
}

// Needs the tab bar "Onglet" at its final width. Both the document and the band end 40 above the
// page's bottom.
void aide(Etapes& e)
{
    Place &p = e.pic(6), &doc = e["Textdoc1"], &bande = e.pic(61);
    pleinepage(e, p);
    e.ligne(5).setX2(e["Onglet"].width() - 620);
    doc.setWidth(p.width() - 100);
    bande.setTop(p.height() - bande.height() - 40);
    // The band is centred on the document, not on the page: with a document 9000 wide at left 60
    // and a band of 3000, 6000 / 2 + 60 puts it at 3060.
    bande.setLeft(double(divi(doc.width() - bande.width(), 2)) + doc.left());
    doc.setHeight(p.height() - doc.top() - 40);
}

void explorateur(Etapes& e)
{
    Place &p = e.pic(24), &importer = e.btn17(6), &regle = e.ligne(12), &barre = e.d("docmodele", 3);
    Place &riche = e["Text3"], &texte = e.d("Text15", 2), &image = e.d("picScrollbox", 0);
    pleinepage(e, p);
    e.ligne(27).setY2(p.height() - 60);
    // The left column is built upwards from the page's bottom: button at height - 420, rule 160
    // above it, tool-box bar ending 120 above the rule. Each step reads the one before, so the
    // order matters.
    importer.setTop(p.height() - 420);
    regle.setY1(importer.top() - 160);
    regle.setY2(importer.top() - 160);
    barre.setHeight(regle.y1() - barre.top() - 120);
    riche.setWidth(p.width() - riche.left() - 40);
    texte.setWidth(riche.width());
    image.setWidth(riche.width());
    e.ligne(0).setX2(p.width() - 40);
    riche.setHeight(p.height() - riche.top() - 90);
    texte.setHeight(riche.height());
    image.setHeight(riche.height());
    // Called once the picture box has its new width and height.
    e.barresdefilement(0);
    Place &restaurer = e.btn17(3), &archiver = e.btn17(2);
    // Both buttons hang from the text's right edge. For a page 12000 wide that edge is 11960,
    // which gives 10200 and 8360, and the line under them runs from 8360 to 11970.
    restaurer.setLeft(riche.left() + riche.width() - 1760);
    archiver.setLeft(restaurer.left() - 1840);
    e.ligne(16).setX1(archiver.left());
    e.ligne(16).setX2(riche.left() + riche.width() + 10);
}

// Left and width are copied from the editor Text1, which must be placed beforehand.
void interface(Etapes& e)
{
    Place &p = e.pic(15), &editeur = e["Text1"], &dessous = e.ligne(8), &regle = e.ligne(7);
    Place &texte = e.d("Text15", 3), &supprimer = e.btn7(0);
    p.setLeft(editeur.left());
    p.setTop(0);
    p.setWidth(editeur.width());
    p.setHeight(e.pic(0).height() - p.top());
    dessous.setX2(p.width());
    e.ligne(34).setY2(p.height() - 20);
    supprimer.setTop(p.height() - 420);
    e.btn7(6).setTop(supprimer.top());
    e.btn7(8).setTop(supprimer.top());
    regle.setY1(supprimer.top() - 160);
    regle.setY2(supprimer.top() - 160);
    Place& barre = e.d("docmodele", 0);
    barre.setHeight(regle.y1() - barre.top() - 120);
    texte.setWidth(p.width() - texte.left());
    // Four columns with three gaps of 80 fill the text's width, hence the 240. A text 8240 wide at
    // left 100 gives b = 2000 and columns at 100, 2180, 4260 and 6340. Button 7 shares the column
    // of button 3.
    const double b = double(divi(texte.width() - 240, 4));
    e.btn7(9).setLeft(p.width() - b);
    e.btn7(3).setLeft(e.btn7(9).left() - b - 80);
    e.btn7(7).setLeft(e.btn7(3).left());
    e.btn7(2).setLeft(e.btn7(3).left() - b - 80);
    e.btn7(1).setLeft(texte.left());
    for (int n : {9, 3, 7, 2, 1})
        e.btn7(n).setWidth(b);
    dessous.setX1(e.btn7(1).left() + 10);
    for (int n : {3, 7, 2, 1, 9})
        e.btn7(n).setTop(supprimer.top());
    // Must follow the placing of the rule, and precede the text's height, which is measured from
    // this line.
    dessous.setY1(regle.y1());
    dessous.setY2(dessous.y1());
    texte.setHeight(dessous.y1() - texte.top() - 160);
}

} // namespace

// The three pages share no control, so their order is free; the work area, the tab bar and the
// editor must already have their sizes.
void pagesediteur(Etapes& e)
{
    aide(e);
    explorateur(e);
    interface(e);
}

} // namespace Module1::disposition
