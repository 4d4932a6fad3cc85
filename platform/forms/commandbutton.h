// CommandButton: a push button.
// Events, user click: MouseDown, MouseUp, Click (a second quick press is a
// press like the first). Space or Enter on the focused button: Click.
// `setValue(true)` from code: Click.
#pragma once

#include "platform/forms/control.h"

class QPushButton;

namespace forms
{

class CommandButton : public Control
{
public:
    using Control::Control;
    const char* typeName() const override { return "CommandButton"; }

    std::string caption();
    void setCaption(std::string_view c);
    std::optional<std::string> captionIfAny() override { return caption(); }
    bool setCaptionIfAny(std::string_view c) override
    {
        setCaption(c);
        return exists();
    }                      // "&" marks the access key
    void setValue(bool v); // true raises Click
    bool value() const { return false; }
    bool isDefault();
    void setDefault(bool v); // Enter in the form presses it
    bool cancel();
    void setCancel(bool v); // Escape in the form presses it

    void copierReglages(Control& modele) override;

protected:
    QWidget* construireWidget(QWidget* parent) override;
    void reinitialiser() override;
    bool recoitDblClick() const override { return false; }

private:
    QPushButton* bouton_ = nullptr;
    std::string titre_;
    bool defaut_ = false, annuler_ = false;
};

} // namespace forms
