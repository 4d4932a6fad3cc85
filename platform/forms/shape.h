// Shape: a rectangle, square, oval, circle or rounded box painted by its
// container (windowless). It raises no events: a press reaches the
// container underneath.
#pragma once

#include "platform/forms/control.h"

namespace forms
{

class Shape : public ControlSansFenetre
{
public:
    using ControlSansFenetre::ControlSansFenetre;
    const char* typeName() const override { return "Shape"; }

    int shape(); // 0 rectangle, 1 square, 2 oval, 3 circle, 4 rounded rectangle, 5 rounded square
    void setShape(int v);
    int fillStyle(); // 0 solid, 1 transparent, 2..7 hatches
    void setFillStyle(int v);
    gdi::Couleur fillColor();
    void setFillColor(gdi::Couleur c);
    gdi::Couleur borderColor();
    void setBorderColor(gdi::Couleur c);
    int borderWidth();
    void setBorderWidth(int v);
    int borderStyle(); // 0 transparent .. 6 inside solid
    void setBorderStyle(int v);
    int backStyle(); // 0 transparent, 1 opaque
    void setBackStyle(int v);
    int drawMode();
    void setDrawMode(int v);

    void peindre(QPainter& p) override;
    bool recoitSouris(QPoint) override { return false; }
    // A border wider than the shape reaches past its rectangle.
    QRect etendue() const override
    {
        return px_.adjusted(-largeurBord_ - 1, -largeurBord_ - 1, largeurBord_ + 1, largeurBord_ + 1);
    }
    void copierReglages(Control& modele) override;

protected:
    void reinitialiser() override;
    gdi::Couleur couleurFondDefaut() const override { return 0x80000005u; }

private:
    int forme_ = 0, styleRemplissage_ = 1, largeurBord_ = 1, styleBord_ = 1, fondStyle_ = 0, mode_ = 13;
    gdi::Couleur remplissage_ = 0, bord_ = 0x80000008u;
};

} // namespace forms
