// The players and their pictures.
#include "platform/media/moteur/moteurqt.h"
#include "platform/media/moteur/trames.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QFile>
#include <QKeyEvent>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QPainter>
#include <QTimer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>
#include <QWidget>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <utility>

namespace media::moteur
{

static_assert(int(Etat::enpause) == QMediaPlayer::PausedState);
static_assert(int(Statut::invalide) == QMediaPlayer::InvalidMedia);

namespace
{

// Where a player's frames go: the latest one waits there for the picture,
// which is told (once until it has taken it) that a new one came.
struct Relais {
    std::mutex verrou;
    QWidget* cible = nullptr;
    QVideoFrame trame;
    bool attendu = false;
};

// The picture: the player's latest frame painted over black, its shape
// kept. An ordinary widget, painted with its window: the window's panels
// and pop-ups stack over it as over any other widget (a native video
// window would stand above them all). Escape or a double click leaves
// full screen.
class VueVideo : public QWidget, public Vue
{
public:
    const std::shared_ptr<Relais> relais = std::make_shared<Relais>();

    explicit VueVideo(QWidget* parent) : QWidget(parent)
    {
        {
            const std::lock_guard<std::mutex> garde(relais->verrou);
            relais->cible = this;
        }
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    ~VueVideo() override
    {
        const std::lock_guard<std::mutex> garde(relais->verrou);
        relais->cible = nullptr;
    }

    // Called on the thread that delivers the frame: the frame is kept and
    // one repaint asked for, however many frames come before it runs.
    static void recevoir(const std::shared_ptr<Relais>& relais, const QVideoFrame& trame)
    {
        const std::lock_guard<std::mutex> garde(relais->verrou);
        relais->trame = trame;
        if (!relais->cible || std::exchange(relais->attendu, true))
            return;
        // Queued even on the window's own thread: the frame is taken after
        // this lock is let go.
        QMetaObject::invokeMethod(
            relais->cible,
            [r = std::weak_ptr<Relais>(relais)] {
                if (const std::shared_ptr<Relais> relais = r.lock())
                    prendre(*relais);
            },
            Qt::QueuedConnection);
    }

    QWidget* widget() override { return this; }
    bool pleinEcran() const override { return isFullScreen(); }
    // As a video widget does: a window of its own over the whole screen it
    // stands on, then back inside its parent, filling it (the parent may
    // have moved or changed size meanwhile).
    void setPleinEcran(bool oui) override
    {
        if (oui == isFullScreen())
            return;
        if (oui) {
            const QPoint place = mapToGlobal(QPoint(0, 0));
            setWindowFlags(windowFlags() | Qt::Window);
            move(place);
            showFullScreen();
            return;
        }
        setWindowFlags(windowFlags() & ~Qt::Window);
        showNormal();
        if (parentWidget())
            setGeometry(parentWidget()->rect());
        show();
    }
    // The latest frame handed over, painted or about to be.
    QImage image() const override
    {
        QVideoFrame trame;
        {
            const std::lock_guard<std::mutex> garde(relais->verrou);
            trame = relais->trame;
        }
        return trame.isValid() ? imagetrame(trame) : QImage();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::black);
        if (image_.isNull())
            return;
        QSize taille = image_.size();
        taille.scale(size(), Qt::KeepAspectRatio);
        const QRect cible(QPoint((width() - taille.width()) / 2, (height() - taille.height()) / 2), taille);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(cible, image_);
    }
    void keyPressEvent(QKeyEvent* e) override
    {
        if (e->key() == Qt::Key_Escape && isFullScreen()) {
            setPleinEcran(false);
            e->accept();
            return;
        }
        QWidget::keyPressEvent(e);
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        if (isFullScreen())
            setPleinEcran(false);
        QWidget::mouseDoubleClickEvent(e);
    }

private:
    // On the window's thread: the latest frame becomes the picture.
    static void prendre(Relais& relais)
    {
        QVideoFrame trame;
        VueVideo* vue = nullptr;
        {
            const std::lock_guard<std::mutex> garde(relais.verrou);
            relais.attendu = false;
            trame = relais.trame;
            vue = static_cast<VueVideo*>(relais.cible);
        }
        if (!vue)
            return;
        vue->image_ = trame.isValid() ? imagetrame(trame) : QImage();
        vue->update();
    }

