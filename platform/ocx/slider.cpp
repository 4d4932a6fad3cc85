/*
 * Keeps the range, value and steps in fields and mirrors them onto a QSlider once there is one.
 * Setters check the new number, store it and call appliquer; the user's moves come back through Qt
 * signals to valeurUtilisateur, which raises Scroll or Change. silence_ mutes those signals while
 * code itself moves the bar.
 */
#include "platform/ocx/slider.h"

#include <QSlider>
#include <algorithm>

namespace ocx
{

void Slider::reinitialiser()
{
    barre_ = nullptr;
    min_ = 0;
    max_ = 10;
    valeur_ = 0;
    petit_ = 1;
    grand_ = 5;
    frequence_ = 1;
    silence_ = 0;
}

QWidget* Slider::construireWidget(QWidget* parent)
{
    barre_ = new QSlider(Qt::Horizontal, parent);
    barre_->setTickPosition(QSlider::TicksBelow);
    QObject::connect(barre_, &QSlider::valueChanged, [this](int) {
        if (silence_ == 0)
            valeurUtilisateur();
    });
    QObject::connect(barre_, &QSlider::sliderReleased, [this] {
        if (silence_ == 0 && barre_)
            onChange.raise();
    });
    appliquer();
    return barre_;
}

void Slider::valeurUtilisateur()
{
    if (!barre_ || barre_->value() == valeur_)
        return;
    valeur_ = barre_->value();
    // During a drag only Scroll is raised here; the sliderReleased handler raises the closing
    // Change.
    if (barre_->isSliderDown())
        onScroll.raise();
    else
        onChange.raise();
}

void Slider::appliquer()
{
    if (!barre_)
        return;
    // setRange can move the bar's own value and emit valueChanged, which unmuted would overwrite
    // valeur_ before setValue runs.
    ++silence_;
    barre_->setRange(min_, max_);
    barre_->setSingleStep(petit_);
    barre_->setPageStep(grand_);
    // A frequency of 0 stays in the field but is drawn as 1, since QSlider takes 0 as leave to
    // choose the interval itself.
    barre_->setTickInterval(std::max(1, frequence_));
    barre_->setValue(valeur_);
    --silence_;
}

int Slider::min()
{
    assurer();
    return min_;
}
void Slider::setMin(int v)
{
    // With the range 0..10, setMin(20) is refused until Max has been raised.
    if (!assurer() || v > max_)
        return;
    min_ = v;
    valeur_ = std::clamp(valeur_, min_, max_);
    appliquer();
}

int Slider::max()
{
    assurer();
    return max_;
}
void Slider::setMax(int v)
{
    if (!assurer() || v < min_)
        return;
    max_ = v;
    valeur_ = std::clamp(valeur_, min_, max_);
    appliquer();
}

int Slider::value()
{
    assurer();
    return valeur_;
}
void Slider::setValue(int v)
{
    if (!assurer() || v < min_ || v > max_ || v == valeur_)
        return;
    valeur_ = v;
    appliquer();
    onChange.raise();
}

int Slider::smallChange()
{
    assurer();
    return petit_;
}
void Slider::setSmallChange(int v)
{
    if (!assurer() || v < 0)
        return;
    petit_ = v;
    appliquer();
}

int Slider::largeChange()
{
    assurer();
    return grand_;
}
void Slider::setLargeChange(int v)
{
    if (!assurer() || v < 0)
        return;
    grand_ = v;
    appliquer();
}

int Slider::tickFrequency()
{
    assurer();
    return frequence_;
}
void Slider::setTickFrequency(int v)
{
    if (!assurer() || v < 0)
        return;
    frequence_ = v;
    appliquer();
}

void Slider::copierReglages(forms::Control& modele)
{
    if (auto* m = dynamic_cast<Slider*>(&modele); m && assurer() && m->assurer()) {
        // Copied field by field: setMin would refuse a range of 20..30 while 0..10 still stands.
        min_ = m->min_;
        max_ = m->max_;
        valeur_ = m->valeur_;
        petit_ = m->petit_;
        grand_ = m->grand_;
        frequence_ = m->frequence_;
        appliquer();
    }
    Control::copierReglages(modele);
}

} // namespace ocx
