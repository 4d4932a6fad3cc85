// cToolBoxBarCollection: the bars of a tool-box bar control (its `Bars`).
// Once the control is gone its members answer 0 or nothing, without error.
#pragma once

#include "controls/toolboxbar_types.h"

#include <optional>
#include <string_view>

namespace controls
{

class cToolBoxBar;

class cToolBoxBarCollection
{
public:
    cToolBoxBarCollection() = default;

    int Count() const;
    ResultatTbb<std::optional<cToolBoxBar>> item(const CleOuIndex& cleOuIndex) const;
    Statut Remove(const CleOuIndex& cleOuIndex) const;
    ResultatTbb<std::optional<cToolBoxBar>> Add(const CleOuIndex& Key, const CleOuIndex& KeyBefore = {},
                                                std::string_view Caption = {}, int IconIndex = -1) const;

private:
    friend class ToolBoxBarCtl;
    void Init(ProprietaireTbb p) { proprietaire_ = std::move(p); }
    ProprietaireTbb proprietaire_;
};

// Removes every bar with its items, the last first.
void viderbarres(const cToolBoxBarCollection& barres);

} // namespace controls
