// CONDITION's comparisons of two numbers and of two texts by their index
// and its join of two truths, shared by the handler and the decoded letters.
#pragma once

#include <cmath>
#include <string_view>

#include "platform/text/cp1252.h"
#include "script/interpreter/vexo_interne.h"

namespace Vexo
{

// 0 <, 1 <=, 2 =, 3 <>, 4 >=, 5 >; the index truncated, and any other taken
// as the nearest.
inline bool compnombres(double index, double x, double y)
{
    // An index of 0 .. 5 (the commonest) is truncated by its conversion.
    const int i =
        index >= 0 && index < 6 ? static_cast<int>(index) : static_cast<int>(borner(std::trunc(index), 0, 5));
    switch (i) {
    case 0:
        return x < y;
    case 1:
        return x <= y;
    case 2:
        return x == y;
    case 3:
        return x != y;
    case 4:
        return x >= y;
    default:
        return x > y;
    }
}

// The comparison of texts by its index, without regard to case (cp1252):
// 0 <>, 1 =, 2 s contains t, never an empty s (the index truncated, and
// any other taken as the nearest).
inline bool comparetextes(double index, std::string_view s, std::string_view t)
{
    switch (static_cast<int>(borner(std::trunc(index), 0, 2))) {
    case 0:
        return !cp1252::equalsNoCase(s, t);
    case 1:
        return cp1252::equalsNoCase(s, t);
    default:
        return !s.empty() && cp1252::findNoCase(s, t) != std::string_view::npos;
    }
}

// 1 OR, any other AND (truncated, then taken as the nearest of 0 and 1).
inline bool joindre(double join, bool a, bool b)
{
    // borner(trunc(join), 0, 1) == 1, NaN being 0.
    return join >= 1 ? (a || b) : (a && b);
}

} // namespace Vexo
