// Line: a segment painted by its container (windowless), between (X1, Y1)
// and (X2, Y2) in the container's scale. It raises no events: a press on
// it reaches the container underneath.
#pragma once

#include "platform/forms/control.h"

namespace forms
{

class Line : public ControlSansFenetre
{
public:
    using ControlSansFenetre::ControlSansFenetre;
    const char* typeName() const override { return "Line"; }

    float x1();
    float y1();
    float x2();
    float y2();
    void setX1(float v);
    void setY1(float v);
    void setX2(float v);
    void setY2(float v);
    gdi::Couleur borderColor();
    void setBorderColor(gdi::Couleur c);
    int borderWidth();
    void setBorderWidth(int v);
    int borderStyle();
    void setBorderStyle(int v);
    int drawMode();
    void setDrawMode(int v);

    void peindre(QPainter& p) override;
    bool recoitSouris(QPoint) override { return false; }
    void copierReglages(Control& modele) override;

protected:
    void reinitialiser() override;

private:
    void placer();
    QPoint a_, b_; // pixels of the container
    gdi::Couleur couleur_ = 0x80000008u;
    int largeur_ = 1, style_ = 1, mode_ = 13;
};

} // namespace forms
