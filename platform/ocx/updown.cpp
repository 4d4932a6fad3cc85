/*
 * Steps a whole number between two bounds with a pair of arrow buttons. Both arrows lead to pas,
 * which clamps the result and raises onChange if the value moved; setValue raises it too, but
 * refuses a value out of range instead of clamping it. The bounds are read through bas and haut,
 * so min_ and max_ may stand in either order. geometrieChangee places the arrows from the size in
 * px_.
 */
#include "platform/ocx/updown.h"

#include <QToolButton>
#include <QWidget>
#include <algorithm>
#include <cstdint>

namespace ocx
{

void UpDown::reinitialiser()
{
    cadre_ = nullptr;
    moins_ = plus_ = nullptr;
    min_ = 0;
    max_ = 10;
    valeur_ = 0;
    increment_ = 1;
}

QWidget* UpDown::construireWidget(QWidget* parent)
{
    cadre_ = new QWidget(parent);
    auto bouton = [this](int sens) {
        auto* b = new QToolButton(cadre_);
        b->setAutoRepeat(true);
        // A click on an arrow leaves the keyboard focus where it was.
        b->setFocusPolicy(Qt::NoFocus);
        QObject::connect(b, &QToolButton::clicked, [this, sens] { pas(sens); });
        return b;
    };
    moins_ = bouton(-1);
    plus_ = bouton(1);
    geometrieChangee();
    return cadre_;
}

void UpDown::geometrieChangee()
{
    if (!cadre_ || !moins_ || !plus_)
        return;
    const int w = px_.width(), h = px_.height();
    // A square control stacks its arrows, since the comparison is strict.
    const bool cote = disposition_ == Disposition::Forme ? w > h : disposition_ == Disposition::Horizontale;
    if (cote) {
        moins_->setArrowType(Qt::LeftArrow);
        plus_->setArrowType(Qt::RightArrow);
        moins_->setGeometry(0, 0, w / 2, h);
        // The second button takes the odd pixel: a width of 17 splits into 8 and 9.
        plus_->setGeometry(w / 2, 0, w - w / 2, h);
    } else {
        plus_->setArrowType(Qt::UpArrow);
        moins_->setArrowType(Qt::DownArrow);
        plus_->setGeometry(0, 0, w, h / 2);
        moins_->setGeometry(0, h / 2, w, h - h / 2);
    }
}

void UpDown::appliquerApparence()
{
    Control::appliquerApparence();
    geometrieChangee();
}

void UpDown::setDisposition(Disposition d)
{
    disposition_ = d;
    geometrieChangee();
}

void UpDown::pas(int sens)
{
    if (!enabled_)
        return;
    // Computed in 64 bits so that a step near the limits of int cannot overflow. From 9 with
    // increment 5 and bounds 0 and 10, the target 14 becomes 10; the next click changes nothing
    // and raises nothing.
    const int64_t cible = int64_t(valeur_) + int64_t(sens) * increment_;
    const int v = static_cast<int>(std::clamp<int64_t>(cible, bas(), haut()));
    if (v == valeur_)
        return;
    valeur_ = v;
    onChange.raise();
}

int UpDown::min()
{
    assurer();
    return min_;
}
void UpDown::setMin(int v)
{
    if (!assurer())
        return;
    min_ = v;
    // The value may move here without onChange. With max 10 and value 0, setMin(20) makes the
    // range 10..20 and the value 10.
    valeur_ = std::clamp(valeur_, bas(), haut());
}

int UpDown::max()
{
    assurer();
    return max_;
}
void UpDown::setMax(int v)
{
    if (!assurer())
        return;
    max_ = v;
    valeur_ = std::clamp(valeur_, bas(), haut());
}

int UpDown::value()
{
    assurer();
    return valeur_;
}
void UpDown::setValue(int v)
{
    if (!assurer() || v < bas() || v > haut() || v == valeur_)
        return;
    valeur_ = v;
    onChange.raise();
}

int UpDown::increment()
{
    assurer();
    return increment_;
}
void UpDown::setIncrement(int v)
{
    if (assurer())
        increment_ = v;
}

// Writes the fields directly, so copying a value raises no onChange.
void UpDown::copierReglages(forms::Control& modele)
{
    if (auto* m = dynamic_cast<UpDown*>(&modele); m && assurer() && m->assurer()) {
        min_ = m->min_;
        max_ = m->max_;
        valeur_ = m->valeur_;
        increment_ = m->increment_;
        disposition_ = m->disposition_;
    }
    Control::copierReglages(modele);
}

} // namespace ocx
