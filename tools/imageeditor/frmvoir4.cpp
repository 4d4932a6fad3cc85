/*
 * Lays out a small dialog and lets the user change two colours through its buttons. Both buttons
 * share one helper, which hands the swatch's background colour to the chooser hook and writes an
 * adopted colour back to the swatch and its variable. The swatches are painted from co1 and co2
 * while the form is built, so a caller sets these before showing it and reads res once it has
 * closed.
 */
#include "tools/imageeditor/frmvoir4.h"

#include "dialogs/apparence.h"
#include "dialogs/fenetres.h"
#include "platform/forms/application.h"
#include "start/globales.h"
#include "start/textes.h"
#include "tools/apparenceoutil.h"
#include "tools/imageeditor/modaux.h"

namespace Module1
{

Frmvoir4::Frmvoir4() : Form("Frmvoir4")
{
    Label6.onClick = [this] { choisircouleur1(); };
    Label7.onClick = [this] { choisircouleur2(); };
    Label5.onClick = [this] {
        res = 1;
        forms::cederSiSaisie();
        unload();
    };
    ferm.onClick = [this] {
        forms::cederSiSaisie();
        unload();
    };
    // The Module1 qualifier is needed: inside the class the bare name finds this std::function
    // member, which would then call itself.
    choisircouleur = [this](int32_t& couleur) { return Module1::choisircouleur(couleur, nullptr); };
}

void Frmvoir4::concevoir()
{
    cadrefenetre(*this, texte(220), 0xEEEEEE, 8.25);
    move(0, 0, 5565, 2220);
    for (controls::FlatBtn* b : {&Label5, &Label6, &Label7, &ferm})
        boutonplat(*b);
    Label5.move(1320, 240, 3975, 345);
    Label5.setCaption(texte(3));
    Picture1.setBorderStyle(0);
    Picture1.setBackColor(0xEEEEEE);
    Picture1.move(240, 720, 5115, 855);
    for (int i = 0; i < 2; ++i) {
        Label1[i].setBackStyle(0);
        Label1[i].font().setBold(true);
        Label1[i].setCaption(texte(411));
        Label1[i].move(0, i == 0 ? 40 : 450, 1455, 255);
    }
    Label6.move(1080, 0, 1335, 345);
    Label6.setCaption(texte(412));
    Label7.move(1080, 400, 1335, 345);
    Label7.setCaption(texte(412));
    Label2.move(2520, 0, 2535, 345);
    Label3.move(2520, 400, 2535, 345);
    for (forms::TextBox* t : {&Label2, &Label3}) {
        t->setEnabled(false);
        t->setTag("e");
    }
    ferm.move(1320, 1605, 3975, 345);
    ferm.setCaption(texte(2));
    tabulationsoff(*this);
    forms::cederSiSaisie();
    // Reset on each build, so a confirmation from an earlier showing does not survive; co1 and co2
    // are left as the caller set them.
    res = 0;
    Label2.setBackColor(gdi::Couleur(co1));
    Label3.setBackColor(gdi::Couleur(co2));
    forms::cederSiSaisie();
    arrondifenetre(*this, 12, 1, couleurbordure);
    centrerfenetre(*this);
}

// The chooser from the swatch's colour; an adopted colour goes into the
// swatch and its variable.
static void choisirpour(Frmvoir4& d, forms::TextBox& nuancier, int32_t& couleur)
{
    // The chooser works on a copy, so a refusal leaves both swatch and variable as they were.
    int32_t c = int32_t(nuancier.backColor());
    if (!d.choisircouleur(c))
        return;
    couleur = c;
    nuancier.setBackColor(gdi::Couleur(c));
}

void Frmvoir4::choisircouleur1()
{
    choisirpour(*this, Label2, co1);
}

void Frmvoir4::choisircouleur2()
{
    choisirpour(*this, Label3, co2);
}

} // namespace Module1
