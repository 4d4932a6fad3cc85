// PAOCOMMANDS G to K: the selection frame laid over an element so that the
// user moves and resizes it with the mouse, written back into the element;
// the edit box opened over an element's text, written back by K or Enter;
// and the element's event. Also the frame's mouse handling in the run-time
// window while the frame mode is on.
#include <algorithm>
#include <cmath>

#include "platform/forms/police.h"
#include "platform/text/numbers.h"
#include "script/interpreter/vexo.h"
#include "script/layout/elementpao.h"
#include "script/layout/layout.h"
#include "script/layout/operandespao.h"
#include "script/layout/window/dessinpao.h"
#include "script/layout/window/fenetrepao.h"
#include "script/runwindow/etatfenetre.h"
#include "script/runwindow/frmvexo1.h"
#include "script/runwindow/jeux.h"
#include "script/runwindow/medias.h"

namespace Vexo2
{

int16_t suivrereperes = 0;
std::array<std::array<int16_t, 26>, 2> evenementcadre{};

namespace
{

namespace op = opao;

// The surface where G last showed a frame (H acts there), and the element
// the edit box was opened on: its key and its position then.
int32_t surfacecadre = 0;
std::string cleedition;
int32_t positionedition = 0;
int32_t surfaceedition = 0;

void montrercadre(Vexo::FrmVexo1& f, int32_t s, bool voir)
{
    f.Line3[s].setVisible(voir);
    f.Line4[s].setVisible(voir);
    f.Line5[s].setVisible(voir);
    f.Line6[s].setVisible(voir);
    f.OShape[s].setVisible(voir);
}

// The four guides through the frame's edges, across the whole surface.
void poserreperes(Vexo::FrmVexo1& f, int32_t s)
{
    forms::Shape& c = f.OShape[s];
    const float l = c.left(), t = c.top(), w = c.width(), h = c.height();
    const float sw = f.OPicture[s].scaleWidth(), sh = f.OPicture[s].scaleHeight();
    auto ligne = [](forms::Line& x, float x1, float y1, float x2, float y2) {
        x.setX1(x1), x.setY1(y1), x.setX2(x2), x.setY2(y2);
    };
    ligne(f.Line3[s], 0, t, sw, t);
    ligne(f.Line4[s], 0, t + h, sw, t + h);
    ligne(f.Line5[s], l, 0, l, sh);
    ligne(f.Line6[s], l + w, 0, l + w, sh);
}

void fermercadre(Vexo::FrmVexo1& f, int32_t s)
{
    Vexo::modecadre = 0;
    montrercadre(f, s, false);
    evenementcadre[0][static_cast<std::size_t>(s)] = evenementcadre[1][static_cast<std::size_t>(s)] = 0;
    suivrereperes = 0;
}

int32_t redessiner(int32_t s)
{
    const auto n = static_cast<std::size_t>(s);
    return dessinerelement(emplacementspao[1][n], 0, s, emplacementspao[0][n], 3, 0, 0, 0, 0,
                           couleurfondsurface(s));
}

void lettreG()
{
    if (!op::nombres(4))
        return;
    const int32_t s = op::arg(0, 0, 24), mode = op::arg(3, 0, 2);
    const int32_t i = trouverdanssurface(s, op::arg(1, 1, 255), op::arg(2, 1, 255));
    Vexo::FrmVexo1* f = Vexo::fenetrechargee();
    if (i == 0 || !f)
        return;
    forms::Shape& c = f->OShape[s];
    if (mode == 1) {
        const ElementPao& e = elementpao(i);
        c.setFillStyle(1);
        c.move(static_cast<float>(e.gauche), static_cast<float>(e.haut), static_cast<float>(e.largeur),
               static_cast<float>(e.hauteur));
        evenementcadre[0][static_cast<std::size_t>(s)] = evenementcadre[1][static_cast<std::size_t>(s)] = 0;
        for (forms::Line* l : {&f->Line3[s], &f->Line4[s], &f->Line5[s], &f->Line6[s]}) {
            l->setBorderColor(0);
            l->setBorderStyle(3);
        }
        c.setBorderColor(0);
        c.setBorderStyle(0);
        poserreperes(*f, s);
        montrercadre(*f, s, true);
        Vexo::modecadre = 1;
        suivrereperes = 1;
        surfacecadre = s;
        return;
    }
    fermercadre(*f, s);
    if (mode == 0)
        return;
    ElementPao& e = elementpao(i);
    e.gauche = static_cast<int32_t>(numtext::roundHalfEven(c.left()));
    e.haut = static_cast<int32_t>(numtext::roundHalfEven(c.top()));
    e.largeur = static_cast<int32_t>(numtext::roundHalfEven(c.width()));
    e.hauteur = static_cast<int32_t>(numtext::roundHalfEven(c.height()));
    redessiner(s);
}

void fermerboite(Vexo::FrmVexo1& f)
{
    f.EDitpao.setVisible(false);
    f.EDitpao.setText("");
    f.EDitpao.setTag("0:0");
    f.EDitpao.setMaxLength(0);
    cleedition.clear();
}

// K 1 and Enter: the text into the element the box was opened on (found by
// its key when the list moved), the page redrawn, the box closed. The text
// is dropped when that element is gone.
void ecrireboite(Vexo::FrmVexo1& f)
{
    int32_t i = positionedition;
    if (i < 1 || i > nbpao() || elementpao(i).cle != cleedition)
        i = trouverpao(cleedition);
    if (i > 0)
        elementpao(i).textebloc = f.EDitpao.text();
    const int32_t s = surfaceedition;
    fermerboite(f);
    redessiner(s);
}

void ouvrirboite(Vexo::FrmVexo1& f, int32_t s, int32_t i)
{
    const ElementPao& e = elementpao(i);
    forms::TextBox& b = f.EDitpao;
    b.onKeyPress = [](int& touche) {
        Vexo::FrmVexo1* g = Vexo::fenetrechargee();
        if (touche == 13 && g && nbpao() > 0) {
            touche = 0;
            ecrireboite(*g);
        }
    };
    b.setTag(std::to_string(s) + ":" + std::to_string(i));
    cleedition = e.cle;
    positionedition = i;
    surfaceedition = s;
    forms::PictureBox& p = f.OPicture[s];
    b.move(p.left() - static_cast<float>(Vexo::decalagepage) + static_cast<float>(e.gauche) + 2,
           p.top() + static_cast<float>(e.haut) + 3, static_cast<float>(e.largeur - 1),
           static_cast<float>(e.hauteur - 1));
    b.setBackColor(static_cast<gdi::Couleur>(e.couleurfond));
    b.setMaxLength(e.longueurmax);
    b.setForeColor(static_cast<gdi::Couleur>(e.couleurtexte));
    forms::Font& police = b.font();
    police.setName(e.police);
    police.setBold(e.gras == 1);
    police.setItalic(e.italique == 1);
    police.setUnderline(e.souligne == 1);
    police.setSize(e.taillepolice);
    b.setText(e.textebloc);
    b.setVisible(true);
    b.zorder(0);
}

void lettreJ()
{
    if (!op::nombres(3))
        return;
    const int32_t s = op::arg(0, 0, 24);
    const int32_t i = trouverdanssurface(s, op::arg(1, 1, 255), op::arg(2, 1, 255));
    Vexo::FrmVexo1* f = Vexo::fenetrechargee();
    if (f)
        fermerboite(*f);
    if (i == 0)
        return;
    const ElementPao& e = elementpao(i);
    if (e.modeevenement == 4) {
        if (e.modifiable == 1 && e.scriptevenement != 0 && e.blocevenement != 0)
            Vexo::execcall(1, e.scriptevenement, e.blocevenement);
        return;
    }
    if (e.modeevenement <= 1 || e.modifiable == 0 || !f)
        return;
    ouvrirboite(*f, s, i);
}

void lettreK()
{
    int32_t mode = 0;
    if (!op::nombre(mode, 0, 1))
        return;
    Vexo::FrmVexo1* f = Vexo::fenetrechargee();
    if (!f || !f->EDitpao.visible())
        return;
    if (mode == 1)
        ecrireboite(*f);
    else
        fermerboite(*f);
}

// ---- The frame under the mouse (the run-time window's frame mode): the
// left button moves it, the right one resizes it unless the window's fixed
// frame flag forbids it.

void deplacer(int n, int bouton, float x, float y)
{
    Vexo::FrmVexo1* f = Vexo::fenetrechargee();
    if (!f || n < 0 || n > 24 || !f->OShape[n].visible() || bouton == 0)
        return;
    forms::Shape& c = f->OShape[n];
    const float sw = f->OPicture[n].scaleWidth(), sh = f->OPicture[n].scaleHeight();
    if (bouton & forms::vbLeftButton) {
        float l = x, t = y;
        if (Vexo::modecadre == 2) {
            l = x - std::trunc(c.width() / 2);
            t = y - std::trunc(c.height() / 2);
        }
        c.move(std::clamp(l, 0.0f, std::max(0.0f, sw - c.width())),
               std::clamp(t, 0.0f, std::max(0.0f, sh - c.height())));
    } else if ((bouton & forms::vbRightButton) && Vexo::drapcadrefixe == 0) {
        c.setWidth(std::clamp(x - c.left(), 4.0f, std::max(4.0f, sw - c.left())));
        c.setHeight(std::clamp(y - c.top(), 4.0f, std::max(4.0f, sh - c.top())));
    }
    if (suivrereperes == 1 && f->Line3[n].visible())
        poserreperes(*f, n);
}

bool relacher(int n, int bouton)
{
    Vexo::FrmVexo1* f = Vexo::fenetrechargee();
    if (!f || n < 0 || n > 24 || bouton != forms::vbLeftButton || !f->OShape[n].visible())
        return false;
    const int16_t script = evenementcadre[0][static_cast<std::size_t>(n)];
    if (script == 0)
        return false;
    return Vexo::lancerprogramme(script, evenementcadre[1][static_cast<std::size_t>(n)]);
}

} // namespace

void lettrecommandes(char lettre)
{
    switch (lettre) {
    case 'F':
        return lettresouris();
    case 'G':
        return lettreG();
    case 'H':
        if (Vexo::modecadre == 1) {
            if (Vexo::FrmVexo1* f = Vexo::fenetrechargee())
                fermercadre(*f, surfacecadre);
            else
                Vexo::modecadre = 0;
        }
        return;
    case 'I':
        op::rendre(Vexo::modecadre);
        return;
    case 'J':
        return lettreJ();
    case 'K':
        return lettreK();
    default:
        Vexo::passerenonce();
    }
}

void installercadrepao()
{
    Vexo::ajouterinitmoteur([] {
        suivrereperes = 0;
        evenementcadre = {};
    });
    Vexo::crochetscadre.deplacer = deplacer;
    Vexo::crochetscadre.relacher = relacher;
}

} // namespace Vexo2
