// cToolItemCollection: the items of one bar of a tool-box bar control.
// Every member fails with error 9 once the control is gone or the bar removed.
#pragma once

#include "controls/toolboxbar_types.h"

#include <optional>
#include <string_view>

namespace controls
{

class cToolItem;

class cToolItemCollection
{
public:
    cToolItemCollection() = default;

    ResultatTbb<int> Count() const;
    ResultatTbb<std::optional<cToolItem>> item(const CleOuIndex& cleOuIndex) const;
    Statut Remove(const CleOuIndex& cleOuIndex) const;
    ResultatTbb<std::optional<cToolItem>> Add(const CleOuIndex& Key, const CleOuIndex& KeyBefore = {},
                                              std::string_view Caption = {}, int IconIndex = -1) const;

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
