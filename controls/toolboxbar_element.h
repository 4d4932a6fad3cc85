// cToolItem: one item of a tool-box bar control, named by the identifiers
// of its bar and of itself. Every member fails with error 9 once the
// control is gone or the item removed (`OwnerControl` still answers the
// control; `OwnerBar` answers for as long as the bar exists).
#pragma once

#include "controls/toolboxbar_types.h"

#include <optional>
#include <string_view>

namespace controls
{

class cToolBoxBar;

class cToolItem
{
public:
    cToolItem() = default;

    ResultatTbb<ToolBoxBarCtl*> OwnerControl() const;
    Statut EnsureVisible() const;
    ResultatTbb<std::optional<cToolItem>> NextItem() const;
    ResultatTbb<std::optional<cToolItem>> PreviousItem() const;
    Statut MovePrevious() const;
    Statut MoveNext() const;
    ResultatTbb<std::string> Caption() const;
    Statut setCaption(std::string_view v) const;
    ResultatTbb<std::string> Tag() const;
    Statut setTag(std::string_view v) const;
    ResultatTbb<std::int32_t> itemData() const;
    Statut setitemData(std::int32_t v) const;
    ResultatTbb<std::string> Key() const;
    ResultatTbb<int> Index() const;
    ResultatTbb<bool> Selected() const;
    Statut setSelected(bool v) const;
    ResultatTbb<bool> Enabled() const;
    Statut setEnabled(bool v) const;
    ResultatTbb<bool> CanDrag() const;
    Statut setCanDrag(bool bCanDrag) const;
    ResultatTbb<std::optional<cToolBoxBar>> OwnerBar() const;

    int barId() const { return BarId_; }
    int itemId() const { return ItemId_; }

private:
    friend class ToolBoxBarCtl;
    void Init(ProprietaireTbb p, int barId, int itemId)
    {
        proprietaire_ = std::move(p);
        BarId_ = barId;
        ItemId_ = itemId;
    }
    ProprietaireTbb proprietaire_;
    int BarId_ = 0;
    int ItemId_ = 0;
};

} // namespace controls
