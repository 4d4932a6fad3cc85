// What a tool-box bar shows, for the program's state file.
#include "controls/toolboxbar.h"

namespace controls
{

// Gives one line per visible bar header, followed by that bar's items when it is the open one.
std::vector<ToolBoxBarCtl::LigneAffichee> ToolBoxBarCtl::lignesAffichees() const
{
    std::vector<LigneAffichee> lignes;
    for (int p = 1; p <= CountBars(); ++p) {
        const tToolBoxBar& b = BarList_[size_t(p - 1)];
        if (!b.Visible)
            continue;
        lignes.push_back({b.Key, b.Caption, b.HeaderRect.versQRect(), true});
        if (p != SelectedBarIndex_)
            continue;
        const gdi::Rect& zone = b.ItemAreaRect;
        for (const tToolItem& it : b.Items) {
            // `ItemRect` is kept unscrolled, so the offset is added first: top 100 with offset -40
            // shows at 60.
            QRect r = it.ItemRect.versQRect().translated(0, b.ScrollOffset);
            // Items wholly outside the area are left out; partly covered ones are clipped to it.
            if (r.bottom() < zone.top || r.top() > zone.bottom)
                continue;
            lignes.push_back({it.Key, it.Caption, r.intersected(zone.versQRect()), false});
        }
    }
    return lignes;
}

} // namespace controls
