/*
 * Keeps a scroll bar's value, bounds and steps in plain fields and copies them into a QScrollBar
 * once that widget exists. Setters check their argument, store it and push the whole state through
 * appliquerBornes(), which holds silence_ above zero so the widget's signals raise nothing.
 * Changes made by the user travel the other way: the signals reach valeurUtilisateur(), which
 * updates the field and raises onScroll or onChange.
 */
#include "platform/forms/scrollbar.h"

#include <QScrollBar>
#include <QSignalBlocker>

namespace forms
{

ScrollBar::ScrollBar(Conteneur& conteneur, std::string nom, int index, bool horizontale)
    : Control(conteneur, std::move(nom), index), horizontale_(horizontale)
{
}

void ScrollBar::reinitialiser()
{
    barre_ = nullptr;
    valeur_ = 0;
    min_ = 0;
    max_ = 32767;
    petit_ = grand_ = 1;
    silence_ = 0;
}

QWidget* ScrollBar::construireWidget(QWidget* parent)
{
    barre_ = new QScrollBar(horizontale_ ? Qt::Horizontal : Qt::Vertical, parent);
    QObject::connect(barre_, &QScrollBar::valueChanged, [this](int) {
        if (silence_ == 0)
            valeurUtilisateur();
    });
    QObject::connect(barre_, &QScrollBar::sliderReleased, [this] {
        if (silence_ != 0 || !barre_)
            return;
        if (barre_->value() != valeur_) {
            valeur_ = barre_->value();
        }
        onChange.raise();
    });
    appliquerBornes();
    return barre_;
}

void ScrollBar::valeurUtilisateur()
{
    if (!barre_)
        return;
    const int v = barre_->value();
    if (v == valeur_)
        return;
    valeur_ = v;
    if (barre_->isSliderDown())
        onScroll.raise();
    else
        onChange.raise();
}

void ScrollBar::appliquerBornes()
{
    if (!barre_)
        return;
    // setRange() may move the widget's old value and signal it. With the widget at 10, bounds 20
    // to 50 and valeur_ 30, it jumps to 20; unsilenced, that 20 would overwrite valeur_ before
    // setValue() reads it.
    ++silence_;
    // Qt wants ascending bounds, so Min 100 and Max 0 become 0 to 100, drawn and steered in
    // reverse.
    barre_->setRange(std::min(min_, max_), std::max(min_, max_));
    barre_->setInvertedAppearance(min_ > max_);
    barre_->setInvertedControls(min_ > max_);
    barre_->setSingleStep(petit_);
    barre_->setPageStep(grand_);
    barre_->setValue(valeur_);
    --silence_;
}

int ScrollBar::value()
{
    assurer();
    return valeur_;
}

void ScrollBar::setValue(int v)
{
    if (!assurer() || v < std::min(min_, max_) || v > std::max(min_, max_) || v == valeur_)
        return;
    valeur_ = v;
    appliquerBornes();
    // The push to the widget was silent, so the event is raised here, once field and widget agree.
    onChange.raise();
}

int ScrollBar::min()
{
    assurer();
    return min_;
}
int ScrollBar::max()
{
    assurer();
    return max_;
}

void ScrollBar::setMin(int v)
{
    if (!assurer() || v < -32768 || v > 32767)
        return;
    min_ = v;
    // The value follows into the new range without an event.
    valeur_ = std::clamp(valeur_, std::min(min_, max_), std::max(min_, max_));
    appliquerBornes();
}

void ScrollBar::setMax(int v)
{
    if (!assurer() || v < -32768 || v > 32767)
        return;
    max_ = v;
    // std::clamp needs its low bound first, and Min may exceed Max. With Min 0 and Value 80,
    // setting Max to 50 brings Value to 50.
    valeur_ = std::clamp(valeur_, std::min(min_, max_), std::max(min_, max_));
    appliquerBornes();
}

int ScrollBar::smallChange()
{
    assurer();
    return petit_;
}
void ScrollBar::setSmallChange(int v)
{
    if (!assurer() || v < 1 || v > 32767)
        return;
    petit_ = v;
    appliquerBornes();
}

int ScrollBar::largeChange()
{
    assurer();
    return grand_;
}
void ScrollBar::setLargeChange(int v)
{
    if (!assurer() || v < 1 || v > 32767)
        return;
    grand_ = v;
    appliquerBornes();
}

void ScrollBar::copierReglages(Control& modele)
{
    // Copying the fields directly raises no event and avoids a value being refused against the old
    // range.
    if (auto* m = dynamic_cast<ScrollBar*>(&modele); m && assurer() && m->assurer()) {
        min_ = m->min_;
        max_ = m->max_;
        petit_ = m->petit_;
        grand_ = m->grand_;
        valeur_ = m->valeur_;
        appliquerBornes();
    }
    Control::copierReglages(modele);
}

} // namespace forms
