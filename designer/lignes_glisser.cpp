// Dragging the end points of lines. Lines take no mouse input, so they are
// dragged through the sheet's and the surface's own mouse events: while the
// panel is set to LINE on that container, a press on the container starts a
// drag of the current line (the index row's), the left button holding its
// first end point, any other button its second. The drag tracker moves that
// end point with the cursor and echoes it in its two rows; the release
// takes the pointer's last position, keeps the end point inside the page
// in view (sheet) or the surface and writes it into the rows.
//
// A press whose index row names no line loaded on that container starts
// nothing, and a release always ends the drag it started, also when the
// type list or the container row changed meanwhile.
#include "designer/concepteur.h"
#include "designer/module2.h"
#include "designer/proprietes_24a44.h"
#include "desk/frmvexo.h"
#include "platform/forms/line.h"
#include "platform/text/numbers.h"

namespace designer
{

namespace
{

constexpr int typeligne = 44;

struct Bout {
    float x, y;
};

// The end point a button holds: the first with the left button.
Bout bout(Elements& e, forms::Line& l, int bouton)
{
    const int n = bouton == 1 ? 0 : 2;
    return {boutligne(e, l, n), boutligne(e, l, n + 1)};
}

void placerbout(Elements& e, forms::Line& l, int bouton, float x, float y)
{
    const int n = bouton == 1 ? 0 : 2;
    placerboutligne(e, l, n, x);
    placerboutligne(e, l, n + 1, y);
}

// The panel rows of an end point: 2 and 3 for the first, 4 and 5 for the second.
int rangeex(int bouton)
{
    return bouton == 1 ? 2 : 4;
}

} // namespace

forms::Line* Concepteur::ligne(int conteneur, int index)
{
    return dynamic_cast<forms::Line*>(elements.membre(typeligne, conteneur, index));
}

double Concepteur::bordpage(int conteneur)
{
    return conteneur == 0 ? numtext::roundHalfEven(largeurpage() * (pagevue() - 1)) : 0;
}

void Concepteur::pressecontenant(int conteneur, int bouton)
{
    if (Timer1.enabled())
        return;
    if (Combo21().listIndex() != typeligne || Combo22(0).listIndex() != conteneur)
        return;
    int16_t index = 0;
    if (!numtext::toInt16(numtext::val(Text11(1).text()), index) || index < 1)
        return;
    forms::Line* l = ligne(conteneur, index);
    if (!l)
        return;
    // On the sheet both ends must lie on the page in view.
    if (conteneur == 0) {
        const double gauche = bordpage(0), droite = gauche + largeurpage();
        for (float x : {boutligne(elements, *l, 0), boutligne(elements, *l, 2)})
            if (x < gauche || x > droite)
                return;
    }
    EtatGlisse& g = glisse;
    g.bouton = int16_t(bouton);
    g.typeelement = typeligne;
    g.conteneur = conteneur;
    g.indexelement = index;
    g.curseurx = g.curseury = 0;
    g.prisex = g.prisey = -1;
    g.modifie = 0;
    g.entraitement = 0;
    Timer1.setEnabled(true);
}

void Concepteur::relachecontenant(int conteneur)
{
    if (!Timer1.enabled() || glisse.typeelement != typeligne)
        return;
    rattraper();
    Timer1.setEnabled(false);
    // The drag ends whatever the panel shows now; the end point is kept on
    // the container it was dragged on.
    const int c = glisse.conteneur == 0 ? 0 : 1;
    (void)conteneur;
    forms::Line* l = ligne(c, glisse.indexelement);
    if (!l) {
        signaler();
        return;
    }
    const int bouton = glisse.bouton;
    const double gauche = bordpage(c);
    const double largeur = c == 0 ? largeurpage() : double(Picture2.scaleWidth());
    const double hauteur = c == 0 ? double(Feuille.height()) : double(Picture2.scaleHeight());
    Bout b = bout(elements, *l, bouton);

    double vx = numtext::roundHalfEven(double(b.x) - gauche);
    if (vx < 0) {
        vx = 1;
        b.x = float(gauche + 1);
    } else if (vx > largeur) {
        vx = numtext::roundHalfEven(largeur - 1);
        b.x = float(c == 0 ? gauche + largeur - 1 : vx);
    }
    double vy = numtext::roundHalfEven(double(b.y));
    if (vy < 0) {
        vy = 1;
        b.y = 1;
    } else if (vy > hauteur) {
        vy = numtext::roundHalfEven(hauteur - 1);
        b.y = float(vy);
    }
    placerbout(elements, *l, bouton, b.x, b.y);
    Text11(rangeex(bouton)).setText(numtext::str(vx));
    Text11(rangeex(bouton) + 1).setText(numtext::str(vy));
    signaler();
}

// One tick of a line's drag: the first shows the line and takes the grab
// between the cursor and the end point held, later ones move that end.
void Concepteur::suivreligne(bool premier)
{
    EtatGlisse& g = glisse;
    const int c = g.conteneur == 0 ? 0 : 1, i = g.indexelement;
    forms::Line* l = ligne(c, i);
    const int cx = g.curseurx, cy = g.curseury;
    if (premier) {
        Module1::indexcourant[typeligne][std::size_t(c)] = int16_t(i);
        f.ggl = 1;
        Module2::gereelement(typeligne, 0, c, i);
        f.ggl = 0;
        if (!l)
            return;
        const Bout b = bout(elements, *l, g.bouton);
        int32_t x = 0, y = 0;
        if (numtext::toInt32(cx - double(b.x), x) && numtext::toInt32(cy - double(b.y), y)) {
            g.prisex = x;
            g.prisey = y;
        }
        return;
    }
    if (!l)
        return;
    const float x = float(cx - g.prisex), y = float(cy - g.prisey);
    placerbout(elements, *l, g.bouton, x, y);
    const int r = rangeex(g.bouton);
    Text11(r).setText(c == 0 ? numtext::str(double(x) - bordpage(0)) : numtext::strSingle(x));
    Text11(r + 1).setText(numtext::strSingle(y));
}

} // namespace designer
