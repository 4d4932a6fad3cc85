// The run-time window's elements that object fields save from and load
// into, reached only while the window is loaded and never loaded by these
// letters: a member above the highest loaded one of its array is that one.
#pragma once

#include <cstdint>

namespace forms
{
class TextBox;
class PictureBox;
class Image;
} // namespace forms
namespace ocx
{
class RichTextBox;
}
namespace media
{
class LecteurMedia;
}

namespace Vexo2::objets
{

// Container 0 (the sheet) or 1 (the window itself) and a box number, as
// read from the statement (already truncated); null without such a box.
forms::TextBox* boitetexte(double conteneur, double numero);
ocx::RichTextBox* boiteriche(double conteneur, double numero);
// Drawing surface 0..24.
forms::PictureBox* surface(int32_t numero);
// The work picture of the window.
forms::PictureBox* imagetravail();
// The media player.
media::LecteurMedia* lecteur();

} // namespace Vexo2::objets
