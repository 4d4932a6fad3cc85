// The preview of the designed window: the designer's surfaces sized and
// framed as the window page's settings say. The places are worked out by
// the small functions below (pixels of the preview), which the preview
// applies to the surfaces; `afficheth` is the whole redraw.
#pragma once

#include <QRect>

#include <array>
#include <optional>
#include <string>

namespace designer
{

class Concepteur;

// a \ b: both rounded to whole numbers (halves to even), then divided,
// the remainder dropped; 0 when b rounds to 0.
int divent(double a, double b);

// One side of the plain window (pixels). Style 7 follows the main window:
// (its inner side in twips - marge) \ twips per pixel. Any other style
// reads the cell (its number rounded), 500 when the cell is blank.
int coteplain(int style, const std::string& cellule, double interieur, double marge, int tpp);

// Where the window surface stands in a plain window of W x H for a style
// (nothing for a style outside 0..7), and how far above it the menu bar
// lies (nothing: the bar keeps its place).
std::optional<QRect> placesurface(int style, int W, int H);
std::optional<int> hauteurmenu(int style);

// The sheet area of a plain window's surface W x H from its margins
// (right, left, top, bottom), with or without the tab row.
QRect placefeuilleplain(bool onglets, const std::array<int, 4>& marges, int W, int H);

// The sheet area of a themed window of interface 0..7 and bottom band
// `bpage` (nothing for another interface).
std::optional<QRect> placefeuillecool(int interface, int bpage, int W, int H);

// The sheet area of a desk in display mode 0..2 from cells 20..23 (left,
// width or right distance, top, height or bottom distance): all four "0"
// means the whole desk. Nothing for another mode.
std::optional<QRect> placefeuillebureau(int mode, const std::array<std::string, 4>& cellules, int W, int H);

// The frame of the plain window drawn as a picture W x H: for styles 0..3
// the skin of the run-time window (caption with the title, borders,
// caption buttons), the rounded outlines of styles 4..6 in the line
// colour; the background elsewhere.
QImage dessinplain(int style, int W, int H, unsigned fond, const std::string& titre = {});

// Brings the preview into line with the window page (kind 3: nothing).
void afficheth(Concepteur& d);

// The page list of a kind chosen (Combo18, Combo31, Combo32): held within
// the page count, the sheet moved to the page, the page selector set.
void choisirpage(Concepteur& d, int genre);

// The page selector moved: the sheet, the list of the kind and the tabs follow.
void selpagechange(Concepteur& d);

} // namespace designer
