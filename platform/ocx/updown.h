// UpDown: a pair of arrow buttons that steps a whole Value by Increment
// between Min and Max (stopping at the ends). The arrows stand side by
// side (left down, right up) when the control is wider than high, one
// above the other (up on top) otherwise. A button held repeats.
// Events:
//   user clicks an arrow: Change when the value moved;
//   code sets Value: Change, only when it differs (values outside the
//   range are refused). Min may exceed Max: the range is then Max..Min.
#pragma once

#include "platform/forms/control.h"

class QToolButton;

namespace ocx
{

class UpDown : public forms::Control
{
public:
    using Control::Control;
    const char* typeName() const override { return "UpDown"; }

    int min();
    void setMin(int v);
    int max();
    void setMax(int v);
    int value();
    void setValue(int v);
    int increment();
    void setIncrement(int v);

    forms::Event<> onChange;

    // One click of an arrow, as the user makes it (+1 up, -1 down).
    void pas(int sens);

    // Where the arrows stand: by the control's shape (the default), one
    // above the other, or side by side whatever the shape.
    enum class Disposition { Forme, Verticale, Horizontale };
    void setDisposition(Disposition d);

    void copierReglages(forms::Control& modele) override;

protected:
    QWidget* construireWidget(QWidget* parent) override;
    void reinitialiser() override;
    void geometrieChangee() override;
    void appliquerApparence() override;

private:
    int bas() const { return std::min(min_, max_); }
    int haut() const { return std::max(min_, max_); }
    QWidget* cadre_ = nullptr;
    QToolButton* moins_ = nullptr;
    QToolButton* plus_ = nullptr;
    int min_ = 0, max_ = 10, valeur_ = 0, increment_ = 1;
    Disposition disposition_ = Disposition::Forme;
};

} // namespace ocx
