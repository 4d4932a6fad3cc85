/*
 * Draws the symbols of the icons as vector shapes on a field of 32 by 32 units, y growing
 * downwards; the caller scales the painter to the size it wants. dessinerSymbole sets a dark
 * outline pen and a light-to-full gradient brush from one colour, then passes the symbol to one of
 * two switches, by its number. Each case starts from that pen and brush and changes them for its
 * later parts, so the order of the calls decides both the colours and what covers what. Pen and
 * brush are not put back at the end.
 */
#include "controls/icones_dessins.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace controls::icones
{

namespace
{

// Icons 1..150: folder, document, disk, gear, star, heart, check, cross,
// arrows, play, note, picture, globe, information.
void dessinerAncien(QPainter& p, int symbole, const QColor& c, const QColor& sombre)
{
    // The default case draws the last symbol of this set, and would also take a number that has no
    // case.
    switch (symbole) {
    case 0: { // folder
        QPainterPath f;
        f.moveTo(3, 8);
        f.lineTo(12, 8);
        f.lineTo(15, 11);
        f.lineTo(29, 11);
        f.lineTo(29, 27);
        f.lineTo(3, 27);
        // Filling closes a path by itself but the outline does not: without this the left edge
        // would have no line.
        f.closeSubpath();
        p.drawPath(f);
        p.drawLine(QPointF(3, 14), QPointF(29, 14));
        break;
    }
    case 1: { // document
        QPainterPath d;
        d.moveTo(7, 3);
        d.lineTo(20, 3);
        d.lineTo(26, 9);
        d.lineTo(26, 29);
        d.lineTo(7, 29);
        d.closeSubpath();
        p.setBrush(QColor(250, 250, 250));
        p.drawPath(d);
        p.setPen(QPen(c, 2));
        // Gives three lines of text, at 13, 18 and 23; the next, 28, is past the limit.
        for (int y = 13; y <= 24; y += 5)
            p.drawLine(QPointF(11, y), QPointF(22, y));
        break;
    }
    case 2: // disk
        p.drawRoundedRect(QRectF(4, 4, 24, 24), 3, 3);
        // The two light parts come after the body because they are painted over it.
        p.setBrush(QColor(245, 245, 245));
        p.drawRect(QRectF(9, 4, 14, 9));
        p.drawRect(QRectF(8, 18, 16, 10));
        break;
    case 3: { // gear
        // The saved transform must be back before the circles: they are placed in field units, and
        // would otherwise be moved by another 16, 16.
        p.save();
        p.translate(16, 16);
        // Eight turns of 45 degrees make the full circle. A tooth reaches from 14 down to 8 units
        // from the centre, and the disc of radius 10 drawn next hides its inner end. At y -14 to
        // -8 a tooth lies before the start of the gradient, so it takes the light colour
        // throughout.
        for (int i = 0; i < 8; ++i) {
            p.drawRect(QRectF(-2.5, -14, 5, 6));
            p.rotate(45);
        }
        p.restore();
        p.drawEllipse(QPointF(16, 16), 10, 10);
        p.setBrush(QColor(250, 250, 250));
        p.drawEllipse(QPointF(16, 16), 4, 4);
        break;
    }
    case 4: { // star
        QPolygonF s;
        for (int i = 0; i < 10; ++i) {
            // Ten points 36 degrees apart, on radius 14 and 6 in turn, starting straight up: i = 0
            // gives (16, 3), i = 1 about (19.5, 12.1). The centre is at y 17 because the lower
            // tips reach down only to about 28.3.
            const double r = i % 2 ? 6.0 : 14.0, a = -M_PI / 2 + i * M_PI / 5;
            s << QPointF(16 + r * std::cos(a), 17 + r * std::sin(a));
        }
        p.drawPolygon(s);
        break;
    }
    case 5: { // heart
        QPainterPath h;
        // The right half mirrors the left about x = 16 (2 with 30, 10 with 22, 13 with 19), so a
        // change to one side needs the same on the other. The last curve ends at the starting
        // point and closes the outline.
        h.moveTo(16, 28);
        h.cubicTo(2, 18, 2, 6, 10, 6);
        h.cubicTo(13, 6, 15, 8, 16, 11);
        h.cubicTo(17, 8, 19, 6, 22, 6);
        h.cubicTo(30, 6, 30, 18, 16, 28);
        p.drawPath(h);
        break;
    }
    case 6: // check
        p.drawEllipse(QRectF(3, 3, 26, 26));
        p.setPen(QPen(Qt::white, 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(10, 16), QPointF(14, 21), QPointF(22, 11)}));
        break;
    case 7: // cross
        p.drawEllipse(QRectF(3, 3, 26, 26));
        p.setPen(QPen(Qt::white, 3.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(11, 11), QPointF(21, 21));
        p.drawLine(QPointF(21, 11), QPointF(11, 21));
        break;
    case 8: // arrow right
        p.drawPolygon(QPolygonF({QPointF(4, 12), QPointF(16, 12), QPointF(16, 5), QPointF(28, 16),
                                 QPointF(16, 27), QPointF(16, 20), QPointF(4, 20)}));
        break;
    case 9: // arrow left
        // The right arrow with each x replaced by 32 - x.
        p.drawPolygon(QPolygonF({QPointF(28, 12), QPointF(16, 12), QPointF(16, 5), QPointF(4, 16),
                                 QPointF(16, 27), QPointF(16, 20), QPointF(28, 20)}));
        break;
    case 10: // play
        p.drawPolygon(QPolygonF({QPointF(8, 4), QPointF(27, 16), QPointF(8, 28)}));
        break;
    case 11: // music note
        p.drawEllipse(QRectF(5, 20, 9, 7));
        p.drawEllipse(QRectF(18, 17, 9, 7));
        p.setPen(QPen(sombre, 2.5));
        // Both stems are 16 units long and stand just inside the right edge of their note head.
        // The second head is 3 units higher, so the beam climbs by 3 as well.
        p.drawLine(QPointF(13.5, 23), QPointF(13.5, 7));
        p.drawLine(QPointF(26.5, 20), QPointF(26.5, 4));
        p.drawLine(QPointF(13.5, 7), QPointF(26.5, 4));
        break;
    case 12: // picture
        p.setBrush(QColor(235, 245, 255));
        p.drawRoundedRect(QRectF(3, 5, 26, 22), 2, 2);
        p.setBrush(c);
        p.drawPolygon(
            QPolygonF({QPointF(5, 25), QPointF(13, 14), QPointF(19, 21), QPointF(22, 17), QPointF(27, 25)}));
        p.setBrush(QColor(250, 200, 40));
        p.drawEllipse(QPointF(22, 11), 3, 3);
        break;
    case 13: // globe
        p.drawEllipse(QRectF(3, 3, 26, 26));
        // Without this the inner ellipse would be filled and not just drawn as a meridian. The pen
        // that follows is slightly transparent and lets the colour through.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(255, 255, 255, 200), 1.4));
        p.drawEllipse(QRectF(10, 3, 12, 26));
        p.drawLine(QPointF(3, 16), QPointF(29, 16));
        // At this height the circle spans about 5 to 27, so the line from 6 to 26 stays inside it.
        p.drawLine(QPointF(6, 9), QPointF(26, 9));
        p.drawLine(QPointF(6, 23), QPointF(26, 23));
        break;
    default: // information
        p.drawEllipse(QRectF(3, 3, 26, 26));
        // No pen, so that the dot and bar of the letter stay pure white without a dark rim.
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(16, 9.5), 2.2, 2.2);
        p.drawRoundedRect(QRectF(14, 13, 4, 12), 1.5, 1.5);
        break;
    }
}

// Icons 151..377: house, padlock, key, person, envelope, printer, calendar,
// clock, magnifier, bin, pencil, scissors, clipboard, camera, telephone,
// bulb, flag, bell, chart, calculator, database, cloud, screen.
void dessinerNouveau(QPainter& p, int symbole, const QColor& c, const QColor& sombre)
{
    const QColor blanc(250, 250, 250);
    // The numbers start again at 0 here, as the caller has taken off the count of the first set.
    switch (symbole) {
    case 0: // house
        p.drawPolygon(QPolygonF({QPointF(16, 3), QPointF(30, 15), QPointF(26, 15), QPointF(26, 29),
                                 QPointF(6, 29), QPointF(6, 15), QPointF(2, 15)}));
        p.setBrush(blanc);
        p.drawRect(QRectF(13, 19, 6, 10));
        break;
    case 1: // padlock
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(sombre, 3));
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from the right, so this is
        // the upper half. It ends at y 11, the middle of its rectangle, where the two legs take
        // over.
        p.drawArc(QRectF(9, 3, 14, 16), 0, 180 * 16);
        p.drawLine(QPointF(9, 11), QPointF(9, 15));
        p.drawLine(QPointF(23, 11), QPointF(23, 15));
        p.setPen(QPen(sombre, 1.6));
        p.setBrush(c);
        // Drawn after the shackle, so that the body from y 14 covers the ends of the legs at 15.
        p.drawRoundedRect(QRectF(5, 14, 22, 16), 2.5, 2.5);
        p.setBrush(blanc);
        p.drawEllipse(QPointF(16, 21), 2.2, 2.2);
        break;
    case 2: // key
        p.drawEllipse(QRectF(3, 9, 14, 14));
        p.drawPolygon(
            QPolygonF({QPointF(16, 14), QPointF(29, 14), QPointF(29, 22), QPointF(26, 22), QPointF(26, 18),
                       QPointF(23, 18), QPointF(23, 21), QPointF(20, 21), QPointF(20, 18), QPointF(16, 18)}));
        p.setBrush(blanc);
        p.drawEllipse(QPointF(9, 16), 2.5, 2.5);
        break;
    case 3: // person
        p.drawEllipse(QRectF(10, 3, 12, 12));
        // The upper half of an ellipse whose middle is at y 29: the shoulders rise to 16 and the
        // chord closes them with a flat base. An arc would not be filled.
        p.drawChord(QRectF(4, 16, 24, 26), 0, 180 * 16);
        break;
    case 4: // envelope
        p.drawRect(QRectF(3, 7, 26, 19));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(blanc, 1.8));
        p.drawPolyline(QPolygonF({QPointF(4, 8.5), QPointF(16, 18), QPointF(28, 8.5)}));
        break;
    case 5: // printer
        // Drawn from back to front: the blank sheet, the body over its lower edge, then the
        // printed sheet over the front of the body.
        p.setBrush(blanc);
        p.drawRect(QRectF(9, 3, 14, 9));
        p.setBrush(c);
        p.drawRoundedRect(QRectF(3, 11, 26, 12), 2, 2);
        p.setBrush(blanc);
        p.drawRect(QRectF(9, 19, 14, 10));
        p.setPen(QPen(c, 1.4));
        p.drawLine(QPointF(12, 23), QPointF(20, 23));
        p.drawLine(QPointF(12, 26), QPointF(20, 26));
        break;
    case 6: { // calendar
        p.setBrush(blanc);
        p.drawRoundedRect(QRectF(4, 6, 24, 23), 2, 2);
        p.setBrush(c);
        p.drawRect(QRectF(4, 6, 24, 7));
        p.setPen(Qt::NoPen);
        p.setBrush(sombre);
        // Four columns and three rows; the last cell ends at 25.9 and 26.7, inside the page that
        // ends at 28 and 29.
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x)
                p.drawRect(QRectF(7 + x * 5.3, 15.5 + y * 4.3, 3, 2.6));
        // A pen is needed again for the two rings, as lines drawn with no pen would not show.
        p.setPen(QPen(sombre, 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(10, 3), QPointF(10, 8));
        p.drawLine(QPointF(22, 3), QPointF(22, 8));
        break;
    }
    case 7: // clock
        p.drawEllipse(QRectF(3, 3, 26, 26));
        p.setBrush(blanc);
        p.drawEllipse(QRectF(6.5, 6.5, 19, 19));
        p.setPen(QPen(sombre, 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(16, 16), QPointF(16, 9));
        p.drawLine(QPointF(16, 16), QPointF(21, 19));
        break;
    case 8: // magnifier
        // The handle goes first so that the lens covers its upper end; its round cap reaches under
        // the rim.
        p.setPen(QPen(sombre, 4.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(20, 20), QPointF(28, 28));
        p.setPen(QPen(sombre, 2.4));
        p.setBrush(QColor(225, 240, 255));
        p.drawEllipse(QRectF(4, 4, 18, 18));
        p.setPen(QPen(c, 2));
        p.setBrush(Qt::NoBrush);
        // From 90 degrees over another 90: the upper left quarter, as a glint on the glass.
        p.drawArc(QRectF(8, 8, 10, 10), 90 * 16, 90 * 16);
        break;
    case 9: // bin
        p.drawRect(QRectF(5, 6, 22, 4));
        p.drawPolygon(QPolygonF({QPointF(7, 10), QPointF(25, 10), QPointF(23, 29), QPointF(9, 29)}));
        p.setPen(QPen(blanc, 1.6));
        for (double x : {12.5, 16.0, 19.5})
            p.drawLine(QPointF(x, 13), QPointF(x, 26));
        p.setPen(QPen(sombre, 1.6));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(12, 3, 8, 3));
        break;
    case 10: // pencil
        // The pencil is laid out along the x axis around 0, 0 and turned as a whole. Minus 45
        // degrees is anticlockwise, so the point at (15, 0) ends near (26.6, 5.4), at the upper
        // right.
        p.save();
        p.translate(16, 16);
        p.rotate(-45);
        p.drawRect(QRectF(-10, -4, 18, 8));
        p.setBrush(QColor(240, 210, 160));
        p.drawPolygon(QPolygonF({QPointF(8, -4), QPointF(15, 0), QPointF(8, 4)}));
        p.setBrush(QColor(230, 140, 150));
        p.drawRect(QRectF(-14, -4, 4, 8));
        p.restore();
        break;
    case 11: // scissors
        // Also keeps the two finger rings open, so the blade ends stay visible through them.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(sombre, 2.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(9, 3), QPointF(21, 21));
        p.drawLine(QPointF(23, 3), QPointF(11, 21));
        p.setPen(QPen(c, 3));
        p.drawEllipse(QRectF(4, 20, 8, 8));
        p.drawEllipse(QRectF(20, 20, 8, 8));
        break;
    case 12: // clipboard
        p.drawRoundedRect(QRectF(5, 5, 22, 25), 2, 2);
        p.setBrush(blanc);
        p.drawRect(QRectF(8, 9, 16, 18));
        // The clip comes after the paper and the board because it lies over the top edge of the
        // board.
        p.setBrush(QColor(190, 195, 205));
        p.drawRoundedRect(QRectF(11, 2, 10, 6), 1.5, 1.5);
        p.setPen(QPen(c, 1.6));
        for (int y = 13; y <= 23; y += 5)
            p.drawLine(QPointF(11, y), QPointF(21, y));
        break;
    case 13: // camera
        p.drawRoundedRect(QRectF(3, 9, 26, 19), 3, 3);
        p.drawRect(QRectF(11, 5, 10, 5));
        p.setBrush(blanc);
        p.drawEllipse(QPointF(16, 18.5), 6, 6);
        p.setBrush(c);
        p.drawEllipse(QPointF(16, 18.5), 3, 3);
        break;
    case 14: { // telephone handset
        QPainterPath t;
        t.moveTo(7, 4);
        t.lineTo(12, 4);
        t.lineTo(14, 10);
        t.lineTo(11, 13);
        t.cubicTo(13, 17, 15, 19, 19, 21);
        t.lineTo(22, 18);
        t.lineTo(28, 20);
        t.lineTo(28, 25);
        t.cubicTo(28, 27, 26, 29, 24, 28);
        t.cubicTo(14, 26, 6, 18, 4, 8);
        // Comes back to the starting point (7, 4), so the outline is closed without closeSubpath.
        t.cubicTo(3, 6, 5, 4, 7, 4);
        p.drawPath(t);
        break;
    }
    case 15: // bulb
        // The glass is the same yellow in each tint; the screw base below is what takes the icon's
        // colour.
        p.setBrush(QColor(255, 230, 110));
        p.drawEllipse(QRectF(7, 2, 18, 18));
        p.drawRect(QRectF(12, 18, 8, 4));
        p.setBrush(c);
        p.drawRoundedRect(QRectF(11, 22, 10, 7), 2, 2);
        p.setPen(QPen(sombre, 1.2));
        p.drawLine(QPointF(11, 25.5), QPointF(21, 25.5));
        break;
    case 16: // flag
        p.setPen(QPen(sombre, 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(7, 3), QPointF(7, 30));
        // The cloth gets a thinner outline than the pole; its brush is still the gradient from
        // dessinerSymbole.
        p.setPen(QPen(sombre, 1.4));
        p.drawPolygon(
            QPolygonF({QPointF(8, 4), QPointF(27, 4), QPointF(22, 10.5), QPointF(27, 17), QPointF(8, 17)}));
        break;
    case 17: { // bell
        QPainterPath b;
        b.moveTo(5, 24);
        b.cubicTo(8, 21, 8, 17, 8, 13);
        b.cubicTo(8, 7, 12, 4, 16, 4);
        b.cubicTo(20, 4, 24, 7, 24, 13);
        b.cubicTo(24, 17, 24, 21, 27, 24);
        b.closeSubpath();
        p.drawPath(b);
        // Drawn after the bell, so its top at 23.5 overlaps the lower edge at 24.
        p.drawEllipse(QPointF(16, 26.5), 3, 3);
        break;
    }
    case 18: // bar chart
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygonF({QPointF(4, 3), QPointF(4, 28), QPointF(29, 28)}));
        p.setBrush(c);
        // The three bars must end on the axis at y 28: 17 + 11, 8 + 20 and 13 + 15.
        p.drawRect(QRectF(7, 17, 5, 11));
        p.setBrush(c.lighter(130));
        p.drawRect(QRectF(14, 8, 5, 20));
        p.setBrush(c.darker(120));
        p.drawRect(QRectF(21, 13, 5, 15));
        break;
    case 19: // calculator
        p.drawRoundedRect(QRectF(6, 2, 20, 28), 2.5, 2.5);
        p.setBrush(QColor(225, 240, 225));
        p.drawRect(QRectF(9, 5, 14, 6));
        p.setPen(Qt::NoPen);
        p.setBrush(blanc);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x)
                p.drawRect(QRectF(9 + x * 5, 14 + y * 5, 3.6, 3.6));
        break;
    case 20: // database
        p.drawRect(QRectF(5, 7, 22, 19));
        p.drawEllipse(QRectF(5, 22, 22, 7));
        p.setPen(Qt::NoPen);
        // Covers the upper half of the bottom ellipse and most of the straight lower edge, leaving
        // the sides and the lower curve. The same gradient brush is still set, so the cover blends
        // in; the narrower width spares the side lines.
        p.drawRect(QRectF(5.8, 8, 20.4, 18));
        p.setPen(QPen(sombre, 1.6));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(5, 13, 22, 7), 180 * 16, 180 * 16);
        p.setBrush(c.lighter(150));
        // The lid comes last and hides the straight top edge of the body at y 7.
        p.drawEllipse(QRectF(5, 3, 22, 8));
        break;
    case 21: { // cloud
        QPainterPath n;
        n.addEllipse(QRectF(3, 14, 12, 12));
        n.addEllipse(QRectF(9, 7, 14, 14));
        n.addEllipse(QRectF(17, 12, 12, 12));
        n.addRect(QRectF(9, 18, 14, 8));
        // Must be set before simplified: under the default odd-even rule the overlaps of the
        // circles would become holes. simplified then merges the parts into one outline, without
        // lines inside the cloud.
        n.setFillRule(Qt::WindingFill);
        p.drawPath(n.simplified());
        break;
    }
    default: // screen
        p.drawRoundedRect(QRectF(3, 4, 26, 19), 2, 2);
        p.setBrush(QColor(225, 240, 255));
        p.drawRect(QRectF(6, 7, 20, 13));
        p.setBrush(c);
        p.drawRect(QRectF(14, 23, 4, 4));
        p.drawRoundedRect(QRectF(9, 27, 14, 3), 1, 1);
        break;
    }
}

} // namespace

// Symbols are numbered through both sets. Following dessinerIcone with fifteen symbols in the
// first set: icon 17 has i = 16, so symbol 1, the document, in the second tint; icon 151 is symbol
// 15, which arrives as 0, the house.
void dessinerSymbole(QPainter& p, int symbole, const QColor& c)
{
    const QColor sombre = c.darker(150);
    p.setPen(QPen(sombre, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The gradient runs over the height of the field, not of the shape, and scales with the
    // painter; a shape that fills only part of the field shows only that part of the shade.
    QLinearGradient g(0, 0, 0, 32);
    g.setColorAt(0, c.lighter(140));
    g.setColorAt(1, c);
    p.setBrush(g);
    if (symbole < SYMBOLES_ANCIENS)
        dessinerAncien(p, symbole, c, sombre);
    else
        dessinerNouveau(p, symbole - SYMBOLES_ANCIENS, c, sombre);
}

} // namespace controls::icones
