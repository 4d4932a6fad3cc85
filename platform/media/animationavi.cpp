#include "platform/media/animationavi.h"

#include "platform/fs/cheminlocal.h"
#include "platform/media/medias.h"
#include "platform/media/moteurmedia.h"

#include <QFileInfo>
#include <QPainter>
#include <QWidget>

namespace media
{

namespace
{
class VueAnimation : public QWidget
{
public:
    explicit VueAnimation(QWidget* parent) : QWidget(parent) {}
    std::function<void(QPainter&)> peindre;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        if (peindre)
            peindre(p);
    }
};

// The frame with every pixel of the key colour made transparent.
QImage sanscle(const QImage& trame, QRgb cle)
{
    QImage image = trame.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((ligne[x] & 0xFFFFFF) == (cle & 0xFFFFFF))
                ligne[x] = 0;
    }
    return image;
}
} // namespace

AnimationAvi::~AnimationAvi() = default;

void AnimationAvi::reinitialiser()
{
    vue_ = nullptr;
    lecteur_.reset();
    trame_ = QImage();
    fond_ = 1;
    images_ = 0;
    centre_ = false;
    ouvert_ = joue_ = false;
    cleConnue_ = false;
}

void AnimationAvi::liberer()
{
    lecteur_.reset();
}

QWidget* AnimationAvi::construireWidget(QWidget* parent)
{
    choisirmoteur();
    auto* vue = new VueAnimation(parent);
    vue->peindre = [this](QPainter& p) {
        if (fond_ == 1)
            p.fillRect(vue_->rect(), gdi::versQColor(backColor()));
        if (trame_.isNull())
            return;
        const QImage image = fond_ == 1 || !cleConnue_ ? trame_ : sanscle(trame_, cle_);
        QPoint coin(0, 0);
        if (centre_)
            coin = QPoint((vue_->width() - image.width()) / 2, (vue_->height() - image.height()) / 2);
        p.drawImage(coin, image);
    };
    vue_ = vue;
    return vue_;
}

void AnimationAvi::appliquerApparence()
{
    Control::appliquerApparence();
    if (vue_)
        vue_->update();
}

void AnimationAvi::image(const QImage& trame)
{
    if (trame.isNull())
        return;
    trame_ = trame;
    if (!cleConnue_) {
        cle_ = trame.pixel(0, 0);
        cleConnue_ = true;
    }
    ++images_;
    if (vue_)
        vue_->update();
}

int AnimationAvi::backStyle()
{
    assurer();
    return fond_;
}

void AnimationAvi::setBackStyle(int v)
{
    if (!assurer() || v < 0 || v > 1)
        return;
    fond_ = v;
    if (vue_)
        vue_->update();
}

bool AnimationAvi::center()
{
    assurer();
    return centre_;
}

void AnimationAvi::setCenter(bool v)
{
    if (!assurer())
        return;
    centre_ = v;
    if (vue_)
        vue_->update();
}

bool AnimationAvi::open(std::string_view chemin)
{
    if (!assurer())
        return false;
    close();
    const QUrl fichier = chemins::urllocale(chemin);
    if (fichier.isEmpty() || !QFileInfo(fichier.toLocalFile()).isFile())
        return false;
    choisirmoteur();
    moteur::Moteur* m = moteurmedia();
    if (!m)
        return false;
    lecteur_ = m->creerLecteur([this](const QImage& trame) { image(trame); });
    // Played over and over: back to the start at each end.
    lecteur_->surStatut = [this](moteur::Statut s) {
        if (s == moteur::Statut::fin && joue_ && lecteur_) {
            lecteur_->setPosition(0);
            lecteur_->jouer();
        }
    };
    lecteur_->setSource(fichier);
    ouvert_ = !lecteur_->enerreur();
    return ouvert_;
}

void AnimationAvi::play()
{
    if (!assurer() || !lecteur_ || !ouvert_)
        return;
    lecteur_->jouer();
    joue_ = true;
}

void AnimationAvi::stop()
{
    if (!assurer() || !lecteur_)
        return;
    lecteur_->pause();
    joue_ = false;
}

void AnimationAvi::close()
{
    if (!assurer())
        return;
    if (lecteur_)
        lecteur_->arreter();
    lecteur_.reset();
    trame_ = QImage();
    images_ = 0;
    cleConnue_ = false;
    ouvert_ = joue_ = false;
    if (vue_)
        vue_->update();
}

bool AnimationAvi::isOpen()
{
    return assurer() && ouvert_;
}

bool AnimationAvi::playing()
{
    return assurer() && joue_ && lecteur_ && lecteur_->etat() == moteur::Etat::enlecture;
}

int AnimationAvi::framesShown()
{
    assurer();
    return images_;
}

void AnimationAvi::copierReglages(forms::Control& modele)
{
    if (auto* m = dynamic_cast<AnimationAvi*>(&modele); m && assurer() && m->assurer()) {
        fond_ = m->fond_;
        centre_ = m->centre_;
    }
    Control::copierReglages(modele);
}

} // namespace media
