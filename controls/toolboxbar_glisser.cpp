// ToolBoxBarCtl: dragging an item with the mouse. While the pointer moves
// the item under it in the open bar, or the header under it, is shown
// highlighted, and resting near the edges of the item area scrolls it;
// the release moves the dragged item to the highlighted place within the
// open bar, or into the highlighted bar.
#include "controls/toolboxbar.h"

namespace controls
{

void ToolBoxBarCtl::debutGlissement(int q)
{
    DragItemIndex_ = q;
    HoverTime_ = -1;
    glissement_ = true;
}

// Resting on an item scrolls it into view, the first time a little more
// than 600 ms after arming, then at most every 100 ms.
void ToolBoxBarCtl::pasSurvol(int cible)
{
    const qint64 maintenant = horloge_.elapsed();
    if (HoverTime_ == -1) {
        HoverTime_ = maintenant + 500;
        return;
    }
    if (maintenant - HoverTime_ > 100) {
        HoverTime_ = maintenant;
        ScrollToItem(cible);
    }
}

void ToolBoxBarCtl::survolGlissement(QPoint pt, bool donneesItem)
{
    if (CountBars() < 1)
        return;
    if (donneesItem && SelectedBarIndex_ >= 1) {
        tToolBoxBar& b = bar(SelectedBarIndex_);
        for (int i = 1; i <= b.ItemCount(); ++i) {
            gdi::Rect c = b.Items[size_t(i - 1)].ItemRect;
            c.top += b.ScrollOffset;
            c.bottom += b.ScrollOffset;
            if (c.top > b.ItemAreaRect.bottom)
                break;
            if (c.bottom <= b.ItemAreaRect.top || !c.contient(pt))
                continue;
            if (c.top == b.HeaderRect.bottom && b.ScrollOffset < 0)
                pasSurvol(i - 1);
            HighlightBarIndex_ = 0;
            if (i == DragItemIndex_) {
                HighlightItemIndex_ = 0;
            } else {
                HighlightItemIndex_ = i;
                pasSurvol(i);
            }
            Draw();
            return;
        }
        for (int p = 1; p <= CountBars(); ++p) {
            if (!bar(p).HeaderRect.contient(pt))
                continue;
            HoverTime_ = -1;
            HighlightItemIndex_ = 0;
            HighlightBarIndex_ = p;
            Draw();
            return;
        }
    }
    if (HighlightItemIndex_ > 0 || HighlightBarIndex_ > 0) {
        HighlightItemIndex_ = HighlightBarIndex_ = 0;
        Draw();
    }
}

void ToolBoxBarCtl::finGlissement()
{
    glissement_ = false;
    bool deplace = false;
    const int s = DragItemIndex_, o = SelectedBarIndex_;
    if (o >= 1 && o <= CountBars() && s >= 1 && s <= bar(o).ItemCount()) {
        tToolBoxBar& b = bar(o);
        if (HighlightBarIndex_ <= 0) {
            const int d = HighlightItemIndex_;
            if (d > 0 && d != s && d <= b.ItemCount()) {
                // The dragged item takes the target's place; those between
                // shift toward the place it left.
                b.Sorted = false;
                tToolItem copie = b.Items[size_t(s - 1)];
                b.Items.erase(b.Items.begin() + (s - 1));
                b.Items.insert(b.Items.begin() + (d - 1), std::move(copie));
                Layout();
                deplace = true;
            }
        } else if (HighlightBarIndex_ != o && HighlightBarIndex_ <= CountBars()) {
            const tToolItem copie = b.Items[size_t(s - 1)];
            const int cibleId = bar(HighlightBarIndex_).Id;
            RemoveItem(b.Id, double(s));
            auto nouveau = AddItem(cibleId, copie.Key, {}, copie.Caption, copie.IconIndex);
            if (nouveau.ok() && nouveau.valeur) {
                nouveau.valeur->setEnabled(copie.Enabled);
                nouveau.valeur->setitemData(copie.ItemData);
                nouveau.valeur->setTag(copie.Tag);
            }
            deplace = true;
        }
    }
    HighlightBarIndex_ = 0;
    HighlightItemIndex_ = 0;
    DragItemIndex_ = 0;
    Draw();
    if (deplace)
        onItemsMoved.raise();
}

} // namespace controls
