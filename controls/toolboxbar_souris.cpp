// ToolBoxBarCtl: the mouse and the keyboard. A left press on a header
// marks it pressed and the release over it opens that bar; a press on an
// item selects it; a release reports the item pressed; a right release on
// a header reports BarClick while the header is shown highlighted; the
// arrows, page keys, Home and End move the selection within the open bar.
// A left press on a draggable item followed by a move past the drag
// distance drags the item (toolboxbar_glisser.cpp).
#include "controls/toolboxbar.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace controls
{

// r is a copy, so the stored rectangle keeps its unscrolled place. The item hit tests pass
// ScrollOffset, which is negative once the bar is scrolled down: with dy -44, an item stored at 66
// to 88 is tested at 22 to 44.
static gdi::Rect decale(gdi::Rect r, int dy)
{
    r.top += dy;
    r.bottom += dy;
    return r;
}

// Returns true when the event is handled here. Leave is answered first because it does not come as
// a QMouseEvent, so me must not be read for it.
bool ToolBoxBarCtl::souris(QEvent::Type type, QMouseEvent* me)
{
    if (type == QEvent::Leave)
        return true;
    // pt is measured from inside the border, like the stored rectangles it is tested against. x
    // and y go to the events, so they keep the border and are scaled to ScaleMode_.
    const QPoint pt = me->position().toPoint() - QPoint(bord(), bord());
    const int bouton = boutonSouris(me->button());
    const int maj = etatMaj(me->modifiers());
    const float x = ScaleX(float(me->position().x()), 3, ScaleMode_);
    const float y = ScaleY(float(me->position().y()), 3, ScaleMode_);
    switch (type) {
    case QEvent::MouseButtonPress:
        appui(bouton, maj, x, y, pt);
        return true;
    case QEvent::MouseButtonDblClick:
        doubleClic(pt);
        return true;
    case QEvent::MouseMove:
        if (glissement_) {
            survolGlissement(pt, true);
        } else if (appuiItem_ && (me->buttons() & Qt::LeftButton) &&
                   (pt - pointAppui_).manhattanLength() >= QApplication::startDragDistance()) {
            // Cleared before the drag starts, so that one press starts at most one drag. The
            // distance tested above is |dx| + |dy|: 6 pixels across and 5 down count as 11.
            appuiItem_ = false;
            if (SelectedBarIndex_ >= 1 && DragItemIndex_ >= 1) {
                debutGlissement(DragItemIndex_);
                // The move that starts the drag also counts as its first hover, so a release right
                // after it already has a position to work with.
                survolGlissement(pt, true);
            }
        }
        return true;
    case QEvent::MouseButtonRelease:
        appuiItem_ = false;
        if (glissement_) {
            // The release ends the drag: it moves the item, and reports no click.
            finGlissement();
            BarPressed_ = false;
            // relache is skipped on this path, so the marks set by appui are cleared here. An item
            // left Pressed and Selected would be reported as clicked by the next release.
            for (tToolBoxBar& b : BarList_) {
                b.Pressed = b.Hot = false;
                for (tToolItem& it : b.Items)
                    it.Pressed = it.Hot = false;
            }
            Draw();
            onMouseUp.raise(bouton, maj, x, y);
            return true;
        }
        relache(bouton, maj, x, y, pt);
        return true;
    default:
        return false;
    }
}

// Tries the headers first, then the scroll buttons of the open bar, then its items. MouseDown is
// raised last, so a host sees ItemSelect before the MouseDown of the same press.
void ToolBoxBarCtl::appui(int bouton, int maj, float x, float y, QPoint pt)
{
    if (!InUserMode_) {
        onMouseDown.raise(bouton, maj, x, y);
        return;
    }
    bool entete = false;
    for (int p = 1; p <= CountBars(); ++p) {
        tToolBoxBar& b = bar(p);
        if (bouton == forms::vbLeftButton && b.HeaderRect.contient(pt)) {
            // Stays set until the release and keeps a further press from reaching the items
            // meanwhile.
            BarPressed_ = true;
            b.Pressed = b.Hot = true;
            ClearHotItems();
            Draw();
            entete = true;
        }
    }
    if (!entete && CountBars() > 0 && SelectedBarIndex_ >= 1) {
        tToolBoxBar& b = bar(SelectedBarIndex_);
        if (b.DownButtonRect.contient(pt)) {
            ClearHotItems();
            // The marks are set before the call because ScrollStep takes no argument saying which
            // button is held.
            b.DownButtonHot = b.DownButtonPressed = true;
            ScrollStep();
        } else if (b.UpButtonRect.contient(pt)) {
            ClearHotItems();
            b.UpButtonHot = b.UpButtonPressed = true;
            ScrollStep();
        } else if (!BarPressed_) {
            for (int q = 1; q <= b.ItemCount(); ++q) {
                tToolItem& it = b.Items[size_t(q - 1)];
                if (!decale(it.ItemRect, b.ScrollOffset).contient(pt))
                    continue;
                ClearHotItems();
                it.Hot = it.Pressed = true;
                // The identifiers are copied so that the item can be looked up again after the
                // selection and the repaint, without relying on q or on the reference.
                const int barId = b.Id, itemId = it.Id;
                // The press just arms the drag; souris starts it once the mouse has moved far
                // enough. The selection below is made for any button.
                if (bouton == forms::vbLeftButton && it.CanDrag) {
                    appuiItem_ = true;
                    pointAppui_ = pt;
                    DragItemIndex_ = q;
                }
                setItemSelected(barId, itemId, true);
                Draw();
                auto r = positionsItem(barId, itemId);
                if (r.ok()) {
                    cToolItem objet = objetItem(r.valeur.first, r.valeur.second);
                    onItemSelect.raise(objet);
                }
                // Leaving the loop here also means that b and it are not read again after the
                // ItemSelect handler, which may have changed the bar.
                break;
            }
        }
    }
    onMouseDown.raise(bouton, maj, x, y);
}

// Works from the marks left by appui: they tell which header or item the press began on. Except
// after an early return, MouseUp is raised last.
void ToolBoxBarCtl::relache(int bouton, int maj, float x, float y, QPoint pt)
{
    if (!InUserMode_) {
        onMouseUp.raise(bouton, maj, x, y);
        return;
    }
    BarPressed_ = false;
    if (HighlightBarIndex_ < 1) {
        std::optional<cToolBoxBar> barre;
        std::optional<cToolItem> element;
        for (int p = 1; p <= CountBars(); ++p) {
            if (bar(p).HeaderRect.contient(pt)) {
                barre = objetBar(p);
                // Pressed is set just on the header that took the left press, so a press on one
                // header and a release over another opens nothing.
                if (bar(p).Pressed && bar(p).Hot) {
                    setBarSelectedState(bar(p).Id, true);
                    cToolBoxBar objet = *barre;
                    onBarSelected.raise(objet);
                    // The BarSelected handler may have removed bars. With p past the new count,
                    // bar(p) below would have no bar to give, so the release ends here without a
                    // MouseUp.
                    if (!ancre_ || p > CountBars())
                        return;
                }
            }
            tToolBoxBar& b = bar(p);
            b.Pressed = b.Hot = b.UpButtonPressed = b.UpButtonHot = b.DownButtonPressed = b.DownButtonHot =
                false;
            for (int q = 1; q <= b.ItemCount(); ++q) {
                tToolItem& it = b.Items[size_t(q - 1)];
                // Read before the marks are cleared below. The release point is not compared with
                // the item: what counts is where the press began.
                if (p == SelectedBarIndex_ && it.Pressed && it.Selected)
                    element = objetItem(p, q);
                it.Pressed = it.Hot = false;
            }
        }
        if (!barre) {
            // element is empty when no item was pressed, as after a click on a scroll button; the
            // event is raised all the same.
            onItemClick.raise(element, bouton, maj, x, y);
        } else if (bouton == forms::vbRightButton) {
            // The position is asked for again, since a handler may have moved or removed the bar;
            // a failed look-up gives 0, which means no highlight.
            auto index = barre->Index();
            HighlightBarIndex_ = index.ok() ? index.valeur : 0;
            Draw();
            cToolBoxBar objet = *barre;
            onBarClick.raise(objet, 2, maj, x, y);
            HighlightBarIndex_ = 0;
            Draw();
        }
    } else {
        // A header is still highlighted, as when a release arrives while the BarClick handler is
        // running. The marks are dropped and neither click event is raised.
        HighlightBarIndex_ = 0;
        for (tToolBoxBar& b : BarList_)
            b.Pressed = b.Hot = false;
    }
    Draw();
    if (widgetQt())
        widgetQt()->unsetCursor();
    onMouseUp.raise(bouton, maj, x, y);
}

void ToolBoxBarCtl::doubleClic(QPoint pt)
{
    if (CountBars() < 1)
        return;
    // pt has lost the border, so it is added back to give the events the same origin as in souris.
    const float x = ScaleX(float(pt.x() + bord()), 3, ScaleMode_);
    const float y = ScaleY(float(pt.y() + bord()), 3, ScaleMode_);
    const int W = largeurClient();
    for (int p = 1; p <= CountBars(); ++p) {
        gdi::Rect r = bar(p).HeaderRect;
        // The header is widened to the full client width, so a double click on the button at its
        // end counts as one on the header.
        r.right = W;
        if (r.contient(pt)) {
            cToolBoxBar objet = objetBar(p);
            onBarDblClick.raise(objet, 1, 0, x, y);
            return;
        }
    }
    if (SelectedBarIndex_ < 1)
        return;
    tToolBoxBar& b = bar(SelectedBarIndex_);
    for (int q = 1; q <= b.ItemCount(); ++q) {
        if (!decale(b.Items[size_t(q - 1)].ItemRect, b.ScrollOffset).contient(pt))
            continue;
        if (b.Items[size_t(q - 1)].Selected) {
            cToolItem objet = objetItem(SelectedBarIndex_, q);
            onItemDblClick.raise(objet, 1, 0, x, y);
        }
        return;
    }
}

bool ToolBoxBarCtl::evenementWidget(QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(e);
        int code = codeTouche(ke);
        const int maj = etatMaj(ke->modifiers());
        // code is passed by reference: the handler may change it, and toucheEnfoncee acts on the
        // changed value. Setting it to 0 stops the navigation.
        if (InUserMode_) {
            onKeyDown.raise(code, maj);
            toucheEnfoncee(code, maj);
        }
        const QString t = ke->text();
        // Enter, Tab and Backspace give characters below 32 and raise no KeyPress. A character
        // from 256 up is reported as '?'.
        if (t.size() == 1 && t[0].unicode() >= 32) {
            int ascii = t[0].unicode() < 256 ? int(t[0].unicode()) : '?';
            onKeyPress.raise(ascii);
        }
        return true;
    }
    if (e->type() == QEvent::KeyRelease) {
        auto* ke = static_cast<QKeyEvent*>(e);
        // A held key sends repeated releases; skipping those leaves one KeyUp, at the real
        // release.
        if (!ke->isAutoRepeat()) {
            int code = codeTouche(ke);
            onKeyUp.raise(code, etatMaj(ke->modifiers()));
        }
        return true;
    }
    return ControleUtilisateur::evenementWidget(e);
}

