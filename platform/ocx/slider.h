// Slider: a horizontal track with a thumb whose position is a whole value
// between Min and Max, tick marks below the track every TickFrequency
// units. SmallChange is the step of the arrow keys, LargeChange that of
// the page keys and of a click on the track beside the thumb.
// Events:
//   user drags the thumb: Scroll at each move, then Change when released;
//   user clicks the track or presses a key: Change;
//   code sets Value: Change, only when it differs.
// A Max below Min is refused, as a Value outside Min..Max is; a new range
// brings the value inside it.
#pragma once

#include "platform/forms/control.h"

class QSlider;

namespace ocx
{

class Slider : public forms::Control
{
public:
    using Control::Control;
    const char* typeName() const override { return "Slider"; }

    int min();
    void setMin(int v);
    int max();
    void setMax(int v);
    int value();
    void setValue(int v);
    int smallChange();
    void setSmallChange(int v);
    int largeChange();
    void setLargeChange(int v);
    int tickFrequency();
    void setTickFrequency(int v);

    forms::Event<> onChange;
    forms::Event<> onScroll;

    void copierReglages(forms::Control& modele) override;

protected:
    QWidget* construireWidget(QWidget* parent) override;
    void reinitialiser() override;
    bool differable() const override { return true; }

private:
    void appliquer();
    void valeurUtilisateur();
    QSlider* barre_ = nullptr;
    int min_ = 0, max_ = 10, valeur_ = 0, petit_ = 1, grand_ = 5, frequence_ = 1, silence_ = 0;
};

} // namespace ocx
