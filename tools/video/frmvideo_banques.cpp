// The video player's menu bar: "Fermer", bank C's programs and the
// documentation in the first drop-down, bank E's in the second; a chosen
// program runs in the run-time window over the player (origin 4).
#include "tools/video/frmvideo.h"

#include "tools/video/banquesoutil.h"

namespace Module1
{

void FrmVideo::MMenub4_ButtonMenuClick(int bouton, int entree)
{
    banques::menu(*this, MMenub4, bouton, entree,
                  {banqueoccupee, tempooccupe, banquee, [this] { fermer(true); },
                   [this](int banque, const std::string& fichier) { executerbanque(banque, fichier); }});
}

void FrmVideo::executerbanque(int banque, const std::string& fichier)
{
    Timer1.setEnabled(false);
    arreterfermer();
    banques::executerbanque(*this, Animat3, banque, dossierbanque, banquee, fichier, 4);
    banqueoccupee = 0;
}

} // namespace Module1