    QImage image_;
};

// The player, its frames going to its own sink (made before the player,
// gone after it) and, with sound, to the default device when there is one
// (the backend's sound output cannot run without one: the picture then
// plays alone).
//
// The backend's reading thread and its decoders wake one another without
// taking the lock that the woken one holds between its look at its state
// and its wait; a thread that the scheduler leaves there misses the wake
// and sleeps for good, the others with it: the film goes on playing with
// no new picture nor sound, its clock at a crawl. The reading thread is
// most exposed where it starts (the first play or pause of a file, after a
// stop or its end) and up to the first frame, which a decoder on several
// threads gives only after a few rounds of reading. So a film with
// pictures is watched while it plays, and from a pause of a stopped film
// to its picture: a period (a second, or two frames' time) without a new
// frame nor the sound moving on starts the reading again by a seek where
// the film stands (a seek takes those locks, so runs once the threads
// sleep, and wakes them), the next period twice as long. Sound alone is
// not watched: its position moves on by the sound output's bursts, which
// tell nothing of the reading.
class LecteurQt : public Lecteur
{
public:
    explicit LecteurQt(bool son)
    {
        lecteur_.setVideoSink(&puits_);
        QObject::connect(
            &puits_, &QVideoSink::videoFrameChanged, &puits_,
            [this](const QVideoFrame& trame) {
                if (!trame.isValid())
                    return;
                dureetrame_ = (trame.endTime() - trame.startTime()) / 1000;
                ++trames_;
            },
            Qt::DirectConnection);
        garde_.setSingleShot(true);
        QObject::connect(&garde_, &QTimer::timeout, &garde_, [this] { veiller(); });
        QObject::connect(&lecteur_, &QMediaPlayer::errorOccurred, &lecteur_, [this](QMediaPlayer::Error e) {
            if (e != QMediaPlayer::NoError && surErreur)
                surErreur();
        });
        QObject::connect(&lecteur_, &QMediaPlayer::mediaStatusChanged, &lecteur_,
                         [this](QMediaPlayer::MediaStatus s) {
                             if (s == QMediaPlayer::EndOfMedia)
                                 fini_ = true;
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
        garde_.stop();
        fini_ = false;
        source_ = fichier;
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
    void jouer() override
    {
        // A film played to its end plays again from its start: the
        // backend keeps its reading at the end, stopped since or not, and
        // would report the film ended at once (a seek does not move it
        // back), so it is handed the file again.
        if (fini_ && lecteur_.playbackState() == QMediaPlayer::StoppedState && source_.isLocalFile())
            setSource(QUrl(source_));
        fini_ = false;
        lecteur_.play();
        guetter();
    }
    void pause() override
    {
        const bool arrete = lecteur_.playbackState() == QMediaPlayer::StoppedState;
        lecteur_.pause();
        if (arrete)
            guetter();
        else
            garde_.stop();
    }
    void arreter() override
    {
        garde_.stop();
        lecteur_.stop();
    }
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
    // Milliseconds of a period with no frame nor sound to show for it.
    int64_t periode() const { return std::max<int64_t>(1000, 2 * dureetrame_); }
    void guetter()
    {
        depart_ = lecteur_.position();
        tramesdepart_ = tramesvues_ = trames_;
        positionvue_ = depart_;
        delai_ = periode();
        garde_.start(std::chrono::milliseconds(delai_));
    }
    // At the end of a period; nothing once the film is stopped (or ended)
    // or could not be read.
    void veiller()
    {
        const QMediaPlayer::PlaybackState etat = lecteur_.playbackState();
        if (etat == QMediaPlayer::StoppedState || lecteur_.error() != QMediaPlayer::NoError)
            return;
        if (lecteur_.mediaStatus() != QMediaPlayer::LoadingMedia && !lecteur_.hasVideo())
            return;
        const int trames = trames_;
        const int64_t ici = lecteur_.position();
        if (trames != tramesvues_) {
            if (etat == QMediaPlayer::PausedState)
                return; // its picture came
            delai_ = periode();
        } else if (etat == QMediaPlayer::PlayingState && ici - positionvue_ >= delai_ / 4) {
            delai_ = periode(); // a picture that stays, its sound going on
        } else {
            // From where it started while it has shown nothing.
            lecteur_.setPosition(trames == tramesdepart_ ? depart_ : ici);
            delai_ = std::min<int64_t>(2 * delai_, 16000);
        }
        tramesvues_ = trames;
        positionvue_ = lecteur_.position();
        garde_.start(std::chrono::milliseconds(delai_));
    }

    // Frames handed over, and the length of the latest (ms), from the
    // backend's thread.
    std::atomic<int> trames_{0};
    std::atomic<int64_t> dureetrame_{0};
    bool fini_ = false; // played to its end since its source or its last play
    QUrl source_;
    int64_t depart_ = 0; // where the film started
    int tramesdepart_ = 0, tramesvues_ = 0;
    int64_t positionvue_ = 0;
    int64_t delai_ = 1000;
    std::unique_ptr<QFile> fichier_; // the file played, gone after the player
    std::unique_ptr<QAudioOutput> son_;
    QVideoSink puits_;
    QMediaPlayer lecteur_;
    QTimer garde_; // gone first: nothing of it runs on a player half gone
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
            VueVideo::recevoir(relais, trame);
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
