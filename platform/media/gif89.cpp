/*
 * Plays a GIF through a QMovie and paints its current frame on a plain widget. Path, speed and
 * auto-size are kept in the control itself, and ouvrir builds a fresh movie from them when the
 * view is made, a path is set or settings are copied. The movie's updates trigger repaints of the
 * view, which reaches the movie through a bare pointer.
 */
#include "platform/media/gif89.h"

#include "platform/fs/chemins.h"

#include <QMovie>
#include <QPainter>
#include <QWidget>
#include <algorithm>

namespace media
{

namespace
{
// The view: the movie's current frame at the top-left corner, nothing
// behind it (what lies under the control shows through).
class VueGif : public QWidget
{
public:
    explicit VueGif(QWidget* parent) : QWidget(parent) {}
    // Owned by Gif89::film_; ouvrir must set it anew whenever it replaces the movie.
    QMovie* film = nullptr;

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!film || !film->isValid())
            return;
        QPainter p(this);
        p.drawImage(0, 0, film->currentImage());
    }
};
} // namespace

Gif89::~Gif89() = default;

void Gif89::reinitialiser()
{
    vue_ = nullptr;
    film_.reset();
    fichier_.clear();
    vitesse_ = 50;
    autoSize_ = false;
}

void Gif89::liberer()
{
    film_.reset();
}

QWidget* Gif89::construireWidget(QWidget* parent)
{
    vue_ = new VueGif(parent);
    ouvrir();
    return vue_;
}

void Gif89::ouvrir()
{
    film_.reset();
    if (auto* v = static_cast<VueGif*>(vue_))
        v->film = nullptr;
    if (!vue_ || fichier_.empty()) {
        if (vue_)
            vue_->update();
        return;
    }
    film_ = std::make_unique<QMovie>(chemins::versLocal(fichier_));
    film_->setCacheMode(QMovie::CacheAll);
    // QMovie counts speed in percent: 50 gives 100, 1000 gives 2000. Speed 0 becomes 1 here, and
    // the hold itself is done by pausing, in play and setSpeed.
    film_->setSpeed(std::max(1, vitesse_ * 2));
    QWidget* vue = vue_;
    QObject::connect(film_.get(), &QMovie::updated, vue, [vue] { vue->update(); });
    static_cast<VueGif*>(vue_)->film = film_.get();
    // Loads the first frame without starting the movie, so that ajuster has an image to measure.
    if (film_->isValid())
        film_->jumpToFrame(0);
    ajuster();
    vue_->update();
}

void Gif89::ajuster()
{
    if (!autoSize_ || !film_ || !film_->isValid())
        return;
    const QSize taille = film_->currentImage().size();
    if (!taille.isEmpty())
        setPixels(QRect(pixels().topLeft(), taille));
}

const std::string& Gif89::fileName()
{
    assurer();
    return fichier_;
}

void Gif89::setFileName(std::string_view chemin)
{
    if (!assurer())
        return;
    fichier_ = std::string(chemin);
    ouvrir();
}

void Gif89::play()
{
    if (!assurer() || !film_ || !film_->isValid())
        return;
    if (film_->state() == QMovie::Paused)
        film_->setPaused(false);
    else if (film_->state() == QMovie::NotRunning)
        film_->start();
    // Speed 0 holds the frame: the movie is paused until the speed changes.
    if (vitesse_ == 0)
        film_->setPaused(true);
}

void Gif89::stop()
{
    if (!assurer() || !film_)
        return;
    film_->stop();
    if (film_->isValid())
        film_->jumpToFrame(0);
    if (vue_)
        vue_->update();
}

bool Gif89::playing()
{
    // At speed 0 the movie is paused, so this is false even after play.
    return assurer() && film_ && film_->state() == QMovie::Running;
}

int Gif89::speed()
{
    assurer();
    return vitesse_;
}

void Gif89::setSpeed(int v)
{
    if (!assurer())
        return;
    vitesse_ = std::clamp(v, 0, 1000);
    if (!film_)
        return;
    film_->setSpeed(std::max(1, vitesse_ * 2));
    // A stopped movie is left alone: setPaused(false) would set it running without a call to play.
    if (film_->state() != QMovie::NotRunning)
        film_->setPaused(vitesse_ == 0);
}

bool Gif89::autoSize()
{
    assurer();
    return autoSize_;
}

void Gif89::setAutoSize(bool v)
{
    if (!assurer())
        return;
    autoSize_ = v;
    // Turning auto-size on resizes at once; turning it off leaves the present size.
    ajuster();
}

int Gif89::currentFrame()
{
    return assurer() && film_ ? film_->currentFrameNumber() : -1;
}

void Gif89::copierReglages(forms::Control& modele)
{
    // A model of another type passes on only the base class's settings. The fields are set before
    // ouvrir, which reads all three.
    if (auto* m = dynamic_cast<Gif89*>(&modele); m && assurer() && m->assurer()) {
        vitesse_ = m->vitesse_;
        autoSize_ = m->autoSize_;
        fichier_ = m->fichier_;
        ouvrir();
    }
    Control::copierReglages(modele);
}

} // namespace media
