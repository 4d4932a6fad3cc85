// The video player's menu bar: "Fermer", bank C's programs and the
// documentation in the first drop-down, bank E's in the second; a chosen
// program runs in the run-time window over the player (origin 4).
#include "tools/video/frmvideo.h"

#include "desk/etatoutils.h"
#include "platform/forms/application.h"
#include "script/runwindow/liensbureau.h"
#include "start/globales.h"
#include "tools/video/banquesoutil.h"

namespace Module1
{

namespace
{

std::string dossierbanquee()
{
    return dossierdonnees + "\\vexo\\vexo2\\Bank-E";
}

} // namespace

void FrmVideo::MMenub4_ButtonMenuClick(int bouton, int entree)
{
    const banques::Choix choix = banques::choisir(MMenub4, bouton, entree);
    switch (choix.action) {
    case 1:
        fermer(true);
        return;
    case 2:
        if (Vexo::liensbureau().documentation)
            Vexo::liensbureau().documentation(*this, "");
        forms::doEvents();
        break;
    case 3:
        if (banqueoccupee == 1)
            return;
        banqueoccupee = 1;
        executerbanque(0, choix.fichier);
        break;
    case 4:
        banques::remplirseconde(MMenub4, dossierbanquee());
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
    const std::string chemin = banque == 0 ? dossierdonnees + "\\vexo\\" + dossierbanque + "\\" + fichier
                                           : dossierbanquee() + "\\" + fichier;
    banques::executer(
        *this, chemin, 4, banque == 1 ? "vexo2\\Bank-E" : "", [this] { montreranimation(); },
        [this] { cacheranimation(); });
    banqueoccupee = 0;
}

} // namespace Module1
