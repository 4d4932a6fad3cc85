// CheckBox: Value 0 unchecked, 1 checked, 2 greyed.
// Events, user click: MouseDown, MouseUp, Click (Value already changed:
// 0 and 2 become 1, 1 becomes 0). Space on the focused box: Click.
// Setting Value from code: Click, only when the value differs.
#pragma once

#include "platform/forms/control.h"

class QCheckBox;

namespace forms
{

class CheckBox : public Control
{
public:
    using Control::Control;
    const char* typeName() const override { return "CheckBox"; }

    std::string caption();
    void setCaption(std::string_view c);
    std::optional<std::string> captionIfAny() override { return caption(); }
    bool setCaptionIfAny(std::string_view c) override
    {
        setCaption(c);
        return exists();
    }
    int value();
    void setValue(int v);
    int alignment(); // 0 box on the left, 1 on the right
    void setAlignment(int v);

    void copierReglages(Control& modele) override;

protected:
    QWidget* construireWidget(QWidget* parent) override;
    void reinitialiser() override;
    void appliquerApparence() override;
    bool recoitDblClick() const override { return false; }

private:
    void montrer();
    QCheckBox* case_ = nullptr;
    std::string titre_;
    int valeur_ = 0, alignement_ = 0;
};

} // namespace forms
