#include "designer/barreboutons.h"

#include "platform/text/cp1252.h"

#include <QMouseEvent>
#include <QPainter>

namespace designer
{

namespace
{

constexpr int separation = 8; // the width of a separator

} // namespace

BarreBoutons::BarreBoutons(forms::Conteneur& conteneur, std::string nom, int index)
    : ControleUtilisateur(conteneur, std::move(nom), index)
{
}

void BarreBoutons::ajouter(Bouton b)
{
    boutons_.push_back(std::move(b));
    dessiner();
}

QRect BarreBoutons::placeBouton(int n) const
{
    int x = 0, y = 0;
    const int largeur = std::max(cote, largeurPx());
    for (int i = 0; i < int(boutons_.size()); ++i) {
        const int l = boutons_[std::size_t(i)].cle.empty() ? separation : cote;
        if (x + l > largeur && x > 0) {
            x = 0;
            y += cote;
        }
        if (i == n)
            return QRect(x, y, l, cote);
        x += l;
    }
    return {};
}

int BarreBoutons::boutonSous(QPoint p) const
{
    for (int i = 0; i < int(boutons_.size()); ++i)
        if (!boutons_[std::size_t(i)].cle.empty() && placeBouton(i).contains(p))
            return i;
    return -1;
}

void BarreBoutons::dessiner()
{
    gdi::Bitmap surface = dc().bitmap();
    if (!surface.valide() || surface.image().isNull())
        return;
    QPainter p(&surface.image());
    p.fillRect(QRect(0, 0, largeurPx(), hauteurPx()), QColor(0xEE, 0xEE, 0xEE));
    QFont police("Liberation Sans");
    police.setPixelSize(8);
    police.setBold(true);
    p.setFont(police);
    for (int i = 0; i < int(boutons_.size()); ++i) {
        const Bouton& b = boutons_[std::size_t(i)];
        const QRect r = placeBouton(i);
        if (b.cle.empty()) {
            p.setPen(QColor(0xB0, 0xB0, 0xB0));
            p.drawLine(r.center().x(), r.top() + 3, r.center().x(), r.bottom() - 3);
            continue;
        }
        p.fillRect(r.adjusted(1, 1, -1, -1),
                   i == appuye_ ? QColor(0xD8, 0xD8, 0xD8) : QColor(0xF6, 0xF6, 0xF6));
        p.setPen(QColor(0xC0, 0xC0, 0xC0));
        p.drawRect(r.adjusted(1, 1, -2, -2));
        if (!b.image.isNull()) {
            p.drawImage(QRect(r.x() + 4, r.y() + 4, 16, 16), b.image);
            continue;
        }
        p.setPen(QColor(0x30, 0x40, 0x70));
        p.drawText(r, Qt::AlignCenter, cp1252::toUnicode(b.texte));
    }
    p.end();
    afficher();
}

bool BarreBoutons::souris(QEvent::Type type, QMouseEvent* me)
{
    if (!me)
        return false;
    const int n = boutonSous(me->position().toPoint());
    switch (type) {
    case QEvent::MouseMove:
        if (QWidget* w = widgetQt())
            w->setToolTip(n < 0 ? QString() : cp1252::toUnicode(boutons_[std::size_t(n)].infobulle));
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (me->button() == Qt::LeftButton) {
            appuye_ = n;
            dessiner();
        }
        return true;
    case QEvent::MouseButtonRelease: {
        const int appuye = std::exchange(appuye_, -1);
        dessiner();
        if (me->button() == Qt::LeftButton && appuye >= 0 && appuye == n) {
            const std::string cle = boutons_[std::size_t(n)].cle;
            onButtonClick.raise(cle);
        }
        return true;
    }
    default:
        return false;
    }
}

} // namespace designer
