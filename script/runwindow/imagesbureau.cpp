/*
 * Paints the desk's pictures on request from fixed colours, with nothing cached between calls.
 * Each piece of the bar starts from barre, the same gradient over 40 rows, so pieces set side by
 * side join without a seam. fondbureau stands apart and paints at the size it is given.
 */
#include "script/runwindow/imagesbureau.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace Vexo
{

namespace
{

const QColor couleurbarrehaut(0x34, 0x44, 0x58), couleurbarrebas(0x1E, 0x28, 0x35), reflet(0x5B, 0x6E, 0x86);
const QColor accent(0x2F, 0x7C, 0xD6), accentbas(0x1D, 0x57, 0x9E);

// The bar under every piece: its gradient and the light line on top.
QImage barre(int largeur)
{
    // A new QImage holds undefined pixels; the gradient below covers them all, so no clearing is
    // needed.
    QImage image(largeur, 40, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    QLinearGradient g(0, 0, 0, 40);
    g.setColorAt(0, couleurbarrehaut);
    g.setColorAt(1, couleurbarrebas);
    p.fillRect(image.rect(), g);
    p.setPen(reflet);
    p.drawLine(0, 0, largeur, 0);
    return image;
}

QImage demarrer()
{
    QImage image = barre(69);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel offsets put the one-pixel outline on whole pixels: an edge at x = 4.5 covers
    // 4 to 5.
    const QRectF bouton(4.5, 5.5, 58, 29);
    QLinearGradient g(bouton.topLeft(), bouton.bottomLeft());
    g.setColorAt(0, accent.lighter(112));
    g.setColorAt(1, accentbas);
    p.setPen(QPen(QColor(0x16, 0x3F, 0x73), 1));
    p.setBrush(g);
    p.drawRoundedRect(bouton, 6, 6);
    // Four panes, the desk's mark.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // i % 2 is the column and i / 2 the row, 7 apart: pane 3 starts at (18, 19) and ends at x =
    // 23.5, clear of the text at 27.
    for (int i = 0; i < 4; ++i)
        p.drawRoundedRect(QRectF(11 + (i % 2) * 7, 12 + (i / 2) * 7, 5.5, 5.5), 1.2, 1.2);
    QFont police("Liberation Sans");
    police.setPixelSize(11);
    police.setBold(true);
    p.setFont(police);
    p.setPen(Qt::white);
    p.drawText(QRectF(27, 5, 34, 30), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Menu"));
    return image;
}

QImage separateur()
{
    QImage image = barre(20);
    QPainter p(&image);
    p.setPen(QColor(0x12, 0x19, 0x22));
    // A dark line with a light one beside it reads as a groove.
    p.drawLine(9, 7, 9, 33);
    p.setPen(reflet);
    p.drawLine(10, 7, 10, 33);
    return image;
}

QImage fermer()
{
    QImage image = barre(30);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xD9, 0x4F, 0x43));
    // Centred on (15, 20), the middle of the piece; the cross reaches 3.5 to each side of that
    // point.
    p.drawEllipse(QRectF(5, 10, 20, 20));
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(11.5, 16.5), QPointF(18.5, 23.5));
    p.drawLine(QPointF(18.5, 16.5), QPointF(11.5, 23.5));
    return image;
}

} // namespace

QImage imagebureau(PieceBureau piece)
{
    switch (piece) {
    case PieceBureau::Demarrer:
        return demarrer();
    case PieceBureau::Separateur:
        return separateur();
    case PieceBureau::Remplissage:
        return barre(32);
    case PieceBureau::Fermer:
        return fermer();
    }
    return {};
}

QImage fondbureau(int largeur, int hauteur)
{
    // QImage is null at a zero or negative size and could not be painted on, so 0 x 300 becomes 1
    // x 300.
    QImage image(std::max(1, largeur), std::max(1, hauteur), QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, 0, image.height());
    g.setColorAt(0, QColor(0x3C, 0x6E, 0x9E));
    g.setColorAt(1, QColor(0x1B, 0x35, 0x52));
    p.fillRect(image.rect(), g);
    // For 1000 x 500 the glow is centred on (300, 175) with a radius of 600. Past the radius the
    // last, fully transparent colour continues, so filling the whole image leaves the rest of the
    // gradient as it was.
    QRadialGradient lueur(QPointF(image.width() * 0.3, image.height() * 0.35), image.width() * 0.6);
    lueur.setColorAt(0, QColor(255, 255, 255, 46));
    lueur.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(image.rect(), lueur);
    return image;
}

} // namespace Vexo
