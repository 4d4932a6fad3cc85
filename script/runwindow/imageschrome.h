// The pictures of COOLWINDOWS' themed chrome, by number, drawn here at the
// sizes the chrome lays them out at: even numbers the light scheme, odd
// numbers the dark one.
//
//   126/127 header filler 32x116      128/129 second band 420x80
//   130/131 left column head 256x48   132/133 left column body 257x32
//   134/135 right column head 231x45  136/137 right column body 231x8
//   138/139 right column foot 231x8   140/141 header 664x116
//   142/143 header corner 237x139     144/145 second band filler 32x80
//   146/147 second band strip 32x50   148/149 thin bottom bar 32x11
//   150/151 tall bottom bar 18x66     152/153 tile 91x116
//   154/155 tile icon 32x32           156/157 quit button 32x32
//   158/159 header button 32x32       162/163 blank button 32x32
//   164/165 documentation picture 44x59
#pragma once

#include <QImage>

namespace Vexo
{

// The picture of that number; a null image for a number that names none.
QImage imagechrome(int numero);

} // namespace Vexo
