#include "controls/toolboxbar.h"

namespace controls
{

// Once the control is gone the collection answers empty, without error.
int cToolBoxBarCollection::Count() const
{
    ToolBoxBarCtl* c = proprietaire_.resoudre();
    return c ? c->CountBars() : 0;
}

ResultatTbb<std::optional<cToolBoxBar>> cToolBoxBarCollection::item(const CleOuIndex& cleOuIndex) const
{
    ToolBoxBarCtl* c = proprietaire_.resoudre();
    if (!c)
        return std::optional<cToolBoxBar>();
    return c->GetBar(cleOuIndex);
}

Statut cToolBoxBarCollection::Remove(const CleOuIndex& cleOuIndex) const
{
    ToolBoxBarCtl* c = proprietaire_.resoudre();
    if (!c)
        return {};
    return c->RemoveBar(cleOuIndex);
}

ResultatTbb<std::optional<cToolBoxBar>> cToolBoxBarCollection::Add(const CleOuIndex& Key,
                                                                   const CleOuIndex& KeyBefore,
                                                                   std::string_view Caption,
                                                                   int IconIndex) const
{
    ToolBoxBarCtl* c = proprietaire_.resoudre();
    if (!c)
        return std::optional<cToolBoxBar>();
    return c->AddBar(Key, KeyBefore, Caption, IconIndex);
}

} // namespace controls
