// The helpers the tool windows' state blocks share: the rows of their
// toolbars, tool-box bars and open drop-down menus in screen pixels.
#include "desk/etatoutils.h"

#include "controls/toolboxbar.h"
#include "platform/ocx/toolbar.h"
#include "platform/text/cp1252.h"

#include <QApplication>
#include <QMenu>
#include <QToolButton>
#include <QWidget>

namespace Module1
{

QJsonObject avecplace(QJsonObject o, const QRect& ecran)
{
    o["x"] = ecran.x();
    o["y"] = ecran.y();
    o["w"] = ecran.width();
    o["h"] = ecran.height();
    return o;
}

void completercontroles(QJsonObject& bloc,
                        const std::function<void(const QString& nom, QJsonObject& controle)>& completer)
{
    // toArray and toObject give copies, so each changed control is put back into the array and the
    // array back into the block; without both steps what `completer` added would be lost.
    QJsonArray controles = bloc["controles"].toArray();
    for (qsizetype i = 0; i < controles.size(); ++i) {
        QJsonObject c = controles[i].toObject();
        completer(c.value("nom").toString(), c);
        controles[i] = c;
    }
    bloc["controles"] = controles;
}

QJsonArray boutonsetat(ocx::Toolbar& barre,
                       const std::function<void(QToolButton& bouton, QJsonObject& ligne)>& plus)
{
    QJsonArray lignes;
    QWidget* w = barre.widgetQt();
    if (!w || !w->isVisible())
        return lignes;
    for (QToolButton* b : w->findChildren<QToolButton*>()) {
        if (!b->isVisible())
            continue;
        QJsonObject o;
        o["text"] = b->text();
        o["tooltip"] = b->toolTip();
        // An empty std::function throws when called, hence the test. `plus` runs before the
        // rectangle is added, so x, y, w and h set by it would be overwritten.
        if (plus)
            plus(*b, o);
        lignes.append(avecplace(o, QRect(b->mapToGlobal(QPoint(0, 0)), b->size())));
    }
    return lignes;
}

QJsonArray barresetat(controls::ToolBoxBarCtl& controle, const PlusBarre& plus)
{
    QJsonArray lignes;
    QWidget* w = controle.widgetQt();
    if (!w || !w->isVisible())
        return lignes;
    const QPoint origine = w->mapToGlobal(QPoint(0, 0));
    const auto& barres = controle.BarList();
    for (std::size_t b = 0; b < barres.size(); ++b) {
        const controls::tToolBoxBar& barre = barres[b];
        // Bars are counted from 1 for `plus` and SelectedBarIndex, but from 0 in the vector.
        const int numero = int(b) + 1;
        QJsonObject o = ligneetat(barre.Caption, barre.HeaderRect.versQRect().translated(origine));
        o["barre"] = 1;
        if (plus)
            plus(o, numero, barre, nullptr);
        lignes.append(o);
        if (numero != controle.SelectedBarIndex())
            continue;
        const QRect zone = barre.ItemAreaRect.versQRect();
        for (const controls::tToolItem& a : barre.Items) {
            // ItemRect leaves the scrolling out: an item at y 120 with a ScrollOffset of -40 is
            // looked for at y 80.
            const QRect r = a.ItemRect.versQRect().translated(0, barre.ScrollOffset);
            if (!zone.intersects(r))
                continue;
            // Cut first and moved to the screen after, because the area is in the control's
            // coordinates: an item on y 90 to 119 in an area ending at y 99 gives a row 10 high.
            QJsonObject l = ligneetat(a.Caption, r.intersected(zone).translated(origine));
            if (plus)
                plus(l, numero, barre, &a);
            lignes.append(l);
        }
    }
    return lignes;
}

std::optional<QRect> placearticle(const controls::tToolBoxBar& barre, const controls::tToolItem& article,
                                  const QPoint& origine)
{
    // Unlike a row of barresetat, the rectangle comes back whole even when an edge lies outside
    // the area.
    const QRect r = article.ItemRect.versQRect().translated(0, barre.ScrollOffset);
    if (!barre.ItemAreaRect.versQRect().contains(r.center()))
        return std::nullopt;
    return r.translated(origine);
}

std::optional<QJsonArray> menuouvert()
{
    // The cast gives null both when no popup is up and when the popup is not a menu. A menu with
    // no shown entry gives an empty array instead of none.
    auto* deroulant = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!deroulant)
        return std::nullopt;
    QJsonArray entrees;
    for (QAction* a : deroulant->actions())
        if (a->isVisible() && !a->isSeparator())
            entrees.append(
                ligneetat(cp1252::fromUnicode(a->text().remove('&')),
                          deroulant->actionGeometry(a).translated(deroulant->mapToGlobal(QPoint(0, 0)))));
    return entrees;
}

} // namespace Module1
