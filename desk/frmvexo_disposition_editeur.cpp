// The program editor in the work area: the script text box, its second
// pane, the script tabs, the header's lists and buttons, the script tree.
#include "desk/frmvexo_disposition.h"

#include <algorithm>

namespace Module1::disposition
{

void editeur_travers(Etapes& e)
{
    Place &texte = e["Text1"], &second = e.d("Text15", 4);
    texte.setLeft(240);
    e["Groupes"].setLeft(120);
    second.setLeft(texte.left());
    texte.setWidth(e.ligne(41).x1() - texte.left() - 180);
    second.setWidth(texte.width());
}

void editeur_hauteur(Etapes& e)
{
    Place &texte = e["Text1"], &liste = e["Combo15"], &signets = e.d("Combo3", 0), &arbre = e.pic(34);
    Place &partage = e.xcomm(3), &gauche = e.xcomm(0), &dessous = e.xcomm(4), &ajout = e.xcomm(5);
    // The text starts below the bookmark row, whose list and button would
    // otherwise hide the end of its first line.
    texte.setTop(std::max(texte.top(),
                          std::max(signets.top() + signets.height(), dessous.top() + dessous.height()) + 10));
    texte.setHeight(e.pic(0).height() - texte.top() - 60);
    partage.legende = "1";
    partage.setTop(texte.top() + texte.height() - 720);
    partage.setLeft(texte.left() + texte.width() - 720);
    gauche.setLeft(texte.left() + texte.width() - 4460);
    dessous.setLeft(gauche.left());
    liste.setLeft(gauche.left() + 600);
    ajout.setTop(liste.top());
    ajout.setLeft(liste.left() + liste.width() + 90);
    e["Groupes"].setWidth(gauche.left() - e["Groupes"].left());
    dessous.setTop(signets.top());
    gauche.setTop(liste.top());
    signets.setLeft(liste.left());
    e["Combo16"].setLeft(liste.left());
    e["Combo17"].setLeft(liste.left());
    arbre.setTop(liste.top());
    arbre.setLeft(gauche.left() - 980);
    arbre.setHeight(texte.top() + texte.height() - arbre.top() - 390);
    e.ligne(76).setY2(arbre.height());
    e["TreeView1"].setHeight(arbre.height());
}

} // namespace Module1::disposition