// Keys move by positions, also in icon style.
void ToolBoxBarCtl::toucheEnfoncee(int code, int maj)
{
    if (CountBars() < 1 || SelectedBarIndex_ < 1)
        return;
    tToolBoxBar& b = bar(SelectedBarIndex_);
    const int n = b.ItemCount();
    // Whole items that fit in the area, the step of the page keys. An item height of 0 gives 0
    // instead of a division by zero.
    const int rangees = ItemHeight_ > 0 ? b.ItemAreaRect.hauteur() / ItemHeight_ : 0;
    auto choisi = [&](int q) { return q >= 1 && q <= n && b.Items[size_t(q - 1)].Selected; };
    int dernier = 0;
    for (int q = 1; q <= n; ++q)
        if (choisi(q))
            dernier = q;
    // s is the position to leave and t the one to reach, both counted from 1; s stays 0 when
    // nothing is selected.
    int s = 0, t = 0;
    bool toutEffacer = false;
    switch (code) {
    case 33: // Page Up
        s = dernier;
        t = std::max(1, s - rangees);
        if (t == s)
            return;
        break;
    case 34: // Page Down
        s = dernier;
        // With 19 items, 10 rows and item 12 selected, 22 is cut to 19. With nothing selected, s
        // is 0 and the first Page Down reaches position 10.
        t = s + rangees;
        if (t > n || t < 1)
            t = n;
        if (t == s)
            return;
        break;
    case 35: // End
    case 36: // Home
        t = code == 35 ? n : 1;
        if (n < 1 || choisi(t))
            return;
        toutEffacer = true;
        break;
    case 38: // Up
        // Starting at 2 keeps t at 1 or more; the Down case stops at n - 1 for the same reason at
        // the other end.
        for (int q = 2; q <= n && s == 0; ++q)
            if (choisi(q))
                s = q;
        if (s == 0)
            return;
        t = s - 1;
        break;
    case 40: // Down
        for (int q = 1; q <= n - 1 && s == 0; ++q)
            if (choisi(q))
                s = q;
        if (s == 0)
            return;
        t = s + 1;
        break;
    default:
        return;
    }
    // Catches Page Up in an empty bar, where t is 1 and n is 0.
    if (t < 1 || t > n)
        return;
    if (toutEffacer) {
        for (tToolItem& it : b.Items)
            it.Selected = false;
    } else if (s >= 1) {
        b.Items[size_t(s - 1)].Selected = false;
    }
    b.Items[size_t(t - 1)].Selected = true;
    const int p = SelectedBarIndex_;
    ScrollToItem(t);
    cToolItem objet = objetItem(p, t);
    onItemSelect.raise(objet);
}

} // namespace controls
