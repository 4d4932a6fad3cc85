// The play list of the current video folder and the bookmarked folders
// that choose it.
#include "tools/video/frmvideo.h"

#include "common/nompropre.h"
#include "controls/controleutilisateur.h"
#include "desk/etatoutils.h"
#include "platform/forms/application.h"
#include "platform/forms/ecran.h"
#include "platform/fs/fichiers.h"
#include "platform/text/cp1252.h"
#include "script/instructions/chemins_virtuels.h"
#include "start/globales.h"
#include "start/textes.h"
#include "tools/video/lecteurcommun.h"
#include "tools/video/listevideo.h"
#include "tools/video/signetsvideo.h"

#include <optional>

namespace Module1
{

namespace
{

// Built anew at each call, so the path follows dossierdonnees as it stands.
std::string fichiersignets()
{
    return dossierdonnees + "\\conf\\adrvideo.dat";
}

} // namespace

void FrmVideo::viderlistvid()
{
    controls::viderbarres(Listvid.Bars());
    Listvid.Refresh();
    forms::doEvents();
}

// The list stays hidden while it is emptied and filled. listerdossier shows it again itself only
// when it found videos, so the last line is what brings the list back for an unreachable drive or
// a folder without videos.
void FrmVideo::relisterlistvid()
{
    Listvid.setVisible(false);
    forms::Screen::setMousePointer(13);
    remplirlistvid();
    forms::Screen::setMousePointer(0);
    Listvid.setVisible(true);
}

// One listing at a time: a listing asked while one runs (a bookmark chosen
// through the event loop) waits, and runs once the first has ended.
void FrmVideo::remplirlistvid()
{
    if (listageencours_) {
        listagedemande_ = true;
        return;
    }
    listageencours_ = true;
    // The request flag is cleared before the run, so a choice made during the run survives it. It
    // is a flag and not a count: three choices during one listing give one more run, which reads
    // dossiervideo as the last of them left it. isLoaded() ends the loop when the window was
    // unloaded meanwhile.
    do {
        listagedemande_ = false;
        listerdossier();
    } while (listagedemande_ && isLoaded());
    listageencours_ = false;
}

// The list is emptied before the drive is tested, so a drive that does not answer leaves an empty
// list and not the previous folder's videos.
void FrmVideo::listerdossier()
{
    viderlistvid();
    if (Vexo2::testerlecteur(dossiervideo) == 0)
        return;
    // Decided once and kept: events run before the end of the listing, and the animation must be
    // hidden exactly when it was shown, even if listechargee changes in between.
    const bool animation = listechargee == 1;
    if (animation)
        montreranimation(Animat3, gifoccupe());
    forms::doEvents();
    const std::vector<BarreVideo> barres = listervideos(dossiervideo);
    if (!barres.empty()) {
        Listvid.setVisible(false);
        // The list paints once, when filled, not once per bar and video added.
        std::optional<controls::ControleUtilisateur::PeintureDifferee> attente(std::in_place);
        controls::cToolBoxBarCollection collection = Listvid.Bars();
        for (const BarreVideo& b : barres) {
            // Add and Items may each give nothing; that bar's videos are then skipped and the
            // listing goes on with the next bar.
            std::optional<controls::cToolBoxBar> barre = collection.Add(b.cle, {}, b.legende, -1).valeur;
            forms::doEvents();
            std::optional<controls::cToolItemCollection> articles =
                barre ? barre->Items().valeur : std::nullopt;
            if (!articles)
                continue;
            for (const ArticleVideo& a : b.articles) {
                articles->Add(a.cle, {}, a.legende, -1);
                forms::cederSiSaisie();
            }
        }
        // Shown first, so that the one painting at the end of the hold is
        // the list's last.
        Listvid.setVisible(true);
        attente.reset();
    }
    forms::Screen::setMousePointer(0);
    if (animation)
        cacheranimation(Animat3);
    etatachange();
}

// Entry i of the combo box goes with cheminsvideo[i]. A path that is no folder on a drive that
// answers is ignored and the present list stays; a path on a drive that does not answer still
// becomes current, and listerdossier then leaves the list empty.
void FrmVideo::Combo22_Click()
{
    const int i = Combo22.listIndex();
    if (i < 0 || std::size_t(i) >= cheminsvideo.size())
        return;
    const std::string& chemin = cheminsvideo[std::size_t(i)];
    if (Vexo2::testerlecteur(chemin) != 0 && !fichiers::estDossier(chemin))
        return;
    dossiervideo = chemin;
    relisterlistvid();
}

// This only sets the current folder, the first bookmark's or none; the caller lists it afterwards,
// as gerersignets does.
void FrmVideo::lireadresses()
{
    if (!fichiers::estFichier(fichiersignets())) {
        Combo22.clear();
        cheminsvideo.clear();
        dossiervideo.clear();
        return;
    }
    lecteurs::charger(Combo22, cheminsvideo, fichiersignets());
    dossiervideo = cheminsvideo.empty() ? std::string() : cheminsvideo[0];
}

bool FrmVideo::ecrireadresses()
{
    return lecteurs::ecrire(Combo22, cheminsvideo, fichiersignets());
}

// The "M" button: a bookmark added (a folder chosen, then named) or the
// selected one deleted.
void FrmVideo::gerersignets()
{
    const int16_t choix = dialogues.choixsignet();
    if (choix == 6) {
        // Tested before the dialogs, so that nobody picks and names a folder that cannot be added.
        if (Combo22.listCount() >= maxsignetsvideo) {
            dialogues.message("La liste ne peut pas contenir plus de 65 adresses.");
            return;
        }
        const std::string chemin = cp1252::trim(dialogues.dossier());
        if (chemin.empty())
            return;
        // Three characters or fewer is at most a drive root such as "C:\"; the whole of a drive is
        // refused.
        if (chemin.size() <= 3) {
            dialogues.texte(304);
            return;
        }
        // Put in lower case because nomexiste compares with lower-case labels: "MES FILMS" becomes
        // "mes films" and meets the listed "Mes films". An empty result needs no message here:
        // nothing was typed, or nomaccepte has already told the user.
        const std::string nom = lecteurs::nomaccepte(
            cp1252::lower(cp1252::trim(dialogues.demande(texte(440)))), dialogues.message);
        if (nom.empty())
            return;
        if (lecteurs::nomexiste(Combo22, nom)) {
            dialogues.texte(115);
            return;
        }
        lecteurs::ajouter(Combo22, cheminsvideo, nompropre(nom), lecteurs::sansbarrefinale(chemin));
        if (!ecrireadresses())
            dialogues.message("Les adresses n'ont pas pu \xEAtre enregistr\xE9"
                              "es.");
        etatachange();
        return;
    }
    if (choix != 7)
        return;
    const int retrait = lecteurs::retirer(Combo22, cheminsvideo, fichiersignets());
    if (retrait < 0)
        return;
    if (retrait == 0) {
        dialogues.message("Les adresses n'ont pas pu \xEAtre enregistr\xE9"
                          "es.");
        return;
    }
    // The removed entry is still in the combo box, its path marked "--". Reading the file again
    // drops it and makes the first remaining folder current, hence the new listing below.
    lireadresses();
    if (Combo22.listCount() == 0)
        dossiervideo.clear();
    relisterlistvid();
}

} // namespace Module1
