// The video player's menu bar: "Fermer", bank C's programs and the
// documentation in the first drop-down, bank E's in the second; a chosen
// program runs in the run-time window over the player (origin 4).
#include "tools/video/frmvideo.h"

#include "desk/etatoutils.h"
#include "tools/video/banquesoutil.h"

namespace Module1
{

void FrmVideo::MMenub4_ButtonMenuClick(int bouton, int entree)
{
    const banques::Choix choix = banques::choisir(MMenub4, bouton, entree);
    switch (choix.action) {
    case 1:
        fermer(true);
        return;
    case 2:
        banques::documentation(*this);
        break;
    case 3:
        if (banqueoccupee == 1)
            return;
        banqueoccupee = 1;
        executerbanque(0, choix.fichier);
        break;
    case 4:
        banques::remplirseconde(MMenub4, banques::dossier(banquee));
        break;
    case 5:
        tempooccupe = 0;
        executerbanque(1, choix.fichier);
        break;
    default:
        return;
    }
    etatachange();
}

void FrmVideo::executerbanque(int banque, const std::string& fichier)
{
    Timer1.setEnabled(false);
    arreterfermer();
    banques::executerbanque(*this, Animat3, banque, dossierbanque, banquee, fichier, 4);
    banqueoccupee = 0;
}

} // namespace Module1
