/*
 * Turns calls on a bar object into calls on the control that stores the bar. The members follow
 * one path: resolve the weak owner reference, return erreurIndice() when it yields null, otherwise
 * pass BarId_ to the matching store method and return its answer unchanged. The object holds no
 * caption, order or flag of its own, so two objects with the same owner and identifier see each
 * other's changes at once. That is also why the setters are const: they alter the control, not the
 * object.
 */
#include "controls/toolboxbar.h"

namespace controls
{

// Only the owner is resolved here and BarId_ is not looked at, so success does not prove that the
// bar still exists. The result is a plain pointer that keeps nothing alive; ask again rather than
// store it.
ResultatTbb<ToolBoxBarCtl*> cToolBoxBar::OwnerControl() const
{
    ToolBoxBarCtl* c = proprietaire_.resoudre();
    if (!c)
        return erreurIndice();
    return c;
}

// BarItems returns a bare optional, not a ResultatTbb, so it has no way to report an error: an
// unknown bar can only show as an empty optional. Callers must test the value as well as the
// error.
ResultatTbb<std::optional<cToolItemCollection>> cToolBoxBar::Items() const
{
    ToolBoxBarCtl* c = proprietaire_.resoudre();
    if (!c)
        return erreurIndice();
    return c->BarItems(BarId_);
}

ResultatTbb<std::optional<cToolItem>> cToolBoxBar::SelectedItem() const
{
    ToolBoxBarCtl* c = proprietaire_.resoudre();
    if (!c)
        return erreurIndice();
    return c->BarSelectedItem(BarId_);
}

// The direction is passed as +1 here and -1 in PreviousBar, and AdjacentBar does the search for
// both. With bVisibleOnly the search is asked to consider visible bars only.
ResultatTbb<std::optional<cToolBoxBar>> cToolBoxBar::NextBar(bool bVisibleOnly) const
{
    ToolBoxBarCtl* c = proprietaire_.resoudre();
    if (!c)
        return erreurIndice();
    return c->AdjacentBar(BarId_, 1, bVisibleOnly);
}

ResultatTbb<std::optional<cToolBoxBar>> cToolBoxBar::PreviousBar(bool bVisibleOnly) const
{
    ToolBoxBarCtl* c = proprietaire_.resoudre();
    if (!c)
        return erreurIndice();
    return c->AdjacentBar(BarId_, -1, bVisibleOnly);
}

// Moving changes the order in the control and leaves BarId_ alone, so this object still names the
// same bar afterwards.
Statut cToolBoxBar::MovePrevious() const
{
    ToolBoxBarCtl* c = proprietaire_.resoudre();
    if (!c)
        return erreurIndice();
    return c->MoveBar(BarId_, -1);
}

Statut cToolBoxBar::MoveNext() const
{
    ToolBoxBarCtl* c = proprietaire_.resoudre();
    if (!c)
        return erreurIndice();
    return c->MoveBar(BarId_, 1);
}

ResultatTbb<std::string> cToolBoxBar::Caption() const
{
    ToolBoxBarCtl* c = proprietaire_.resoudre();
    if (!c)
        return erreurIndice();
    return c->BarCaption(BarId_);
}

Statut cToolBoxBar::setCaption(std::string_view v) const
{
    ToolBoxBarCtl* c = proprietaire_.resoudre();
    if (!c)
        return erreurIndice();
    return c->setBarCaption(BarId_, v);
}

ResultatTbb<std::string> cToolBoxBar::Tag() const
{
    ToolBoxBarCtl* c = proprietaire_.resoudre();
    if (!c)
        return erreurIndice();
    return c->BarTag(BarId_);
}

Statut cToolBoxBar::setTag(std::string_view v) const
{
    ToolBoxBarCtl* c = proprietaire_.resoudre();
    if (!c)
        return erreurIndice();
    return c->setBarTag(BarId_, v);
}

ResultatTbb<std::int32_t> cToolBoxBar::itemData() const
{
    ToolBoxBarCtl* c = proprietaire_.resoudre();
    if (!c)
        return erreurIndice();
    return c->BarItemData(BarId_);
}

Statut cToolBoxBar::setitemData(std::int32_t lItemData) const
{
    ToolBoxBarCtl* c = proprietaire_.resoudre();
    if (!c)
        return erreurIndice();
    return c->setBarItemData(BarId_, lItemData);
}

ResultatTbb<std::string> cToolBoxBar::Key() const
{
    ToolBoxBarCtl* c = proprietaire_.resoudre();
    if (!c)
        return erreurIndice();
    return c->BarKey(BarId_);
}

// The position is looked up from the identifier at each call. A number kept by the caller goes
// stale once bars are added, removed or moved.
ResultatTbb<int> cToolBoxBar::Index() const
{
    ToolBoxBarCtl* c = proprietaire_.resoudre();
    if (!c)
        return erreurIndice();
    return c->BarIndex(BarId_);
}

ResultatTbb<bool> cToolBoxBar::Selected() const
{
    ToolBoxBarCtl* c = proprietaire_.resoudre();
    if (!c)
        return erreurIndice();
    return c->BarSelectedState(BarId_);
}

Statut cToolBoxBar::setSelected(bool bSelected) const
{
    ToolBoxBarCtl* c = proprietaire_.resoudre();
    if (!c)
        return erreurIndice();
    return c->setBarSelectedState(BarId_, bSelected);
}

ResultatTbb<bool> cToolBoxBar::Sorted() const
{
    ToolBoxBarCtl* c = proprietaire_.resoudre();
    if (!c)
        return erreurIndice();
    return c->BarSorted(BarId_);
}

Statut cToolBoxBar::setSorted(bool bSorted) const
{
    ToolBoxBarCtl* c = proprietaire_.resoudre();
    if (!c)
        return erreurIndice();
    return c->setBarSorted(BarId_, bSorted);
}

ResultatTbb<bool> cToolBoxBar::Visible() const
{
    ToolBoxBarCtl* c = proprietaire_.resoudre();
    if (!c)
        return erreurIndice();
    return c->BarVisible(BarId_);
}

Statut cToolBoxBar::setVisible(bool bVisible) const
{
    ToolBoxBarCtl* c = proprietaire_.resoudre();
    if (!c)
        return erreurIndice();
    return c->setBarVisible(BarId_, bVisible);
}

ResultatTbb<bool> cToolBoxBar::ListStyle() const
{
    ToolBoxBarCtl* c = proprietaire_.resoudre();
    if (!c)
        return erreurIndice();
    return c->BarListStyle(BarId_);
}

Statut cToolBoxBar::setListStyle(bool bListStyle) const
{
    ToolBoxBarCtl* c = proprietaire_.resoudre();
    if (!c)
        return erreurIndice();
    return c->setBarListStyle(BarId_, bListStyle);
}

} // namespace controls
