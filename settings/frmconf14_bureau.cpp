// The desk colour set on the desk look page: read into the preview at
// load, applied to the main window and written to the desk's file.
#include "settings/frmconf14.h"

#include "desk/fichiers/couleursbureau.h"
#include "desk/frmvexo.h"
#include "platform/fs/fichiers.h"
#include "start/globales.h"

namespace Module1
{

std::string FrmConf14::chemincouleurs() const
{
    return cheminCouleursBureau(dossierdonnees, bpgbur);
}

// The palette, the swatches, then the desk's set in the preview (the main
// window's colours when the desk has no file).
void FrmConf14::chargerpanneau()
{
    palette = chargerpalette(dossierdonnees, dossierprogramme + "\\user\\default\\listcolor.dat");
    for (int k = 0; k <= 41; ++k)
        Label8[k].setBackColor(gdi::Couleur(palette.couleurs[std::size_t(k + 2)]));
    montrercase(2);
    dessinedegrade();
    caseactive = -1;
    optiontexte = 0;
    FrmVexo& principal = forms::instance<FrmVexo>();
    if (fichiers::estFichier(chemincouleurs())) {
        const CouleursBureau c = lirecouleursbureau(chemincouleurs());
        montrerjeu(c.fond, c.second, c.bordure, c.texte, c.preset, c.noirblanc);
    } else {
        Picture5.setBackColor(principal.Picture3(42).backColor());
        Shape1.setFillColor(principal.Shape1(3).fillColor());
        Shape1.setBorderColor(principal.Shape1(3).borderColor());
        Label5.setForeColor(principal.Bbureau(0).FontNormal());
    }
    casebureau = casemenu = -1;
    optiontextebureau = optiontexte;
    optiontextemenu = 0;
    if (caseactive != -1)
        Label8_Click(caseactive);
    Option2_Click(optiontexte);
}

void FrmConf14::sauverbureau()
{
    if (caseactive < 0)
        return;
    const auto fond = int32_t(Picture5.backColor()), second = int32_t(Shape1.fillColor()),
               bordure = int32_t(Shape1.borderColor()), encre = int32_t(Label5.foreColor());
    FrmVexo& principal = forms::instance<FrmVexo>();
    if (int32_t(principal.Picture3(42).backColor()) == fond &&
        int32_t(principal.Picture3(42).foreColor()) == bordure &&
        int32_t(principal.Bbureau(0).FontNormal()) == encre)
        return;
    fichiers::creerChemin(dossierdonnees + "\\tarvo\\" + std::to_string(bpgbur));
    if (!ecrirecouleursbureau(chemincouleurs(),
                              {fond, second, bordure, encre, int16_t(caseactive), int16_t(optiontexte)})) {
        dialogues.message("Les couleurs du bureau n'ont pas pu \xEAtre enregistr\xE9"
                          "es.");
        return;
    }
    if (principal.bpgbur == bpgbur)
        principal.appliquercouleurs();
}

} // namespace Module1
