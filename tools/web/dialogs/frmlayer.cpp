/*
 * Gathers what describes one layer and hands it back through public fields. concevoir lays the
 * dialog out and resets the state. The buttons then run the colour and picture commands, which
 * keep their results in couleurcalque_ and layer9 until exporter runs. exporter reads the boxes
 * and lists, fills the remaining fields and sets layer to 1 just before leaving. Since some fields
 * can change earlier, a caller must test layer before it reads them.
 */
#include "tools/web/dialogs/frmlayer.h"

#include "dialogs/apparence.h"
#include "platform/forms/application.h"
#include "platform/forms/ecran.h"
#include "platform/fs/chemins.h"
#include "platform/text/cp1252.h"
#include "start/textes.h"
#include "tools/web/dialogs/presentation.h"
#include "tools/web/page/couleurhtml.h"
#include "tools/web/page/tableau.h"

#include <QImage>

namespace Module1
{

Frmlayer::Frmlayer() : DialogueWeb("Frmlayer")
{
    FlatBtn1.onClick = [this] { quitter(); };
    Label8.onClick = [this] { exporter(); };
    brancherunites(Check1, Text2, Check2, Text3);
    Label10.onClick = [this] { choisircouleur(); };
    Label9.on(&controls::FlatBtn::onClick, [this](int i) { i == 0 ? choisirimage() : effacerimage(); });
    // The Module1:: prefix is needed: inside the class the plain name would find the member
    // command of the same name, not the chooser function. The folder and anchor are read at the
    // time of the click, so the opener may set them after construction.
    choix.couleur = [this](uint32_t depart) { return Module1::choisircouleur(arlin2, depart, this); };
    choix.image = [this] { return Module1::choisirimage(arlin2, ancredroite, ancrehaut); };
}

Frmlayer::~Frmlayer() = default;

void Frmlayer::concevoir()
{
    presenterdialogue(*this, 6405, 6555, ancredroite, ancrehaut);
    for (controls::FlatBtn* b : {&FlatBtn1, &Label8, &Label10, &Label9[0], &Label9[1]})
        boutonplat(*b);
    boutonsreponse(FlatBtn1, Label8, 2400, 4230, 360, 1785);
    legendeslignes(Picture2, Label7, {632, 310, 311, 652, 653, 654, 411}, 360, 880, 1815, 2415);
    Text1.move(2400, 840, 3615, 330);
    Check1.move(2400, 1240, 495, 255);
    Text2.move(2970, 1200, 3040, 330);
    Check2.move(2400, 1590, 495, 255);
    Text3.move(2970, 1560, 3040, 330);
    Text4.move(2400, 1920, 3615, 330);
    Label1.move(2400, 2340, 255, 255);
    Text5.move(2970, 2280, 1185, 330);
    Label2.move(4200, 2340, 580, 255);
    Text6.move(4830, 2280, 1185, 330);
    Combo1.move(2400, 2640, 3615, 330);
    Label10.move(2400, 3000, 3240, 330);
    Text7.move(5680, 3000, 330, 330);
    Label9[0].move(2400, 3360, 1785, 330);
    Label9[1].move(4230, 3360, 1785, 330);
    Picture1.setBackColor(0);
    Picture1.move(2400, 3720, 3630, 2470);
    Check1.setCaption("%");
    Check2.setCaption("%");
    Label1.setCaption("CX");
    Label2.setCaption("CY");
    Label10.setCaption(texte(600));
    Label9[0].setCaption(texte(603));
    Label9[1].setCaption(texte(25));
    for (forms::TextBox* t : {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6}) {
        t->setAlignment(2);
        t->setText("");
    }
    Text7.setEnabled(false);
    tabulationsoff(*this);
    habiller();
    forms::cederSiSaisie();
    // The reset keeps an earlier acceptance, colour or picture from passing for the result of this
    // opening.
    layer = 0;
    couleurcalque_ = 0;
    Text7.setBackColor(0);
    layer9.clear();
    Combo1.clear();
    Combo1.addItem(texte(686));
    Combo1.addItem(texte(687));
    Combo1.setText(texte(686));
    forms::cederSiSaisie();
}

void Frmlayer::choisircouleur()
{
    // The test is for an answer, not for a nonzero value, so black (0) is adopted like another
    // colour.
    if (const auto c = choix.couleur(couleurcalque_)) {
        couleurcalque_ = *c;
        Text7.setBackColor(*c);
    }
}

void Frmlayer::choisirimage()
{
    const auto nom = choix.image();
    if (!nom)
        return;
    // The name is kept even when the file can't be read as a picture; the preview then stays as it
    // was.
    layer9 = *nom;
    const QImage image(chemins::versLocal(chemins::joindre(arlin2, layer9)));
    if (!layer9.empty() && !image.isNull())
        Picture1.setPicture(image);
}

void Frmlayer::effacerimage()
{
    if (layer9.empty())
        return;
    Picture1.setPicture(QImage());
    layer9.clear();
}

// All six boxes must hold more than blanks, otherwise the dialog stays open.
void Frmlayer::exporter()
{
    // The two arrays run in parallel, so their order must match. Fields are written as the loop
    // goes: with Text3 blank, layer1 and layer2 already hold new values, but layer is still 0.
    std::string* champs[] = {&layer1, &layer2, &layer3, &layer4, &layer5, &layer6};
    forms::TextBox* boites[] = {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6};
    for (int i = 0; i < 6; ++i) {
        const std::string t = cp1252::trim(boites[i]->text());
        if (t.empty())
            return;
        *champs[i] = t;
    }
    // The choice is recognised by its displayed text, so this must use the same text number as the
    // list entry; a different text counts as hidden.
    layer7 = Combo1.text() == texte(686) ? "visible" : "hidden";
    layer8 = pageweb::couleurhtml(couleurcalque_);
    layer10 = Check1.value() == 1 ? "%" : "px";
    layer11 = Check2.value() == 1 ? "%" : "px";
    layer = 1;
    quitter();
}

} // namespace Module1
