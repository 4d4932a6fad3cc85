// The last stretch: the program host, the video panel and the memo notes
// panel, whose note list settles on whole rows.
#include "desk/frmvexo_disposition.h"

namespace Module1::disposition
{

// The host is offset from the work area's own left and top, and its width and height lose the same
// 20 and 60, so its right and bottom edges meet the area's.
void hoteetvideo(Etapes& e)
{
    Place &p0 = e.pic(0), &hote = e["Picture33"], &bouton = e.btn17(48);
    hote.setLeft(p0.left() + 20);
    hote.setTop(p0.top() + 60);
    hote.setWidth(p0.width() - 20);
    hote.setHeight(p0.height() - 60);
    bouton.setLeft(p0.width() - bouton.width() - 60);
    // The animation's right edge reaches 140 past the button's left edge.
    e["Animat3"].setLeft(bouton.left() - e["Animat3"].width() + 140);

    Place &p = e.pic(30), &colonne = e.pic(31), &cadre = e.pic(32), &regle = e.ligne(70);
    p.setTop(0);
    p.setLeft(e["Text1"].left());
    p.setWidth(p0.width() - p.left());
    p.setHeight(p0.height());
    colonne.setHeight(p.height() - colonne.top() - 60);
    colonne.setLeft(p.width() - colonne.width());
    // The rule stands 160 left of the column, and the frame ends 160 left of the rule. The frame's
    // height leaves 620 above the rule's lower end for the button row.
    regle.setX1(colonne.left() - 160);
    regle.setX2(regle.x1());
    regle.setY1(260);
    regle.setY2(p.height() - 60);
    cadre.setWidth(regle.x1() - 160);
    cadre.setHeight(regle.y2() - cadre.top() - 620);
    e["Video1"].setWidth(cadre.width());
    e["Video1"].setHeight(cadre.height() - 10);
    // The column is filled from the bottom up: at a height of 10000 the buttons stand at 9640, the
    // line at 9480, and the list ends at 9380.
    e.btn17(38).setTop(colonne.height() - 360);
    e.btn17(39).setTop(e.btn17(38).top());
    e.btn17(40).setTop(e.btn17(39).top());
    e.ligne(73).setY1(e.btn17(38).top() - 160);
    e.ligne(73).setY2(e.ligne(73).y1());
    Place& liste = e.d("docmodele", 4);
    liste.setHeight(e.ligne(73).y1() - liste.top() - 100);
    e.btn17(42).setTop(p.height() - 420);
    e.btn17(43).setTop(e.btn17(42).top());
    e.btn17(44).setTop(e.btn17(43).top());
    e.btn17(12).setTop(e.btn17(44).top());
    // Four equal buttons with three gaps of 60 fill the frame's width: 9000 gives 2205 each, at 0,
    // 2265, 4530 and 6795.
    const double b = double(divi(cadre.width() - 180, 4));
    for (int n : {42, 43, 44, 12})
        e.btn17(n).setWidth(b);
    e.btn17(42).setLeft(0);
    e.btn17(43).setLeft(e.btn17(42).left() + b + 60);
    e.btn17(44).setLeft(e.btn17(43).left() + b + 60);
    e.btn17(12).setLeft(e.btn17(44).left() + b + 60);
    e.ligne(74).setY1(e.btn17(42).top() - 160);
    e.ligne(74).setY2(e.ligne(74).y1());
    e.ligne(74).setX2(cadre.width());
}

// Uses H as zonedetravail() left it, so it must run after it. The width is whole-number division
// first: W 15003 gives 3750 * 3 = 11250.
void notes(Etapes& e)
{
    Place &p = e.pic(67), &boite = e.pic(68), &liste = e.d("List1", 8), &texte = e.d("Text15", 12);
    Place &sous = e.ligne(118), &regle = e.ligne(119), &trait = e.ligne(120);
    p.setWidth(double((e.W / 4) * 3));
    // A provisional height, which bounds the list; the final one is set near the end.
    p.setHeight(double(e.H - 1990));
    p.setLeft(double(divi(double(e.W) - p.width(), 2)));
    p.setTop(1880);
    boite.setLeft(p.width() - boite.width() - 360);
    e.d("Combo3", 9).setLeft(boite.left());
    regle.setY2(p.height() - 360);
    texte.setTop(boite.top());
    e.d("Bnote", 2).setLeft(p.width() - 680);
    boite.setHeight(p.height() - boite.top() - 360);
    // The list settles on whole rows, so the box is sized again from the height it reports.
    liste.setHeight(boite.height() - 40);
    boite.setHeight(liste.height() - 30);
    sous.setX1(boite.left());
    sous.setX2(boite.left() + boite.width());
    // The rule, the text's width, the line and the list at its end each build on the one before,
    // going left from the box.
    regle.setX1(sous.x1() - 160);
    regle.setX2(regle.x1());
    texte.setWidth(regle.x1() - 500);
    trait.setX2(texte.width() + 360);
    e.d("Combo3", 10).setLeft(trait.x2() - e.d("Combo3", 10).width());
    // The panel closes up around the settled box, then the text and the rule are fitted again.
    // With H 11520, a box top of 500 and a list that keeps its 8630, the box is 8600, the panel
    // 9460 and the text 8600, level with the box.
    p.setHeight(boite.top() + boite.height() + 360);
    texte.setHeight(p.height() - texte.top() - 360);
    regle.setY2(p.height() - 360);
}

} // namespace Module1::disposition
