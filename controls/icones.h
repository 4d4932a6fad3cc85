// The shared icon lists of the main window: icons of 16, 24 and 32 pixels
// numbered from 1 to `NOMBRE_ICONES`, the same drawing in each size. The
// main window takes these lists over; until then every control asks here.
#pragma once

#include <QImage>
#include <optional>

namespace controls
{

constexpr int NOMBRE_ICONES = 150;

// List of the main window: 1 is the 16-pixel list, 8 the 24-pixel one,
// 3 the 32-pixel one.
enum class ListeIcones { Petites = 1, Moyennes = 8, Grandes = 3 };

int tailleIcones(ListeIcones liste);

// Icon `numero` of a list (transparent background); none outside 1 .. NOMBRE_ICONES.
std::optional<QImage> icone(ListeIcones liste, int numero);

} // namespace controls
