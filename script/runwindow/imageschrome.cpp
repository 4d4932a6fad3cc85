#include "script/runwindow/imageschrome.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace Vexo
{

namespace
{

// The colours of one scheme.
struct Teintes {
    QColor hautclair, hautfonce; // the header's gradient
    QColor filet;                // the header's lower edge
    QColor bande, bandebas;      // the second band
    QColor accent, accentfonce;  // the corner's tab, the quit button
    QColor trait;                // outlines
    QColor panneau, panneaubas;  // the columns and tiles
    QColor signe;                // the drawings on the buttons
};

const Teintes& teintes(bool clair)
{
    static const Teintes claires{QColor(0xFF, 0xFF, 0xFF), QColor(0xE4, 0xEA, 0xF2), QColor(0xB9, 0xC6, 0xD6),
                                 QColor(0xF5, 0xF7, 0xFA), QColor(0xE9, 0xEE, 0xF4), QColor(0x2F, 0x6E, 0xB5),
                                 QColor(0x1F, 0x4F, 0x86), QColor(0xA9, 0xB8, 0xCA), QColor(0xF7, 0xF9, 0xFC),
                                 QColor(0xE3, 0xE9, 0xF1), QColor(0x3A, 0x4A, 0x5E)};
    static const Teintes foncees{QColor(0x3A, 0x3F, 0x47), QColor(0x1C, 0x1F, 0x24), QColor(0x52, 0x5A, 0x66),
                                 QColor(0x2A, 0x2E, 0x35), QColor(0x22, 0x25, 0x2B), QColor(0xC8, 0xD2, 0xDE),
                                 QColor(0x8E, 0x9A, 0xA8), QColor(0x4C, 0x54, 0x60), QColor(0x30, 0x35, 0x3D),
                                 QColor(0x24, 0x28, 0x2E), QColor(0xDD, 0xE3, 0xEA)};
    return clair ? claires : foncees;
}

QImage vide(int l, int h)
{
    QImage image(l, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void degrade(QPainter& p, const QRectF& r, const QColor& haut, const QColor& bas)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, haut);
    g.setColorAt(1, bas);
    p.fillRect(r, g);
}

void ligne(QPainter& p, qreal x1, qreal y1, qreal x2, qreal y2, const QColor& c)
{
    p.setPen(QPen(c, 1));
    p.drawLine(QPointF(x1 + 0.5, y1 + 0.5), QPointF(x2 + 0.5, y2 + 0.5));
}

// The header band: its gradient, a light line under its top, its lower edge.
void entete(QPainter& p, const Teintes& t, int l, int h)
{
    degrade(p, QRectF(0, 0, l, h), t.hautclair, t.hautfonce);
    ligne(p, 0, h - 1, l, h - 1, t.filet);
}

QImage bandeentete(bool clair, int l)
{
    const Teintes& t = teintes(clair);
    QImage image = vide(l, 116);
    QPainter p(&image);
    entete(p, t, l, 116);
    return image;
}

// The second band under the header (80 rows): a calm strip with a line on
// top. `debut` draws only its rows from there on, the same colours, so
// that a piece laid over its lower part joins it without a seam.
QImage bande(bool clair, int l, int debut = 0)
{
    const Teintes& t = teintes(clair);
    QImage image = vide(l, 80 - debut);
    QPainter p(&image);
    degrade(p, QRectF(0, -debut, l, 80), t.bande, t.bandebas);
    if (debut == 0)
        ligne(p, 0, 0, l, 0, t.filet);
    return image;
}

QImage bandeseconde(bool clair)
{
    QImage image = bande(clair, 420);
    const Teintes& t = teintes(clair);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // A short accent under the subtitle.
    p.fillRect(QRectF(24, 29, 120, 2), t.accent);
    return image;
}

// The head of a column: a band with an accent along its top.
QImage tetecolonne(bool clair, int l, int h)
{
    const Teintes& t = teintes(clair);
    QImage image = vide(l, h);
    QPainter p(&image);
    degrade(p, QRectF(0, 0, l, h), t.hautclair, t.panneaubas);
    p.fillRect(QRectF(0, 0, l, 3), t.accent);
    ligne(p, 0, h - 1, l, h - 1, t.trait);
    return image;
}

// The right column's head, under the maker's name: the accent of the
// header corner's tab, rising into the header.
QImage tetedroite(bool clair)
{
    const Teintes& t = teintes(clair);
    QImage image = vide(231, 45);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath forme;
    forme.moveTo(0, 45);
    forme.lineTo(0, 14);
    forme.quadTo(0, 0, 14, 0);
    forme.lineTo(231, 0);
    forme.lineTo(231, 45);
    forme.closeSubpath();
    QLinearGradient g(0, 0, 0, 45);
    g.setColorAt(0, t.accent);
    g.setColorAt(1, t.accentfonce);
    p.fillPath(forme, g);
    return image;
}

QImage corpscolonne(bool clair, int l, int h, bool bordgauche)
{
    const Teintes& t = teintes(clair);
    QImage image = vide(l, h);
    QPainter p(&image);
    QLinearGradient g(0, 0, l, 0);
    g.setColorAt(0, bordgauche ? t.panneaubas : t.panneau);
    g.setColorAt(1, bordgauche ? t.panneau : t.panneaubas);
    p.fillRect(image.rect(), g);
    if (bordgauche)
        ligne(p, 0, 0, 0, h, t.trait);
    else
        ligne(p, l - 1, 0, l - 1, h, t.trait);
    return image;
}

QImage piedcolonne(bool clair)
{
    const Teintes& t = teintes(clair);
    QImage image = vide(231, 8);
    QPainter p(&image);
    degrade(p, QRectF(0, 0, 231, 8), t.panneaubas, t.hautfonce);
    ligne(p, 0, 0, 231, 0, t.trait);
    p.fillRect(QRectF(0, 6, 231, 2), t.accent);
    return image;
}

// The header's left piece: the band with a soft highlight behind the
// product name.
QImage entetegauche(bool clair)
{
    const Teintes& t = teintes(clair);
    QImage image = vide(664, 116);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    entete(p, t, 664, 116);
    QRadialGradient lueur(QPointF(110, 58), 180);
    QColor c = t.accent;
    c.setAlpha(clair ? 26 : 40);
    lueur.setColorAt(0, c);
    c.setAlpha(0);
    lueur.setColorAt(1, c);
    p.fillRect(QRectF(0, 0, 664, 115), lueur);
    // A thin rule under the title.
    QColor regle = t.filet;
    regle.setAlpha(160);
    ligne(p, 8, 22, 456, 22, regle);
    return image;
}

// The header's right corner: the band, a tab below it for the maker's
// name, a close cross at the top right and a help sign under it.
QImage coin(bool clair)
{
    const Teintes& t = teintes(clair);
    QImage image = vide(237, 139);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    entete(p, t, 237, 116);
    QPainterPath onglet;
    onglet.moveTo(0, 116);
    onglet.lineTo(237, 116);
    onglet.lineTo(237, 139);
    onglet.lineTo(14, 139);
    onglet.quadTo(0, 139, 0, 125);
    onglet.closeSubpath();
    QLinearGradient g(0, 116, 0, 139);
    g.setColorAt(0, t.accent);
    g.setColorAt(1, t.accentfonce);
    p.fillPath(onglet, g);
    // The close cross in its 40 x 24 box.
    p.fillRect(QRectF(197, 0, 40, 24), clair ? QColor(0xE8, 0x5A, 0x4F) : QColor(0xC4, 0x3E, 0x35));
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(212, 7), QPointF(222, 17));
    p.drawLine(QPointF(222, 7), QPointF(212, 17));
    // The help sign in its 48 x 48 box at (189, 28).
    const QRectF rond(197, 36, 32, 32);
    p.setPen(QPen(t.trait, 1));
    p.setBrush(t.hautclair);
    p.drawEllipse(rond);
    QFont police("Liberation Sans");
    police.setPixelSize(22);
    police.setBold(true);
    p.setFont(police);
    p.setPen(t.accent);
    p.drawText(rond, Qt::AlignCenter, QStringLiteral("?"));
    return image;
}

QImage barrebas(bool clair, int l, int h)
{
    const Teintes& t = teintes(clair);
    QImage image = vide(l, h);
    QPainter p(&image);
    degrade(p, QRectF(0, 0, l, h), t.hautfonce, t.filet);
    ligne(p, 0, 0, l, 0, t.trait);
    p.fillRect(QRectF(0, 1, l, 1), t.accent);
    return image;
}

QImage tuile(bool clair)
{
    const Teintes& t = teintes(clair);
    QImage image = vide(91, 116);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    entete(p, t, 91, 116);
    const QRectF boite(6, 22, 79, 88);
    QLinearGradient g(boite.topLeft(), boite.bottomLeft());
    g.setColorAt(0, t.panneau);
    g.setColorAt(1, t.panneaubas);
    p.setPen(QPen(t.trait, 1));
    p.setBrush(g);
    p.drawRoundedRect(boite, 7, 7);
    p.fillRect(QRectF(14, 100, 63, 3), t.accent);
    return image;
}

// A round button face of 32 x 32.
void face(QPainter& p, const Teintes& t, const QColor& fond)
{
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 1, 0, 31);
    g.setColorAt(0, fond.lighter(118));
    g.setColorAt(1, fond);
    p.setPen(QPen(t.trait, 1));
    p.setBrush(g);
    p.drawEllipse(QRectF(1.5, 1.5, 29, 29));
}

