// The screen and the clipboard as the windows see them.
#pragma once

#include <QImage>
#include <string>
#include <string_view>
#include <vector>

namespace forms::Screen
{

float width(); // twips
float height();
constexpr int twipsPerPixelX()
{
    return 15;
}
constexpr int twipsPerPixelY()
{
    return 15;
}
// The pointer shape of the whole application: every window shows it until
// it is set again (0 gives each window its own pointer back).
int mousePointer();
void setMousePointer(int forme);
// Counts shows and hides of the pointer (each hide needs a show to undo
// it): it is hidden over every window while the count is below 0. Answers
// the new count.
int showCursor(bool montrer);
// The screen fonts the system knows, in its order, without names that
// start with "@".
std::vector<std::string> fonts();

} // namespace forms::Screen

namespace forms::Clipboard
{

enum Format : int { vbCFText = 1, vbCFBitmap = 2, vbCFDIB = 8, vbCFRTF = -16639 };

void clear();
void setText(std::string_view texte); // Windows-1252
std::string getText();
void setData(const QImage& image);
QImage getData();
bool getFormat(int format);

} // namespace forms::Clipboard
