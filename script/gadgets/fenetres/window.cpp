// WINDOW: shapes the run-time window. A gives it an outer size in pixels,
// B the whole screen, both laying out the sheet again and opening the
// window (a load run that opens none has its window closed at once); C
// switches persistent drawing, D sets the caption, E gives the focus and
// repaints; F chooses one of ten frame styles and answers the background
// colour it gave the window. G..Z: window_feuille.cpp and window_ecran.cpp.
#include <QGuiApplication>
#include <QScreen>
#include <cmath>

#include "platform/forms/application.h"
#include "platform/forms/ecran.h"
#include "platform/text/cp1252.h"
#include "script/gadgets/cadregadget.h"
#include "script/gadgets/fenetres/window.h"
#include "script/gadgets/gadgets.h"
#include "script/instructions/transmit.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/etatfenetre.h"
#include "script/runwindow/frmvexo1.h"
#include "skin/skwop.h"
#include "start/globales.h"

namespace Vexo
{

namespace
{

using gadgets::entier;

// The re-layout of A, B and F's placing styles: the visible area fills the
// window, the sheet takes its size, both bars go back to 0, the panel is
// centred; the bars' showing waits for the runner (drapmiseenpage).
void disposer(FrmVexo1& f)
{
    f.Visual.move(0, 0, f.scaleWidth(), f.scaleHeight());
    f.Feuille.move(0, 0, f.Visual.width(), f.Visual.height());
    f.placerbarres();
    f.centrerpanneau();
    largeurpagefeuille = entier(f.Visual.width());
    drapmiseenpage = 1;
    drapfenetre = 1;
}

void taille()
{
    lirenombres(2, 1);
    if (etatexec != 0)
        return;
    FrmVexo1* f = fenetrechargee();
    if (!f)
        return;
    const int w = entier(tabargs[0]), h = entier(tabargs[1]);
    if (w >= 0)
        f->setWidth(static_cast<float>(w * forms::Screen::twipsPerPixelX()));
    if (h >= 0)
        f->setHeight(static_cast<float>(h * forms::Screen::twipsPerPixelY()));
    disposer(*f);
}

// Reads the letter's one operand; the window, or null when there is none
// or the operand failed.
FrmVexo1* lireavecfenetre(int16_t mode)
{
    lireoperande(mode);
    return etatexec == 0 ? fenetrechargee() : nullptr;
}

void ecran()
{
    FrmVexo1* f = lireavecfenetre(modenombre);
    if (!f)
        return;
    f->move(0, 0, forms::Screen::width(), forms::Screen::height());
    f->placee = true;
    disposer(*f);
}

// Style 9 without a host: centred on the screen, with two edge lines.
void centrer(FrmVexo1& f)
{
    const float w = forms::Screen::width(), h = forms::Screen::height();
    f.move(w * 0.04166667f, h * 0.07259259f, w * 0.9166667f, h * 0.8074074f);
    f.placee = true;
    f.Line7[0].setY1(8);
    f.Line7[1].setY1(8);
    f.Line7[0].setY2(f.scaleHeight() - 8);
    f.Line7[1].setY2(f.Line7[0].y2());
    f.Line7[1].setX1(f.scaleWidth() - 1);
    f.Line7[1].setX2(f.scaleWidth() - 1);
    f.Line7[0].setVisible(true);
    f.Line7[1].setVisible(true);
}

// Styles 8 and 9 stand over the window that opened the run, or, with no
// such host, 8 over the whole screen and 9 centred on it.
void placer(FrmVexo1& f, int style)
{
    QRect hote;
    if (rectangleouvreur && rectangleouvreur(Module1::origineexec, hote)) {
        f.move(static_cast<float>(hote.x()), static_cast<float>(hote.y()), static_cast<float>(hote.width()),
               static_cast<float>(hote.height()));
        f.placee = true;
        cadrefenetre = 5;
        return;
    }
    if (style == 9) {
        centrer(f);
        return;
    }
    f.move(0, 0, forms::Screen::width(), forms::Screen::height());
    f.placee = true;
    cadrefenetre = 5;
}

// The skin and the colours, once per run: the first F applies them, every
// later F answers the window's background colour as it stands.
double habiller(FrmVexo1& f, int peau, int32_t fond)
{
    if (peaufenetre != 0)
        return static_cast<uint32_t>(f.backColor());
    peaufenetre = static_cast<int16_t>(peau + 1);
    forms::doEvents();
    if (peau > 0 && f.m_wop1) {
        f.m_wop1->Attach(f, peau - 1);
        forms::waitUntil([] { return Module1::habillageencours == 0; }, 5000);
        fond = skin::couleurhabillage;
    }
    f.setBackColor(static_cast<gdi::Couleur>(fond));
    f.Visual.setBackColor(static_cast<gdi::Couleur>(fond));
    f.Feuille.setBackColor(static_cast<gdi::Couleur>(fond));
    forms::doEvents();
    return fond;
}

void style()
{
    FrmVexo1* f = lireavecfenetre(modenombre);
    if (etatexec != 0)
        return;
    const int style = static_cast<int>(borner(std::trunc(valnum), 0, 9));
    if (!f) {
        rendrenombre(0);
        return;
    }
    int peau = style;
    int32_t fond = 0xEDEDED;
    if (style <= 4) {
        Module1::couleurbordure = couleurborduredefaut;
        cadrefenetre = 0;
    } else {
        cadrefenetre = static_cast<int16_t>(style - 4);
        fond = 0xFFFFFF;
        Module1::couleurbordure = style >= 8 ? 0xFFFFFF : 0xCCCCCC;
        peau = 0;
        for (forms::Menu* m : {&f->com, &f->mn1, &f->mn2, &f->mn3, &f->mn4, &f->mn5})
            m->setVisible(false);
        f->setCaption("");
        if (style >= 8) {
            placer(*f, style);
            disposer(*f);
        }
    }
    rendrenombre(habiller(*f, peau, fond));
}

} // namespace

std::function<bool(int16_t origine, QRect& twips)> rectangleouvreur;

void execwindow()
{
    const uint8_t lettre = lirelettre();
    switch (lettre) {
    case 'A':
        taille();
        break;
    case 'B':
        ecran();
        break;
    case 'C':
        if (FrmVexo1* f = lireavecfenetre(modenombre))
            f->setAutoRedraw(borner(std::trunc(valnum), 0, 1) == 1);
        break;
    case 'D':
        if (FrmVexo1* f = lireavecfenetre(modetexte)) {
            f->setCaption(cp1252::trim(valtexte));
            if (peaufenetre > 1 && f->m_wop1)
                f->m_wop1->Caption(valtexte);
        }
        break;
    case 'E':
        if (FrmVexo1* f = fenetrechargee()) {
            f->setFocus();
            f->refresh();
        }
        break;
    case 'F':
        style();
        break;
    default:
        if (!windowfeuille(lettre))
            windowecran(lettre);
        break;
    }
    if (etatexec == 0)
        passerenonce();
}

} // namespace Vexo
