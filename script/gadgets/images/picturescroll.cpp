// PICTURESCROLL: the five scrollable picture views of the run-time window
// (0 on the window, 1..4 on the sheet, whose left counts from the page
// shown), each showing drawing surface 20 + n moved by two bars: placed,
// shown, styled, emptied, laid out for their surface, and their bars read
// and set.
#include <cmath>

#include "script/gadgets/cadregadget.h"
#include "script/gadgets/gadgets.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/etatfenetre.h"
#include "script/runwindow/frmvexo1.h"
#include "script/runwindow/volets.h"

namespace Vexo
{

namespace
{

// Zero for view 0; for the others, the offset that placer adds to a script's left and that letter
// B takes off again, so a left that was set reads back unchanged while the same page is shown.
double decalagevue(int n)
{
    return n == 0 ? 0 : decalagepage;
}

// The choice is limited to 0..1 first, so 7 picks the horizontal bar and -3 the vertical one.
forms::ScrollBar& barre(FrmVexo1& f, int n, double choix)
{
    if (borner(choix, 0, 1) == 1)
        return f.HScroll2[n];
    return f.VScroll2[n];
}

// Expects the left as the script gives it, without the page offset. The bars are laid out after
// the move, from the same width and height.
void placer(FrmVexo1& f, int n, double gauche, double haut, double largeur, double hauteur)
{
    f.Strimage[n].move(static_cast<float>(gauche + decalagevue(n)), static_cast<float>(haut),
                       static_cast<float>(largeur), static_cast<float>(hauteur));
    placerbarresvolet(n, static_cast<float>(largeur), static_cast<float>(hauteur));
}

void vider(FrmVexo1& f, int n, bool images)
{
    for (forms::PictureBox* p : {&f.OPicture[20 + n], &f.OPicture[25 + n]}) {
        if (images)
            p->setPicture(QImage());
        p->setVisible(false);
    }
    f.HScroll2[n].setVisible(false);
    f.VScroll2[n].setVisible(false);
}

void lettre(FrmVexo1* f, uint8_t l)
{
    // Pairs of a letter and its operand count: "A7" makes A read seven numbers. A letter not
    // listed leaves the count at 0 and returns before any operand is read.
    static constexpr const char* nombres = "A7B1C5D2E1F2G2H2I1J1K2L2M2N3";
    int compte = 0;
    for (const char* p = nombres; *p; p += 2)
        if (*p == static_cast<char>(l))
            compte = p[1] - '0';
    if (compte == 0 || !gadgets::nombres(compte))
        return;
    // Limited before it indexes any control array: a view of 9 becomes 4.
    const int n = static_cast<int>(borner(tabargs[0], 0, 4));
    // The operands are already read here. Without a window, the letters that answer still return
    // as many zeros as they have results: four for B, one for the others.
    if (!f) {
        if (l == 'B' || l == 'E' || l == 'K' || l == 'L' || l == 'M')
            gadgets::rendre(l == 'B' ? std::initializer_list<double>{0, 0, 0, 0}
                                     : std::initializer_list<double>{0});
        return;
    }
    forms::PictureBox& v = f->Strimage[n];
    gdi::Couleur c = 0;
    switch (l) {
    case 'A':
        placer(*f, n, tabargs[1], tabargs[2], tabargs[3], tabargs[4]);
        // A colour that is refused leaves the background alone, and the rest of A still runs.
        if (gadgets::couleur(tabargs[5], c))
            v.setBackColor(c);
        v.setBorderStyle(static_cast<int>(borner(tabargs[6], 0, 1)));
        vider(*f, n, false);
        gadgets::montrerdevant(&v);
        break;
    case 'B':
        gadgets::rendre({double(gadgets::entier(v.left() - decalagevue(n))), double(gadgets::entier(v.top())),
                         double(gadgets::entier(v.width())), double(gadgets::entier(v.height()))});
        break;
    case 'C':
        placer(*f, n, tabargs[1], tabargs[2], tabargs[3], tabargs[4]);
        break;
    case 'D':
        v.setVisible(borner(tabargs[1], 0, 1) == 1);
        break;
    case 'E':
        gadgets::rendre(gadgets::oui(v.visible()));
        break;
    case 'F':
        gadgets::ordre(&v, tabargs[1]);
        break;
    case 'G':
        if (gadgets::couleur(tabargs[1], c))
            v.setBackColor(c);
        break;
    case 'H':
        v.setBorderStyle(static_cast<int>(borner(tabargs[1], 0, 1)));
        break;
    case 'I':
        vider(*f, n, true);
        break;
    case 'J':
        ajustedefilimage(n);
        break;
    case 'K':
        gadgets::rendre(gadgets::oui(barre(*f, n, tabargs[1]).visible()));
        break;
    case 'L':
        gadgets::rendre(barre(*f, n, tabargs[1]).max());
        break;
    case 'M':
        gadgets::rendre(barre(*f, n, tabargs[1]).value());
        break;
    case 'N':
        // Pass 0 sets the vertical bar from the second operand, pass 1 the horizontal one from the
        // third. A hidden bar keeps its value; with a maximum of 120, 500 is stored as 120.
        for (int i = 0; i < 2; ++i) {
            forms::ScrollBar& b = barre(*f, n, i);
            if (b.visible())
                b.setValue(static_cast<int>(borner(tabargs[i == 0 ? 1 : 2], 0, b.max())));
        }
        break;
    default:
        break;
    }
}

} // namespace

void execpicturescroll()
{
    const uint8_t l = lirelettre();
    lettre(fenetrechargee(), l);
    // After an error the statement is not stepped over here.
    if (etatexec == 0)
        passerenonce();
}

} // namespace Vexo
