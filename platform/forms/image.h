// Image: a picture painted by its container (windowless). Without Stretch
// the control takes the picture's size.
// Events: Click, DblClick, MouseDown/Move/Up (user input, in the common order).
#pragma once

#include "platform/forms/control.h"

#include <QImage>

namespace forms
{

class Image : public ControlSansFenetre
{
public:
    using ControlSansFenetre::ControlSansFenetre;
    const char* typeName() const override { return "Image"; }

    QImage picture();
    void setPicture(const QImage& image);
    bool stretch();
    void setStretch(bool v);
    int borderStyle();
    void setBorderStyle(int v);

    void peindre(QPainter& p) override;
    void copierReglages(Control& modele) override;

protected:
    void reinitialiser() override;

private:
    QImage image_;
    bool etirer_ = false;
    int bordure_ = 0;
};

} // namespace forms
