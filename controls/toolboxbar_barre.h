// cToolBoxBar: one bar of a tool-box bar control, named by its identifier
// so that it stays the same bar whatever happens to the order. Every
// member fails with error 9 once the control is gone or the bar removed
// (`Items` then answers nothing, `OwnerControl` still the control).
#pragma once

#include "controls/toolboxbar_types.h"

#include <optional>
#include <string_view>

namespace controls
{

class cToolItem;
class cToolItemCollection;

class cToolBoxBar
{
public:
    cToolBoxBar() = default;

    ResultatTbb<ToolBoxBarCtl*> OwnerControl() const;
    ResultatTbb<std::optional<cToolItem>> SelectedItem() const;
    ResultatTbb<std::optional<cToolBoxBar>> NextBar(bool bVisibleOnly = false) const;
    ResultatTbb<std::optional<cToolBoxBar>> PreviousBar(bool bVisibleOnly = false) const;
    Statut MovePrevious() const;
    Statut MoveNext() const;
    ResultatTbb<std::string> Caption() const;
    Statut setCaption(std::string_view v) const;
    ResultatTbb<std::string> Tag() const;
    Statut setTag(std::string_view v) const;
    ResultatTbb<std::int32_t> itemData() const;
    Statut setitemData(std::int32_t lItemData) const;
    ResultatTbb<std::string> Key() const;
    ResultatTbb<int> Index() const;
    ResultatTbb<bool> Selected() const;
    Statut setSelected(bool bSelected) const;
    ResultatTbb<bool> Sorted() const;
    Statut setSorted(bool bSorted) const;
    ResultatTbb<bool> Visible() const;
    Statut setVisible(bool bVisible) const;
    ResultatTbb<bool> ListStyle() const;
    Statut setListStyle(bool bListStyle) const;
    ResultatTbb<std::optional<cToolItemCollection>> Items() const;

    int barId() const { return BarId_; }

private:
    friend class ToolBoxBarCtl;
    void Init(ProprietaireTbb p, int barId)
    {
        proprietaire_ = std::move(p);
        BarId_ = barId;
    }
    ProprietaireTbb proprietaire_;
    int BarId_ = 0;
};

} // namespace controls
