// The web editor's window as designed: where each control stands (twips)
// and the one layout pass that fits the controls to the window's inner
// size.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace Module1
{

struct PlaceDhtml {
    int32_t gauche = 0, haut = 0, largeur = 0, hauteur = 0;
    bool operator==(const PlaceDhtml&) const = default;
};

// A control's design place: its name, index (-1 none) and rectangle.
struct ConceptionDhtml {
    std::string_view nom;
    int index = -1;
    PlaceDhtml place;
};
const std::vector<ConceptionDhtml>& conceptionfrmdhtml();
// The window's design size.
inline constexpr int32_t largeurdhtml = 22920, hauteurdhtml = 14145;

// The layout for an inner size W x H: the rectangle of every control it
// moves, by name and index, in its order.
struct PlaceNommee {
    std::string_view nom;
    int index = -1;
    PlaceDhtml place;
};
std::vector<PlaceNommee> disposerdhtml(int32_t W, int32_t H);

} // namespace Module1
