/*
 * Turns the rows a tree has on display into JSON objects, each with its text, screen rectangle and
 * key; a hidden tree gives an empty array.
 */
#include "tools/books/etatlivres.h"

#include "platform/text/cp1252.h"

namespace tools::livres
{

QJsonArray lignesarbre(controls::Dirbox& arbre)
{
    QJsonArray lignes;
    QWidget* w = arbre.widgetQt();
    if (!w || !w->isVisible())
        return lignes;
    for (const auto& [n, place] : arbre.lignesAffichees())
        if (const controls::Dirbox::Noeud* noeud = arbre.noeud(n)) {
            // Row places count from the widget's corner, so its screen origin is added.
            QJsonObject o = Module1::ligneetat(noeud->texte, place.translated(w->mapToGlobal(QPoint(0, 0))));
            o["key"] = cp1252::toUnicode(noeud->cle);
            lignes.append(o);
        }
    return lignes;
}

} // namespace tools::livres
