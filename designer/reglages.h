// The designed window's settings as the designer's window page holds them.
// The page's controls are the only record: the kind list `Combo26`, the
// plain style `Combo14`, the grid of cells `Text4(0..27)`, the colour
// swatches `Label2(0, 1, 2, 5, 6)`, the option boxes `Check1(0..4, 6)`,
// the themed model and theme `Combo27` and `Combo30`, the desk display
// mode `Combo33`, the sheet tab look `Combo3(1)` and the page lists
// `Combo18`, `Combo31` and `Combo32`. This reads and writes them by what
// they mean, so that the preview, the section writer and the script
// generator read one source.
//
// Cells (pixels unless said):
//   0 height, 1 width, 2 background colour, 3 title, 4..7 right, left,
//   top and bottom margins of the sheet, 8 page count, 9 sheet colour,
//   10 themed title, 11..14 legends, 15 themed bottom band, 16 themed page
//   count, 17 desk page count, 18 desk menu height, 19 desk colour,
//   20..23 desk sheet area, 24 sheet tab length, 25 and 26 sheet tab
//   colours, 27 sheet tab count.
#pragma once

#include "platform/gdi/objets.h"

#include <cstdint>
#include <string>

namespace forms
{
class CheckBox;
class ComboBox;
class Label;
class TextBox;
} // namespace forms

namespace Module1
{
class FrmVexo;
}

namespace designer
{

// The window kinds of `Combo26`: a plain window, a themed window, a desk,
// no designed window.
inline constexpr int genrefenetre = 0, genrecool = 1, genrebureau = 2, genrescript = 3;

struct ReglagesFenetre {
    explicit ReglagesFenetre(Module1::FrmVexo& fenetre) : f(fenetre) {}
    Module1::FrmVexo& f;

    // ---- The controls.
    forms::ComboBox& genre();       // Combo26
    forms::ComboBox& style();       // Combo14
    forms::ComboBox& modele();      // Combo27: the themed frame's interface 0..7
    forms::ComboBox& theme();       // Combo30: the themed model, 0 dark, 1 grey
    forms::ComboBox& affichage();   // Combo33: the desk's display mode
    forms::ComboBox& typeonglets(); // Combo3(1): "Type A" or "Type B"
    // The page list of a kind (0 Combo18, 1 Combo31, 2 Combo32); an inert
    // list for kind 3.
    forms::ComboBox& listepages(int genre);
    forms::TextBox& cellule(int n); // Text4(n)
    forms::Label& pastille(int n);  // Label2(n)
    forms::CheckBox& option(int n); // Check1(n)

    // ---- Reading.
    // The kind chosen: a list without a choice reads 0.
    int genrechoisi();
    // The number a cell begins with (0 when it begins with none).
    double nombre(int n);
    // The same rounded to a whole number (halves to even), held to 32 bits.
    int32_t entier(int n);
    bool coche(int n);
    gdi::Couleur couleur(int pastille);
    // The cell holding the page count of a kind (8, 16, 17; -1 for kind 3).
    static int cellulepages(int genre);
    // The cell of a kind's page count held to 1..32 and written back.
    int bornerpages(int n);
};

// A tool bank (the tool managers' programs): only a plain window of the
// last style, or no designed window.
bool banqueoutils();

} // namespace designer
