// TabStrip: a strip of tabs numbered from 1, each with a caption, a key and
// a tag; one tab is selected (SelectedItem). The tabs run across the strip,
// or down it for a vertical strip (captions turned), each taking the fixed
// size of the strip's TabFixedHeight (its extent along the strip) when that
// is above 0.
// Events:
//   user clicks a tab: it becomes the selected tab, then Click;
//   code selects a tab: no event.
#pragma once

#include "platform/forms/control.h"

#include <string>
#include <vector>

class QTabBar;

namespace ocx
{

class TabStrip : public forms::Control
{
public:
    using Control::Control;
    const char* typeName() const override { return "TabStrip"; }

    struct Onglet {
        std::string legende, cle, tag;
    };

    void setTabs(const std::vector<Onglet>& onglets);
    int count();
    // Tab t (from 1); "" outside.
    std::string caption(int t);
    void setCaption(int t, std::string_view c);
    std::string key(int t);
    std::string tabTag(int t);
    void setTabTag(int t, std::string_view tag);
    int selectedItem(); // 0 when no tab is selected
    void setSelectedItem(int t);
    bool vertical() const { return vertical_; }
    void setVertical(bool v);
    int tabFixedHeight() const { return taille_; }
    void setTabFixedHeight(int pixels);

    void copierReglages(forms::Control& modele) override;

protected:
    QWidget* construireWidget(QWidget* parent) override;
    void reinitialiser() override;

private:
    void montrer();

    QTabBar* barre_ = nullptr;
    std::vector<Onglet> onglets_;
    int taille_ = 0, choisi_ = 0, silence_ = 0;
    bool vertical_ = false;
};

} // namespace ocx