QImage bouton(bool clair)
{
    const Teintes& t = teintes(clair);
    QImage image = vide(32, 32);
    QPainter p(&image);
    face(p, t, clair ? t.panneaubas : t.filet);
    return image;
}

QImage icone(bool clair)
{
    const Teintes& t = teintes(clair);
    QImage image = vide(32, 32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 4; ++i) {
        QColor c = i == 0 ? t.accent : t.signe;
        c.setAlpha(i == 0 ? 255 : 190);
        p.setBrush(c);
        p.drawRoundedRect(QRectF(4 + (i % 2) * 13, 4 + (i / 2) * 13, 11, 11), 2.5, 2.5);
    }
    return image;
}

// The quit button: a power sign on the accent colour.
QImage quitter(bool clair)
{
    const Teintes& t = teintes(clair);
    QImage image = vide(32, 32);
    QPainter p(&image);
    face(p, t, t.accentfonce);
    p.setPen(QPen(Qt::white, 2.4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(9, 9, 14, 14), 120 * 16, 300 * 16);
    p.drawLine(QPointF(16, 7), QPointF(16, 15));
    return image;
}

// The documentation picture: an open book under a title.
QImage documentation(bool clair)
{
    const Teintes& t = teintes(clair);
    QImage image = vide(44, 59);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(t.trait, 1));
    p.setBrush(t.hautclair);
    p.drawRoundedRect(QRectF(3.5, 8.5, 37, 44), 4, 4);
    p.setBrush(t.accent);
    p.drawRoundedRect(QRectF(3.5, 8.5, 37, 10), 4, 4);
    QColor texte = t.signe;
    texte.setAlpha(150);
    for (int i = 0; i < 4; ++i)
        ligne(p, 9, 25 + i * 6, i == 3 ? 26 : 35, 25 + i * 6, texte);
    return image;
}

} // namespace

