#include "platform/media/lecteurmedia.h"

#include "platform/fs/chemins.h"
#include "platform/media/medias.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QKeyEvent>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoWidget>
#include <QWidget>
#include <algorithm>

namespace media
{

namespace
{
// The picture: black behind it; Escape or a double click leaves full screen.
// It takes the frames the relay hands it until it goes.
class VueVideo : public QVideoWidget
{
public:
    VueVideo(QWidget* parent, std::shared_ptr<LecteurMedia::Relais> relais)
        : QVideoWidget(parent), relais_(std::move(relais))
    {
        {
            const std::lock_guard<std::mutex> garde(relais_->verrou);
            relais_->cible = videoSink();
        }
        // The picture is a native window of its own; the window's other
        // widgets stay as they are.
        setAttribute(Qt::WA_DontCreateNativeAncestors);
        for (QWidget* w : findChildren<QWidget*>())
            w->setAttribute(Qt::WA_DontCreateNativeAncestors);
        setAspectRatioMode(Qt::KeepAspectRatio);
        setAttribute(Qt::WA_OpaquePaintEvent);
        QPalette p = palette();
        p.setColor(QPalette::Window, Qt::black);
        setPalette(p);
        setAutoFillBackground(true);
    }
    ~VueVideo() override
    {
        const std::lock_guard<std::mutex> garde(relais_->verrou);
        if (relais_->cible == videoSink())
            relais_->cible = nullptr;
    }

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        if (e->key() == Qt::Key_Escape && isFullScreen()) {
            setFullScreen(false);
            e->accept();
            return;
        }
        QVideoWidget::keyPressEvent(e);
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        if (isFullScreen())
            setFullScreen(false);
        QVideoWidget::mouseDoubleClickEvent(e);
    }

private:
    std::shared_ptr<LecteurMedia::Relais> relais_;
};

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
        setAutoFillBackground(true);
    }
    QWidget* vue = nullptr;

protected:
    void resizeEvent(QResizeEvent*) override
    {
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
    puits_.reset();
    son_.reset();
    url_.clear();
    volume_ = 50;
    demarre_ = arrete_ = illisible_ = false;
}

void LecteurMedia::liberer()
{
    if (lecteur_)
        lecteur_->stop();
    lecteur_.reset();
    puits_.reset();
    son_.reset();
}

QWidget* LecteurMedia::construireWidget(QWidget* parent)
{
    cadre_ = new CadreVideo(parent);
    return cadre_;
}

QVideoWidget* LecteurMedia::assurervue()
{
    if (vue_ || !cadre_)
        return vue_;
    choisirmoteur(); // before the picture's widget makes the first media object
    vue_ = new VueVideo(cadre_, relais_);
    static_cast<CadreVideo*>(cadre_)->vue = vue_;
    vue_->setGeometry(cadre_->rect());
    // Back from full screen, the picture fills its frame again (the frame
    // may have moved or changed size meanwhile).
    QObject::connect(vue_, &QVideoWidget::fullScreenChanged, vue_, [cadre = cadre_, vue = vue_](bool plein) {
        if (!plein)
            vue->setGeometry(cadre->rect());
    });
    vue_->show();
    return vue_;
}

void LecteurMedia::assurerlecteur()
{
    if (lecteur_)
        return;
    assurervue();
    choisirmoteur();
    puits_ = std::make_unique<QVideoSink>();
    // Called on the thread that delivers the frame (the backend's).
    QObject::connect(
        puits_.get(), &QVideoSink::videoFrameChanged, puits_.get(),
        [relais = relais_](const QVideoFrame& trame) {
            const QVideoFrame f = trameaffichable(trame);
            const std::lock_guard<std::mutex> garde(relais->verrou);
            if (relais->cible)
                relais->cible->setVideoFrame(f);
        },
        Qt::DirectConnection);
    lecteur_ = std::make_unique<QMediaPlayer>();
    lecteur_->setVideoSink(puits_.get());
    // Reported while the file is set (the next play clears the player's
    // own error).
    QObject::connect(lecteur_.get(), &QMediaPlayer::errorOccurred, lecteur_.get(),
                     [this](QMediaPlayer::Error e) {
                         if (e != QMediaPlayer::NoError)
                             illisible_ = true;
                     });
    // Without a sound device the picture plays alone (the backend's sound
    // output cannot run without one).
    if (!QMediaDevices::defaultAudioOutput().isNull()) {
        son_ = std::make_unique<QAudioOutput>();
        son_->setVolume(float(volume_) / 100.0f);
        lecteur_->setAudioOutput(son_.get());
    }
}

void LecteurMedia::setUrl(std::string_view chemin)
{
    if (!assurer())
        return;
    close();
    url_ = std::string(chemin);
    if (url_.empty())
        return;
    assurerlecteur();
    lecteur_->setSource(QUrl::fromLocalFile(chemins::versLocal(url_)));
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
    lecteur_->play();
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
    arrete_ = true;
    lecteur_->stop();
}

void LecteurMedia::close()
{
    if (!assurer())
        return;
    if (lecteur_) {
        lecteur_->stop();
        lecteur_->setSource(QUrl());
    }
    url_.clear();
    demarre_ = arrete_ = illisible_ = false;
    if (vue_)
        vue_->update();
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
    if (son_)
        son_->setVolume(float(volume_) / 100.0f);
}

int LecteurMedia::playState()
{
    if (!assurer() || !lecteur_ || url_.empty())
        return 0;
    // A file the backend cannot read loads nothing, though the backend
    // then calls itself playing (at 0:00, with no end to come).
    if (illisible_)
        return 0;
    const QMediaPlayer::MediaStatus statut = lecteur_->mediaStatus();
    switch (lecteur_->playbackState()) {
    case QMediaPlayer::PlayingState:
        return statut == QMediaPlayer::BufferingMedia || statut == QMediaPlayer::StalledMedia ||
                       statut == QMediaPlayer::LoadingMedia
                   ? 6
                   : 3;
    case QMediaPlayer::PausedState:
        return 2;
    case QMediaPlayer::StoppedState:
        break;
    }
    switch (statut) {
    case QMediaPlayer::LoadingMedia:
        return demarre_ && !arrete_ ? 6 : 10;
    case QMediaPlayer::EndOfMedia:
        return 8;
    case QMediaPlayer::InvalidMedia:
    case QMediaPlayer::NoMedia:
        return 0;
    default:
        return arrete_ ? 1 : (demarre_ ? 6 : 10);
    }
}

bool LecteurMedia::fullScreen()
{
    return assurer() && vue_ && vue_->isFullScreen();
}

void LecteurMedia::setFullScreen(bool v)
{
    if (!assurer() || (!v && !vue_) || !assurervue())
        return;
    vue_->setFullScreen(v);
}

int64_t LecteurMedia::position()
{
    return assurer() && lecteur_ ? lecteur_->position() : 0;
}

QImage LecteurMedia::imagecourante()
{
    if (!assurer() || !vue_)
        return {};
    return vue_->videoSink()->videoFrame().toImage();
}

} // namespace media
