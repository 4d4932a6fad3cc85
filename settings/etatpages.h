// The pages' rows in the main window's state for tests: a grid's rows (its
// shown cells joined by a tab) and a tool-box bar's items in its open bar,
// each with its rectangle on the screen while it shows (empty otherwise).
#pragma once

#include <QJsonArray>

namespace controls
{
class ToolBoxBarCtl;
}
namespace ocx
{
class FlexGrid;
}

namespace Module1
{

QJsonArray lignesgrille(ocx::FlexGrid& grille);
QJsonArray lignesbarre(controls::ToolBoxBarCtl& barre);

} // namespace Module1