QImage imagechrome(int numero)
{
    const bool clair = numero % 2 == 0;
    switch (numero) {
    case 126:
    case 127:
        return bandeentete(clair, 32);
    case 128:
    case 129:
        return bandeseconde(clair);
    case 130:
    case 131:
        return tetecolonne(clair, 256, 48);
    case 132:
    case 133:
        return corpscolonne(clair, 257, 32, false);
    case 134:
    case 135:
        return tetedroite(clair);
    case 136:
    case 137:
        return corpscolonne(clair, 231, 8, true);
    case 138:
    case 139:
        return piedcolonne(clair);
    case 140:
    case 141:
        return entetegauche(clair);
    case 142:
    case 143:
        return coin(clair);
    case 144:
    case 145:
        return bande(clair, 32);
    case 146:
    case 147:
        return bande(clair, 32, 30);
    case 148:
    case 149:
        return barrebas(clair, 32, 11);
    case 150:
    case 151:
        return barrebas(clair, 18, 66);
    case 152:
    case 153:
        return tuile(clair);
    case 154:
    case 155:
        return icone(clair);
    case 156:
    case 157:
        return quitter(clair);
    case 158:
    case 159:
    case 162:
    case 163:
        return bouton(clair);
    case 164:
    case 165:
        return documentation(clair);
    default:
        return {};
    }
}

} // namespace Vexo
