// Playback: the buttons, a click on the play list, the one-second watch
// that hides the busy animation, plays on through the selected bar and
// ends a run, and the power-off notice that the end of a run may show.
#include "tools/video/frmvideo.h"

#include "desk/etatoutils.h"
#include "platform/forms/application.h"
#include "platform/fs/fichiers.h"
#include "platform/shell/session_bureau.h"
#include "platform/text/cp1252.h"
#include "platform/text/numbers.h"
#include "script/instructions/chemins_virtuels.h"
#include "tools/video/lecteurcommun.h"

#include <algorithm>
#include <cmath>

namespace Module1
{

namespace
{

int compteur(const std::string& texte)
{
    return int(std::nearbyint(numtext::val(texte)));
}

} // namespace

std::string FrmVideo::positionvideo()
{
    return lecteurs::position(Video1);
}

void FrmVideo::arreterfermer()
{
    Video1.stop();
    Video1.close();
}

void FrmVideo::Scom_Click(int index)
{
    switch (index) {
    case 0:
        Video1.pause();
        break;
    case 1:
        Video1.play();
        break;
    case 2:
        arreterfermer();
        break;
    case 3:
        gerersignets();
        break;
    case 4:
        if (Video1.fullScreen()) {
            Video1.setFullScreen(false);
            etatplein = 0;
        } else if (extinction_ == 0) {
            // Never over the power-off notice while it counts down.
            Video1.setFullScreen(true);
            etatplein = 1;
        }
        break;
    case 5:
        fermer(false);
        return;
    default:
        break;
    }
    etatachange();
}

void FrmVideo::demarrervideo(const std::string& cle)
{
    Timer1.setEnabled(false);
    tempooccupe = 0;
    etatplein = 0;
    arreterfermer();
    if (Vexo2::testerlecteur(cle) == 0)
        return;
    if (cle == videocourante || !fichiers::estFichier(cle)) {
        etatachange();
        return;
    }
    animattente = 1;
    montreranimation(Animat3, gifoccupe());
    videocourante = cle;
    arreterfermer();
    Video1.setUrl(cle);
    if (Check2.value() == 1 && compteur(Text8.text()) <= 0)
        Text8.setText("1");
    tempooccupe = 0;
    Timer1.setEnabled(true);
    etatachange();
}

// The click of either box: the watch runs while one of them is ticked and
// a video plays.
void FrmVideo::basculerminuteur(bool case1)
{
    forms::CheckBox& autre = case1 ? Check2 : Check1;
    if (Check1.value() == 0 && Check2.value() == 0) {
        Timer1.setEnabled(false);
        tempooccupe = 0;
    } else if (Video1.playState() == 3 && autre.value() == 0) {
        tempooccupe = 0;
        Timer1.setEnabled(true);
    }
    etatachange();
}

// The end of a run: the counter back to "1", the play-on box unticked, or
// the power-off notice when the first box asks for it.
void FrmVideo::finlecture(bool cocher2)
{
    Timer1.setEnabled(false);
    if (Check1.value() == 1) {
        arreterfermer();
        forms::doEvents();
        annoncerextinction();
        return;
    }
    if (cocher2) {
        Check2.setValue(0);
        Text8.setText("1");
    }
    etatplein = 0;
}

// The next item of the selected bar in a play-on run; false when the
// tick must return at once.
bool FrmVideo::suivant()
{
    arreterfermer();
    std::optional<controls::cToolBoxBar> barre = Listvid.SelectedBar();
    std::optional<controls::cToolItemCollection> articles = barre ? barre->Items().valeur : std::nullopt;
    std::optional<controls::cToolItem> choisi = barre ? barre->SelectedItem().valeur : std::nullopt;
    const int k = choisi ? choisi->Index().valeur : 0;
    if (!articles || articles->Count().valeur < k + 1) {
        finlecture(true);
        return false;
    }
    std::optional<controls::cToolItem> prochain = articles->item(double(k + 1)).valeur;
    if (!prochain)
        return false;
    prochain->setSelected(true);
    prochain->EnsureVisible();
    const std::string cle = prochain->Key().valeur;
    if (cle.empty())
        return false;
    if (Vexo2::testerlecteur(cle) == 0) {
        Check2.setValue(0);
        Text8.setText("1");
        Timer1.setEnabled(false);
        return false;
    }
    if (!fichiers::estFichier(cle))
        return false;
    Timer1.setEnabled(false);
    const int n = compteur(Text8.text());
    if (n > 0)
        Text8.setText(cp1252::trim(std::to_string(n - 1)));
    arreterfermer();
    Video1.setUrl(cle);
    forms::doEvents();
    if (etatplein == 2)
        etatplein = 1;
    Timer1.setEnabled(true);
    return false;
}

void FrmVideo::Timer1_Timer()
{
    if (tempooccupe == 1)
        return;
    tempooccupe = 1;
    if (Video1.illisible()) {
        // Said once, in the player: the watch and a play-on run stop there.
        Timer1.setEnabled(false);
        if (animattente == 1) {
            cacheranimation(Animat3);
            animattente = 0;
        }
        const std::string chemin = Video1.url();
        videocourante.clear();
        arreterfermer();
        Check2.setValue(0);
        Text8.setText("1");
        etatplein = 0;
        tempooccupe = 0;
        etatachange();
        dialogues.message(lecteurs::messageillisible(chemin));
        return;
    }
    const std::string position = positionvideo();
    const int etat = Video1.playState();
    const bool fini = etat == 8 || (etat == 1 && position.empty());
    if (fini && Check2.value() == 1) {
        if (compteur(Text8.text()) > 1) {
            suivant();
        } else {
            Text8.setText("1");
            Check2.setValue(0);
            etatplein = 0;
            Timer1.setEnabled(false);
            forms::doEvents();
            if (Check1.value() == 1) {
                arreterfermer();
                forms::doEvents();
                annoncerextinction();
            }
        }
    } else if (fini) {
        finlecture(false);
    } else if (etat == 3 && !position.empty()) {
        if (animattente == 1) {
            cacheranimation(Animat3);
            animattente = 0;
            forms::doEvents();
            if (Check1.value() == 0 && Check2.value() == 0)
                Timer1.setEnabled(false);
        }
        if (etatplein == 1 && extinction_ == 0 && !Video1.fullScreen()) {
            Video1.setFullScreen(true);
            forms::doEvents();
            etatplein = 2;
        }
    }
    tempooccupe = 0;
    etatachange();
}

// Powering off is never forced: a notice counts ten seconds down over the
// video area, and its button cancels.
void FrmVideo::annoncerextinction()
{
    extinction_ = std::max<int16_t>(1, delaiextinction);
    Label2.setCaption("L'ordinateur va s'\xE9teindre dans " + std::to_string(extinction_) + " secondes.");
    // The picture's own window, the whole screen's above all when no window
    // manager keeps the notice up, would stand over the notice: the count
    // must not run out unseen.
    if (Video1.fullScreen())
        Video1.setFullScreen(false);
    etatplein = 0;
    Video1.setVisible(false);
    Picture2.zorder(0);
    Picture2.setVisible(true);
    Timer2.setEnabled(true);
    etatachange();
}

void FrmVideo::Timer2_Timer()
{
    if (extinction_ <= 0)
        return;
    if (--extinction_ > 0) {
        Label2.setCaption("L'ordinateur va s'\xE9teindre dans " + std::to_string(extinction_) + " secondes.");
        etatachange();
        return;
    }
    Timer2.setEnabled(false);
    Picture2.setVisible(false);
    Video1.setVisible(true);
    etatachange();
    if (!sessionbureau::eteindre(false))
        dialogues.message("L'ordinateur n'a pas pu \xEAtre \xE9teint.");
}

void FrmVideo::annulerextinction()
{
    extinction_ = 0;
    Timer2.setEnabled(false);
    Picture2.setVisible(false);
    Video1.setVisible(true);
    etatachange();
}

} // namespace Module1
