// The designed window's menu bar: six menus of twenty items, each menu
// with its presence and caption, each item with its text, presence and
// event tag ("program:block"). A blank menu is hidden and captioned
// "Menu"; a blank item reads "--", is hidden and has the tag "0:0".
#pragma once

#include <array>
#include <string>

namespace designer
{

struct ItemMenu {
    std::string texte = "--";
    bool visible = false;
    std::string tag = "0:0";
    bool operator==(const ItemMenu&) const = default;
};

struct MenuConcu {
    bool visible = false;
    std::string legende = "Menu";
    std::array<ItemMenu, 20> items;
    bool operator==(const MenuConcu&) const = default;
};

using BarreMenus = std::array<MenuConcu, 6>;

} // namespace designer
