#include "dialogs/frmdemarre.h"

#include "common/dossiers.h"
#include "common/nompropre.h"
#include "dialogs/dialogues.h"
#include "dialogs/fenetres.h"
#include "dialogs/frmopt1.h"
#include "platform/forms/application.h"
#include "start/globales.h"
#include "start/textes.h"

namespace Module1
{

namespace
{
constexpr float largeur = 6600;
constexpr float hauteur = 3900;
constexpr int32_t fond = 0xFAFAFA;
constexpr int32_t accent = 0x8A5A1E; // deep blue (red in the low byte)
constexpr int32_t gris = 0x606060;
} // namespace

Frmdemarre::Frmdemarre() : Form("Frmdemarre")
{
    FlatBtn1.onClick = [this] { supprimercompte(); };
    FlatBtn2.onClick = [this] { unload(); };
    onUnload = [this](int&) { animation_.arreter(); };
}

void Frmdemarre::concevoirBouton(controls::FlatBtn& b, float x, float y, float l, float h)
{
    b.move(x, y, l, h);
    b.font().setName("Arial");
    b.font().setSize(9);
    b.font().setBold(true);
    b.settforme(3);
    b.setbcouleur(gdi::Couleur(couleursboutons[0]));
    b.setMouseOnColor(gdi::Couleur(couleursboutons[2]));
    b.setColor(gdi::Couleur(couleursboutons[1]));
    b.setBackColor(gdi::Couleur(couleursboutons[3]));
    b.setForeColor(gdi::Couleur(gris));
}

void Frmdemarre::concevoir()
{
    setBorderStyle(0);
    setShowInTaskbar(false);
    setBackColor(gdi::Couleur(fond));
    setWidth(largeur);
    setHeight(hauteur);
    tp1 = 0;

    Label1.move(0, 420, largeur, 900);
    Label1.setAlignment(2);
    Label1.setBackStyle(0);
    Label1.font().setName("Arial");
    Label1.font().setSize(36);
    Label1.font().setBold(true);
    Label1.setForeColor(gdi::Couleur(accent));
    Label1.setCaption("Tarvo");

    Label2.setAlignment(2);
    Label2.setBackStyle(0);
    Label2.font().setName("Arial");
    Label2.font().setSize(10);
    Label2.setForeColor(gdi::Couleur(gris));

    Label3.setAlignment(2);
    Label3.setBackStyle(0);
    Label3.setWordWrap(true);
    Label3.font().setName("Arial");
    Label3.font().setSize(9);
    Label3.setForeColor(gdi::Couleur(gris));

    const bool demarrage = tp == 1;
    Picture1.setVisible(demarrage);
    Label3.setVisible(!demarrage);
    FlatBtn1.setVisible(!demarrage);
    FlatBtn2.setVisible(!demarrage);
    if (demarrage) {
        Label2.move(0, 1380, largeur, 300);
        // The splash shows before the text table is read.
        Label2.setCaption(nompropre(texte(60).empty() ? textesfrancais()[60] : texte(60)));
        Picture1.move((largeur - 900) / 2, 2000, 900, 900);
        Picture1.setBorderStyle(0);
        animation_.setCouleurs(fond, accent);
        animation_.demarrer();
    } else {
        Label2.move(0, 1380, largeur, 300);
        Label2.setCaption(nompropre(texte(13)));
        Label3.move(300, 1800, largeur - 600, 700);
        Label3.setCaption(nompropre(nomutilisateur) + "\r\n" + dossiertarvo);
        concevoirBouton(FlatBtn1, 600, 3000, 2800, 480);
        FlatBtn1.setCaption(nompropre(texte(762)));
        concevoirBouton(FlatBtn2, 3600, 3000, 2400, 480);
        FlatBtn2.setCaption(nompropre(texte(2)));
        animation_.arreter();
    }
    centrerfenetre(*this);
    arrondifenetre(*this, 30, 1, couleurbordure);
}

void Frmdemarre::supprimercompte()
{
    if (!isLoaded())
        return;
    Frmopt1& choix = forms::instance<Frmopt1>();
    choix.typ = 0;
    choix.Bouton2.setCaption(nompropre(texte(762)));
    choix.bouton3.setCaption(nompropre(texte(18)));
    choix.show(forms::Modal, this);
    if (choix.result9 != 7)
        return;
    if (!dossiertarvo.empty())
        supprimearbre(dossiertarvo);
    tp1 = 1;
    unload();
}

} // namespace Module1
