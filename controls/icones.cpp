#include "controls/icones.h"

#include <QPainter>
#include <QPainterPath>
#include <array>
#include <map>

namespace controls
{

int tailleIcones(ListeIcones liste)
{
    switch (liste) {
    case ListeIcones::Petites:
        return 16;
    case ListeIcones::Moyennes:
        return 24;
    case ListeIcones::Grandes:
        return 32;
    }
    return 16;
}

namespace
{

// Fifteen symbols in ten colours make the 150 icons.
constexpr int NOMBRE_SYMBOLES = 15;
const std::array<QColor, 10> teintes = {
    QColor(52, 120, 200), QColor(220, 160, 40), QColor(60, 160, 80),  QColor(200, 60, 60),
    QColor(130, 80, 180), QColor(40, 150, 160), QColor(230, 110, 40), QColor(90, 100, 120),
    QColor(200, 70, 140), QColor(120, 150, 40),
};

void dessinerSymbole(QPainter& p, int symbole, const QColor& c)
{
    // Drawn in a 32 x 32 box; the painter scales it.
    const QColor sombre = c.darker(150);
    p.setPen(QPen(sombre, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QLinearGradient g(0, 0, 0, 32);
    g.setColorAt(0, c.lighter(140));
    g.setColorAt(1, c);
    p.setBrush(g);
    switch (symbole) {
    case 0: { // folder
        QPainterPath f;
        f.moveTo(3, 8);
        f.lineTo(12, 8);
        f.lineTo(15, 11);
        f.lineTo(29, 11);
        f.lineTo(29, 27);
        f.lineTo(3, 27);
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
        for (int y = 13; y <= 24; y += 5)
            p.drawLine(QPointF(11, y), QPointF(22, y));
        break;
    }
    case 2: // disk
        p.drawRoundedRect(QRectF(4, 4, 24, 24), 3, 3);
        p.setBrush(QColor(245, 245, 245));
        p.drawRect(QRectF(9, 4, 14, 9));
        p.drawRect(QRectF(8, 18, 16, 10));
        break;
    case 3: { // gear
        p.save();
        p.translate(16, 16);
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
            const double r = i % 2 ? 6.0 : 14.0, a = -M_PI / 2 + i * M_PI / 5;
            s << QPointF(16 + r * std::cos(a), 17 + r * std::sin(a));
        }
        p.drawPolygon(s);
        break;
    }
    case 5: { // heart
        QPainterPath h;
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
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(255, 255, 255, 200), 1.4));
        p.drawEllipse(QRectF(10, 3, 12, 26));
        p.drawLine(QPointF(3, 16), QPointF(29, 16));
        p.drawLine(QPointF(6, 9), QPointF(26, 9));
        p.drawLine(QPointF(6, 23), QPointF(26, 23));
        break;
    default: // information
        p.drawEllipse(QRectF(3, 3, 26, 26));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(16, 9.5), 2.2, 2.2);
        p.drawRoundedRect(QRectF(14, 13, 4, 12), 1.5, 1.5);
        break;
    }
}

QImage dessinerIcone(int taille, int numero)
{
    QImage image(taille, taille, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(taille / 32.0, taille / 32.0);
    const int i = numero - 1;
    dessinerSymbole(p, i % NOMBRE_SYMBOLES, teintes[(i / NOMBRE_SYMBOLES) % teintes.size()]);
    return image;
}

} // namespace

std::optional<QImage> icone(ListeIcones liste, int numero)
{
    if (numero < 1 || numero > NOMBRE_ICONES)
        return std::nullopt;
    static std::map<std::pair<int, int>, QImage> cache;
    const int taille = tailleIcones(liste);
    auto& image = cache[{taille, numero}];
    if (image.isNull())
        image = dessinerIcone(taille, numero);
    return image;
}

} // namespace controls
