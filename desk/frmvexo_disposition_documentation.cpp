// The keyword help's empty state, the documentation pane and the keyword
// help pane. The two list boxes of the keyword pane settle on whole rows.
#include "desk/frmvexo_disposition.h"

#include <array>
#include <utility>

namespace Module1
{

// Puts the keyword pane in its empty state: parameter rows and their extras placed but hidden, the
// row of lists shown. Apart from the height of panel 22, every value is fixed, so calling it again
// gives the same result.
void placerfichemot(Disposition& d)
{
    // The parameter rows stand at fixed places; the layouts only show them.
    static constexpr int hauts[16] = {0,    340,  690,  1030, 1380, 1720, 2070, 2420,
                                      2760, 3110, 3450, 3790, 4140, 4480, 4830, 5170};
    // Captions sit 30 to 50 lower than their fields. Both tables need one entry for each of the
    // sixteen rows in the loop below.
    static constexpr int hautslegendes[16] = {30,   380,  730,  1080, 1420, 1760, 2110, 2460,
                                              2800, 3150, 3490, 3830, 4180, 4520, 4870, 5220};
    for (int k = 0; k <= 15; ++k) {
        Place &legende = d("Label19", k), &valeur = d("Text10", k), &choix = d("Combo11", k);
        legende.setLeft(40);
        legende.setTop(hautslegendes[k]);
        legende.setWidth(2400);
        valeur.setLeft(k >= 11 && k <= 14 ? 2429 : 2430);
        valeur.setTop(hauts[k]);
        choix.setLeft(3360);
        choix.setTop(k == 15 ? 5180 : hauts[k]);
        // 3360 + 1440 = 4800, the same right edge as the text fields, which run from 2430 for
        // 2370.
        choix.setWidth(1440);
    }
    for (int j = 0; j <= 5; ++j) {
        d("Label20", j).setLeft(4550);
        d("Label20", j).setWidth(255);
        d("Label20", j).setHeight(320);
    }
    // Each triple is left, width, height. The tops are set further down, once it is known which
    // row each control stands in.
    const std::pair<const char*, std::array<int, 3>> colonnes[] = {{"Combo8", {0, 2378, 330}},
                                                                   {"Combo7", {2430, 1590, 330}},
                                                                   {"Combo9", {4060, 540, 330}},
                                                                   {"Command1a", {4650, 165, 340}},
                                                                   {"Command7", {2430, 2370, 360}}};
    for (const auto& [nom, c] : colonnes) {
        d[nom].setLeft(c[0]);
        d[nom].setWidth(c[1]);
        d[nom].setHeight(c[2]);
    }
    d("Combo3", 3).setLeft(2430);
    d("Combo3", 3).setWidth(2370);
    d("Combo3", 2).setLeft(2429);
    d("Combo3", 2).setWidth(2370);
    for (int i = 0; i <= 15; ++i) {
        d("Label19", i).setVisible(false);
        d("Combo11", i).setVisible(false);
        d("Text10", i).setVisible(false);
        d("Text10", i).setWidth(2370);
    }
    for (int i = 0; i <= 5; ++i)
        d("Label20", i).setVisible(false);
    d("Combo3", 3).setVisible(false);
    d("Combo3", 2).setVisible(false);
    d("Line3", 51).setVisible(false);
    d["Command8"].setWidth(4810);
    d["Command8"].setTop(0);
    // Command7 shares the top row with Command8 and stays hidden in the empty state.
    d["Command7"].setTop(0);
    d["Command7"].setVisible(false);
    d("Line3", 52).setY1(940);
    d("Line3", 52).setY2(940);
    d["Doc2"].setTop(1100);
    // Doc2 begins below the rule at 940 and fills the rest of panel 22, whose height must already
    // be set.
    d["Doc2"].setHeight(d("Picture3", 22).height() - 1100);
    // These four form the visible row: from 460 and at most 340 high, they end at 800, above the
    // rule.
    for (const char* nom : {"Combo7", "Combo8", "Combo9", "Command1a"}) {
        d[nom].setTop(460);
        d[nom].setVisible(true);
    }
}

namespace disposition
{

namespace
{

// Starts at the editor text's left edge, so editeur_travers() must have run.
void panneaudocuments(Etapes& e)
{
    Place &p = e.pic(3), &regle = e.ligne(36), &doc = e["Doc3"], &bande = e.pic(59),
          &barre = e.d("docmodele", 2);
    p.setTop(0);
    p.setLeft(e["Text1"].left());
    p.setWidth(e.pic(0).width() - p.left());
    p.setHeight(e.pic(0).height());
    regle.setY2(p.height() - 40);
    // m is half the width beyond 14240. A panel 15240 wide gives m = 500: the document starts at
    // 4440, is 10800 wide and ends at the panel's edge. Its right margin value is 10800 - 500 =
    // 10300, so the text keeps that width while the space on both sides grows.
    const double m = double(divi(p.width() - 14240, 2));
    doc.setLeft(m + 3940);
    doc.setWidth(m + 10300);
    doc.margeDroite = doc.width() - m;
    barre.setHeight(regle.y2() - barre.top());
    bande.setLeft(double(divi(p.width() - 3900 - bande.width(), 2) + 3940));
    bande.setTop(p.height() - bande.height() - 40);
    doc.setHeight(p.height() - doc.top() - 40);
}

// Takes its left and width from panel 15, which has to be placed before this runs.
void panneaumotscles(Etapes& e)
{
    Place &p = e.pic(4), &texte = e["RFText1"], &bande = e.pic(60), &boite1 = e.pic(5), &boite2 = e.pic(7);
    Place &liste1 = e.d("List1", 0), &liste2 = e.d("List1", 1);
    p.setLeft(e.pic(15).left());
    p.setTop(0);
    p.setWidth(e.pic(15).width());
    p.setHeight(e.pic(0).height());
    e.ligne(39).setY2(p.height() - 40);
    texte.setWidth(p.width() - texte.left());
    e.ligne(31).setX2(texte.left() + texte.width());
    e.ligne(33).setY2(p.height() - 40);
    bande.setTop(p.height() - 660);
    // Centred on the text pane, not on the whole panel, so it needs the pane's final width.
    bande.setLeft(texte.left() + double(divi(texte.width() - bande.width(), 2)));
    texte.setHeight(p.height() - texte.top() - 60);
    boite1.setHeight(p.height() - boite1.top());
    boite2.setHeight(boite1.height());
    // A list may settle on a smaller height than it was given, to show whole rows. The box is
    // therefore sized again from the height read back. A box of 5000 asks for 5020; if the list
    // settles at 4900, the box becomes 4870. Setting the box only once would leave it out of step
    // with the list.
    liste1.setHeight(boite1.height() + 20);
    liste2.setHeight(liste1.height());
    boite1.setHeight(liste1.height() - 30);
    boite2.setHeight(liste2.height() - 30);
}

} // namespace

// The preparation runs first, so the two panels are laid out over its result. It is called without
// a test, and an empty std::function would throw; disposer() guards against that by passing a
// default.
void documentation(Etapes& e, const std::function<void(Disposition&)>& preparerfichemot)
{
    preparerfichemot(e.d);
    panneaudocuments(e);
    panneaumotscles(e);
}

} // namespace disposition

} // namespace Module1
