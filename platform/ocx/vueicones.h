// VueIcones: a list view in icon mode. Items, numbered from 1, have a key,
// a text, an icon of the view's icon source, a tool tip and a place: the
// top-left corner of their rectangle in pixels of the view. Items given no
// place flow in rows from the top-left corner, and the view scrolls down
// when they pass its bottom. A background picture covers the view; texts
// are drawn in the view's fore colour.
//
// Events, for a press and its release: MouseDown (button, shift, x, y in
// pixels of the view), MouseUp, then ItemClick with the item pressed when
// the release falls on it. A press of any button first selects the item
// under the pointer, or no item when it falls off every item.
#pragma once

#include "platform/forms/control.h"

#include <QImage>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QScrollBar;

namespace ocx
{

class VueIcones : public forms::Control
{
public:
    struct ListItem {
        std::string Key, Text, ToolTipText;
        int Icon = 0;
        int Left = 0, Top = 0; // pixels of the view
        bool place = false;    // given a place; else it flows
        bool Selected = false;
    };

    using Control::Control;
    const char* typeName() const override { return "ListView"; }

    // Where the icons come from: the picture of icon n (a null image for
    // none: the item then shows a plain frame).
    void setIcons(std::function<QImage(int)> source);
    // The background picture, covering the view with its proportions kept.
    void setPicture(const QImage& image);
    const QImage& picture() const { return fond_; }

    // Items.
    int add(std::string_view key, std::string_view text, int icon);
    void clear();
    int count() const { return int(articles_.size()); }
    // Item i (from 1); null when there is none.
    ListItem* item(int i);
    // The item of that key (exact), 0 when none.
    int find(std::string_view key) const;
    void setPosition(int i, int left, int top);
    // The selected item, 0 for none.
    int selectedItem() const;
    void setSelectedItem(int i);
    // Item i's rectangle in pixels of the view (0 x 0 when there is none).
    QRect itemRect(int i) const;
    // The item whose rectangle holds the point strictly inside, 0 for none.
    int hitTest(QPoint p) const;

    // The size of an item's rectangle.
    static constexpr int largeurArticle = 76;
    static constexpr int hauteurArticle = 68;

    forms::Event<int> onItemClick;

    // Internal: painting, tool tips and the scroll bar of the widget.
    void peindre(QPainter& p, QSize taille);
    QString infobulle(QPoint p) const;
    void defiler(int valeur);

protected:
    QWidget* construireWidget(QWidget* parent) override;
    void reinitialiser() override;
    void liberer() override;
    void geometrieChangee() override;
    bool evenementWidget(QEvent* e) override;
    QPointF positionSouris(QPoint px) override { return QPointF(px); }
    gdi::Couleur couleurFondDefaut() const override { return 0x80000005u; }

private:
    void disposer();
    void repeindre();
    QPoint versContenu(QPoint p) const;

    std::vector<ListItem> articles_;
    std::vector<QPoint> flux_; // places of the flowing items
    std::function<QImage(int)> icones_;
    QImage fond_;
    QScrollBar* barre_ = nullptr;
    int decalage_ = 0;
    int presse_ = 0;
    bool pressee_ = false;
};

} // namespace ocx
