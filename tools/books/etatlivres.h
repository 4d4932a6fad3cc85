// The rows of the converter's and the reader's trees and lists as the
// main window's state gives them to tests: text and screen rectangle.
#pragma once

#include "controls/dirbox.h"
#include "desk/etatoutils.h"

#include <QJsonArray>
#include <QListWidget>

namespace tools::livres
{

QJsonArray lignesarbre(controls::Dirbox& arbre);

// Any list box over a QListWidget (plain, file or folder lists).
template <class Liste> QJsonArray lignesliste(Liste& liste)
{
    QJsonArray lignes;
    auto* w = qobject_cast<QListWidget*>(liste.widgetQt());
    if (!w || !w->isVisible())
        return lignes;
    for (int i = 0; i < liste.listCount() && i < w->count(); ++i) {
        const QRect r = w->visualItemRect(w->item(i));
        lignes.append(
            Module1::ligneetat(liste.list(i), QRect(w->viewport()->mapToGlobal(r.topLeft()), r.size())));
    }
    return lignes;
}

} // namespace tools::livres
