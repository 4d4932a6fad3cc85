// The players and their pictures.
#include "platform/media/moteur/moteurqt.h"
#include "platform/media/moteur/trames.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QFile>
#include <QKeyEvent>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>
#include <QVideoWidget>

#include <mutex>

namespace media::moteur
{

static_assert(int(Etat::enpause) == QMediaPlayer::PausedState);
static_assert(int(Statut::invalide) == QMediaPlayer::InvalidMedia);

namespace
{

// Where a player's frames go: the picture's sink while the picture exists.
struct Relais {
    std::mutex verrou;
    QVideoSink* cible = nullptr;
};

// The picture: black behind it; Escape or a double click leaves full screen.
// It takes the frames its relay hands it until it goes.
class VueVideo : public QVideoWidget, public Vue
{
public:
    explicit VueVideo(QWidget* parent) : QVideoWidget(parent)
    {
        {
            const std::lock_guard<std::mutex> garde(relais->verrou);
            relais->cible = videoSink();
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
        // Back from full screen, the picture fills its parent again (which
        // may have moved or changed size meanwhile).
        connect(this, &QVideoWidget::fullScreenChanged, this, [this](bool plein) {
            if (!plein && parentWidget())
                setGeometry(parentWidget()->rect());
        });
    }
    ~VueVideo() override
    {
        const std::lock_guard<std::mutex> garde(relais->verrou);
        if (relais->cible == videoSink())
            relais->cible = nullptr;
    }

    QWidget* widget() override { return this; }
    bool pleinEcran() const override { return isFullScreen(); }
    void setPleinEcran(bool oui) override { setFullScreen(oui); }
    QImage image() const override { return videoSink()->videoFrame().toImage(); }

    const std::shared_ptr<Relais> relais = std::make_shared<Relais>();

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
};

// The player, its frames going to its own sink (made before the player,
// gone after it) and, with sound, to the default device when there is one
// (the backend's sound output cannot run without one: the picture then
// plays alone).
class LecteurQt : public Lecteur
{
public:
    explicit LecteurQt(bool son)
    {
        lecteur_.setVideoSink(&puits_);
        QObject::connect(&lecteur_, &QMediaPlayer::errorOccurred, &lecteur_, [this](QMediaPlayer::Error e) {
            if (e != QMediaPlayer::NoError && surErreur)
                surErreur();
        });
        QObject::connect(&lecteur_, &QMediaPlayer::mediaStatusChanged, &lecteur_,
                         [this](QMediaPlayer::MediaStatus s) {
                             if (surStatut)
                                 surStatut(Statut(s));
                         });
        if (son && !QMediaDevices::defaultAudioOutput().isNull()) {
            son_ = std::make_unique<QAudioOutput>();
            lecteur_.setAudioOutput(son_.get());
        }
    }

    // A local file is handed over open, not by its name: the FFmpeg
    // backend of Qt 6.4 opens a named file with the Latin-1 bytes of its
    // path, which name no file once the path holds "é" in UTF-8 (and
    // cannot spell "œ" or "€" at all). The file before stays open until
    // the player lets it go.
    void setSource(const QUrl& fichier) override
    {
        std::unique_ptr<QFile> avant = std::move(fichier_);
        if (!fichier.isLocalFile()) {
            lecteur_.setSource(fichier);
            return;
        }
        auto f = std::make_unique<QFile>(fichier.toLocalFile());
        if (!f->open(QIODevice::ReadOnly)) {
            lecteur_.setSource(fichier); // the backend reports the file it cannot read
            return;
        }
        fichier_ = std::move(f);
        lecteur_.setSourceDevice(fichier_.get(), fichier);
    }
    void jouer() override { lecteur_.play(); }
    void pause() override { lecteur_.pause(); }
    void arreter() override { lecteur_.stop(); }
    void setPosition(int64_t ms) override { lecteur_.setPosition(ms); }
    int64_t position() const override { return lecteur_.position(); }
    Etat etat() const override { return Etat(lecteur_.playbackState()); }
    Statut statut() const override { return Statut(lecteur_.mediaStatus()); }
    bool enerreur() const override { return lecteur_.error() != QMediaPlayer::NoError; }
    void setVolume(int volume) override
    {
        if (son_)
            son_->setVolume(float(volume) / 100.0f);
    }

    QVideoSink* puits() { return &puits_; }

private:
    std::unique_ptr<QFile> fichier_; // the file played, gone after the player
    std::unique_ptr<QAudioOutput> son_;
    QVideoSink puits_;
    QMediaPlayer lecteur_;
};

} // namespace

Vue* MoteurQt::creerVue(QWidget* parent)
{
    return new VueVideo(parent);
}

std::unique_ptr<Lecteur> MoteurQt::creerLecteur(Vue& vue)
{
    auto l = std::make_unique<LecteurQt>(true);
    // Called on the thread that delivers the frame (the backend's): nothing
    // of it waits on or queues work for the window's thread.
    QObject::connect(
        l->puits(), &QVideoSink::videoFrameChanged, l->puits(),
        [relais = static_cast<VueVideo&>(vue).relais](const QVideoFrame& trame) {
            const QVideoFrame f = trameaffichable(trame);
            const std::lock_guard<std::mutex> garde(relais->verrou);
            if (relais->cible)
                relais->cible->setVideoFrame(f);
        },
        Qt::DirectConnection);
    return l;
}

std::unique_ptr<Lecteur> MoteurQt::creerLecteur(std::function<void(const QImage&)> image)
{
    auto l = std::make_unique<LecteurQt>(false);
    QObject::connect(l->puits(), &QVideoSink::videoFrameChanged, l->puits(),
                     [image = std::move(image)](const QVideoFrame& f) { image(imagetrame(f)); });
    return l;
}

} // namespace media::moteur
