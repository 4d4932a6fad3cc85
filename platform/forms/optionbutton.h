// OptionButton: one choice among the option buttons of the same container.
// Events, user click on an unselected button: MouseDown, MouseUp, Click
// (this button's Value is already True and the others' False; they raise
// nothing). A click on the selected button: MouseDown, MouseUp only.
// Setting Value to True from code: Click when it was False; setting False
// raises nothing.
#pragma once

#include "platform/forms/control.h"

class QRadioButton;

namespace forms
{

class OptionButton : public Control
{
public:
    using Control::Control;
    const char* typeName() const override { return "OptionButton"; }

    std::string caption();
    void setCaption(std::string_view c);
    std::optional<std::string> captionIfAny() override { return caption(); }
    bool setCaptionIfAny(std::string_view c) override
    {
        setCaption(c);
        return exists();
    }
    bool value();
    void setValue(bool v);

    void copierReglages(Control& modele) override;

protected:
    QWidget* construireWidget(QWidget* parent) override;
    void reinitialiser() override;
    bool recoitDblClick() const override { return false; }

private:
    void choisir();
    void montrer();
    QRadioButton* bouton_ = nullptr;
    std::string titre_;
    bool valeur_ = false;
};

} // namespace forms
