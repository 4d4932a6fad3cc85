// PAOCOMMANDS G to K: the selection frame laid over an element so that the
// user moves and resizes it with the mouse, written back into the element;
// the edit box opened over an element's text, written back by K or Enter;
// and the element's event. The frame, its guides, the frame mode, the
// guides' flag and the drop tags are those of SELECTIONFRAME: one frame per
// surface, which the run-time window drags and drops for both.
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
    Vexo::MediasVexo& m = f.medias;
    for (int k = 3; k <= 6; ++k)
        m.ligne(k)[s].setVisible(voir);
    m.OShape[s].setVisible(voir);
}

void fermercadre(Vexo::FrmVexo1& f, int32_t s)
{
    Vexo::modecadre = 0;
    montrercadre(f, s, false);
    Vexo::evtcadres[static_cast<std::size_t>(s)] = {0, 0};
    Vexo::drapreperes = 0;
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
    Vexo::MediasVexo& m = f->medias;
    forms::Shape& c = m.OShape[s];
    if (mode == 1) {
        const ElementPao& e = elementpao(i);
        c.setFillStyle(1);
        c.move(static_cast<float>(e.gauche), static_cast<float>(e.haut), static_cast<float>(e.largeur),
               static_cast<float>(e.hauteur));
        Vexo::evtcadres[static_cast<std::size_t>(s)] = {0, 0};
        for (int k = 3; k <= 6; ++k) {
            m.ligne(k)[s].setBorderColor(0);
            m.ligne(k)[s].setBorderStyle(3);
        }
        c.setBorderColor(0);
        c.setBorderStyle(0);
        Vexo::placerreperes(*f, s);
        montrercadre(*f, s, true);
        Vexo::modecadre = 1;
        Vexo::drapreperes = 1;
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

} // namespace Vexo2
