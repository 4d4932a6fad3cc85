// What the tool windows' blocks in the main window's state share: the rows
// of a control listed only while it shows on the screen, the rows of a
// folder tree and of a list box, and a control's "lignes" given by the
// writer of its kind.
#pragma once

#include "desk/etatoutils.h"
#include "platform/forms/control.h"
#include "platform/text/cp1252.h"

#include <QAbstractItemView>
#include <QJsonArray>
#include <QJsonObject>
#include <QPoint>
#include <QWidget>

#include <initializer_list>

namespace controls
{
class Dirbox;
class ToolBoxBarCtl;
} // namespace controls

namespace ocx
{
class Toolbar;
}

namespace Module1
{

// The rows `lister(widget, origine, lignes)` appends for `controle` while
// its widget, a `Widget`, shows on the screen (none while it does not, or
// while it is no `Widget`); `origine` is the widget's corner on the screen.
template <class Widget = QWidget, class Lister>
QJsonArray lignesvisibles(forms::Control& controle, Lister lister)
{
    QJsonArray lignes;
    auto* w = qobject_cast<Widget*>(controle.widgetQt());
    if (!w || !w->isVisible())
        return lignes;
    lister(*w, w->mapToGlobal(QPoint(0, 0)), lignes);
    return lignes;
}

// The one of `controles` that the block names `nom` (none: nullptr).
template <class Controle>
Controle* controlenomme(const QString& nom, std::initializer_list<Controle*> controles)
{
    for (Controle* controle : controles)
        if (nom == cp1252::toUnicode(controle->name()))
            return controle;
    return nullptr;
}

// The block's control `c`, named `nom`, given as its "lignes" what
// `ecrire` writes for it when it is one of `controles`: false when it is
// none of them.
template <class Controle, class Ecrire>
bool lignesde(const QString& nom, QJsonObject& c, std::initializer_list<Controle*> controles, Ecrire ecrire)
{
    Controle* controle = controlenomme(nom, controles);
    if (!controle)
        return false;
    c["lignes"] = ecrire(*controle);
    return true;
}

// The rows of the kinds of control that the tools list alike: a tool-box
// bar's (barresetat), a toolbar's (boutonsetat) and a folder tree's
// (lignesarbre, without keys).
QJsonArray lignescontrole(controls::ToolBoxBarCtl& barres);
QJsonArray lignescontrole(ocx::Toolbar& barre);
QJsonArray lignescontrole(controls::Dirbox& arbre);

// lignesde, `controles` written as their kind's rows (lignescontrole).
template <class Controle>
bool lignesde(const QString& nom, QJsonObject& c, std::initializer_list<Controle*> controles)
{
    return lignesde(nom, c, controles, [](Controle& controle) { return lignescontrole(controle); });
}

// A folder tree's rows that show, top to bottom: each node's text and
// place, and with `cles` its key ("key").
QJsonArray lignesarbre(controls::Dirbox& arbre, bool cles = false);

// A list box's rows (any list over an item view: plain, file or folder
// lists), each with its text and place, and with `coches` whether it is
// ticked ("coche" 1 or 0).
template <class Liste> QJsonArray lignesliste(Liste& liste, bool coches = false)
{
    return lignesvisibles<QAbstractItemView>(liste, [&liste, coches](QAbstractItemView& w, const QPoint&,
                                                                     QJsonArray& lignes) {
        const QAbstractItemModel* modele = w.model();
        for (int i = 0; modele && i < liste.listCount() && i < modele->rowCount(); ++i) {
            const QRect r = w.visualRect(modele->index(i, 0));
            QJsonObject o = ligneetat(liste.list(i), QRect(w.viewport()->mapToGlobal(r.topLeft()), r.size()));
            if (coches)
                o["coche"] = liste.selected(i) ? 1 : 0;
            lignes.append(o);
        }
    });
}

} // namespace Module1
