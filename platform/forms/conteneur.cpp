/*
 * Keeps two lists of pointers it does not own: the children in the order they were placed, and the
 * windowless ones from back to front. Painting walks the second list forwards and the mouse lookup
 * walks it backwards, so the control painted last is asked first.
 */
#include "platform/forms/conteneur.h"

#include "platform/forms/control.h"

#include <QWidget>
#include <algorithm>

namespace forms
{

void Conteneur::inscrire(Control* c)
{
    enfants_.push_back(c);
}

void Conteneur::inscrireSansFenetre(ControlSansFenetre* c)
{
    // creer calls this each time a control is made; one made again keeps its place.
    if (std::find(ordreZ_.begin(), ordreZ_.end(), c) == ordreZ_.end())
        ordreZ_.push_back(c);
}

void Conteneur::desinscrire(Control* c)
{
    enfants_.erase(std::remove(enfants_.begin(), enfants_.end(), c), enfants_.end());
    for (auto it = ordreZ_.begin(); it != ordreZ_.end(); ++it) {
        // Compared as Control pointers: when ~Control leads here, the derived part is gone and a
        // dynamic_cast of c would give null.
        if (static_cast<Control*>(*it) == c) {
            ordreZ_.erase(it);
            break;
        }
    }
}

void Conteneur::placerDevant(ControlSansFenetre* c, bool devant)
{
    auto it = std::find(ordreZ_.begin(), ordreZ_.end(), c);
    if (it == ordreZ_.end())
        return;
    ordreZ_.erase(it);
    if (devant)
        ordreZ_.push_back(c);
    else
        ordreZ_.insert(ordreZ_.begin(), c);
    // Only where it is painted does its place among the others show.
    c->repeindreZone();
}

void Conteneur::peindreSansFenetre(QPainter& p)
{
    // A copy: painting must not be disturbed by a control going away.
    const auto ordre = ordreZ_;
    for (ControlSansFenetre* c : ordre)
        if (c->exists() && c->visible())
            c->peindre(p);
}

ControlSansFenetre* Conteneur::sansFenetreSous(QPoint px) const
{
    for (auto it = ordreZ_.rbegin(); it != ordreZ_.rend(); ++it)
        if ((*it)->exists() && (*it)->recoitSouris(px))
            return *it;
    return nullptr;
}

void Conteneur::repeindre()
{
    // Tested first, as asking for the host's widget may make a waiting one.
    if (hoteEnAttente())
        return;
    if (QWidget* w = widgetHote())
        w->update();
}

void Conteneur::repeindre(const QRect& ancien, const QRect& nouveau)
{
    if (hoteEnAttente())
        return;
    QWidget* w = widgetHote();
    if (!w)
        return;
    if (!ancien.isEmpty())
        w->update(ancien);
    if (!nouveau.isEmpty() && nouveau != ancien)
        w->update(nouveau);
}

} // namespace forms
