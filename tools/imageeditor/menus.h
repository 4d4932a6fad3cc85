// The editor's two tool bars of drop-down buttons as data: every entry's
// key, its caption (a number of the text table, with a literal ending for
// the channel entries) and whether it shows at first; and the pictures of
// their image lists, drawn here.
#pragma once

#include "platform/ocx/imagecombo.h"
#include "platform/ocx/toolbar.h"

#include <memory>
#include <vector>

namespace Module1
{

// The file menu's entries: 10 the separator of the editor's programs,
// 11 .. 42 their slots; the tool-bank menu's: 2 its separator, 3 .. 34 the
// slots.
inline constexpr int premierprogramme = 11, dernierprogramme = 42;
inline constexpr int premierebanque = 3, dernierebanque = 34;

std::vector<ocx::Toolbar::Bouton> boutonsfichier();
std::vector<ocx::Toolbar::Bouton> boutonsoutils();

// ImageList1 (16 x 16: 1 a sheet of rows, 2 four tiles) and ImageList2
// (32 x 32: pencil, arrows, roller, palette, arrow leaving a square).
std::unique_ptr<ocx::SourceImages> imagelist1();
std::unique_ptr<ocx::SourceImages> imagelist2();

} // namespace Module1
