// The cells of a grid, without any window: `Rows` rows and `Cols` columns
// of texts (Windows-1252), the fixed ones included (row 0 and column 0 are
// the header row and column), and the current cell (`Row`, `Col`) that the
// texts are read and written through. The grid control (FlexGrid) shows
// one; the grid file and the grid's text form read and write one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ocx
{

class Grille
{
public:
    // The most cells a grid holds (larger counts are refused).
    static constexpr std::int64_t MAXCELLULES = 2'000'000;

    int rows() const { return lignes_; }
    int cols() const { return colonnes_; }
    // A count below 1, or one that would make more than MAXCELLULES cells,
    // is refused (false). Texts keep their cells; new cells are empty. The
    // current cell comes inside the grid.
    bool setRows(int n);
    bool setCols(int n);

    int row() const { return ligne_; }
    int col() const { return colonne_; }
    // Refused outside the grid.
    bool setRow(int r);
    bool setCol(int c);

    const std::string& text() const { return cellule(ligne_, colonne_); }
    void setText(std::string_view t) { setCellule(ligne_, colonne_, t); }
    // Cell (r, c); "" outside the grid (writing there does nothing).
    const std::string& cellule(int r, int c) const;
    void setCellule(int r, int c, std::string_view t);
    // Every text emptied; counts and current cell kept.
    void vider();

private:
    int lignes_ = 2, colonnes_ = 2, ligne_ = 1, colonne_ = 1;
    std::vector<std::string> textes_ = std::vector<std::string>(4);
};

// ---- The grid's text form: "R|C|cell|cell|...|", row by row; a cell blank
// once trimmed is "_"; nothing escaped.

// The grid as text; the current cell ends on the last cell.
std::string textegrille(Grille& g);
// Fills the grid from a text: false (the grid untouched) for an empty text
// or one without a cell after the counts. The counts are assigned when they
// differ (a refused count keeps the grid's); the pieces then fill the cells
// row by row, "_" an empty cell, until the pieces or the grid's cells run
// out; the current cell ends on the last cell filled.
bool lireTextegrille(Grille& g, std::string texte);

// ---- The grid file: R and C (signed 32-bit), then R x C records row by row,
// each the tag 8 and the length n (unsigned 16-bit) and n bytes of text; a
// blank cell is "_". Little-endian throughout.

// The file's bytes for the grid (texts trimmed; a text longer than 65,535
// bytes is cut). The current cell ends on the last cell.
std::string octetsgrille(Grille& g);
// Reads the bytes into the grid: its texts are emptied, the counts assigned
// unless refused (negative, more records than the bytes can hold, too many
// cells), then the records fill the cells that exist, until the bytes run
// out or the grid's cells do. A record other than a text is skipped. False
// for bytes too short to hold the counts (the grid untouched).
bool lireOctetsgrille(Grille& g, std::string_view octets);
// The same on a file: saving replaces the file safely (a temporary file
// beside it, then a rename, so a failed save keeps the old file); loading
// a missing file changes nothing. False on failure.
bool enregistrerGrille(Grille& g, std::string_view chemin);
bool chargerGrille(Grille& g, std::string_view chemin);

} // namespace ocx
