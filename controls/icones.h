// The shared icon lists of the main window: 377 icons of 16 pixels, 225 of
// 24 pixels and 150 of 32 pixels, numbered from 1; an icon number draws the
// same picture in every size that has it. The main window takes these
// lists over; until then every control asks here.
#pragma once

#include <QImage>
#include <optional>

namespace controls
{

// The highest icon number of any list (the 16-pixel list's count).
constexpr int NOMBRE_ICONES = 377;

// List of the main window: 1 is the 16-pixel list, 8 the 24-pixel one,
// 3 the 32-pixel one.
enum class ListeIcones { Petites = 1, Moyennes = 8, Grandes = 3 };

int tailleIcones(ListeIcones liste);
// The number of icons of a list: 377, 225 or 150.
int nombreIcones(ListeIcones liste);

// Icon `numero` of a list (transparent background); none outside 1 .. nombreIcones(liste).
std::optional<QImage> icone(ListeIcones liste, int numero);

} // namespace controls
