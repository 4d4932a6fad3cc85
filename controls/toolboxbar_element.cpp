/*
 * Gives an item handle its behaviour by passing calls on to the control that owns the item. The
 * handle holds no item data: it carries a link to the control and two identifiers. Each member
 * first resolves the link and answers error 9 when that yields null; all but `OwnerControl` then
 * call the control with the identifiers. The control looks positions up afresh on each call, so a
 * handle keeps naming its item after bars or items change places. Setters are const because what
 * they change lives in the control's store.
 */
#include "controls/toolboxbar.h"

namespace controls
{

ResultatTbb<ToolBoxBarCtl*> cToolItem::OwnerControl() const
{
    ToolBoxBarCtl* c = proprietaire_.resoudre();
    if (!c)
        return erreurIndice();
    return c;
}

// The bar identifier is turned into the bar's present position, which goes to `GetBar` as a double
// so that it is read as a position: a bar with identifier 7 standing third gives 3.0, hence the
// third bar.
ResultatTbb<std::optional<cToolBoxBar>> cToolItem::OwnerBar() const
{
    ToolBoxBarCtl* c = proprietaire_.resoudre();
    if (!c)
        return erreurIndice();
    ResultatTbb<int> p = c->BarIndex(BarId_);
    if (!p.ok())
        return p.erreur;
    return c->GetBar(double(p.valeur));
}

Statut cToolItem::EnsureVisible() const
{
    ToolBoxBarCtl* c = proprietaire_.resoudre();
    if (!c)
        return erreurIndice();
    return c->EnsureItemVisible(BarId_, ItemId_);
}

// Past the last item the result is a success holding an empty optional, not an error.
ResultatTbb<std::optional<cToolItem>> cToolItem::NextItem() const
{
    ToolBoxBarCtl* c = proprietaire_.resoudre();
    if (!c)
        return erreurIndice();
    return c->AdjacentItem(BarId_, ItemId_, 1);
}

ResultatTbb<std::optional<cToolItem>> cToolItem::PreviousItem() const
{
    ToolBoxBarCtl* c = proprietaire_.resoudre();
    if (!c)
        return erreurIndice();
    return c->AdjacentItem(BarId_, ItemId_, -1);
}

// On the first item of the bar this succeeds and changes nothing.
Statut cToolItem::MovePrevious() const
{
    ToolBoxBarCtl* c = proprietaire_.resoudre();
    if (!c)
        return erreurIndice();
    return c->MoveItem(BarId_, ItemId_, -1);
}

Statut cToolItem::MoveNext() const
{
    ToolBoxBarCtl* c = proprietaire_.resoudre();
    if (!c)
        return erreurIndice();
    return c->MoveItem(BarId_, ItemId_, 1);
}

ResultatTbb<std::string> cToolItem::Caption() const
{
    ToolBoxBarCtl* c = proprietaire_.resoudre();
    if (!c)
        return erreurIndice();
    return c->ItemCaption(BarId_, ItemId_);
}

// In a sorted bar a new caption can move the item, so an index read earlier may no longer fit.
Statut cToolItem::setCaption(std::string_view v) const
{
    ToolBoxBarCtl* c = proprietaire_.resoudre();
    if (!c)
        return erreurIndice();
    return c->setItemCaption(BarId_, ItemId_, v);
}

ResultatTbb<std::string> cToolItem::Tag() const
{
    ToolBoxBarCtl* c = proprietaire_.resoudre();
    if (!c)
        return erreurIndice();
    return c->ItemTag(BarId_, ItemId_);
}

Statut cToolItem::setTag(std::string_view v) const
{
    ToolBoxBarCtl* c = proprietaire_.resoudre();
    if (!c)
        return erreurIndice();
    return c->setItemTag(BarId_, ItemId_, v);
}

ResultatTbb<std::int32_t> cToolItem::itemData() const
{
    ToolBoxBarCtl* c = proprietaire_.resoudre();
    if (!c)
        return erreurIndice();
    return c->ItemItemData(BarId_, ItemId_);
}

Statut cToolItem::setitemData(std::int32_t v) const
{
    ToolBoxBarCtl* c = proprietaire_.resoudre();
    if (!c)
        return erreurIndice();
    return c->setItemItemData(BarId_, ItemId_, v);
}

ResultatTbb<std::string> cToolItem::Key() const
{
    ToolBoxBarCtl* c = proprietaire_.resoudre();
    if (!c)
        return erreurIndice();
    return c->ItemKey(BarId_, ItemId_);
}

// The position within the bar, counted from 1; it changes when items are moved, added or removed
// before this one.
ResultatTbb<int> cToolItem::Index() const
{
    ToolBoxBarCtl* c = proprietaire_.resoudre();
    if (!c)
        return erreurIndice();
    return c->ItemIndex(BarId_, ItemId_);
}

ResultatTbb<bool> cToolItem::Selected() const
{
    ToolBoxBarCtl* c = proprietaire_.resoudre();
    if (!c)
        return erreurIndice();
    return c->ItemSelected(BarId_, ItemId_);
}

// Passing false has no effect: an item loses the selection when another item of its bar takes it.
Statut cToolItem::setSelected(bool v) const
{
    ToolBoxBarCtl* c = proprietaire_.resoudre();
    if (!c)
        return erreurIndice();
    return c->setItemSelected(BarId_, ItemId_, v);
}

ResultatTbb<bool> cToolItem::Enabled() const
{
    ToolBoxBarCtl* c = proprietaire_.resoudre();
    if (!c)
        return erreurIndice();
    return c->ItemEnabled(BarId_, ItemId_);
}

Statut cToolItem::setEnabled(bool v) const
{
    ToolBoxBarCtl* c = proprietaire_.resoudre();
    if (!c)
        return erreurIndice();
    return c->setItemEnabled(BarId_, ItemId_, v);
}

ResultatTbb<bool> cToolItem::CanDrag() const
{
    ToolBoxBarCtl* c = proprietaire_.resoudre();
    if (!c)
        return erreurIndice();
    return c->ItemCanDrag(BarId_, ItemId_);
}

Statut cToolItem::setCanDrag(bool bCanDrag) const
{
    ToolBoxBarCtl* c = proprietaire_.resoudre();
    if (!c)
        return erreurIndice();
    return c->setItemCanDrag(BarId_, ItemId_, bCanDrag);
}

} // namespace controls
