// The MP3 player's menu bar: "Fermer", bank M's programs and the
// documentation in the first drop-down, bank N's in the second; a chosen
// program runs in the run-time window over the player (origin 12).
#include "tools/audio/frmaudio.h"

#include "platform/forms/application.h"
#include "tools/video/banquesoutil.h"
#include "tools/video/lecteurcommun.h"

namespace Module1
{

void FrmAudio::MMenub4_ButtonMenuClick(int bouton, int entree)
{
    banques::menu(*this, MMenub4, bouton, entree,
                  {execoccupee, minuterieoccupee_, banquen,
                   [this] {
                       arreterlecture();
                       forms::doEvents();
                       fermer();
                   },
                   [this](int banque, const std::string& fichier) { execbanque(banque, fichier); }});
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
