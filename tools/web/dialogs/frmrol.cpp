/*
 * Collects the two pictures, the name, the target and the alignment of a rollover button.
 * concevoir resets the fields and fills the lists; from then on the list handlers store the target
 * mode and alignment directly in the public fields as the user chooses. exporter checks and copies
 * the rest, then sets ropt to 1. Lad serves as the page prefix until exporter replaces it with the
 * full address.
 */
#include "tools/web/dialogs/frmrol.h"

#include "common/nompropre.h"
#include "dialogs/apparence.h"
#include "platform/forms/application.h"
#include "platform/fs/chemins.h"
#include "platform/text/cp1252.h"
#include "start/textes.h"
#include "tools/web/dialogs/presentation.h"

#include <QImage>

namespace Module1
{

Frmrol::Frmrol() : DialogueWeb("Frmrol")
{
    boutonannuler(*this, FlatBtn1, ropt);
    Label8.onClick = [this] { exporter(); };
    Label9.onClick = [this] { choisirimage(false); };
    Label10.onClick = [this] { choisirimage(true); };
    Picture1.onClick = [this] { apercu(); };
    Combo1.onClick = [this] { cible(); };
    Combo2.onClick = [this] { alignement(); };
    // The page list depends on the folder shown in Combo4, and is refreshed only while the page
    // option is the one chosen.
    Combo4.onClick = [this] {
        if (Option1[2].value())
            listerpages();
    };
    // The option's index isn't the kind: 0 (back) gives 2, 1 (layer) gives 1 and 2 (page) gives 0.
    // exporter sets the kind again from the options, so the two mappings must agree.
    Option1.on(&forms::OptionButton::onClick, [this](int i) {
        uttp = int16_t(i == 0 ? 2 : i == 1 ? 1 : 0);
        if (i != 0)
            Text5.setText("");
    });
    image = [this] { return Module1::choisirimage(hhchem2, ancredroite, ancrehaut); };
}

Frmrol::~Frmrol() = default;

void Frmrol::concevoir()
{
    tabulationsoff(*this);
    presenterdialogue(*this, 8535, 6810, ancredroite, ancrehaut);
    for (controls::FlatBtn* b : {&FlatBtn1, &Label8, &Label9, &Label10})
        boutonplat(*b);
    boutonsreponse(FlatBtn1, Label8, 3240, 5760, 360, 2430);
    legendeslignes(Picture2, Label7, {615, 616, 617, 618, 619, 620, 621}, 360, 880, 2655, 3780);
    // Each caption beside its field: the target's beside its three options,
    // the four below it level with their boxes, one every 360 twips.
    Label7[2].move(0, 840, 2655, 255);
    // The labels are placed relative to Picture2, so each top is 840 less than its field's: 1440
    // beside Text4 at 2280, and 2520 beside Combo1 at 3360.
    for (int i = 3; i < 7; ++i)
        Label7[i].move(0, float(1440 + 360 * (i - 3)), 2655, 255);
    Text1.move(3240, 840, 3660, 330);
    Label9.move(6960, 840, 1215, 330);
    Text2.move(3240, 1200, 3660, 330);
    Label10.move(6960, 1200, 1215, 330);
    Label9.setCaption(texte(600));
    Label10.setCaption(texte(600));
    Option1[1].move(3240, 1570, 2055, 255);
    Text5.move(5040, 1560, 3135, 330);
    Option1[0].move(3240, 1780, 2055, 255);
    Option1[2].move(3240, 2000, 2055, 255);
    Option1[1].setCaption(texte(566));
    Option1[0].setCaption(texte(587));
    Option1[2].setCaption(texte(585));
    Combo4.move(5040, 1920, 1545, 330);
    Combo3.move(6645, 1920, 1545, 330);
    Text4.move(3240, 2280, 4935, 330);
    Text3.move(3240, 2640, 4935, 330);
    Combo2.move(3240, 3000, 4935, 330);
    Combo1.move(3240, 3360, 2437, 330);
    Text6.move(5740, 3360, 2437, 330);
    Picture1.setBackColor(0);
    Picture1.move(3240, 3720, 4935, 2680);
    for (forms::TextBox* t : {&Text1, &Text2, &Text5, &Text4, &Text3, &Text6}) {
        t->setAlignment(2);
        t->setText("");
    }
    Option1[2].setValue(true);
    habiller();
    forms::cederSiSaisie();
    hntext.clear();
    uttp = ropt = hndest = hndisp = 0;
    vueroll_ = 0;
    Combo1.clear();
    for (const char* c : {"Self", "Parent", "Top", "Frame"})
        Combo1.addItem(c);
    Combo1.addItem(texte(592));
    Combo1.setText(texte(592));
    Combo2.clear();
    for (int n : {626, 627, 625, 628})
        Combo2.addItem(texte(n));
    Combo2.setText(texte(628));
    forms::cederSiSaisie();
    // The entry is lowered before it is tested and before listerpages uses it.
    hhchem1 = cp1252::lower(hhchem1);
    Combo3.clear();
    Combo4.clear();
    const std::string premiere = nompropre(entreeprincipale(hhchem1) ? hhchem1 : texte(164));
    Combo4.addItem(premiere);
    Combo4.setText(premiere);
    if (entreeprincipale(hhchem1))
        for (const std::string& d : dossierssite(hhchem))
            Combo4.addItem(d);
    // This comes last because it reads the folder that Combo4 has just been given.
    listerpages();
}

void Frmrol::listerpages()
{
    listerpagessite(Combo3, hhchem, hhchem1, Combo4.text(), Lad);
}

// A file that can't be read as a picture leaves the current preview in place.
void Frmrol::montrer(const std::string& nom)
{
    const QImage i(chemins::versLocal(chemins::joindre(hhchem2, nom)));
    if (!i.isNull())
        Picture1.setPicture(i);
}

// One command serves both buttons: survol picks the box that gets the name. Only the normal
// picture is previewed at once; the rollover one appears on a click on the preview.
void Frmrol::choisirimage(bool survol)
{
    const auto nom = image();
    if (!nom)
        return;
    (survol ? Text2 : Text1).setText(*nom);
    if (!survol)
        montrer(*nom);
}

// Each click shows one picture and flips vueroll_. It starts at 0, so the first click shows the
// rollover picture of Text2 and the second the normal one of Text1. With the box concerned blank,
// nothing is shown and the turn isn't used up.
void Frmrol::apercu()
{
    const std::string nom = cp1252::trim((vueroll_ == 1 ? Text1 : Text2).text());
    if (nom.empty())
        return;
    montrer(nom);
    vueroll_ = vueroll_ == 1 ? 0 : 1;
}

// Stores the mode at once, since exporter doesn't read this list; it takes only the frame name
// from Text6. Choosing Frame proposes "Frame" as a name, which the user can overwrite.
void Frmrol::cible()
{
    const std::string t = cp1252::trim(Combo1.text());
    if (t == "Self" || t == "Parent" || t == "Top") {
        hndest = int16_t(t == "Self" ? 0 : t == "Parent" ? 1 : 2);
        Text6.setText("");
    } else if (t == "Frame") {
        hndest = 3;
        Text6.setText("Frame");
    } else {
        hndest = 4;
        Text6.setText("");
        Text5.setText("");
    }
}

void Frmrol::alignement()
{
    const std::string t = cp1252::trim(Combo2.text());
    // The codes follow the meaning, not the place in the list: text 625 is third and gives 3,
    // while 628 and unknown texts give 0.
    hndisp = int16_t(t == texte(626) ? 1 : t == texte(627) ? 2 : t == texte(625) ? 3 : 0);
}

void Frmrol::exporter()
{
    const auto champ = [](forms::TextBox& t) { return cp1252::lower(cp1252::trim(t.text())); };
    // Both pictures and the name are required before a field is written; the tooltip in Text4 may
    // be empty.
    if (champ(Text1).empty() || champ(Text2).empty() || champ(Text3).empty())
        return;
    hImage1 = champ(Text1);
    hImage2 = champ(Text2);
    hnalt = champ(Text4);
    hhnom = champ(Text3);
    hntext = champ(Text6);
    // Held apart from Lad because the page branch still needs the prefix there, and a return below
    // must leave it unchanged for another try.
    std::string adresse;
    if (Option1[2].value()) {
        if (Combo3.text().empty())
            return;
        adresse = cp1252::replaceAll(Lad + Combo3.text(), " ", "_");
        uttp = 0;
    } else if (Option1[1].value()) {
        adresse = cp1252::trim(Text5.text());
        uttp = 1;
        if (adresse.empty())
            return;
    } else {
        // Going back needs no address, so "--" fills the field and the kind 2 tells the caller
        // what is meant.
        uttp = 2;
        adresse = "--";
    }
    Lad = cp1252::lower(adresse);
    ropt = 1;
    quitter();
}

} // namespace Module1
