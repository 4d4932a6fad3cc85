// What the GDIPLUS letters share: the opacity and the gradient line kept
// between statements, the started flag, the canvas a target number names
// (0..24 the surfaces, 25 the sheet, 26 the sprite stage when there is
// one) with an anti-aliased painter on its picture, and the colours and
// brushes made from the operands.
#pragma once

#include <QBrush>
#include <QColor>
#include <QPainter>
#include <QPoint>
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/gdi/dc.h"
#include "script/gadgets/ciblesdessin.h"

namespace Vexo::gdiplus
{

extern uint8_t alphagdi;
extern QPoint pointdegrade1, pointdegrade2;
extern int16_t gdipdemarre;

// 1 starts the library (here only the flag is kept), anything else stops it.
void ouvrefermegdip(int mode);

// The picture a target number names and a painter on it.
class Toile
{
public:
    // Limits the target to 0..26; false for the stage when there is none,
    // or without a window.
    bool ouvrir(double cible);
    QPainter& painter() { return *painter_; }
    QImage& image() { return bitmap_.image(); }
    const dessin::Cible& cible() const { return cible_; }
    int32_t decalage() const { return cible_.decalage(); }
    // Ends the painting and refreshes the surface or the sheet (not the stage).
    void fermer();
    ~Toile() { fermer(); }

private:
    dessin::Cible cible_;
    gdi::Bitmap bitmap_;
    std::optional<QPainter> painter_;
};

// A colour operand as ARGB with the opacity (a value outside 32 bits is 0).
QColor argb(double couleur);
// The linear gradient from colour 1 at `pointdegrade1` to colour 2 at
// `pointdegrade2`, repeated beyond them.
QBrush degrade(double couleur1, double couleur2);

} // namespace Vexo::gdiplus
