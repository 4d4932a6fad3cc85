// The pages' rows in the main window's state for tests: a grid's rows (its
// shown cells joined by a tab), each with its rectangle on the screen while
// it shows (empty otherwise).
#pragma once

#include <QJsonArray>

namespace ocx
{
class FlexGrid;
}

namespace Module1
{

QJsonArray lignesgrille(ocx::FlexGrid& grille);

} // namespace Module1
