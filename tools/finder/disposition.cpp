#include "tools/finder/disposition.h"

namespace Module1
{

DispositionRecherche disposerrecherche(int32_t W, int32_t H, const DesignRecherche& d)
{
    DispositionRecherche r;
    r.animgauche = (W - d.animlargeur) / 2;
    r.animhaut = (H - d.animhauteur) / 2;
    r.ligne2y2 = H - 120;
    r.shape2largeur = W - d.shape2gauche - 160;
    r.ligne2x = W - 4670;
    r.bouton6gauche = r.ligne2x + 230;
    r.bouton3gauche = r.bouton6gauche + 1860;
    r.ligne7y2 = H - 120;
    r.dirbox2gauche = r.ligne2x + 160;
    r.listehauteur = H - 1660;
    r.picture3hauteur = r.listehauteur - 30;
    r.picture3largeur = r.ligne2x - d.picture3gauche - 240;
    r.listelargeur = r.picture3largeur + 30;
    r.colonnes = r.listelargeur / 3200;
    r.dirbox1haut = d.picture3haut;
    r.dirbox1hauteur = r.picture3hauteur;
    r.dirbox2haut = 1110;
    r.dirbox2hauteur = r.dirbox1hauteur + r.dirbox1haut - 1110;
    r.bouton0gauche = d.shape2gauche + r.shape2largeur - 560;
    r.rangeelargeur = (r.ligne2x - d.line7x - 700) / 5;
    r.rangeegauche[0] = d.bouton1gauche + r.rangeelargeur + 60;
    for (int i = 1; i < 4; ++i)
        r.rangeegauche[i] = r.rangeegauche[i - 1] + r.rangeelargeur + 60;
    r.text6largeur = (r.picture3largeur - 80) / 2;
    r.text7gauche = d.text6gauche + r.text6largeur + 60;
    r.panneaularge = r.picture3largeur;
    r.bouton9largeur = (r.panneaularge - 120) / 3;
    r.bouton11gauche = r.bouton9largeur + 60;
    r.bouton10gauche = r.bouton11gauche + r.bouton9largeur + 60;
    r.apercu = {160, 1000, W - 160 - 160, H - 120 - 1000 - 60};
    r.picture2gauche = (W - d.picture2largeur) / 2;
    r.picture2haut = (H - 1200 - d.picture2hauteur) / 2 + 1080;
    return r;
}

} // namespace Module1
