// ProgressBar: a plain bar that fills from Min towards Max as Value grows
// (0 .. 100 by default). Values outside Min..Max are refused; Min and Max
// must differ, and a new range brings the value inside it. No events.
#pragma once

#include "platform/forms/control.h"

class QProgressBar;

namespace forms
{

class ProgressBar : public Control
{
public:
    using Control::Control;
    const char* typeName() const override { return "ProgressBar"; }

    float min();
    void setMin(float v);
    float max();
    void setMax(float v);
    float value();
    void setValue(float v);
    // 0 horizontal, 1 vertical.
    int orientation();
    void setOrientation(int v);
    // The colour of the filled part (the back colour is the control's).
    gdi::Couleur barColor();
    void setBarColor(gdi::Couleur c);

    void copierReglages(Control& modele) override;

protected:
    QWidget* construireWidget(QWidget* parent) override;
    void reinitialiser() override;
    bool differable() const override { return true; }

private:
    void appliquer();
    QProgressBar* barre_ = nullptr;
    float min_ = 0, max_ = 100, valeur_ = 0;
    int orientation_ = 0;
    gdi::Couleur couleurbarre_ = 0x8000000Du;
};

} // namespace forms
