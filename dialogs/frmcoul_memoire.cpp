// The colour chooser's memory: the swatches, memorising and adopting a
// slot, the export, and the memory file.
#include "dialogs/frmcoul.h"
#include "dialogs/frmcoul_outils.h"

#include "common/nompropre.h"
#include "dialogs/frmopt1.h"
#include "platform/forms/application.h"
#include "platform/text/numbers.h"
#include "start/memoirecouleurs.h"
#include "start/textes.h"

namespace Module1
{

void Frmcoul::lirememoire()
{
    lirememoirecouleurs(memoirecouleurs(), cheminmemoire_, 0xFFFFFF);
}

void Frmcoul::ecrirememoire()
{
    ecrirememoirecouleurs(memoirecouleurs(), cheminmemoire_); // not saved when it cannot be written
}

void Frmcoul::clicnuancier(int k)
{
    if (!isLoaded() || k < 0 || k > 110)
        return;
    Frmopt1& choix = forms::instance<Frmopt1>();
    if (choix.isLoaded())
        choix.unload();
    choix.typ = 2;
    choix.Bouton2.setCaption(nompropre(texte(41)));
    choix.bouton5.setCaption(nompropre(texte(42)));
    choix.bouton3.setCaption(nompropre(texte(18)));
    choix.show(forms::Modal, this);
    const int16_t reponse = choix.result9;
    if (!isLoaded() || reponse == 0 || reponse == 8)
        return;
    if (reponse != 6) {
        adopter(k + 2, true);
        return;
    }
    memoriser(k + 2);
    Label8[k].setBackColor(gdi::Couleur(memoirecouleurs().couleurs[k + 2]) & 0xFFFFFFu);
    ecrirememoire();
    if (k == 109 || k == 110)
        tracedegrade();
}

// The slot keeps the component controls as they stand and the preview's colour.
void Frmcoul::memoriser(int slot)
{
    MemoireCouleurs& memoire = memoirecouleurs();
    for (int i = 0; i < 3; ++i) {
        int32_t montre = 0;
        if (!numtext::toInt32(numtext::val(lbl[i].caption()), montre))
            montre = 0;
        memoire.barres[slot][i + 1] = VScroll[i].value();
        memoire.valeurs[slot][i + 1] = montre;
        memoire.saisies[slot][i + 1] = coul::saisiestockable(Exlbl[i].text());
    }
    memoire.couleurs[slot] = int32_t(Picture1.backColor() & 0xFFFFFFu);
}

// Gives back the controls a slot recorded; a bar value outside 0 .. 255
// leaves its bar where it is. The preview takes the slot's colour, and
// `Colr` too when `prendrecolr`.
void Frmcoul::adopter(int slot, bool prendrecolr)
{
    const MemoireCouleurs& memoire = memoirecouleurs();
    for (int i = 0; i < 3; ++i) {
        const int32_t barre = memoire.barres[slot][i + 1];
        if (barre >= 0 && barre <= 255)
            VScroll[i].setValue(barre);
        lbl[i].setCaption(std::to_string(memoire.valeurs[slot][i + 1]));
        Exlbl[i].setText(memoire.saisies[slot][i + 1]);
        Label4[i].setCaption(coul::hex2(coul::valeursaisie(Exlbl[i].text())));
    }
    const gdi::Couleur c = gdi::Couleur(memoire.couleurs[slot]) & 0xFFFFFFu;
    Picture1.setBackColor(c);
    if (prendrecolr)
        Colr = int32_t(c);
}

void Frmcoul::exportecouleur()
{
    if (!isLoaded())
        return;
    memoriser(1);
    ecrirememoire();
    flour = 1;
    forms::doEvents();
    unload();
}

void Frmcoul::fermer()
{
    if (!isLoaded())
        return;
    forms::doEvents();
    unload();
}

} // namespace Module1
