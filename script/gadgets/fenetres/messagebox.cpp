// MESSAGEBOX: the window's one message panel, a strip laid over the
// program's elements that shows a message, a question with two buttons,
// an input line with its button, or a progress bar. No letter waits for
// the user: the window's handlers record the answer (`reponsemsglpa`,
// read by L) and fire the tag of the part that answered (panneau.cpp).
#include <cmath>

#include "platform/text/cp1252.h"
#include "script/gadgets/cadregadget.h"
#include "script/gadgets/gadgets.h"
#include "script/interpreter/vexo.h"
#include "script/runwindow/etatfenetre.h"
#include "script/runwindow/frmvexo1.h"

namespace Vexo
{

namespace
{

using gadgets::entier;

// A: a message; B: the caption alone; K: a question (the answer cleared).
void legende(char lettre)
{
    std::string t;
    if (!gadgets::texte(t))
        return;
    FrmVexo1* f = fenetrechargee();
    if (!f)
        return;
    f->msglpa.setCaption(t);
    if (lettre == 'B') {
        f->msglpa.Refresh();
        return;
    }
    f->modepanneau(lettre == 'A' ? 1 : 2);
    if (lettre == 'K')
        reponsemsglpa = 0;
}

// C: the text, " : " and the number as text.
void messagenombre()
{
    std::string t;
    if (!gadgets::texte(t))
        return;
    lireoperande(modenombre);
    if (etatexec != 0)
        return;
    FrmVexo1* f = fenetrechargee();
    if (!f)
        return;
    f->msglpa.setEnabled(true);
    f->msglpa.setCaption(t + " : " + gadgets::ecrirenombre(valnum));
    f->modepanneau(1);
}

void placer()
{
    FrmVexo1* f = gadgets::nombresfenetre(4);
    if (!f)
        return;
    f->msglpa.setLeft(static_cast<float>(tabargs[0]));
    f->msglpa.setTop(static_cast<float>(tabargs[1]));
    if (tabargs[2] >= 0)
        f->msglpa.setWidth(static_cast<float>(tabargs[2]));
    if (tabargs[3] >= 0)
        f->msglpa.setHeight(static_cast<float>(tabargs[3]));
    f->disposerpanneau();
}

// E: background, face, face under the pointer, text of the panel and of
// both buttons; the input line's colours; the bar in the text colour with
// the face colour.
void couleurs()
{
    FrmVexo1* f = gadgets::nombresfenetre(6);
    if (!f)
        return;
    gdi::Couleur c = 0;
    for (controls::FlatBtn* b : {&f->msglpa, &f->msglpa1, &f->msglpa2}) {
        if (gadgets::couleur(tabargs[0], c))
            b->setBackColor(c);
        if (gadgets::couleur(tabargs[1], c))
            b->setColor(c);
        if (gadgets::couleur(tabargs[2], c))
            b->setMouseOnColor(c);
        if (gadgets::couleur(tabargs[3], c))
            b->setForeColor(c);
    }
    gadgets::fixercouleurs(&f->msglpa3, tabargs[4], tabargs[5]);
    if (gadgets::couleur(tabargs[3], c))
        f->msglpa4.setBackColor(c);
    if (gadgets::couleur(tabargs[1], c))
        f->msglpa4.setBarColor(c);
}

// F: the panel's font name and size; the style on the panel's and the
// input line's fonts.
void police()
{
    std::string nom;
    if (!gadgets::texte(nom) || !gadgets::nombres(3))
        return;
    FrmVexo1* f = fenetrechargee();
    if (!f)
        return;
    gadgets::police(f->msglpa.font(), cp1252::trim(nom), tabargs[0], tabargs[1], tabargs[2]);
    forms::Font& s = f->msglpa3.font();
    const std::string nomsaisie = s.name();
    gadgets::police(s, nomsaisie, s.size(), tabargs[1], tabargs[2]);
    f->msglpa3.setTop(f->msglpa.top() + (f->msglpa.height() - f->msglpa3.height()) / 2);
    f->msglpa.Refresh();
}

std::array<forms::Control*, 5> parties(FrmVexo1& f)
{
    return {&f.msglpa, &f.msglpa1, &f.msglpa2, &f.msglpa3, &f.msglpa4};
}

void devant()
{
    if (FrmVexo1* f = gadgets::nombresfenetre(1))
        for (forms::Control* c : parties(*f))
            c->zorder(gadgets::drapeau(tabargs[0]) ? 0 : 1);
}

void actif()
{
    FrmVexo1* f = gadgets::nombresfenetre(1);
    if (!f)
        return;
    const bool v = gadgets::drapeau(tabargs[0]);
    f->msglpa.setEnabled(v);
    f->msglpa1.setEnabled(v);
    f->msglpa2.setEnabled(v);
    f->msglpa3.setEnabled(v);
    f->msglpa4.setEnabled(v);
}

void etiquette()
{
    FrmVexo1* f = gadgets::nombresfenetre(3);
    if (!f)
        return;
    forms::Control* c[] = {&f->msglpa, &f->msglpa1, &f->msglpa2, &f->msglpa3};
    c[entier(borner(tabargs[0], 0, 3))]->setTag(gadgets::etiquette(tabargs[1], tabargs[2]));
}

// M: an input line, starting text and password character.
void saisie()
{
    std::string t;
    if (!gadgets::texte(t))
        return;
    FrmVexo1* f = fenetrechargee();
    if (f) {
        f->msglpa.setCaption("");
        f->msglpa3.setText(t);
    }
    lireoperande(modenombre);
    if (etatexec != 0 || !f)
        return;
    f->msglpa3.setPasswordChar(borner(std::trunc(valnum), 0, 1) == 1 ? "*" : "");
    f->modepanneau(3);
    f->msglpa3.setFocus();
    ceder(0);
    reponsemsglpa = 0;
}

// N: a button's width and caption; the second button and the input line
// fitted to the panel again.
void bouton()
{
    if (!gadgets::nombres(2))
        return;
    std::string t;
    if (!gadgets::texte(t))
        return;
    FrmVexo1* f = fenetrechargee();
    if (!f)
        return;
    controls::FlatBtn& b = borner(tabargs[0], 0, 1) == 1 ? f->msglpa2 : f->msglpa1;
    if (tabargs[1] >= 0)
        b.setWidth(static_cast<float>(tabargs[1]));
    b.setCaption(t);
    f->msglpa2.setLeft(f->msglpa.left() + f->msglpa.width() - (f->msglpa2.width() + 8));
    if (f->msglpa.width() - (f->msglpa2.width() + 24) >= 0)
        f->msglpa3.setWidth(f->msglpa.width() - (f->msglpa2.width() + 24));
}

// O: the height of the buttons (0), the input line (1) or the bar (2);
// then every part centred on the panel's height again.
void hauteur()
{
    FrmVexo1* f = gadgets::nombresfenetre(2);
    if (!f)
        return;
    const float h = static_cast<float>(tabargs[1]);
    switch (entier(borner(tabargs[0], 0, 3))) {
    case 0:
        if (h >= 0) {
            f->msglpa1.setHeight(h);
            f->msglpa2.setHeight(h);
        }
        break;
    case 1:
        if (h >= 0)
            f->msglpa3.setHeight(h);
        break;
    case 2:
        if (h >= 0)
            f->msglpa4.setHeight(h);
        break;
    default:
        break;
    }
    const float t = f->msglpa.top(), ph = f->msglpa.height();
    f->msglpa1.setTop(t + (ph - f->msglpa1.height()) / 2);
    f->msglpa2.setTop(f->msglpa1.top());
    f->msglpa3.setTop(t + (ph - f->msglpa3.height()) / 2);
    f->msglpa4.setTop(t + (ph - f->msglpa4.height()) / 2);
}

// P: the progress display; Q moves its bar within its range.
void progression()
{
    FrmVexo1* f = gadgets::nombresfenetre(3);
    if (!f)
        return;
    f->msglpa.setEnabled(false);
    f->msglpa.setCaption("");
    f->modepanneau(4);
    f->msglpa4.setMin(static_cast<float>(tabargs[0]));
    f->msglpa4.setMax(static_cast<float>(tabargs[1]));
    f->msglpa4.setValue(static_cast<float>(tabargs[2]));
    f->msglpa4.refresh();
}

void avancer()
{
    if (!gadgets::nombres(1))
        return;
    if (FrmVexo1* f = fenetrechargee()) {
        f->msglpa4.setValue(static_cast<float>(borner(tabargs[0], f->msglpa4.min(), f->msglpa4.max())));
        f->msglpa4.refresh();
    }
}

// R: centred in the window (0) or on the visible area (1).
void centrer()
{
    FrmVexo1* f = gadgets::nombresfenetre(1);
    if (!f)
        return;
    const float w = f->msglpa.width(), h = f->msglpa.height();
    if (!gadgets::drapeau(tabargs[0]))
        f->msglpa.move((f->scaleWidth() - w) / 2, (f->scaleHeight() - h) / 2);
    else
        f->msglpa.move(f->Visual.left() + (f->Visual.width() - w) / 2,
                       f->Visual.top() + (f->Visual.height() - h) / 2);
    f->disposerpanneau();
}

} // namespace

void execmessagebox()
{
    const uint8_t lettre = lirelettre();
    switch (lettre) {
    case 'A':
    case 'B':
    case 'K':
        legende(static_cast<char>(lettre));
        break;
    case 'C':
        messagenombre();
        break;
    case 'D':
        placer();
        break;
    case 'E':
        couleurs();
        break;
    case 'F':
        police();
        break;
    case 'G':
        if (FrmVexo1* f = gadgets::nombresfenetre(1))
            f->modepanneau(entier(borner(tabargs[0], 0, 4)));
        break;
    case 'H':
        devant();
        break;
    case 'I':
        actif();
        break;
    case 'J':
        etiquette();
        break;
    case 'L':
        gadgets::rendre(reponsemsglpa);
        break;
    case 'M':
        saisie();
        break;
    case 'N':
        bouton();
        break;
    case 'O':
        hauteur();
        break;
    case 'P':
        progression();
        break;
    case 'Q':
        avancer();
        break;
    case 'R':
        centrer();
        break;
    case 'S': {
        FrmVexo1* f = fenetrechargee();
        gadgets::rendrechaine(f ? f->msglpa3.text() : std::string());
        break;
    }
    default:
        break;
    }
    if (etatexec == 0)
        passerenonce();
}

} // namespace Vexo
