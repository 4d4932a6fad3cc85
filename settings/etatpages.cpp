/*
 * Builds one JSON entry per data row, taking the text from the grid and the geometry from the Qt
 * table behind it. A grid that is not shown, or has no such table, gives an empty array.
 */
#include "settings/etatpages.h"

#include "desk/etatoutils.h"
#include "platform/ocx/flexgrid.h"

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
        // Grid row 0 is skipped, so grid row r is model row r - 1. The last column is left out of
        // the rectangle.
        for (int c = 0; c + 1 < grille.cols(); ++c)
            place |= table->visualRect(table->model()->index(r - 1, c));
        QRect ecran;
        if (place.isValid() && vue.intersects(place)) {
            // The row header lies left of the viewport, at negative x, so both rectangles are
            // widened by its width before clipping.
            place = place.adjusted(-entete, 0, 0, 0).intersected(vue.adjusted(-entete, 0, 0, 0));
            ecran = QRect(table->viewport()->mapToGlobal(place.topLeft()), place.size());
        }
        lignes.append(ligneetat(texte, ecran));
    }
    return lignes;
}

} // namespace Module1
