// SHAPE: the element control that draws its figure (rectangle, square,
// oval, circle, rounded rectangle or rounded square) over the whole control,
// with its border style, width and colour, its fill pattern and colour, its
// back style and its mix mode (the 16 pen raster operations, 13 "copy pen").
// The surface behind the figure takes the back colour, so a transparent
// figure with a patterned fill shows the back colour between the lines.
// A value the figure cannot take (a kind outside 0..5, a border style
// outside 0..6, a fill style outside 0..7, a mix mode outside 1..16) is
// stored and saved while the figure keeps its previous look.
#pragma once

#include "designer/elementsurface.h"

namespace designer
{

class ITShape : public ElementSurface
{
public:
    using ElementSurface::ElementSurface;
    const char* typeName() const override { return "ITShape"; }

    gdi::Couleur BackColor() const { return gdi::Couleur(BackColor_); }
    void setBackColor(gdi::Couleur v) { let(BackColor_, int32_t(v)); }
    gdi::Couleur BorderColor() const { return gdi::Couleur(BorderColor_); }
    void setBorderColor(gdi::Couleur v) { let(BorderColor_, int32_t(v)); }
    gdi::Couleur FillColor() const { return gdi::Couleur(FillColor_); }
    void setFillColor(gdi::Couleur v) { let(FillColor_, int32_t(v)); }
    int32_t Borderstyle() const { return Borderstyle_; }
    void setBorderstyle(int32_t v) { let(Borderstyle_, v); }
    int32_t BackStyle() const { return BackStyle_; }
    void setBackStyle(int32_t v) { let(BackStyle_, v); }
    int32_t BorderWidth() const { return BorderWidth_; }
    void setBorderWidth(int32_t v) { let(BorderWidth_, v); }
    int32_t DrawMode() const { return DrawMode_; }
    void setDrawMode(int32_t v) { let(DrawMode_, v); }
    int32_t FillStyle() const { return FillStyle_; }
    void setFillStyle(int32_t v) { let(FillStyle_, v); }
    int32_t Shape() const { return Shape_; }
    void setShape(int32_t v) { let(Shape_, v); }

    // The figure as drawn now (what the face shows).
    struct Figure {
        int forme = 0, bordure = 3, fond = 1, largeur = 1, mode = 13, motif = 0;
        int32_t couleurfond = 0xFFFFFF, couleurbord = 0, couleurmotif = 0xFFFFFF;
    };
    const Figure& figure() const { return figure_; }

protected:
    std::vector<Cle> cles() override;
    void valeursinitiales() override;
    bool appliquerproprietes() override;
    void dessiner() override;

private:
    int32_t BackColor_ = 0xFFFFFF, BorderColor_ = 0, FillColor_ = 0xFFFFFF;
    int32_t Borderstyle_ = 3, BackStyle_ = 1, BorderWidth_ = 1, DrawMode_ = 13, FillStyle_ = 0, Shape_ = 0;
    Figure figure_;
};

} // namespace designer
