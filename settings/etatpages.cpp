#include "settings/etatpages.h"

#include "controls/toolboxbar.h"
#include "desk/etatoutils.h"
#include "platform/ocx/flexgrid.h"
#include "platform/text/cp1252.h"

#include <QHeaderView>
#include <QTableWidget>

namespace Module1
{

QJsonArray lignesgrille(ocx::FlexGrid& grille)
{
    QJsonArray lignes;
    auto* table = qobject_cast<QTableWidget*>(grille.widgetQt());
    if (!table || !table->isVisible())
        return lignes;
    const QRect vue = table->viewport()->rect();
    const int entete = table->verticalHeader()->isVisible() ? table->verticalHeader()->width() : 0;
    for (int r = 1; r < grille.rows(); ++r) {
        std::string texte;
        bool premiere = true;
        for (int c = 0; c < grille.cols(); ++c) {
            if (grille.colWidth(c) == 0)
                continue;
            texte += (premiere ? "" : "\t") + grille.textMatrix(r, c);
            premiere = false;
        }
        QRect place;
        for (int c = 0; c + 1 < grille.cols(); ++c)
            place |= table->visualRect(table->model()->index(r - 1, c));
        QRect ecran;
        if (place.isValid() && vue.intersects(place)) {
            place = place.adjusted(-entete, 0, 0, 0).intersected(vue.adjusted(-entete, 0, 0, 0));
            ecran = QRect(table->viewport()->mapToGlobal(place.topLeft()), place.size());
        }
        lignes.append(ligneetat(texte, ecran));
    }
    return lignes;
}

QJsonArray lignesbarre(controls::ToolBoxBarCtl& barre)
{
    QJsonArray lignes;
    QWidget* w = barre.widgetQt();
    const int ouverte = barre.SelectedBarIndex();
    if (!w || !w->isVisible() || ouverte < 1 || ouverte > int(barre.BarList().size()))
        return lignes;
    const controls::tToolBoxBar& b = barre.BarList()[std::size_t(ouverte - 1)];
    const QRect zone = b.ItemAreaRect.versQRect();
    for (const controls::tToolItem& article : b.Items) {
        const QRect place = article.ItemRect.versQRect().translated(0, b.ScrollOffset).intersected(zone);
        QJsonObject o =
            ligneetat(article.Caption,
                      place.isEmpty() ? QRect() : QRect(w->mapToGlobal(place.topLeft()), place.size()));
        o["cle"] = cp1252::toUnicode(article.Key);
        lignes.append(o);
    }
    return lignes;
}

} // namespace Module1
