/*
 * Passes operations on one bar's items to the owning control, naming the bar by identifier; the
 * collection stores no items itself, so it sees changes made through other handles at once.
 */
#include "controls/toolboxbar.h"

namespace controls
{

ResultatTbb<int> cToolItemCollection::Count() const
{
    ToolBoxBarCtl* c = proprietaire_.resoudre();
    if (!c)
        return erreurIndice();
    return c->BarItemCount(BarId_);
}

// A number, or a text that reads as one, is a position from 1; other text is compared with the
// item keys.
ResultatTbb<std::optional<cToolItem>> cToolItemCollection::item(const CleOuIndex& cleOuIndex) const
{
    ToolBoxBarCtl* c = proprietaire_.resoudre();
    if (!c)
        return erreurIndice();
    return c->GetItem(BarId_, cleOuIndex);
}

Statut cToolItemCollection::Remove(const CleOuIndex& cleOuIndex) const
{
    ToolBoxBarCtl* c = proprietaire_.resoudre();
    if (!c)
        return erreurIndice();
    return c->RemoveItem(BarId_, cleOuIndex);
}

ResultatTbb<std::optional<cToolItem>> cToolItemCollection::Add(const CleOuIndex& Key,
                                                               const CleOuIndex& KeyBefore,
                                                               std::string_view Caption, int IconIndex) const
{
    ToolBoxBarCtl* c = proprietaire_.resoudre();
    if (!c)
        return erreurIndice();
    return c->AddItem(BarId_, Key, KeyBefore, Caption, IconIndex);
}

} // namespace controls
