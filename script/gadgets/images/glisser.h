// What SPRITEANIME shares with SPRITEMOUSE: the limits letter (which,
// x1, y1, x2, y2) and the record of the last hit as five results.
#pragma once

namespace Vexo
{

void limitesglisser();
void rendredernierchoc();

} // namespace Vexo
