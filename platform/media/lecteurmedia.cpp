#include "platform/media/lecteurmedia.h"

#include "platform/fs/chemins.h"
#include "platform/media/medias.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QKeyEvent>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QPainter>
#include <QScreen>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>
#include <algorithm>

namespace media
{

namespace
{
// The picture, painted from the player's frames fitted into the view (its
// proportions kept) on black; full screen as a window of its own over the
// screen, which Escape or a double click leaves.
class VueVideo : public QWidget
{
public:
    explicit VueVideo(QWidget* parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        QObject::connect(&puits, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& f) {
            trame = imagetrame(f);
            update();
        });
    }
    QVideoSink puits;
    QImage trame;

    void pleinecran(bool v)
    {
        if (v == isFullScreen())
            return;
        if (v) {
            // The screen's size given as well: without a window manager
            // the full-screen state alone leaves the window as it was.
            place_ = geometry();
            drapeaux_ = windowFlags() & (Qt::Window | Qt::SubWindow);
            const QRect ecran = screen()->geometry();
            setWindowFlags((windowFlags() | Qt::Window) & ~Qt::SubWindow);
            setGeometry(ecran);
            showFullScreen();
            return;
        }
        setWindowFlags((windowFlags() & ~(Qt::Window | Qt::SubWindow)) | drapeaux_);
        setGeometry(place_);
        showNormal();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::black);
        if (trame.isNull())
            return;
        const QSize taille = trame.size().scaled(size(), Qt::KeepAspectRatio);
        const QRect cible(QPoint((width() - taille.width()) / 2, (height() - taille.height()) / 2), taille);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(cible, trame);
    }
    void keyPressEvent(QKeyEvent* e) override
    {
        if (e->key() == Qt::Key_Escape && isFullScreen()) {
            pleinecran(false);
            e->accept();
            return;
        }
        QWidget::keyPressEvent(e);
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        if (isFullScreen())
            pleinecran(false);
        QWidget::mouseDoubleClickEvent(e);
    }

private:
    Qt::WindowFlags drapeaux_;
    QRect place_;
};

VueVideo* vue(QWidget* w)
{
    return static_cast<VueVideo*>(w);
}
} // namespace

LecteurMedia::~LecteurMedia() = default;

void LecteurMedia::reinitialiser()
{
    vue_ = nullptr;
    lecteur_.reset();
    son_.reset();
    url_.clear();
    volume_ = 50;
    demarre_ = arrete_ = false;
}

void LecteurMedia::liberer()
{
    if (lecteur_)
        lecteur_->stop();
    lecteur_.reset();
    son_.reset();
}

QWidget* LecteurMedia::construireWidget(QWidget* parent)
{
    choisirmoteur(); // before the picture's widget makes the first media object
    vue_ = new VueVideo(parent);
    if (lecteur_)
        lecteur_->setVideoSink(&vue(vue_)->puits);
    return vue_;
}

void LecteurMedia::assurerlecteur()
{
    if (lecteur_)
        return;
    choisirmoteur();
    lecteur_ = std::make_unique<QMediaPlayer>();
    // Without a sound device the picture plays alone (the backend's sound
    // output cannot run without one).
    if (!QMediaDevices::defaultAudioOutput().isNull()) {
        son_ = std::make_unique<QAudioOutput>();
        son_->setVolume(float(volume_) / 100.0f);
        lecteur_->setAudioOutput(son_.get());
    }
    if (vue_)
        lecteur_->setVideoSink(&vue(vue_)->puits);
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
    demarre_ = arrete_ = false;
    if (vue_) {
        vue(vue_)->trame = QImage();
        vue_->update();
    }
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
    if (!assurer() || !vue_)
        return;
    vue(vue_)->pleinecran(v);
}

int64_t LecteurMedia::position()
{
    return assurer() && lecteur_ ? lecteur_->position() : 0;
}

} // namespace media
