/*
 * Gives hosts the control's set of bars, and empties it on request. Each member resolves the weak
 * owner reference first and then hands over to the control's store, so the collection itself keeps
 * no list or count. viderbarres works purely through these public members, going from the bars
 * down to their items.
 */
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

void viderbarres(const cToolBoxBarCollection& barres)
{
    // The control shows the empty state once, not once per removal.
    ControleUtilisateur::PeintureDifferee attente;
    // Counting down keeps the positions still to be visited valid: with three bars it removes 3,
    // 2, 1, whereas counting up would shift the rest after each removal. Count is read once,
    // before anything goes. The inner loop does the same for the items, and positions are passed
    // as double, the numeric form given to CleOuIndex.
    for (int b = barres.Count(); b >= 1; --b) {
        if (auto barre = barres.item(double(b)).valeur)
            if (auto articles = barre->Items().valeur)
                for (int i = articles->Count().valeur; i >= 1; --i)
                    articles->Remove(double(i));
        // The bar goes last, because its items are reached through it.
        barres.Remove(double(b));
    }
}

} // namespace controls
