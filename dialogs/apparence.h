// The look the shared dialogs have in common: the small pictures of their
// frame (the title strip stretched along the top edge, the close corner's
// background and close mark), their flat buttons, their tab stops and the
// skin of their combo boxes.
#pragma once

#include <QImage>

#include <cstdint>
#include <memory>

namespace controls
{
class FlatBtn;
}
namespace forms
{
class Form;
class Image;
class PictureBox;
} // namespace forms
namespace skin
{
class clsRCMCombo;
}

namespace Module1
{

// 20 x 16 pixels: a soft grey band, stretched along the top edge.
QImage imagebandeau();
// 220 x 32 pixels: the background of the close corner, in `fond` (red in the
// low byte) fading into a slightly darker shade at its bottom.
QImage imagecoinfermeture(int32_t fond);
// 28 x 24 pixels: the close mark, a grey cross on a transparent ground.
QImage imagefermer();

// The choosers' frame top: the title strip `bandeau` stretched along the top
// edge over `largeur` twips, and at `gauche` the close corner (`support`
// holding the corner picture `coin` and the close mark `croix`) on `fond`.
void placerbandeau(forms::Image& bandeau, forms::PictureBox& support, forms::Image& coin, forms::Image& croix,
                   float largeur, float gauche, int32_t fond);

// The program's usual flat button: Color &HF0F0F0, MouseOnColor &HFAFAFA,
// BackColor &HEEEEEE, black text, border &HC0C0C0, shape 3, font Arial.
void boutonplat(controls::FlatBtn& bouton, float taillepolice = 8.25f);

// The flat button of the start windows and the small boxes: Arial 9 bold,
// shape 3, in the buttons' colours (couleursboutons), text in `encre`.
void boutondemarrage(controls::FlatBtn& bouton, int32_t encre);

// Turns the tab stop off on every control of the form but its lines.
void tabulationsoff(forms::Form& fenetre);

// Skins the form's combo boxes: button strip 116, frame and highlight
// &H909090, frame style 1. The skin lives as long as the object returned.
std::unique_ptr<skin::clsRCMCombo> habillercombos(forms::Form& fenetre);

} // namespace Module1
