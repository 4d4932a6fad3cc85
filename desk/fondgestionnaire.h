// The manager panel's background: the desk's picture centred on the panel.
#pragma once

#include <QImage>
#include <QSize>

#include <cstdint>

namespace Module1
{

// A picture of `taille` pixels in the colour `fond` (0xBBGGRR), with `photo`
// copied on it from `haut` down: its middle part, 16 pixels more of its left
// side, every cyan (0, 255, 255) pixel left out.
QImage fondcentre(const QImage& photo, QSize taille, int haut, uint32_t fond);

} // namespace Module1
