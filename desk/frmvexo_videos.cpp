// The video panel's commands: the player's buttons (12, 42, 43, 44) and the
// video library's themes and videos (35 to 39), always in the panel's own
// folder under the root, whatever folder the video player listed last.
#include "desk/fichiers/suppression.h"
#include "desk/frmvexo.h"

#include "common/nompropre.h"
#include "common/operationfichiers.h"
#include "platform/forms/application.h"
#include "platform/fs/fichiers.h"
#include "platform/media/lecteurmedia.h"
#include "platform/text/cp1252.h"
#include "start/globales.h"
#include "start/textes.h"

namespace Module1
{

// The player's buttons return from the first switch without touching the library. The library
// commands go through the second, where a break means the disk was dealt with and a return leaves
// the list as it was.
void FrmVexo::commandevideos(int index)
{
    media::LecteurMedia& lecteur = Video1();
    const SelectionBarre& s = selbarres[4];
    const std::string racine = dossierracine + "\\COMMON\\data\\video";
    // Emptying the URL as well as closing means the player no longer names the file about to be
    // renamed or deleted.
    const auto liberer = [&] {
        lecteur.stop();
        lecteur.close();
        lecteur.setUrl("");
    };
    // Answer 7 alone goes ahead; 6, for example, cancels.
    const auto confirmer = [this](const std::string& legende) {
        return dialogues.choix(0, {legende, texte(18)}) == 7;
    };
    // The selection's paths hold only inside the panel's folder.
    const bool theme = !s.titrebarre.empty() && sousracine(s.clebarre, racine);
    const bool video = !s.titrefichier.empty() && sousracine(s.clefichier, racine);
    switch (index) {
    case 12:
        lecteur.setFullScreen(!lecteur.fullScreen());
        return;
    case 42:
        lecteur.pause();
        return;
    case 43:
        lecteur.play();
        return;
    case 44:
        liberer();
        return;
    default:
        break;
    }
    // This comes before any question, so a library command that is then cancelled has still
    // stopped the player.
    liberer();
    switch (index) {
    case 35: {
        // An empty entry ends here before the confirmation is asked. A file bearing the name
        // blocks the new theme just as a folder does.
        const std::string nom = demander(texte(361), "");
        if (nom.empty() || !confirmer(texte(192) + " : " + nompropre(nom)) || !nomaccepte(nom) ||
            fichiers::existe(racine + "\\" + nom))
            return;
        fichiers::creerChemin(racine + "\\" + nom);
        break;
    }
    case 36: {
        if (!theme || !confirmer(texte(21) + " " + s.titrebarre))
            return;
        const std::string nom = demander(texte(21), s.titrebarre);
        // The old folder is looked up again, as it may have gone from the disk since the bar was
        // filled.
        if (nom.empty() || cp1252::equalsNoCase(nom, s.titrebarre) || !nomaccepte(nom) ||
            !fichiers::existe(s.clebarre) || fichiers::existe(racine + "\\" + nom))
            return;
        renommefichier(s.clebarre, racine + "\\" + nom);
        break;
    }
    case 37:
        if (!theme || !fichiers::existe(s.clebarre) ||
            !confirmer(texte(25) + " " + nompropre(s.titrebarre) + mentiondefinitive(s.clebarre)))
            return;
        supprimersur(s.clebarre, racine);
        forms::doEvents();
        break;
    case 38: {
        // The selection is tested first, so with no video chosen no question appears.
        if (!video || !confirmer(texte(37) + " " + nompropre(s.titrefichier)) ||
            !fichiers::estFichier(s.clefichier))
            return;
        const std::string nom = demander(texte(21), s.titrefichier);
        // The extension is added whatever was typed: "Film.avi" gives "Film.avi.avi". The target
        // stays in the selected theme's folder.
        const std::string cible = s.clebarre + "\\" + nom + ".avi";
        if (nom.empty() || cp1252::equalsNoCase(nom, s.titrefichier) || !nomaccepte(nom) ||
            fichiers::existe(cible))
            return;
        renommefichier(s.clefichier, cible);
        break;
    }
    case 39:
        if (!video ||
            !confirmer(texte(25) + " " + nompropre(s.titrefichier) + mentiondefinitive(s.clefichier)) ||
            !fichiers::estFichier(s.clefichier))
            return;
        supprimersur(s.clefichier, racine);
        break;
    default:
        return;
    }
    // Rebuilt from the disk, the bars no longer show the old names.
    remplirbarrevideos();
}

} // namespace Module1
