/*
 * Keeps range, value and look in its own fields and brings the Qt bar in line through appliquer(),
 * which the setters call after a change. Without a widget appliquer() does nothing, and
 * construireWidget() then applies the stored fields in one pass.
 */
#include "platform/forms/progressbar.h"

#include <QPalette>
#include <QProgressBar>
#include <algorithm>
#include <cmath>

namespace forms
{

namespace
{
// QProgressBar counts in integers: the bar works in thousandths of the range.
constexpr int pas = 1000;
} // namespace

void ProgressBar::reinitialiser()
{
    barre_ = nullptr;
    min_ = 0;
    max_ = 100;
    valeur_ = 0;
    orientation_ = 0;
    couleurbarre_ = 0x8000000Du;
}

QWidget* ProgressBar::construireWidget(QWidget* parent)
{
    barre_ = new QProgressBar(parent);
    barre_->setTextVisible(false);
    barre_->setRange(0, pas);
    appliquer();
    return barre_;
}

void ProgressBar::appliquer()
{
    if (!barre_)
        return;
    barre_->setOrientation(orientation_ == 1 ? Qt::Vertical : Qt::Horizontal);
    QPalette palette = barre_->palette();
    palette.setColor(QPalette::Highlight, gdi::versQColor(couleurbarre_));
    barre_->setPalette(palette);
    const float etendue = max_ - min_;
    // An empty range shows an empty bar instead of dividing by zero. With 20 to 70 and a value of
    // 30, the part is 10 / 50 = 0.2 and the bar stands at 200 of 1000.
    const float part = etendue == 0 ? 0 : (valeur_ - min_) / etendue;
    barre_->setValue(static_cast<int>(std::lround(std::clamp(part, 0.0f, 1.0f) * pas)));
}

float ProgressBar::min()
{
    assurer();
    return min_;
}
void ProgressBar::setMin(float v)
{
    if (!assurer() || v >= max_)
        return;
    min_ = v;
    // Raising Min from 0 to 25 with a value of 10 moves the value to 25. The refusal above keeps
    // the bounds in the order std::clamp requires.
    valeur_ = std::clamp(valeur_, min_, max_);
    appliquer();
}

float ProgressBar::max()
{
    assurer();
    return max_;
}
void ProgressBar::setMax(float v)
{
    if (!assurer() || v <= min_)
        return;
    max_ = v;
    valeur_ = std::clamp(valeur_, min_, max_);
    appliquer();
}

float ProgressBar::value()
{
    assurer();
    return valeur_;
}
void ProgressBar::setValue(float v)
{
    if (!assurer() || v < min_ || v > max_)
        return;
    valeur_ = v;
    appliquer();
}

int ProgressBar::orientation()
{
    assurer();
    return orientation_;
}
void ProgressBar::setOrientation(int v)
{
    if (!assurer() || v < 0 || v > 1)
        return;
    orientation_ = v;
    appliquer();
}

gdi::Couleur ProgressBar::barColor()
{
    assurer();
    return couleurbarre_;
}
void ProgressBar::setBarColor(gdi::Couleur c)
{
    if (!assurer())
        return;
    couleurbarre_ = c;
    appliquer();
}

void ProgressBar::copierReglages(Control& modele)
{
    if (auto* m = dynamic_cast<ProgressBar*>(&modele); m && assurer() && m->assurer()) {
        // Copied as fields, since the setters could refuse a valid range halfway: going from
        // 0..100 to 200..300, setMin(200) would fail against the old Max.
        min_ = m->min_;
        max_ = m->max_;
        valeur_ = m->valeur_;
        orientation_ = m->orientation_;
        couleurbarre_ = m->couleurbarre_;
        appliquer();
    }
    Control::copierReglages(modele);
}

} // namespace forms
