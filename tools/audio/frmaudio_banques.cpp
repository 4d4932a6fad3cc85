// The MP3 player's menu bar: "Fermer", bank M's programs and the
// documentation in the first drop-down, bank N's in the second; a chosen
// program runs in the run-time window over the player (origin 12).
#include "tools/audio/frmaudio.h"

#include "desk/etatoutils.h"
#include "platform/forms/application.h"
#include "tools/video/banquesoutil.h"
#include "tools/video/lecteurcommun.h"

namespace Module1
{

void FrmAudio::MMenub4_ButtonMenuClick(int bouton, int entree)
{
    const banques::Choix choix = banques::choisir(MMenub4, bouton, entree);
    switch (choix.action) {
    case 1:
        arreterlecture();
        forms::doEvents();
        fermer();
        return;
    case 2:
        banques::documentation(*this);
        break;
    case 3:
        if (execoccupee == 1)
            return;
        execoccupee = 1;
        execbanque(0, choix.fichier);
        break;
    case 4:
        banques::remplirseconde(MMenub4, banques::dossier(banquen));
        break;
    case 5:
        minuterieoccupee_ = 0;
        execbanque(1, choix.fichier);
        break;
    default:
        return;
    }
    etatachange();
}

void FrmAudio::execbanque(int banque, const std::string& fichier)
{
    Timer1.setEnabled(false);
    Video1.stop();
    Video1.close();
    banques::executerbanque(*this, Animat3, banque, dossierbanque, banquen, fichier, 12);
    execoccupee = 0;
}

} // namespace Module1
