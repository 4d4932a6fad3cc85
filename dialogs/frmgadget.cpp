#include "dialogs/frmgadget.h"

#include "common/nompropre.h"
#include "controls/flatbtn.h"
#include "dialogs/couleursmenu.h"
#include "dialogs/dialogues.h"
#include "dialogs/fenetres.h"
#include "dialogs/frmdemarre.h"
#include "dialogs/frmgadget1.h"
#include "dialogs/hotebureau.h"
#include "platform/forms/application.h"
#include "platform/forms/ecran.h"
#include "start/globales.h"
#include "start/options.h"
#include "start/textes.h"

namespace Module1
{

int16_t premiereactivation = 1;

namespace
{
constexpr float largeur = 3300;
constexpr float hauteur = 4700;
constexpr float marge = 140; // from the top and the right edge of the screen
constexpr int32_t blanc = 0xFFFFFF;
} // namespace

Frmgadget::Frmgadget() : Form("Frmgadget")
{
    Bouton1.onClick = [this] {
        if (hotebureau().deverrouiller())
            choisirbureau(0);
    };
    Bouton2.onClick = [this] {
        Frmgadget1& panneau = forms::instance<Frmgadget1>();
        panneau.show(forms::Modeless, this);
    };
    Bouton3.onClick = [this] {
        Frmdemarre& page = forms::instance<Frmdemarre>();
        page.tp = 0;
        page.show(forms::Modal);
        forms::doEvents();
        if (page.tp1 != 1)
            return;
        // The account is gone: the user is told, then the program ends.
        affichetexte(763);
        quitterprogramme();
    };
    Bouton4.onClick = [this] { quitterprogramme(); };
    onActivate = [this] { premiereActivation(); };
    onUnload = [this](int&) {
        animation_.arreter();
        Frmgadget1& panneau = forms::instance<Frmgadget1>();
        if (panneau.isLoaded())
            panneau.unload();
    };
}

void Frmgadget::premiereActivation()
{
    if (premiereactivation != 1)
        return;
    premiereactivation = 0;
    lireoptions(dossierdonnees + "\\conf\\tarvo.dat", optionsdemarrage);
    if (optionsdemarrage.modeclient == 0)
        optionsdemarrage.verroumotdepasse = 0;
    // Straight to the start desk.
    if (optionsdemarrage.demarrerbureau != 0 && optionsdemarrage.verroumotdepasse != 0) {
        hotebureau().dembur();
        hotebureau().Confprotb();
        choisirbureau(optionsdemarrage.bureaudemarrage);
    }
}

void Frmgadget::choisirbureau(int16_t bureau, const std::string& projet)
{
    if (!isLoaded())
        return;
    bureauchoisi = bureau;
    projetchoisi = projet;
    unload();
}

void Frmgadget::quitterprogramme()
{
    if (!isLoaded())
        return;
    quitter = true;
    if (!hotebureau().byeprg()) {
        // Annuler to the question about unsaved work: the chooser stays.
        quitter = false;
        return;
    }
    unload();
}

void Frmgadget::demarreranimation()
{
    Image3.setVisible(false);
    animation_.demarrer();
}

void Frmgadget::arreteranimation()
{
    animation_.arreter();
    Image3.setVisible(true);
}

void Frmgadget::dessinerImage()
{
    // A white disc with the system's initial, in the chooser's colours.
    Image3.setAutoRedraw(true);
    Image3.setBackColor(gdi::Couleur(fond_));
    Image3.setScaleMode(forms::ScaleMode::Pixels);
    const float l = Image3.scaleWidth(), h = Image3.scaleHeight();
    Image3.setFillStyle(0);
    Image3.setFillColor(gdi::Couleur(second_));
    Image3.setDrawWidth(3);
    Image3.circle(l / 2, h / 2, std::min(l, h) / 2 - 3, gdi::Couleur(bordure_));
    Image3.setDrawWidth(1);
    Image3.font().setName("Arial");
    Image3.font().setSize(30);
    Image3.font().setBold(true);
    Image3.setForeColor(gdi::Couleur(blanc));
    const std::string initiale = "T";
    Image3.setCurrentX((l - Image3.textWidth(initiale)) / 2);
    Image3.setCurrentY((h - Image3.textHeight(initiale)) / 2);
    Image3.print(initiale);
}

void Frmgadget::concevoirBouton(controls::FlatBtn& b, int n, float y)
{
    b.move(300, y, largeur - 600, 420);
    b.font().setName("Arial");
    b.font().setSize(9);
    b.font().setBold(true);
    b.settforme(3);
    b.setBackColor(gdi::Couleur(fond_));
    b.setbcouleur(gdi::Couleur(bordure_));
    b.setColor(gdi::Couleur(second_));
    b.setMouseOnColor(controls::FlatBtn::melangecouleurs(gdi::Couleur(second_), blanc, 25));
    b.setSelectedColor(controls::FlatBtn::melangecouleurs(gdi::Couleur(second_), blanc, 40));
    b.setForeColor(gdi::Couleur(blanc));
    b.setCaption(nompropre(texte(n)));
}

void Frmgadget::concevoir()
{
    setBorderStyle(0);
    setShowInTaskbar(false);
    bureauchoisi = 0;
    projetchoisi.clear();
    quitter = false;

    const std::vector<int32_t> couleurs = lirecouleursmenu(3);
    fond_ = couleurs.size() == 3 ? couleurs[0] : int32_t(0xC85D02);
    bordure_ = couleurs.size() == 3 ? couleurs[2] : int32_t(0xFFD0D0);
    second_ = int32_t(controls::FlatBtn::melangecouleurs(gdi::Couleur(fond_), 0, 15));
    setBackColor(gdi::Couleur(fond_));
    setWidth(largeur);
    setHeight(hauteur);
    move(forms::Screen::width() - largeur - marge, marge);

    for (forms::PictureBox* p : {&Image3, &Animat1}) {
        p->move((largeur - 1200) / 2, 300, 1200, 1200);
        p->setBorderStyle(0);
    }
    animation_.setCouleurs(fond_, blanc);
    animation_.arreter();
    Image3.setVisible(true);
    dessinerImage();

    Label1.move(0, 1620, largeur, 330);
    Label1.setAlignment(2);
    Label1.setBackStyle(0);
    Label1.font().setName("Arial");
    Label1.font().setSize(11);
    Label1.font().setBold(true);
    Label1.setForeColor(gdi::Couleur(blanc));
    Label1.setCaption(nompropre(texte(529)));
    Label2.move(0, 1980, largeur, 300);
    Label2.setAlignment(2);
    Label2.setBackStyle(0);
    Label2.font().setName("Arial");
    Label2.font().setSize(9);
    Label2.setForeColor(controls::FlatBtn::melangecouleurs(gdi::Couleur(bordure_), blanc, 50));
    Label2.setCaption(nompropre(nomutilisateur));

    concevoirBouton(Bouton1, 9, 2480);
    concevoirBouton(Bouton2, 145, 3000);
    concevoirBouton(Bouton3, 13, 3520);
    concevoirBouton(Bouton4, 8, 4040);
    arrondifenetre(*this, 62, 2, bordure_);
}

} // namespace Module1
