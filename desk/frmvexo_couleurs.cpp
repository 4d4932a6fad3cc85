// The current desk's colour set on the desk's panels, lists, buttons,
// shapes, lines, labels and rich-text panes. Each call reads the set again
// and sets everything again, so two calls look like one.
#include "desk/frmvexo.h"

#include "desk/fichiers/couleursbureau.h"
#include "platform/gdi/formes.h"
#include "platform/gdi/objets.h"
#include "start/globales.h"

#include <cmath>

namespace Module1
{

namespace
{

constexpr int panneaux[] = {42, 45, 46, 50, 55, 63};

// The panel's outline: a rounded rectangle (corner ellipse 4 by 4 pixels)
// with its pen along its outermost pixels, no fill. The desk-list panel's
// left edge falls outside it.
// The panels stand on the desk, whose scale is pixels.
void contour(forms::PictureBox& p, int n)
{
    const int l = int(std::lround(p.width())), h = int(std::lround(p.height()));
    contourarrondi(p, n == 42 ? -4 : 0, 0, l, h, 4, p.foreColor());
}

} // namespace

void contourarrondi(forms::PictureBox& p, int gauche, int haut, int droite, int bas, int coin,
                    gdi::Couleur couleur)
{
    p.dessinerAuBesoin([=](gdi::Dc& dc) {
        const gdi::Pen plume = gdi::SelectObject(dc, gdi::CreatePen(0, 1, couleur));
        const gdi::Brush brosse = gdi::SelectObject(dc, gdi::brosseNulle());
        gdi::RoundRect(dc, gauche, haut, droite, bas, coin, coin);
        gdi::SelectObject(dc, plume);
        gdi::SelectObject(dc, brosse);
    });
}

void FrmVexo::appliquercouleurs()
{
    const CouleursBureau jeu = lirecouleursbureau(cheminCouleursBureau(dossierdonnees, bpgbur));
    const gdi::Couleur c1 = gdi::Couleur(jeu.fond), c2 = gdi::Couleur(jeu.second),
                       c3 = gdi::Couleur(jeu.bordure), c4 = gdi::Couleur(jeu.texte);
    for (int n : {14, 15}) {
        controls::FlatBtn& b = btoolbar7(n);
        b.setBackColor(c1);
        b.setColor(c1);
        b.setMouseOnColor(c2);
        b.setForeColor(c4);
        b.setSelectedColor(c4);
    }
    for (int n : panneaux)
        Picture3(n).setBackColor(c1);
    for (int n : panneaux)
        Picture3(n).setForeColor(c3);
    for (int n : panneaux)
        Picture3(n).setDrawWidth(1);
    for (int n : panneaux)
        contour(Picture3(n), n);
    for (int n : panneaux)
        Picture3(n).refresh();
    for (int n : {0, 1}) {
        controls::CoolListBox& l = Bbureau(n);
        l.setBackNormal(c1);
        l.setBackSelected(c1);
        l.setBackSelectedG1(c1);
        l.setBackSelectedG2(c1);
        l.setFontNormal(c4);
        l.setFontSelected(c4);
    }
    constexpr int formes[] = {3, 4, 5, 6, 7, 8, 9, 10, 2, 11};
    for (int n : formes)
        Shape1(n).setBackColor(c2);
    for (int n : formes)
        Shape1(n).setBorderColor(c3);
    Bvueicone().setBackColor(c1);
    for (int n : {66, 75, 94, 96})
        Line3(n).setBorderColor(c3);
    for (int n : {32, 33}) {
        controle<forms::Label>("Label4", n).setBackColor(c1);
        controle<forms::Label>("Label4", n).setForeColor(c4);
    }
    for (int n : {4, 5, 6, 7}) {
        List1(n).setBackColor(c1);
        List1(n).setForeColor(c4);
    }
    for (int n : {1, 0})
        controle<ocx::RichTextBox>("TextCom", n).setBackColor(c1);
}

} // namespace Module1
