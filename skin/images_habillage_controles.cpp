// Check-box strips (twelve 13 x 13 cells: unchecked, checked and mixed,
// each normal, hot, pressed, disabled) and the slider pictures (thumbs of
// two cells, normal and hot, whose corner pixel is the backdrop; tracks
// with three-pixel end caps).
#include "skin/images_habillage_dessin.h"

#include <QPainterPath>
#include <array>

namespace skin::dessin
{

namespace
{

// The tables in imageControle fill these fields by position, so their order is part of the
// contract: outline, gradient top, gradient bottom, then the mark.
struct TeintesCase {
    QColor trait, haut, bas, marque;
};

// Normal, hot, pressed and disabled looks of one strip.
using LooksCase = std::array<TeintesCase, 4>;

// The points are fractions of the cell, so the tick scales with it: in a 13-pixel cell it runs
// from about (2.9, 6.8) down to (5.5, 9.4) and up to (10.1, 3.9).
void marqueCoche(QPainter& p, const QRectF& r, const QColor& c)
{
    // Smoothing and the thick round pen must not outlast the tick: casesACocher goes on drawing
    // crisp cells with the same painter.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(c, 1.8);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    QPainterPath chemin;
    chemin.moveTo(r.left() + r.width() * 0.22, r.top() + r.height() * 0.52);
    chemin.lineTo(r.left() + r.width() * 0.42, r.top() + r.height() * 0.72);
    chemin.lineTo(r.left() + r.width() * 0.78, r.top() + r.height() * 0.30);
    p.drawPath(chemin);
    p.restore();
}

// The cell width comes from the picture's width, which should be a multiple of 12 (156 gives 13);
// any remainder stays as a plain strip on the right.
QImage casesACocher(QSize t, const LooksCase& looks)
{
    const int lc = t.width() / 12, hc = t.height();
    QImage image = nouvelle(t.width(), hc, looks[0].bas);
    QPainter p(&image);
    for (int i = 0; i < 12; ++i) {
        // The index holds two things, the look in i % 4 and the mark in i / 4: cell 6 is look 2
        // (pressed) with mark 1 (checked).
        const TeintesCase& c = looks[std::size_t(i % 4)];
        const QRect cellule(i * lc, 0, lc, hc);
        p.fillRect(cellule, degradeVertical(cellule, c.haut, c.bas));
        p.setPen(c.trait);
        p.setBrush(Qt::NoBrush);
        // A one-pixel pen draws an outline one pixel wider and higher than its rectangle; without
        // the -1 it would spill into the next cell and be lost at the bottom.
        p.drawRect(cellule.adjusted(0, 0, -1, -1));
        const int coche = i / 4; // 0 unchecked, 1 checked, 2 mixed
        // The mixed mark is a plain square inset by 3 pixels, 7 x 7 in a 13-pixel cell.
        if (coche == 1)
            marqueCoche(p, QRectF(cellule), c.marque);
        else if (coche == 2)
            p.fillRect(cellule.adjusted(3, 3, -3, -3), c.marque);
    }
    return image;
}

// The backdrop that slider thumbs and tracks stand on (the button face of forms).
const QColor fondCurseur(0xF0, 0xF0, 0xF0);

QImage poucesCurseur(QSize t, bool vertical)
{
    const int lc = t.width() / 2, hc = t.height();
    QImage image = nouvelle(t.width(), hc, fondCurseur);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // One row per cell, normal then hot: outline, gradient start, gradient end.
    const std::array<std::array<QColor, 3>, 2> teintes{{
        {QColor(0x86, 0x8A, 0x90), QColor(0xFD, 0xFD, 0xFD), QColor(0xDF, 0xE1, 0xE4)},
        {QColor(0x3C, 0x78, 0xC3), QColor(0xFF, 0xFF, 0xFF), QColor(0xD3, 0xE3, 0xF5)},
    }};
    for (int i = 0; i < 2; ++i) {
        // With smoothing on, the half-pixel shift centres the pen on whole pixels, so the straight
        // edges stay sharp. A 9-pixel cell spans 0.5 to 8.5 and its pen covers exactly 0 to 9.
        const QRectF r(i * lc + 0.5, 0.5, lc - 1, hc - 1);
        // The shading runs across the direction of travel: left to right on the vertical slider's
        // thumb, top to bottom on the horizontal one.
        QLinearGradient g = vertical ? QLinearGradient(r.topLeft(), r.topRight())
                                     : QLinearGradient(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, teintes[std::size_t(i)][1]);
        g.setColorAt(1, teintes[std::size_t(i)][2]);
        p.setPen(teintes[std::size_t(i)][0]);
        p.setBrush(g);
        p.drawRoundedRect(r, 2.5, 2.5);
    }
    // The corner pixel gives the backdrop: keep it exact.
    image.setPixel(0, 0, fondCurseur.rgb());
    return image;
}

QImage pisteCurseur(QSize t, bool vertical)
{
    // Drawn horizontal (15 x 4), turned for the vertical track.
    const int l = vertical ? t.height() : t.width(), h = vertical ? t.width() : t.height();
    QImage image = nouvelle(l, h, QColor(0xD2, 0xD4, 0xD7));
    QPainter p(&image);
    // Dark top and left edges against light bottom and right ones make the groove look sunken. The
    // fills overlap at the corners, which are overwritten afterwards.
    p.fillRect(0, 0, l, 1, QColor(0x98, 0x9C, 0xA2));
    p.fillRect(0, h - 1, l, 1, QColor(0xFA, 0xFA, 0xFA));
    p.fillRect(0, 0, 1, h, QColor(0x98, 0x9C, 0xA2));
    p.fillRect(l - 1, 0, 1, h, QColor(0xFA, 0xFA, 0xFA));
    // Rounded ends: the outer corners take the backdrop.
    for (int x : {0, l - 1})
        for (int y : {0, h - 1})
            image.setPixel(x, y, fondCurseur.rgb());
    if (!vertical)
        return image;
    // A transform may change the pixel format, while the pictures are expected in RGB32.
    return image.transformed(QTransform().rotate(90)).convertToFormat(QImage::Format_RGB32);
}

} // namespace

// Each check-box table lists its rows as normal, hot, pressed, disabled, the order casesACocher
// indexes. The disabled rows repeat one colour for both gradient ends, which gives a flat face.
QImage imageControle(int numero, QSize t)
{
    switch (numero) {
    case 118: // blue accents on white
        return casesACocher(
            t, {{{QColor(0x8C, 0x8F, 0x94), Qt::white, QColor(0xEE, 0xEF, 0xF1), QColor(0x2B, 0x5F, 0xA3)},
                 {QColor(0x3C, 0x78, 0xC3), Qt::white, QColor(0xE3, 0xEE, 0xFA), QColor(0x2B, 0x5F, 0xA3)},
                 {QColor(0x2B, 0x5F, 0xA3), QColor(0xD4, 0xE3, 0xF4), QColor(0xC4, 0xD8, 0xEF),
                  QColor(0x1E, 0x47, 0x7D)},
                 {QColor(0xC6, 0xC8, 0xCB), QColor(0xF4, 0xF4, 0xF4), QColor(0xF4, 0xF4, 0xF4),
                  QColor(0xB2, 0xB4, 0xB8)}}});
    // The pressed gradient is darker at the top than at the bottom, the reverse of the normal and
    // hot ones, so the box looks pushed in.
    case 119: // dark
        return casesACocher(
            t, {{{QColor(0x22, 0x24, 0x28), QColor(0x52, 0x57, 0x5F), QColor(0x44, 0x48, 0x4F), Qt::white},
                 {QColor(0x14, 0x16, 0x18), QColor(0x66, 0x6C, 0x76), QColor(0x55, 0x5A, 0x63), Qt::white},
                 {QColor(0x14, 0x16, 0x18), QColor(0x2C, 0x2F, 0x34), QColor(0x36, 0x39, 0x3F), Qt::white},
                 {QColor(0x5C, 0x5F, 0x64), QColor(0x80, 0x83, 0x88), QColor(0x80, 0x83, 0x88),
                  QColor(0xA8, 0xAA, 0xAE)}}});
    // The hot outline is the same green as the accent line of frame style 2.
    case 120: // green
        return casesACocher(
            t, {{{QColor(0x8F, 0x97, 0x8A), Qt::white, QColor(0xEE, 0xF1, 0xEB), QColor(0x4A, 0x97, 0x05)},
                 {QColor(0x56, 0xAF, 0x06), Qt::white, QColor(0xE6, 0xF3, 0xDA), QColor(0x4A, 0x97, 0x05)},
                 {QColor(0x3F, 0x7E, 0x06), QColor(0xD5, 0xEA, 0xC2), QColor(0xC6, 0xE1, 0xAE),
                  QColor(0x33, 0x67, 0x04)},
                 {QColor(0xC6, 0xCA, 0xC2), QColor(0xF4, 0xF5, 0xF3), QColor(0xF4, 0xF5, 0xF3),
                  QColor(0xB4, 0xB9, 0xB0)}}});
    // The normal and hot outlines repeat the border and outer line colours of frame style 0.
    case 121: // slate
        return casesACocher(
            t, {{{QColor(0x74, 0x7B, 0x84), Qt::white, QColor(0xEC, 0xED, 0xEF), QColor(0x4E, 0x54, 0x5B)},
                 {QColor(0x4E, 0x54, 0x5B), Qt::white, QColor(0xE2, 0xE5, 0xE9), QColor(0x2E, 0x33, 0x38)},
                 {QColor(0x3E, 0x43, 0x49), QColor(0xD3, 0xD7, 0xDC), QColor(0xC5, 0xCA, 0xD0),
                  QColor(0x2E, 0x33, 0x38)},
                 {QColor(0xC4, 0xC7, 0xCB), QColor(0xF4, 0xF4, 0xF4), QColor(0xF4, 0xF4, 0xF4),
                  QColor(0xB0, 0xB3, 0xB7)}}});
    // Thumbs and tracks alternate: 122 and 123 serve the horizontal slider, 124 and 125 the
    // vertical one, as Skwop::slidat hands them out.
    case 122:
        return poucesCurseur(t, false);
    case 124:
        return poucesCurseur(t, true);
    case 123:
        return pisteCurseur(t, false);
    case 125:
        return pisteCurseur(t, true);
    default:
        return {};
    }
}

} // namespace skin::dessin
