// Helpers shared by the control skins (combo boxes, check boxes, sliders):
// colours, rounding, the control filter and the cutting of picture strips.
#pragma once

#include <QImage>
#include <cstdint>
#include <vector>

class QWidget;

namespace forms
{
class Control;
class Form;
} // namespace forms

namespace skin::habillage
{

// An OLE colour as RGB (red in the low byte): a plain or palette-relative
// RGB value keeps its three low bytes, a system colour (top bit set) takes
// the table's value; anything else is no OLE colour and gives 0.
std::int32_t TranslateOleColor(std::int32_t couleur);
// Per channel: w x A / 255 + (255 - w) x B / 255, rounded half to even;
// both colours translated first.
std::int32_t BlendColor(std::int32_t a, std::int32_t b, int poids);
// A negative value is a system colour index in its low byte.
std::int32_t SysColorToRGB(std::int32_t couleur);
// To the nearest integer, halves to the even neighbour.
int arrondiPair(double v);
// The control filter: the control's widget when it has one, is not the
// form's own window and its Tag is not exactly "NO"; null otherwise.
QWidget* fenetreRetenue(forms::Control& c, forms::Form& forme);
// Repaints the whole widget at once.
void RepaintNow(QWidget* w);

// Cuts a strip into `nombre` cells of `largeur` x `hauteur`, side by side
// from the left, each copied once into a picture of its own.
std::vector<QImage> couperCellules(const QImage& bande, int nombre, int largeur, int hauteur);

} // namespace skin::habillage
