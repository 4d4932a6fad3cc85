// The point list of GDIDATA, which GDIPLUS draws: points 1..`nbpointsgdi`
// of `tabpointsgdi` (entry 0 is never a point), in an array of capacity
// `maxpointsgdi` (0: no list). Counts go up to 65535.
#pragma once

#include <QPoint>
#include <cstdint>
#include <vector>

namespace Vexo
{

extern std::vector<QPoint> tabpointsgdi;
extern int32_t maxpointsgdi;
extern int32_t nbpointsgdi;

} // namespace Vexo
