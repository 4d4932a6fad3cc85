#include "tools/web/dialogs/frmecran.h"

#include "dialogs/apparence.h"
#include "platform/forms/application.h"
#include "platform/fs/chemins.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "start/textes.h"
#include "tools/web/dialogs/presentation.h"

#include <QImage>

#include <array>

namespace Module1
{

Frmecran::Frmecran() : DialogueWeb("Frmecran")
{
    const std::array<controls::FlatBtn*, 5> boutons{&Label14, &Label15, &Label16, &Label17, &Label18};
    for (int n = 0; n < 5; ++n)
        boutons[std::size_t(n)]->onClick = [this, n] { choisircouleur(n); };
    Label19.on(&controls::FlatBtn::onClick, [this](int i) { i == 0 ? choisirimage() : effacerimage(); });
    Combo1.onClick = [this] { ascroll = Combo1.text(); };
    FlatBtn1.onClick = [this] { quitter(); };
    Label13.onClick = [this] { exporter(); };
    choix.couleur = [this](uint32_t depart) { return Module1::choisircouleur(arlin3, depart, this); };
    choix.image = [this] { return Module1::choisirimage(ghchem, ancredroite, ancrehaut); };
}

Frmecran::~Frmecran() = default;

void Frmecran::concevoir()
{
    tabulationsoff(*this);
    presenterdialogue(*this, 10305, 5100, ancredroite, ancrehaut);
    forms::cederSiSaisie();
    legendeslignes(Picture2, Label4, {605, 604, 607, 606, 313, 319, 608, 610, 609}, 435, 340, 2220, 3240);
    const std::array<forms::TextBox*, 4> marges{&tText1, &uText1, &tText4, &uText4};
    const std::array<std::string*, 4> valeurs{&lfmarge, &lf1marge, &htmarge, &ht1marge};
    for (int i = 0; i < 4; ++i) {
        marges[std::size_t(i)]->move(2760, float(315 + 360 * i), 2295, 315);
        marges[std::size_t(i)]->setAlignment(2);
        marges[std::size_t(i)]->setText(*valeurs[std::size_t(i)]);
    }
    const std::array<controls::FlatBtn*, 5> boutons{&Label14, &Label15, &Label16, &Label17, &Label18};
    const std::array<forms::Label*, 5> temoins{&Label5, &Label1, &Label6, &Label2, &Label3};
    const std::array<uint32_t, 5> couleurs{ecouleur1, ecouleur3, ecouleur2, ecouleur4, ecouleur5};
    for (int i = 0; i < 5; ++i) {
        boutonplat(*boutons[std::size_t(i)]);
        boutons[std::size_t(i)]->move(2760, float(1755 + 360 * i), 1215, 315);
        boutons[std::size_t(i)]->setCaption(texte(600));
        temoins[std::size_t(i)]->setBorderStyle(1);
        temoins[std::size_t(i)]->move(4035, float(1755 + 360 * i), 1020, 315);
        temoins[std::size_t(i)]->setBackColor(couleurs[std::size_t(i)]);
    }
    Check1.move(435, 3600, 2295, 255);
    Check2.move(2760, 3600, 2295, 255);
    Check1.setCaption(texte(602));
    Check2.setCaption(texte(601));
    Label9.setBackStyle(0);
    Label9.move(435, 4020, 2175, 255);
    Label9.setCaption(texte(693));
    Combo1.move(2760, 3980, 2295, 330);
    for (controls::FlatBtn* b : {&FlatBtn1, &Label13, &Label19[0], &Label19[1]})
        boutonplat(*b);
    FlatBtn1.move(360, 4440, 2295, 330);
    Label13.move(2760, 4440, 2295, 330);
    Label19[0].move(5280, 315, 2295, 330);
    Label19[1].move(7680, 315, 2295, 330);
    FlatBtn1.setCaption(texte(2));
    Label13.setCaption(texte(3));
    Label19[0].setCaption(texte(603));
    Label19[1].setCaption(texte(193));
    Picture1.setBackColor(0);
    Picture1.move(5280, 720, 4660, 4060);
    habiller();
    Combo1.clear();
    for (const char* s : {"YES", "NO", "AUTO"})
        Combo1.addItem(s);
    const std::string scroll = ascroll;
    Combo1.setText(scroll);
    ascroll = scroll;
    gogo = 0;
    Check1.setValue(efixe == 1 ? 1 : 0);
    Check2.setValue(htdim == 1 ? 1 : 0);
    Picture1.setPicture(QImage());
    montrerimage();
    forms::cederSiSaisie();
}

void Frmecran::montrerimage()
{
    if (ghimage.empty())
        return;
    const std::string chemin = chemins::joindre(ghchem, ghimage);
    const QImage image(chemins::versLocal(chemin));
    if (fichiers::estFichier(chemin) && !image.isNull())
        Picture1.setPicture(image);
}

void Frmecran::choisircouleur(int n)
{
    const std::array<uint32_t*, 5> champs{&ecouleur1, &ecouleur3, &ecouleur2, &ecouleur4, &ecouleur5};
    const std::array<forms::Label*, 5> temoins{&Label5, &Label1, &Label6, &Label2, &Label3};
    if (n < 0 || n > 4)
        return;
    if (const auto c = choix.couleur(*champs[std::size_t(n)])) {
        *champs[std::size_t(n)] = *c;
        temoins[std::size_t(n)]->setBackColor(*c);
    }
}

void Frmecran::choisirimage()
{
    if (const auto nom = choix.image()) {
        ghimage = *nom;
        montrerimage();
    }
}

void Frmecran::effacerimage()
{
    ghimage.clear();
    Picture1.setPicture(QImage());
}

void Frmecran::exporter()
{
    efixe = Check1.value() == 1 ? 1 : 0;
    htdim = Check2.value() == 1 ? 1 : 0;
    lfmarge = cp1252::trim(tText1.text());
    htmarge = cp1252::trim(tText4.text());
    lf1marge = cp1252::trim(uText1.text());
    ht1marge = cp1252::trim(uText4.text());
    gogo = 1;
    quitter();
}

} // namespace Module1
