// VIRTUALFORM's state and the layout of its frames (virtualform.cpp).
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace Vexo
{

// The title font (A): name; size 6..26, strikethrough, bold, italic,
// underline. The engine's initialisation gives Arial 8 bold.
extern std::string policetitre;
extern std::array<int16_t, 5> attributstitre;
// The client rectangle of the last frame (left, top, width, height), kept
// for the whole life of the process.
extern std::array<int32_t, 4> cadreclient;
// The target's own font while a title prints on it.
extern std::string policesauvee;
extern std::array<int16_t, 5> attributssauves;

namespace cadrevirtuel
{
// The skin pictures of a style 1..4: left column, right column, title bar, bottom edge.
struct PiecesStyle {
    int gauche, droite, titre, bas;
};
PiecesStyle pieces(int style);
// The client rectangle of a frame of that style at (x, y), w x h; a frame
// that fills a target (B) is laid out one pixel wider and taller in style 1.
std::array<int32_t, 4> client(int style, bool remplit, int32_t x, int32_t y, int32_t w, int32_t h);
} // namespace cadrevirtuel

void installervirtualform(); // the engine reset of the title font (once)

} // namespace Vexo
