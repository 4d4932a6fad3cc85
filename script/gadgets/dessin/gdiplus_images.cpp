// GDIPLUS O, T, U and V: an anti-aliased text in the opacity and the
// gradient (O), and pictures of the surfaces or the sheet copied, scaled,
// turned or mirrored onto a target (T, U, V), the opacity left aside.
#include <QFontDatabase>
#include <QTextOption>
#include <cmath>

#include "platform/gdi/objets.h"
#include "platform/text/cp1252.h"
#include "script/gadgets/cadregadget.h"
#include "script/gadgets/dessin/gdiplus.h"
#include "script/interpreter/vexo.h"

namespace Vexo::gdiplus
{

namespace
{

using dessin::entier32;

// The family of an installed font; empty when none bears the name.
QString famille(const std::string& nom)
{
    const QString f = gdi::familleLocale(cp1252::trim(nom));
    return QFontDatabase::families().contains(f, Qt::CaseInsensitive) ? f : QString();
}

} // namespace

void ecrire()
{
    if (!gadgets::nombres(6))
        return;
    std::array<double, 6> a{};
    std::copy_n(tabargs.begin(), 6, a.begin());
    std::string nom, texte;
    if (!gadgets::texte(nom))
        return;
    const double taille = lirenombre(1, 255, true);
    if (etatexec != 0 || !gadgets::texte(texte))
        return;
    Toile t;
    if (!t.ouvrir(a[0]))
        return;
    const QString f = famille(nom);
    if (f.isEmpty() || texte.empty())
        return;
    QFont police(f);
    police.setPixelSize(int(taille));
    QPainter& p = t.painter();
    p.setFont(police);
    p.setPen(QPen(entier32(a[2]) == 0 ? QBrush(argb(a[1])) : degrade(a[1], a[2]), 1));
    const QString u = cp1252::toUnicode(texte);
    const QPointF origine(entier32(a[3]) + t.decalage() - 0.5, entier32(a[4]) - 0.5);
    const int format = int(borner(a[5], 0, 2));
    const QFontMetricsF m(police);
    if (format == 2) {
        // Vertical lines: the text runs down from the origin.
        p.translate(origine.x() + m.height(), origine.y());
        p.rotate(90);
        p.drawText(QPointF(0, m.ascent()), u);
        return;
    }
    QTextOption o;
    if (format == 1) {
        // Right to left: the line ends at the origin.
        o.setTextDirection(Qt::RightToLeft);
        o.setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
        p.drawText(QRectF(origine.x() - m.horizontalAdvance(u) - m.height(), origine.y(),
                          m.horizontalAdvance(u) + m.height(), m.height() * 2),
                   u, o);
        return;
    }
    p.drawText(QPointF(origine.x(), origine.y() + m.ascent()), u);
}

namespace
{

// The picture of a source 0..25 (the sheet for 25).
QImage source(int n)
{
    const dessin::Cible c = dessin::cible(n);
    return c ? c.surface()->image() : QImage();
}

void qualite(QPainter& p, int q)
{
    p.setRenderHint(QPainter::SmoothPixmapTransform, q != 1);
}

QImage tourner(const QImage& image, int tour)
{
    if (tour == 0)
        return image;
    QImage r = image;
    const int rotation = (tour % 4) * 90;
    if (rotation != 0)
        r = r.transformed(QTransform().rotate(rotation));
    if (tour >= 4)
        r = r.mirrored(true, false);
    return r;
}

} // namespace

void images(char lettre)
{
    std::array<double, 11> a{};
    if (!gadgets::nombres(5))
        return;
    std::copy_n(tabargs.begin(), 5, a.begin());
    const int reste = lettre == 'T' ? 6 : 2;
    if (!gadgets::nombres(reste))
        return;
    std::copy_n(tabargs.begin(), reste, a.begin() + 5);
    const int cible = dessin::bornercible(a[0]), numero = dessin::bornercible(a[5], 25);
    if (cible == numero)
        return;
    Toile t;
    if (!t.ouvrir(a[0]))
        return;
    const QImage image = source(numero);
    if (image.isNull())
        return;
    QPainter& p = t.painter();
    p.translate(-0.5, -0.5);
    const QRectF dest(entier32(a[1]) + t.decalage(), entier32(a[2]), entier32(a[3]), entier32(a[4]));
    if (lettre == 'T') {
        qualite(p, int(borner(a[10], 0, 3)));
        const double sx = entier32(a[6]) + (numero == 25 ? dessin::cible(25).decalage() : 0);
        p.drawImage(dest, image, QRectF(sx, entier32(a[7]), entier32(a[8]), entier32(a[9])));
        return;
    }
    if (lettre == 'U') {
        qualite(p, int(borner(a[6], 0, 3)));
        p.drawImage(dest, image);
        return;
    }
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.drawImage(dest, tourner(image, int(borner(a[6], 0, 7))));
}

} // namespace Vexo::gdiplus
