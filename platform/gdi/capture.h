// Screen captures: a rectangle of the screen as a picture, optionally saved
// as a 24-bit BMP file.
#pragma once

#include <QImage>

#include <string>

namespace modScreen
{

// What the screen shows in the rectangle (x, y, w, h), in screen pixels,
// windows lying over it included; parts beyond the screen's edges come
// out black. A width or height of 0 or below, or no screen, captures
// nothing (a null picture). With a Windows-style `chemin`, the capture is
// also written there as a BMP file, replacing a file of that name. The
// clipboard is left alone: callers that want the capture there put it.
QImage capturezone(int x, int y, int w, int h, const std::string& chemin = {});

} // namespace modScreen
