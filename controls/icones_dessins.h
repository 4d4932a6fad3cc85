// The symbols the icons are made of, drawn in a 32 x 32 box (the painter
// scales them): the first fifteen make icons 1..150 in ten colours, the
// next twenty-three icons 151..377.
#pragma once

#include <QColor>

class QPainter;

namespace controls::icones
{

constexpr int SYMBOLES_ANCIENS = 15;
constexpr int SYMBOLES_NOUVEAUX = 23;

// Symbol 0 .. SYMBOLES_ANCIENS + SYMBOLES_NOUVEAUX - 1 in colour `c`.
void dessinerSymbole(QPainter& p, int symbole, const QColor& c);

} // namespace controls::icones
