// Scroll bars: Value between Min and Max (-32768 .. 32767; Min may exceed
// Max, the bar then runs the other way).
// Events:
//   user clicks an arrow or the track: Change;
//   user drags the thumb: Scroll at each move, then Change when it is
//   released (if the value moved);
//   code sets Value: Change, only when it differs (values outside the
//   range are refused).
#pragma once

#include "platform/forms/control.h"

class QScrollBar;

namespace forms
{

class ScrollBar : public Control
{
public:
    ScrollBar() = default;
    ScrollBar(Conteneur& conteneur, std::string nom, int index, bool horizontale);

    int value();
    void setValue(int v);
    int min();
    void setMin(int v);
    int max();
    void setMax(int v);
    int smallChange();
    void setSmallChange(int v);
    int largeChange();
    void setLargeChange(int v);

    Event<> onChange;
    Event<> onScroll;

    void copierReglages(Control& modele) override;

protected:
    QWidget* construireWidget(QWidget* parent) override;
    void reinitialiser() override;
    bool differable() const override { return true; }

private:
    void appliquerBornes();
    void valeurUtilisateur();
    bool horizontale_ = true;
    QScrollBar* barre_ = nullptr;
    int valeur_ = 0, min_ = 0, max_ = 32767, petit_ = 1, grand_ = 1, silence_ = 0;
};

class HScrollBar : public ScrollBar
{
public:
    HScrollBar() = default;
    HScrollBar(Conteneur& c, std::string nom, int index = -1) : ScrollBar(c, std::move(nom), index, true) {}
    const char* typeName() const override { return "HScrollBar"; }
};

class VScrollBar : public ScrollBar
{
public:
    VScrollBar() = default;
    VScrollBar(Conteneur& c, std::string nom, int index = -1) : ScrollBar(c, std::move(nom), index, false) {}
    const char* typeName() const override { return "VScrollBar"; }
};

} // namespace forms
