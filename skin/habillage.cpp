/*
 * Keeps the list of objects whose events pass through the skin's filter, holding each once, and
 * takes the filter off when they are let go or the skin ends.
 */
#include "skin/habillage.h"

#include <algorithm>
#include <utility>

namespace skin
{

Habillage::~Habillage()
{
    lacherTout();
}

bool Habillage::surveille(const QObject* objet) const
{
    return objet &&
           std::any_of(surveilles_.begin(), surveilles_.end(), [objet](const auto& o) { return o == objet; });
}

void Habillage::surveiller(QObject* objet)
{
    if (!objet || surveille(objet))
        return;
    // Drop the entries of objects that went meanwhile.
    std::erase_if(surveilles_, [](const auto& o) { return o.isNull(); });
    objet->installEventFilter(this);
    surveilles_.emplace_back(objet);
}

void Habillage::lacher(QObject* objet)
{
    if (!objet)
        return;
    objet->removeEventFilter(this);
    std::erase_if(surveilles_, [objet](const auto& o) { return o.isNull() || o == objet; });
}

void Habillage::lacherTout()
{
    // The member list is emptied before the walk; entries whose object was destroyed meanwhile
    // read as null and are skipped.
    for (const auto& o : std::exchange(surveilles_, {}))
        if (o)
            o->removeEventFilter(this);
}

} // namespace skin
