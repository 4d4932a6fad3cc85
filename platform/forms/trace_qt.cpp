/*
 * Turns numeric border styles and draw modes into Qt pens and composition modes, through two
 * independent functions that keep no state.
 */
#include "platform/forms/trace_qt.h"

namespace forms::detail
{

QPen plumeBordure(int style, int largeur, gdi::Couleur couleur)
{
    if (style == 0)
        return QPen(Qt::NoPen);
    QPen p(gdi::versQColor(couleur));
    p.setWidth(std::max(1, largeur));
    p.setCapStyle(Qt::FlatCap);
    // Dashes apply to pens of one pixel only: style 2 at width 1 is dashed, at width 3 solid.
    // Styles 1 and 6 stay solid at any width.
    if (largeur <= 1) {
        switch (style) {
        case 2:
            p.setStyle(Qt::DashLine);
            break;
        case 3:
            p.setStyle(Qt::DotLine);
            break;
        case 4:
            p.setStyle(Qt::DashDotLine);
            break;
        case 5:
            p.setStyle(Qt::DashDotDotLine);
            break;
        default:
            break;
        }
    }
    return p;
}

// couleur is also an output: modes 1 and 16 replace it with black or white and then draw as a
// plain copy. The caller must therefore build its pen or brush after this call, from the changed
// colour.
QPainter::CompositionMode modeComposition(int drawMode, QColor& couleur)
{
    switch (drawMode) {
    case 1:
        couleur = Qt::black;
        return QPainter::CompositionMode_SourceOver;
    case 16:
        couleur = Qt::white;
        return QPainter::CompositionMode_SourceOver;
    case 4:
        return QPainter::RasterOp_NotSource;
    case 6:
        return QPainter::RasterOp_NotDestination;
    case 7:
        return QPainter::RasterOp_SourceXorDestination;
    case 9:
        return QPainter::RasterOp_SourceAndDestination;
    case 10:
        return QPainter::RasterOp_NotSourceXorDestination;
    case 15:
        return QPainter::RasterOp_SourceOrDestination;
    case 2:
        return QPainter::RasterOp_NotSourceAndNotDestination;
    case 3:
        return QPainter::RasterOp_NotSourceAndDestination;
    case 5:
        return QPainter::RasterOp_SourceAndNotDestination;
    case 8:
        return QPainter::RasterOp_NotSourceOrNotDestination;
    case 12:
        return QPainter::RasterOp_NotSourceOrDestination;
    case 14:
        return QPainter::RasterOp_SourceOrNotDestination;
    // Mode 13, the plain copy, lands here, as do 11 and numbers outside 1 to 16.
    default:
        return QPainter::CompositionMode_SourceOver;
    }
}

} // namespace forms::detail
