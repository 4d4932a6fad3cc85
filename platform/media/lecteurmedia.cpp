/*
 * Builds the player in stages: a black frame widget with the control, the backend's picture inside
 * it on first need, then the player tied to that picture. Playback calls pass through assurer,
 * while a new file or a change of full screen passes through assurerAvecWidget; they do nothing
 * when a stage they need is not there. Three flags, set by play, stop and the error callback, hold
 * what playState needs beside the backend's own state.
 */
#include "platform/media/lecteurmedia.h"

#include "platform/fs/cheminlocal.h"
#include "platform/media/medias.h"
#include "platform/media/moteurmedia.h"

#include <QWidget>
#include <algorithm>

namespace media
{

namespace
{
// The control's own widget: black, holding the picture once there is one
// (the picture's widget starts the multimedia backend, so it waits for
// the first file or full screen).
class CadreVideo : public QWidget
{
public:
    explicit CadreVideo(QWidget* parent) : QWidget(parent)
    {
        QPalette p = palette();
        p.setColor(QPalette::Window, Qt::black);
        setPalette(p);
        // A child widget does not paint its background unless told to, so the black palette alone
        // would not show.
        setAutoFillBackground(true);
    }
    QWidget* vue = nullptr;

protected:
    void resizeEvent(QResizeEvent*) override
    {
        // In full screen the picture is a window of its own, and fitting it to the control would
        // shrink it.
        if (vue && !vue->isWindow())
            vue->setGeometry(rect());
    }
};
} // namespace

LecteurMedia::~LecteurMedia() = default;

void LecteurMedia::reinitialiser()
{
    cadre_ = nullptr;
    vue_ = nullptr;
    lecteur_.reset();
    url_.clear();
    volume_ = 50;
    demarre_ = arrete_ = illisible_ = false;
}

void LecteurMedia::liberer()
{
    if (lecteur_)
        lecteur_->arreter();
    lecteur_.reset();
}

QWidget* LecteurMedia::construireWidget(QWidget* parent)
{
    cadre_ = new CadreVideo(parent);
    return cadre_;
}

moteur::Vue* LecteurMedia::assurervue()
{
    if (vue_ || !cadre_)
        return vue_;
    choisirmoteur(); // before the picture's widget makes the first media object
    moteur::Moteur* m = moteurmedia();
    if (!m)
        return nullptr;
    vue_ = m->creerVue(cadre_);
    QWidget* w = vue_->widget();
    // The frame resizes the picture from here on; the first fit is made by hand, as no resize
    // event need follow.
    static_cast<CadreVideo*>(cadre_)->vue = w;
    w->setGeometry(cadre_->rect());
    w->show();
    return vue_;
}

bool LecteurMedia::assurerlecteur()
{
    if (lecteur_)
        return true;
    if (!assurervue())
        return false;
    lecteur_ = moteurmedia()->creerLecteur(*vue_);
    // Reported while the file is set (the next play clears the player's
    // own error).
    lecteur_->surErreur = [this] { illisible_ = true; };
    // A volume set while there was no player was held in volume_ and takes effect here.
    lecteur_->setVolume(volume_);
    return true;
}

void LecteurMedia::setUrl(std::string_view chemin)
{
    if (!assurerAvecWidget())
        return;
    // Comes before setSource because close also clears illisible_: an error reported while the new
    // file is set must survive.
    close();
    url_ = std::string(chemin);
    if (url_.empty() || !assurerlecteur())
        return;
    lecteur_->setSource(chemins::urllocale(url_));
    play();
}

const std::string& LecteurMedia::url()
{
    assurer();
    return url_;
}

void LecteurMedia::play()
{
    if (!assurer() || !lecteur_ || url_.empty())
        return;
    demarre_ = true;
    arrete_ = false;
    lecteur_->jouer();
}

void LecteurMedia::pause()
{
    if (!assurer() || !lecteur_ || url_.empty())
        return;
    lecteur_->pause();
}

void LecteurMedia::stop()
{
    if (!assurer() || !lecteur_)
        return;
    // Tells a requested stop from a file not yet started: playState then gives 1 in place of 6 or
    // 10.
    arrete_ = true;
    lecteur_->arreter();
}

void LecteurMedia::close()
{
    if (!assurer())
        return;
    if (lecteur_) {
        lecteur_->arreter();
        lecteur_->setSource(QUrl());
    }
    url_.clear();
    demarre_ = arrete_ = illisible_ = false;
    if (vue_)
        vue_->widget()->update();
}

int LecteurMedia::volume()
{
    assurer();
    return volume_;
}

void LecteurMedia::setVolume(int v)
{
    if (!assurer())
        return;
    volume_ = std::clamp(v, 0, 100);
    if (lecteur_)
        lecteur_->setVolume(volume_);
}

int LecteurMedia::playState()
{
    if (!assurer() || !lecteur_ || url_.empty())
        return 0;
    // A file the backend cannot read loads nothing, though the backend
    // then calls itself playing (at 0:00, with no end to come).
    if (illisible_)
        return 0;
    using moteur::Statut;
    const Statut statut = lecteur_->statut();
    // While playing, loading or stalled data turns 3 into 6. Once the backend is stopped the flags
    // decide: a loaded file reads 10 before play, 6 after play and 1 after stop, but an end
    // reached reads 8 whatever the flags.
    switch (lecteur_->etat()) {
    case moteur::Etat::enlecture:
        return statut == Statut::tampon || statut == Statut::bloque || statut == Statut::chargement ? 6 : 3;
    case moteur::Etat::enpause:
        return 2;
    case moteur::Etat::arrete:
        break;
    }
    switch (statut) {
    case Statut::chargement:
        return demarre_ && !arrete_ ? 6 : 10;
    case Statut::fin:
        return 8;
    case Statut::invalide:
    case Statut::aucun:
        return 0;
    default:
        return arrete_ ? 1 : (demarre_ ? 6 : 10);
    }
}

bool LecteurMedia::fullScreen()
{
    return assurer() && vue_ && vue_->pleinEcran();
}

void LecteurMedia::setFullScreen(bool v)
{
    // Leaving full screen with no picture yet returns before assurervue, so it does not start the
    // backend.
    if (!assurerAvecWidget() || (!v && !vue_) || !assurervue())
        return;
    vue_->setPleinEcran(v);
}

int64_t LecteurMedia::position()
{
    return assurer() && lecteur_ ? lecteur_->position() : 0;
}

QImage LecteurMedia::imagecourante()
{
    if (!assurer() || !vue_)
        return {};
    return vue_->image();
}

} // namespace media
